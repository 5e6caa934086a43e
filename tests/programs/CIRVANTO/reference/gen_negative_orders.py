#!/usr/bin/env python3
"""Accuracy table of CIRVANTO at negative orders next to an integer:
../scripts/accuracy_negative_orders.table, I_v(x) by recursion against
mpmath besseli at the decimals typed (40 digits).

There I_-a = I_a + (2/pi) sin(a pi) K_a is mostly the second term at small
x and high order, and it depends on the distance of a to the integer to
that distance's own relative accuracy: a double order, whose rounding is up
to 7e-15 below 100, would move it by up to 7.5e-10 of itself, and the
double product a pi, rounded by up to 3e-14, the sine by up to 1.5e-9 of
itself (I_-95.99999(42.1934) is -7.98798249E+13 and showed -7.987983E+13).
Each line allows half a unit of the seventh digit plus the readme's 1e-9 of
the value; next to a zero (below 1e-3 of the larger of I_a and
(2/pi) |sin(a pi)| K_a) the readme's 2e-8 of that larger term instead.

Points: orders n -+ k 1e-6 (n < 10) and n -+ k 1e-5 (n from 10 on, nine
characters), k from 1 to 99, x below 7 or from 11 to 100 (between 7 and 11
the readme's wider bound for orders from -17 down holds instead), and the
points of I_-95.99999 where the double order and product round the other
way.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/CIRVANTO/reference/gen_negative_orders.py
"""
import os
import random
import sys

from mpmath import mp, mpf, besseli, besselk, sinpi, pi

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line, shown_half_unit  # noqa: E402
from accuracy_table import negative_order_next_to_integer, point_cases, write_table  # noqa: E402

REL = mpf("1e-9")
OF_LARGER = mpf("2e-8")
NAMED = ["42.1934", "47.1914", "52.9734", "58.1086", "58.4712", "40.1256", "52.944"]


def points():
    random.seed(80)
    pts = [("-95.99999", x) for x in NAMED]
    while len(pts) < 400:
        v = negative_order_next_to_integer(random)
        x = "%.4f" % (random.uniform(0.01, 7) if random.random() < 0.4 else random.uniform(11, 100))
        pts.append((v, x.rstrip("0").rstrip(".")))
    return pts


def line(v, x):
    a, X = -mpf(v), mpf(x)
    i = besseli(-a, X, maxprec=40000)
    larger = max(abs(besseli(a, X, maxprec=40000)), abs(2 / pi * sinpi(a) * besselk(a, X, maxprec=40000)))
    if abs(i) >= larger / 1000:
        return expect_line(i, REL)
    return expect_line(i, REL, OF_LARGER * larger + shown_half_unit(i) * abs(i))


def main():
    cases = point_cases("I by recursion at negative orders next to an integer", points(),
                        lambda p: ["paste 101 " + p[0], "paste 102 " + p[1], "click 107", "print 103"],
                        lambda p: line(*p))
    write_table(os.path.join(HERE, "..", "scripts", "accuracy_negative_orders.table"),
                ["CIRVANTO: I_v(x) by recursion at negative orders next to an integer, against",
                 "mpmath besseli at the decimals typed, within the readme's 1e-9 of the value",
                 "(next to a zero 2e-8 of the larger term) beyond the rounding of the seventh",
                 "digit (written by reference/gen_negative_orders.py)."], cases)


if __name__ == "__main__":
    main()
