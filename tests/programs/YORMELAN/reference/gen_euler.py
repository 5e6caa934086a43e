#!/usr/bin/env python3
"""Reference values of the Euler numbers for the YORMELAN kernel tests.

Exact: E(n) for n = 0..100 with Python integers from the boustrophedon
(Seidel) triangle, whose row ends are the zigzag numbers A(n); the secant
numbers are A(2k) and E(2k) = (-1)^k A(2k), odd E(n) = 0. The method is
independent of the program's binomial recurrence.

Approximate: the E-notation of E(n) for n = 0..200 from mpmath's eulernum,
as the result formatter writes it, shown and while tabulating. The kernel
reaches about 1e-18 relative in 80 bits, but hands the formatter a double
decimal logarithm (about 1e-13 relative near E(200)); a case nearer than
1e-12 to a rounding boundary of the seventh digit is refused.

Rows of euler.txt:
    exact N TEXT
    approx N TEXT TEXT_TABULATING     ("_" for the blank before a value)

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/YORMELAN/reference/gen_euler.py

It also writes the program's script table scripts/calculation.table (the
value as the edit shows it: up to 64 characters, else the notice in 67
characters and the question) and the expected files of the Save and
Tabulation cases (scripts/*.expected.txt, *.expected.xls).
"""
import os
import sys

from mpmath import mp, mpf, eulernum

mp.dps = 60

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import value_texts, write_crlf  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "scripts")
HEADING = ("EULER'S NUMBER Er(n)", "オイラー数 Er(n)")
NOTE = ("   Note: Approximate calculation.", "   注：おおよその計算.")
QUESTION = ("[Question] Unable to display the result because of too many digits.\\n"
            "Do you save the result in order to see it?")
EXACT_TABLE = [0, 1, 3, 99, 2, 4, 6, 8, 12, 14, 20, 56, 58, 100]
APPROX_TABLE = [0, 1, 3, 99, 2, 4, 6, 8, 12, 14, 20, 100, 200]


def zigzag(n_max):
    out, row = [1], [1]
    for _ in range(n_max):
        new = [0]
        for v in reversed(row):
            new.append(new[-1] + v)
        row = new
        out.append(row[-1])
    return out


def exact(a, n):
    return str(0 if n % 2 else (-1) ** (n // 2) * a[n])


def approx(n):
    return value_texts(mpf(1) if n == 0 else eulernum(n), mpf("1e-12"))


def calculation_table(a):
    out = ["# YORMELAN: Calculation in both modes (n 101: item i is n = i, result 102,",
           "# Calculation 106, the \"Approximate calculation\" box 107). Written by",
           "# reference/gen_euler.py: the exact values from the Seidel triangle, the",
           "# E-notation from mpmath; a text longer than 64 characters (the sign",
           "# counts) gives the notice and the question.", ""]
    for n in EXACT_TABLE:
        e = exact(a, n)
        long = len(e) > 64
        out += [f"=== exact n = {n}", f"select 101 {n}"]
        if long:
            out.append("answer no")
        out += ["click 106", "print 102", "--- expected"]
        out += [QUESTION, "%67s" % "See a file after saving."] if long else [e]
        out.append("")
    for n in APPROX_TABLE:
        out += [f"=== approximate n = {n}", "click 107", f"select 101 {n}", "click 106", "print 102",
                "--- expected", approx(n)[0], ""]
    return out


def write_scripts(a):
    with open(os.path.join(SCRIPTS, "calculation.table"), "w") as f:
        f.write("\n".join(calculation_table(a)) + "\n")
    for lang, suffix in ((0, "en"), (1, "ja")):
        for n in (14, 100):
            write_crlf(os.path.join(SCRIPTS, f"save_{n}_{suffix}.expected.txt"),
                       [HEADING[lang], f"   Er({n}) = " + exact(a, n)])
        for n in (12, 14):
            lines = [HEADING[lang], f"   Er({n}) = " + approx(n)[0]]
            if n >= 14:
                lines.append(NOTE[lang])
            write_crlf(os.path.join(SCRIPTS, f"save_approx_{n}_{suffix}.expected.txt"), lines)
        rows = [HEADING[lang], "", " n\t Er(n)"]
        rows += ["%d\t%s" % (n, approx(n)[1].replace("_", " ")) for n in range(201)]
        write_crlf(os.path.join(SCRIPTS, f"tab_{suffix}.expected.xls"), rows)


def main():
    a = zigzag(200)
    lines = ["# Euler numbers: Seidel triangle (exact), mpmath (E-notation); see gen_euler.py."]
    for n in range(101):
        e = 0 if n % 2 else (-1) ** (n // 2) * a[n]
        assert e == int(eulernum(n, exact=True))
        lines.append(f"exact {n} {e}")
    for n in range(201):
        v = mpf(1) if n == 0 else eulernum(n)
        texts = value_texts(v, mpf("1e-12"))
        lines.append(f"approx {n} {texts[0]} {texts[1]}")
    with open(os.path.join(HERE, "euler.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    write_scripts(a)


if __name__ == "__main__":
    main()
