#!/usr/bin/env python3
"""Accuracy tables of NUVELTRA against mpmath: scripts/accuracy_z.table
(Z(x,a)) and accuracy_dz.table (dZ(x,a)/dx).

Points: random over the whole input range (0 <= x <= 100, 0 < a <= 10,
uniform and log-uniform), dense points next to the pole x = 1 on both sides,
next to x = 0 (the closed forms) and where the direct terms and the tail
meet for large x, and next to the zeros of Z and dZ/dx in x for a < 1/2,
where the sum is a small difference. x and a are typed as the edits take
them (nine characters, no exponent); the reference is mpmath's zeta(x, a)
and zeta(x, a, 1) at 40 digits at those decimals.

Each printed value must lie within half a unit of its seventh digit plus the
readme's bound: 1e-12 relative, next to the zeros too (where the 80-bit sums
could miss it the kernel sums again at a higher working precision). The
readme and the kernel's header comment give the same figure.

    /usr/bin/python3 tests/programs/NUVELTRA/reference/gen_accuracy.py [--measure RUNNER]
"""
import os
import random
import subprocess
import sys

from mpmath import mp, mpf, zeta, nstr, findroot

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import decimal_text as text, printed_half_unit as half_unit  # noqa: E402
REL = 1e-12


def points(rng, deriv):
    pts = []
    for _ in range(80):
        pts.append((rng.uniform(0, 100), rng.uniform(0, 10)))
        pts.append((10 ** rng.uniform(-7, 2), 10 ** rng.uniform(-7, 1)))
    for d in (-0.1, -1e-3, -1e-5, -1e-7, 1e-7, 1e-5, 1e-3, 0.1):
        for a in (0.0001, 0.3, 1, 2.5, 10):
            pts.append((1 + d, a))
    for x in (0, 0.0000001, 0.0001, 0.01):
        for a in (0.0000001, 0.1, 0.4999997, 0.5, 0.5000001, 1, 7.7, 10):
            pts.append((x, a))
    if deriv:  # x = 0 next to the zeros of ln Gamma(a) - ln(2 pi)/2
        for a in (0.3553, 0.355308, 0.3553084, 0.3553085, 3.2333, 3.23337, 3.2333693, 3.2333694):
            pts.append((0, a))
    for a in (0.05, 0.1, 0.2, 0.3, 0.4, 0.45, 0.49):  # the zeros in x
        try:
            x0 = findroot(lambda t: zeta(t, a, 1 if deriv else 0), 0.5)
        except ValueError:
            continue
        if 0 < x0 < 1:
            for d in (-1e-3, -1e-5, -1e-6, 1e-6, 1e-5, 1e-3):
                pts.append((float(x0) + d, a))
    if deriv:  # the other zeros of dZ/dx: above 1 for a < 1, below 1 for a > 3.2333694
        for a, guess in ((0.05, 1.1), (0.179071, 1.26), (0.5, 1.67), (0.9, 3.3), (4, 0.2), (10, 0.55)):
            x0 = findroot(lambda t: zeta(t, a, 1), guess)
            for d in (-1e-3, -1e-5, -1e-6, 1e-6, 1e-5, 1e-3):
                pts.append((float(x0) + d, a))
    for _ in range(20):  # large x
        pts.append((rng.uniform(30, 100), 10 ** rng.uniform(-7, 1)))
    out = []
    for x, a in pts:
        tx, ta = text(x), text(a)
        if 0 <= float(tx) <= 100 and 0 < float(ta) <= 10 and float(tx) != 1:
            out.append((tx, ta))
    return out


def true_value(deriv, tx, ta):
    return zeta(mpf(tx), mpf(ta), 1 if deriv else 0)


def script(deriv, pts):
    lines = ["click 108"] if deriv else []
    for tx, ta in pts:
        lines += ["paste 101 " + tx, "paste 102 " + ta, "click 107", "print 103"]
    return lines


def main():
    rng = random.Random(71)
    modes = [("z", False, points(rng, False)), ("dz", True, points(rng, True))]
    if "--measure" in sys.argv:
        runner = sys.argv[sys.argv.index("--measure") + 1]
        for name, deriv, pts in modes:
            out = subprocess.run([runner, "NUVELTRA"], input="\n".join(script(deriv, pts)) + "\n",
                                 capture_output=True, text=True).stdout.split("\n")
            worst, at, worst_abs = 0, None, 0
            for (tx, ta), o in zip(pts, out):
                v = true_value(deriv, tx, ta)
                got = mpf(o.replace("E", "e"))
                if v == 0:
                    worst_abs = max(worst_abs, abs(got))
                    continue
                e = abs(got / v - 1) - half_unit(v)
                ea = abs(got - v) - half_unit(v) * abs(v)
                if e > worst and ea > 0:
                    worst, at = e, (tx, ta, o, nstr(v, 10), float(ea))
            print("%s: %d points, worst %.3g relative beyond the rounding at %s" % (name, len(pts), worst, at))
        return
    for name, deriv, pts in modes:
        title = "dZ(x,a)/dx" if deriv else "Z(x,a)"
        out = ["# NUVELTRA: %s against mpmath, written by reference/gen_accuracy.py." % title,
               "# Each printed value within half a unit of its seventh digit plus the",
               "# readme's bound: 1e-12 relative.", "",
               "=== %s (%d points)" % (title, len(pts))] + script(deriv, pts) + ["--- expected"]
        for tx, ta in pts:
            v = true_value(deriv, tx, ta)
            if v == 0:
                out.append("0E+00")
                continue
            out.append("~ %s rel %s" % (nstr(v, 17), nstr(REL + half_unit(v), 3)))
        with open(os.path.join(SCRIPTS, "accuracy_%s.table" % name), "w") as f:
            f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
