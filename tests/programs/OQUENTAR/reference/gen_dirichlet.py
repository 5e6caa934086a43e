#!/usr/bin/env python3
"""Reference values of Dirichlet's beta, eta and lambda functions, and the
expected files of the OQUENTAR headless-calc scripts.

    Beta(x)   = dirichlet(x, [0, 1, 0, -1])
    Eta(x)    = altzeta(x)
    Lambda(x) = (1 - 2^-x) zeta(x)

Computed with mpmath at 40 significant digits: the fixture at the decimals
typed, the tabulations at the doubles of their points. Each line of
dirichlet.txt, the kernel test's fixture, is

    x lnB sB textB lnE sE textE lnL sL textL

with, per function, the natural logarithm of its magnitude ("zero" for an
exact 0), its sign and its E-notation (seven significant digits, trailing
zeros dropped; "-" within 1e-10 relative of a rounding boundary of the
seventh digit). Negative points lie at least 1e-3 from an integer or are
integers, where the values that vanish are exactly 0 (Eta and Lambda at even
x, Beta at odd x).

The tabulations evaluate the points j * step + min (80-bit, stored as
doubles), then 0 for a point within a tenth of the step of 0, and 1 or a
negative integer for a point within 5e-12 of it; the row of x = 1 has a
blank for Lambda.

points.txt, the kernel test's grids of the point rule, has one line

    kind point textB textE textL

per point (tabulation texts, "_" for the blank before a non-negative one):
kind "near" for a random point within 5e-12 of a negative integer n (a few
units of 2^-52 of n away, as j * step + min lands), evaluated at n; "far"
for a random point just outside that band (1e-10 to 0.5 from a negative
integer), evaluated at itself, with its texts where the kernel keeps 1e-11
(at least 1e-3 from the integer) and "-" closer in.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/OQUENTAR/reference/gen_dirichlet.py
"""
import math
import os
import sys

import random

from mpmath import mp, mpf, dirichlet, altzeta, zeta, log, nstr, fabs, floor

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, d, signed_etext, value_texts, tab_points, trimmed_real, write_crlf  # noqa: E402

X = ["-100", "-99", "-50.5", "-33.3", "-10", "-7.25", "-3", "-2", "-1.5", "-1",
     "-0.999", "-0.5", "-0.000001", "-0.0000001", "0", "0.0000001", "0.1", "0.5", "0.75",
     "0.9999999", "1", "1.0000001", "1.5", "2", "3", "4.4", "10", "17.5", "33",
     "64.125", "99.9", "100"]


def values(x):
    """(Beta, Eta, Lambda) at x (a decimal text, or a double); None for Lambda
    at its pole."""
    x = mpf(x)
    if x == 0:
        return mpf("0.5"), mpf("0.5"), mpf(0)
    if x == 1:
        return mpf(dirichlet(1, [0, 1, 0, -1])), log(2), None
    b = dirichlet(x, [0, 1, 0, -1])
    e = altzeta(x)
    l = (1 - mpf(2) ** -x) * zeta(x)
    if x < 0 and x == floor(x):
        if int(x) % 2 == 0:
            e, l = mpf(0), mpf(0)
        else:
            b = mpf(0)
    return b, e, l


def text(v, tab=False):
    """v in the calculator's signed E-notation; a value within 2.5e-11
    relative of a rounding boundary (the method's error) is refused. A value
    that is exactly a tie of the seventh digit (Eta(-17) = 800572.75 and
    Beta(-12) = 1351382.5, rationals with eight significant digits) has two
    texts equally right; such a value is taken just below its magnitude, the
    side the functional equation's rounding in 80 bits reaches."""
    if v != 0 and Rounded(log(fabs(v), 10)).off_boundary() < mpf("1e-30"):
        shown, tabulating = value_texts(v * (1 - mpf("1e-20")))
        return tabulating.replace("_", " ", 1) if tab else shown
    return signed_etext(v, tab, mpf("2.5e-11"))


def texts(x, tab=False):
    b, e, l = values(x)
    lam = (" undefined" if tab else "undefined") if l is None else text(l, tab)
    return text(b, tab), text(e, tab), lam


def fixture_lines():
    lines = ["# x lnB sB textB lnE sE textE lnL sL textL (mpmath, 40 digits)"]
    for xs in X:
        if xs == "1":
            continue
        fields = [xs]
        for v in values(xs):
            if v == 0:
                fields += ["zero", "+", "0E+00"]
                continue
            r = Rounded(log(fabs(v), 10))
            t = ("-" if v < 0 else "") + r.text() if r.off_boundary() > mpf("1e-10") else "-"
            fields += [nstr(log(fabs(v)), 25), "-" if v < 0 else "+", t]
        lines.append(" ".join(fields))
    return lines


def snapped(p, step):
    """The point the tabulation evaluates."""
    with mp.workprec(64):
        tenth = mpf(0.1) * mpf(step)
        if -tenth <= mpf(p) <= tenth:
            return 0.0
    n = float(round(p))
    if (n == 1 or -100 <= n <= -1) and abs(p - n) <= 5e-12:
        return n
    return p


def point_lines():
    """The grids of points.txt (fixed seed)."""
    rng = random.Random(63)
    lines = ["# kind point textB textE textL (mpmath, 40 digits; tabulation texts, _ = blank)"]
    for _ in range(40):
        n = rng.randint(-100, -1)
        ulp = math.ulp(float(n))
        p = float(n) + rng.choice([-1, 1]) * rng.randint(1, 40) * ulp
        lines.append(" ".join(["near", repr(p)] + [t.replace(" ", "_", 1) for t in texts(float(n), True)]))
    for k in range(50):
        n = rng.randint(-100, -1)
        d = 10 ** rng.uniform(-10, -3) if k < 20 else rng.uniform(1e-3, 0.5)
        p = float(n) + rng.choice([-1, 1]) * d
        if p < -100:
            p = float(n) + d
        fields = ["far", repr(p)]
        try:
            fields += [t.replace(" ", "_", 1) for t in texts(p, True)] if d >= 1e-3 else ["-"] * 3
        except AssertionError:
            fields += ["-"] * 3
        lines.append(" ".join(fields))
    return lines


HEADING = {"en": "DIRICHLET'S THREE FUNCTIONS", "ja": "ディリクレの３関数"}


def save_file(name, lang, x):
    x = float(x)
    b, e, l = texts(x)
    write_crlf(os.path.join(SCRIPTS, name),
               [HEADING[lang], "   x = " + trimmed_real(x), "   Beta(x) = " + b, "   Eta(x) = " + e,
                "   Lambda(x) = " + l])


def tab_file(name, lang, lo, hi, n, rows=None):
    lines = [HEADING[lang], "", " x\t Beta(x)\t Eta(x)\t Lambda(x)"]
    lo, hi = float(lo), float(hi)
    step = (hi - lo) / n
    for p in tab_points(lo, hi, n)[:rows]:
        x = snapped(p, step)
        b, e, l = texts(x, True)
        if "undefined" in l:
            l = " "
        lines.append("\t".join([trimmed_real(x), b, e, l]))
    write_crlf(os.path.join(SCRIPTS, name), lines)


if __name__ == "__main__":
    with open(os.path.join(HERE, "dirichlet.txt"), "w") as out:
        out.write("\n".join(fixture_lines()) + "\n")
    with open(os.path.join(HERE, "points.txt"), "w") as out:
        out.write("\n".join(point_lines()) + "\n")
    save_file("save_en.expected.txt", "en", "0.5")
    save_file("save_ja.expected.txt", "ja", "-50.5")
    save_file("save_pole_en.expected.txt", "en", "1")
    tab_file("tab_0_10_en.expected.xls", "en", "0", "10", 10)
    tab_file("tab_m1_1_en.expected.xls", "en", "-1", "1", 20)
    tab_file("tab_near1_en.expected.xls", "en", "0.1", "1.9", 50)
    tab_file("tab_quirk_en.expected.xls", "en", "0.05", "10", 10)
    tab_file("tab_ja.expected.xls", "ja", "-10", "10", 20)
    # The points next to the negative integers, evaluated at them.
    tab_file("tab_m100_100_en.expected.xls", "en", "-100", "100", 1000)
    # Esc held from the start: the row in hand is written.
    tab_file("tab_esc_en.expected.xls", "en", "0", "10", 100, rows=1)
