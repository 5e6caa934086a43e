#!/usr/bin/env python3
"""Expected results of the VORSAMIK headless-calc scripts, from mpmath.

Prints, for each calculation case of the script table, the result text the
program must show, and writes the expected .txt and .xls files of the file
scripts (English, and Japanese in Shift-JIS) into ../scripts/. Values: the
binomial term and tail of gen_binomial.py, from the double the program reads
for p, in the program's E-notation (seven significant digits, trailing zeros
dropped; six decimals always while tabulating). A case whose seventh digit
lies too close to a rounding boundary for the method is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/VORSAMIK/reference/gen_expected.py
"""
import os
import sys

from mpmath import log, log10, mpf

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from calc_texts import etext, write_crlf  # noqa: E402


def d(text):
    """The decimal typed: the program forms 1 - p from it."""
    return mpf(text)
from term_tail_cases import print_term_tail_cases  # noqa: E402
from gen_binomial import TAIL_BOUNDARY, TERM_BOUNDARY, tail, term  # noqa: E402


# The relative boundaries of gen_binomial.py as errors in log10.
def term_text(n, k, p, tab=False):
    return etext(log10(term(n, k, d(p))), tab, TERM_BOUNDARY / log(10))


def tail_text(n, k, p, tab=False, err=TAIL_BOUNDARY / log(10)):
    if k == 0:
        return "1.000000E+00" if tab else "1E+00"
    return etext(log10(tail(n, k, d(p))), tab, err)


# n = 10, p = 0.5: every term is at least 1/1024, far above the stop test's
# 1e-8 of the first term's decade (0.1), so the program adds every term and
# only the rounding of the terms' logarithms remains.
COMPLETE = mpf("1e-12")


CASES_TERM = [
    (1, 0, "0.3"), (10, 3, "0.5"), (10000, 10000, "0.0000001"), (10000, 5000, "0.5"),
    (10000, 0, "0.9999999"), (10000, 10000, "0.9999999"),
]
CASES_TAIL = [
    (1, 0, "0.3"), (10, 5, "0.5"), (10, 8, "0.5"), (10000, 1, "0.5"), (10000, 5001, "0.5"),
    (5000, 100, "0.01"), (10000, 10000, "0.5"),
]


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def main():
    print_term_tail_cases("n k p", term_text, tail_text, CASES_TERM, CASES_TAIL)

    head = {False: "BINOMIAL DISTRIBUTION B(n,k,p)", True: "二項分布 B(n,k,p)"}
    summation = {False: ("   Summation [i=", " to n] B(n,i,p) = "),
                 True: ("   総和 [i=", " ～ n] B(n,i,p) = ")}
    for jpn, lang in ((False, "en"), (True, "ja")):
        # Save, mode 0: B(10,3,0.5).
        write("save_term_%s.expected.txt" % lang,
              [head[jpn], "   n = 10", "   k = 3", "   p = 0.5",
               "   B(n,k,p) = " + term_text(10, 3, "0.5")])
        # Save, mode 1: the tail from k = 5 of n = 10, p = 0.5.
        before, after = summation[jpn]
        write("save_tail_%s.expected.txt" % lang,
              [head[jpn], "   n = 10", "   p = 0.5",
               before + "5" + after + tail_text(10, 5, "0.5")])
        # Tabulation, mode 0: k = 3, p = 0.5, n from 9990, 20 rows: the list
        # runs past 10000.
        rows = ["%d\t%s" % (n, term_text(n, 3, "0.5", True)) for n in range(9990, 10010)]
        write("tab_term_%s.expected.xls" % lang,
              [head[jpn], "", " k = 3", " p = 0.5", "", " n\t B(n,k,p)"] + rows)
        # The same list stopped by Esc at once: the heading block and the row
        # in hand.
        write("esc_term_%s.expected.xls" % lang,
              [head[jpn], "", " k = 3", " p = 0.5", "", " n\t B(n,k,p)"] + rows[:1])
    # Tabulation, mode 1: n = 10, p = 0.5, k from 5 in a list of 100: the
    # list ends at n, the note follows its last row.
    note = "Note: Sum B(n,i,p) = Summation [i=k to n] B(n,i,p)"
    tail_head = " k\t Sum B(n,i,p)"
    for jpn, lang in ((False, "en"), (True, "ja")):
        rows = ["%d\t%s" % (k, tail_text(10, k, "0.5", True, COMPLETE)) for k in range(5, 11)]
        write("tab_tail_%s.expected.xls" % lang,
              [head[jpn], "", " n = 10", " p = 0.5", "", tail_head] + rows + ["", note])
    # k from 0 in a list of 10: rows 0 ... 9, the note after 9, the last of
    # the list.
    rows = ["%d\t%s" % (k, tail_text(10, k, "0.5", True, COMPLETE)) for k in range(0, 10)]
    write("tab_tail_k0.expected.xls",
          [head[False], "", " n = 10", " p = 0.5", "", tail_head] + rows + ["", note])
    # Esc at once: the row in hand, no note (it is not the last row)...
    write("esc_tail.expected.xls",
          [head[False], "", " n = 10", " p = 0.5", "", tail_head] + rows[:1])
    # ... unless the row in hand is the last: k = 10 alone.
    write("esc_tail_last.expected.xls",
          [head[False], "", " n = 10", " p = 0.5", "", tail_head,
           "10\t" + tail_text(10, 10, "0.5", True, COMPLETE), "", note])
    # Tabulation, mode 0: k = 0, p = 0.3, n from 0, 10 rows: B(0,0,p) = 1.
    rows = ["%d\t%s" % (n, term_text(n, 0, "0.3", True) if n else "1.000000E+00")
            for n in range(0, 10)]
    write("tab_term_k0.expected.xls",
          [head[False], "", " k = 0", " p = 0.3", "", " n\t B(n,k,p)"] + rows)


if __name__ == "__main__":
    main()
