#!/usr/bin/env python3
"""Reference values of the polygamma functions psi(k, x), k = 0 ... 5, and
the expected files of the MONDRAXE headless-calc scripts.

Computed with mpmath's psi(k, x) at 40 significant digits for the doubles
the program reads. Each line of polygamma.txt, the kernel test's fixture, is

    k x value text

with value the reference to 25 digits and text its E-notation (seven
significant digits, trailing zeros dropped), or "-" where the value lies
within 1e-10 relative of a rounding boundary of the seventh digit. Points
within 0.01 of the digamma's zero x = 1.46163... are left out for k = 0:
there the recurrence cancels sums of about 4.6.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/MONDRAXE/reference/gen_polygamma.py
"""
import os
import sys

from mpmath import mp, mpf, psi, log, nstr, fabs

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402

X = ["0.0000001", "0.001", "0.1", "0.3", "0.5", "0.75", "1", "1.25", "1.5", "2",
     "2.5", "3", "3.3", "7", "10.5", "37.25", "99", "99.5", "99.999", "100",
     "100.5", "101", "250.75", "500", "999.5", "1000"]
DIGAMMA_ZERO = mpf("1.4616321449683623412626595")


def text(v, tab=False):
    """v in the calculator's signed E-notation; a value within 2.5e-11
    relative of a rounding boundary (the method's error) is refused."""
    return signed_etext(v, tab, mpf("2.5e-11"))


def result(k, x, tab=False):
    return text(psi(k, mpf(x)), tab)


def fixture_lines():
    lines = ["# k x psi(k, x) text (mpmath, 40 digits)"]
    for k in range(6):
        for xs in X + (["1.4616321"] if k == 0 else []):
            x = d(xs)
            if k == 0 and fabs(x - DIGAMMA_ZERO) < mpf("0.01") and xs != "1.4616321":
                continue
            v = psi(k, x)
            r = Rounded(log(fabs(v), 10))
            t = ("-" if v < 0 else "") + r.text() if r.off_boundary() > mpf("1e-10") else "-"
            lines.append("%d %s %s %s" % (k, xs, nstr(v, 25), t))
    return lines


HEADING = {"en": "POLYGAMMA FUNCTION Psi(k;x)", "ja": "ポリガンマ関数 Psi(k;x)"}


def save_file(name, lang, k, x):
    x = float(x)
    write_crlf(os.path.join(SCRIPTS, name),
               [HEADING[lang], "   k = %d" % k, "   x = " + trimmed_real(x),
                "   Psi(k;x) = " + result(k, x)])


def tab_file(name, lang, k, lo, hi, n, rows=None):
    lines = [HEADING[lang], "", " k = %d" % k, "", " x\t Psi(k;x)"]
    for x in tab_points(float(lo), float(hi), n)[:rows]:
        lines.append(trimmed_real(x) + "\t" + result(k, x, True))
    write_crlf(os.path.join(SCRIPTS, name), lines)


if __name__ == "__main__":
    with open(os.path.join(HERE, "polygamma.txt"), "w") as out:
        out.write("\n".join(fixture_lines()) + "\n")
    save_file("save_en.expected.txt", "en", 2, "0.3")
    save_file("save_ja.expected.txt", "ja", 0, "0.5")
    tab_file("tab_k3_en.expected.xls", "en", 3, "1", "101", 10)
    tab_file("tab_k0_en.expected.xls", "en", 0, "0.5", "10.5", 20)
    tab_file("tab_k5_ja.expected.xls", "ja", 5, "1", "101", 100)
    tab_file("tab_k0_ja.expected.xls", "ja", 0, "0.0000001", "1000", 50)
    # Esc held from the start: the row in hand is written.
    tab_file("tab_esc_en.expected.xls", "en", 0, "1", "101", 100, rows=1)
