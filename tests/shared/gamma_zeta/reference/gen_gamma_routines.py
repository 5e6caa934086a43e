#!/usr/bin/env python3
"""Reference values of the shared log-gamma routines and Bernoulli numbers.

Two kinds of reference for each routine:
- the true value from mpmath at 50 significant digits, at the double the
  routine receives;
- a replay of the routine's own steps in independent code: in Python doubles
  (same C library log) for the double-precision polynomial, and in mpmath at
  a 64-bit significand (tests/reference/ext_emulation.py, as the x87
  extended format rounds) for the 80-bit routines. The replay fixes the
  digits the steps must give, including their known errors.

Lines (x printed as the shortest text of its double):
    poly   x  replay                    ln Gamma by the double polynomial
    bern   n  true  replay              B_n, B_1 = +1/2
    grat   x  true  replay              Gamma(x) by the rational approximation
    lgam   x  true  replay              ln Gamma(x) in 80 bits

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/shared/gamma_zeta/reference/gen_gamma_routines.py \\
        > tests/shared/gamma_zeta/reference/gamma_routines.txt
"""
import os
import sys

from mpmath import mp, mpf, nstr, bernoulli, gamma, loggamma, floor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from ext_emulation import at_64_bits, log_ext  # noqa: E402
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402

mp.dps = 50


def out(v):
    return nstr(v, 30, strip_zeros=False)


# The double polynomial, step by step in Python floats: log_gamma_poly_replay.


# The 80-bit routines at a 64-bit significand.
P = [mpf(c) for c in (-45.30104765151624, -261.0284950616458, -1817.799191156434,
                      -4954.768972677267, -13572.650111036857)]
Q = [mpf(c) for c in (-16.16160629773462, 93.7769173224393, -124.79472562273833,
                      -931.1785045593484, 3440.699241346454, 783.5348800559551,
                      -13572.650111036906)]


@at_64_bits
def gamma_rational(x):
    x = mpf(x)
    w = 1 / ((x + 1) * x)
    k = x - 1
    while k >= 0:
        w = w * (k + 2)
        k = k - 1
    t = x - floor(x)
    p = P[0]
    for c in P[1:]:
        p = p * t + c
    q = t + Q[0]
    for c in Q[1:]:
        q = q * t + c
    return w * p / q


@at_64_bits
def log_gamma(x):
    if x > 2:
        n = int(x)
        f = x - n
        s = mpf(0)
        for k in range(n - 1, 0, -1):
            s = s + log_ext(mpf(f + k))
        return s + log_ext(gamma_rational(f + 1))
    if x >= 1:
        return log_ext(gamma_rational(x))
    return log_ext(gamma_rational(x + 1) / x)


@at_64_bits
def bernoulli_triangle():
    """B_n for every even n up to 200 from one run of the tangent-number
    triangle (each call of the routine rebuilds the same entries)."""
    t = [mpf(0)] * 201
    t[1] = mpf(1)
    p = mpf(1)
    result = {}
    for i in range(2, 201):
        for j in range(1, i):
            t[j - 1] = j * t[j]
        t[i - 1] = mpf(0)
        for m in range(i, 1, -1):
            t[m] = t[m - 2] + t[m]
        if i % 2 == 0:
            p = 4 * p
            b = i * t[0]
            a = (p - 1) * p
            result[i] = b / a if i % 4 == 2 else -(b / a)
    return result


print("# poly x replay | bern n true replay | grat x true replay | lgam x true replay")
print("# (true: mpmath at 50 digits; replay: the routine's steps, see the script)")

poly_xs = [0.5, 1.5, 1.0, 2.0, 2.0000001, 3.0, 10.0, 2000.0, 1e-10, 1e-300, 5e-324,
           0.9999999999999999, 1.0000000000000002, 1.9999999999999998, 2.0000000000000004]
poly_xs += [10 ** (k / 20) for k in range(-240, 67)]          # 1e-12 ... about 2000
poly_xs += [k / 100 for k in range(1, 401)]                   # 0.01 ... 4
poly_xs += [4 + k * 7.3 for k in range(1, 273)]               # ... 1989.6
for x in dict.fromkeys(poly_xs):
    print("poly", repr(x), repr(log_gamma_poly(x)))

emulated = bernoulli_triangle()
for n in range(0, 201):
    true = bernoulli(n)
    if n == 1:
        true = -true
    if n < 2 or n % 2:
        replay = true
    else:
        replay = emulated[n]
    print("bern", n, out(true), out(replay))

grat_xs = [1.0, 2.0, 1.0000000000000002, 1.9999999999999998, 1.5, 1.4616321449683622]
grat_xs += [1 + k / 256 for k in range(1, 256)]
for x in dict.fromkeys(grat_xs):
    print("grat", repr(x), out(gamma(mpf(x))), out(gamma_rational(x)))

lgam_xs = [1e-10, 1e-5, 0.001, 0.1, 0.25, 0.5, 0.75, 0.9999999, 1.0, 1.0000001, 1.25, 1.5,
           1.4616321449683622, 1.75, 1.9999999, 2.0, 2.000001, 2.5, 3.0, 3.5, 4.25, 7.0, 10.0,
           20.5, 50.125, 100.0, 101.0, 170.6, 250.0, 333.3, 500.5, 750.0, 999.9, 1000.0]
lgam_xs += [k * 0.37 for k in range(1, 60)]
for x in dict.fromkeys(lgam_xs):
    print("lgam", repr(x), out(loggamma(mpf(x))), out(log_gamma(x)))
