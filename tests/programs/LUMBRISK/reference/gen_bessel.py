#!/usr/bin/env python3
"""Reference values of J_v(x) and N_v(x) for LUMBRISK, and the expected
results of its headless-calc scripts, from mpmath.

mpmath besselj and bessely at 50 significant digits, at the doubles the
program reads (each input text converted to a double first).

bessel.txt, the kernel test's fixture; lines:
    J  v  x  value
    N  v  x  value
printed to 30 digits (or in E-notation beyond the range of a double).

The scripts' expected files (../scripts/*.expected.*) and the table
../scripts/values.table (Calculation by recursion, every digit, in both
languages) are written too. A case whose seventh digit lies within 1e-12
(relative) of a rounding boundary is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/LUMBRISK/reference/gen_bessel.py
"""
import os
import sys

from mpmath import mp, mpf, besselj, bessely, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def value(kind, v, x):
    return besselj(d(v), d(x)) if kind == "J" else bessely(d(v), d(x))


def text(val, tab=False, err=mpf("1e-12")):
    """The signed text of val; err bounds the relative error."""
    return signed_etext(val, tab, err)


# The fixture: orders and arguments across the domain.
ORDERS = ["0", "1", "2", "-3", "7", "-50", "100", "-100", "0.5", "-0.5", "0.3",
          "-0.7", "2.5", "-2.5", "10.25", "-10.25", "45.7", "-45.7", "99.5", "-99.5",
          "2.0000001"]
XS = ["1e-10", "0.0000001", "0.001", "0.5", "1", "3.7", "10", "55.5", "100", "333.3", "1000"]
rows = ["# J|N v x value   (mpmath besselj / bessely, 50 digits)"]
for kind in ("J", "N"):
    for v in ORDERS:
        for x in XS:
            rows.append("%s %s %s %s" % (kind, v, x, nstr(value(kind, v, x), 30)))
with open(os.path.join(HERE, "bessel.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")

# Calculation by recursion through the window: every digit.
VALUES = [
    ("J", "0", "1"), ("N", "0", "1"), ("J", "0.5", "1"), ("N", "0.5", "1"),
    ("J", "-0.5", "1"), ("N", "-0.5", "1"), ("N", "1", "1"),
    ("J", "2.5", "10"), ("N", "2.5", "10"), ("J", "-2.5", "10"), ("N", "-2.5", "10"),
    ("J", "100", "100"), ("N", "100", "100"), ("J", "100", "1000"), ("J", "-100", "1000"),
    ("J", "-99.5", "1000"), ("J", "100", "0.0000001"), ("J", "-99.5", "0.0000001"),
    ("N", "-99.5", "0.0000001"), ("N", "100", "0.0000001"), ("J", "1", "3.7"),
    ("J", "-1", "3.7"), ("N", "3", "3.7"), ("N", "-3", "3.7"), ("N", "-7.3", "55.5"),
    ("J", "45.7", "333.3"), ("N", "0.3", "1000"),
]
lines = ["# LUMBRISK: Calculation by recursion, against mpmath besselj and bessely.",
         "# Written by reference/gen_bessel.py; do not edit.", ""]
for lang in ("en", "ja"):
    for kind, v, x in VALUES:
        lines.append("=== %s_%s(%s) by recursion, %s" % (kind, v, x, lang))
        if lang == "ja":
            lines.append("lang ja")
        lines += ["type 101 " + v, "type 102 " + x]
        if kind == "N":
            lines.append("click 108")
        lines += ["click 107", "print 103", "--- expected", text(value(kind, v, x)), ""]
with open(os.path.join(SCRIPTS, "values.table"), "w") as out:
    out.write("\n".join(lines))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {("J", False): "BESSEL FUNCTION Jv(x)", ("J", True): "ベッセル関数 Jv(x)",
        ("N", False): "NEUMANN FUNCTION Nv(x)", ("N", True): "ノイマン関数 Nv(x)"}
METHOD = {False: " - calculation by recursion -", True: " - 漸化式による計算 -"}

for jpn, lang in ((False, "en"), (True, "ja")):
    # Save: J_2.5(10) and N_-7.3(55.5) by recursion.
    write("save_j_%s.expected.txt" % lang,
          [HEAD["J", jpn], "   v = 2.5", "   x = 10", "   Jv(x) = " + text(value("J", "2.5", "10"))])
    write("save_n_%s.expected.txt" % lang,
          [HEAD["N", jpn], "   v = -7.3", "   x = 55.5",
           "   Nv(x) = " + text(value("N", "-7.3", "55.5"))])
    # Tabulation by recursion: J_2.5 over [0, 10] in 10 divisions.
    rows = [trimmed_real(x) + "\t" + text(value("J", "2.5", repr(x)), True)
            for x in tab_points(0.0, 10.0, 10)]
    write("tab_j_rec_%s.expected.xls" % lang,
          [HEAD["J", jpn], METHOD[jpn], "", " v = 2.5", "", " x\t Jv(x)"] + rows)
    # Tabulation by integrals: J_1 over [0, 10] (an integer order of J has
    # no tail: the integral gives every digit); J_1(0) is exactly 0.
    rows = [" 0.000000E+00" if x == 0 else text(value("J", "1", repr(x)), True, mpf("1e-11"))
            for x in tab_points(0.0, 10.0, 10)]
    rows = [trimmed_real(x) + "\t" + r for x, r in zip(tab_points(0.0, 10.0, 10), rows)]
    write("tab_j_int_%s.expected.xls" % lang,
          [HEAD["J", jpn], "", " v = 1", "", " x\t Jv(x)"] + rows)
