#!/usr/bin/env python3
"""ZELMORIC next to x = 1 with q large, against mpmath at the decimals typed.

b(x,p,q) = B(1-x,q,p) is about (1 - x)^q / q next to x = 1: the power
raises the relative error of 1 - x to the q-th (the binary 1 - 0.9999999 is
off by 5e-10, 2.5e-7 at q = 500). The program takes 1 - x from the decimal
typed, for b(x,p,q) and for B(x,p,q), whose complement there is B(p,q) less
B(1-x,q,p). This compares both with mpmath's incomplete beta at 40 digits at
those decimals (b as the lower integral B(1-x,q,p), 1 - x exact).

Points, x typed with at most seven places:
  - 1 - x = k 1e-7 (k = 1 ... 20) and from 3e-6 up to 0.3 in logarithmic
    steps, each with eight (p, q): q from 10 to 500 (500 itself among them),
    p log-uniform on [1e-7, 500];
  - random: 1 - x log-uniform on [1e-7, 0.3], q uniform on [10, 500], p
    log-uniform on [1e-7, 500].
Each in both modes, b(x,p,q) (mode 2) and B(x,p,q) (mode 1).

Writes
  near1.txt               the kernel test's sweep: mode x p q V, V the
                          decimal logarithm of the value
  ../scripts/near1.table  the program through headless-calc: the issue's
                          figure and a sample of the sweep, each value
                          within the readme's bound for its region beyond
                          the rounding of the seventh digit (the ratio
                          beside it adds B(p,q)'s)

    /usr/bin/python3 tests/programs/ZELMORIC/reference/gen_near1.py
"""
import math
import os
import random
import sys
from fractions import Fraction

from mpmath import mp, mpf, beta, betainc, log10, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from gen_accuracy import BOUNDS, complete_region, direct_side, program_beta  # noqa: E402


def typed(v, places):
    s = "%.*f" % (places, v)
    return s.rstrip("0").rstrip(".") if "." in s else s


def pq_text(v):
    """p or q as nine characters take it: seven significant digits."""
    for places in range(7, -1, -1):
        s = typed(v, places)
        if len(s) <= 9 and float(s) > 0:
            return typed(float("%.7g" % float(s)), places)
    return "0.0000001"


def value(mode, tx, tp, tq):
    x, p, q = mpf(tx), mpf(tp), mpf(tq)
    return betainc(q, p, 0, 1 - x) if mode == 2 else betainc(p, q, 0, x)


def region(mode, tx, tp, tq):
    """The kernel's branch at the decimals typed: the fraction directly, or
    B(p,q) less the mirrored part."""
    x, p, q = float(tx), float(tp), float(tq)
    X, P, Q = (x, p, q) if mode == 1 else (float(1 - mpf(tx)), q, p)
    if direct_side(tx, tp, tq) if mode == 1 else direct_side(1 - Fraction(tx), tq, tp):
        return "direct"
    if betainc(mpf(Q), mpf(P), 0, 1 - (mpf(tx) if mode == 1 else 1 - mpf(tx))) >= program_beta(P, Q) / 2:
        return "complement, mirrored part at least half"
    return "complement, mirrored part below half"


def points(rng):
    ds = [k * 1e-7 for k in range(1, 21)]
    v = 3e-6
    while v < 0.3:
        ds.append(float(typed(v, 7)))
        v *= 1.5
    pts = []
    for d in ds:
        for k in range(8):
            q = 500 if k == 0 else rng.uniform(10, 500)
            p = 1 if k == 0 else math.exp(rng.uniform(math.log(1e-7), math.log(500)))
            pts.append((typed(1 - d, 7), pq_text(p), pq_text(q)))
    for _ in range(400):
        d = math.exp(rng.uniform(math.log(1e-7), math.log(0.3)))
        p = math.exp(rng.uniform(math.log(1e-7), math.log(500)))
        pts.append((typed(1 - d, 7), pq_text(p), pq_text(rng.uniform(10, 500))))
    return [(x, p, q) for x, p, q in pts if 0 < float(x) < 1 and 0 < float(p) <= 500 and 0 < float(q) <= 500]


def main():
    rng = random.Random(80)
    pts = points(rng)
    rows = []
    for mode in (2, 1):
        for tx, tp, tq in pts:
            rows.append((mode, tx, tp, tq, value(mode, tx, tp, tq)))
    with open(os.path.join(HERE, "near1.txt"), "w") as out:
        out.write("# mode x p q V (log10 of the value; mpmath at the decimals, 40 digits)\n")
        for mode, tx, tp, tq, v in rows:
            out.write("%d %s %s %s %s\n" % (mode, tx, tp, tq, nstr(log10(v), 25)))

    figure = [("0.9999999", "1", "500")]
    cases = []
    for mode in (2, 1):
        name = "b(x,p,q)" if mode == 2 else "B(x,p,q)"
        close = [p for p in pts if 1 - float(p[0]) <= 2.05e-6]
        pick = figure + close + rng.sample([p for p in pts if p not in close], 60)
        script = ["click 109"] + (["click 110"] if mode == 2 else [])
        expected = []
        for tx, tp, tq in pick:
            v = value(mode, tx, tp, tq)
            bound = BOUNDS[region(mode, tx, tp, tq)]
            script += ["paste 101 " + tx, "paste 102 " + tp, "paste 103 " + tq, "click 108", "print 104",
                       "print 116"]
            expected.append(expect_line(v, bound))
            expected.append(expect_line(v / beta(mpf(tp), mpf(tq)),
                                        bound + BOUNDS[complete_region(float(tp), float(tq))]))
        cases.append(("%s next to x = 1 with q large (%d points)" % (name, len(pick)), script, expected))
    lines = ["# ZELMORIC next to x = 1 with q large against mpmath at the decimals typed,",
             "# written by reference/gen_near1.py. Each value within half a unit of its",
             "# seventh digit plus the readme's bound for its region (the fraction",
             "# directly: %g; the complement: B(p,q)'s), the ratio adding B(p,q)'s." % BOUNDS["direct"]]
    for title, script, expected in cases:
        lines += ["", "=== " + title] + script + ["--- expected"] + expected
    with open(os.path.join(SCRIPTS, "near1.table"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
