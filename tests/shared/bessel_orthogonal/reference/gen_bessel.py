#!/usr/bin/env python3
"""Reference values of J_v(x) and N_v(x) for the family's recurrences.

mpmath besselj and bessely at 40 significant digits, printed to 30, at the
doubles the routines receive. Lines:
    J  v  x  value  scale
    N  n  x  value  scale
scale = sqrt(J_v(x)^2 + N_v(x)^2), the local amplitude of the oscillation;
where x > |v| and the value is near a zero of the function, the tests
compare absolutely against a fraction of it.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/shared/bessel_orthogonal/reference/gen_bessel.py \\
        > tests/shared/bessel_orthogonal/reference/bessel.txt
"""
from mpmath import mp, mpf, besselj, bessely, sqrt, nstr

mp.dps = 40

J_ORDERS = ["0", "0.0000001", "0.5", "-0.5", "1", "2.5", "-2.5", "7", "45.7", "-45.7",
            "99.5", "-99.5", "100", "-100"]
N_ORDERS = ["0", "1", "2", "7", "100"]
XS = ["1e-10", "1e-7", "0.001", "1", "10", "100", "300", "500", "1000"]


def d(text):
    return mpf(float(text))


print("# J v x value scale | N n x value scale   (mpmath, 40 digits)")
for kind, orders in (("J", J_ORDERS), ("N", N_ORDERS)):
    for v in orders:
        for x in XS:
            j = besselj(d(v), d(x))
            y = bessely(d(v), d(x))
            value = j if kind == "J" else y
            print(kind, v, x, nstr(value, 30), nstr(sqrt(j * j + y * y), 6))
