#!/usr/bin/env python3
"""Expected results of the CAPRONEL headless-calc scripts, from mpmath.

Prints, for each calculation case of the script table, the result text the
program must show, and writes the expected .txt and .xls files of the file
scripts (English, and Japanese in Shift-JIS) into ../scripts/. Values: the
hypergeometric term and tail of gen_hypergeometric.py, in the program's
E-notation (seven significant digits, trailing zeros dropped; six decimals
always while tabulating). A case whose seventh digit lies too close to a
rounding boundary for the method is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/CAPRONEL/reference/gen_expected.py
"""
import os
import sys

from mpmath import log, log10, mpf

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from calc_texts import etext, write_crlf  # noqa: E402
from gen_hypergeometric import TAIL_BOUNDARY, TERM_BOUNDARY, tail, term  # noqa: E402

# Lists of a few terms each far above the stop test's 1e-8 of the first
# term's decade: the program adds every term and only rounding remains.
COMPLETE = mpf("1e-12")


# The relative boundaries of gen_hypergeometric.py as errors in log10.
def term_text(M, N, s, n, tab=False):
    return etext(log10(term(M, N, s, n)), tab, TERM_BOUNDARY / log(10))


def tail_text(M, N, s, n, tab=False, err=TAIL_BOUNDARY / log(10)):
    return etext(log10(tail(M, N, s, n)), tab, err)


# The small cases add every term (COMPLETE); the large ones have the
# tail's bound.
CASES = [
    ((1, 1, 1, 1), COMPLETE), ((5, 5, 5, 5), COMPLETE), ((5, 5, 5, 1), COMPLETE),
    ((2, 10, 5, 3), COMPLETE), ((100, 50, 60, 30), TAIL_BOUNDARY / log(10)),
    ((10000, 10000, 10000, 5000), TAIL_BOUNDARY / log(10)),
    ((10000, 10000, 10000, 5100), TAIL_BOUNDARY / log(10)),
    ((10000, 1, 10000, 1), TAIL_BOUNDARY / log(10)),
]


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def main():
    print("# M N s n -> term, tail")
    for c, err in CASES:
        print(*c, term_text(*c), tail_text(*c, err=err))

    head = {False: "HYPERGEOMETRIC DISTRIBUTION H(M,N,s,n)", True: "超幾何分布 H(M,N,s,n)"}
    summation = {False: "   Summation [i=30 to s] H(M,N,s,i) = ",
                 True: "   総和 [i=30 ～ s] H(M,N,s,i) = "}
    note = "Note: Sum H(M,N,s,i) = Summation [i=n to s] H(M,N,s,i)"
    for jpn, lang in ((False, "en"), (True, "ja")):
        inputs = ["   M = 100", "   N = 50", "   s = 60"]
        write("save_term_%s.expected.txt" % lang,
              [head[jpn]] + inputs + ["   n = 30", "   H(M,N,s,n) = " + term_text(100, 50, 60, 30)])
        write("save_tail_%s.expected.txt" % lang,
              [head[jpn]] + inputs + [summation[jpn] + tail_text(100, 50, 60, 30)])
        # Mode 0: M = 2, N = 10, n = 3, s from 3: rows 3, 4, 5; at s = 6,
        # s - n exceeds M and the list ends.
        rows = ["%d\t%s" % (s, term_text(2, 10, s, 3, True)) for s in (3, 4, 5)]
        write("tab_term_%s.expected.xls" % lang,
              [head[jpn], "", " M = 2", " N = 10", " n = 3", "", " s\t H(M,N,s,n)"] + rows)
    # Mode 1: M = 20, N = 3, s = 10, n from 1: rows 1, 2, 3; at n = 4 no
    # term is valid, the note follows.
    rows = ["%d\t%s" % (n, tail_text(20, 3, 10, n, True, COMPLETE)) for n in (1, 2, 3)]
    write("tab_tail.expected.xls",
          [head[False], "", " M = 20", " N = 3", " s = 10", "", " n\t Sum H(M,N,s,i)"] + rows
          + ["", note])


if __name__ == "__main__":
    main()
