#!/usr/bin/env python3
"""Reference values of the Laguerre (Sonine) function L(a,v;x), and the
expected files of the RUSKOVAN scripts.

mpmath laguerre(v, a, x) at 40 digits, at the doubles the kernel receives.
Lines of laguerre.txt:
    L v a x value
on a grid of v and a from 0 to 20 and x from 0 to 100, both sides of 20.

It also writes the accuracy table ../scripts/accuracy.table: random inputs
(seed 71) over the whole ranges, integer and other degrees, the region where
the largest term of the series exceeds the sum by far (large a and v, x from
17 to 62), x next to the function's zeros, and the ends; each printed value
checked against mpmath at the decimals typed within the readme's bound, REL
relative beyond the rounding of the seventh digit.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/RUSKOVAN/reference/gen_laguerre.py
(with --accuracy-only, only the accuracy table).
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))

from mpmath import mp, mpf, laguerre, nstr  # noqa: E402
from calc_texts import d, signed_etext, trimmed_real, tab_points, write_crlf  # noqa: E402
from accuracy_lines import expect_line, typed, write_table  # noqa: E402

mp.dps = 40

V = ["0", "0.1", "0.25", "0.5", "1", "2", "3.5", "5", "7.3", "12", "15.5", "19.999", "20"]
A = ["0", "0.5", "2", "7.5", "20"]
X = ["0", "0.3", "1", "5.5", "10", "19.9", "20.0001", "25", "50", "77.7", "100"]


def value(v, a, x):
    try:
        return laguerre(d(v), d(a), d(x))
    except ValueError:
        # A true zero of a polynomial (L(0,1;1) = 1 - 1).
        return laguerre(d(v), d(a), d(x), zeroprec=400)


def text(y, tab=False):
    return signed_etext(y, tab, mpf("1e-9"))


HEAD = {"en": "LAGUERRE AND SONINE FUNCTION L(a,v;x)", "ja": "ラゲール・ソニン関数 L(a,v;x)"}


def save_file(name, lang, a, v, x):
    lines = [HEAD[lang], "   a = " + trimmed_real(float(a)), "   v = " + trimmed_real(float(v)),
             "   x = " + trimmed_real(float(x)), "   L(a,v;x) = " + text(value(v, a, x))]
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def tab_file(name, lang, a, v, lo, hi, n):
    lines = [HEAD[lang], "", " a = " + trimmed_real(float(a)), " v = " + trimmed_real(float(v)), "",
             " x\t L(a,v;x)"]
    for x in tab_points(lo, hi, n):
        lines.append("%s\t%s" % (trimmed_real(x), text(value(v, a, repr(x)), tab=True)))
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def main():
    with open(os.path.join(HERE, "laguerre.txt"), "w") as f:
        f.write("# L v a x value (mpmath laguerre(v, a, x))\n")
        for v in V:
            for a in A:
                for x in X:
                    f.write("L %s %s %s %s\n" % (v, a, x, nstr(value(v, a, x), 25)))
    save_file("save_en.expected.txt", "en", "2", "3.5", "10")
    save_file("save_ja.expected.txt", "ja", "2", "3.5", "10")
    # A non-integer degree across x = 20.
    tab_file("tab_en.expected.xls", "en", "0", "0.5", 0.0, 50.0, 10)
    tab_file("tab_ja.expected.xls", "ja", "0", "0.5", 0.0, 50.0, 10)
    # v = 0: every row 1.
    tab_file("tab_v0_en.expected.xls", "en", "3", "0", 0.0, 10.0, 10)


# The readme's bound: relative, beyond the rounding of the seventh digit.
REL = mpf("1e-10")


def typed_value(vt, at, xt):
    """L(a,v;x) at the decimals typed."""
    v, a, x = mpf(vt), mpf(at), mpf(xt)
    try:
        return laguerre(v, a, x)
    except ValueError:
        return laguerre(v, a, x, zeroprec=3000)


def accuracy_table():
    rng = random.Random(71)

    def case(name, rows):
        script, expected = [], []
        for vt, at, xt in rows:
            assert len(xt) <= 9 and len(vt) <= 9 and len(at) <= 9, (vt, at, xt)
            script += ["paste 101 " + xt, "paste 102 " + vt, "paste 103 " + at, "click 108", "print 104"]
            y = typed_value(vt, at, xt)
            if float(vt) == 0:
                expected.append("1E+00")
            elif y == 0:
                expected.append("0E+00")
            else:
                expected.append(expect_line(y, REL))
        return (name, script, expected)

    def r(lo, hi):
        return typed(rng.uniform(lo, hi), 9)

    def near_zeros(count):
        # x next to a zero of L(a,v;x) in x, for random a and v
        rows = []
        while len(rows) < count:
            vt, at = r(1, 20), r(0, 20)
            v, a = d(vt), d(at)
            x0 = mpf(rng.uniform(0.05, 60))
            try:
                z = mp.findroot(lambda t: laguerre(v, a, t), x0)
            except (ValueError, ZeroDivisionError):
                continue
            if not (0 < z < 100):
                continue
            xt = "%.6f" % (float(z) + rng.uniform(-1e-5, 1e-5))
            if 0 < float(xt) <= 100 and len(xt) <= 9:
                rows.append((vt, at, xt))
        return rows

    cases = [
        case("random a, v and x over the whole ranges", [(r(0, 20), r(0, 20), r(0, 100)) for _ in range(150)]),
        case("integer degrees", [(str(rng.randint(1, 20)), r(0, 20), r(0, 100)) for _ in range(100)]),
        case("small x", [(r(0, 20), r(0, 20), typed(10 ** rng.uniform(-7, 0), 9)) for _ in range(60)]),
        case("large a and v, x from 17 to 62: the largest term far above the sum",
             [(r(10, 20), r(8, 20), r(17, 62)) for _ in range(120)]
             + [(str(rng.randint(10, 20)), r(8, 20), r(17, 62)) for _ in range(80)]
             + [("14.284719", "19.660635", "47.880337"), ("15.713621", "19.381342", "42.358091")]),
        case("x next to a zero of the function", near_zeros(80)),
        case("the ends", [("20", "20", "100"), ("20", "0", "100"), ("0.0000001", "0", "100"),
                          ("19.999999", "20", "100"), ("20", "20", "0"), ("0.5", "0.5", "0"),
                          ("0.0000001", "20", "0.0000001"), ("18.722", "20", "52.03"), ("20", "18.722", "52.03")]),
    ]
    write_table(os.path.join(HERE, "..", "scripts", "accuracy.table"),
                ["RUSKOVAN: L(a,v;x) against mpmath at the decimals typed, written by",
                 "reference/gen_laguerre.py. Each printed value within half a unit of its",
                 "seventh digit plus %s relative of the true value." % REL],
                cases)


if __name__ == "__main__":
    if sys.argv[1:] != ["--accuracy-only"]:
        main()
    accuracy_table()
