#!/usr/bin/env python3
"""Accuracy table of MONDRAXE against mpmath: scripts/accuracy.table.

Points for each k = 0 ... 5: random x over the whole range (0 < x <= 1000,
log-uniform and uniform), integers and half-integers (the closed sums and
the zeta relation), dense points on both sides of 100 (below it the
asymptotic series runs at x shifted to at least 100 and the recurrence comes
back), and for k = 0 dense points around the digamma's zero 1.4616321...,
where the recurrence cancels. x is typed as the edit takes it (nine
characters, no exponent); the reference is mpmath's psi at 40 digits for
that decimal read as a double.

Each printed value must lie within half a unit of its seventh digit plus the
readme's bound, 1e-11 relative; next to the digamma's zero (|psi| < 1e-3)
within 1e-15 absolute instead (the recurrence's sums of about 4.6 leave
that). The readme and the kernel's header comment give the same figures.

    /usr/bin/python3 tests/programs/MONDRAXE/reference/gen_accuracy.py [--measure RUNNER]
"""
import math
import os
import random
import subprocess
import sys

from mpmath import mp, mpf, psi, nstr, findroot

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import decimal_text as text, printed_half_unit as half_unit  # noqa: E402
REL = 1e-11
ABS_NEAR_ZERO = 1e-15


def points(rng, k):
    xs = [10 ** rng.uniform(-7, 3) for _ in range(60)] + [rng.uniform(0, 1000) for _ in range(30)]
    xs += [rng.randint(1, 1000) for _ in range(10)] + [rng.randint(0, 999) + 0.5 for _ in range(10)]
    xs += [100 + d for d in (-1e-6, -1e-3, -0.5, -0.3, 1e-6, 1e-3, 0.3)]
    xs += [99 + rng.random() for _ in range(5)] + [1 + rng.random() for _ in range(10)]
    if k == 0:
        x0 = findroot(lambda t: psi(0, t), 1.46)
        xs += [float(x0) + d for d in (-1e-3, -1e-5, -1e-6, -3e-7, -1e-7, 1e-7, 3e-7, 1e-6, 1e-5, 1e-3)]
    out = []
    for x in xs:
        t = text(x)
        if 0 < float(t) <= 1000:
            out.append(t)
    return out


def main():
    rng = random.Random(71)
    cases = [(k, points(rng, k)) for k in range(6)]
    if "--measure" in sys.argv:
        runner = sys.argv[sys.argv.index("--measure") + 1]
        for k, xs in cases:
            lines = ["select 102 %d" % k]
            for t in xs:
                lines += ["paste 101 " + t, "click 107", "print 103"]
            out = subprocess.run([runner, "MONDRAXE"], input="\n".join(lines) + "\n", capture_output=True,
                                 text=True).stdout.split("\n")
            worst, at, worst_abs = 0, None, 0
            for t, o in zip(xs, out):
                v = psi(k, mpf(float(t)))
                got = mpf(o.replace("E", "e"))
                if abs(v) < 1e-3:
                    worst_abs = max(worst_abs, abs(got - v) - half_unit(v) * abs(v))
                    continue
                e = abs(got / v - 1) - half_unit(v)
                if e > worst:
                    worst, at = e, (t, o, nstr(v, 10))
            print("k = %d: %d points, worst %.3g beyond the rounding at %s; near the zero %.3g abs"
                  % (k, len(xs), worst, at, worst_abs))
        return
    out = ["# MONDRAXE: psi(k; x) against mpmath, written by reference/gen_accuracy.py.",
           "# Each printed value within half a unit of its seventh digit plus the",
           "# readme's bound: 1e-11 relative; next to the digamma's zero",
           "# (|psi| < 1e-3) 1e-15 absolute instead."]
    for k, xs in cases:
        out += ["", "=== k = %d (%d points)" % (k, len(xs)), "select 102 %d" % k]
        exp = []
        for t in xs:
            out += ["paste 101 " + t, "click 107", "print 103"]
            v = psi(k, mpf(float(t)))
            hu = half_unit(v)
            if abs(v) < 1e-3:
                exp.append("~ %s rel %s abs %s" % (nstr(v, 17), nstr(hu, 3), nstr(ABS_NEAR_ZERO + hu * abs(v), 3)))
            else:
                exp.append("~ %s rel %s" % (nstr(v, 17), nstr(REL + hu, 3)))
        out += ["--- expected"] + exp
    with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
