#!/usr/bin/env python3
"""Reference values of J_v(x) and N_v(x) for LUMBRISK, and the expected
results of its headless-calc scripts, from mpmath.

mpmath besselj and bessely at 50 significant digits, at the doubles the
program reads (each input text converted to a double first).

bessel.txt, the kernel test's fixture; lines:
    J  v  x  value
    N  v  x  value
printed to 30 digits (or in E-notation beyond the range of a double).

The scripts' expected files (../scripts/*.expected.*) and the table
../scripts/values.table (Calculation by recursion, every digit, in both
languages) are written too. A case whose seventh digit lies within 1e-12
(relative) of a rounding boundary is refused.

The accuracy tables ../scripts/accuracy.table (by recursion) and
../scripts/accuracy_integrals.table: random points over the whole range,
dense points next to the zeros of J and N and at orders within 1e-4 of an
integer, each held to the bound the readme states for its region (at 30
digits).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/LUMBRISK/reference/gen_bessel.py
"""
import os
import sys

from mpmath import mp, mpf, besselj, bessely, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def value(kind, v, x):
    return besselj(d(v), d(x)) if kind == "J" else bessely(d(v), d(x))


def text(val, tab=False, err=mpf("1e-12")):
    """The signed text of val; err bounds the relative error."""
    return signed_etext(val, tab, err)


# The fixture: orders and arguments across the domain.
ORDERS = ["0", "1", "2", "-3", "7", "-50", "100", "-100", "0.5", "-0.5", "0.3",
          "-0.7", "2.5", "-2.5", "10.25", "-10.25", "45.7", "-45.7", "99.5", "-99.5",
          "2.0000001"]
XS = ["1e-10", "0.0000001", "0.001", "0.5", "1", "3.7", "10", "55.5", "100", "333.3", "1000"]
rows = ["# J|N v x value   (mpmath besselj / bessely, 50 digits)"]
for kind in ("J", "N"):
    for v in ORDERS:
        for x in XS:
            rows.append("%s %s %s %s" % (kind, v, x, nstr(value(kind, v, x), 30)))
with open(os.path.join(HERE, "bessel.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")

# Calculation by recursion through the window: every digit.
VALUES = [
    ("J", "0", "1"), ("N", "0", "1"), ("J", "0.5", "1"), ("N", "0.5", "1"),
    ("J", "-0.5", "1"), ("N", "-0.5", "1"), ("N", "1", "1"),
    ("J", "2.5", "10"), ("N", "2.5", "10"), ("J", "-2.5", "10"), ("N", "-2.5", "10"),
    ("J", "100", "100"), ("N", "100", "100"), ("J", "100", "1000"), ("J", "-100", "1000"),
    ("J", "-99.5", "1000"), ("J", "100", "0.0000001"), ("J", "-99.5", "0.0000001"),
    ("N", "-99.5", "0.0000001"), ("N", "100", "0.0000001"), ("J", "1", "3.7"),
    ("J", "-1", "3.7"), ("N", "3", "3.7"), ("N", "-3", "3.7"), ("N", "-7.3", "55.5"),
    ("J", "45.7", "333.3"), ("N", "0.3", "1000"),
]
lines = ["# LUMBRISK: Calculation by recursion, against mpmath besselj and bessely.",
         "# Written by reference/gen_bessel.py; do not edit.", ""]
for lang in ("en", "ja"):
    for kind, v, x in VALUES:
        lines.append("=== %s_%s(%s) by recursion, %s" % (kind, v, x, lang))
        if lang == "ja":
            lines.append("lang ja")
        lines += ["type 101 " + v, "type 102 " + x]
        if kind == "N":
            lines.append("click 108")
        lines += ["click 107", "print 103", "--- expected", text(value(kind, v, x)), ""]
with open(os.path.join(SCRIPTS, "values.table"), "w") as out:
    out.write("\n".join(lines))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {("J", False): "BESSEL FUNCTION Jv(x)", ("J", True): "ベッセル関数 Jv(x)",
        ("N", False): "NEUMANN FUNCTION Nv(x)", ("N", True): "ノイマン関数 Nv(x)"}
METHOD = {False: " - calculation by recursion -", True: " - 漸化式による計算 -"}

for jpn, lang in ((False, "en"), (True, "ja")):
    # Save: J_2.5(10) and N_-7.3(55.5) by recursion.
    write("save_j_%s.expected.txt" % lang,
          [HEAD["J", jpn], "   v = 2.5", "   x = 10", "   Jv(x) = " + text(value("J", "2.5", "10"))])
    write("save_n_%s.expected.txt" % lang,
          [HEAD["N", jpn], "   v = -7.3", "   x = 55.5",
           "   Nv(x) = " + text(value("N", "-7.3", "55.5"))])
    # Tabulation by recursion: J_2.5 over [0, 10] in 10 divisions.
    rows = [trimmed_real(x) + "\t" + text(value("J", "2.5", repr(x)), True)
            for x in tab_points(0.0, 10.0, 10)]
    write("tab_j_rec_%s.expected.xls" % lang,
          [HEAD["J", jpn], METHOD[jpn], "", " v = 2.5", "", " x\t Jv(x)"] + rows)
    # Tabulation by integrals: J_1 over [0, 10] (an integer order of J has
    # no tail: the integral gives every digit); J_1(0) is exactly 0.
    rows = [" 0.000000E+00" if x == 0 else text(value("J", "1", repr(x)), True, mpf("1e-11"))
            for x in tab_points(0.0, 10.0, 10)]
    rows = [trimmed_real(x) + "\t" + r for x, r in zip(tab_points(0.0, 10.0, 10), rows)]
    write("tab_j_int_%s.expected.xls" % lang,
          [HEAD["J", jpn], "", " v = 1", "", " x\t Jv(x)"] + rows)


# Accuracy tables: the printed value against mpmath, each line
# "~ TRUE abs B" with B half a unit of the seventh digit, plus 2e-13 of the
# value, plus a multiple of the amplitude sqrt(J^2 + N^2) that the readme
# states per region (it matters only next to a zero, where the value is a
# small part of the amplitude). By integrals "~ TRUE rel B" with B half a
# unit of the seventh digit plus 1e-5 (relative).
import random  # noqa: E402

from mpmath import findroot, floor as mfloor, log10 as mlog10, sqrt as msqrt  # noqa: E402

AMPLITUDE_SHARE = {
    "J": mpf("2e-14"),          # J of any order: the shared recurrences
    "N integer": mpf("2e-14"),  # N of an integer order: one Miller run
    # N by (J_v cos v pi - J_-v) / sin v pi, at a higher working precision
    # where 80 bits would pass the bound (next to zeros, near integers)
    "N reflection": mpf("2e-14"),
    "N near integer": mpf("2e-14"),  # the same within 1e-4 of an integer order
}


def order_region(kind, v):
    if kind == "J":
        return "J"
    vv = float(v)
    n = round(vv)
    if vv == n:
        return "N integer"
    return "N near integer" if abs(vv - n) < 1e-4 else "N reflection"


def typed(x, dec):
    """x as typed: at most dec decimals and nine characters (None if longer)."""
    t = ("%.*f" % (dec, x)).rstrip("0").rstrip(".")
    t = "0" if t in ("-0", "") else t
    return t if len(t) <= 9 else None


def accuracy_line(kind, v, x, integrals):
    # at the decimals typed
    vv, xx = mpf(v), mpf(x)
    val = besselj(vv, xx) if kind == "J" else bessely(vv, xx)
    if integrals:
        return expect_line(val, mpf("1e-5"))
    amp = msqrt(besselj(vv, xx) ** 2 + bessely(vv, xx) ** 2)
    unit = mpf(10) ** (int(mfloor(mlog10(abs(val)))) - 6)
    b = unit / 2 + mpf("2e-13") * abs(val) + AMPLITUDE_SHARE[order_region(kind, v)] * amp
    return "~ %s abs %s" % (mp.nstr(val, 17), mp.nstr(b, 3))


def accuracy_case(name, points, integrals=False):
    lines = ["=== " + name] + (["click 109"] if integrals else [])
    expected, now = [], "J"
    for kind, v, x in points:
        if kind != now:
            lines.append("click 108")
            now = kind
        lines += ["paste 101 " + v, "paste 102 " + x, "click 107", "print 103"]
        expected.append(accuracy_line(kind, v, x, integrals))
    return lines + ["--- expected"] + expected + [""]


def random_point(rng, kind, vmax=100, x_lo=-7, x_hi=3, uniform_share=0.6):
    while True:
        v = typed(rng.uniform(-vmax, vmax), 4)
        x = rng.uniform(0, 10 ** x_hi) if rng.random() < uniform_share else 10 ** rng.uniform(x_lo, x_hi)
        xt = typed(x, 4 if x >= 1 else 8)
        if v and xt and float(xt) > 0 and value(kind, d(v), d(xt)) != 0:
            return (kind, v, xt)


def near_integer_order(rng):
    while True:
        v = typed(rng.randint(-100, 100) + rng.choice([-1, 1]) * 10 ** rng.uniform(-7, -4), 7)
        if v and abs(float(v)) <= 100 and float(v) != round(float(v)):
            return v


def near_zero_point(rng, kind, v, x_hi=1000):
    """A point within a relative 1e-9 ... 1e-4 of a zero of the function of
    the order v, found by a scan from a random x and findroot."""
    vv = d(v)
    f = (lambda t: besselj(vv, t)) if kind == "J" else (lambda t: bessely(vv, t))
    while True:
        a = mpf(rng.uniform(abs(float(v)) + 1, x_hi - 5) if rng.random() < 0.8 else rng.uniform(1, 30))
        fa = f(a)
        for _ in range(40):
            b = a + mpf("0.25")
            fb = f(b)
            if fa * fb < 0:
                z = findroot(f, (a, b), solver="anderson")
                x = float(z) * (1 + rng.choice([-1, 1]) * 10 ** rng.uniform(-9, -4))
                xt = typed(x, 5 if x >= 100 else 6 if x >= 10 else 7)
                if xt and value(kind, vv, d(xt)) != 0:
                    return (kind, v, xt)
                break
            a, fa = b, fb


mp.dps = 30
rng = random.Random(71)
acc = ["# LUMBRISK by recursion: the printed value against mpmath (written by",
       "# reference/gen_bessel.py). Each bound is half a unit of the seventh",
       "# digit, plus 2e-13 of the value, plus the readme's share of the",
       "# amplitude sqrt(J^2 + N^2), 2e-14, at the decimals typed.", ""]
for kind in "JN":
    acc += accuracy_case("%s by recursion, random orders and arguments" % kind,
                         [random_point(rng, kind) for _ in range(150)])
acc += accuracy_case("J by recursion next to its zeros",
                     [near_zero_point(rng, "J", typed(rng.uniform(-100, 100), 4)) for _ in range(60)] +
                     [near_zero_point(rng, "J", str(rng.randint(-100, 100))) for _ in range(30)])
acc += accuracy_case("N by recursion next to its zeros, integer and other orders",
                     [("N", "4.799", "542.3734"), ("N", "97.9569", "811.61333")] +
                     [near_zero_point(rng, "N", str(rng.randint(-100, 100))) for _ in range(30)] +
                     [near_zero_point(rng, "N", typed(rng.uniform(-100, 100), 4)) for _ in range(80)])
acc += accuracy_case("N by recursion within 1e-4 of an integer order, next to its zeros",
                     [("N", "4.9999", "153.07149"), ("N", "-1.999935", "852.15491"),
                      ("N", "18.999923", "589.52791"), ("N", "50.999922", "742.01876")] +
                     [near_zero_point(rng, "N", near_integer_order(rng)) for _ in range(150)])
pts = []
for _ in range(100):
    kind = rng.choice("JN")
    x = rng.uniform(0, 1000) if rng.random() < 0.7 else 10 ** rng.uniform(-7, 0)
    xt = typed(x, 4 if x >= 1 else 8)
    if xt and float(xt) > 0:
        pts.append((kind, near_integer_order(rng), xt))
acc += accuracy_case("J and N by recursion within 1e-4 of an integer order",
                     sorted(pts, key=lambda p: p[0]))
with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as out:
    out.write("\n".join(acc))

acc = ["# LUMBRISK by integrals: the printed value against mpmath, within 1e-5",
       "# relative beyond the rounding of the seventh digit (written by",
       "# reference/gen_bessel.py): random points with x up",
       "# to 200, small orders and arguments (where the infinite integrals",
       "# matter most), orders next to integers.", ""]
for kind in "JN":
    pts = [random_point(rng, kind, 100, -7, 2.3) for _ in range(40)]
    pts += [random_point(rng, kind, 10, -2, 1.5, 0) for _ in range(80)]
    pts += [(kind, near_integer_order(rng), typed(rng.uniform(0.01, 100), 4)) for _ in range(20)]
    # the worst found in earlier sweeps
    pts += {"J": [("J", "0.5409", "0.5232216"), ("J", "-0.382", "4.567")],
            "N": [("N", "0.2462", "4.6754"), ("N", "-2.4685", "2.3793")]}[kind]
    acc += accuracy_case("%s by integrals" % kind, pts, integrals=True)
with open(os.path.join(SCRIPTS, "accuracy_integrals.table"), "w") as out:
    out.write("\n".join(acc))
