#!/usr/bin/env python3
"""SELVONTA's values next to zeros of the function at large x:
near_zeros.txt, one line per point,

    n k x J text

with x a decimal (at most twelve places, as a typed value or a tabulation
row stands for), J(n,k;x) to 25 digits and text its E-notation, or "-"
where J lies within 1e-10 relative of a rounding boundary of the seventh
digit.

The points: zeros of J(n,k;x) between x = 300 and 1000 (mpmath's findroot
from a grid of sign changes), for k = 0 (Bessel's J_n) and small k; at each
the typed decimals of nine characters nearest to it (its last place, one
unit either side) and the decimals of eleven places nearest to it (three
units of the eleventh place either side), where even x rounded to 80 bits
moves the value in its seventh digit. J(n,k;x) = sum_{p=0}^{k} C(k,p)
J_{n+k-2p}(x) at the decimal, from mpmath's besselj at the two highest
orders and the three-term recurrence down from them, at 60 digits.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/SELVONTA/reference/gen_near_zeros.py
"""
import os
import sys

from mpmath import mp, mpf, fabs, findroot, log, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded  # noqa: E402
from gen_band import bourget as bourget_and_size  # noqa: E402

mp.dps = 60


def bourget(n, k, x):
    return bourget_and_size(n, k, x)[0]


def text_or_dash(v):
    r = Rounded(log(fabs(v), 10))
    if r.off_boundary() <= mpf("1e-10"):
        return "-"
    return ("-" if v < 0 else "") + r.text()


def zeros(n, k, lo, hi, count):
    """The first count zeros of J(n,k;x) from lo on, below hi."""
    found, step = [], mpf("0.5")
    x, f = mpf(lo), bourget(n, k, mpf(lo))
    while x < hi and len(found) < count:
        x2 = x + step
        f2 = bourget(n, k, x2)
        if f * f2 < 0:
            found.append(findroot(lambda t: bourget(n, k, t), (x, x2), solver="anderson"))
        x, f = x2, f2
    return found


def decimals(z):
    places = 9 - len(str(int(z))) - 1
    unit = mpf(10) ** -places
    typed = ["%.*f" % (places, z + u * unit) for u in (-1, 0, 1)]
    fine = ["%.11f" % (z + u * mpf("1e-11")) for u in (-3, -1, 0, 1, 3)]
    return typed + fine


# (n, k, first x, zeros): Bessel's J_n and sums of a few terms.
ZEROS = [(1, 0, 861, 2), (71, 0, 539, 2), (0, 0, 897, 2), (-65, 0, 457, 2), (8, 0, 300, 1),
         (2, 3, 280, 2), (-7, 2, 916, 2), (13, 9, 707, 1), (-60, 1, 422, 1), (40, 5, 640, 1)]


def main():
    lines = ["# n k x J(n,k;x) text (mpmath besselj, 60 digits, at the decimal x)"]
    for n, k, lo, count in ZEROS:
        for z in zeros(n, k, lo, 1000, count):
            for xt in decimals(z):
                v = bourget(n, k, mpf(xt))
                lines.append("%d %d %s %s %s" % (n, k, xt, nstr(v, 25), text_or_dash(v)))
    with open(os.path.join(HERE, "near_zeros.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
