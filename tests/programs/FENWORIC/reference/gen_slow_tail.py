#!/usr/bin/env python3
"""The tail of FENWORIC where its terms fall slowly, against mpmath:
../scripts/accuracy_slow_tail.table and the files of its list tabulations
(../scripts/slow_tail_list_*.expected.xls).

The band: n = 1 or 2, x up to 0.001 and p from 0.00031 to 0.0012 (both
typed with at most eight characters), where the upward pass's terms fall by
little more than the factor 1 - p from one to the next and what follows its
first term below 1e-8 of the first is thousands of times that term; the
point x = 0.000001, n = 1, p = 0.00043 (7.7516953E-06) and the point
x = 0.000375, n = 1, p = 0.001195; around the band (n up to 5, x up to
0.003, p from 0.0002 to 0.002); then band points whose true value lies just
above a rounding boundary of the seventh digit (by 3e-9 to 1e-7 of the
value, more than the bound), where a sum that leaves out more than that
shows a wrong digit. Points whose upward pass stops within 2% of its term
cap are drawn again; where the pass cannot stop within the cap the
program's "NOT CONVERGED" is expected. True values, at the decimals typed:
one minus the terms below n (at 50 digits; the tail is 1E-7 or more here,
so that at most eight digits cancel), each term from log-gamma as in
gen_accuracy.py; the expected lines within the readme's bound for a tail
(BOUNDS there).

The list tabulations: the tail over n = 0 ... 9 (rows n = 1 included) at
band points x, p; each row's text is the true value rounded to seven
digits (six decimals), the file byte for byte.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/FENWORIC/reference/gen_slow_tail.py
"""
import math
import os
import random
import sys

from mpmath import log, log10, mpf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from accuracy_lines import above_boundary, expect_line, typed  # noqa: E402
from accuracy_table import write_table  # noqa: E402
from calc_texts import etext, trimmed_real, write_crlf  # noqa: E402
from gen_accuracy import BOUNDS, cap_margin_ok, not_converged, term, term_commands  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "scripts")
BOUND = BOUNDS["tail"]


def band_point(rng, around=False):
    while True:
        if around:
            n = rng.randint(1, 5)
            x = typed(10 ** rng.uniform(-6, math.log10(0.003)), 8)
            p = typed(rng.uniform(0.0002, 0.002), 8)
        else:
            n = rng.randint(1, 2)
            x = typed(10 ** rng.uniform(-6, -3), 8)
            p = typed(rng.uniform(0.00031, 0.0012), 8)
        if cap_margin_ok(x, n, p):
            return n, x, p


def tail(n, x, p):
    return 1 - sum(term(i, x, p) for i in range(n))


def boundary_points(rng, count):
    pts = []
    while len(pts) < count:
        n, x, p = band_point(rng)
        # Above a rounding boundary by 3e-9 to 1e-7 of the value.
        if not not_converged(x, n, p) and above_boundary(tail(n, x, p), mpf("3e-9"), mpf("1e-7")):
            pts.append((n, x, p))
    return pts


def expected(pt):
    n, x, p = pt
    return "NOT CONVERGED" if not_converged(x, n, p) else expect_line(tail(n, x, p), BOUND)


LISTS = [("0.000001", "0.00043"), ("0.000375", "0.001195"), ("0.001", "0.00045"), ("0.00002", "0.00077")]
HEAD = "NEGATIVE BINOMIAL DISTRIBUTION N(x,n,p)"
NOTE = "Note: Sum N(x,i,p) = Summation [i=n to infinity] N(x,i,p)"


def row_text(x, n, p):
    if n == 0:
        return "1.000000E+00"
    if not_converged(x, n, p):
        return "NOT CONVERGED"
    return etext(log10(tail(n, x, p)), True, BOUND / log(10))


def list_case(k, x, p):
    name = "slow_tail_list_%d.xls" % k
    rows = ["%d\t%s" % (n, row_text(x, n, p)) for n in range(10)]
    write_crlf(os.path.join(SCRIPTS, "slow_tail_list_%d.expected.xls" % k),
               [HEAD, "", " x = " + trimmed_real(float(x)), " p = " + trimmed_real(float(p)), "",
                " n\t Sum N(x,i,p)"] + rows + ["", NOTE])
    return ("list of n = 0 ... 9 at x = %s, p = %s" % (x, p),
            ["click 109", "paste 102 " + x, "paste 103 " + p, "dialog 114=#0 115=#0 ok",
             "save-path " + name, "click 110"],
            ["[Success] The result has been saved in the file\\n  %s.\\nDouble click the file, then "
             "you can read the result." % name])


def main():
    rng = random.Random(93)
    band = [(1, "0.000001", "0.00043"), (1, "0.000375", "0.001195")]
    band += [band_point(rng) for _ in range(398)]
    around = [band_point(rng, True) for _ in range(200)]
    near = boundary_points(rng, 100)
    cases = []
    for title, pts in (("the band: n = 1 or 2, x up to 0.001, p from 0.00031 to 0.0012", band),
                       ("around the band: n up to 5, x up to 0.003, p from 0.0002 to 0.002", around),
                       ("the band, just above a rounding boundary", near)):
        cases.append((title, term_commands(pts, True), [expected(pt) for pt in pts]))
    cases += [list_case(k + 1, x, p) for k, (x, p) in enumerate(LISTS)]
    write_table(os.path.join(SCRIPTS, "accuracy_slow_tail.table"),
                ["FENWORIC, the tail where its terms fall slowly: n = 1 or 2, x up to 0.001,",
                 "p from 0.00031 to 0.0012, and around, against mpmath within the readme's",
                 "bound; lists of n = 0 ... 9 there, their files the true values rounded.",
                 "Generated by reference/gen_slow_tail.py."],
                cases)


if __name__ == "__main__":
    main()
