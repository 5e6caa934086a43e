#!/usr/bin/env python3
"""Expected results of the UVARNELL headless-calc scripts, from mpmath.

Writes the expected .txt and .xls files of the file cases into ../scripts/
(English, and Japanese with the heading in Shift-JIS; CR LF line ends), and
prints the result text of each calculation case of the script table. Values
are the program's 2000-interval rule carried out at 30 digits by
gen_bivariate.py (which also checks the rule against the true probability),
in the program's E-notation: seven significant digits with trailing zeros
dropped, six decimals always while tabulating. Inputs are written in the
trimmed "%-24.11f" form the files use.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/UVARNELL/reference/gen_expected.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, tab_points, trimmed_real, write_crlf  # noqa: E402
from gen_bivariate import rule_value, shown_text  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "scripts")

HEADING = {"en": "BIVARIATE NORMAL DISTRIBUTION INTEGRAL", "ja": "二次元正規分布積分"}


def result(h, k, r, tab=False):
    """The text the program shows for (h, k, r)."""
    if d(h) == 0 and d(k) == 0 and d(r) == 0:
        return "2.500000E-01" if tab else "2.5E-01"
    if d(r) == -1:
        return "0.000000E+00" if tab else "0E+00"
    text = shown_text(rule_value(d(h), d(k), d(r)), tab)
    assert text != "-", "too close to a rounding boundary: %s %s %s" % (h, k, r)
    return text


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def save_file(name, lang, h, k, r):
    write(name, [HEADING[lang],
                 "   h = " + trimmed_real(float(h)),
                 "   k = " + trimmed_real(float(k)),
                 "   r = " + trimmed_real(float(r)),
                 "   Nq(h,k;r) = " + result(h, k, r)])


def tab_file(name, lang, k, r, lo, hi, n, rows=None):
    lines = [HEADING[lang], "", " k = " + trimmed_real(float(k)),
             " r = " + trimmed_real(float(r)), "",
             " h\t Nq(h,k;r)"]
    for p in tab_points(float(lo), float(hi), n)[:rows]:
        lines.append(trimmed_real(p) + "\t" + result(repr(p), k, r, tab=True))
    write(name, lines)


CALCULATIONS = [
    ("0", "0", "0"), ("0", "0", "-1"), ("0", "0", "0.5"), ("0", "0", "1"),
    ("1", "1", "0"), ("2", "1", "-0.7"), ("100", "100", "0"), ("100", "100", "-0.5"),
    ("37.5", "62", "-1"), ("0.5", "1.5", "0.3"), ("1", "2", "0.9"), ("1.2", "2.2", "0.7"),
    ("0.1", "0.2", "-0.99"), ("100", "0", "0"), ("3", "3", "0.1234"),
]


def main():
    os.makedirs(SCRIPTS, exist_ok=True)
    save_file("save_en.expected.txt", "en", "2", "1", "-0.7")
    save_file("save_ja.expected.txt", "ja", "0.5", "1.5", "0.3")
    tab_file("tab_en.expected.xls", "en", "0.5", "0.25", "0", "10", 10)
    tab_file("tab_ja.expected.xls", "ja", "1", "-0.5", "0", "2", 10)
    # The exact texts while tabulating: a range of one point, and r = -1.
    tab_file("tab_origin.expected.xls", "en", "0", "0", "0", "0", 10)
    tab_file("tab_minus1.expected.xls", "en", "2", "-1", "0", "10", 10)
    # Esc down from the first poll: the heading block and the first row.
    tab_file("tab_esc.expected.xls", "en", "1", "0", "0", "10", 100, rows=1)
    for h, k, r in CALCULATIONS:
        print(h, k, r, result(h, k, r))


if __name__ == "__main__":
    main()
