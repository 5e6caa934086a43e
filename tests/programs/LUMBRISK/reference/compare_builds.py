#!/usr/bin/env python3
"""Old against new printed text of LUMBRISK: the same random points, typed as
decimals within the readme's limits, J and N, by recursion and by
integrals, run through two headless-calc builds; every changed text is
compared with mpmath (besselj, bessely at 30 digits) at the decimals typed.

    /usr/bin/python3 tests/programs/LUMBRISK/reference/compare_builds.py \\
        OLD-headless-calc NEW-headless-calc [--points N] [--seed S] [--zeros]

Points (default 3000): half the orders anywhere in -100 ... 100 with 0 to 4
decimals, half within 1e-7 to 1e-3 of an integer; x uniform over 0 ... 1000
or uniform in its logarithm from 1e-7 (--zeros: x within a relative 1e-9
to 1e-4 of a zero of the function, found by a scan and findroot); the
method and the function drawn with equal odds, x at most 200 by integrals
(their time grows with x).
Prints the counts of identical and changed texts per method and function,
and of the changed ones how many the new text has nearer the true value
(or equal to it rounded), with every change listed.
"""
import argparse
import os
import random
import subprocess
import sys

from mpmath import mp, mpf, besselj, bessely, findroot, nstr

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import typed_text as typed  # noqa: E402


def point(rng):
    while True:
        if rng.random() < 0.5:
            v = typed(rng.uniform(-100, 100), rng.randint(0, 4))
        else:
            v = typed(rng.randint(-100, 100) + rng.choice([-1, 1]) * 10 ** rng.uniform(-7, -3), 7)
        integrals = rng.random() < 0.5
        hi = 200 if integrals else 1000
        x = rng.uniform(0, hi) if rng.random() < 0.6 else 10 ** rng.uniform(-7, 2.3 if integrals else 3)
        xt = typed(x, 5 if x >= 1 else 8)
        if v and xt and abs(float(v)) <= 100 and 0 < float(xt) <= hi:
            return (rng.choice("JN"), integrals, v, xt)


def zero_point(rng):
    """A point as point() draws it, x moved next to a zero of the function."""
    while True:
        kind, integrals, v, _ = point(rng)
        hi = 200 if integrals else 1000
        vv = mpf(v)
        f = (lambda t: besselj(vv, t)) if kind == "J" else (lambda t: bessely(vv, t))
        a = mpf(rng.uniform(min(abs(float(v)) + 1, hi - 20), hi - 5) if rng.random() < 0.8 else rng.uniform(1, 30))
        fa = f(a)
        for _ in range(40):
            b = a + mpf("0.25")
            fb = f(b)
            if fa * fb < 0:
                z = findroot(f, (a, b), solver="anderson")
                x = float(z) * (1 + rng.choice([-1, 1]) * 10 ** rng.uniform(-9, -4))
                xt = typed(x, 5 if x >= 100 else 6 if x >= 10 else 7)
                if xt and 0 < float(xt) <= hi:
                    return (kind, integrals, v, xt)
                break
            a, fa = b, fb


def run(exe, pts):
    out = []
    for i in range(0, len(pts), 200):
        script = []
        for kind, integrals, v, x in pts[i:i + 200]:
            # Each point from the start state: recursion ticked, J.
            script += ["paste 101 " + v, "paste 102 " + x]
            script += ["click 109"] if integrals else []
            script += ["click 108"] if kind == "N" else []
            script += ["click 107", "print 103"]
            script += ["click 109"] if integrals else []
            script += ["click 108"] if kind == "N" else []
        lines = subprocess.run([exe, "LUMBRISK"], input="\n".join(script) + "\n", capture_output=True,
                               text=True).stdout.split("\n")
        out += lines[:len(pts[i:i + 200])]
    return out


def number(text):
    try:
        return mpf(text.replace("E", "e"))
    except (ValueError, TypeError):
        return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=83)
    ap.add_argument("--zeros", action="store_true")
    a = ap.parse_args()
    rng = random.Random(a.seed)
    pts = [(zero_point if a.zeros else point)(rng) for _ in range(a.points)]
    old, new = run(a.old, pts), run(a.new, pts)
    counts = {}
    changes = []
    for p, o, n in zip(pts, old, new):
        key = ("integrals" if p[1] else "recursion", p[0])
        c = counts.setdefault(key, [0, 0, 0])
        c[0] += 1
        if o == n:
            continue
        c[1] += 1
        kind, _, v, x = p
        truth = (besselj if kind == "J" else bessely)(mpf(v), mpf(x))
        no, nn = number(o), number(n)
        rounded = nstr(truth, 7, min_fixed=1, max_fixed=0)
        better = nn is not None and (no is None or abs(nn - truth) < abs(no - truth))
        if better:
            c[2] += 1
        changes.append((p, o, n, nstr(truth, 12), better))
    for key in sorted(counts):
        total, changed, better = counts[key]
        print("%s %s: %d points, %d texts changed, %d of them nearer the truth" % (key[0], key[1], total,
                                                                                changed, better))
    for (kind, integrals, v, x), o, n, t, better in changes:
        print("  %s_%s(%s) by %s: old %s new %s true %s%s" % (kind, v, x, "integrals" if integrals else
                                                            "recursion", o, n, t, "" if better else "  NOT NEARER"))


if __name__ == "__main__":
    main()
