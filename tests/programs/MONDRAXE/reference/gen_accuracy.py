#!/usr/bin/env python3
"""Accuracy table of MONDRAXE against mpmath: scripts/accuracy.table.

Points for each k = 0 ... 5: random x over the whole range (0 < x <= 1000,
log-uniform and uniform), integers and half-integers (the closed sums and
the zeta relation), dense points on both sides of 100 (below it the
asymptotic series runs at x shifted to at least 100 and the recurrence comes
back), and for k = 0 dense points around the digamma's zero 1.4616321...,
where the recurrence cancels (there the kernel computes again at a higher
working precision). x is typed as the edit takes it (nine characters, no
exponent); the reference is mpmath's psi at 40 digits at that decimal.

Each printed value must lie within half a unit of its seventh digit plus the
readme's bound, 1e-11 relative, next to the digamma's zero too. The readme
and the kernel's header comment give the same figure.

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


def points(rng, k):
    xs = [10 ** rng.uniform(-7, 3) for _ in range(60)] + [rng.uniform(0, 1000) for _ in range(30)]
    xs += [rng.randint(1, 1000) for _ in range(10)] + [rng.randint(0, 999) + 0.5 for _ in range(10)]
    xs += [100 + d for d in (-1e-6, -1e-3, -0.5, -0.3, 1e-6, 1e-3, 0.3)]
    xs += [99 + rng.random() for _ in range(5)] + [1 + rng.random() for _ in range(10)]
    if k == 0:
        x0 = findroot(lambda t: psi(0, t), 1.46)
        xs += [float(x0) + d for d in (-1e-3, -1e-5, -1e-6, -3e-7, -1e-7, 1e-7, 3e-7, 1e-6, 1e-5, 1e-3)]
        near = random.Random(72)
        xs += [float(x0) + near.uniform(-1e-4, 1e-4) for _ in range(20)]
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
            worst, at = -1, None
            for t, o in zip(xs, out):
                v = psi(k, mpf(t))
                got = mpf(o.replace("E", "e"))
                e = abs(got / v - 1) - half_unit(v)
                if e > worst:
                    worst, at = e, (t, o, nstr(v, 10))
            print("k = %d: %d points, worst %.3g beyond the rounding at %s" % (k, len(xs), worst, at))
        return
    out = ["# MONDRAXE: psi(k; x) against mpmath, written by reference/gen_accuracy.py.",
           "# Each printed value within half a unit of its seventh digit plus the",
           "# readme's bound: 1e-11 relative, next to the digamma's zero too."]
    for k, xs in cases:
        out += ["", "=== k = %d (%d points)" % (k, len(xs)), "select 102 %d" % k]
        exp = []
        for t in xs:
            out += ["paste 101 " + t, "click 107", "print 103"]
            v = psi(k, mpf(t))
            exp.append("~ %s rel %s" % (nstr(v, 17), nstr(REL + half_unit(v), 3)))
        out += ["--- expected"] + exp
    with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
