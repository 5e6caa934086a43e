#!/usr/bin/env python3
"""Reference values of the Euler numbers for the YORMELAN kernel tests.

Exact: E(n) for n = 0..100 with Python integers from the boustrophedon
(Seidel) triangle, whose row ends are the zigzag numbers A(n); the secant
numbers are A(2k) and E(2k) = (-1)^k A(2k), odd E(n) = 0. The method is
independent of the program's binomial recurrence.

Approximate: the E-notation of E(n) for n = 0..200 from mpmath's eulernum,
as the result formatter writes it, shown and while tabulating. The kernel
reaches about 1e-18 relative in 80 bits, but hands the formatter a double
decimal logarithm (about 1e-13 relative near E(200)); a case nearer than
1e-12 to a rounding boundary of the seventh digit is refused.

Rows of euler.txt:
    exact N TEXT
    approx N TEXT TEXT_TABULATING     ("_" for the blank before a value)

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/YORMELAN/reference/gen_euler.py
"""
import os
import sys

from mpmath import mp, mpf, eulernum

mp.dps = 60

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import value_texts  # noqa: E402


def zigzag(n_max):
    out, row = [1], [1]
    for _ in range(n_max):
        new = [0]
        for v in reversed(row):
            new.append(new[-1] + v)
        row = new
        out.append(row[-1])
    return out


def main():
    a = zigzag(200)
    lines = ["# Euler numbers: Seidel triangle (exact), mpmath (E-notation); see gen_euler.py."]
    for n in range(101):
        e = 0 if n % 2 else (-1) ** (n // 2) * a[n]
        assert e == int(eulernum(n, exact=True))
        lines.append(f"exact {n} {e}")
    for n in range(201):
        v = mpf(1) if n == 0 else eulernum(n)
        texts = value_texts(v, mpf("1e-12"))
        lines.append(f"approx {n} {texts[0]} {texts[1]}")
    with open(os.path.join(HERE, "euler.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
