#!/usr/bin/env python3
"""Accuracy table of OQUENTAR against mpmath: scripts/accuracy.table, Beta(x),
Eta(x) and Lambda(x) at each point.

Points: random x over the whole range (-100 <= x <= 100), the negative
integers and points at distances from 1e-7 to 1e-2 on either side of them
(the functional equation's sine and cosine next to their zeros), points next
to x = 1 (Lambda's pole; Beta a difference of two large sums) and next to
x = 0 (Lambda's zero). x is typed as the edit takes it (nine characters, no
exponent); the reference is mpmath's dirichlet(x, [0,1,0,-1]), altzeta(x)
and (1 - 2^-x) zeta(x) at 40 digits for that decimal read as a double.

Each printed value must lie within half a unit of its seventh digit plus the
readme's bound for its point, relative: 1e-11; at a distance d < 1e-3 from
a negative integer 1e-14 / d; Beta within 1e-3 of x = 1 2e-17 / |x - 1|
(1.5e-10 measured at 1 +- 1e-7). The readme and the kernel's header comment
give the same figures.

    /usr/bin/python3 tests/programs/OQUENTAR/reference/gen_accuracy.py [--measure RUNNER]
"""
import os
import random
import subprocess
import sys
from decimal import Decimal

from mpmath import mp, mpf, altzeta, dirichlet, zeta, nstr, nint

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
REL = 1e-11


def text(v):
    s = format(Decimal(repr(float(v))), "f")[:9]
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", "-"):
        s = "0"
    return s or "0"


def half_unit(v):
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    return mpf("5e-7") / mpf(s.split("e")[0])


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
        t = text(x)
        if -100 <= float(t) <= 100 and float(t) != 1:
            out.append(t)
    return out


def true_values(t):
    x = mpf(float(t))
    return [dirichlet(x, [0, 1, 0, -1]), altzeta(x), (1 - mpf(2) ** (-x)) * zeta(x)]


def bounds(t):
    x = float(t)
    b = [REL] * 3
    if x < 0:
        d = abs(mpf(x) - nint(x))
        if 0 < d < 1e-3:
            b = [max(REL, 1e-14 / d)] * 3
    if 0 < abs(x - 1) < 1e-3:
        b[0] = max(b[0], 2e-17 / abs(mpf(x) - 1))
    return b


def script(xs):
    lines = []
    for t in xs:
        lines += ["paste 101 " + t, "click 108", "print 102", "print 103", "print 104"]
    return lines


def main():
    xs = points(random.Random(71))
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
                e = (abs(mpf(o.replace("E", "e")) / v - 1) - half_unit(v)) / bounds(t)[j]
                if e > worst[j][0]:
                    worst[j] = (e, (t, o, nstr(v, 10)))
        print(len(xs), "points; worst error over its bound, Beta, Eta, Lambda:", worst)
        return
    out = ["# OQUENTAR: Beta(x), Eta(x) and Lambda(x) against mpmath, written by",
           "# reference/gen_accuracy.py. Each printed value within half a unit of its",
           "# seventh digit plus the readme's bound, relative: 1e-11; 1e-14 / d at a",
           "# distance d < 1e-3 from a negative integer; Beta within 1e-3 of x = 1",
           "# 2e-17 / |x - 1|.", "", "=== Beta, Eta and Lambda (%d points)" % len(xs)]
    out += script(xs) + ["--- expected"]
    for t in xs:
        for v, b in zip(true_values(t), bounds(t)):
            out.append("0E+00" if v == 0 else "~ %s rel %s" % (nstr(v, 17), nstr(b + half_unit(v), 3)))
    with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
