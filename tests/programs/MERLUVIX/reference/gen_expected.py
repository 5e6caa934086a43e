#!/usr/bin/env python3
"""Expected results of the MERLUVIX headless-calc scripts, from mpmath.

Prints, for each calculation case of the script table, the result text the
program must show, and writes the expected .txt and .xls files of the file
scripts (English, and Japanese in Shift-JIS) into ../scripts/. Values: the
Poisson term and tail of gen_poisson.py, from the double the program reads
for x, in the program's E-notation (seven significant digits, trailing zeros
dropped; six decimals always while tabulating). A case whose seventh digit
lies too close to a rounding boundary for the method is refused. The exact
values (x = 0, n = 0) are the program's fixed texts.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/MERLUVIX/reference/gen_expected.py
"""
import os
import sys

from mpmath import log, mpf

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from calc_texts import d, etext, tab_points, trimmed_real, write_crlf  # noqa: E402
from term_tail_cases import print_term_tail_cases  # noqa: E402
from gen_poisson import TAIL_BOUNDARY, TERM_BOUNDARY, tail_log10, term_log10  # noqa: E402


def term_text(n, x, tab=False):
    if d(x) == 0:
        return ("1.000000E+00" if tab else "1E+00") if n == 0 else ("0.000000E+00" if tab else "0E+00")
    return etext(term_log10(n, d(x)), tab, TERM_BOUNDARY / log(10))


def tail_text(n, x, tab=False, err=TAIL_BOUNDARY / log(10)):
    if n == 0:
        return "1.000000E+00" if tab else "1E+00"
    if d(x) == 0:
        return "0.000000E+00" if tab else "0E+00"
    return etext(tail_log10(n, d(x)), tab, err)


# x = 2 and n from 9000: each term is below 3e-4 of the one before, so the
# stop test leaves out less than a relative 1e-12; what remains is the
# rounding of ln(i!) up to i = 10000 (1e-10 in log10 at most over the
# kernel's sweep).
FAST = mpf("3e-10")


CASES_TERM = [(0, "1"), (2, "2"), (10, "10"), (200, "0.5"), (10000, "10000"), (10000, "1"),
              (1, "10000"), (0, "10000"), (9000, "0.0000001")]
CASES_TAIL = [(3, "2.5"), (200, "0.5"), (10000, "10000"), (9999, "10000"),
              (10000, "1"), (1, "10000")]


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def main():
    print_term_tail_cases("n x", term_text, tail_text, CASES_TERM, CASES_TAIL)

    head = {False: "POISSON DISTRIBUTION p(n,x)", True: "ポアソン分布 p(n,x)"}
    summation = {False: "   Summation [i=3 to infinity] p(i,x) = ",
                 True: "   総和 [i=3 ～ 無限大] p(i,x) = "}
    note = "Note: Sum p(i,x) = Summation [i=n to infinity] p(i,x)"
    for jpn, lang in ((False, "en"), (True, "ja")):
        write("save_term_%s.expected.txt" % lang,
              [head[jpn], "   n = 3", "   x = 2.5", "   p(n,x) = " + term_text(3, "2.5")])
        write("save_tail_%s.expected.txt" % lang,
              [head[jpn], "   x = 2.5", summation[jpn] + tail_text(3, "2.5")])
        # Term mode: x from 0 to 100 in 100 divisions, n = 3: the first row
        # is the exact 0.
        rows = [trimmed_real(x) + "\t" + term_text(3, repr(x), True) for x in tab_points(0.0, 100.0, 100)]
        write("tab_term_%s.expected.xls" % lang,
              [head[jpn], "", " n = 3", "", " x\t p(n,x)"] + rows)
    # Tail mode: x = 2, n from 9000 (the last first value offered) in a list
    # of 100: rows 9000 ... 9099 and the note.
    rows = ["%d\t%s" % (n, tail_text(n, "2", True, FAST)) for n in range(9000, 9100)]
    write("tab_tail.expected.xls",
          [head[False], "", " x = 2", "", " n\t Sum p(i,x)"] + rows + ["", note])


if __name__ == "__main__":
    main()
