#!/usr/bin/env python3
"""Accuracy table of LIMBARTO against mpmath: scripts/accuracy.table.

Points: random (a, x) over the whole range (0 <= a, x <= 100, uniform and
log-uniform), x = 0 (the closed form in a) and x next to 0, a = 0 and next
to it, and the corners at 100. a and x are typed as the edits take them
(nine characters, no exponent). The reference is the integral's closed form
pi Gamma(x+1) / (2^x |Gamma(1 + x/2 + i a/2)|^2) in mpmath at 40 digits
(checked against mpmath's quadrature of exp(-pi a/2) integral of
exp(a t) sin^x t at a few points below), for the decimals read as doubles.

Each printed value must lie within half a unit of its seventh digit plus the
readme's bound, 5e-13 relative (the same figure as the kernel's header).

    /usr/bin/python3 tests/programs/LIMBARTO/reference/gen_accuracy.py [--measure RUNNER]
"""
import os
import random
import subprocess
import sys

from mpmath import mp, mpf, mpc, gamma, pi, exp, sin, quad, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import decimal_text as text, printed_half_unit as half_unit  # noqa: E402
REL = 5e-13


def pearson(a, x):
    a, x = mpf(a), mpf(x)
    if x == 0:
        return pi if a == 0 else exp(-pi * a / 2) * (exp(pi * a) - 1) / a
    return pi * gamma(x + 1) / (2 ** x * abs(gamma(mpc(1 + x / 2, a / 2))) ** 2)


def by_quadrature(a, x):
    a, x = mpf(a), mpf(x)
    return exp(-pi * a / 2) * quad(lambda t: exp(a * t) * sin(t) ** x, [0, pi / 2, pi])


def points(rng):
    pts = [(rng.uniform(0, 100), rng.uniform(0, 100)) for _ in range(120)]
    pts += [(10 ** rng.uniform(-7, 2), 10 ** rng.uniform(-7, 2)) for _ in range(80)]
    for v in (0, 0.0000001, 0.001, 1, 10, 100):
        pts += [(v, rng.uniform(0, 100)), (rng.uniform(0, 100), v)]
    pts += [(0, 0), (100, 100), (100, 0), (0, 100)]
    out = []
    for a, x in pts:
        ta, tx = text(a), text(x)
        if 0 <= float(ta) <= 100 and 0 <= float(tx) <= 100:
            out.append((ta, tx))
    return out


def script(pts):
    lines = []
    for ta, tx in pts:
        lines += ["paste 101 " + ta, "paste 102 " + tx, "click 107", "print 103"]
    return lines


def main():
    pts = points(random.Random(71))
    for a, x in ((0.5, 2.5), (3, 0.7), (10, 10)):
        assert abs(pearson(a, x) / by_quadrature(a, x) - 1) < mpf("1e-25"), (a, x)
    if "--measure" in sys.argv:
        runner = sys.argv[sys.argv.index("--measure") + 1]
        out = subprocess.run([runner, "LIMBARTO"], input="\n".join(script(pts)) + "\n", capture_output=True,
                             text=True).stdout.split("\n")
        worst, at = 0, None
        for (ta, tx), o in zip(pts, out):
            v = pearson(float(ta), float(tx))
            e = abs(mpf(o.replace("E", "e")) / v - 1) - half_unit(v)
            if e > worst:
                worst, at = e, (ta, tx, o, nstr(v, 10))
        print(len(pts), "points, worst", worst, at)
        return
    out = ["# LIMBARTO: F(a,x) against mpmath, written by reference/gen_accuracy.py.",
           "# Each printed value within half a unit of its seventh digit plus the",
           "# readme's bound, 5e-13 relative.", "", "=== F(a,x) (%d points)" % len(pts)]
    out += script(pts) + ["--- expected"]
    for ta, tx in pts:
        v = pearson(float(ta), float(tx))
        out.append("~ %s rel %s" % (nstr(v, 17), nstr(REL + half_unit(v), 3)))
    with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
