#!/usr/bin/env python3
"""Reference values of the Pearson function and of the complex log-gamma it
is built on, and the expected files of the LIMBARTO headless-calc scripts.

    F(a, x) = pi Gamma(x + 1) / (2^x |Gamma(1 + x/2 + i a/2)|^2)
    F(a, 0) = exp(-pi a / 2) (exp(pi a) - 1) / a,   F(0, 0) = pi

Computed with mpmath at 40 significant digits for the doubles the program
reads. pearson.txt, the kernel test's fixture, holds rows

    F a x lnF text
    G x y re im

with lnF the natural logarithm of F, text its E-notation (seven significant
digits, trailing zeros dropped; "-" where F lies within 1e-10 relative of a
rounding boundary of the seventh digit), and re, im the parts of mpmath's
loggamma(x + iy) (the principal branch: the kernel's sum of principal
arguments agrees with it for these points).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/LIMBARTO/reference/gen_pearson.py
"""
import os
import sys

from mpmath import mp, mpf, mpc, exp, gamma, loggamma, log, pi, nstr, fabs

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402

A = ["0", "0.0000001", "0.5", "1", "3", "10", "33.3", "50", "99.9", "100"]
X = ["0", "0.0000001", "0.5", "1", "2", "3", "7.5", "10", "25.25", "50", "100"]
G = [("1.5", "0.25"), ("1", "50"), ("51", "0"), ("1.0000001", "0.00000005"),
     ("2", "0"), ("1", "0.5"), ("26", "25"), ("51", "50"), ("1.25", "3.5")]


def F(a, x):
    if x == 0:
        return pi if a == 0 else exp(-pi * a / 2) * (exp(pi * a) - 1) / a
    return pi * gamma(x + 1) / (2 ** x * fabs(gamma(1 + x / 2 + mpc(0, 1) * a / 2)) ** 2)


def text(v, tab=False):
    """v in the calculator's signed E-notation; a value within 2.5e-11
    relative of a rounding boundary (the method's error) is refused."""
    return signed_etext(v, tab, mpf("2.5e-11"))


def result(a, x, tab=False):
    """The text the kernel writes for the doubles a and x."""
    return text(F(mpf(a), mpf(x)), tab)


def fixture_lines():
    lines = ["# F a x lnF text | G x y re im (mpmath, 40 digits)"]
    for as_ in A:
        for xs in X:
            v = F(d(as_), d(xs))
            r = Rounded(log(v, 10))
            t = r.text() if r.off_boundary() > mpf("1e-10") else "-"
            lines.append("F %s %s %s %s" % (as_, xs, nstr(log(v), 25), t))
    for xs, ys in G:
        g = loggamma(mpc(d(xs), d(ys)))
        lines.append("G %s %s %s %s" % (xs, ys, nstr(g.real, 25), nstr(g.imag, 25)))
    return lines


HEADING = {"en": "PEARSON FUNCTION F(a,x)", "ja": "ピアソン関数 F(a,x)"}


def save_file(name, lang, a, x):
    a, x = float(a), float(x)
    write_crlf(os.path.join(SCRIPTS, name),
               [HEADING[lang], "   a = " + trimmed_real(a), "   x = " + trimmed_real(x),
                "   F(a,x) = " + result(a, x)])


def tab_file(name, lang, a, lo, hi, n, rows=None):
    a = float(a)
    lines = [HEADING[lang], "", " a = " + trimmed_real(a), "", " x\t F(a,x)"]
    for x in tab_points(float(lo), float(hi), n)[:rows]:
        lines.append(trimmed_real(x) + "\t" + result(a, x, True))
    write_crlf(os.path.join(SCRIPTS, name), lines)


if __name__ == "__main__":
    with open(os.path.join(HERE, "pearson.txt"), "w") as out:
        out.write("\n".join(fixture_lines()) + "\n")
    save_file("save_en.expected.txt", "en", "1", "1")
    save_file("save_ja.expected.txt", "ja", "3", "7.5")
    tab_file("tab_en.expected.xls", "en", "0", "1", "11", 10)
    tab_file("tab_ja.expected.xls", "ja", "2.5", "0", "10", 20)
    # Esc held from the start: the row in hand is written.
    tab_file("tab_esc_en.expected.xls", "en", "1", "1", "11", 10, rows=1)
