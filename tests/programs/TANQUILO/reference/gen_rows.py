#!/usr/bin/env python3
"""Tabulation rows of TANQUILO where E1(x) = E(1,x) comes from its
alternating power series (just below x = 13), where integer s >= 2 comes
from E1 by the upward recurrence (below x = 1) and where, for s next to 1
from below, Gamma(1-s) - gamma(1-s,x) cancels, against mpmath at the
decimal each row shows: scripts/rows.table and its rows_*.expected.xls.

Each table has 1,000 divisions between limits typed as the dialog takes
them. A row's point is the decimal min + j (max - min) / 1000 itself (the
shell's rule), and its value is mpmath's expint(s, x) at that decimal, 40
digits, rounded to seven significant digits: each expected text is the true
value rounded, not anything the program computes. A value within the
readme's bound of a rounding boundary of its seventh digit (2e-12 relative
for s = 1 below 13, 1e-12 for s >= 2 below 1, 2e-11 for s next to 1) has no text and stops the
script (calc_texts.signed_etext).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TANQUILO/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, expint

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_file, write_rows_script  # noqa: E402

HEAD = "GENERALIZED EXPONENTIAL INTEGRAL"
# (file name, s, minimum, maximum, relative bound, what lies there); 1,000
# divisions each.
TABLES = [
    ("rows_e1_below13", "1", "12.9", "13", mpf("2e-12"),
     "s = 1 below 13, where the alternating power series of E1 cancels"),
    ("rows_e1_mid", "1", "6", "7", mpf("2e-12"),
     "s = 1 from 6 to 7, where the series is first summed again at a higher precision"),
    ("rows_s3_below1", "3", "0.9", "1", mpf("1e-12"),
     "s = 3 below 1, from E1 by the recurrence"),
    ("rows_s_near1", "0.9999999", "0.9", "1", mpf("2e-11"),
     "s = 0.9999999 next to x = 1, where Gamma(1-s) - gamma(1-s,x) cancels"),
    ("rows_s_9995", "0.9995", "0", "0.9", mpf("2e-11"),
     "s = 0.9995 from 0 to 0.9, the first row +infinity"),
]


def table_file(name, s, lo, hi, rel):
    S = int(s) if "." not in s else mpf(s)
    write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"),
                    [HEAD, "", " s = " + s, "", " x\t E(s,x)"], lo, hi,
                    lambda x: ["+infinity" if x == 0 else signed_etext(expint(S, mpf(str(x))), True, rel)])


def table_script():
    comment = ["# TANQUILO: tabulation rows where E1 comes from its power series below 13,",
           "# where integer s >= 2 comes from E1 by the recurrence below 1 and where",
           "# Gamma(1-s) - gamma(1-s,x) cancels for s next to 1, each",
           "# value at the decimal the row shows. The files' bytes: rows_*.expected.xls,",
           "# written by reference/gen_rows.py (mpmath at each row's decimal, rounded",
           "# to seven digits)."]
    write_rows_script(os.path.join(SCRIPTS, "rows.table"), comment,
                      [(name, "%s to %s in 1000 divisions: %s" % (lo, hi, what),
                        ["type 102 %s" % s, "dialog 110=%s 111=%s 112=#6 ok" % (lo, hi), "save-path %s_en.xls" % name, "click 109"])
                       for name, s, lo, hi, _, what in TABLES])


if __name__ == "__main__":
    for name, s, lo, hi, rel, _ in TABLES:
        table_file(name, s, lo, hi, rel)
    table_script()
