#!/usr/bin/env python3
"""Accuracy table of LUMBRISK at negative orders next to an integer:
../scripts/accuracy_negative_orders.table, J_v(x) by recursion against
mpmath besselj at the decimals typed (50 digits).

There J_-a = cos(a pi) J_a - sin(a pi) N_a is mostly the second term, as
small against the amplitude M = sqrt(J^2 + N^2) as sin(a pi), and it
depends on the distance of a to the integer to that distance's own
relative accuracy: a double order, whose rounding is up to 7e-15 below 100,
would move it by up to 7.5e-10 of itself (J_-8.999999(0.62015) is
1540.07650..., which rounds to 1.540077E+03; at the double -8.999999 it is
1540.07649...). Below x = n, where J_-a has no zeros but those of that
difference, each line allows half a unit of the seventh digit plus the
readme's 2e-13 of the value; next to such a zero (below 1e-3 of the size
|cos(a pi) J_a| + |sin(a pi) N_a| of the two terms), and from x = n on,
where J_-a oscillates, the readme's 2e-13 of the value plus 2e-14 of
M = sqrt(J^2 + N^2).

Points: orders n -+ k 1e-6 (n < 10) and n -+ k 1e-5 (n from 10 on, nine
characters), k from 1 to 99, x up to 60, and the points of J_-8.999999
where the double order rounds the other way.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/LUMBRISK/reference/gen_negative_orders.py
"""
import os
import random
import sys

from mpmath import mp, mpf, besselj, bessely, cospi, sinpi, sqrt

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line, shown_half_unit  # noqa: E402
from accuracy_table import negative_order_next_to_integer, point_cases, write_table  # noqa: E402

REL = mpf("2e-13")
OF_M = mpf("2e-14")
NAMED = ["0.53915", "0.62015", "0.72162", "0.8231", "1.07555", "1.48842", "2.02572", "2.4053",
         "3.14015", "3.2774"]


def points():
    random.seed(80)
    pts = [("-8.999999", x) for x in NAMED]
    while len(pts) < 400:
        v = negative_order_next_to_integer(random)
        x = "%.4f" % random.uniform(0.01, random.choice([3, 20, 60]))
        pts.append((v, x.rstrip("0").rstrip(".")))
    return pts


def line(v, x):
    V, X = mpf(v), mpf(x)
    j = besselj(V, X)
    m = sqrt(j ** 2 + bessely(V, X) ** 2)
    # The size of J's two terms: next to a zero of J, and where it
    # oscillates, the bound against M.
    size = abs(cospi(V) * besselj(-V, X)) + abs(sinpi(V) * bessely(-V, X))
    if abs(j) >= size / 1000 and X < round(abs(V)):
        return expect_line(j, REL)
    return expect_line(j, REL, OF_M * m + (shown_half_unit(j) + REL) * abs(j))


def main():
    cases = point_cases("J by recursion at negative orders next to an integer", points(),
                        lambda p: ["paste 101 " + p[0], "paste 102 " + p[1], "click 107", "print 103"],
                        lambda p: line(*p))
    write_table(os.path.join(HERE, "..", "scripts", "accuracy_negative_orders.table"),
                ["LUMBRISK: J_v(x) by recursion at negative orders next to an integer, against",
                 "mpmath besselj at the decimals typed, within the readme's 2e-13 of the value",
                 "(where it oscillates or next to a zero, plus 2e-14 of the amplitude) beyond",
                 "the rounding of the seventh digit (written by reference/gen_negative_orders.py)."], cases)


if __name__ == "__main__":
    main()
