#!/usr/bin/env python3
"""Reference values of the Bernoulli numbers for the RAFTOMIN kernel tests.

Exact: Br(n) = a / b in lowest terms (b > 0, the sign on a) for n = 0..100,
with Python's fractions from the classical recurrence
    sum over k = 0..m of C(m + 1, k) B_k = 0   (m >= 1),  B_0 = 1,
which gives B_1 = -1/2, the program's convention; independent of the
program's tangent-number triangle.

Approximate: the E-notation of Br(n) for n = 0..200 from mpmath's bernoulli,
as the result formatter writes it, shown and while tabulating. The kernel
reaches about 1e-18 relative in 80 bits but hands the formatter a double
decimal logarithm (about 1e-13 relative near n = 200); a case nearer than
1e-12 to a rounding boundary of the seventh digit is refused.

Rows of bernoulli.txt:
    exact N A B
    approx N TEXT TEXT_TABULATING     ("_" for the blank before a value)

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/RAFTOMIN/reference/gen_bernoulli.py
"""
import math
import os
import sys
from fractions import Fraction

from mpmath import mp, mpf, bernoulli

mp.dps = 60

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import value_texts  # noqa: E402


def bernoulli_fractions(n_max):
    B = [Fraction(1)]
    for m in range(1, n_max + 1):
        s = sum(math.comb(m + 1, k) * B[k] for k in range(m))
        B.append(-s / (m + 1))
    return B


def main():
    B = bernoulli_fractions(200)
    lines = ["# Bernoulli numbers: Python fractions (exact), mpmath (E-notation); see gen_bernoulli.py."]
    for n in range(101):
        lines.append(f"exact {n} {B[n].numerator} {B[n].denominator}")
    for n in range(201):
        v = bernoulli(n)
        assert abs(v - mpf(B[n].numerator) / B[n].denominator) <= abs(v) * mpf(10) ** -50
        texts = value_texts(v, mpf("1e-12"))
        lines.append(f"approx {n} {texts[0]} {texts[1]}")
    with open(os.path.join(HERE, "bernoulli.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
