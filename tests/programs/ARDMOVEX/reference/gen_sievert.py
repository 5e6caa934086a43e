#!/usr/bin/env python3
"""Reference values of the Sievert integral and the expected results of the
ARDMOVEX headless-calc scripts, from mpmath.

Is(u;x) = quad of exp(-x / cos t) over [0, u pi / 180], split into 20
pieces up to b = acos(x / (x + 2.3)), where the integrand has fallen to a
tenth, and 40 from there to pi/2, the factor exp(-x) taken out of the
integrand so that quad's tolerance stays relative where Is is as small as
1e-45; x and u are texts converted to doubles first, as the program reads
them. Values at 30 significant digits.

sievert.txt, the kernel test's fixture; lines:
    v  x  u  Is(u;x)

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result texts of
the calculation cases are printed. The program is good to 3.5e-8 relative
for x >= 0.1 (2.5e-9 for 1 <= x <= 11 below 85 degrees) and 1e-7 for
x >= 0.01 (rel_err); a value closer than that to a rounding boundary of its
seventh digit is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/ARDMOVEX/reference/gen_sievert.py
"""
import math
import os
import sys

from mpmath import mp, mpf, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402
from sievert_reference import sievert  # noqa: E402


def rel_err(x, u):
    """The program's accuracy, as the kernel test measures it: 2.5e-9 for
    1 <= x <= 11 below u = 85 degrees, else 3.5e-8 for x >= 0.1, 1e-7 for
    x >= 0.01."""
    if 1 <= x <= 11 and u < 85:
        return mpf("2.5e-9")
    return mpf("3.5e-8") if x >= mpf("0.1") else mpf("1e-7")


def text(x_text, u_text, tab=False):
    x, u = d(x_text), d(u_text)
    return signed_etext(sievert(x, u), tab, rel_err(x, u))


FIXTURE = ["# v x u Is(u;x)   (mpmath quad, 30 digits)"]
for x in ["0.001", "0.01", "0.1", "0.5", "1", "2.5", "7.3", "10", "11", "37.7", "100"]:
    for u in ["0.5", "10", "45", "60", "72.5", "84.9", "85", "89.9", "90"]:
        FIXTURE.append(" ".join(("v", x, u, nstr(sievert(d(x), d(u)), 30))))
# The largest error of each region of the readme, found by search_sievert.py.
for x, u in (("1", "68.534309"), ("11", "84.999999"), ("99.999997", "90"), ("0.1", "87.219124"),
             ("0.01", "89.714385"), ("0.001", "89.971548"), ("0.0000001", "90")):
    FIXTURE.append(" ".join(("v", x, u, nstr(sievert(d(x), d(u)), 30))))
with open(os.path.join(HERE, "sievert.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")

print("# x u -> Is(u;x)")
for x, u in (("0", "90"), ("1", "90"), ("1", "45"), ("100", "90"), ("2.5", "60")):
    print(x, u, text(x, u))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "SIEVERT INTEGRAL Is(u;x)", True: "シーベルト積分 Is(u;x)"}
for jpn, lang in ((False, "en"), (True, "ja")):
    write("save_%s.expected.txt" % lang, [HEAD[jpn], "   u = 45 (deg.)", "   x = 1", "   Is(u;x) = " + text("1", "45")])
    write("save_frac_%s.expected.txt" % lang,
          [HEAD[jpn], "   u = 72.5 (deg.)", "   x = 2.5", "   Is(u;x) = " + text("2.5", "72.5")])
    rows = [trimmed_real(x) + "\t" + text(repr(x), "70", True) for x in tab_points(1.0, 11.0, 100)]
    write("tab_%s.expected.xls" % lang, [HEAD[jpn], "", " u = 70 (deg.)", "", " x\t Is(u;x)"] + rows)
rows = [trimmed_real(x) + "\t" + (" 0.000000E+00") for x in tab_points(0.0, 100.0, 10)]
write("tab_u0_en.expected.xls", [HEAD[False], "", " u = 0 (deg.)", "", " x\t Is(u;x)"] + rows)


# The readme's bounds, relative and beyond the rounding of the seventh digit,
# by the size of x (and 2.5e-9 for x from 1 to 11 below 85 degrees).
MODERATE = mpf("2.5e-9")
FROM_01 = mpf("3.5e-8")
FROM_001 = mpf("1e-7")
FROM_0001 = mpf("1e-6")
BELOW = mpf("6e-5")


def readme_bound(x, u):
    if 1 <= x <= 11 and u < 85:
        return MODERATE
    if x >= mpf("0.1"):
        return FROM_01
    if x >= mpf("0.01"):
        return FROM_001
    if x >= mpf("0.001"):
        return FROM_0001
    return BELOW


# The accuracy table ../scripts/accuracy.table: random x (log-uniform from
# 1e-7, and uniform) and u (seed 134) over the whole ranges, dense x at the
# readme's region edges 0.001, 0.01 and 0.1, small x with u next to 90
# degrees (where the first piece cannot follow the fall of the integrand;
# from x = 0.001 on the most next to 0.001), x from 1 to 11 below 85
# degrees, large x with u next to 90 degrees, u next to the angle b where the
# second piece starts, the ends, and the worst points of each region that
# search_sievert.py found by maximizing the error (with a few of their
# neighbours and the second largest maxima); each printed value checked
# against mpmath within the readme's bound for its region beyond the
# rounding of the seventh digit (half a unit of that digit added).
def accuracy_table():
    import random
    from accuracy_lines import expect_line, log_uniform, typed, write_table
    rng = random.Random(134)

    def case(name, rows):
        script, expected = [], []
        for xt, ut in rows:
            assert xt is not None and ut is not None and len(xt) <= 9 and len(ut) <= 9, (xt, ut)
            script += ["paste 101 " + xt, "paste 102 " + ut, "click 107", "print 103"]
            x, u = d(xt), d(ut)
            expected.append("0E+00" if u == 0 else expect_line(sievert(x, u), readme_bound(x, u)))
        return (name, script, expected)

    def rx(lo, hi, log=False):
        while True:
            t = typed(log_uniform(rng, lo, hi) if log else rng.uniform(lo, hi), 9)
            if t is not None and lo <= float(t) <= hi:
                return t

    def ru(lo=0.0, hi=90.0):
        return rx(max(lo, 1e-6), hi)

    def near_b(x_text):
        x = float(x_text)
        b = math.degrees(math.acos(x / (x + 2.3)))
        return (x_text, rx(max(b - 0.5, 1e-6), min(b + 0.5, 90)))

    cases = [
        case("random x and u over the whole ranges",
             [(rx(1e-7, 100, True) if rng.random() < 0.6 else rx(0, 100), ru()) for _ in range(200)]),
        case("x from 0.1 to 100", [(rx(0.1, 100, True), ru()) for _ in range(80)]),
        # The first three lie next to a rounding boundary of their seventh
        # digit, where an error of 3e-10 to 8e-10 shows.
        case("x from 1 to 11 below 85 degrees",
             [("2.2929918", "66.011638"), ("4.2447068", "39.836052"), ("10.698587", "26.495838")]
             + [(rx(1, 11), ru(0, 85)) for _ in range(100)]),
        case("x from 10 to 100 with u next to 90 degrees",
             [(rx(10, 100, True), rx(85, 90)) for _ in range(60)]),
        case("x next to 0.1 and 0.01", [(rx(0.095, 0.105), ru()) for _ in range(30)]
             + [(rx(0.0095, 0.0105), ru()) for _ in range(30)]),
        case("x from 0.001 to 0.01", [(rx(0.001, 0.01, True), ru()) for _ in range(60)]
             + [(rx(0.001, 0.01, True), ru(89, 90)) for _ in range(30)]),
        case("x next to 0.001 with u next to 90 degrees, where the error is largest from 0.001 on",
             [("0.001", "89.9751"), ("0.0010007", "89.970778"), ("0.001", "89.990597")]
             + [(rx(0.001, 0.0013), rx(89.9, 90)) for _ in range(60)]),
        case("x below 0.001 with u next to 90 degrees",
             [(rx(1e-7, 0.001, True), ru(85, 90)) for _ in range(80)]
             + [(rx(1e-7, 0.001, True), "90") for _ in range(20)]),
        case("x below 0.001", [(rx(1e-7, 0.001, True), ru()) for _ in range(60)]),
        case("u next to the angle where the second piece starts",
             [near_b(rx(1e-7, 100, True)) for _ in range(60)]),
        case("the ends", [("0", "90"), ("0", "0.000001"), ("100", "90"), ("100", "0.000001"),
                          ("0.0000001", "90"), ("0.0000001", "89.999999"), ("5", "0")]),
        # Region by region: 1 to 11 below 85 degrees (x = 1 at the u where
        # the first piece alone errs most, and x = 11 just below 85), the
        # rest from 0.1 (x = 100 at 90 degrees, x = 0.1 before b, x just
        # above 11), 0.01 to 0.1, 0.001 to 0.01 and below 0.001.
        case("the largest errors of each region, found by maximizing them",
             [("1", "68.534309"), ("1", "68.5357"), ("1", "68.5"), ("1.0000001", "68.534309"),
              ("11", "84.999999"),
              ("99.999997", "90"), ("99.99", "90"), ("100", "89.99"), ("0.1", "87.219124"),
              ("11.000025", "27.333989"),
              ("0.01", "89.714385"), ("0.01", "89.714"), ("0.0100001", "89.714385"),
              ("0.001", "89.971548"), ("0.001", "89.97"),
              ("0.0000002", "90"), ("0.0000001", "89.999998")]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy.table"),
                ["ARDMOVEX: Is(u;x) against mpmath, written by reference/gen_sievert.py.",
                 "Each printed value within the readme's bound for its region, beyond the",
                 "rounding of the seventh digit (half a unit of the seventh digit shown is",
                 "added to each bound): 3.5e-8 relative from x = 0.1 (2.5e-9 for x from",
                 "1 to 11 below 85 degrees), 1e-7 from 0.01, 1e-6 from 0.001, 6e-5 below."],
                cases)


accuracy_table()
