#!/usr/bin/env python3
"""Reference values of the Hurwitz zeta function and its derivative, and the
expected files of the NUVELTRA headless-calc scripts.

    Z(x, a)     = zeta(x, a)           (mode 0)
    dZ(x, a)/dx = zeta(x, a, 1)        (mode 1)
    Z(0, a) = 1/2 - a,  dZ(0, a)/dx = loggamma(a) - log(2 pi)/2

Computed with mpmath at 40 significant digits at the decimals typed (a
tabulation point at the decimal of at most nine places its double stands
for, as the kernel reads it). Each line of hurwitz.txt, the kernel test's fixture, is

    mode x a value text

with value the reference to 25 digits and text its E-notation (seven
significant digits, trailing zeros dropped), or "-" where the value lies
within 1e-10 relative of a rounding boundary of the seventh digit. The
summation keeps about 1e-12 relative of its scale, the size of its largest
pieces (the first term and the tail's integral term); points whose value is
below a hundredth of that scale (next to the zeros of Z and dZ/dx for x < 1)
are left out.

hurwitz_zero.txt, the grids next to the zero of Z where x is small and a
near 1/2 (Z(x, a) = 1/2 - a - 0.3466 x + ...), holds lines

    kind x a value text

for Z (mode 0) at random typed inputs: kind "near" for x = 0.000000k
(k = 1 ... 10) and a within 0.000001 of 1/2, where Z is a small difference
of the direct terms and the tail's integral term (both about 32); kind
"outside" for x from 0.00001 to 0.0001 and a from 0.49 to 0.51. Points
whose Z lies below 1e-8 (where 1e-9 relative is beyond the 80-bit sum) or
within 1e-9 relative of a rounding boundary are left out.

The tabulations evaluate the points at the exact decimals
min + j (max - min) / n of the typed limits (the nearest doubles), so the
point 1 is exactly 1.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/NUVELTRA/reference/gen_hurwitz.py
"""
import os
import random
import sys

from mpmath import mp, mpf, zeta, loggamma, log, pi, nstr, fabs

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, signed_etext, decimal_points, stood_for, trimmed_real, write_crlf  # noqa: E402

X = ["0", "0.01", "0.3", "0.5", "0.9", "0.9999999", "1.0000001", "1.1", "1.5",
     "2", "3", "4.75", "7.25", "10", "17", "33.3", "50", "100"]
A = ["0.0000001", "0.1", "0.25", "0.5", "0.75", "1", "1.3", "2", "3.7", "5",
     "9.99", "10"]
# Single points of the scripts and the figures.
EXTRA = [("0.0000001", "0.5"), ("0.0000005", "0.4999999"), ("0.0000003", "0.5000001"),
         ("0", "0.5"), ("0", "1"), ("0", "2"), ("0.5", "1"), ("2", "1"),
         ("3", "0.5"), ("100", "10"), ("1.0000001", "1"), ("1.5", "0.25"),
         ("0.5", "10"), ("10", "3.7"), ("0.01", "5"), ("100", "0.0000001")]


def value(mode, x, a):
    if x == 0:
        return mpf("0.5") - a if mode == 0 else loggamma(a) - log(2 * pi) / 2
    return zeta(x, a) if mode == 0 else zeta(x, a, 1)


def scale(mode, x, a):
    """The size of the summation's largest pieces."""
    if x == 0:
        return fabs(value(mode, x, a))
    N = a + 32
    if mode == 0:
        return a ** -x + N ** (1 - x) / fabs(x - 1)
    return (fabs(log(a)) * a ** -x + log(N) * N ** (1 - x) / fabs(x - 1)
            + N ** (1 - x) / (x - 1) ** 2)


def text(v, tab=False):
    """v in the calculator's signed E-notation; a value within 2.5e-11
    relative of a rounding boundary (the method's error) is refused."""
    return signed_etext(v, tab, mpf("2.5e-11"))


def result(mode, x, a, tab=False):
    """The text the kernel writes for the doubles x and a."""
    if x == 1:
        return ("infinity" if not tab else " infinity") if mode == 0 else "-infinity"
    return text(value(mode, stood_for(x), stood_for(a)), tab)


def fixture_lines():
    lines = ["# mode x a value text (mpmath, 40 digits)"]
    points = [(x, a) for x in X for a in A] + EXTRA
    for mode in (0, 1):
        for xs, as_ in points:
            x, a = mpf(xs), mpf(as_)
            if x == 1:
                continue
            v = value(mode, x, a)
            if v != 0 and fabs(v) < scale(mode, x, a) / 100:
                continue
            if v == 0:
                t = "0E+00"
            else:
                r = Rounded(log(fabs(v), 10))
                t = ("-" if v < 0 else "") + r.text() if r.off_boundary() > mpf("1e-10") else "-"
            lines.append("%d %s %s %s %s" % (mode, xs, as_, nstr(v, 25), t))
    return lines


HEADING = {
    ("en", 0): "HURWITZ ZETA FUNCTION Z(x,a)",
    ("ja", 0): "フルウィッツのツェータ関数 Z(x,a)",
    ("en", 1): "DIFFERENTIATED HURWITZ ZETA FUNCTION dZ(x,a)/dx",
    ("ja", 1): "微分フルウィッツのツェータ関数 dZ(x,a)/dx",
}
LABEL = {0: "Z(x,a)", 1: "dZ(x,a)/dx"}


def save_file(name, lang, mode, x, a):
    x, a = float(x), float(a)
    write_crlf(os.path.join(SCRIPTS, name),
               [HEADING[lang, mode], "   x = " + trimmed_real(x), "   a = " + trimmed_real(a),
                "   %s = %s" % (LABEL[mode], result(mode, x, a))])


def zero_lines():
    """The grids of hurwitz_zero.txt (fixed seed)."""
    rng = random.Random(63)
    lines = ["# kind x a value text (Z, mpmath, 40 digits)"]
    for kind, count in (("near", 40), ("outside", 40)):
        made = 0
        while made < count:
            if kind == "near":
                xs = "0.%07d" % rng.randint(1, 10)
                as_ = "%.7f" % (0.5 + rng.randint(-10, 10) * 1e-7)
            else:
                xs = "0.%07d" % rng.randint(100, 1000)
                as_ = "%.7f" % rng.uniform(0.49, 0.51)
            v = value(0, mpf(xs), mpf(as_))
            if fabs(v) < mpf("1e-8"):
                continue
            r = Rounded(log(fabs(v), 10))
            if r.off_boundary() < mpf("1e-9"):
                continue
            lines.append("%s %s %s %s %s" % (kind, xs, as_, nstr(v, 25), ("-" if v < 0 else "") + r.text()))
            made += 1
    return lines


def tab_file(name, lang, mode, a, lo, hi, n, rows=None):
    a = float(a)
    lines = [HEADING[lang, mode], "", " a = " + trimmed_real(a), "", " x\t " + LABEL[mode]]
    for x in decimal_points(lo, hi, n)[:rows]:
        lines.append(trimmed_real(x) + "\t" + result(mode, x, a, True))
    write_crlf(os.path.join(SCRIPTS, name), lines)


if __name__ == "__main__":
    with open(os.path.join(HERE, "hurwitz.txt"), "w") as out:
        out.write("\n".join(fixture_lines()) + "\n")
    with open(os.path.join(HERE, "hurwitz_zero.txt"), "w") as out:
        out.write("\n".join(zero_lines()) + "\n")
    for mode in (0, 1):
        for xs, as_ in EXTRA:
            print(mode, xs, as_, result(mode, float(xs), float(as_)))
    save_file("save_z_en.expected.txt", "en", 0, "2", "1")
    save_file("save_dz_en.expected.txt", "en", 1, "3", "0.5")
    save_file("save_z_ja.expected.txt", "ja", 0, "10", "3.7")
    save_file("save_dz_ja.expected.txt", "ja", 1, "0", "2")
    tab_file("tab_z_en.expected.xls", "en", 0, "0.5", "0", "10", 10)
    tab_file("tab_dz_en.expected.xls", "en", 1, "1", "0", "10", 10)
    tab_file("tab_z_ja.expected.xls", "ja", 0, "2.5", "2", "12", 100)
    tab_file("tab_dz_ja.expected.xls", "ja", 1, "0.25", "0.5", "50.5", 50)
    # The point next to the pole, evaluated at exactly 1.
    tab_file("tab_near1_z_en.expected.xls", "en", 0, "1", "0.1", "1.9", 50)
    tab_file("tab_near1_dz_en.expected.xls", "en", 1, "1", "0.1", "1.9", 50)
    # Next to the pole along a = 1 - x: each row at the decimal it shows
    # (0.9999999 in 20 divisions of 0.999999 to 1.000001, where the sum of
    # the steps misses it by 1.3e-15), and rows of eleven places.
    tab_file("tab_pole_z_en.expected.xls", "en", 0, "0.0000001", "0.999999", "1.000001", 20)
    tab_file("tab_pole_dz_en.expected.xls", "en", 1, "0.0000002", "0.999999", "1.000001", 20)
    tab_file("tab_pole_fine_z_en.expected.xls", "en", 0, "0.0000001", "0.9999999", "1.0000001", 1000)
    # Esc held from the start: the row in hand is written.
    tab_file("tab_esc_en.expected.xls", "en", 0, "1", "2", "12", 100, rows=1)
