#!/usr/bin/env python3
"""LUMBRISK next to the zeros of N_v at orders within 1e-7 to 1e-3 of an
integer, against mpmath (bessely, besselj at 30 digits) at the decimals
typed.

There the reflection formula N_v = (J_v cos v pi - J_-v) / sin v pi divides
the error of the two J values by sin v pi and, next to a zero, by the
value's small share of the amplitude M = sqrt(J_v^2 + N_v^2) as well.

Written: ../scripts/accuracy_near_integer_zeros.table, cases of
  - the points of the issue that found the fault, each the true value
    rounded, by recursion and by integrals;
  - N by recursion next to a zero (a relative 1e-9 to 1e-4 of x from it):
    within 2e-14 of M beyond the rounding of the seventh digit;
  - N by recursion at random x: within 2e-13 of the value beyond it;
  - N by integrals next to a zero, x up to 200: where the integrals
    cancel (their size S over 12 |N|) the program shows the recursion's
    value, held to the recursion's bound; where S is below 8 |N| the
    integrals' own value, within 1e-5 of it beyond the rounding.
Each line "~ TRUE abs B" with B half a unit of the seventh digit plus the
bound of its region (rel for the integrals).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/LUMBRISK/reference/gen_near_integer_zeros.py
"""
import os
import random
import sys

from mpmath import mp, mpf, besselj, bessely, cos, exp, findroot, floor, linspace, log10, nstr, pi, quad, sin, sinh, sqrt

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from accuracy_table import point_cases, write_table  # noqa: E402

AMPLITUDE_SHARE = mpf("2e-14")
RELATIVE = mpf("2e-13")
INTEGRALS = mpf("1e-5")


def typed(x, dec):
    t = ("%.*f" % (dec, x)).rstrip("0").rstrip(".")
    t = "0" if t in ("-0", "") else t
    return t if len(t) <= 9 else None


def recursion_line(v, x):
    vv, xx = mpf(v), mpf(x)
    val = bessely(vv, xx)
    amp = sqrt(besselj(vv, xx) ** 2 + val ** 2)
    unit = mpf(10) ** (int(floor(log10(abs(val)))) - 6)
    b = unit / 2 + RELATIVE * abs(val) + AMPLITUDE_SHARE * amp
    return "~ %s abs %s" % (nstr(val, 17), nstr(b, 3))


def size(v, x):
    """S of the integral method for N: the theta integral of |integrand|
    over pi plus the tails' sizes (to a few digits)."""
    with mp.workdps(15):
        s = quad(lambda th: abs(sin(x * sin(th) - v * th)), linspace(0, pi, 60)) / pi
        cuts = [0, 0.5, 1, 2, 4, 8, 16, 32, 64]
        s += abs(cos(v * pi)) * quad(lambda t: exp(-x * sinh(t) - v * t), cuts) / pi
        s += quad(lambda t: exp(v * t - x * sinh(t)), cuts) / pi
        return s


def integrals_line(v, x):
    """Where the integrals cancel (S > 12 |N|) the program shows the
    recursion's value, held to the recursion's bound; where they keep their
    value (S < 8 |N|), 1e-5 of it; None between (either may be shown)."""
    vv, xx = mpf(v), mpf(x)
    val = bessely(vv, xx)
    ratio = size(vv, xx) / abs(val)
    if ratio > 12:
        return recursion_line(v, x)
    if ratio < 8:
        return expect_line(val, INTEGRALS)
    return None


def near_integer_order(rng):
    while True:
        v = typed(rng.randint(-100, 100) + rng.choice([-1, 1]) * 10 ** rng.uniform(-7, -3), 7)
        if v and abs(float(v)) <= 100 and mpf(v) != int(mpf(v)):
            return v


def near_zero(rng, v, x_hi):
    """x typed within a relative 1e-9 ... 1e-4 of a zero of N_v, found by a
    scan from a random x and findroot."""
    vv = mpf(v)
    f = lambda t: bessely(vv, t)
    while True:
        a = mpf(rng.uniform(min(abs(float(v)) + 1, x_hi - 20), x_hi - 5) if rng.random() < 0.8
                else rng.uniform(1, 30))
        fa = f(a)
        for _ in range(40):
            b = a + mpf("0.25")
            fb = f(b)
            if fa * fb < 0:
                z = findroot(f, (a, b), solver="anderson")
                x = float(z) * (1 + rng.choice([-1, 1]) * 10 ** rng.uniform(-9, -4))
                xt = typed(x, 5 if x >= 100 else 6 if x >= 10 else 7)
                if xt and 0 < float(xt) <= 1000 and bessely(vv, mpf(xt)) != 0:
                    return (v, xt)
                break
            a, fa = b, fb


def commands(integrals):
    def one(p):
        return ["paste 101 " + p[0], "paste 102 " + p[1], "click 107", "print 103"]
    return one


ISSUE = [("53.000172", "327.93174"), ("10.000137", "151.2521"), ("32.000217", "160.95784"),
         ("-71.00017", "93.006586"), ("-5.99976", "38.013901"), ("-5.999906", "38.013638")]

rng = random.Random(83)
zeros = [near_zero(rng, near_integer_order(rng), 1000) for _ in range(200)]
spread = []
while len(spread) < 100:
    x = rng.uniform(0, 1000) if rng.random() < 0.7 else 10 ** rng.uniform(-7, 0)
    xt = typed(x, 5 if x >= 1 else 8)
    if xt and float(xt) > 0:
        spread.append((near_integer_order(rng), xt))
integral_zeros = []
while len(integral_zeros) < 80:
    p = near_zero(rng, near_integer_order(rng), 200)
    if integrals_line(*p) is not None:
        integral_zeros.append(p)


def with_prelude(cases, prelude):
    return [(t, prelude + c, e) for t, c, e in cases]


def exact_line(v, x):
    """The true value rounded: the half unit of the seventh digit alone."""
    return expect_line(bessely(mpf(v), mpf(x)), 0)


cases = []
cases += with_prelude(point_cases("N by recursion, the points that found the fault", ISSUE,
                                  commands(False), lambda p: exact_line(*p)), ["click 108"])
cases += with_prelude(point_cases("N by integrals, the points that found the fault", ISSUE,
                                  commands(True), lambda p: exact_line(*p)), ["click 108", "click 109"])
cases += with_prelude(point_cases("N by recursion next to its zeros, orders within 1e-7 to 1e-3 of an integer",
                                  zeros, commands(False), lambda p: recursion_line(*p)), ["click 108"])
cases += with_prelude(point_cases("N by recursion, orders within 1e-7 to 1e-3 of an integer, random x",
                                  spread, commands(False), lambda p: recursion_line(*p)), ["click 108"])
cases += with_prelude(point_cases("N by integrals next to its zeros, orders within 1e-7 to 1e-3 of an integer",
                                  integral_zeros, commands(True), lambda p: integrals_line(*p)),
                      ["click 108", "click 109"])

write_table(os.path.join(SCRIPTS, "accuracy_near_integer_zeros.table"), [
    "LUMBRISK: N_v next to its zeros at orders within 1e-7 to 1e-3 of an integer,",
    "against mpmath at the decimals typed (written by",
    "reference/gen_near_integer_zeros.py). By recursion each bound is half a unit",
    "of the seventh digit plus 2e-13 of the value plus 2e-14 of the amplitude",
    "sqrt(J^2 + N^2); by integrals the same where the integrals cancel and the",
    "recursion's value is shown, else half a unit plus 1e-5 of the value. The",
    "points that found the fault print their true values rounded.",
], cases)
