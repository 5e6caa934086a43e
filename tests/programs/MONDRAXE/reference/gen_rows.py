#!/usr/bin/env python3
"""Tabulation rows of MONDRAXE next to the digamma's zero x0 =
1.4616321449683623..., where the recurrence's two sums of about 4.6 cancel
to 0.97 (x - x0), against mpmath at the decimal each row stands for:
scripts/rows.table and its rows_*.expected.xls.

Each table has 1,000 divisions between limits typed in the dialog, so that
its rows are the decimals min + j (max - min) / 1000 (the shell's rule): of
ten places between limits of seven, of twelve between limits of nine (the
row's label shows eleven of them, as the files' "%-24.11f" writes it; the
kernel takes the twelve). The values are mpmath's psi(0, x) at that decimal,
40 digits, rounded to seven significant digits: each expected text is the
true value rounded, not anything the program computes. A value within the
readme's bound (1e-11 relative) of a rounding boundary of its seventh digit
has no text and stops the script (calc_texts.etext).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/MONDRAXE/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, psi

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_tables  # noqa: E402

REL = mpf("1e-11")
HEADING = ["POLYGAMMA FUNCTION Psi(k;x)", "", " k = 0", "", " x\t Psi(k;x)"]
# (file name, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_zero10", "1.461632", "1.4616323", "rows of ten places across the zero"),
    ("rows_zero12", "1.461632144", "1.461632145", "rows of twelve places across the zero"),
    ("rows_near", "1.46", "1.47", "rows of five places next to the zero"),
]


def values(x):
    return [signed_etext(psi(0, mpf(str(x))), True, REL)]


COMMENT = ["# MONDRAXE: tabulation rows of the digamma function (k = 0) next to",
           "# its zero, each value at the decimal of its row. The files' bytes:",
           "# rows_*.expected.xls, written by reference/gen_rows.py (mpmath at each",
           "# row's decimal, rounded to seven digits)."]


if __name__ == "__main__":
    write_rows_tables(SCRIPTS, COMMENT, HEADING, TABLES, values, 110, 109)
