#!/usr/bin/env python3
"""Tabulation rows of OQUENTAR next to the pole of Lambda at x = 1 and the
zeros at x = 0 and at the negative integers, against mpmath at the decimal
each row shows: scripts/rows.table and its rows_*.expected.xls.

Each table has 1,000 divisions of limits of at most nine characters, as
the dialog takes them, so that its rows are decimals of ten places next to
x = 1 (1.0000000046) and of seven to nine next to 0 and the negative
integers (-2.000028, -6.999999002, -99.9999998). A row's
point is the decimal min + j (max - min) / 1000 itself (the shell's
rule), and each value is

    Beta(x)   = dirichlet(x, [0, 1, 0, -1])
    Eta(x)    = altzeta(x)
    Lambda(x) = (1 - 2^-x) zeta(x)

at that decimal, 40 digits, rounded to seven significant digits: each
expected text is the true value rounded, not anything the program
computes. A value within the readme's 1e-12 relative of a rounding
boundary of its seventh digit has no text and stops the script
(calc_texts.signed_etext). The row x = 1 has a blank Lambda; at the
negative integers the vanishing values are exactly 0.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/OQUENTAR/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, dirichlet, altzeta, zeta, floor

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_tables  # noqa: E402

REL = mpf("1e-12")
HEADING = "DIRICHLET'S THREE FUNCTIONS"
# (file name, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_pole1", "0.9999999", "1.0000001", "the pole of Lambda at x = 1"),
    ("rows_zero0", "-0.000001", "0.000001", "the zero of Lambda at x = 0"),
    ("rows_m2", "-2.0001", "-1.9999", "the zeros of Eta and Lambda at x = -2"),
    ("rows_m7", "-7.000001", "-6.999999", "the zero of Beta at x = -7"),
    ("rows_m100", "-100", "-99.9999", "the zeros of Eta and Lambda at x = -100"),
]

def text(v):
    return signed_etext(v, True, REL)


def row(x):
    """The texts of the row of the decimal x (a Decimal)."""
    m = mpf(str(x))
    if m == 0:
        return [" 5.000000E-01", " 5.000000E-01", " 0.000000E+00"]
    if m == 1:
        return [text(dirichlet(1, [0, 1, 0, -1])), text(mp.log(2)), " "]
    b, e, l = dirichlet(m, [0, 1, 0, -1]), altzeta(m), (1 - mpf(2) ** -m) * zeta(m)
    if m < 0 and m == floor(m):
        if int(m) % 2 == 0:
            e = l = 0
        else:
            b = 0
    return [" 0.000000E+00" if v == 0 else text(v) for v in (b, e, l)]


COMMENT = ["# OQUENTAR: tabulation rows of ten places next to the pole of Lambda",
           "# and the zeros, each the functions at the decimal the row shows. The",
           "# files' bytes: rows_*.expected.xls, written by reference/gen_rows.py",
           "# (mpmath at each row's decimal, rounded to seven digits)."]


if __name__ == "__main__":
    write_rows_tables(SCRIPTS, COMMENT, [HEADING, "", " x\t Beta(x)\t Eta(x)\t Lambda(x)"], TABLES, row, 111, 110)
