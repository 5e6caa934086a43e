#!/usr/bin/env python3
"""Accuracy table of OQUENTAR against mpmath: scripts/accuracy.table, Beta(x),
Eta(x) and Lambda(x) at each point.

Points: random x over the whole range (-100 <= x <= 100), the negative
integers and points at distances from 1e-7 to 1e-2 on either side of them
(the functional equation's sine and cosine next to their zeros), points next
to x = 1 (Lambda's pole; Beta a difference of two sums of about 1/|x - 1|)
and next to x = 0 (Lambda's zero). Then the corners where an error shows in
the printed digits: of every decimal of seven places within 1e-3 of x = 1
and in (0, 1e-3], every decimal of six places in [-1e-3, 0) and 4,800
random decimals within 1e-3 of the negative integers, those where a true
value lies within 2e-9 of a rounding midpoint of the seventh digit (the
size of the errors that the difference of the two large sums, the double m
pi/2 and the double x - 1 left); and points found by a search of every
decimal of six places in [-5, -3] for values within 1e-12 of a midpoint,
where the printed digit shows an error of the zeta sums' stop test. x is
typed as the edit takes it (nine characters, no exponent); the reference is
mpmath's dirichlet(x, [0,1,0,-1]), altzeta(x) and (1 - 2^-x) zeta(x) at 40
digits at that decimal.

Each printed value must lie within half a unit of its seventh digit plus the
readme's bound, relative: 1e-12 at every x. The readme and the kernel's
header comment give the same figure.

    /usr/bin/python3 tests/programs/OQUENTAR/reference/gen_accuracy.py [--measure RUNNER] [--rel R]
"""
import multiprocessing
import os
import random
import subprocess
import sys
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "reference"))
from accuracy_lines import decimal_text, expect_line, shown_half_unit  # noqa: E402
from mpmath import mp, mpf, altzeta, dirichlet, zeta, nstr, floor, log10, fabs  # noqa: E402

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
REL = 1e-12
# Values within 1e-12 of a rounding midpoint, from a search of every decimal
# of six places in [-5, -3]: Lambda(-3.502624) is -0.0456464649999624, whose
# printed digit shows 8.2e-13 of error.
MIDPOINT_SEARCH = ["-3.502624", "-4.068736"]
NEAR_MIDPOINT = mpf("2e-9")


def fit(x):
    """x as the decimal of at most nine characters nearest to it."""
    for p in range(9, -1, -1):
        s = "%.*f" % (p, x)
        if len(s) <= 9:
            return s.rstrip("0").rstrip(".") if "." in s else s


def points(rng):
    xs = [rng.uniform(-100, 100) for _ in range(120)]
    xs += [s * 10 ** rng.uniform(-7, 2) for s in (-1, 1) for _ in range(30)]
    xs += [-n for n in range(1, 101, 7)]
    for _ in range(50):
        n = rng.randint(1, 100)
        xs.append(-n + rng.choice((-1, 1)) * 10 ** rng.uniform(-7, -2))
    xs += [1 + d for d in (-1e-2, -1e-3, -1e-5, -1e-7, 1e-7, 1e-5, 1e-3, 1e-2)]
    xs += [d for d in (-1e-3, -1e-5, -1e-7, 1e-7, 1e-5, 1e-3)]
    out = []
    for x in xs:
        t = decimal_text(x)
        if t in ("-0", "-"):
            t = "0"
        if -100 <= float(t) <= 100 and float(t) != 1:
            out.append(t)
    return out


def dense_points(rng):
    """Every decimal of seven places within 1e-3 of 1 and in (0, 1e-3], of
    six places in [-1e-3, 0), and random decimals within 1e-3 of the
    negative integers."""
    xs = [format(Decimal(10 ** 7 + k).scaleb(-7).normalize(), "f") for k in range(-10000, 10001) if k]
    xs += [format(Decimal(k).scaleb(-7).normalize(), "f") for k in range(1, 10001)]
    xs += [format(Decimal(-k).scaleb(-6).normalize(), "f") for k in range(1, 1001)]
    for _ in range(6000):
        n = rng.randint(1, 100)
        t = fit(-n + rng.choice((-1, 1)) * 10 ** rng.uniform(-6, -3))
        if -100 <= float(t) <= 100 and float(t) != -n:
            xs.append(t)
    return xs


def true_values(t):
    x = mpf(t)
    return [dirichlet(x, [0, 1, 0, -1]), altzeta(x), (1 - mpf(2) ** (-x)) * zeta(x)]


def next_to_midpoint(t):
    """t when one of its true values lies within NEAR_MIDPOINT of a rounding
    midpoint of the seventh digit, relative; else None."""
    mp.dps = 34
    for v in true_values(t):
        if v != 0:
            a = fabs(v)
            m = a / mpf(10) ** (int(floor(log10(a))) - 6)
            if fabs(m - floor(m) - mpf("0.5")) / m < NEAR_MIDPOINT:
                return t
    return None


def all_points():
    xs = points(random.Random(71))
    with multiprocessing.Pool(4) as pool:
        corner = [t for t in pool.map(next_to_midpoint, dense_points(random.Random(80)), 500) if t]
    seen = set(xs)
    for t in corner + MIDPOINT_SEARCH:
        if t not in seen:
            seen.add(t)
            xs.append(t)
    return xs


def script(xs):
    lines = []
    for t in xs:
        lines += ["paste 101 " + t, "click 108", "print 102", "print 103", "print 104"]
    return lines


def main():
    rel = float(sys.argv[sys.argv.index("--rel") + 1]) if "--rel" in sys.argv else REL
    xs = all_points()
    mp.dps = 40
    if "--measure" in sys.argv:
        runner = sys.argv[sys.argv.index("--measure") + 1]
        out = subprocess.run([runner, "OQUENTAR"], input="\n".join(script(xs)) + "\n", capture_output=True,
                             text=True).stdout.split("\n")
        worst = [(0, None)] * 3
        for i, t in enumerate(xs):
            for j, v in enumerate(true_values(t)):
                o = out[3 * i + j]
                if v == 0:
                    if o != "0E+00":
                        print("  not zero", t, j, o)
                    continue
                e = abs(mpf(o.replace("E", "e")) / v - 1) - shown_half_unit(v)
                if e > worst[j][0]:
                    worst[j] = (e, (t, o, nstr(v, 12)))
        print(len(xs), "points; worst error beyond the rounding, Beta, Eta, Lambda:", worst)
        return
    out = ["# OQUENTAR: Beta(x), Eta(x) and Lambda(x) against mpmath at the typed",
           "# decimals, written by reference/gen_accuracy.py. Each printed value",
           "# within half a unit of its seventh digit plus the readme's %s" % nstr(rel, 3),
           "# relative; the points after the first 259 lie next to a rounding",
           "# midpoint, next to x = 1, x = 0 and the negative integers.",
           "", "=== Beta, Eta and Lambda (%d points)" % len(xs)]
    out += script(xs) + ["--- expected"]
    for t in xs:
        for v in true_values(t):
            out.append("0E+00" if v == 0 else expect_line(v, rel))
    with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
