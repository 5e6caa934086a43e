#!/usr/bin/env python3
"""Reference values of the Hermite (Weber) function He_v(x), and the
expected files of the GALPINEX scripts.

mpmath 2^(-v/2) hermite(v, x/sqrt(2)) at 40 digits, at the doubles the
kernel receives. Lines of hermite.txt:
    H v x value
on a grid of v from 0 to 20 and x from 0 to 100, both sides of 6.3.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/GALPINEX/reference/gen_hermite.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))

from mpmath import mp, mpf, hermite, sqrt, nstr  # noqa: E402
from calc_texts import d, signed_etext, trimmed_real, tab_points, write_crlf  # noqa: E402

mp.dps = 40

V = ["0", "0.5", "1", "1.5", "2", "2.5", "3", "4", "5.25", "7.7", "10", "12.5",
     "15.1", "19.9", "20"]
X = ["0", "0.01", "0.5", "1", "2.2", "3", "5", "6.3", "6.31", "7", "10", "25",
     "50.5", "99", "100"]


def value(v, x):
    v, x = d(v), d(x)
    return 2 ** (-v / 2) * hermite(v, x / sqrt(2))


def text(y, tab=False):
    return signed_etext(y, tab, mpf("1e-9"))


HEAD = {"en": "HERMITE AND WEBER FUNCTION H(v;x)", "ja": "エルミート・ウェーバー関数 H(v;x)"}


def save_file(name, lang, v, x):
    lines = [HEAD[lang], "   v = " + trimmed_real(float(v)), "   x = " + trimmed_real(float(x)),
             "   H(v;x) = " + text(value(v, x))]
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def tab_file(name, lang, v, lo, hi, n):
    lines = [HEAD[lang], "", " v = " + trimmed_real(float(v)), "", " x\t H(v;x)"]
    for x in tab_points(lo, hi, n):
        lines.append("%s\t%s" % (trimmed_real(x), text(value(v, repr(x)), tab=True)))
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def main():
    with open(os.path.join(HERE, "hermite.txt"), "w") as f:
        f.write("# H v x value (mpmath 2^(-v/2) hermite(v, x/sqrt(2)))\n")
        for v in V:
            for x in X:
                f.write("H %s %s %s\n" % (v, x, nstr(value(v, x), 25)))
    save_file("save_en.expected.txt", "en", "2.5", "1")
    save_file("save_ja.expected.txt", "ja", "2.5", "1")
    tab_file("tab_v1_en.expected.xls", "en", "1", 0.0, 10.0, 10)
    tab_file("tab_v1_ja.expected.xls", "ja", "1", 0.0, 10.0, 10)
    tab_file("tab_half_en.expected.xls", "en", "2.5", 0.0, 10.0, 10)


if __name__ == "__main__":
    main()
