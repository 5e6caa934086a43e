#!/usr/bin/env python3
"""Old against new printed zeros of TORMIVEX by recursion: the same random
points through two headless-calc builds; every changed text is compared
with mpmath at the decimals typed (besselyzero / besseljzero, for a
negative non-integer order the zero of the function next to the printed
one, by findroot).

    /usr/bin/python3 tests/programs/TORMIVEX/reference/compare_builds.py \\
        OLD-headless-calc NEW-headless-calc [--points N] [--seed S]

Points (default 3000): J or N with equal odds; half the orders anywhere in
-100 ... 100 with 0 to 4 decimals, half within 1e-7 to 1e-3 of an integer
(as many decimals as nine characters hold); n from 1 to 100.
"""
import argparse
import os
import random
import subprocess
import sys

from mpmath import mp, mpf, besselj, besseljzero, bessely, besselyzero, findroot, nint, nstr

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import typed_text as typed  # noqa: E402


def point(rng):
    while True:
        if rng.random() < 0.5:
            v = typed(rng.uniform(-100, 100), rng.randint(0, 4))
        else:
            raw = rng.randint(-100, 100) + rng.choice([-1, 1]) * 10 ** rng.uniform(-7, -3)
            v = typed(raw, 7) or typed(raw, 6) or typed(raw, 5)
        if v and abs(float(v)) <= 100:
            return (rng.choice("JN"), v, rng.randint(1, 100))


def run(exe, pts):
    out = []
    for i in range(0, len(pts), 200):
        script = []
        for kind, v, n in pts[i:i + 200]:
            script += ["click 108"] if kind == "N" else []
            script += ["paste 101 " + v, "select 102 %d" % (n - 1), "click 107", "print 103"]
            script += ["click 108"] if kind == "N" else []
        lines = subprocess.run([exe, "TORMIVEX"], input="\n".join(script) + "\n", capture_output=True,
                               text=True).stdout.split("\n")
        out += lines[:len(pts[i:i + 200])]
    return out


def truth(kind, v, n, near):
    vv = mpf(v)
    f = (lambda t: besselj(vv, t)) if kind == "J" else (lambda t: bessely(vv, t))
    if vv >= 0 or vv == nint(vv):
        return (besseljzero if kind == "J" else besselyzero)(abs(vv), n)
    return findroot(f, near)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=83)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    pts = [point(rng) for _ in range(a.points)]
    old, new = run(a.old, pts), run(a.new, pts)
    counts, changes = {}, []
    for p, o, n in zip(pts, old, new):
        c = counts.setdefault(p[0], [0, 0, 0])
        c[0] += 1
        if o == n:
            continue
        c[1] += 1
        t = truth(p[0], p[1], p[2], mpf(n.replace("E", "e")))
        better = abs(mpf(n.replace("E", "e")) - t) < abs(mpf(o.replace("E", "e")) - t)
        c[2] += better
        changes.append((p, o, n, nstr(t, 12), better))
    for k in sorted(counts):
        print("%s by recursion: %d points, %d texts changed, %d of them nearer the truth" % (k, *counts[k]))
    for (kind, v, n), o, nw, t, better in changes:
        print("  %s_%s zero %d: old %s new %s true %s%s" % (kind, v, n, o, nw, t, "" if better else "  NOT NEARER"))


if __name__ == "__main__":
    main()
