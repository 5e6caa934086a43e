#!/usr/bin/env python3
"""Reference values of the Bernoulli numbers for the RAFTOMIN kernel tests.

Exact: Br(n) = a / b in lowest terms (b > 0, the sign on a) for n = 0..100,
with Python's fractions from the classical recurrence
    sum over k = 0..m of C(m + 1, k) B_k = 0   (m >= 1),  B_0 = 1,
which gives B_1 = -1/2, the program's convention; independent of the
program's tangent-number triangle.

Approximate: the E-notation of Br(n) for n = 0..200 from mpmath's bernoulli,
as the result formatter writes it, shown and while tabulating. The kernel
reaches about 1e-18 relative in 80 bits but hands the formatter a double
decimal logarithm (about 1e-13 relative near n = 200); a case nearer than
1e-12 to a rounding boundary of the seventh digit is refused.

Rows of bernoulli.txt:
    exact N A B
    approx N TEXT TEXT_TABULATING     ("_" for the blank before a value)

It also writes the program's script table scripts/calculation.table (a and
b as the two edits show them: up to 64 characters each, else the notice in
67 characters, b empty and the question) and the expected files of the Save
and Tabulation cases (scripts/*.expected.txt, *.expected.xls).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/RAFTOMIN/reference/gen_bernoulli.py
"""
import math
import os
import sys
from fractions import Fraction

from mpmath import mp, mpf, bernoulli

mp.dps = 60

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import value_texts, write_crlf  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "scripts")
HEADING = ("BERNOULLI'S NUMBER Br(n)", "ベルヌーイ数 Br(n)")
NOTE = ("   Note: Approximate calculation.", "   注：おおよその計算.")
QUESTION = ("[Question] Unable to display the result because of too many digits.\\n"
            "Do you save the result in order to see it?")
EXACT_TABLE = [0, 1, 3, 99, 2, 4, 8, 6, 10, 12, 82, 84, 86, 100]
APPROX_TABLE = [0, 1, 2, 4, 7, 14, 100, 200]


def bernoulli_fractions(n_max):
    B = [Fraction(1)]
    for m in range(1, n_max + 1):
        s = sum(math.comb(m + 1, k) * B[k] for k in range(m))
        B.append(-s / (m + 1))
    return B


def ab(B, n):
    return str(B[n].numerator), str(B[n].denominator)


def approx(n):
    return value_texts(bernoulli(n), mpf("1e-12"))


def calculation_table(B):
    out = ["# RAFTOMIN: Calculation in both modes (n 101: item i is n = i, results a",
           "# 102 and b 103, Calculation 107, the \"Approximate calculation\" box 108).",
           "# Written by reference/gen_bernoulli.py: a / b from Python fractions, the",
           "# E-notation from mpmath; a text longer than 64 characters (the sign",
           "# counts) gives the notice, b empty and the question.", ""]
    for n in EXACT_TABLE:
        a, b = ab(B, n)
        long = len(a) > 64 or len(b) > 64
        out += [f"=== exact n = {n}", f"select 101 {n}"]
        if long:
            out.append("answer no")
        out += ["click 107", "print 102", "print 103", "--- expected"]
        out += [QUESTION, "%67s" % "See a file after saving.", ""] if long else [a, b]
        out.append("")
    for n in APPROX_TABLE:
        out += [f"=== approximate n = {n}", "click 108", f"select 101 {n}", "click 107", "print 102",
                "--- expected", approx(n)[0], ""]
    return out


def write_scripts(B):
    with open(os.path.join(SCRIPTS, "calculation.table"), "w") as f:
        f.write("\n".join(calculation_table(B)) + "\n")
    for lang, suffix in ((0, "en"), (1, "ja")):
        for n in (12, 100):
            a, b = ab(B, n)
            write_crlf(os.path.join(SCRIPTS, f"save_{n}_{suffix}.expected.txt"),
                       [HEADING[lang], f"   Br({n}) = a / b", "   a = " + a, "   b = " + b])
        for n in (14, 7):
            lines = [HEADING[lang], f"   Br({n}) = a / b", "   a/b = " + approx(n)[0]]
            if n >= 2 and n % 2 == 0:
                lines.append(NOTE[lang])
            write_crlf(os.path.join(SCRIPTS, f"save_approx_{n}_{suffix}.expected.txt"), lines)
        rows = [HEADING[lang], "", " n\t Br(n)"]
        rows += ["%d\t%s" % (n, approx(n)[1].replace("_", " ")) for n in range(201)]
        write_crlf(os.path.join(SCRIPTS, f"tab_{suffix}.expected.xls"), rows)


def main():
    B = bernoulli_fractions(200)
    lines = ["# Bernoulli numbers: Python fractions (exact), mpmath (E-notation); see gen_bernoulli.py."]
    for n in range(101):
        lines.append(f"exact {n} {B[n].numerator} {B[n].denominator}")
    for n in range(201):
        v = bernoulli(n)
        assert abs(v - mpf(B[n].numerator) / B[n].denominator) <= abs(v) * mpf(10) ** -50
        texts = value_texts(v, mpf("1e-12"))
        lines.append(f"approx {n} {texts[0]} {texts[1]}")
    with open(os.path.join(HERE, "bernoulli.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    write_scripts(B)


if __name__ == "__main__":
    main()
