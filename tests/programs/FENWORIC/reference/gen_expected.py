#!/usr/bin/env python3
"""Expected results of the FENWORIC headless-calc scripts, from mpmath.

Prints, for each calculation case of the script table, the result text the
program must show, and writes the expected .txt and .xls files of the file
scripts (English, and Japanese in Shift-JIS) into ../scripts/. Values: the
negative binomial term and tail of gen_negative_binomial.py, from the
doubles the program reads, in the program's E-notation (seven significant
digits, trailing zeros dropped; six decimals always while tabulating). A
tail is refused where the part its stop test leaves out, or the rounding of
its terms, could move the seventh digit.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/FENWORIC/reference/gen_expected.py
"""
import os
import sys

from mpmath import log, log10, mpf

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from calc_texts import etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def d(text):
    """The decimal typed: the program forms 1 - p from it."""
    return mpf(text)
from term_tail_cases import print_term_tail_cases  # noqa: E402
from gen_negative_binomial import tail_case, term  # noqa: E402


def term_text(x, n, p, tab=False):
    return etext(log10(term(d(x), n, d(p))), tab, mpf("1e-9") / log(10))


def tail_text(x, n, p, tab=False):
    kind, L, dropped = tail_case(d(x), n, d(p))
    if kind == "ONE":
        return "1.000000E+00" if tab else "1E+00"
    if kind == "NOT_CONVERGED":
        return "NOT CONVERGED"
    # The rounding of the terms' logarithms stays below a relative 6e-10
    # over the kernel's sweep; 3e-9 is allowed for it.
    return etext(L, tab, (dropped + mpf("3e-9")) / log(10))


CASES_TERM = [("2.5", 3, "0.4"), ("2", 0, "0.5"), ("1", 1000, "0.001"), ("1000", 1, "0.999999")]
CASES_TAIL = [
    ("2.5", 3, "0.4"), ("2", 0, "0.5"), ("1", 1, "0.5"), ("10", 5, "0.5"), ("1000", 1000, "0.001"),
    ("0.001", 1000, "0.000001"), ("1", 1000, "0.001"), ("1000", 1000, "0.5"), ("1000", 1, "0.999999"),
]


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def main():
    print_term_tail_cases("x n p", term_text, tail_text, CASES_TERM, CASES_TAIL)

    head = {False: "NEGATIVE BINOMIAL DISTRIBUTION N(x,n,p)", True: "負の二項分布 N(x,n,p)"}
    summation = {False: "   Summation [i=3 to infinity] N(x,i,p) = ",
                 True: "   総和 [i=3 ～ 無限大] N(x,i,p) = "}
    note = "Note: Sum N(x,i,p) = Summation [i=n to infinity] N(x,i,p)"
    for jpn, lang in ((False, "en"), (True, "ja")):
        write("save_term_%s.expected.txt" % lang,
              [head[jpn], "   x = 2.5", "   n = 3", "   p = 0.4",
               "   N(x,n,p) = " + term_text("2.5", 3, "0.4")])
        write("save_tail_%s.expected.txt" % lang,
              [head[jpn], "   x = 2.5", "   p = 0.4", summation[jpn] + tail_text("2.5", 3, "0.4")])
        # Term mode: the presets, x from 1 to 101 in 100 divisions, n = 3,
        # p = 0.4.
        rows = [trimmed_real(x) + "\t" + term_text(repr(x), 3, "0.4", True)
                for x in tab_points(1.0, 101.0, 100)]
        write("tab_term_%s.expected.xls" % lang,
              [head[jpn], "", " n = 3", " p = 0.4", "", " x\t N(x,n,p)"] + rows)
    # Tail mode: x = 500, p = 0.9, n from 950 in a list of 100: cut at
    # 1000, the note after it.
    rows = ["%d\t%s" % (n, tail_text("500", n, "0.9", True)) for n in range(950, 1001)]
    write("tab_tail.expected.xls",
          [head[False], "", " x = 500", " p = 0.9", "", " n\t Sum N(x,i,p)"] + rows + ["", note])


if __name__ == "__main__":
    main()
