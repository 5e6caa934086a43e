#!/usr/bin/env python3
"""Tabulation rows of NUVELTRA next to the zeros of Z(x,a) and dZ(x,a)/dx,
where the value is a small difference of the sum's pieces, against mpmath
at the decimal each row stands for: scripts/rows.table and its
rows_*.expected.xls.

Each table has 1,000 divisions between limits typed in the dialog, so that
its rows are the decimals min + j (max - min) / 1000 (the shell's rule): of
ten places between limits of seven, of twelve between limits of nine (the
row's label shows eleven of them, as the files' "%-24.11f" writes it; the
kernel takes the twelve). The zeros lie on every curve the readme names: Z
below 1 with a < 1/2 and, for a next to 1/2, next to x = 0; dZ/dx below 1
for a < 0.3553084, above 1 for a < 1 (next to the pole for a small) and
below 1 for a > 3.2333694. The values are mpmath's zeta(x, a) and
zeta(x, a, 1) at the row's decimal and a as typed, 40 digits, rounded to
seven significant digits: each expected text is the true value rounded, not
anything the program computes. A value within the readme's bound (1e-12
relative) of a rounding boundary of its seventh digit has no text and stops
the script (calc_texts.etext).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/NUVELTRA/reference/gen_rows.py
"""
import os
import sys

from mpmath import mp, mpf, zeta

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import trimmed_real, value_texts, write_rows_file, write_rows_script  # noqa: E402

REL = mpf("1e-12")
HEADINGS = {0: ["HURWITZ ZETA FUNCTION Z(x,a)", "", " a = %s", "", " x\t Z(x,a)"],
            1: ["DIFFERENTIATED HURWITZ ZETA FUNCTION dZ(x,a)/dx", "", " a = %s", "", " x\t dZ(x,a)/dx"]}
# (file name, mode (1: dZ/dx), a, minimum, maximum, what lies there); 1,000
# divisions each.
TABLES = [
    ("rows_z_zero10", 0, "0.25", "0.6108185", "0.6108186", "Z across its zero, rows of ten places"),
    ("rows_z_zero12", 0, "0.25", "0.610818557", "0.610818558", "Z across its zero, rows of twelve places"),
    ("rows_z_small_x", 0, "0.5", "0", "0.0000001", "Z for small x with a = 1/2, about -0.3466 x"),
    ("rows_z_half", 0, "0.4999999", "0", "0.0000009", "Z across its zero next to x = 0, a next to 1/2"),
    ("rows_dz_below1", 1, "0.1", "0.70888", "0.7088801", "dZ/dx across its zero below 1, a < 0.3553084"),
    ("rows_dz_above1", 1, "0.5", "1.6760815", "1.6760816", "dZ/dx across its zero above 1, a < 1"),
    ("rows_dz_pole", 1, "0.0000001", "1.0000787", "1.0000788", "dZ/dx across its zero next to the pole"),
    ("rows_dz_large_a", 1, "10", "0.5558207", "0.5558208", "dZ/dx across its zero below 1, a > 3.2333694"),
]


def values(mode, a):
    def texts(x):
        v = zeta(mpf(str(x)), mpf(a), mode)
        return [value_texts(v, REL / mp.log(10) + mpf("1e-15"))[1].replace("_", " ", 1)]
    return texts


def table_script():
    comment = ["# NUVELTRA: tabulation rows next to the zeros of Z(x,a) and dZ(x,a)/dx,",
               "# each value at the decimal of its row. The files' bytes:",
               "# rows_*.expected.xls, written by reference/gen_rows.py (mpmath at each",
               "# row's decimal, rounded to seven digits)."]
    cases = []
    for name, mode, a, lo, hi, what in TABLES:
        commands = ["type 102 " + a] + (["click 108"] if mode else []) + [
            "dialog 111=%s 112=%s 113=#6 ok" % (lo, hi), "save-path %s_en.xls" % name, "click 110"]
        cases.append((name, "%s, a = %s, %s to %s in 1000 divisions" % (what, a, lo, hi), commands))
    write_rows_script(os.path.join(SCRIPTS, "rows.table"), comment, cases)


if __name__ == "__main__":
    for name, mode, a, lo, hi, _ in TABLES:
        heading = [line.replace("%s", trimmed_real(float(a))) for line in HEADINGS[mode]]
        write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"), heading, lo, hi, values(mode, a))
    table_script()
