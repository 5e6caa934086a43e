#!/usr/bin/env python3
"""Reference values for the cases of the script tables that type a
probability with an exponent key by key (QUEVARLO's calculation.table,
JUNTALVE's inputs.table), from mpmath at 50 digits.

QUEVARLO: the x with Nq(x) = erfc(x / sqrt 2) = P.
JUNTALVE: the x with W(p,q;x) = exp(-(x/p)^q) = W, x = p (-ln W)^(1/q).

Rerun from the repository root (needs mpmath 1.3):
    python3 tests/programs/QUEVARLO/reference/gen_typed_exponent.py
and copy the printed values into the tables' "~ VALUE rel BOUND" lines.
"""
from mpmath import mp, mpf, erfc, findroot, log, nstr, sqrt

mp.dps = 50


def normal_point(p):
    # Solved for the logarithms: the tail itself is too small near 1e-50
    # for findroot's absolute tolerance.
    p = mpf(float(p))
    x = findroot(lambda x: log(erfc(x / sqrt(2))) - log(p), mpf(3))
    assert abs(erfc(x / sqrt(2)) / p - 1) < mpf(10) ** -40
    return x


def weibull_point(w, p, q):
    w, p, q = (mpf(float(v)) for v in (w, p, q))
    return p * (-log(w)) ** (1 / q)


print("QUEVARLO Nq(x) = 1e-50:  x =", nstr(normal_point("1e-50"), 17))
print("QUEVARLO Nq(x) = 2.5E-3: x =", nstr(normal_point("2.5E-3"), 17))
print("JUNTALVE W = 1e-5, p 2, q 3:   x =", nstr(weibull_point("1e-5", "2", "3"), 17))
print("JUNTALVE W = 2.5E-12, p 1, q 1: x =", nstr(weibull_point("2.5E-12", "1", "1"), 17))
