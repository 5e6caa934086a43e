#!/usr/bin/env python3
"""Tabulation rows of BOSKARIN next to the zero of f at x = 1, against mpmath
at the decimal each row shows: scripts/rows.table and its
rows_*.expected.xls.

Each table has 1,000 divisions between limits typed in the dialog, so that
its rows are the decimals min + j (max - min) / 1000 (the shell's rule): of
ten places between limits of seven, of eleven between limits of eight and
seven, of twelve between limits of nine (the row's label shows eleven of
them, as the files' "%-24.11f" writes it, and the row is computed at the
label's decimal). There f(x) is about 1 - x, down to 1E-11, and 1 - x of
the double next to 1 would be off by up to 1.1e-16 absolute, several units
of the seventh digit at the rows closest to 1. The values are mpmath's
polylog(2, 1 - x) at the row's decimal, 40 digits, rounded to seven
significant digits: each expected text is the true value rounded, not
anything the program computes. A value within the readme's bound (1e-9
relative) of a rounding boundary of its seventh digit has no text and stops
the script (calc_texts.signed_etext). The row x = 1 reads " 0.000000E+00".

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/BOSKARIN/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, polylog

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_tables  # noqa: E402

REL = mpf("1e-9")
HEADING = ["SPENCE INTEGRAL", "", " x\t f(x)"]
# (file name, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_ten", "0.9999999", "1.0000001", "rows of ten places across x = 1"),
    ("rows_eleven", "0.99999999", "1.0000001", "rows of eleven places across x = 1"),
    ("rows_twelve", "0.999999999", "1.000000001", "rows of twelve places across x = 1, shown with eleven"),
    ("rows_above", "1.0000001", "1.0000003", "rows of ten places above x = 1"),
]


def values(x):
    if x == 1:
        return [" 0.000000E+00"]
    return [signed_etext(polylog(2, 1 - mpf(str(x))), True, REL)]


COMMENT = ["# BOSKARIN: tabulation rows next to the zero of f at x = 1, each",
           "# value at the decimal its row shows. The files' bytes:",
           "# rows_*.expected.xls, written by reference/gen_rows.py (mpmath at each",
           "# row's decimal, rounded to seven digits)."]


if __name__ == "__main__":
    write_rows_tables(SCRIPTS, COMMENT, HEADING, TABLES, values, 109, 108)
