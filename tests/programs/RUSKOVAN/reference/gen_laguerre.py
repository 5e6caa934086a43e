#!/usr/bin/env python3
"""Reference values of the Laguerre (Sonine) function L(a,v;x), and the
expected files of the RUSKOVAN scripts.

mpmath laguerre(v, a, x) at 40 digits, at the doubles the kernel receives.
Lines of laguerre.txt:
    L v a x value
on a grid of v and a from 0 to 20 and x from 0 to 100, both sides of 20.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/RUSKOVAN/reference/gen_laguerre.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))

from mpmath import mp, mpf, laguerre, nstr  # noqa: E402
from calc_texts import d, signed_etext, trimmed_real, tab_points, write_crlf  # noqa: E402

mp.dps = 40

V = ["0", "0.1", "0.25", "0.5", "1", "2", "3.5", "5", "7.3", "12", "15.5", "19.999", "20"]
A = ["0", "0.5", "2", "7.5", "20"]
X = ["0", "0.3", "1", "5.5", "10", "19.9", "20.0001", "25", "50", "77.7", "100"]


def value(v, a, x):
    try:
        return laguerre(d(v), d(a), d(x))
    except ValueError:
        # A true zero of a polynomial (L(0,1;1) = 1 - 1).
        return laguerre(d(v), d(a), d(x), zeroprec=400)


def text(y, tab=False):
    return signed_etext(y, tab, mpf("1e-9"))


HEAD = {"en": "LAGUERRE AND SONINE FUNCTION L(a,v;x)", "ja": "ラゲール・ソニン関数 L(a,v;x)"}


def save_file(name, lang, a, v, x):
    lines = [HEAD[lang], "   a = " + trimmed_real(float(a)), "   v = " + trimmed_real(float(v)),
             "   x = " + trimmed_real(float(x)), "   L(a,v;x) = " + text(value(v, a, x))]
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def tab_file(name, lang, a, v, lo, hi, n):
    lines = [HEAD[lang], "", " a = " + trimmed_real(float(a)), " v = " + trimmed_real(float(v)), "",
             " x\t L(a,v;x)"]
    for x in tab_points(lo, hi, n):
        lines.append("%s\t%s" % (trimmed_real(x), text(value(v, a, repr(x)), tab=True)))
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def main():
    with open(os.path.join(HERE, "laguerre.txt"), "w") as f:
        f.write("# L v a x value (mpmath laguerre(v, a, x))\n")
        for v in V:
            for a in A:
                for x in X:
                    f.write("L %s %s %s %s\n" % (v, a, x, nstr(value(v, a, x), 25)))
    save_file("save_en.expected.txt", "en", "2", "3.5", "10")
    save_file("save_ja.expected.txt", "ja", "2", "3.5", "10")
    # A non-integer degree across x = 20.
    tab_file("tab_en.expected.xls", "en", "0", "0.5", 0.0, 50.0, 10)
    tab_file("tab_ja.expected.xls", "ja", "0", "0.5", 0.0, 50.0, 10)
    # v = 0: every row 1.
    tab_file("tab_v0_en.expected.xls", "en", "3", "0", 0.0, 10.0, 10)


if __name__ == "__main__":
    main()
