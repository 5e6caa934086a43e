#!/usr/bin/env python3
"""Reference values of the Gauss hypergeometric function 2F1(a, b; c; z).

mpmath hyp2f1 at 40 significant digits (its real part), printed to 25, at
the doubles the routine receives. Lines:
    inner  z a b c value      |z| <= 0.9: the power series (or its mends)
    outer  z a b c value      z <= -1: the limit, or Pfaff's series after it
Points where mpmath's value is not finite are left out.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/shared/bessel_orthogonal/reference/gen_hyp2f1.py \\
        > tests/shared/bessel_orthogonal/reference/hyp2f1.txt
"""
from mpmath import mp, mpf, hyp2f1, isfinite, nstr, re

mp.dps = 40

PARAMS = ["-2.5", "-1", "0.5", "1", "2.5", "7.3"]
LOWER = ["0.5", "1.5", "3", "6.2"]
INNER = ["-0.9", "-0.5", "-0.1", "0.1", "0.5", "0.9"]
OUTER = ["-1", "-2", "-5", "-20", "-99.5", "-100"]


def d(text):
    return mpf(float(text))


def value(a, b, c, z):
    """2F1; a terminating series (a or b a non-positive integer) summed
    term by term, since mpmath refuses a polynomial whose value is 0."""
    for n in (a, b):
        if n <= 0 and n == int(n):
            s, t = mpf(0), mpf(1)
            for m in range(0, int(-n) + 1):
                s += t
                t = t * (a + m) * (b + m) / ((c + m) * (m + 1)) * z
            return s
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
