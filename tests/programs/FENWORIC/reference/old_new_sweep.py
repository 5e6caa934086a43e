#!/usr/bin/env python3
"""FENWORIC old against new: the printed texts of two headless-calc binaries
at random typed points, every changed text compared with mpmath at the
decimals typed, and the worst error beyond the rounding of the seventh
digit of the new texts and of the old (with how many are over a relative
1e-6).

    /usr/bin/python3 tests/programs/FENWORIC/reference/old_new_sweep.py OLD NEW \
        [--count 2000] [--seed 1] [--jobs 3]

Regions: the term and the tail at the random points of gen_accuracy.py over
the whole limits, and the tail at those of gen_slow_tail.py in the band
where its terms fall slowly (n = 1 or 2, x up to 0.001, p from 0.00031 to
0.0012) and around it (n up to 5, x up to 0.003, p from 0.0002 to 0.002).
True values: the term from log-gamma, the tail as the regularized
incomplete beta function I_(1-p)(n, x) (mpmath, 50 digits).
"""
import os
import random
import sys
from multiprocessing import Pool

from mpmath import mp, mpf, betainc, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from discrete_old_new import arguments, excess, texts  # noqa: E402
from gen_accuracy import random_point as whole_point, term, term_commands  # noqa: E402
from gen_slow_tail import band_point  # noqa: E402

mp.dps = 50


def tail(n, x, p):
    if n == 0:
        return mpf(1)
    return betainc(n, mpf(x), 0, 1 - mpf(p), regularized=True)


def run(exe, tail_mode, pts):
    return texts(exe, "FENWORIC", term_commands(pts, tail_mode), len(pts), check=False)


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
    a = arguments(2000)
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
