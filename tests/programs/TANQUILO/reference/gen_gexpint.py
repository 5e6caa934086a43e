#!/usr/bin/env python3
"""Reference values of the generalized exponential integral
E(s,x) = integral over t >= 1 of exp(-x t) / t^s dt, and the expected results
of the TANQUILO headless-calc scripts, from mpmath.

Each argument text is converted to a double first, as the program reads it;
log10 E(s,x) at 25 significant digits from mpmath's expint (50 digits
working precision).

gexpint.txt, the kernel test's fixture; lines:
    E  s  x  log10(E(s,x))

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result text the
program must show for each calculation case of the script tables is
printed, in the program's signed E-notation (seven significant digits,
trailing zeros dropped; six decimals and a blank before the value while
tabulating). The methods' errors, as the kernel test measures them: integer
s to 2e-10 relative (2e-12 for s = 1 below x = 13, 1e-12 for s >= 2 below
x = 1), s < 1 to 1e-10 (2e-11
from s = 0.999 on below x = 2 - s), the quadrature of other s > 1 to 1e-9 from x = 0.01 on. A case whose seventh digit lies too close to a
rounding boundary for that error is refused.

../scripts/accuracy.table: seeded random points over the whole range and
densely where a method switches or cancels (x = 2 - s for s < 1, s next
to 1 from below, x = 1 and 13 for integer s, small x for the quadrature),
each printed value checked against mpmath within the readme's bound for
its region (bound below) plus half a unit of the seventh digit shown.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TANQUILO/reference/gen_gexpint.py
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, expint, log10, nstr, floor

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402

FIXTURE = ["# E s x log10(E(s,x))   (mpmath, 25 digits)"]
ss = ["-10", "-5.5", "-3", "-1", "-0.5", "0", "0.5", "0.9", "0.999", "0.9995", "1", "1.5",
      "2", "2.5", "3", "5", "7.3", "10"]
xs = ["1e-7", "0.001", "0.1", "0.5", "0.9", "1", "1.4", "1.5", "2", "5", "12.9", "13",
      "20", "50", "100", "500", "1000"]
for s in ss:
    for x in xs:
        FIXTURE.append("E %s %s %s" % (s, x, nstr(log10(expint(d(s), d(x))), 25)))
with open(os.path.join(HERE, "gexpint.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")


def gamma_bound(s, x):
    """The readme's relative bound for s < 1 at x > 0: 1e-10 (gamma(1-s,x)
    is left out below 1e-10 of Gamma(1-s)); from s = 0.999 on below
    x = 2 - s, where Gamma(1-s) - gamma(1-s,x) cancels and is taken again at
    a higher precision wherever it could be off by more than 1e-11, 2e-11."""
    if s > mpf("0.999") and x < 2 - s:
        return mpf("2e-11")
    return mpf("1e-10")


def integer_bound(s, x):
    """The readme's relative bound for an integer s at x > 0: E1's power
    series below 13 (summed again at a higher precision where it cancels),
    the recurrence from it below 1, the continued fraction otherwise."""
    if s == 1 and x < 13:
        return mpf("2e-12")
    if s >= 2 and x < 1:
        return mpf("1e-12")
    return mpf("2e-10")


def text(s_text, x_text, tab=False):
    """The result as the program shows it."""
    s, x = d(s_text), d(x_text)
    if x == 0:
        return signed_etext(1 / (s - 1), tab) if s > 1 else "+infinity"
    if s < 1:
        err = gamma_bound(s, x)
    elif floor(s) == s:
        err = integer_bound(s, x)
    else:
        assert x >= mpf("0.1"), "the quadrature is good to 4e-10 from x = 0.1 on"
        err = mpf("1e-9")
    return signed_etext(expint(s, x), tab, err)


CASES = [("2", "0"), ("3", "0"), ("1.5", "0"), ("1", "0"), ("0.5", "0"), ("-3", "0"),
         ("0", "1"), ("1", "1"), ("1", "13"), ("1", "20"), ("2", "1"), ("0.5", "1"),
         ("-1", "1"), ("1.5", "1"), ("0.5", "1000"), ("-10", "1000"),
         ("10", "1000"), ("10", "500"), ("10", "100"), ("10", "12.9"), ("2", "12.9"),
         ("1", "12.9")]
print("# s x -> E(s,x)")
for s, x in CASES:
    print(s, x, text(s, x))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "GENERALIZED EXPONENTIAL INTEGRAL", True: "一般化指数積分"}


def table(s_text, lo, hi, n):
    """The heading lines and one row per point of x."""
    rows = [trimmed_real(x) + "\t" + text(s_text, repr(x), True) for x in tab_points(lo, hi, n)]
    return ["", " s = " + trimmed_real(float(s_text)), "", " x\t E(s,x)"] + rows


for jpn, lang in ((False, "en"), (True, "ja")):
    write("save_%s.expected.txt" % lang,
          [HEAD[jpn], "   x = 1", "   s = -1", "   E(s,x) = " + text("-1", "1")])
    # The presets 1 to 11 in 10 divisions, s = 1.
    write("tab_%s.expected.xls" % lang, [HEAD[jpn]] + table("1", 1.0, 11.0, 10))
    if not jpn:
        # Esc at once: the heading block and the first row.
        write("esc_en.expected.xls", [HEAD[jpn]] + table("1", 1.0, 11.0, 10)[:5])
        # A non-integer s by the quadrature: x from 1 to 2 in 10 divisions.
        write("tab_s25_en.expected.xls", [HEAD[jpn]] + table("2.5", 1.0, 2.0, 10))
        # A negative s and x from 0: the first row is +infinity.
        write("tab_sminus2_en.expected.xls", [HEAD[jpn]] + table("-2", 0.0, 10.0, 10))



# The accuracy table.
def bound(s, x):
    """The readme's relative bound for E(s,x), x > 0."""
    if s < 1:
        return gamma_bound(s, x)
    if floor(s) == s:
        return integer_bound(s, x)
    if x >= mpf("0.01"):
        return mpf("1e-9")
    if x >= mpf("1e-5"):
        return mpf("1e-6")
    return mpf("2e-5") if s < 3 else mpf("1e-8")


def expected_line(s_text, x_text):
    s, x = d(s_text), d(x_text)
    if x == 0:
        return text(s_text, x_text)
    return expect_line(expint(s, x), bound(s, x))


def accuracy_table():
    rng = random.Random(71)

    def text9(v, decimals):
        t = ("%.*f" % (decimals, v))[:9].rstrip("0").rstrip(".")
        return "0" if t in ("", "-0") else t

    def x_log(lo, hi):
        return text9(10 ** rng.uniform(math.log10(lo), math.log10(hi)), 7)

    def case(title, points):
        script, expected = [], []
        for s_text, x_text in points:
            script += ["paste 101 " + x_text, "paste 102 " + s_text, "click 107", "print 103"]
            expected.append(expected_line(s_text, x_text))
        return ["", "=== " + title] + script + ["--- expected"] + expected

    whole = [(text9(rng.uniform(-10, 10), 6), x_log(1e-7, 1000)) for _ in range(150)]
    below_one = [(text9(1 - 10 ** rng.uniform(-7, -1), 7), text9(rng.uniform(0.3, 1.1), 7)) for _ in range(60)]
    below_one += [(text9(1 - 10 ** rng.uniform(-7, -1), 7), x_log(1e-7, 1000)) for _ in range(40)]
    switch = []
    for _ in range(50):
        s = float(text9(rng.uniform(-10, 0.999), 6))
        switch.append((repr(s), text9((2 - s) * (1 + rng.uniform(-1e-3, 1e-3)), 6)))
    integer = [(str(rng.randint(1, 10)), x_log(1e-7, 1000)) for _ in range(60)]
    integer += [(str(rng.randint(1, 10)), text9(c * (1 + rng.uniform(-0.05, 0.05)), 6))
                for c in (1, 13) for _ in range(30)]
    integer += [("1", text9(rng.uniform(5, 13), 6)) for _ in range(30)]

    def s_frac(lo, hi):
        while True:
            s = text9(rng.uniform(lo, hi), 6)
            if float(s) != math.floor(float(s)):
                return s

    small_x = [(s_frac(1, 3), text9(rng.randint(1, 99) * 1e-7, 7)) for _ in range(60)]
    small_x += [(s_frac(3, 10), text9(rng.randint(1, 99) * 1e-7, 7)) for _ in range(20)]
    small_x += [(s_frac(1, 10), x_log(1e-5, 0.01)) for _ in range(60)]
    small_x += [("1.5", "0.0000001"), ("1.4613", "0.0000001"), ("1.0001", "0.00001")]
    zero = [(s, "0") for s in ("-3", "0.5", "1", "1.5", "2", "9.99")]

    table = ["# TANQUILO: E(s,x) against mpmath within the readme's bound for its",
             "# region plus half a unit of the seventh digit shown. Generated by",
             "# reference/gen_gexpint.py; do not edit."]
    table += case("random points over the whole range", whole)
    table += case("s below 1 and next to it: Gamma(a) - gamma(a,x) cancels", below_one)
    table += case("s below 1, both sides of x = 2 - s: series and continued fraction", switch)
    table += case("integer s, and around x = 1 and x = 13", integer)
    table += case("non-integer s above 1 at small x: the quadrature", small_x)
    table += case("x = 0", zero)
    with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as out:
        out.write("\n".join(table) + "\n")


accuracy_table()
