#!/usr/bin/env python3
"""The largest error of HOLDUMAR's printed values in each region of its
method, by a search that maximizes it (tests/reference/worst_search.py): a
coarse grid of typed points over each region, then every value of the last
typed place of x and of z next to the largest errors, twice.

Regions, as the program decides them at the decimals typed:
  complete  Gamma(z) for z <= 2, 2 < z < 2.5 and z >= 2.5 (the log-gamma
            polynomial, Stirling's series above 2, the two meeting badly);
  G, g      the part computed directly (g by the series for x < z + 1, G by
            the continued fraction from x = z + 1 on); G for z <= 2.2 by its
            own formula where g is at least half of Gamma(z); the other part
            as Gamma(z) minus it (G for z <= 2.2 and for z > 2.2 apart); a
            part below 1e-10 of Gamma(z), which leaves Gamma(z) itself.
The coarse grid: z log-uniform from 1e-7 to 2000, evenly over (0, 3] and
next to 1, 2, 2.2 and 2.5; for each z, x log-uniform from 1e-7 to 10000,
evenly over (0, z + 1) and over a cubic grid from z + 1 to 10000, next to
x = z + 1 on both sides, next to the median (g = Gamma(z)/2) for
z <= 2.2 and next to g = 1e-10 Gamma(z). The reference is mpmath's gamma and
incomplete gamma at 40 digits at the typed decimals; the worst point of each
region is checked a second way at 60 digits (Gamma(z) from Gamma(z + 10),
the confluent hypergeometric forms of g and G).

    /usr/bin/python3 tests/programs/HOLDUMAR/reference/search_worst.py HEADLESS_CALC [MODE ...]
    /usr/bin/python3 tests/programs/HOLDUMAR/reference/search_worst.py --models

prints the worst error beyond the rounding of the seventh digit of each
region's values and ratios, with the point, the printed text and the true
value. The readme's and the kernel's measured figures come from it. With
--models it prints the errors before rounding that models of the method's
steps give: the log-gamma polynomial's (replayed in doubles) and what the
stops of the series and the fraction leave out (replayed in doubles, then
carried on to their ends).
"""
import math
import os
import sys
from decimal import Decimal

from mpmath import mp, mpf, exp, gamma, gammainc, hyp1f1, hyperu, log, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402
from worst_search import main, typed  # noqa: E402

mp.dps = 40
name = "HOLDUMAR"


def commands_of(mode):
    def commands(p):
        if mode == "complete":
            return ["paste 102 " + p[0], "click 107", "print 103"]
        return ["paste 101 " + p[0], "paste 102 " + p[1], "click 107", "print 103", "print 115"]
    return commands


modes = {
    "complete": {"prefix": [], "commands": commands_of("complete"), "lines": 1},
    "G": {"prefix": ["click 108"], "commands": commands_of("G"), "lines": 2},
    "g": {"prefix": ["click 108", "click 109"], "commands": commands_of("g"), "lines": 2},
}
limits = {"complete": [(1e-10, 2000)], "G": [(0, 10000), (1e-10, 2000)], "g": [(0, 10000), (1e-10, 2000)]}


def examine(mode, p):
    """The region of the method the program takes at p, and the true value
    and ratio at its decimals."""
    if mode == "complete":
        z = float(p[0])
        reg = "Gamma, z <= 2" if z <= 2 else "Gamma, 2 < z < 2.5" if z < 2.5 else "Gamma, z >= 2.5"
        return reg, gamma(mpf(p[0])), None
    x, z = mpf(p[0]), mpf(p[1])
    if x == 0:
        return None, None, None
    G0 = gamma(z)
    series = Decimal(p[0]) - Decimal(p[1]) < 1
    lower = gammainc(z, 0, x)
    upper = gammainc(z, x)
    L = mpf(log_gamma_poly(float(p[1])))
    part = log(lower) if series else log(upper)
    negligible = L - part > 10 * math.log(10)
    if mode == "g":
        reg = "g series" if series else "g negligible G" if negligible else "g complement"
        v = lower
    else:
        if not series:
            reg = "G fraction"
        elif negligible:
            reg = "G negligible g"
        elif float(p[1]) <= 2.2 and part > min(L, log(G0)) - math.log(2) - 1e-9:
            reg = "G own formula"
        elif float(p[1]) <= 2.2:
            reg = "G complement z <= 2.2"
        else:
            reg = "G complement z > 2.2"
        v = upper
    return reg, v, v / G0


def second_way(mode, p):
    """The value at 60 digits another way: Gamma(z) = Gamma(z + 10) /
    (z (z+1) ... (z+9)); by the confluent hypergeometric forms
    g = x^z e^-x 1F1(1; z+1; x) / z, G = x^z e^-x U(1, 1+z, x)."""
    with mp.workdps(60):
        if mode == "complete":
            z = mpf(p[0])
            return gamma(z + 10) / mp.rf(z, 10)
        x, z = mpf(p[0]), mpf(p[1])
        if mode == "g":
            return x ** z * exp(-x) * hyp1f1(1, z + 1, x) / z
        return x ** z * exp(-x) * hyperu(1, 1 + z, x)


def z_values():
    zs = [10 ** (-7 + 10.30103 * i / 79) for i in range(80)]
    zs += [0.05 * i for i in range(1, 61)]
    for c in (1, 2, 2.2, 2.5):
        zs += [c + s * d for d in (1e-7, 1e-6, 1e-4, 1e-2) for s in (-1, 1)]
    zs += [1999.9999, 2000]
    return sorted({t for t in (typed(z) for z in zs) if t and float(t) <= 2000})


def median_x(z):
    """x with g(x, z) = Gamma(z)/2."""
    lo, hi = mpf("1e-30"), z + 1
    half = gamma(z) / 2
    for _ in range(70):
        mid = (lo * hi) ** 0.5
        lo, hi = (mid, hi) if gammainc(z, 0, mid) < half else (lo, mid)
    return lo


def coarse(mode):
    if mode == "complete":
        zs = [10 ** (-7 + 7 * i / 1999) for i in range(2000)]
        zs += [0.0005 * i for i in range(1, 5001)]
        zs += [10 ** (math.log10(2.5) + (math.log10(2000) - math.log10(2.5)) * i / 1999) for i in range(2000)]
        zs += [2 + k * 1e-7 for k in range(1, 201)] + [2.5 + k * 1e-7 for k in range(-200, 201)]
        return sorted({(t,) for t in (typed(z) for z in zs) if t and float(t) <= 2000})
    pts = []
    for tz in z_values():
        z = float(tz)
        xs = [10 ** (-7 + 11 * i / 29) for i in range(30)]
        xs += [(z + 1) * j / 20 for j in range(1, 20)]
        xs += [z + 1 + (10000 - z - 1) * (j / 20) ** 3 for j in range(1, 20)]
        for d in (1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 0.1, 0.5):
            xs += [z + 1 - d, z + 1 + d]
        if z <= 2.2:
            m = float(median_x(mpf(tz)))
            xs += [m * (1 + s * d) for d in (1e-7, 1e-5, 1e-3, 1e-2, 0.1, 0.3) for s in (-1, 1)]
        x0 = float((mpf("1e-10") * mpf(tz) * gamma(mpf(tz))) ** (1 / mpf(tz)))
        xs += [x0 * f for f in (0.5, 0.9, 0.99, 1.01, 1.1, 2)]
        for x in xs:
            tx = typed(x) if x <= 10000 else None
            if tx:
                pts.append((tx, tz))
        pts.append((str(Decimal(tz) + 1)[:9], tz))
    return pts


def series_left_out(x, z):
    """The part of g's series that its stop (a change of at most 1e-11)
    leaves out, relative to the sum: the series replayed in doubles, then
    carried on to its end."""
    t = s = 1 / z
    i = 0
    while True:
        i += 1
        t *= x / (z + i)
        s += t
        if t <= 1e-11 or i >= 10000:
            break
    tail = 0.0
    while t > 1e-25 * s and i < 200000:
        i += 1
        t *= x / (z + i)
        tail += t
    return tail / (s + tail)


def fraction_left_out(x, z):
    """The same for G's continued fraction (its sum of the differences of
    the convergents)."""
    A, B, C = 1.0, x + 1 - z, 1.0
    S, i, stop = C / B, 1, None
    while i < 40000:
        i += 1
        prev = S
        a = i - 1 - z
        N = (a * (B - A) + (x + i) * B) / i
        A, B, C = B, N, C * (a / i)
        S = S + C / (A * B)
        if stop is None and (abs(S - prev) <= 1e-11 or i >= 10000):
            stop = S
        elif stop is not None and abs(S - prev) <= 1e-25 * abs(S):
            break
    return abs(stop / S - 1)


def models():
    """The errors of the method before rounding, from models of its steps:
    the log-gamma polynomial's ln Gamma (replayed in doubles) against
    mpmath, and what the stops of the series and the fraction leave out."""
    def poly_err(z):
        return float(mpf(log_gamma_poly(z)) - mp.loggamma(mpf(z)))
    for name, zs in (("z <= 2", [2 * i / 40000 for i in range(1, 40001)]),
                     ("2 < z < 2.5", [2 + 0.5 * i / 5000 for i in range(1, 5000)] + [2.0000001]),
                     ("z >= 2.5", [2.5 * 800 ** (i / 5000) for i in range(5001)])):
        e, z = max((abs(poly_err(z)), z) for z in zs)
        print("ln Gamma of the polynomial, %s: off by up to %s, at z = %.8g" % (name, nstr(mpf(e), 4), z))
    zs = [10 ** (-7 + 10.30103 * i / 99) for i in range(100)] + [1000, 1500, 1900, 1990, 2000]
    e, at = max((series_left_out(x, z), (x, z)) for z in zs for x in [(z + 1) * j / 400 for j in range(1, 400)])
    z = at[1]
    e, at = max((series_left_out(at[0] + (z + 1) * k / 40000, z), (at[0] + (z + 1) * k / 40000, z))
                for k in range(-100, 101) if 0 < at[0] + (z + 1) * k / 40000 < z + 1)
    print("the series' stop leaves out up to %s of g, at x = %.6g, z = %.6g" % (nstr(mpf(e), 4), *at))
    e, at = max((fraction_left_out(x, z), (x, z)) for z in zs
                for x in [z + 1 + (10000 - z - 1) * (j / 200) ** 3 for j in range(200)])
    print("the fraction's stop leaves out up to %s of G, at x = %.6g, z = %.6g" % (nstr(mpf(e), 4), *at))


if __name__ == "__main__":
    main(sys.modules[__name__])
