#!/usr/bin/env python3
"""Measures POMERIDA's printed values against mpmath, and one build against
another.

    /usr/bin/python3 tests/programs/POMERIDA/reference/sweep_kelvin.py NEW [OLD]
        [--seed N] [--points N] [--jobs N]

Points (typed decimals of up to nine characters): random over the whole
ranges, dense ones at the method switches (x = 10, x = 0.01), next to zeros
of each function (found by mpmath), at the edges (x up to 100, v up to 10,
tiny x). Each printed text is compared with the true value at the typed
decimals (mpmath, 50 digits): its error beyond the rounding of the seventh
digit, max(0, |printed - true| - half a unit of its seventh digit) / |true|,
is reported per function and region, worst first. With OLD, every text
that changed is checked to be nearer the truth than the old one.
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

from mpmath import mp, mpf, ber, bei, ker, kei, findroot

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import typed  # noqa: E402

FNS = (("ber", ber), ("bei", bei), ("ker", ker), ("kei", kei))


def run(binary, points):
    lines = []
    for vt, xt in points:
        lines += ["paste 101 " + vt, "paste 102 " + xt, "click 110",
                  "print 103", "print 104", "print 105", "print 106"]
    out = subprocess.run([binary, "POMERIDA"], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    out = [l for l in out if l.strip() != ""]
    assert len(out) == 4 * len(points), (len(out), len(points))
    return [out[4 * i:4 * i + 4] for i in range(len(points))]


def half_unit(text):
    mant, ex = text.split("E")
    return mpf(5) * mpf(10) ** (int(ex) - 7)


def err_beyond(text, true):
    try:
        p = mpf(text)
    except ValueError:
        return None
    if true == 0:
        return mpf(0) if p == 0 else mpf("inf")
    return max(mpf(0), abs(p - true) - half_unit(text)) / abs(true)


def truth(pt):
    vt, xt = pt
    v, x = mpf(vt), mpf(xt)
    if x == 0:
        return None
    return [f(v, x) for _, f in FNS]


def region(name, vt, xt):
    v, x = float(vt), float(xt)
    integer = v == int(v)
    if name in ("ber", "bei"):
        if x < 10:
            return "x<10"
        return "x>=10 " + ("integer v" if integer else "other v")
    if integer and x < 0.01:
        return "x<0.01 integer v"
    return "integral"


def points(seed, n):
    rng = random.Random(seed)

    def rv():
        r = rng.random()
        if r < 0.25:
            return str(rng.randint(0, 10))
        if r < 0.35:
            return typed(rng.randint(0, 9) + rng.choice((1e-7, 1 - 1e-7, 1e-4, 0.5)), 9)
        return typed(rng.uniform(0, 10), 9)

    pts = []
    for _ in range(n):
        pts.append((rv(), typed(rng.uniform(0, 100), 9)))
    for _ in range(n // 4):
        pts.append((rv(), typed(10 ** rng.uniform(-7, 1), 9)))
    for _ in range(n // 4):
        pts.append((rv(), "%.6f" % (10 + rng.randint(-3000, 3000) * 1e-6)))
        pts.append((str(rng.randint(0, 10)), "%.7f" % (0.01 + rng.randint(-20000, 20000) * 1e-7)))
    for _ in range(n // 8):
        pts.append((typed(rng.uniform(9, 10), 9), typed(rng.uniform(95, 100), 9)))
        pts.append((rv(), typed(rng.uniform(99, 100), 9)))
    # Next to zeros: the typed decimals nearest to a zero of one function.
    zeros = 0
    while zeros < n // 2:
        vt = rv()
        v = mpf(vt)
        name, f = rng.choice(FNS)
        x0 = mpf(rng.uniform(0.5, 100))
        try:
            z = findroot(lambda t: f(v, t), x0)
        except (ValueError, ZeroDivisionError):
            continue
        if abs(mp.im(z)) > 1e-20:
            continue
        z = float(mp.re(z))
        if not 0.01 < z < 100:
            continue
        digits = 8 - len(str(int(z)))
        base = "%.*f" % (digits, z)
        for k in (-2, -1, 0, 1, 2):
            xt = "%.*f" % (digits, float(base) + k * 10 ** -digits)
            if 0 < float(xt) <= 100 and len(xt) <= 9:
                pts.append((vt, xt))
        zeros += 1
    return pts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("new")
    ap.add_argument("old", nargs="?")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--points", type=int, default=400)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--show", type=int, default=12)
    a = ap.parse_args()
    pts = points(a.seed, a.points)
    new = run(a.new, pts)
    old = run(a.old, pts) if a.old else None
    with concurrent.futures.ProcessPoolExecutor(a.jobs) as ex:
        truths = list(ex.map(truth, pts, chunksize=8))
    worst = {}
    wrong = []
    changed = nearer = farther = 0
    for i, (pt, tr) in enumerate(zip(pts, truths)):
        if tr is None:
            continue
        for k, (name, _) in enumerate(FNS):
            e = err_beyond(new[i][k], tr[k])
            if e is None:
                continue
            reg = name + " " + region(name, *pt)
            worst.setdefault(reg, []).append((e, pt, new[i][k], tr[k]))
            if e > 0:
                wrong.append((e, name, pt, new[i][k], tr[k]))
            if old and old[i][k] != new[i][k]:
                changed += 1
                eo, en = abs(mpf(old[i][k]) - tr[k]), abs(mpf(new[i][k]) - tr[k])
                if en < eo:
                    nearer += 1
                else:
                    farther += 1
                    print("FARTHER", name, pt, "old", old[i][k], "new", new[i][k], "true", mp.nstr(tr[k], 12))
    print("points", len(pts), "texts", 4 * len(pts))
    for reg in sorted(worst):
        lst = sorted(worst[reg], key=lambda t: -t[0])
        e, pt, txt, tr = lst[0]
        print("%-26s n=%5d worst %.3g at v=%s x=%s shows %s true %s" % (reg, len(lst), float(e), pt[0], pt[1], txt, mp.nstr(tr, 10)))
    wrong.sort(key=lambda t: -t[0])
    print("texts with an error beyond the rounding:", len(wrong), "; beyond 1e-10:", sum(1 for w in wrong if w[0] > 1e-10))
    for e, name, pt, txt, tr in wrong[:a.show]:
        print("  %.3g %s(%s,%s) shows %s true %s" % (float(e), name, pt[0], pt[1], txt, mp.nstr(tr, 10)))
    if old:
        print("old against new: changed %d, nearer %d, farther %d" % (changed, nearer, farther))


if __name__ == "__main__":
    main()
