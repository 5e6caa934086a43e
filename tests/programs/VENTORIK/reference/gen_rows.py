#!/usr/bin/env python3
"""Tabulation rows of VENTORIK (series mode, the only mode that tabulates)
next to the zero of Ei(x) at x = 0.37250741078136663, and of Ei(-x) just
below 13, against mpmath at the decimal each row shows: scripts/rows.table
and its rows_*.expected.xls.

Each table has 1,000 divisions between limits of nine characters, as the
dialog takes them, so that its rows are decimals of up to ten places
(0.3725074108). A row's point is the decimal min + j (max - min) / 1000
itself (the shell's rule), and its values are mpmath's Ei(-x) and Ei(x) at
that decimal, 40 digits, rounded to seven significant digits: each expected
text is the true value rounded, not anything the program computes. A value
within the readme's bound of a rounding boundary of its seventh digit
(Ei(-x) 2e-12 relative, Ei(x) 1e-11 relative) has no text and
stops the script (calc_texts.signed_etext).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/VENTORIK/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, e1, ei

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_tables  # noqa: E402

REL_MINUS = mpf("2e-12")   # Ei(-x) below x = 13 (1e-12 from 13)
REL_BAR = mpf("1e-11")
HEADING = ["EXPONENTIAL INTEGRALS", " - calculation by series expansion -", "", " x\t Ei(-x)\t Ei_bar(x)"]
# (file name, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_zero", "0.3725074", "0.3725075", "the zero of Ei(x), rows of ten places"),
    ("rows_above", "0.3725075", "0.3725076", "above the zero, Ei(x) up to 7.7E-07"),
    ("rows_below", "0.3725073", "0.3725074", "below the zero, Ei(x) down to -4.2E-07"),
    ("rows_wide", "0.372502", "0.372512", "across the zero, rows of nine places"),
    ("rows_below13", "12.9", "13", "Ei(-x) below 13, where its alternating series cancels"),
]


def values(x):
    m = mpf(str(x))
    return [signed_etext(-e1(m), True, REL_MINUS), signed_etext(ei(m), True, REL_BAR)]


COMMENT = ["# VENTORIK: tabulation rows of up to ten places next to the zero",
           "# of Ei(x), and rows below 13, each value at the decimal the row shows. The files'",
           "# bytes: rows_*.expected.xls, written by reference/gen_rows.py (mpmath",
           "# at each row's decimal, rounded to seven digits)."]


if __name__ == "__main__":
    write_rows_tables(SCRIPTS, COMMENT, HEADING, TABLES, values, 111, 110)
