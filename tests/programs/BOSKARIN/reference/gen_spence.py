#!/usr/bin/env python3
"""Reference values of the Spence integral and the expected results of the
BOSKARIN headless-calc scripts, from mpmath.

f(x) = polylog(2, 1 - x); each input text is converted to a double first,
as the program reads it; values at 30 significant digits (50 digits
working precision). f(0) is the program's constant 1.6449340668 (pi^2/6 to
ten decimals).

spence.txt, the kernel test's fixture; lines:
    v  x  f(x)

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result texts of
the calculation cases are printed. The program is good to 1e-9 relative; a
value closer than that to a rounding boundary of its seventh digit is
refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/BOSKARIN/reference/gen_spence.py
"""
import os
import sys

from mpmath import mp, mpf, nstr, polylog

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def spence(x):
    if x == 0:
        return mpf("1.6449340668")
    return polylog(2, 1 - x)


def text(x_text, tab=False):
    return signed_etext(spence(d(x_text)), tab, mpf("1e-9"))


FIXTURE = ["# v x f(x)   (mpmath polylog(2, 1 - x), 30 digits)"]
XS = ["1e-7", "1e-5", "0.001", "0.1", "0.3", "0.4999999", "0.5", "0.75", "0.99998", "0.9999", "1.0001",
      "1.00002", "1.5", "1.9",
      "1.9999999", "2", "2.0000001", "2.5", "4", "10", "100", "1000", "9999.9", "10000"]
for t in XS:
    FIXTURE.append(" ".join(("v", t, nstr(spence(d(t)), 30))))
with open(os.path.join(HERE, "spence.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")

print("# x -> f(x)")
for t in ["0", "1", "0.5", "1.5", "2", "4", "10000", "0.0000001", "0.00001", "1.9999999", "0.25", "7.5", "1.00002",
          "0.99998"]:
    print(t, text(t) if d(t) != 1 else "0E+00")


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "SPENCE INTEGRAL", True: "スペンス積分"}
for jpn, lang in ((False, "en"), (True, "ja")):
    write("save_x025_%s.expected.txt" % lang, [HEAD[jpn], "   x = 0.25", "   f(x) = " + text("0.25")])
    write("save_x75_%s.expected.txt" % lang, [HEAD[jpn], "   x = 7.5", "   f(x) = " + text("7.5")])
    rows = []
    for x in tab_points(0.0, 10.0, 10):
        rows.append(trimmed_real(x) + "\t" + (" 0.000000E+00" if x == 1 else text(repr(x), True)))
    write("tab_%s.expected.xls" % lang, [HEAD[jpn], "", " x\t f(x)"] + rows)


# The accuracy table ../scripts/accuracy.table: random x (seed 124) over
# the whole range and dense x at the method switches (0.5, where the
# reflection hands over to the series, and 2, where the inversion takes
# over and the series alternates slowest), next to the zero at x = 1 and at
# the ends; each printed value checked against mpmath within half a unit
# of its seventh digit plus the readme's bound, 1e-9 relative.
def accuracy_table():
    import random
    sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
    from accuracy_lines import expect_line, log_uniform, typed, write_table
    rng = random.Random(124)
    bound = mpf("1e-9")

    def case(name, xs):
        script, expected = [], []
        for xt in xs:
            assert xt is not None and len(xt) <= 9, xt
            script += ["paste 101 " + xt, "click 106", "print 102"]
            expected.append("0E+00" if d(xt) == 1 else expect_line(spence(d(xt)), bound))
        return (name, script, expected)

    def rx(lo, hi, log=False):
        while True:
            t = typed(log_uniform(rng, lo, hi) if log else rng.uniform(lo, hi), 9)
            if t is not None and lo <= float(t) <= hi:
                return t

    cases = [
        case("random x over the whole range",
             [rx(1e-7, 10000, True) if rng.random() < 0.6 else rx(0, 10000) for _ in range(150)]),
        case("x from 0 to 3", [rx(0, 3) for _ in range(100)]),
        case("next to x = 0.5, where the reflection hands over to the series", [rx(0.49, 0.51) for _ in range(40)]),
        case("next to the zero at x = 1", ["%.7f" % (1 + rng.randint(-30000, 30000) * 1e-7) for _ in range(50)]
             + ["0.9999999", "1.0000001"]),
        case("next to x = 2, where the series alternates slowest and the inversion takes over",
             [rx(1.99, 2.01) for _ in range(40)] + ["1.9999999", "2", "2.0000001"]),
        case("the ends", ["0", "0.0000001", "10000", "9999.9999"]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy.table"),
                ["BOSKARIN: f(x) against mpmath, written by reference/gen_spence.py.",
                 "Each printed value within half a unit of its seventh digit plus the",
                 "readme's bound, 1e-9 relative, of the true value."],
                cases)


accuracy_table()
