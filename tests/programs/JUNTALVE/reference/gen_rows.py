#!/usr/bin/env python3
"""Tabulation rows of W(p,q;x) next to 1E-100000, where (x/p)^q near 2.3e5
magnifies the last bits of the 80-bit route, against mpmath at the decimal
each row shows: scripts/rows.table and its rows_*_en.expected.xls.

p = 52.44897 and q = 24.36276 (typed), x from the typed limits in 10 or
1,000 divisions; a row's point is the decimal min + j (max - min) / n
itself (the shell's rule), its value exp(-(x/p)^q) from mpmath at 50
digits, rounded to seven significant digits, or "Ans. <= 1E-100000" where
it is at or below 1E-100000. A value within 2e-15 relative (the readme's
bound) of a rounding boundary of its seventh digit has no text and stops
the script (calc_texts.etext). The first table holds the row 87.020672,
whose true value 8.47013750014E-98811 lies 1.7e-12 from a rounding
boundary.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/JUNTALVE/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, log

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import etext, write_rows_file, write_rows_script  # noqa: E402

REL = mpf("2e-15")
P, Q = "52.44897", "24.36276"
HEADING = ["WEIBULL DISTRIBUTION INTEGRAL", "", " p = " + P, " q = " + Q, "", " x\t W(p,q;x)"]
# (file name, minimum, maximum, divisions and their list index, what lies there)
TABLES = [
    ("rows_edge", "87.02067", "87.02068", 10, 0, "the row 87.020672, 1.7e-12 from a rounding boundary"),
    ("rows_wide", "86", "88", 1000, 6, "(x/p)^q from 1.97e5 to 2.5e5, to beyond 1E-100000"),
]


def text(x):
    L = -(mpf(str(x)) / mpf(P)) ** mpf(Q) / log(10)
    if L <= -100000:
        return ["Ans. <= 1E-100000"]
    return [etext(L, True, REL / log(10))]


if __name__ == "__main__":
    for name, lo, hi, n, _, _ in TABLES:
        write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"), HEADING, lo, hi, text, n)
    comment = ["# JUNTALVE: tabulation rows of W(p,q;x) next to 1E-100000, each value at the",
               "# decimal the row shows. The files' bytes: rows_*_en.expected.xls, written by",
               "# reference/gen_rows.py (mpmath at each row's decimal, rounded to seven digits)."]
    write_rows_script(os.path.join(SCRIPTS, "rows.table"), comment,
                      [(name, "%s to %s in %d divisions: %s" % (lo, hi, n, what),
                        ["paste 102 " + P, "paste 103 " + Q,
                         "dialog 112=%s 113=%s 114=#%d ok" % (lo, hi, idx), "save-path %s_en.xls" % name,
                         "click 111"])
                       for name, lo, hi, n, idx, what in TABLES])
