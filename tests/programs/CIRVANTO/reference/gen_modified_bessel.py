#!/usr/bin/env python3
"""Reference values of I_v(x) and K_v(x) for CIRVANTO, and the expected
results of its headless-calc scripts, from mpmath.

mpmath besseli and besselk at 50 significant digits, at the doubles the
program reads (each input text converted to a double first).

modified_bessel.txt, the kernel test's fixture; lines:
    I  v  x  value
    K  v  x  value
printed to 30 digits.

The scripts' expected files (../scripts/*.expected.*) and the table
../scripts/values.table (Calculation by recursion, every digit, in both
languages) are written too. A case whose seventh digit lies within 1e-12
(relative; 2e-9 for K by the integral method) of a rounding boundary is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/CIRVANTO/reference/gen_modified_bessel.py
"""
import os
import sys

from mpmath import mp, mpf, besseli, besselk, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def value(kind, v, x):
    # I_-n = I_n and K_-v = K_v: mpmath's own route for a negative integer
    # order of I does not end at the tiny arguments.
    v = d(v)
    if kind == "K" or v == int(v):
        v = abs(v)
    if kind == "I":
        return besseli(v, d(x), maxprec=40000)
    return besselk(v, d(x), maxprec=40000)


def text(val, tab=False, err=mpf("1e-12")):
    """The signed text of val; err bounds the relative error."""
    return signed_etext(val, tab, err)


# The fixture: orders and arguments across the domain, with the method
# switch at x = 11 and a grid of negative non-integer orders above it.
ORDERS = ["0", "1", "2", "-3", "7", "-50", "100", "-100", "0.5", "-0.5", "0.3", "-0.7",
          "2.05", "2.95", "-2.5", "10.25", "-10.25", "45.7", "-45.7", "99.5", "-99.5", "-99.1"]
XS = ["1e-10", "0.0000001", "0.001", "0.5", "1", "3.7", "10.99", "11", "12", "20", "55.5", "100"]
rows = ["# I|K v x value   (mpmath besseli / besselk, 50 digits)"]
for kind in ("I", "K"):
    for v in ORDERS:
        for x in XS:
            rows.append("%s %s %s %s" % (kind, v, x, nstr(value(kind, v, x), 30)))
for v in ["-0.1", "-1.5", "-7.7", "-20.5", "-33.3", "-64.9", "-88.8"]:
    for x in ["11.5", "15", "30", "70", "99.9"]:
        rows.append("I %s %s %s" % (v, x, nstr(value("I", v, x), 30)))
with open(os.path.join(HERE, "modified_bessel.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")

# Calculation by recursion through the window: every digit.
VALUES = [
    ("I", "0", "1"), ("K", "0", "1"), ("I", "0.5", "1"), ("K", "0.5", "1"),
    ("I", "-0.5", "1"), ("K", "-0.5", "1"), ("I", "-2.5", "3"), ("K", "-2.5", "3"),
    ("I", "2.05", "1"), ("K", "2.05", "1"), ("I", "2.95", "1"), ("K", "2.95", "1"),
    ("I", "2.5", "10.99"), ("K", "2.5", "10.99"), ("I", "2.5", "11"), ("K", "2.5", "11"),
    ("K", "0", "12"), ("K", "0", "10.99"), ("K", "0", "11"), ("K", "0.5", "11"),
    ("I", "0", "100"), ("K", "0", "100"), ("I", "100", "100"), ("K", "100", "100"),
    ("I", "-100", "100"), ("K", "-100", "100"), ("I", "-99.5", "100"), ("K", "-99.5", "100"),
    ("I", "-99.5", "20"), ("I", "-30.5", "20"), ("I", "-99.5", "50"), ("I", "-50.5", "100"),
    ("I", "-0.5", "12"), ("I", "100", "0.0000001"), ("K", "100", "0.0000001"),
    ("I", "-99.5", "0.0000001"), ("K", "-99.5", "0.0000001"), ("I", "-2", "3"), ("I", "2", "3"),
]
lines = ["# CIRVANTO: Calculation by recursion, against mpmath besseli and besselk.",
         "# Written by reference/gen_modified_bessel.py; do not edit.", ""]
for lang in ("en", "ja"):
    for kind, v, x in VALUES:
        lines.append("=== %s_%s(%s) by recursion, %s" % (kind, v, x, lang))
        if lang == "ja":
            lines.append("lang ja")
        lines += ["type 101 " + v, "type 102 " + x]
        if kind == "K":
            lines.append("click 108")
        lines += ["click 107", "print 103", "--- expected", text(value(kind, v, x)), ""]
with open(os.path.join(SCRIPTS, "values.table"), "w") as out:
    out.write("\n".join(lines))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {("I", False): "MODIFIED BESSEL FUNCTION Iv(x)", ("I", True): "変形ベッセル関数 Iv(x)",
        ("K", False): "MODIFIED BESSEL FUNCTION Kv(x)", ("K", True): "変形ベッセル関数 Kv(x)"}
METHOD = {False: " - calculation by recursion -", True: " - 漸化式による計算 -"}
INTEGRALS = mpf("2e-9")  # K by integrals: a relative 2e-9

for jpn, lang in ((False, "en"), (True, "ja")):
    # Save: I_-2.5(3) by recursion, K_1(2) by integrals.
    write("save_i_%s.expected.txt" % lang,
          [HEAD["I", jpn], "   v = -2.5", "   x = 3", "   Iv(x) = " + text(value("I", "-2.5", "3"))])
    write("save_k_%s.expected.txt" % lang,
          [HEAD["K", jpn], "   v = 1", "   x = 2",
           "   Kv(x) = " + text(value("K", "1", "2"), False, INTEGRALS)])
    # Tabulation by recursion: I_2.5 over [0, 10] in 10 divisions; I_2.5(0)
    # is exactly 0.
    points = tab_points(0.0, 10.0, 10)
    rows = [trimmed_real(x) + "\t" + (" 0.000000E+00" if x == 0 else text(value("I", "2.5", repr(x)), True))
            for x in points]
    write("tab_i_rec_%s.expected.xls" % lang,
          [HEAD["I", jpn], METHOD[jpn], "", " v = 2.5", "", " x\t Iv(x)"] + rows)
    # Tabulation by integrals: K_1.5 over [0, 10]; K at x = 0 is +infinity.
    rows = ["0\t+infinity"] + [trimmed_real(x) + "\t" + text(value("K", "1.5", repr(x)), True, INTEGRALS)
                               for x in points[1:]]
    write("tab_k_int_%s.expected.xls" % lang,
          [HEAD["K", jpn], "", " v = 1.5", "", " x\t Kv(x)"] + rows)
