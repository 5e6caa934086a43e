#!/usr/bin/env python3
"""The accuracy table of SELVONTA's values that are small beside the
integral of the absolute integrand: ../scripts/accuracy_band.table.

S = (1/pi) int_0^pi |(2 cos t)^k cos(x sin t - n t)| dt is the scale of
what the trapezoid rule of the defining integral leaves (its rounding, up
to about 1e-15 S). Values from 1e-8 to 1e-6 of S are where that reaches
the seventh digit. The points: random n, k and typed x (seed 88; x
over 0 ... 1000, 0 ... 60 and 0 ... 200), kept where |J| / S lies in
[1e-8, 1e-6], and the three values where it was first seen. Each printed
value is checked against

    J(n,k;x) = sum_{p=0}^{k} C(k,p) J_{n+k-2p}(x)

at the decimal typed, from mpmath's besselj at the two highest orders and
the three-term recurrence down from them, at 40 digits, within half a unit
of its seventh digit plus the readme's bound (REL relative). S comes from
the trapezoid rule in doubles with 20,000 + 20 x panels (a few digits
suffice to place a point in the band). Points whose value lies within a
factor 3 of the refusal limit (1e-9 of sum_p C(k,p) |J_{n+k-2p}(x)|) are
left out.

Rerun from the repository root (needs Debian's python3-mpmath; about half a
minute):
    /usr/bin/python3 tests/programs/SELVONTA/reference/gen_band.py
"""
import math
import os
import random
import sys
from math import comb

from mpmath import mp, mpf, besselj, fabs

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line, typed, write_table  # noqa: E402

mp.dps = 40
# The readme's bound, relative, on every printed value.
REL = mpf("3e-9")


def bessel_run(x, top):
    """J_0(x) ... J_top(x): mpmath's two highest orders, then down by
    J_(m-1) = (2m/x) J_m - J_(m+1) at the working precision."""
    above, here = besselj(top + 1, x), besselj(top, x)
    out = [None] * (top + 1)
    out[top] = here
    for m in range(top, 0, -1):
        below = 2 * m / x * here - above
        out[m - 1] = below
        above, here = here, below
    return out


def bourget(n, k, x):
    """J(n,k;x) and T, the sum of its terms' magnitudes."""
    j = bessel_run(x, max(abs(n) + k, 1))
    total, size = mpf(0), mpf(0)
    for p in range(k + 1):
        order = n + k - 2 * p
        v = j[abs(order)] * (-1 if order < 0 and order % 2 else 1)
        total += comb(k, p) * v
        size += comb(k, p) * fabs(v)
    return total, size


def scale(n, k, x):
    """S by the trapezoid rule in doubles."""
    panels = 20000 + int(20 * x)
    h = math.pi / panels
    total = 0.0
    for i in range(panels + 1):
        t = i * h
        w = abs((2 * math.cos(t)) ** k * math.cos(x * math.sin(t) - n * t))
        total += w if 0 < i < panels else w / 2
    return total / panels


def band_points(rng, count):
    points = []
    while len(points) < count:
        n, k = rng.randint(-100, 100), rng.randint(0, 100)
        u = rng.random()
        v = rng.uniform(0, 1000) if u < 0.4 else rng.uniform(0, 60) if u < 0.8 else rng.uniform(0, 200)
        xt = typed(v, 9)
        if xt is None or float(xt) == 0:
            continue
        y, size = bourget(n, k, mpf(xt))
        if y == 0 or fabs(y) < 3e-9 * size:
            continue
        ratio = float(fabs(y)) / scale(n, k, float(xt))
        if 1e-8 <= ratio <= 1e-6:
            points.append((n, k, xt, y))
    return points


def case(name, points):
    script, expected = [], []
    for n, k, xt, y in points:
        script += ["select 102 %d" % (n + 100), "select 103 %d" % k, "paste 101 " + xt, "click 109", "print 105"]
        expected.append(expect_line(y, REL))
    return (name, script, expected)


def main():
    rng = random.Random(88)
    first = [(66, 8, "624.3342"), (-20, 12, "1.73"), (49, 58, "4.865")]
    seen = [(n, k, xt, bourget(n, k, mpf(xt))[0]) for n, k, xt in first]
    points = band_points(rng, 400)
    cases = [
        case("the three values where the trapezoid rule missed the seventh digit", seen),
        case("random points, x below 60", [p for p in points if float(p[2]) < 60]),
        case("random points, x from 60 to 300", [p for p in points if 60 <= float(p[2]) < 300]),
        case("random points, x from 300 on (up to 400,000 panels of the rule)",
             [p for p in points if float(p[2]) >= 300]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_band.table"),
                ["SELVONTA: values from 1e-8 to 1e-6 of S, the integral of the absolute",
                 "integrand, against mpmath at the decimals typed, written by",
                 "reference/gen_band.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's 3e-9 relative."],
                cases)


if __name__ == "__main__":
    main()
