#!/usr/bin/env python3
"""Reference values of the Gauss hypergeometric function 2F1(a, b; c; z).

mpmath hyp2f1 at 40 significant digits (its real part), printed to 25, at
the doubles the routine receives. Lines:
    inner  z a b c value      |z| <= 0.9: the power series (or its mends)
    outer  z a b c value      z <= -1: the limit, or Pfaff's series after it
    near   z a b c value      0.9 <= z <= 1: the sums in 1 - z, on a grid
                              with c - a - b integer, half-integer and
                              next to an integer (1e-7, 1e-3), and with
                              c - a a non-positive integer
Points where mpmath's value is not finite are left out.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/shared/bessel_orthogonal/reference/gen_hyp2f1.py \\
        > tests/shared/bessel_orthogonal/reference/hyp2f1.txt
"""
from fractions import Fraction

from mpmath import mp, mpf, hyp2f1, isfinite, nstr, re

mp.dps = 40

PARAMS = ["-2.5", "-1", "0.5", "1", "2.5", "7.3"]
LOWER = ["0.5", "1.5", "3", "6.2"]
INNER = ["-0.9", "-0.5", "-0.1", "0.1", "0.5", "0.9"]
OUTER = ["-1", "-2", "-5", "-20", "-99.5", "-100"]
NEAR = ["0.9", "0.95", "0.99", "0.999", "0.99999", "0.9999999", "1"]
NEAR_AB = ["-7.3", "-2.5", "0.5", "1", "3.7", "9.2"]
NEAR_SHIFT = ["-3", "-1", "0", "1", "2", "0.5", "-1.5", "0.0000001", "1.001"]


def d(text):
    return mpf(float(text))


def value(a, b, c, z):
    """2F1; a terminating series (a or b a non-positive integer) summed
    term by term, since mpmath refuses a polynomial whose value is 0."""
    for n in (a, b):
        if n <= 0 and n == int(n):
            # Exactly, in rationals at the doubles: near z = 1 the terms
            # cancel far below mpmath's working precision.
            fa, fb, fc, fz = (Fraction(float(p)) for p in (a, b, c, z))
            s, t = Fraction(0), Fraction(1)
            for m in range(0, int(-n) + 1):
                s += t
                t = t * (fa + m) * (fb + m) / ((fc + m) * (m + 1)) * fz
            return mpf(s.numerator) / s.denominator
    try:
        return re(hyp2f1(a, b, c, z))
    except ValueError:
        # mpmath's own transformation for z < 0 can meet a series it cannot
        # bound; Pfaff's transformation, with its argument in (0, 1), is
        # summed directly instead.
        assert z < 0
        return (1 - z) ** (-a) * re(hyp2f1(a, c - b, c, z / (z - 1)))


print("# kind z a b c value   (mpmath hyp2f1, 40 digits)")
for kind, zs in (("inner", INNER), ("outer", OUTER)):
    for z in zs:
        for a in PARAMS:
            for b in PARAMS:
                for c in LOWER:
                    v = value(d(a), d(b), d(c), d(z))
                    if isfinite(v):
                        print(kind, z, a, b, c, nstr(v, 25))
for z in NEAR:
    for a in NEAR_AB:
        for b in NEAR_AB:
            for shift in NEAR_SHIFT + ["c-a"]:
                # c = a + b + shift, or c = a - 2 (c - a a non-positive integer)
                c = repr(float(a) - 2) if shift == "c-a" else repr(float(a) + float(b) + float(shift))
                if float(c) <= 0 and float(c) == int(float(c)) or float(c) in (float(a), float(b)):
                    continue
                v = value(d(a), d(b), d(c), d(z))
                if isfinite(v):
                    print("near", z, a, b, c, nstr(v, 25))
