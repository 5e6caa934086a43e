#!/usr/bin/env python3
"""Tabulation rows of YAVRINOK at s = 1 next to the zeros of As (the
multiples of 4) and of Ac (the even x), against mpmath at the decimal each
row shows: scripts/rows.table and its rows_*.expected.xls.

Each table has 1,000 divisions of limits of at most nine characters, as the
dialog takes them, so that its rows are decimals of ten places next to 2, 4
and 8 (3.9999999996) and of eight next to 100 (99.99999002). A row's point
is the decimal min + j (max - min) / 1000 itself (the shell's rule), and
its values are the integrals of sin(pi t / 2) and cos(pi t / 2) over
[0, x] in closed form,

    As(x) = 2/pi (1 - cos(pi x / 2)),    Ac(x) = 2/pi sin(pi x / 2),

at that decimal, 50 digits, rounded to seven significant digits: each
expected text is the true value rounded, not anything the program computes
(which takes 4/pi sin^2(pi r / 4) and +-2/pi sin(pi q / 2) of x's distances
r and q to the nearest multiple of 4 and of 2). A value within 1e-14
relative (the readme's bound at s = 1) of a rounding boundary of its
seventh digit has no text and stops the script (calc_texts.signed_etext); an exact
zero is " 0.000000E+00".

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/YAVRINOK/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, pi, sin, cos

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_tables  # noqa: E402

REL = mpf("1e-14")
HEADING = ["GENERALIZED FRESNEL INTEGRALS", "", " s = 1", "", " x\t As(x)\t Ac(x)"]
# (file name, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_x2", "1.9999999", "2.0000001", "the zero of Ac at x = 2"),
    ("rows_x4", "3.9999999", "4.0000001", "the zeros of As and Ac at x = 4"),
    ("rows_x8", "7.9999999", "8.0000001", "the zeros of As and Ac at x = 8"),
    ("rows_x100", "99.99999", "100.00001", "the zeros of As and Ac at x = 100"),
]


def text(v):
    return " 0.000000E+00" if v == 0 else signed_etext(v, True, REL)


def values(x):
    m = mpf(str(x))
    if x % 2 == 0:
        a_s, a_c = (0 if x % 4 == 0 else 4 / pi), mpf(0)
    else:
        a_s, a_c = 2 / pi * (1 - cos(pi * m / 2)), 2 / pi * sin(pi * m / 2)
    return [text(a_s), text(a_c)]


COMMENT = ["# YAVRINOK: tabulation rows at s = 1 next to the zeros of As and Ac,",
           "# each the integrals at the decimal the row shows. The files' bytes:",
           "# rows_*.expected.xls, written by reference/gen_rows.py (mpmath at",
           "# each row's decimal, rounded to seven digits)."]


if __name__ == "__main__":
    write_rows_tables(SCRIPTS, COMMENT, HEADING, TABLES, values, 112, 111, before=["type 102 1"], title="s = 1, ")
