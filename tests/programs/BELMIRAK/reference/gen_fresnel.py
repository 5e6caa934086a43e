#!/usr/bin/env python3
"""Reference values of the Fresnel integrals and the expected results of the
BELMIRAK headless-calc scripts, from mpmath.

Each argument text is converted to a double first, as the program reads it;
values at 30 significant digits (50 digits working precision).

fresnel.txt, the kernel test's fixture; lines:
    x      x  As(x)  Ac(x)            the integrals (fresnels, fresnelc)
    trap   x  As_T(x)  Ac_T(x)        the integration mode's own trapezoid
                                      sums (1000 intervals a piece, pieces
                                      between the zeros of the integrand,
                                      the early stop), carried out in 30
                                      digits

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading and the method line in Shift-JIS) go into ../scripts/, and
the result texts of the calculation cases are printed. Series results are
the true values (the series is good to 1e-9 away from x = 3.9, where the
power series cancels to about 1e-7, and to 1e-12 from x = 10 on); a value closer than that to a rounding
boundary of its seventh digit is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/BELMIRAK/reference/gen_fresnel.py
"""
import os
import sys

from mpmath import mp, mpf, fresnelc, fresnels, fsum, log10, nstr, pi, sin, cos, sqrt

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, etext, tab_points, trimmed_real, write_crlf  # noqa: E402

PI = mpf(3.141592653589793)


def n30(v):
    return nstr(v, 30)


def piece(f, a, b):
    """The trapezoid rule of 1000 intervals over [a, b]."""
    h = (b - a) / 1000
    return h / 2 * (f(a) + f(b) + 2 * fsum(f(a + k * h) for k in range(1, 1000)))


def trap_as(x):
    f = lambda t: sin(PI * t * t / 2)
    m = 0
    while not (sqrt(2 * m) >= x):
        m += 1
    i = m - 1
    if i <= 0:
        return piece(f, 0, x)
    total, last = mpf(0), mpf(0)
    for j in range(1, i + 1):
        total += piece(f, sqrt(2 * (j - 1)), sqrt(2 * j))
        if abs(total - last) < mpf("1e-10"):
            return total
        last = total
    return total + piece(f, sqrt(2 * i), x)


def trap_ac(x):
    f = lambda t: cos(PI * t * t / 2)
    m = 0
    while not (sqrt(2 * m + 1) >= x):
        m += 1
    if m == 0:
        return piece(f, 0, x)
    total, last = piece(f, 0, 1), mpf(0)
    for j in range(1, m):
        total += piece(f, sqrt(2 * (j - 1) + 1), sqrt(2 * j + 1))
        if abs(total - last) < mpf("1e-10"):
            return total
        last = total
    return total + piece(f, sqrt(2 * (m - 1) + 1), x)


def text(v, tab=False, rel_err=mpf("2e-9")):
    """The unsigned program's text of v >= 0: "0E+00" ("0.000000E+00" while
    tabulating) for zero, else the E-notation without a leading blank."""
    if v == 0:
        return "0.000000E+00" if tab else "0E+00"
    return etext(log10(v), tab, rel_err / mpf(2.302585) + mpf("1e-15"))


FIXTURE = ["# x x As(x) Ac(x) | trap x As_T(x) Ac_T(x)   (mpmath, 30 digits)"]
XS = ["1e-10", "1e-5", "0.001", "0.1", "0.5", "1", "1.4142135", "2", "2.5", "3", "3.5", "3.8999",
      "3.9", "4", "5", "7.5", "10", "20", "50", "100", "199.99", "200", "333.3", "500", "999.9",
      "1000"]
for t in XS:
    x = d(t)
    FIXTURE.append(" ".join(("x", t, n30(fresnels(x)), n30(fresnelc(x)))))
TRAPS = ["0.001", "0.5", "1", "1.4142135", "1.5", "2.5", "5"]
with mp.workdps(30):
    for t in TRAPS:
        x = d(t)
        FIXTURE.append(" ".join(("trap", t, n30(trap_as(x)), n30(trap_ac(x)))))
with open(os.path.join(HERE, "fresnel.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")


def series_error(x):
    """The series mode's relative error bound, as the kernel test measures
    it: the power series to 1e-9 below 3.9, the auxiliary sums to 1e-10
    up to 10 and 1e-12 beyond."""
    return mpf("1e-9") if x < 3.9 else mpf("1e-10") if x < 10 else mpf("1e-12")


def series_mode(x_text, tab=False):
    x = d(x_text)
    err = series_error(x)
    return text(fresnels(x), tab, err), text(fresnelc(x), tab, err)


print("# series mode: x -> As(x) Ac(x)")
for t in ["0.5", "1", "3.9", "1000", "2", "10"]:
    print("series", t, *series_mode(t))
print("# integration mode (the rule's own sums): x -> As(x) Ac(x)")
with mp.workdps(30):
    for t in ["0.5", "1", "1.4142135"]:
        x = d(t)
        print("integration", t, text(trap_as(x), False, mpf("1e-12")), text(trap_ac(x), False, mpf("1e-12")))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "FRESNEL INTEGRALS", True: "フレネル積分"}
METHOD = {False: " - calculation by series expansion -", True: " - 級数展開による計算 -"}
COLUMNS = " x\t As(x)\t Ac(x)"

for jpn, lang in ((False, "en"), (True, "ja")):
    s, c = series_mode("2")
    write("save_x2_%s.expected.txt" % lang, [HEAD[jpn], "   x = 2", "   As(x) = " + s, "   Ac(x) = " + c])
    s, c = series_mode("0.5")
    write("save_x05_%s.expected.txt" % lang, [HEAD[jpn], "   x = 0.5", "   As(x) = " + s, "   Ac(x) = " + c])
    # The default tabulation: 0 to 100 in 100 divisions.
    rows = []
    for x in tab_points(0.0, 100.0, 100):
        rows.append("\t".join((trimmed_real(x),) + series_mode(repr(x), True)))
    write("tab_%s.expected.xls" % lang, [HEAD[jpn], METHOD[jpn], "", COLUMNS] + rows)
    # 1.5 to 2.5 in 10 divisions: points that are not whole numbers.
    rows = []
    for x in tab_points(1.5, 2.5, 10):
        rows.append("\t".join((trimmed_real(x),) + series_mode(repr(x), True)))
    write("tab_frac_%s.expected.xls" % lang, [HEAD[jpn], METHOD[jpn], "", COLUMNS] + rows)
