#!/usr/bin/env python3
"""A sweep of SOMBREVA over whole ranges against mpmath at the decimals
typed: random points per region (1F1 over -100 ... 100, with c - a an
integer as typed and with a < 0 for x >= 1; 2F1 on 0 < x <= 1 dense at 1,
-1 < x < 0, x <= -1, x = 1, x > 1, and with c - a, c - b or c - a - b an
integer as typed), run through headless-calc. It prints, per region, the
worst error beyond the rounding of the seventh digit, the status words
shown with the true value finite or infinite, and, given a second
headless-calc (an older build), how many printed texts differ from it
outside the points with an integer difference as typed, and whether each
change comes closer to the true value.

    /usr/bin/python3 tests/programs/SOMBREVA/reference/sweep_accuracy.py \\
        build/tools/headless_calc/headless-calc [OLD-headless-calc] [SEEDS]
"""
import random
import subprocess
import sys
from collections import Counter, defaultdict
from multiprocessing import Pool

from mpmath import mp, mpf, fabs, floor, log10, hyp1f1, hyp2f1, im, re, isinf

from gen_accuracy import exact, rational, text, decimal_text, terminating


def truth(p):
    mp.dps = 40
    mode, x, a, b, c = p
    try:
        v = hyp1f1(rational(a), rational(c), rational(x)) if mode == 0 else \
            hyp2f1(rational(a), rational(b), rational(c), rational(x))
    except (ValueError, ZeroDivisionError):
        return "none"
    if isinf(v):
        return "inf"
    if im(v) != 0:
        return "complex"
    return str(re(v))


def param(lo=-10, hi=10):
    return text(random.uniform(lo, hi), random.choice(range(8)))


def lower():
    while True:
        c = param()
        if not terminating(c):
            return c


def points(seed):
    random.seed(seed)
    pts = []

    def add(region, p):
        if exact(p[1]) != 0:
            pts.append((region, p))
    for _ in range(1500):
        add("1F1", (0, param(-100, 100), param(), "0", lower()))
    for _ in range(800):
        c = lower()
        a = decimal_text(exact(c) + random.randint(-10, 10))
        if a:
            add("1F1, c - a an integer", (0, random.choice([param(-100, -1), param(-100, 100), param(-1, 1)]), a, "0", c))
    for _ in range(800):
        add("1F1, x >= 1, a < 0", (0, param(1, 100), param(-10, 0), "0", lower()))
    for _ in range(1000):
        x = random.choice([param(0, 1), text(1 - 10 ** random.uniform(-7, -1), 7)])
        add("2F1, 0 < x <= 1", (1, x, param(), param(), lower()))
    for _ in range(500):
        add("2F1, -1 < x < 0", (1, param(-1, 0), param(), param(), lower()))
    for _ in range(1500):
        add("2F1, x <= -1", (1, param(-100, -1), param(), param(), lower()))
    for _ in range(300):
        add("2F1, x = 1", (1, "1", param(), param(), lower()))
    for _ in range(300):
        add("2F1, x > 1", (1, param(1, 100), param(), param(), lower()))
    for _ in range(1500):
        a, b, k = param(), param(), random.randint(-10, 10)
        c = decimal_text(random.choice([exact(a), exact(b), exact(a) + exact(b)]) + k)
        x = random.choice(["1", param(0, 1), text(1 - 10 ** random.uniform(-7, -1), 7), param(-1, 0), param(-100, -1)])
        if c and not terminating(c):
            add("2F1, an integer difference", (1, x, a, b, c))
    return pts


def integer_difference(p):
    m, x, a, b, c = p
    A, B, C = exact(a), exact(b), exact(c)
    ds = [C - A] if m == 0 else [C - A, C - B, C - A - B]
    return any(d.denominator == 1 for d in ds)


def run(binary, pts):
    lines, mode = [], 0
    for m, x, a, b, c in sorted(pts, key=lambda p: p[0]):
        if m != mode:
            lines.append("click 110")
            mode = m
        lines += ["paste 101 " + x, "paste 102 " + a] + (["paste 103 " + b] if m else []) + \
                 ["paste 104 " + c, "click 109", "print 105"]
    out = subprocess.run([binary, "SOMBREVA"], input="\n".join(lines) + "\n", capture_output=True, text=True)
    return out.stdout.splitlines()


def numeric(s):
    return s[:1].isdigit() or s[:1] == "-"


def main():
    new_bin = sys.argv[1]
    old_bin = sys.argv[2] if len(sys.argv) > 2 else None
    seeds = range(1, 1 + int(sys.argv[3])) if len(sys.argv) > 3 else range(1, 6)
    tagged = [t for s in seeds for t in points(s)]
    tagged.sort(key=lambda t: t[1][0])
    pts = [p for _, p in tagged]
    new = run(new_bin, pts)
    old = run(old_bin, pts) if old_bin else new
    with Pool(4) as pool:
        true = pool.map(truth, pts, chunksize=50)
    mp.dps = 40
    worst = defaultdict(lambda: (-1, None))
    words = Counter()
    changes = Counter()
    for (region, p), n, o, t in zip(tagged, new, old, true):
        if not integer_difference(p) and n != o:
            if numeric(n) and numeric(o) and t not in ("inf", "complex", "none"):
                tv = mpf(t)
                changes["closer" if fabs(mpf(n) - tv) < fabs(mpf(o) - tv) else "not closer"] += 1
            else:
                changes["%s -> %s" % (o if not numeric(o) else "value", n if not numeric(n) else "value")] += 1
        elif not integer_difference(p):
            changes["unchanged"] += 1
        if not numeric(n):
            words[(region, n, "true " + (t if t in ("inf", "complex", "none") else "finite"))] += 1
            continue
        if t in ("inf", "complex", "none") or mpf(t) == 0:
            continue
        tv = mpf(t)
        half = mpf(5) * mpf(10) ** (int(floor(log10(fabs(tv)))) - 7) / fabs(tv)
        excess = fabs(mpf(n) - tv) / fabs(tv) - half
        if excess > worst[region][0]:
            worst[region] = (excess, (p, n, t[:18]))
    print("points:", len(pts))
    for region in sorted(worst):
        e, w = worst[region]
        print("%-28s worst beyond the rounding %.3g  %s" % (region, float(e), w))
    for k in sorted(words):
        print("status", k, words[k])
    print("outside an integer difference as typed, old -> new:", dict(changes))


if __name__ == "__main__":
    main()
