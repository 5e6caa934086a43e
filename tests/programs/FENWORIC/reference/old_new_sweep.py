#!/usr/bin/env python3
"""FENWORIC old against new: the printed texts of two headless-calc binaries
at random typed points, every changed text compared with mpmath at the
decimals typed, and the new texts' worst error beyond the rounding of the
seventh digit, and the old texts' (how many over the 1e-6 of the old readme).

    /usr/bin/python3 tests/programs/FENWORIC/reference/old_new_sweep.py OLD NEW \
        [--count 2000] [--seed 1] [--jobs 3]

Regions: the term and the tail at random points over the whole limits (x
log-uniform in 1e-6 ... 1000 and p uniform or log-uniform in 1e-6 ...
0.999999, both typed with at most eight characters; n around the split
point m = floor((1 - p) x / p), anywhere in 0 ... 1000, or far from m), and
the tail in the band where its terms fall slowly (n = 1 or 2, x up to 0.001,
p from 0.00031 to 0.0012) and around it (n up to 5, x up to 0.003, p from
0.0002 to 0.002). True values: the term from log-gamma, the tail as the
regularized incomplete beta function I_(1-p)(n, x) (mpmath, 50 digits).
"""
import argparse
import math
import os
import random
import subprocess
import sys
from multiprocessing import Pool

from mpmath import mp, mpf, betainc, exp, log, loggamma, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import shown_half_unit, typed  # noqa: E402


def m_of(x, p):
    return math.floor((1 - float(p)) * float(x) / float(p))


def whole_point(rng):
    while True:
        x = typed(10 ** rng.uniform(-6, 3), 8)
        pv = rng.uniform(1e-6, 0.999999) if rng.random() < 0.5 else 10 ** rng.uniform(-6, -1e-4)
        p = typed(pv, 8)
        if x is None or p is None or not 0 < float(p) < 1 or not 0 < float(x) <= 1000:
            continue
        m = min(m_of(x, p), 10 ** 6)
        sd = math.sqrt(m / float(p)) + 1
        r = rng.random()
        if r < 0.4:
            n = int(round(m + rng.gauss(0, 3 * sd)))
        elif r < 0.7:
            n = rng.randint(0, 1000)
        else:
            n = int(round(m + rng.choice([-1, 1]) * rng.uniform(3, 40) * sd))
        return min(max(n, 0), 1000), x, p


def band_point(rng, around):
    if around:
        n, xv, pv = rng.randint(1, 5), 10 ** rng.uniform(-6, math.log10(0.003)), rng.uniform(0.0002, 0.002)
    else:
        n, xv, pv = rng.randint(1, 2), 10 ** rng.uniform(-6, -3), rng.uniform(0.00031, 0.0012)
    return n, typed(xv, 8), typed(pv, 8)


def term(n, x, p):
    x, p = mpf(x), mpf(p)
    return exp(loggamma(x + n) - loggamma(x) - loggamma(n + 1) + x * log(p) + n * log(1 - p))


def tail(n, x, p):
    if n == 0:
        return mpf(1)
    return betainc(n, mpf(x), 0, 1 - mpf(p), regularized=True)


def run(exe, tail_mode, pts):
    cmds = ["click 109"] if tail_mode else []
    for n, x, p in pts:
        cmds += ["paste 102 " + x, "select 101 %d" % n, "paste 103 " + p, "click 108", "print 104"]
    out = subprocess.run([exe, "FENWORIC"], input="\n".join(cmds) + "\n", capture_output=True,
                         text=True).stdout.split("\n")
    assert len(out) >= len(pts)
    return out[: len(pts)]


def excess(text, v):
    """The relative error of a printed text beyond the rounding of its
    seventh digit (None for a status word)."""
    try:
        got = mpf(text.replace("E", "e"))
    except ValueError:
        return None
    return abs(got - v) / v - shown_half_unit(v)


def judge(args):
    tail_mode, (n, x, p), old, new = args
    v = tail(n, x, p) if tail_mode else term(n, x, p)
    e_new, e_old = excess(new, v), excess(old, v)
    verdict = None
    if old != new:
        if e_new is None or e_old is None:
            verdict = "status"
        elif e_new <= 0:
            verdict = "rounded"
        elif e_new < e_old:
            verdict = "nearer"
        else:
            verdict = "farther"
    return e_new, e_old, verdict, nstr(v, 10)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    regions = [("term, whole limits", False, [whole_point(rng) for _ in range(a.count)]),
               ("tail, whole limits", True, [whole_point(rng) for _ in range(a.count)]),
               ("tail, the band", True, [band_point(rng, False) for _ in range(a.count)]),
               ("tail, around the band", True, [band_point(rng, True) for _ in range(a.count)])]
    with Pool(a.jobs) as pool:
        for title, tail_mode, pts in regions:
            old, new = run(a.old, tail_mode, pts), run(a.new, tail_mode, pts)
            res = pool.map(judge, [(tail_mode, pt, o, w) for pt, o, w in zip(pts, old, new)], chunksize=20)
            counts = {}
            worst, where = mpf(-1), None
            over, old_worst, old_over = 0, mpf(-1), 0
            for pt, o, w, (e, e_old, verdict, v) in zip(pts, old, new, res):
                if verdict:
                    counts[verdict] = counts.get(verdict, 0) + 1
                    if verdict in ("farther", "status"):
                        print("  %s: %s -> %s, true %s" % (pt, o, w, v))
                if e is not None:
                    if e > worst:
                        worst, where = e, (pt, w, v)
                    if e > mpf("1e-6"):
                        over += 1
                if e_old is not None:
                    old_worst = max(old_worst, e_old)
                    if e_old > mpf("1e-6"):
                        old_over += 1
            print("%s: %d points, %d changed %s; beyond the rounding: new worst %s at %s, %d over 1e-6;"
                  " old worst %s, %d over 1e-6"
                  % (title, len(pts), sum(counts.values()), counts, nstr(worst, 3), where, over,
                     nstr(old_worst, 3), old_over))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
