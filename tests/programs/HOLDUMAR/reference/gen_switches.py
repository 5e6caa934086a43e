#!/usr/bin/env python3
"""HOLDUMAR at its two switches against mpmath at the decimals typed:

  scripts/switch_half.table        G(x,z) for z <= 2.2 where the lower part
      g(x,z) lies between half of the true Gamma(z) and half of the log-gamma
      polynomial's Gamma(z) (switch_points.half_band_points), and the
      readme's example G(0.0372735, 0.2375412) = 1.913478E+00. There G comes
      from its own formula: value and ratio within 1e-13 beyond the rounding
      of the seventh digit.
  scripts/switch_z_plus_one.table  x = z + 1 exactly as typed
      (switch_points.z_plus_one_points) and the readme's example
      G(4.0610306, 3.0610306) = 5.082175E-01: G by the continued fraction
      (2e-8), g as Gamma(z) minus it (2.7e-6); each ratio adds the
      polynomial's error, as in accuracy_upper.table and
      accuracy_lower.table (gen_accuracy.py's bounds).
  scripts/switch_rows.table and switch_rows_*_en.expected.xls
      tabulations over x whose rows cross a switch, one row a unit of the
      seventh place: at z = 1.5698197 across half of Gamma(z), at
      z = 3.0610306 across x = z + 1, in both modes. The files' texts as in
      gen_gamma.py (the true value rounded where the program computes the
      part asked for directly, the replayed polynomial's Gamma(z) minus the
      other part where it takes the complement), each row at the decimal it
      shows.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/HOLDUMAR/reference/gen_switches.py
"""
import os
import random
import sys

from mpmath import mp, mpf, gamma, gammainc, log

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from accuracy_table import point_cases, write_table  # noqa: E402
from calc_texts import decimal_points, trimmed_real, write_crlf  # noqa: E402
from gen_accuracy import BOUNDS, RATIO_EXTRA, poly_region  # noqa: E402
from gen_gamma import F, HEADING, NOTE_XLS, gamma_case, gamma_z_text  # noqa: E402
from incomplete_texts import Doubtful  # noqa: E402
from switch_points import half_band_points, z_plus_one_points  # noqa: E402

mp.dps = 40
OWN = 1e-13  # G by its own formula, and its ratio over the true Gamma(z)


def truth(lower, tx, tz):
    """The value and its ratio to Gamma(z) at the typed decimals."""
    x, z = mpf(tx), mpf(tz)
    v = gammainc(z, 0, x) if lower else gammainc(z, x)
    return v, v / gamma(z)


def point_commands(p):
    """A point's Calculation: x and z typed, the value and its ratio printed."""
    return ["paste 101 " + p[0], "paste 102 " + p[1], "click 107", "print 103", "print 115"]


def half_table():
    pts = [("0.0372735", "0.2375412")] + half_band_points(random.Random(9301), 600)

    def expected(p):
        v, r = truth(False, *p)
        return [expect_line(v, OWN), expect_line(r, OWN)]
    cases = point_cases("G(x,z) where g(x,z) lies between the two halves of Gamma(z)", pts,
                        point_commands, lambda p: "\n".join(expected(p)))
    cases = [(t, ["click 108"] + c, [line for e in ex for line in e.split("\n")]) for t, c, ex in cases]
    write_table(os.path.join(SCRIPTS, "switch_half.table"), [
        "HOLDUMAR: G(x,z) for z <= 2.2 where g(x,z) lies between half of the true",
        "Gamma(z) and half of the program's (the log-gamma polynomial's), against",
        "mpmath at the decimals typed: G comes from its own formula there, value and",
        "ratio within 1e-13 beyond the rounding of the seventh digit. Written by",
        "reference/gen_switches.py."], cases)


def z_plus_one_table():
    pts = [("4.0610306", "3.0610306")] + z_plus_one_points(random.Random(9302), 400)
    cases = []
    for lower, clicks, title, reg in ((False, ["click 108"], "G(x,z)", "G fraction"),
                                      (True, ["click 108", "click 109"], "g(x,z)", "g complement")):
        def expected(p, lower=lower, reg=reg):
            v, r = truth(lower, *p)
            return expect_line(v, BOUNDS[reg]) + "\n" + expect_line(r, BOUNDS[reg] + RATIO_EXTRA[poly_region(float(p[1]))])
        for t, c, ex in point_cases(title + " at x = z + 1", pts, point_commands, expected):
            cases.append((t, clicks + c, [line for e in ex for line in e.split("\n")]))
    write_table(os.path.join(SCRIPTS, "switch_z_plus_one.table"), [
        "HOLDUMAR at x = z + 1 exactly as typed, against mpmath at the decimals",
        "typed: G(x,z) by the continued fraction, within %g beyond the rounding of" % BOUNDS["G fraction"],
        "the seventh digit, g(x,z) as Gamma(z) minus it, within %g; each ratio adds" % BOUNDS["g complement"],
        "the log-gamma polynomial's error (%g for z <= 2, %g for 2 < z < 2.5, %g" % (
            RATIO_EXTRA["z <= 2"], RATIO_EXTRA["2 < z < 2.5"], RATIO_EXTRA["z >= 2.5"]),
        "from 2.5 on). Written by reference/gen_switches.py."], cases)


# Tabulations whose rows cross a switch: (file name, mode, z, minimum,
# maximum, divisions, the division list's index, what they cross). Their
# sums are above 0.4, where the stop at a change of 1e-11 leaves less than
# 1e-10 of the value: a text is refused within ROWS_ERR of a rounding
# boundary, and the ranges are chosen so that no row is.
ROWS = [
    ("switch_rows_half_upper", 1, "1.5698197", "1.2519545", "1.2519595", 50, 2,
     "G(x,1.5698197) across g = Gamma(z)/2 (x = 1.2519573 to 1.2519575)"),
    ("switch_rows_z1_upper", 1, "3.0610306", "4.0610302", "4.0610307", 10, 0,
     "G(x,3.0610306) across x = z + 1 = 4.0610306"),
    ("switch_rows_z1_lower", 2, "3.0610306", "4.0610302", "4.0610307", 10, 0,
     "g(x,3.0610306) across x = z + 1 = 4.0610306"),
]
ROWS_ERR = mpf("1e-9") / log(10)


def rows_file(name, mode, z, lo, hi, n):
    lines = [HEADING[mode]["en"], "", " z = " + trimmed_real(float(z)), "",
             " x\t %s(x,z)\t %s(x,z)/G(z)" % (F[mode], F[mode])]
    for p in decimal_points(lo, hi, n):
        try:
            c = gamma_case(mode, p, float(z), True, ROWS_ERR)
        except Doubtful:
            raise SystemExit("%s: the row x = %r lies too close to a rounding boundary or a threshold" % (name, p))
        lines.append(trimmed_real(p) + "\t" + c[2] + "\t" + c[3])
    lines += ["", NOTE_XLS["en"] + gamma_z_text(z, True)]
    write_crlf(os.path.join(SCRIPTS, name + "_en.expected.xls"), lines)


def rows_table():
    out = ["# HOLDUMAR: tabulations over x whose rows cross a switch, each row at the",
           "# decimal it shows; the files switch_rows_*_en.expected.xls, written by",
           "# reference/gen_switches.py (the true value rounded where the part asked",
           "# for is computed directly or by its own formula, Gamma(z) minus the other",
           "# part where the program takes the complement)."]
    for name, mode, z, lo, hi, n, idx, what in ROWS:
        rows_file(name, mode, z, lo, hi, n)
        clicks = ["click 108"] + (["click 109"] if mode == 2 else [])
        out += ["", "=== %s: %s to %s in %d divisions" % (what, lo, hi, n)] + clicks + [
            "paste 102 " + z, "dialog 112=%s 113=%s 114=#%d ok" % (lo, hi, idx),
            "save-path %s_en.xls" % name, "click 111", "--- expected",
            "[Success] The result has been saved in the file\\n  %s_en.xls.\\n"
            "Double click the file, then you can read the result." % name]
    with open(os.path.join(SCRIPTS, "switch_rows.table"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    half_table()
    z_plus_one_table()
    rows_table()
