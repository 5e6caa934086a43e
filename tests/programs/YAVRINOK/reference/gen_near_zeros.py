#!/usr/bin/env python3
"""YAVRINOK where its sums cancel: the expected texts of
../scripts/near_zeros.table and the tabulations of ../scripts/rows_near_zeros.table
(their rows_*_en.expected.xls), from mpmath.

The points are those where the parts the kernel adds are far larger than
their sum:

  - the exponent 1/s next to the zeros of As and Ac (the boundary terms of
    the integration by parts, and the integral of the exponent 1/2, cancel),
    x the decimals of nine characters nearest to each zero and a few units
    of their last place on either side; the zeros found here by mpmath;
  - the exponent 1/2 at x = 16, 64, 144, ..., where Ac is exactly 0
    (h = pi sqrt(x) / 2 a multiple of 2 pi), and next to them;
  - the exponent 1/s for x below 1e-5, where the boundary terms and the
    constant cancel;
  - an exponent s just above 1 with x next to the even numbers, where
    Gamma(1/s) sin or cos(pi / (2s)) and the asymptotic tail (or the power
    series' terms) nearly cancel;
  - d = pi x^s / 2 just above 16, where the asymptotic tail ends as its
    terms begin to grow.

Each value is the integral at the decimals s and x typed (the program takes
them so), by

    Ac(x) + i As(x) = e (2/pi)^e exp(i pi e / 2) gammainc(e, 0, -i d),

e = 1/p, d = pi x^p / 2, at 80 digits (120 where the value is small against
x), rounded to seven digits; an exact zero is 0E+00. A point whose value
lies within the readme's bound (BOUND, relative) of a rounding boundary of
its seventh digit is refused and another taken; a tabulation whose row lies
so close stops the script.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/YAVRINOK/reference/gen_near_zeros.py
"""
import os
import random
import sys
from decimal import Decimal

from mpmath import mp, mpf, mpc, exp, findroot, gammainc, pi, sinpi, sqrt

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_file, write_rows_script  # noqa: E402

mp.dps = 80
# The readme's bound beyond the rounding of the seventh digit, relative.
BOUND = mpf("2e-10")
HALF = ["1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"]


def integrals(reciprocal, s_text, x):
    """As and Ac at the decimals s_text and x (a text or a Decimal)."""
    s, x = mpf(s_text), mpf(str(x))
    if x == 0:
        return mpf(0), mpf(0)
    if s == 1:
        return 4 / pi * sinpi(x / 4) ** 2, 2 / pi * sinpi(x / 2)
    p = 1 / s if reciprocal else s
    e = 1 / p
    if reciprocal and s == 2:
        # exponent 1/2: 8/pi^2 (sin h - h cos h) and 8/pi^2 (h sin h + cos h - 1),
        # h = pi sqrt(x) / 2, exactly 0 where cos h = 1
        r = sqrt(x)
        h = pi * r / 2
        sh, ch = sinpi(r / 2), sinpi((r + 1) / 2)
        return 8 / pi ** 2 * (sh - h * ch), 8 / pi ** 2 * (h * sh + ch - 1)
    with mp.workdps(120):
        d = pi * x ** p / 2
        v = e * (2 / pi) ** e * exp(mpc(0, 1) * pi * e / 2) * gammainc(e, 0, mpc(0, -1) * d)
    return +v.imag, +v.real


def text(v, tab=False):
    if v == 0:
        return " 0.000000E+00" if tab else "0E+00"
    return signed_etext(v, tab, BOUND)


def texts_or_none(reciprocal, s_text, x_text):
    """Both expected texts, or None where either lies within BOUND of a
    rounding boundary."""
    try:
        return [text(v) for v in integrals(reciprocal, s_text, x_text)]
    except AssertionError:
        return None


def nine(x, places):
    """x as typed with places decimals, None beyond nine characters."""
    t = "%.*f" % (places, x)
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t if len(t) <= 9 else None


def near(x):
    """The typed decimals of nine characters next to x: the nearest and
    1, 3 and 20 units of its last place on either side."""
    places = 8 - len(str(int(x)))
    unit = 10.0 ** -places
    out = []
    for k in (0, 1, -1, 3, -3, 20, -20):
        t = nine(round(x / unit) * unit + k * unit, places)
        if t is not None and 0 < float(t) <= 1000 and t not in out:
            out.append(t)
    return out


def reciprocal_zeros(s_text, count):
    """The first zeros of As and Ac with the exponent 1/s (x up to 1000):
    sign changes on a grid even in h = pi x^(1/s) / 2, refined."""
    s = mpf(s_text)
    zeros = []
    with mp.workdps(30):
        hmax = pi / 2 * mpf(1000) ** (1 / s)
        n = 400
        xs = [(2 * (hmax * i / n) / pi) ** s for i in range(1, n + 1)]
        xs[-1] = mpf(1000)
        vals = [integrals(True, s_text, x) for x in xs]
        for k in (0, 1):
            found = []
            for i in range(1, n):
                if vals[i - 1][k] * vals[i][k] < 0 and len(found) < count:
                    found.append(findroot(lambda t: integrals(True, s_text, t)[k], (xs[i - 1], xs[i]),
                                          solver="illinois"))
            zeros += [(k, float(z)) for z in found]
    return zeros


def case(name, reciprocal, points):
    """A table case: each point (s, x) typed, calculated and both results
    printed; refused points left out."""
    script = ["click 109"] if reciprocal else []
    expected = []
    for s_text, x_text in points:
        t = texts_or_none(reciprocal, s_text, x_text)
        if t is None:
            continue
        script += ["paste 101 " + x_text, "paste 102 " + s_text, "click 108", "print 103", "print 104"]
        expected += t
    return name, script, expected


def table():
    rng = random.Random(84)
    cases = []
    for s in HALF:
        if s == "2":
            continue
        points = []
        for _, z in reciprocal_zeros(s, 2):
            points += [(s, x) for x in near(z)]
        cases.append(case("exponent 1/%s next to the zeros of As and Ac" % s, True, points))
    points = []
    for _, z in reciprocal_zeros("2", 3):
        if abs(z - round(z)) > 1e-6:
            points += [("2", x) for x in near(z)]
    cases.append(case("exponent 1/2 next to the zeros of As and Ac", True, points))
    exact = ["16", "64", "144", "256", "400", "576", "784"]
    cases.append(case("exponent 1/2 where Ac is exactly 0, and next to it", True,
                      [("2", x) for x in exact] + [("2", x) for x in
                       ("15.999999", "16.000001", "63.999999", "64.000001", "143.99999", "144.00001",
                        "783.99999", "784.00001")]))
    small = ["0.0000001", "0.0000002", "0.0000005", "0.0000013", "0.000004", "0.0000099", "0.00003",
             "0.0001734", "0.001"]
    cases.append(case("exponent 1/s for small x, where the parts cancel", True,
                      [(s, x) for s in HALF for x in small]))
    ones = ["1.0000001", "1.0000002", "1.000001", "1.00001", "1.0001"]
    points = [(s, x) for s in ones for x in ("4", "8", "24", "100", "496", "998", "1000")]
    for _ in range(40):
        k = rng.randint(1, 500)
        x = nine(2 * k + rng.choice((-1, 1)) * rng.randint(1, 999) * 10.0 ** -rng.randint(3, 5), 5)
        if x is not None and 0 < float(x) <= 1000:
            points.append((rng.choice(ones), x))
    cases.append(case("exponent s next to 1, x next to the even numbers", False, points))
    points = []
    while len(points) < 40:
        s = nine(rng.uniform(1, 5), 7)
        x = nine((2 * rng.uniform(16, 25) / float(pi)) ** (1 / float(s)), 7)
        if s is not None and x is not None:
            points.append((s, x))
    cases.append(case("exponent s with d just above 16, where the tail ends early", False, points))
    path = os.path.join(SCRIPTS, "near_zeros.table")
    with open(path, "w") as out:
        out.write("# YAVRINOK where its sums cancel: next to the zeros of the 1/s mode, at\n"
                  "# the exact zeros of Ac with exponent 1/2, the 1/s mode for small x, s\n"
                  "# just above 1 next to the even x, and d just above 16. Each text is the\n"
                  "# integral at the decimals typed, rounded to seven digits, written by\n"
                  "# reference/gen_near_zeros.py (mpmath).\n")
        for name, script, expected in cases:
            out.write("\n=== %s\n" % name)
            out.write("\n".join(script) + "\n--- expected\n" + "\n".join(expected) + "\n")


HEADING = {False: ["GENERALIZED FRESNEL INTEGRALS", "", " s = %s", "", " x\t As(x)\t Ac(x)"],
           True: ["GENERALIZED FRESNEL INTEGRALS", "", " 1/s = 1/%s", "", " x\t As(x)\t Ac(x)"]}
# (file name, 1/s mode, s, minimum, maximum, divisions index, divisions, what lies there)
TABLES = [
    ("rows_rec2_x64", True, "2", "63.99999", "64.00001", 3, 100, "the zero of Ac at x = 64"),
    ("rows_rec15_x10", True, "1.5", "10.5595", "10.5596", 3, 100, "the zero of As near x = 10.5596"),
    ("rows_s1p_x24", False, "1.0000001", "23.99999", "24.00001", 3, 100,
     "As and Ac small at s = 1.0000001, x = 24"),
]


def rows():
    for name, reciprocal, s, lo, hi, _, n, _ in TABLES:
        heading = [line % s if "%s" in line else line for line in HEADING[reciprocal]]
        write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"), heading, lo, hi,
                        lambda x, r=reciprocal, s=s: [text(v, True) for v in integrals(r, s, x)], n)
    comment = ["# YAVRINOK: tabulation rows where the sums cancel, each the integrals",
               "# at the decimal the row shows. The files' bytes: rows_*_en.expected.xls,",
               "# written by reference/gen_near_zeros.py (mpmath at each row's decimal,",
               "# rounded to seven digits)."]
    write_rows_script(os.path.join(SCRIPTS, "rows_near_zeros.table"), comment,
                      [(name, "%s, %s to %s in %d divisions: %s" % ("1/s = 1/" + s if r else "s = " + s, lo, hi, n, what),
                        (["click 109"] if r else []) + ["type 102 " + s, "dialog 112=%s 113=%s 114=#%d ok" % (lo, hi, idx),
                                                        "save-path %s_en.xls" % name, "click 111"])
                       for name, r, s, lo, hi, idx, n, what in TABLES])


if __name__ == "__main__":
    table()
    rows()
