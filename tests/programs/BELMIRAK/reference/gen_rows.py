#!/usr/bin/env python3
"""Tabulation rows of BELMIRAK (series mode, the only mode that tabulates)
from x = 2.7 to 3.9, where the terms of the power series grow far above
As(x) and Ac(x) and the sum cancels, against mpmath at the decimal each row
shows: scripts/rows.table and its rows_*.expected.xls.

Each table has 1,000 divisions between limits of nine characters, as the
dialog takes them, so that its rows are decimals of up to ten places
(3.8981045062). A row's point is the decimal min + j (max - min) / 1000
itself (the shell's rule), and its values are mpmath's fresnels and
fresnelc (the integrals of sin and cos of pi t^2 / 2 from 0 to x, the
program's own) at that decimal, 40 digits, rounded to seven significant
digits: each expected text is the true value rounded, not anything the
program computes. A value within 1e-11 relative of a rounding boundary of
its seventh digit (the sum at the higher precision is good to 1.6e-12
there) has no text and stops the script (calc_texts.etext).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/BELMIRAK/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, fresnels, fresnelc, log, log10

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import etext, write_rows_tables  # noqa: E402

REL = mpf("1e-11")
HEADING = ["FRESNEL INTEGRALS", " - calculation by series expansion -", "", " x\t As(x)\t Ac(x)"]
# (file name, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_ac", "3.8981004", "3.8981842", "Ac next to 3.898, rows of up to ten places"),
    ("rows_as", "3.8708398", "3.8768655", "As next to 3.872, rows of up to ten places"),
    ("rows_cancel", "3", "3.9", "3 to 3.9, where the power series cancels most"),
    ("rows_switch", "2.7", "2.8", "next to 2.72, where the sum is first taken again"),
]


def text(v):
    return etext(log10(v), True, REL / log(10) + mpf("1e-15"))


def values(x):
    m = mpf(str(x))
    return [text(fresnels(m)), text(fresnelc(m))]


COMMENT = ["# BELMIRAK: tabulation rows from 2.7 to 3.9, where the power series",
           "# cancels, each value at the decimal the row shows. The files' bytes:",
           "# rows_*.expected.xls, written by reference/gen_rows.py (mpmath at each",
           "# row's decimal, rounded to seven digits)."]


if __name__ == "__main__":
    write_rows_tables(SCRIPTS, COMMENT, HEADING, TABLES, values, 111, 110)
