#!/usr/bin/env python3
"""Accuracy tables of ZIMBRALO against mpmath: scripts/accuracy_p.table and
scripts/accuracy_q.table, Ferrers' P_v(x) and Q_v(x) (mpmath legenp and
legenq, type 2, at 30 digits, at the decimals typed).

The bound is the readme's: the seven digits are right to within 4e-10
relative beyond the rounding of the seventh digit (each line allows half a
unit of the seventh digit besides), in every region: the values the 80-bit
sums would leave off by more than 1e-10 (Q, P of a non-integer degree below
x = 0.5 or above degree 20, next to zeros) are computed again at a higher
precision.
Points: v random in [0, 100] (half of them up to 20, a fifth integers), x
uniform in (-1, 1), dense around the switch at x = 0.5, towards -1 and 1,
and the values the readme quotes.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/ZIMBRALO/reference/gen_accuracy.py
"""
import os
import random
import sys

from mpmath import mp, mpf, legenp, legenq

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line, fixed_text as text  # noqa: E402
mp.dps = 30


def d(text):
    return mpf(text)


def expected(q, v, x, val):
    """The line of the true value val: within the readme's bound beyond the
    rounding of the seventh digit."""
    return expect_line(val, mpf("4e-10"))


def points(q, seed):
    random.seed(seed)
    pts = [("1.5", "-0.9"), ("1.5", "0.9"), ("18", "0.996"), ("0.5", "0.5")]
    def degree():
        if random.random() < 0.2:
            return str(random.randint(0, 100))
        return text(random.uniform(0, 20 if random.random() < 0.5 else 100), random.choice([1, 3, 4]))
    while len(pts) < 200:
        pts.append((degree(), text(random.uniform(-1, 1), random.choice([2, 4, 6]))))
    while len(pts) < 260:
        pts.append((degree(), text(0.5 + random.uniform(-0.01, 0.01), 6)))
    while len(pts) < 300:
        pts.append((degree(), text(random.choice([-1, 1]) * (1 - 10 ** random.uniform(-5, -1.5)), 7)))
    return [p for p in pts if abs(float(p[1])) < 1]


def main():
    for q, name in ((0, "p"), (1, "q")):
        pts = points(q, 171 + q)
        f = legenq if q else legenp
        with open(os.path.join(HERE, "..", "scripts", "accuracy_%s.table" % name), "w") as out:
            out.write("# ZIMBRALO, %s_v(x) against mpmath's legen%s (type 2) at the typed decimals,\n"
                      "# within the readme's 4e-10 relative beyond the rounding of the seventh\n"
                      "# digit (written by reference/gen_accuracy.py).\n" % (name.upper(), name))
            for i in range(0, len(pts), 100):
                chunk = pts[i:i + 100]
                out.write("\n=== %s, points %d to %d\n" % (name.upper(), i + 1, i + len(chunk)))
                if q:
                    out.write("click 108\n")
                for v, x in chunk:
                    out.write("paste 101 %s\npaste 102 %s\nclick 107\nprint 103\n" % (v, x))
                out.write("--- expected\n")
                for v, x in chunk:
                    val = f(d(v), 0, d(x), type=2)
                    out.write("0E+00\n" if val == 0 else expected(q, v, x, val) + "\n")


if __name__ == "__main__":
    main()
