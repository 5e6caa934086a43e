#!/usr/bin/env python3
"""Reference values of I_v(x) and K_v(x) for CIRVANTO, and the expected
results of its headless-calc scripts, from mpmath.

mpmath besseli and besselk at 50 significant digits, at the doubles the
program reads (each input text converted to a double first).

modified_bessel.txt, the kernel test's fixture; lines:
    I  v  x  value
    K  v  x  value
printed to 30 digits.

The scripts' expected files (../scripts/*.expected.*) and the tables
../scripts/values.table (Calculation by recursion, every digit, in both
languages), ../scripts/cancellation.table (the points where the
reflection formula and Poisson's integral of an order below 1/2 lost
digits, and their neighbours) and ../scripts/cancellation_grid.table
(random points, seed 63, in those regions and just outside them) are
written too. A case whose seventh digit lies within 1e-12
(relative; 2e-9 for K by the integral method) of a rounding boundary is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/CIRVANTO/reference/gen_modified_bessel.py
"""
import os
import sys

from mpmath import mp, mpf, besseli, besselk, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def value(kind, v, x):
    # I_-n = I_n and K_-v = K_v: mpmath's own route for a negative integer
    # order of I does not end at the tiny arguments.
    v = d(v)
    if kind == "K" or v == int(v):
        v = abs(v)
    if kind == "I":
        return besseli(v, d(x), maxprec=40000)
    return besselk(v, d(x), maxprec=40000)


def text(val, tab=False, err=mpf("1e-12")):
    """The signed text of val; err bounds the relative error."""
    return signed_etext(val, tab, err)


# The fixture: orders and arguments across the domain, with the method
# switch at x = 11 and a grid of negative non-integer orders above it.
ORDERS = ["0", "1", "2", "-3", "7", "-50", "100", "-100", "0.5", "-0.5", "0.3", "-0.7",
          "2.05", "2.95", "-2.5", "10.25", "-10.25", "45.7", "-45.7", "99.5", "-99.5", "-99.1"]
XS = ["1e-10", "0.0000001", "0.001", "0.5", "1", "3.7", "10.99", "11", "12", "20", "55.5", "100"]
rows = ["# I|K v x value   (mpmath besseli / besselk, 50 digits)"]
for kind in ("I", "K"):
    for v in ORDERS:
        for x in XS:
            rows.append("%s %s %s %s" % (kind, v, x, nstr(value(kind, v, x), 30)))
for v in ["-0.1", "-1.5", "-7.7", "-20.5", "-33.3", "-64.9", "-88.8"]:
    for x in ["11.5", "15", "30", "70", "99.9"]:
        rows.append("I %s %s %s" % (v, x, nstr(value("I", v, x), 30)))
# K by recursion for non-integer orders near an integer below x = 11, where
# the reflection formula cancels and the kernel takes the K integral instead.
for v in ["2.01", "1.000002", "2.000001", "99.000001", "7.9999", "50.02", "0.3"]:
    for x in ["0.5", "4", "9.35", "10.58", "10.8", "10.99"]:
        rows.append("K %s %s %s" % (v, x, nstr(value("K", v, x), 30)))
# I of orders 0 < |v| < 1/2, which the integral method takes through I_(a+1)
# and I_(a+2).
for v in ["0.1", "0.0001", "0.01", "-0.1", "0.45", "-0.3", "-0.000001"]:
    for x in ["1e-10", "0.001", "0.5", "1", "10.99", "30", "100"]:
        rows.append("I %s %s %s" % (v, x, nstr(value("I", v, x), 30)))
with open(os.path.join(HERE, "modified_bessel.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")

# Calculation by recursion through the window: every digit.
VALUES = [
    ("I", "0", "1"), ("K", "0", "1"), ("I", "0.5", "1"), ("K", "0.5", "1"),
    ("I", "-0.5", "1"), ("K", "-0.5", "1"), ("I", "-2.5", "3"), ("K", "-2.5", "3"),
    ("I", "2.05", "1"), ("K", "2.05", "1"), ("I", "2.95", "1"), ("K", "2.95", "1"),
    ("I", "2.5", "10.99"), ("K", "2.5", "10.99"), ("I", "2.5", "11"), ("K", "2.5", "11"),
    ("K", "0", "12"), ("K", "0", "10.99"), ("K", "0", "11"), ("K", "0.5", "11"),
    ("I", "0", "100"), ("K", "0", "100"), ("I", "100", "100"), ("K", "100", "100"),
    ("I", "-100", "100"), ("K", "-100", "100"), ("I", "-99.5", "100"), ("K", "-99.5", "100"),
    ("I", "-99.5", "20"), ("I", "-30.5", "20"), ("I", "-99.5", "50"), ("I", "-50.5", "100"),
    ("I", "-0.5", "12"), ("I", "100", "0.0000001"), ("K", "100", "0.0000001"),
    ("I", "-99.5", "0.0000001"), ("K", "-99.5", "0.0000001"), ("I", "-2", "3"), ("I", "2", "3"),
]
lines = ["# CIRVANTO: Calculation by recursion, against mpmath besseli and besselk.",
         "# Written by reference/gen_modified_bessel.py; do not edit.", ""]
for lang in ("en", "ja"):
    for kind, v, x in VALUES:
        lines.append("=== %s_%s(%s) by recursion, %s" % (kind, v, x, lang))
        if lang == "ja":
            lines.append("lang ja")
        lines += ["type 101 " + v, "type 102 " + x]
        if kind == "K":
            lines.append("click 108")
        lines += ["click 107", "print 103", "--- expected", text(value(kind, v, x)), ""]
with open(os.path.join(SCRIPTS, "values.table"), "w") as out:
    out.write("\n".join(lines))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {("I", False): "MODIFIED BESSEL FUNCTION Iv(x)", ("I", True): "変形ベッセル関数 Iv(x)",
        ("K", False): "MODIFIED BESSEL FUNCTION Kv(x)", ("K", True): "変形ベッセル関数 Kv(x)"}
METHOD = {False: " - calculation by recursion -", True: " - 漸化式による計算 -"}
INTEGRALS = mpf("2e-9")  # K by integrals: a relative 2e-9

for jpn, lang in ((False, "en"), (True, "ja")):
    # Save: I_-2.5(3) by recursion, K_1(2) by integrals.
    write("save_i_%s.expected.txt" % lang,
          [HEAD["I", jpn], "   v = -2.5", "   x = 3", "   Iv(x) = " + text(value("I", "-2.5", "3"))])
    write("save_k_%s.expected.txt" % lang,
          [HEAD["K", jpn], "   v = 1", "   x = 2",
           "   Kv(x) = " + text(value("K", "1", "2"), False, INTEGRALS)])
    # Tabulation by recursion: I_2.5 over [0, 10] in 10 divisions; I_2.5(0)
    # is exactly 0.
    points = tab_points(0.0, 10.0, 10)
    rows = [trimmed_real(x) + "\t" + (" 0.000000E+00" if x == 0 else text(value("I", "2.5", repr(x)), True))
            for x in points]
    write("tab_i_rec_%s.expected.xls" % lang,
          [HEAD["I", jpn], METHOD[jpn], "", " v = 2.5", "", " x\t Iv(x)"] + rows)
    # Tabulation by integrals: K_1.5 over [0, 10]; K at x = 0 is +infinity.
    rows = ["0\t+infinity"] + [trimmed_real(x) + "\t" + text(value("K", "1.5", repr(x)), True, INTEGRALS)
                               for x in points[1:]]
    write("tab_k_int_%s.expected.xls" % lang,
          [HEAD["K", jpn], "", " v = 1.5", "", " x\t Kv(x)"] + rows)


# The regions where the prescribed method cancels: each row of the trouble
# tables (fails with the plain method, passes with the mend) and the rows
# around it that keep their text.
def case(lines, kind, v, x, recursion, lang="en", err=None, prefix=""):
    lines.append("=== %s%s_%s(%s) by %s" % (prefix, kind, v, x, "recursion" if recursion else "integrals")
                 + (", ja" if lang == "ja" else ""))
    if lang == "ja":
        lines.append("lang ja")
    if not recursion:
        lines.append("click 109")
    lines += ["type 101 " + v, "type 102 " + x]
    if kind == "K":
        lines.append("click 108")
    lines += ["click 107", "print 103", "--- expected", text(value(kind, v, x), False, err or error(kind, v)), ""]


def error(kind, v):
    """The method's measured worst relative error with a margin: K by
    recursion (below x = 11 the reflection where it holds its digits, else
    the integral) 1e-8; I by integrals of an order 0 < |v| < 1/2 (through
    I_(a+1) and I_(a+2)) 1e-9, of other orders 1e-7 (4e-8 just above 1/2 at
    tiny x)."""
    if kind == "K":
        return mpf("1e-8")
    return mpf("1e-9") if 0 < abs(float(v)) < 0.5 else mpf("1e-7")


TROUBLE = [
    # K by recursion, non-integer order, x < 11.
    ("K", "2.01", "10.99", True), ("K", "1.000002", "10.58", True), ("K", "2.000001", "9.35", True),
    ("K", "0.3", "10.99", True), ("K", "99.000001", "10.8", True),
    ("K", "2.01", "4", True), ("K", "2.05", "1", True), ("K", "2.01", "11", True),
    # I by integrals, 0 < |v| < 1/2.
    ("I", "0.1", "0.5", False), ("I", "0.0001", "1", False), ("I", "0.01", "10.99", False),
    ("I", "-0.1", "30", False), ("I", "0.5", "1", False, mpf("2e-8")), ("I", "0.6", "1", False, mpf("2.5e-9")),
]
lines = ["# CIRVANTO: where the prescribed method forms a small value as the difference",
         "# of much larger ones, or misses an endpoint singularity of its integrand.",
         "# K by recursion of a non-integer order below x = 11 (the reflection formula",
         "# there, or the K integral where it cancels); I by integrals of an order",
         "# 0 < |v| < 1/2 (through I_(a+1) and I_(a+2)). The last rows of each group",
         "# (K_2.01(4), K_2.05(1), K_2.01(11); I_0.5(1), I_0.6(1)) lie outside and keep",
         "# their method.",
         "# Written by reference/gen_modified_bessel.py (mpmath); do not edit.", ""]
# I_0.5(1) and I_0.6(1) lie 4e-8 and 3e-9 from a rounding boundary; the
# trapezoid rule's errors there are 1.7e-8 and 2.5e-9 (the integrand has a
# slope or an infinite second derivative at th = 0).
for row in TROUBLE:
    case(lines, *row[:4], err=row[4] if len(row) > 4 else None)
case(lines, "K", "2.01", "10.99", True, "ja")
case(lines, "I", "0.0001", "1", False, "ja")
with open(os.path.join(SCRIPTS, "cancellation.table"), "w") as out:
    out.write("\n".join(lines))


def clear(kind, v, x, rel):
    """The value lies farther than rel (relative) from a rounding boundary of
    its seventh digit."""
    val = value(kind, v, x)
    from mpmath import log10
    return Rounded(log10(abs(val))).off_boundary() > rel


def draw(rng, make, kind, recursion, count, rel):
    """count points from make(rng) -> (v, x) texts, each clear of a rounding
    boundary by rel and none twice."""
    points = []
    while len(points) < count:
        v, x = make(rng)
        if (v, x) in points or float(x) == 0 or not clear(kind, v, x, rel):
            continue
        points.append((v, x))
    return [(kind, v, x, recursion) for v, x in points]


def near_integer_order(rng):
    """A non-integer order, mostly within 1e-7 ... 0.1 of an integer; the text
    fits the edit's nine characters."""
    n = rng.randint(0, 99)
    if rng.random() < 0.6:
        dist = 10 ** rng.uniform(-6 if n >= 10 else -7, -1) * rng.choice([-1, 1])
    else:
        dist = rng.uniform(-0.5, 0.5)
    digits = 6 if n >= 10 else 7
    v = "%.*f" % (digits, n + dist)
    v = v.rstrip("0")
    if float(v) <= 0 or float(v) == int(float(v)) or float(v) > 100:
        return near_integer_order(rng)
    return v


def trimmed(v, digits):
    return ("%.*f" % (digits, v)).rstrip("0").rstrip(".")


def k_inside(rng):
    x = rng.uniform(5, 11) if rng.random() < 0.7 else 10 ** rng.uniform(-4, 1.04)
    x = min(x, 10.9999)
    return near_integer_order(rng), trimmed(x, 4)


def k_outside(rng):
    # From x = 11 (the asymptotic series) or an integer order below it.
    if rng.random() < 0.5:
        return near_integer_order(rng), trimmed(rng.uniform(11, 11.5), 4)
    return str(rng.randint(0, 100)), trimmed(rng.uniform(9, 10.9999), 4)


def i_inside(rng):
    a = rng.uniform(0, 0.5) if rng.random() < 0.6 else 10 ** rng.uniform(-6, -0.31)
    x = rng.uniform(0, 100) if rng.random() < 0.6 else 10 ** rng.uniform(-6, 2)
    v = trimmed(a * rng.choice([-1, 1]), 6)
    if float(v) == 0 or abs(float(v)) >= 0.5:
        return i_inside(rng)
    return v, trimmed(min(x, 100), 4 if x >= 1 else 7)


def i_outside(rng):
    # Orders from 1/2 to 0.6 and the order 0.
    a = 0 if rng.random() < 0.2 else rng.uniform(0.5, 0.6)
    x = rng.uniform(0, 100) if rng.random() < 0.6 else 10 ** rng.uniform(-6, 2)
    return trimmed(a * rng.choice([-1, 1]), 6), trimmed(min(x, 100), 4 if x >= 1 else 7)


import random  # noqa: E402

rng = random.Random(63)
GRIDS = [
    ("inside", draw(rng, k_inside, "K", True, 40, mpf("1e-8"))),
    ("inside", draw(rng, i_inside, "I", False, 40, mpf("1e-9"))),
    ("outside", draw(rng, k_outside, "K", True, 20, mpf("1e-8"))),
    ("outside", draw(rng, i_outside, "I", False, 20, mpf("1e-7"))),
]
lines = ["# CIRVANTO: random points (seed 63) in each region where the method was",
         "# mended (\"inside\": K by recursion of a non-integer order below x = 11; I by",
         "# integrals of an order 0 < |v| < 1/2) and just outside it (\"outside\": K by",
         "# recursion from x = 11 to 11.5 or of an integer order from x = 9; I by",
         "# integrals of the order 0 and of 1/2 <= |v| <= 0.6), each clear of a rounding",
         "# boundary of its seventh digit by more than the method's error; every text is",
         "# mpmath's.",
         "# Written by reference/gen_modified_bessel.py; do not edit.", ""]
for where, points in GRIDS:
    for kind, v, x, recursion in points:
        case(lines, kind, v, x, recursion, prefix=where + ": ")
with open(os.path.join(SCRIPTS, "cancellation_grid.table"), "w") as out:
    out.write("\n".join(lines))
