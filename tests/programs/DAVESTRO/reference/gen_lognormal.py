#!/usr/bin/env python3
"""Reference values of the lognormal upper tail and its percentage points.

    Lq(s;x) = erfc(ln(x) / (s sqrt 2)) / 2      (mpmath, 50 digits)

Each line of the output is one of
    lq S X LOG10_LQ TEXT ROBUST
    pp S Q X TEXT ROBUST
with S, X and Q written exactly as the program reads them. LOG10_LQ is
log10 Lq(s;x); for pp, X is the point with Lq(s;X) = Q. TEXT is the value in
the result's E-notation (six decimals at most, trailing zeros dropped), and
ROBUST is 1 when that text stays the same for any value within the method's
relative error of the true one (1.1e-7 for Lq, the trapezoid's error of the
normal kernel; 5e-8 for the point), so that the program must print exactly
that text; 0 when the true value lies that close to a rounding boundary.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/DAVESTRO/reference/gen_lognormal.py \
        > tests/programs/DAVESTRO/reference/lognormal.txt
"""
from mpmath import mp, mpf, erfc, erfinv, log, exp, sqrt, floor, nstr

mp.dps = 50

S_VALUES = ["0.1", "0.25", "0.5", "0.75", "1"]
X_VALUES = ["0.0000001", "0.001", "0.1", "0.5", "0.9", "0.99", "1.01", "1.1", "1.5",
            "2", "5", "10", "100", "1000"]
Q_VALUES = ["0.0000001", "0.00001", "0.001", "0.05", "0.1", "0.25", "0.4", "0.49",
            "0.51", "0.6", "0.75", "0.9", "0.95", "0.999", "0.9999999"]
MARGIN_LQ = mpf("1.1e-7")
MARGIN_PP = mpf("5e-8")


def lq(s, x):
    return erfc(log(x) / (s * sqrt(2))) / 2


def etext(v):
    """E-notation of v > 0: mantissa with at most six decimals, no trailing
    zeros, exponent with a sign and at least two digits."""
    k = int(floor(log(v, 10)))
    m = v / mpf(10) ** k
    digits = int(floor(m * 10**6 + mpf("0.5")))
    if digits >= 10**7:
        digits //= 10
        k += 1
    mant = "%d.%06d" % (digits // 10**6, digits % 10**6)
    mant = mant.rstrip("0").rstrip(".")
    exp_text = ("-" if k < 0 else "+") + ("%02d" % abs(k))
    return mant + "E" + exp_text


def robust(v, margin):
    return 1 if etext(v * (1 - margin)) == etext(v * (1 + margin)) else 0


print("# lq S X log10(Lq) text robust; pp S Q x text robust (mpmath, 50 digits)")
for s in S_VALUES:
    for x in X_VALUES:
        v = lq(mpf(s), mpf(x))
        print("lq", s, x, nstr(log(v, 10), 30), etext(v), robust(v, MARGIN_LQ))
for s in S_VALUES:
    for q in Q_VALUES:
        # Lq(s;x) = q  <=>  ln x = s sqrt 2 erfinv(1 - 2q)
        x = exp(mpf(s) * sqrt(2) * erfinv(1 - 2 * mpf(q)))
        print("pp", s, q, nstr(x, 30), etext(x), robust(x, MARGIN_PP))
