#!/usr/bin/env python3
"""The 80-bit helpers' own algorithms replayed in mpmath at 64-bit precision.

mpmath with mp.prec = 64 rounds every operation to a 64-bit significand, as
the x87 extended format does, so replaying exp's and log's steps with the
same double constants gives the exact 80-bit result each step sequence must
produce. Each line is
    function argument value
with the value printed to 30 digits (reads back exactly into a long double).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/reference/gen_numeric_emulated.py > tests/reference/numeric_emulated.txt
"""
from mpmath import mp, mpf, nstr, floor, ldexp

mp.prec = 64

LOG2E = mpf(1.4426950408889634)   # double constants, exact in 64 bits
LN2 = mpf(0.6931471805599453)
SQRT2 = mpf(1.4142135623730951)
HALF_SQRT2 = mpf(0.7071067811865476)


def trunc(v):
    return floor(v) if v >= 0 else -floor(-v)


def exp_ext(x):
    t = x * LOG2E + mpf(0.5) if x >= 0 else x * LOG2E - mpf(0.5)
    a = int(trunc(t))
    r = x - mpf(a) * LN2
    s = r * r
    c = s / 22
    for k in (18, 14, 10, 6):
        c = s / (c + k)
    num = (2 + c) + r
    den = (2 + c) - r
    return ldexp(num / den, a)


def log_ext(x):
    k = 0
    if x >= SQRT2:
        while x >= SQRT2:
            x = x * mpf(0.5)
            k += 1
    elif x < HALF_SQRT2:
        while x < HALF_SQRT2:
            x = x * 2
            k -= 1
    u = x - 1
    d = mpf(0)
    for j in range(9, 0, -1):
        ju = j * u
        d = ju / (2 + ju / ((2 * j + 1) + d))
    return mpf(k) * LN2 + u / (1 + d)


print("# function argument value (the algorithm at 64-bit precision)")
for a in ["1", "-1", "0.5", "10", "-10", "100", "-100", "700", "4500", "-4500",
          "11000", "1e-10", "0.34657359027997264", "-0.34657359027997264", "3.25", "-7.75"]:
    print("exp", a, nstr(exp_ext(mpf(a)), 30, strip_zeros=False))
for a in ["2.718281828459045", "2", "0.5", "10", "1e-300", "1e300", "1.4142135623730951",
          "0.7071067811865476", "0.7", "1e4000", "1e-4000", "123456.789", "0.999", "1.001"]:
    print("log", a, nstr(log_ext(mpf(a)), 30, strip_zeros=False))
