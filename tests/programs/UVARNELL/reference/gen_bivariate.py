#!/usr/bin/env python3
"""Reference values of the bivariate normal upper orthant probability.

For each (h, k, r), converted to doubles first as the program's conversion
does, two figures at 30 significant digits:

  true  Nq(h,k;r) = P(X > h, Y > k) for the standard bivariate normal with
        correlation r, as the single integral
            integral from h to infinity of phi(x) Q((k - r x)/sqrt(1 - r^2)) dx
        (phi the normal density, Q its upper tail) by mpmath's quadrature,
        broken at the integrand's mode and at the points where it has fallen
        by fixed factors (the integrand is log-concave);
        r = 1 gives Q(max(h, k)), r = 0 gives Q(h) Q(k), r = -1 gives 0.  As a cross-check the
        script also integrates the angle form
            1/(2 pi) integral from acos r to pi of
            exp(-(h^2 + k^2 - 2hk cos t) / (2 sin^2 t)) dt
        and stops if the two differ.
  rule  the program's method carried out exactly: the angle form by the
        trapezoidal rule with 2000 intervals on the double grid
        t_i = i s + acos(r), s = (pi - acos r)/2000 (both rounded to double
        as the program stores them), the end point t = pi (and t = 0 when
        acos r = 0) counted as 0, every integrand value below exp(-11000)
        counted as 0, the sum times s times the double 0.07957747154594767.

Lines: h k r true rule text ordinary, where text is the rule's value as the
program shows it (seven significant digits in the fixed E-notation, trailing
zeros of the mantissa dropped; "0E+00" for 0; "-" when the value lies within
1e-10 relative of a rounding boundary of the seventh digit, where the text may
go either way), and ordinary is 1 for a point at which the rule's accuracy is
the one the program claims (h, k not both 0, |r| < 1 and a value of at least
1E-04), else 0.

bivariate.txt, the kernel test's fixture, holds these lines. The expected
.txt and .xls files of the file cases go into ../scripts/ (English, and
Japanese with the heading in Shift-JIS; CR LF line ends), and the result text
of each calculation case of the script table is printed: the rule's value in
the program's E-notation, six decimals always while tabulating. Inputs are
written in the trimmed "%-24.11f" form the files use.

Rerun from the repository root (needs Debian's python3-mpmath; a minute):
    /usr/bin/python3 tests/programs/UVARNELL/reference/gen_bivariate.py
"""
import math
import os
import sys

from mpmath import (mp, mpf, quad, diff, exp, log, log10, cos, sin, sqrt, erfc, pi, acos, inf,
                    nstr)

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, Rounded, tab_points, trimmed_real, write_crlf  # noqa: E402


def upper_tail(x):
    return erfc(x / sqrt(2)) / 2


def density(x):
    return exp(-x * x / 2) / sqrt(2 * pi)


def true_value(h, k, r):
    if r == 1:
        return upper_tail(max(h, k))
    if r == -1:
        return mpf(0)
    if r == 0:
        return upper_tail(h) * upper_tail(k)
    w = sqrt(1 - r * r)

    def log_f(x):
        return -x * x / 2 + log(upper_tail((k - r * x) / w))

    return quad(lambda x: density(x) * upper_tail((k - r * x) / w),
                level_cuts(log_f, h))


def level_cuts(log_f, lo):
    """Break points for a log-concave integrand on [lo, inf): its mode and,
    on each side, the points where it has fallen by e^-m, m = 1/8 ... 1024,
    so that every piece is smooth on its own scale."""
    def slope(x):
        return diff(log_f, x)

    mode = lo
    if slope(lo) > 0:
        hi = lo + 1
        while slope(hi) > 0:
            hi = lo + 2 * (hi - lo)
        a, b = lo, hi
        for _ in range(100):
            c = (a + b) / 2
            if slope(c) > 0:
                a = c
            else:
                b = c
        mode = (a + b) / 2
    top = log_f(mode)

    def crossing(level, direction):
        a = mode
        step = mpf(1) / 64
        b = mode + direction * step
        while log_f(b) > level:
            if direction < 0 and b <= lo:
                return None
            step *= 2
            b = mode + direction * step
        if direction < 0 and b < lo:
            if log_f(lo) > level:
                return None
        for _ in range(100):
            c = (a + b) / 2
            if log_f(c) > level:
                a = c
            else:
                b = c
        return (a + b) / 2

    cuts = {lo, mode}
    for j in range(-3, 11):
        for direction in (1, -1):
            x = crossing(top - mpf(2) ** j, direction)
            if x is not None and x > lo:
                cuts.add(x)
    return sorted(cuts) + [inf]


def angle_value(h, k, r):
    a = acos(r)
    if a == pi:
        return mpf(0)
    f = lambda t: exp(-(h * h + k * k - 2 * h * k * cos(t)) / (2 * sin(t) ** 2))
    # Equal pieces, and pieces halving towards a, where the integrand falls
    # steeply in the tails.
    cuts = [a + (pi - a) * j / 500 for j in range(501)]
    cuts += [a + (pi - a) * mpf(2) ** -j / 500 for j in range(1, 40)]
    return quad(f, sorted(cuts)) / (2 * pi)


def rule_value(h, k, r):
    a = math.acos(float(r))  # the standard library's double acos
    s = float((mpf(math.pi) - mpf(a)) / 2000)
    total = mpf(0)
    for i in range(2001):
        if i == 2000 or (i == 0 and a == 0):
            continue
        t = mpf(float(mpf(i) * mpf(s) + mpf(a)))
        e = (h * h + k * k - 2 * h * k * cos(t)) / (2 * sin(t) ** 2)
        if e > 11000:
            continue
        g = exp(-e)
        total += g if i == 0 else 2 * g
    return total * mpf(0.07957747154594767) * mpf(s)


def shown_text(v, tab=False):
    """v in the program's E-notation with seven significant digits; while
    tabulating (tab) the mantissa always keeps six decimals."""
    if v == 0:
        return "0.000000E+00" if tab else "0E+00"
    r = Rounded(log10(v))
    if r.off_boundary() < mpf(10) ** -10:
        return "-"
    return r.text(tab)


POINTS = [
    # the figures the program is known by
    ("0", "0", "0.5"), ("0", "0", "1"), ("0", "0", "-0.5"), ("0", "0", "-1"),
    ("1", "1", "0"), ("2", "1", "-0.7"), ("100", "100", "0"),
    ("100", "100", "-0.5"), ("5", "5", "-1"),
    # ordinary points
    ("0.5", "1.5", "0.3"), ("1", "2", "0.9"), ("3", "3", "0.99"),
    ("0", "3", "0.5"), ("1", "1", "0.9999"), ("0.1", "0.2", "-0.99"),
    ("0.25", "0", "0"), ("0", "0.25", "0.1234"), ("1.5", "0.5", "-0.25"),
    ("2", "2", "0.5"), ("0.75", "0.75", "-0.5"), ("1", "0", "0.8"),
    ("2.5", "0.1", "0.6"), ("0.3", "0.3", "0.05"), ("1.2", "2.2", "0.7"),
    ("0.01", "0.02", "-0.9"), ("3", "0", "0"), ("0", "0", "0.0001"),
    # r = 1: the first point counted as 0 as well
    ("2", "2", "1"), ("1", "3", "1"),
    # tails
    ("5", "2", "-0.3"), ("10", "10", "0.5"), ("20", "30", "0.8"),
    ("50", "0", "0"), ("1", "1", "-0.9999"), ("4", "4", "0"),
    ("100", "0", "0"), ("100", "100", "1"), ("100", "99.5", "0.9"),
    ("30", "30", "-0.2"),
]


def write_fixture():
    lines = ["# h k r true rule text ordinary   (mpmath, 30 digits)"]
    for ht, kt, rt in POINTS:
        h, k, r = d(ht), d(kt), d(rt)
        tv = true_value(h, k, r)
        if abs(r) < 1:
            av = angle_value(h, k, r)
            assert abs(av - tv) <= mpf(10) ** -9 * tv, (ht, kt, rt, tv, av)
        rv = rule_value(h, k, r)
        ordinary = int(not (h == 0 and k == 0) and abs(r) < 1 and tv >= mpf(10) ** -4)
        lines.append(" ".join(str(f) for f in (ht, kt, rt, nstr(tv, 25), nstr(rv, 25),
                                               shown_text(rv), ordinary)))
    with open(os.path.join(HERE, "bivariate.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


HEADING = {"en": "BIVARIATE NORMAL DISTRIBUTION INTEGRAL", "ja": "二次元正規分布積分"}


def result(h, k, r, tab=False):
    """The text the program shows for (h, k, r)."""
    if d(h) == 0 and d(k) == 0 and d(r) == 0:
        return "2.500000E-01" if tab else "2.5E-01"
    if d(r) == -1:
        return "0.000000E+00" if tab else "0E+00"
    text = shown_text(rule_value(d(h), d(k), d(r)), tab)
    assert text != "-", "too close to a rounding boundary: %s %s %s" % (h, k, r)
    return text


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def save_file(name, lang, h, k, r):
    write(name, [HEADING[lang],
                 "   h = " + trimmed_real(float(h)),
                 "   k = " + trimmed_real(float(k)),
                 "   r = " + trimmed_real(float(r)),
                 "   Nq(h,k;r) = " + result(h, k, r)])


def tab_file(name, lang, k, r, lo, hi, n, rows=None):
    lines = [HEADING[lang], "", " k = " + trimmed_real(float(k)),
             " r = " + trimmed_real(float(r)), "",
             " h\t Nq(h,k;r)"]
    for p in tab_points(float(lo), float(hi), n)[:rows]:
        lines.append(trimmed_real(p) + "\t" + result(repr(p), k, r, tab=True))
    write(name, lines)


CALCULATIONS = [
    ("0", "0", "0"), ("0", "0", "-1"), ("0", "0", "0.5"), ("0", "0", "1"),
    ("1", "1", "0"), ("2", "1", "-0.7"), ("100", "100", "0"), ("100", "100", "-0.5"),
    ("37.5", "62", "-1"), ("0.5", "1.5", "0.3"), ("1", "2", "0.9"), ("1.2", "2.2", "0.7"),
    ("0.1", "0.2", "-0.99"), ("100", "0", "0"), ("3", "3", "0.1234"),
]


def write_script_files():
    os.makedirs(SCRIPTS, exist_ok=True)
    save_file("save_en.expected.txt", "en", "2", "1", "-0.7")
    save_file("save_ja.expected.txt", "ja", "0.5", "1.5", "0.3")
    tab_file("tab_en.expected.xls", "en", "0.5", "0.25", "0", "10", 10)
    tab_file("tab_ja.expected.xls", "ja", "1", "-0.5", "0", "2", 10)
    # The exact texts while tabulating: a range of one point, and r = -1.
    tab_file("tab_origin.expected.xls", "en", "0", "0", "0", "0", 10)
    tab_file("tab_minus1.expected.xls", "en", "2", "-1", "0", "10", 10)
    # Esc down from the first poll: the heading block and the first row.
    tab_file("tab_esc.expected.xls", "en", "1", "0", "0", "10", 100, rows=1)
    for h, k, r in CALCULATIONS:
        print(h, k, r, result(h, k, r))


if __name__ == "__main__":
    write_fixture()
    write_script_files()
