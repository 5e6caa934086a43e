#!/usr/bin/env python3
"""Expected files of PALVIRET's headless-calc scripts (../scripts/*.expected.txt,
*.expected.xls).

The bounds of the z transformation come from gen_fisher.py's mpmath
replay of the method (every shown digit vouched for there), the exact ones
from the rows of exact.txt (gen_exact.py: the true limits). The files' layout: the
heading of the mode, N, c, the correlation and the two bounds (.txt, upper
first); the heading, N, c, the columns and the rows value TAB lower TAB upper
(.xls), the points 2j/divisions - 1 in double and the ends of the range
written as the bounds -1 and 1 themselves.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/PALVIRET/reference/gen_scripts.py
"""
import os
import sys

from mpmath import mpf

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import trimmed_real, write_crlf  # noqa: E402
from gen_fisher import MARGIN, r_interval, rho_interval, texts  # noqa: E402

HEADING = {
    "en": ["CONFIDENCE INTERVAL OF SAMPLE CORRELATION COEFFICIENT",
           "CONFIDENCE INTERVAL OF POPULATION CORRELATION COEFFICIENT"],
    "ja": ["標本相関係数の信頼区間", "母相関係数の信頼区間"],
}
GIVEN = ["rho", "r"]      # the input of the mode
SOUGHT = ["r", "rho"]     # what its bounds are


def exact_bounds(mode, N, c, v):
    """(upper, lower) of an exact interval from the rows of exact.txt."""
    kind = SOUGHT[mode]
    with open(os.path.join(HERE, "exact.txt")) as rows:
        for row in rows:
            f = row.split()
            if f[:4] == [kind, str(N), c, v]:
                return f[4].replace("_", " "), f[5].replace("_", " ")
    raise KeyError((kind, N, c, v))


def fisher_bounds(mode, N, c, v, tab=False):
    """(upper, lower) of a z-transformation interval."""
    interval = rho_interval if mode else r_interval
    lo, hi, marks = interval(N, float(c), float(v))
    lower, upper = texts(lo, hi, marks, tab, mpf(0) if mode else MARGIN)
    return upper, lower


def result_file(lang, mode, N, c, v):
    """The .txt file of a Save; c and v as typed."""
    upper, lower = (fisher_bounds if N > 25 else exact_bounds)(mode, N, c, v)
    return [HEADING[lang][mode],
            "   N = %d" % N,
            "   c (%%) = %s" % trimmed_real(float(c)),
            "   %s = %s" % (GIVEN[mode], trimmed_real(float(v))),
            "   %s<upper> = %s" % (SOUGHT[mode], upper),
            "   %s<lower> = %s" % (SOUGHT[mode], lower)]


def tabulation_file(lang, mode, N, c, n, rows=None):
    """The .xls file of a Tabulation of -1 ... 1 in n divisions; rows: the
    rows written before Esc stopped it (all when None)."""
    lines = [HEADING[lang][mode], "", " N = %d" % N, " c (%%) = %s" % trimmed_real(float(c)), "",
             "\t".join([" " + GIVEN[mode], " %s<lower>" % SOUGHT[mode], " %s<upper>" % SOUGHT[mode]])]
    for j in range(n + 1)[:rows]:
        v = (2 * j) / n - 1
        if v <= -1:
            upper = lower = "-1.0000E+00"
        elif v >= 1:
            upper = lower = " 1.0000E+00"
        else:
            upper, lower = fisher_bounds(mode, N, c, repr(v), tab=True)
        lines.append(trimmed_real(v) + "\t" + lower + "\t" + upper)
    return lines


SAVES = [  # name, mode, N, c, value
    ("save_fisher_r", 0, 26, "95", "0.5"),
    ("save_exact_r", 0, 10, "95", "0.5"),
    ("save_fisher_rho", 1, 30, "95", "-0.3"),
    ("save_exact_rho", 1, 10, "95", "0.5"),
]
TABULATIONS = [  # name, mode, N, c, divisions
    ("tab_r", 0, 26, "95", 10),
    ("tab_rho", 1, 26, "95", 10),
]


def main():
    for name, mode, N, c, v in SAVES:
        for lang in ("en", "ja"):
            write_crlf(os.path.join(SCRIPTS, "%s_%s.expected.txt" % (name, lang)),
                       result_file(lang, mode, N, c, v))
    for name, mode, N, c, n in TABULATIONS:
        for lang in ("en", "ja"):
            write_crlf(os.path.join(SCRIPTS, "%s_%s.expected.xls" % (name, lang)),
                       tabulation_file(lang, mode, N, c, n))
    # Esc down from the fourth row's poll: rows 0 to 3, then the run stops.
    write_crlf(os.path.join(SCRIPTS, "esc_tab_r_en.expected.xls"),
               tabulation_file("en", 0, 40, "99", 20, rows=4))


if __name__ == "__main__":
    main()
