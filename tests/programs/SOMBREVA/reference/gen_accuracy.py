#!/usr/bin/env python3
"""Accuracy tables of SOMBREVA against mpmath: scripts/accuracy_gauss.table
(2F1 for 0 < x <= 1) and scripts/accuracy_confluent.table (1F1 over the
whole range).

Every point is typed as the user types it (at most nine characters); the
true value is mpmath's at the doubles the program receives, at 40 digits; a
terminating series is summed exactly in rationals (mpmath's own loses a
value that cancels to far below its working precision). The bounds are the
readme's: 2F1 within 1e-6 relative, 1F1 within 1e-6 relative (or 1e-12
absolute next to a zero); a 2F1 whose value at x = 1 is infinite shows "NOT
CONVERGED" (the closed form of a = c or b = c "+infinity").

Points: random a, b, c in [-10, 10] (c not 0 or a negative integer) with
0 to 4 decimals; x uniform in (0, 1), dense at 1 - 10^-k (k = 1 ... 7),
around the switch at 0.9 and at 1; c - a - b an integer or within 1e-7 ...
1e-3 of one; c - a or c - b a non-positive integer; terminating series;
the values that were wrong before.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/SOMBREVA/reference/gen_accuracy.py
"""
import os
import random
import sys
from fractions import Fraction

from mpmath import mp, mpf, hyp1f1, hyp2f1, isfinite, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import fixed_text as text  # noqa: E402
mp.dps = 40


def d(text):
    return mpf(float(text))


def terminating(p):
    f = float(p)
    return f <= 0 and f == int(f)


def exact_polynomial(upper, c, x):
    """sum of the terminating series in rationals at the doubles."""
    fu = [Fraction(float(u)) for u in upper]
    fc, fx = Fraction(float(c)), Fraction(float(x))
    n = min(int(-float(u)) for u in upper if terminating(u))
    s, t = Fraction(0), Fraction(1)
    for m in range(n + 1):
        s += t
        for u in fu:
            t *= u + m
        t = t / ((fc + m) * (m + 1)) * fx
    return mpf(s.numerator) / s.denominator


def gauss_value(x, a, b, c):
    if terminating(a) or terminating(b):
        return exact_polynomial([a, b], c, x)
    return hyp2f1(d(a), d(b), d(c), d(x))


def confluent_value(x, a, c):
    if terminating(a):
        return exact_polynomial([a], c, x)
    return hyp1f1(d(a), d(c), d(x))


def param(lo=-10, hi=10):
    return text(random.uniform(lo, hi), random.choice([0, 1, 2, 4]))


def lower():
    while True:
        c = param()
        if not terminating(c):
            return c


def gauss_points():
    random.seed(20261214)
    pts = [
        ("0.9999", "3.3", "-4.5", "2.2"), ("0.9999071", "7.57", "-8.7", "6.3"),
        ("0.903865", "-8.96", "8.8", "6.3"), ("1", "6.5", "-7", "0.5"),
        ("0.995", "1", "1", "2"), ("0.985", "1", "1", "2"), ("1", "1", "1", "2.5"),
        ("0.99", "-2.5", "2", "1"), ("0.9999998", "9", "-9", "8"),
    ]
    while len(pts) < 120:  # the whole interval
        pts.append((text(random.uniform(0, 1), 7), param(), param(), lower()))
    while len(pts) < 220:  # towards 1
        pts.append((text(1 - 10 ** random.uniform(-7, -1), 7), param(), param(), lower()))
    while len(pts) < 290:  # the switch at 0.9
        pts.append((text(0.9 + random.uniform(-0.002, 0.002), 7), param(), param(), lower()))
    while len(pts) < 320:  # x = 1
        pts.append(("1", param(), param(), lower()))
    while len(pts) < 420:  # c - a - b an integer or next to one
        a, b = param(), param()
        c = text(float(a) + float(b) + random.randint(-6, 6)
                 + random.choice([0, 0, 1e-7, -1e-6, 1e-5, 1e-3]), 7)
        if abs(float(c)) > 10 or terminating(c):
            continue
        x = random.choice(["1", text(1 - 10 ** random.uniform(-7, -1), 7)])
        pts.append((x, a, b, c))
    while len(pts) < 460:  # c - a a non-positive integer
        c = lower()
        a = text(float(c) + random.randint(0, 8), 4)
        if abs(float(a)) > 10:
            continue
        x = random.choice(["1", text(1 - 10 ** random.uniform(-7, -1), 7)])
        pts.append((x, a, param(), c))
    while len(pts) < 500:  # terminating series
        x = random.choice(["1", text(1 - 10 ** random.uniform(-7, -1), 7), text(random.uniform(0, 1), 7)])
        pts.append((x, str(-random.randint(0, 10)), param(), lower()))
    return [p for p in pts if float(p[0]) != 0]


def confluent_points():
    random.seed(20261215)
    pts = []
    while len(pts) < 200:
        pts.append((text(random.uniform(-100, 100), random.choice([1, 3, 5])), param(), lower()))
    while len(pts) < 300:
        pts.append((text(random.uniform(-1, 1), 7), param(), lower()))
    return [p for p in pts if float(p[0]) != 0 and p[1] != p[2]]


def write(name, comment, prelude, cases):
    with open(os.path.join(HERE, "..", "scripts", name), "w") as f:
        f.write(comment)
        for title, lines, expected in cases:
            f.write("\n=== %s\n" % title)
            f.write("\n".join(prelude + lines) + "\n--- expected\n" + "\n".join(expected) + "\n")


def gauss_case(points):
    lines, expected = [], []
    for x, a, b, c in points:
        lines += ["paste 101 " + x, "paste 102 " + a, "paste 103 " + b, "paste 104 " + c, "click 109", "print 105"]
        v = gauss_value(x, a, b, c)
        if not isfinite(v):
            # The closed form (1 - x)^p of a = c or b = c has its own word.
            expected.append("+infinity" if float(a) == float(c) or float(b) == float(c) else "NOT CONVERGED")
        elif v == 0:
            expected.append("0E+00")
        else:
            expected.append("~ %s rel 1e-6" % nstr(v, 20))
    return lines, expected


def confluent_case(points):
    lines, expected = [], []
    for x, a, c in points:
        lines += ["paste 101 " + x, "paste 102 " + a, "paste 104 " + c, "click 109", "print 105"]
        v = confluent_value(x, a, c)
        expected.append("0E+00" if v == 0 else "~ %s rel 1e-6 abs 1e-12" % nstr(v, 20))
    return lines, expected


def main():
    g = gauss_points()
    cases = []
    for i in range(0, len(g), 100):
        lines, expected = gauss_case(g[i:i + 100])
        cases.append(("2F1, points %d to %d" % (i + 1, i + len(expected)), lines, expected))
    write("accuracy_gauss.table",
          "# SOMBREVA, Gauss type, 0 < x <= 1: every value within 1e-6 of mpmath's\n"
          "# hyp2f1 (written by reference/gen_accuracy.py).\n", ["click 110"], cases)
    k = confluent_points()
    cases = []
    for i in range(0, len(k), 100):
        lines, expected = confluent_case(k[i:i + 100])
        cases.append(("1F1, points %d to %d" % (i + 1, i + len(expected)), lines, expected))
    write("accuracy_confluent.table",
          "# SOMBREVA, confluent type over the whole range: every value within\n"
          "# 1e-6 of mpmath's hyp1f1 (written by reference/gen_accuracy.py).\n", [], cases)


if __name__ == "__main__":
    main()
