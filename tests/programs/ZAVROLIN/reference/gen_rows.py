#!/usr/bin/env python3
"""Tabulation rows of ZAVROLIN (series mode) next to the zero of li at
x = 1.4513692348833810 and its pole at x = 1, and from 2.5e-6, where the
terms of the power series alternate and grow to some 1e13 times li,
against mpmath at the decimal each row shows: scripts/rows.table and its
rows_*.expected.xls.

Each table has 1,000 divisions of a span of 1e-7 between limits of nine
characters, as the dialog takes them, so that its rows are decimals of ten
places (1.4513692362). A row's point is the decimal
min + j (max - min) / 1000 itself (the shell's rule), and its value is
mpmath's li at that decimal, 40 digits, rounded to seven significant
digits: each expected text is the true value rounded, not anything the
program computes. A value within the readme's 1e-11 relative of a rounding
boundary of its seventh digit has no text and stops the script
(calc_texts.signed_etext). The row x = 1 reads -infinity.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/ZAVROLIN/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, li

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_file, write_rows_script  # noqa: E402

REL = mpf("1e-11")
HEADING = ["LOGARITHMIC INTEGRAL", " - calculation by series expansion -", "", " x\t li(x)"]
# (file name, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_zero", "1.4513692", "1.4513693", "the zero of li, rows of ten places"),
    ("rows_above", "1.4513693", "1.4513694", "above the zero, li up to 4.4E-07"),
    ("rows_below", "1.4513691", "1.4513692", "below the zero, li down to -2.7E-07"),
    ("rows_pole", "0.9999999", "1.0000001", "the pole at x = 1"),
    ("rows_small", "0.0000025", "0.0000026", "where the alternating power series cancels most"),
]


def table_file(name, lo, hi):
    write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"), HEADING, lo, hi,
                    lambda x: ["-infinity" if x == 1 else signed_etext(li(mpf(str(x))), True, REL)])


def table_script():
    write_rows_script(
        os.path.join(SCRIPTS, "rows.table"),
        ["# ZAVROLIN: tabulation rows of ten places next to the zero",
         "# of li, its pole and from 2.5e-6, where the power series cancels",
         "# most, each li at the decimal the row shows. The files'",
         "# bytes: rows_*.expected.xls, written by reference/gen_rows.py (mpmath",
         "# at each row's decimal, rounded to seven digits)."],
        [(name, "%s to %s in 1000 divisions: %s" % (lo, hi, what),
          ["dialog 110=%s 111=%s 112=#6 ok" % (lo, hi), "save-path %s_en.xls" % name, "click 109"])
         for name, lo, hi, what in TABLES])


if __name__ == "__main__":
    for name, lo, hi, _ in TABLES:
        table_file(name, lo, hi)
    table_script()
