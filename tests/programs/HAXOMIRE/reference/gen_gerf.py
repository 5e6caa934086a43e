#!/usr/bin/env python3
"""Reference values of the generalized error function Gerf(s;x) = P(1/s, x^s)
and Gerfc(s;x) = Q(1/s, x^s) (mpmath's regularised incomplete gamma
functions), and the expected files of the HAXOMIRE headless-calc scripts.

Each argument text is converted to a double first, as the program reads it.

gerf.txt, the kernel test's fixture; lines (over a grid of s and x, and at
the largest errors search_worst.py found, SEARCH_* below):
    P  s  x  ln Gerf(s;x)     (true, 25 digits)
    Q  s  x  ln Gerfc(s;x)
    T  s  x  mode  text       (the text the program shows; mode g or c)
    F  s  x  F                (Legendre's fraction: Gamma(1/s, x^s) e^(x^s) / x)

The texts: where z = x^s <= 4.5 the method takes the trapezoid rule of
10000 intervals on [0, x], and Gerfc = 1 - Gerf there loses digits, so the
rule is replayed here (the powers t^s as doubles, as the program forms them;
the sum at 40 digits) and divided by the true Gamma(1 + 1/s); a text whose
seventh digit lies within 1e-10 (relative) of a rounding boundary is
refused. Above 4.5 the continued fraction, good to far better than 1e-8,
gives the true value; refused within 1e-8 of a boundary.

../scripts/accuracy_gerf.table and accuracy_gerfc.table: seeded random
points over the whole range and densely around the switches (z = 4.5,
z = 23 for Gerf, z = 25000 and 1E-10000 for Gerfc, s next to 1), each
printed value checked against mpmath within the readme's bound for its
region plus half a unit of the seventh digit shown: Gerf 2.2e-8 relative;
Gerfc 1e-9 above z = 4.5, and at or below it, where it is 1 - Gerf,
2e-6 for s below 1.2 and 6.5e-7 from 1.2 on; the readme's example of
1 - Gerf, s = 1.001 and x = 4.4483557 (1.159409E-02 shown, true
1.1594110E-02: 1.33e-6 beyond the rounding, 1.76e-6 in total); and the
largest errors search_worst.py found in each region (Gerf 1.69e-8 and
Gerfc 1.50e-6 at s = 1.0000001, x = 4.4999993; Gerfc 4.86e-7 at s = 5,
x = 1.35096; Gerfc 3.09e-10 at s = 4.9945474, x = 1.845367, where the
continued fraction's stop test leaves the most) with their neighbours.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/HAXOMIRE/reference/gen_gerf.py
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, gammainc, gamma, exp, log, log10, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from calc_texts import d, etext, trimmed_real, tab_points, write_crlf  # noqa: E402


# The largest errors search_worst.py found in each region of the readme's
# lines, with neighbours: (s, x) as typed.
SEARCH_GERF = [("1.0000001", "4.4999993"), ("1.0000002", "4.4999986"), ("1.000001", "4.4999932"),
               ("1.0001", "4.4993232")]
SEARCH_GERFC_NEAR_1 = [("1.0000001", "4.4999993"), ("1.0000002", "4.4999986"), ("1.000001", "4.4999932"),
                       ("1.0001", "4.4993232"), ("1.1999999", "3.502223")]
SEARCH_GERFC_FROM_1_2 = [("5", "1.35096"), ("4.9999999", "1.35096"), ("5", "1.3509309"),
                         ("4.9990027", "1.3510411"), ("1.2", "3.5022227")]
SEARCH_GERFC_CF = [("4.9945474", "1.845367"), ("4.8495299", "1.8788525"), ("4.7985897", "1.8912361"),
                   ("4.4999652", "1.9712482"), ("3.8996851", "2.1828829")]


def true_value(s, x, gerfc):
    a, z = 1 / s, x ** s
    if gerfc:
        return gammainc(a, z, mp.inf, regularized=True)
    return gammainc(a, 0, z, regularized=True)


def trapezoid_gerf(s, x):
    """The method's quadrature: h/2 (f0 + 2 f1 + ... + f10000) / Gamma(1+1/s)."""
    n = 10000
    h = x / n
    sd = float(s)
    total = mpf(1) + exp(-mpf(float(n * h) ** sd))
    for i in range(1, n):
        total += 2 * exp(-mpf(float(i * h) ** sd))
    return total * h / 2 / gamma(1 + 1 / s)


def text(s_text, x_text, gerfc, tab=False):
    """The result as the program shows it."""
    s, x = d(s_text), d(x_text)
    if x == 0:
        return ("1.000000E+00" if tab else "1E+00") if gerfc else ("0.000000E+00" if tab else "0E+00")
    z = float(x) ** float(s)
    if s == 1:
        v, err = (exp(-x) if gerfc else 1 - exp(-x)), mpf("1e-12")
    elif float(x) <= 4.5 ** (1 / float(s)):
        G = trapezoid_gerf(s, x)
        v, err = (1 - G if gerfc else G), mpf("1e-10")
    elif not gerfc and z >= 23:
        return "1.000000E+00" if tab else "1E+00"
    elif gerfc and z >= 25000:
        return "Ans. <= 1E-10000"
    else:
        v, err = true_value(s, x, gerfc), mpf("1e-8")
    L = log10(v)
    if gerfc and L <= -10000:
        return "Ans. <= 1E-10000"
    if L == 0:
        return "1.000000E+00" if tab else "1E+00"
    return etext(L, tab, err)


def main():
    fixture = ["# P|Q s x ln(value) (mpmath, 25 digits) | T s x mode text (the program's text)"]
    ss = ["1.01", "1.5", "2", "2.5", "3", "4", "5"]
    xs = ["0.001", "0.1", "0.5", "1", "1.2", "1.5", "2", "2.1213203", "2.1213204", "3", "4.43", "5", "10",
          "50", "100"]
    for s in ss:
        for x in xs:
            for kind, gerfc in (("P", False), ("Q", True)):
                v = true_value(d(s), d(x), gerfc)
                if v == 0 or log10(v) < -9999:
                    continue
                fixture.append("%s %s %s %s" % (kind, s, x, nstr(log(v), 25)))
    for kind, gerfc, points in (("P", False, SEARCH_GERF),
                                ("Q", True, SEARCH_GERFC_NEAR_1 + SEARCH_GERFC_FROM_1_2 + SEARCH_GERFC_CF)):
        for s, x in points:
            fixture.append("%s %s %s %s" % (kind, s, x, nstr(log(true_value(d(s), d(x), gerfc)), 25)))
    for s, x, mode in [("2", "2.1213203", "c"), ("2", "2.1213204", "c"), ("2", "2.1213203", "g"),
                       ("2", "2.1213204", "g"), ("1.01", "4.43", "c"), ("3", "1.2", "g"), ("3", "1.2", "c"),
                       ("2.5", "1", "c"), ("4", "2", "g"), ("4", "2", "c")]:
        fixture.append("T %s %s %s %s" % (s, x, mode, text(s, x, mode == "c")))
    for s, x in [("2", "3"), ("1.5", "5"), ("5", "1.5"), ("1.01", "20")]:
        a, z = 1 / d(s), d(x) ** d(s)
        fixture.append("F %s %s %s" % (s, x, nstr(gammainc(a, z, mp.inf) * exp(z) / d(x), 25)))
    with open(os.path.join(HERE, "gerf.txt"), "w") as out:
        out.write("\n".join(fixture) + "\n")

    heading = {"en": "GENERALIZED ERROR FUNCTION", "ja": "一般化誤差関数"}
    for name, s, x, gerfc in [("save_gerfc", "2", "3", True), ("save_gerf", "3", "1.2", False)]:
        label = "   Gerfc(s:x) = " if gerfc else "   Gerf(s:x) = "
        for lang in ("en", "ja"):
            write_crlf(os.path.join(SCRIPTS, "%s_%s.expected.txt" % (name, lang)),
                       [heading[lang], "   s = " + trimmed_real(float(s)), "   x = " + trimmed_real(float(x)),
                        label + text(s, x, gerfc)])
    for name, s, gerfc, langs in [("tab_gerfc", "2", True, ("en", "ja")), ("tab_gerf", "3", False, ("en",))]:
        column = " Gerfc(s;x)" if gerfc else " Gerf(s;x)"
        for lang in langs:
            lines = [heading[lang], "", " s = " + trimmed_real(float(s)), "", " x\t" + column]
            for p in tab_points(0.0, 5.0, 10):
                lines.append(trimmed_real(p) + "\t" + text(s, repr(p), gerfc, tab=True))
            write_crlf(os.path.join(SCRIPTS, "%s_%s.expected.xls" % (name, lang)), lines)
    accuracy_tables()


# The readme's bounds, relative, beyond the rounding of the seventh digit.
BOUND_GERF = mpf("2.2e-8")
BOUND_GERFC_CF = mpf("1e-9")          # above z = 4.5
BOUND_GERFC_NEAR_1 = mpf("2e-6")      # 1 - Gerf, s below 1.2
BOUND_GERFC_FROM_1_2 = mpf("6.5e-7")  # 1 - Gerf, s from 1.2 on


def bound(s, x, gerfc):
    """The readme's bound for the region of (s, x)."""
    if not gerfc:
        return BOUND_GERF
    if float(s) != 1 and float(x) <= 4.5 ** (1 / float(s)):
        return BOUND_GERFC_NEAR_1 if s < mpf("1.2") else BOUND_GERFC_FROM_1_2
    return BOUND_GERFC_CF


def expected_line(s_text, x_text, gerfc):
    s, x = d(s_text), d(x_text)
    if x == 0:
        return "1E+00" if gerfc else "0E+00"
    if gerfc and float(x) ** float(s) >= 25000:
        return "Ans. <= 1E-10000"
    v = true_value(s, x, gerfc)
    L = log10(v)
    if gerfc and L <= -10000:
        return "Ans. <= 1E-10000"
    return expect_line(v, bound(s, x, gerfc))


def accuracy_tables():
    rng = random.Random(71)

    def text9(v, decimals):
        return ("%.*f" % (decimals, v))[:9].rstrip("0").rstrip(".")

    def point(s, z):
        return text9(s, 7), text9(z ** (1 / s), 7)

    def s_any():
        return rng.uniform(1, 5)

    def s_low():
        return 1 + 10 ** rng.uniform(-6, math.log10(0.2))

    def case(title, points, gerfc):
        script = ["click 108"] if not gerfc else []
        expected = []
        for s_text, x_text in points:
            script += ["paste 101 " + s_text, "paste 102 " + x_text, "click 107", "print 103"]
            expected.append(expected_line(s_text, x_text, gerfc))
        return ["", "=== " + title] + script + ["--- expected"] + expected

    def whole(zmax, n):
        pts = []
        while len(pts) < n:
            s = s_any() if rng.random() < 0.8 else s_low()
            p = point(s, 10 ** rng.uniform(-6, math.log10(zmax)))
            if float(p[1]) <= 100:
                pts.append(p)
        return pts

    switch = [point(s, 4.5 * (1 + e)) for s, e in
              ((s_any() if i % 2 else s_low(), rng.choice((-1, 1)) * 10 ** rng.uniform(-7, -1)) for i in range(60))]
    near_one = [point(s, 10 ** rng.uniform(-3, 1.3)) for s in (1 + 10 ** rng.uniform(-7, -2) for _ in range(30))]
    near_one += [("1", x) for x in ("0.001", "1", "4.5", "4.6", "20", "100")]
    head = "# HAXOMIRE: %s against mpmath within the readme's bound for its region plus\n" \
           "# half a unit of the seventh digit shown. Generated by reference/gen_gerf.py;\n# do not edit."

    gerf = head.replace("%s", "Gerf").split("\n")
    gerf += case("Gerf: random points over the whole range", whole(40, 150), False)
    gerf += case("Gerf: both sides of z = 4.5, trapezoid and continued fraction", switch, False)
    gerf += case("Gerf: both sides of z = 23, where it becomes 1",
                 [point(s_any(), 23 * (1 + rng.uniform(-0.05, 0.05))) for _ in range(30)], False)
    gerf += case("Gerf: s next to 1, and s = 1", near_one, False)
    # The trapezoid's error, h^2/12 times the fall of the slope from -1 at
    # t = 0, is largest for the smallest s above 1 with x at the switch.
    gerf += case("Gerf: the largest errors of a search, the trapezoid for s just above 1 with z next to 4.5",
                 SEARCH_GERF, False)
    with open(os.path.join(SCRIPTS, "accuracy_gerf.table"), "w") as out:
        out.write("\n".join(gerf) + "\n")

    gerfc = head.replace("%s", "Gerfc").split("\n")
    gerfc += case("Gerfc: random points over the whole range", whole(25000, 150), True)
    gerfc += case("Gerfc: 1 - Gerf for s from 1 to 1.2 and z from 3.6 to 4.5",
                  [point(s_low(), rng.uniform(3.6, 4.5)) for _ in range(80)], True)
    gerfc += case("Gerfc: 1 - Gerf for s from 1.2 to 5 and z from 3.6 to 4.5",
                  [point(rng.uniform(1.2, 5), rng.uniform(3.6, 4.5)) for _ in range(60)], True)
    gerfc += case("Gerfc: both sides of z = 4.5, 1 - Gerf and the continued fraction", switch, True)
    gerfc += case("Gerfc: towards z = 25000 and 1E-10000",
                  [point(s, z) for s, z in ((rng.uniform(2.3, 5), rng.uniform(20000, 26000)) for _ in range(20))]
                  + [("5", "7"), ("5", "7.5"), ("5", "8"), ("2", "100")], True)
    gerfc += case("Gerfc: s next to 1, and s = 1", near_one, True)
    gerfc += case("Gerfc: the readme's example, 1 - Gerf at s = 1.001 next to z = 4.5",
                  [("1.001", "4.4483557")], True)
    # The largest errors of a search in each region of Gerfc: 1 - Gerf
    # with z next to 4.5 for s just above 1, for s on either side of 1.2
    # and for s next to 5; and the continued fraction just before its stop
    # test is passed one term sooner.
    gerfc += case("Gerfc: the largest errors of a search, 1 - Gerf for s below 1.2", SEARCH_GERFC_NEAR_1, True)
    gerfc += case("Gerfc: the largest errors of a search, 1 - Gerf for s from 1.2 on", SEARCH_GERFC_FROM_1_2, True)
    gerfc += case("Gerfc: the largest errors of a search, the continued fraction's stop test", SEARCH_GERFC_CF,
                  True)
    with open(os.path.join(SCRIPTS, "accuracy_gerfc.table"), "w") as out:
        out.write("\n".join(gerfc) + "\n")


if __name__ == "__main__":
    main()
