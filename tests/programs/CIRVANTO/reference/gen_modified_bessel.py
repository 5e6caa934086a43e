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

The accuracy tables ../scripts/accuracy_{i,k}_{recursion,integrals}.table:
random points (seed 71) over the whole ranges and dense ones at x = 11,
where the recursion changes its method, in the regions whose errors the
readme names (K of an integer order just below x = 11, I of a negative order
next to a negative integer from x = 7 to 11, orders below 1/2 and just
above it by integrals, the latter also with x just below 1, where the
trapezoid rule errs most) and next to the zeros of I of a negative order; each
printed value checked against mpmath within the readme's bound for its
region (the BOUNDS below), the true value taken at the decimals typed; by
integrals, next to a zero, also within ABS_NEG of the larger of I_|v| and
(2/pi) sin(|v| pi) K_|v|. The integral method is slow, so its tables are
thinner.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/CIRVANTO/reference/gen_modified_bessel.py
"""
import os
import random
import sys

from mpmath import mp, mpf, besseli, besselk, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402
from accuracy_lines import above_boundary, bound_text, expect_line, shown_half_unit, typed, write_table  # noqa: E402


def value(kind, v, x):
    # I_-n = I_n and K_-v = K_v: mpmath's own route for a negative integer
    # order of I does not end at the tiny arguments.
    v = d(v)
    if kind == "K" or v == int(v):
        v = abs(v)
    if kind == "I":
        return besseli(v, d(x), maxprec=40000)
    return besselk(v, d(x), maxprec=40000)


def typed_value(kind, v, x):
    """The value at the decimals typed, which the program takes (value()
    takes the doubles they become)."""
    v = mpf(v)
    if kind == "K" or v == int(v):
        v = abs(v)
    f = besseli if kind == "I" else besselk
    return f(v, mpf(x), maxprec=40000)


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
# K by integrals where its two halves' steps differ most for their 2000
# panels: orders just below 1 with x just below 1.
for v in ["0.9999999", "0.99", "0.55", "0.5000044"]:
    for x in ["0.994559", "0.99908", "0.9999999"]:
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


# The readme's bounds, relative, by method and region.
BOUNDS = {
    "rec": mpf("1e-10"),           # by recursion, elsewhere
    "rec_k_int_11": mpf("1e-10"),  # K of an integer order, 9 <= x < 11
    "rec_i_neg_11": mpf("1e-10"),  # I of a negative order within 0.01 of an integer from -17 down, 7 <= x < 11
    "int_k": mpf("1e-9"),          # K by integrals
    "int_i_low": mpf("3e-10"),     # I by integrals, integer order or 0 < |v| < 1/2
    "int_i": mpf("8.5e-8"),        # I by integrals, other orders (6.75e-8 measured)
}


# Next to a zero of I of a negative non-integer order: absolute, this
# times the larger of its two terms (by integrals; by recursion None: the
# value is right to its relative bound there too).
ABS_NEG = {True: None, False: mpf("1.2e-9")}


def region(kind, v, x, recursion):
    v, x = float(v), float(x)
    if recursion:
        if kind == "K" and v == int(v) and 9 <= x < 11:
            return "rec_k_int_11"
        if (kind == "I" and v < 0 and v != int(v) and abs(round(v)) >= 17 and 7 <= x < 11
                and abs(v - round(v)) <= 0.01):
            return "rec_i_neg_11"
        return "rec"
    if kind == "K":
        return "int_k"
    return "int_i_low" if v == int(v) or abs(v) < 0.5 else "int_i"


def accuracy_scale(kind, v, x):
    """The larger of the two terms of I of a negative non-integer order."""
    a = abs(d(v))
    if kind == "K" or d(v) >= 0 or a == int(a):
        return None
    return max(abs(besseli(a, d(x), maxprec=40000)),
               abs(2 / mp.pi * mp.sin(a * mp.pi) * besselk(a, d(x), maxprec=40000)))


def wide_bound_text(b):
    """A bound rounded up to three significant digits, any exponent."""
    e = int(mp.floor(mp.log10(b)))
    m = int(mp.ceil(b / mpf(10) ** (e - 2) * (1 + mpf("1e-12"))))
    return "%de%d" % (m, e - 2)


def worst_trapezoid_points():
    """Orders just above 1/2 and x just below 1, where the trapezoid rule of
    Poisson's integral errs most (its value low by up to 6.75e-8): 30 points
    (seed 93) whose true value lies 5.2e-8 to 6.5e-8 above a rounding
    boundary of the seventh digit, so that 5e-8 would not cover them, and
    10 more at random there."""
    rng = random.Random(93)
    near, loose = [], []
    while len(near) < 30 or len(loose) < 10:
        vt = trimmed(0.5 + 10 ** rng.uniform(-7, -3), 7)
        xt = trimmed(rng.uniform(0.9, 0.9999999), 7)
        if float(vt) == 0.5:
            continue
        y = typed_value("I", vt, xt)
        unit = mpf(10) ** (int(mp.floor(mp.log10(y))) - 6)
        above = (y - (mp.floor(y / unit - mpf(1) / 2) + mpf(1) / 2) * unit) / y
        if mpf("5.2e-8") < above < mpf("6.5e-8") and len(near) < 30:
            near.append((vt, xt))
        elif len(loose) < 10:
            loose.append((vt, xt))
    return near + loose


def worst_k_points():
    """Orders just below 1 and x just below 1, where the K integral's two
    halves have the most different steps for their 2000 panels (limits 7.23
    or 7.24 and 7.25 or 7.26): had each half kept its trapezoid sum's error
    at t = 0, K would lie 1.8e-9 below its true value there, and 2.76e-9
    below it with x from 0.9939 to 0.9945. 20 points (seed 97) whose true
    value lies 1.2e-9 to 1.7e-9 above a rounding boundary of the seventh
    digit, 10 with x from 0.9939 to 0.9945 lying 1.9e-9 to 2.6e-9 above one,
    so that such an error would show the digit below, beyond the bound;
    two rows of a table of K_0.5000044 from x = 0.99 to 1.01 that lie just
    above a boundary too, K_0.5000044(0.99908) and K_0.55(0.99902) (1.16e-9
    and 1.01e-9 above it, the latter's bound rounded up finely); and the
    largest orders at the smallest x, where K passes 1E+700 and the
    rounding of the order and of the value's logarithm to doubles leave
    up to 3.8e-13 of it (K_89.94191(0.0000002))."""
    rng = random.Random(97)
    near, worst = [], []
    while len(near) < 20:
        vt = trimmed(rng.uniform(0.995, 0.9999999), 7)
        xt = trimmed(rng.uniform(0.99, 0.9999999), 7)
        if above_boundary(typed_value("K", vt, xt), mpf("1.2e-9"), mpf("1.7e-9")):
            near.append((vt, xt))
    while len(worst) < 10:
        vt = trimmed(rng.uniform(0.999, 0.9999999), 7)
        xt = trimmed(rng.uniform(0.9939, 0.9945), 7)
        if above_boundary(typed_value("K", vt, xt), mpf("1.9e-9"), mpf("2.6e-9")):
            worst.append((vt, xt))
    return (near + worst + [("0.5000044", "0.99908"), ("0.55", "0.99902", "fine")]
            + [("89.94191", "0.0000002"), ("96.32896", "0.0000001"), ("100", "0.0000001"),
               ("-99.99999", "0.0000001")])


def accuracy_tables():
    rng = random.Random(71)

    def case(name, kind, recursion, rows):
        script = [] if recursion else ["click 109"]
        if kind == "K":
            script.append("click 108")
        expected = []
        for row in rows:
            # A third element asks for the bound rounded up to a hundredth
            # of the region's bound rather than a tenth: for a value that
            # lies just past it.
            vt, xt = row[:2]
            assert len(vt) <= 9 and len(xt) <= 9, (vt, xt)
            script += ["paste 101 " + vt, "paste 102 " + xt, "click 107", "print 103"]
            y = typed_value(kind, vt, xt)
            reg = region(kind, vt, xt, recursion)
            b = BOUNDS[reg]
            sc = accuracy_scale(kind, vt, xt)
            line = expect_line(y, b)
            if len(row) > 2 and row[2]:
                line = "~ %s rel %s" % (nstr(y, 17, min_fixed=1, max_fixed=0),
                                        bound_text(shown_half_unit(y) + b, b / 100))
            if sc is not None and ABS_NEG[recursion] is not None:
                # Next to a zero: absolute, of the larger of the two terms;
                # where the recurrence towards the negative order magnifies
                # its start errors, the region's own bound of that term.
                a = ABS_NEG[recursion]
                line += " abs " + wide_bound_text(a * sc + shown_half_unit(y) * abs(y))
            expected.append(line)
        return ("%s by %s: %s" % (kind, "recursion" if recursion else "integrals", name), script, expected)

    def rv(lo=-100, hi=100):
        return trimmed(rng.uniform(lo, hi), 5)

    def rx(lo=0, hi=100):
        x = rng.uniform(lo, hi)
        return trimmed(x, 7 if x < 1 else 5)

    def small_x():
        return typed(10 ** rng.uniform(-7, 0), 9)

    def near_neg_integer(lo, hi, dmin, dmax):
        # nine characters: "-96.99998", "-9.999998"
        n = rng.randint(lo, hi)
        digits = 6 if n < 9 else 5 if n < 99 else 4
        while True:
            vt = trimmed(-(n + rng.choice([-1, 1]) * 10 ** rng.uniform(max(dmin, -digits), dmax)), digits)
            if float(vt) != int(float(vt)) and float(vt) >= -100:
                return vt

    def near_neg_zero():
        # x next to a zero of I of a negative non-integer order
        while True:
            vt = trimmed(-rng.uniform(0.5, 30), 4)
            a = abs(d(vt))
            if a == int(a):
                continue
            x0 = mpf(rng.uniform(0.1, 15))
            try:
                z = mp.findroot(lambda t: besseli(-a, t), x0)
            except (ValueError, ZeroDivisionError):
                continue
            if abs(mp.im(z)) > mpf("1e-20"):
                continue
            z = mp.re(z)
            if 0.01 < z < 30:
                xt = trimmed(float(z) + rng.uniform(-1e-4, 1e-4), 6)
                return (vt, xt)

    i_rec = [
        case("random v and x", "I", True, [(rv(), rx() if rng.random() < 0.7 else small_x()) for _ in range(150)]),
        case("negative orders below x = 11", "I", True, [(rv(-100, 0), rx(0, 11)) for _ in range(100)]),
        case("next to x = 11", "I", True, [(rv(), trimmed(11 + rng.randint(-3000, 3000) * 1e-5, 5))
                                           for _ in range(100)]),
        case("orders within 1e-7 ... 1e-3 of a negative integer, |v| >= 20, x from 9 to 11", "I", True,
             [(near_neg_integer(20, 99, -7, -3), rx(9, 10.9999)) for _ in range(100)]
             + [("-96.99999", "10.99"), ("-96.99995", "10.99"), ("-50.00002", "10.5"), ("-22.00001", "9.9")]),
        case("orders within 0.01 of a negative integer from -17 down, x from 7 to 11", "I", True,
             [(near_neg_integer(17, 99, -7, -2), rx(7, 10.9999)) for _ in range(100)]
             + [(near_neg_integer(17, 25, -7, -4), rx(9, 10.9999)) for _ in range(40)]
             + [("-19.99999", "10.99"), ("-25.99999", "10.99103"), ("-38.99999", "10.93861"),
                ("-39.99999", "10.97881"), ("-16.99995", "9.17482"), ("-17.00002", "9.04158"),
                ("-37.99999", "7.35026"), ("-29.0066", "10.58669"), ("-35.99517", "10.95658")]),
        case("orders within 1e-7 ... 1e-3 of a negative integer, elsewhere", "I", True,
             [(near_neg_integer(1, 99, -7, -3), rx(0, 7) if rng.random() < 0.5 else rx(11, 100))
              for _ in range(80)]
             + [(near_neg_integer(1, 16, -7, -2), rx(7, 10.9999)) for _ in range(60)]),
        case("x next to a zero of a negative order", "I", True, [near_neg_zero() for _ in range(40)]
             # next to an integer order below x = 11, where the recurrence
             # towards the negative order magnifies its start errors
             + [("-17.0116", "10.567678"), ("-17.0489", "10.975805"), ("-15.908", "10.389046"),
                ("-15.9852", "9.952729"), ("-17.0014", "10.01393"), ("-15.99999", "8.168728"),
                ("-15.00001", "7.521908"), ("-13.99998", "7.031491"), ("-19.99998", "10.937421"),
                ("-19.99999", "10.772172"), ("-17.9982", "10.73582")]),
    ]
    k_rec = [
        case("random v and x", "K", True, [(rv(), rx() if rng.random() < 0.7 else small_x()) for _ in range(150)]),
        case("integer orders, x from 9 to 11", "K", True, [(str(rng.randint(-100, 100)), rx(9, 10.9999))
                                                          for _ in range(80)]
             + [("0", "10.99"), ("0", "10.696"), ("1", "10.99"), ("0", "10.9999")]),
        case("non-integer orders below x = 11", "K", True,
             [(near_integer_order(rng) if rng.random() < 0.5 else rv(), rx(0, 11)) for _ in range(120)]),
        case("next to x = 11", "K", True, [(rv(), trimmed(11 + rng.randint(-3000, 3000) * 1e-5, 5))
                                           for _ in range(100)]),
    ]
    i_int = [
        case("random v and x", "I", False, [(rv(), rx()) for _ in range(60)]),
        case("orders 0 < |v| < 1/2 and integer orders", "I", False,
             [(trimmed(rng.uniform(-0.5, 0.5), 6) if rng.random() < 0.6 else str(rng.randint(-100, 100)),
               rx() if rng.random() < 0.5 else small_x()) for _ in range(50)]),
        case("orders just above 1/2", "I", False, [(trimmed(rng.uniform(0.5, 0.6), 6), small_x()) for _ in range(50)]),
        case("x next to a zero of a negative order", "I", False, [near_neg_zero() for _ in range(30)]),
        case("orders just above 1/2, x just below 1", "I", False,
             worst_trapezoid_points() + [("0.5", "0.9999999")]),
    ]
    k_int = [
        case("random v and x", "K", False, [(rv(), rx() if rng.random() < 0.7 else small_x()) for _ in range(80)]),
        case("orders just below 1, x just below 1; the largest orders at the smallest x", "K", False,
             worst_k_points()),
    ]
    head = ["Each printed value within half a unit of its seventh digit plus the readme's",
            "bound for its region: " + ", ".join("%s %s" % (k, nstr(b, 3)) for k, b in BOUNDS.items()),
            "(names as in the generator), relative; for I of a negative non-integer order",
            "by integrals also, next to a zero, %s of the larger of its two terms plus half"
            % nstr(ABS_NEG[False], 3),
            "a unit of the seventh digit."]
    for kind, recursion, cases in (("i", True, i_rec), ("k", True, k_rec), ("i", False, i_int), ("k", False, k_int)):
        name = "accuracy_%s_%s.table" % (kind, "recursion" if recursion else "integrals")
        write_table(os.path.join(SCRIPTS, name),
                    ["CIRVANTO: %s_v(x) by %s against mpmath, written by" % (kind.upper(), "recursion" if recursion else "integrals"),
                     "reference/gen_modified_bessel.py."] + head, cases)


accuracy_tables()
