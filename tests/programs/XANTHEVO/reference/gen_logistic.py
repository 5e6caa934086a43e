#!/usr/bin/env python3
"""Reference values of the logistic distribution integral and its inverse.

    L(b;x) = 1 / (1 + exp(-x/b))        (mode 0, v = x)
    x(p)   = b * ln(p / (1 - p))         (mode 1, v = p)

Computed with mpmath at 50 significant digits for the double nearest to each
decimal argument (the value the program reads with atof). Each line is

    mode b v log10|value| sign text

with sign "+" or "-", and text the value in the calculator's E-notation
(seven significant digits, trailing zeros dropped), or "-" where the exact
value lies so close to a rounding boundary of the seventh digit that a
double-precision computation may fall on either side.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/XANTHEVO/reference/gen_logistic.py \
        > tests/programs/XANTHEVO/reference/logistic.txt
"""
import os
import sys

from mpmath import mp, mpf, exp, log, log10, nstr

mp.dps = 50
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import d, Rounded  # noqa: E402

B = ["0.1", "0.25", "1", "3", "7.5", "10"]
X = ["-1000", "-700", "-123.4", "-50", "-5", "-1", "-0.001", "1e-08", "0.5",
     "1", "2.5", "7", "29.9", "99", "299"]
P = ["1e-10", "1e-05", "0.01", "0.25", "0.4999", "0.5000001", "0.75", "0.9",
     "0.999999", "0.9999999999"]
# Single cases: the ones the headless scripts use.
EXTRA = [(0, "1", "1"), (0, "1", "-1"), (0, "3", "-5"), (0, "0.1", "-1000"),
         (0, "10", "-1000"), (0, "1", "29.99"), (0, "2", "59.9"),
         (1, "1", "0.9"), (1, "2", "0.25"), (1, "0.1", "1e-10"),
         (1, "0.1", "0.00000001"), (1, "10", "0.99999999")]


def value(mode, b, v):
    b = d(b)
    v = d(v)
    if mode == 0:
        return 1 / (1 + exp(-v / b))
    return b * log(v / (1 - v))


def text(val):
    r = Rounded(log10(abs(val)))
    if abs(r.frac - mpf("0.5")) < mpf("1e-5"):
        return "-"
    return ("-" if val < 0 else "") + r.text()


def line(mode, b, v):
    val = value(mode, b, v)
    if mode == 0 and float(v) / float(b) >= 30:
        return None  # shown as the exact text 1E+00
    print(mode, b, v, nstr(log10(abs(val)), 30), "-" if val < 0 else "+", text(val))


print("# mode b v log10|value| sign text (mpmath, 50 digits)")
for b in B:
    for x in X:
        line(0, b, x)
for b in B:
    for p in P:
        line(1, b, p)
for mode, b, v in EXTRA:
    line(mode, b, v)
