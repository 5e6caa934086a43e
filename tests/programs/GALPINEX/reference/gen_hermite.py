#!/usr/bin/env python3
"""Reference values of the Hermite (Weber) function He_v(x), and the
expected files of the GALPINEX scripts.

mpmath 2^(-v/2) hermite(v, x/sqrt(2)) at 40 digits, at the doubles the
kernel receives. Lines of hermite.txt:
    H v x value
on a grid of v from 0 to 20 and x from 0 to 100, both sides of 6.3.

It also writes the accuracy table ../scripts/accuracy.table: random inputs
(seed 71) over the whole ranges, integer and other orders, dense points on
both sides of x = 6.3 where the Kummer series hand over to the asymptotic
series, x next to the function's zeros, and the ends; each printed value
checked against mpmath at the decimals typed within the readme's bound, REL
relative beyond the rounding of the seventh digit.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/GALPINEX/reference/gen_hermite.py
(with --accuracy-only, only the accuracy table).
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))

from mpmath import mp, mpf, hermite, sqrt, nstr  # noqa: E402
from calc_texts import d, signed_etext, trimmed_real, tab_points, write_crlf  # noqa: E402
from accuracy_lines import expect_line, typed, write_table  # noqa: E402

mp.dps = 40

V = ["0", "0.5", "1", "1.5", "2", "2.5", "3", "4", "5.25", "7.7", "10", "12.5",
     "15.1", "19.9", "20"]
X = ["0", "0.01", "0.5", "1", "2.2", "3", "5", "6.3", "6.31", "7", "10", "25",
     "50.5", "99", "100"]


def value(v, x):
    v, x = d(v), d(x)
    return 2 ** (-v / 2) * hermite(v, x / sqrt(2))


def text(y, tab=False):
    return signed_etext(y, tab, mpf("1e-9"))


HEAD = {"en": "HERMITE AND WEBER FUNCTION H(v;x)", "ja": "エルミート・ウェーバー関数 H(v;x)"}


def save_file(name, lang, v, x):
    lines = [HEAD[lang], "   v = " + trimmed_real(float(v)), "   x = " + trimmed_real(float(x)),
             "   H(v;x) = " + text(value(v, x))]
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def tab_file(name, lang, v, lo, hi, n):
    lines = [HEAD[lang], "", " v = " + trimmed_real(float(v)), "", " x\t H(v;x)"]
    for x in tab_points(lo, hi, n):
        lines.append("%s\t%s" % (trimmed_real(x), text(value(v, repr(x)), tab=True)))
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def main():
    with open(os.path.join(HERE, "hermite.txt"), "w") as f:
        f.write("# H v x value (mpmath 2^(-v/2) hermite(v, x/sqrt(2)))\n")
        for v in V:
            for x in X:
                f.write("H %s %s %s\n" % (v, x, nstr(value(v, x), 25)))
    save_file("save_en.expected.txt", "en", "2.5", "1")
    save_file("save_ja.expected.txt", "ja", "2.5", "1")
    tab_file("tab_v1_en.expected.xls", "en", "1", 0.0, 10.0, 10)
    tab_file("tab_v1_ja.expected.xls", "ja", "1", 0.0, 10.0, 10)
    tab_file("tab_half_en.expected.xls", "en", "2.5", 0.0, 10.0, 10)


# The readme's bound: relative, beyond the rounding of the seventh digit.
REL = mpf("1e-10")


def typed_value(vt, xt):
    """He_v(x) at the decimals typed."""
    v, x = mpf(vt), mpf(xt)
    return 2 ** (-v / 2) * hermite(v, x / sqrt(2))


def accuracy_table():
    rng = random.Random(71)

    def case(name, rows):
        script, expected = [], []
        for vt, xt in rows:
            assert len(xt) <= 9 and len(vt) <= 9, (vt, xt)
            script += ["paste 101 " + xt, "paste 102 " + vt, "click 107", "print 103"]
            y = typed_value(vt, xt)
            if abs(y) < mpf("1e-30"):
                expected.append("0E+00")
            else:
                expected.append(expect_line(y, REL))
        return (name, script, expected)

    def r(lo, hi):
        return typed(rng.uniform(lo, hi), 9)

    def near_zeros(count):
        rows = []
        while len(rows) < count:
            vt = r(1, 20)
            v = d(vt)
            x0 = mpf(rng.uniform(0.05, 2 * float(sqrt(v + 1))))
            try:
                z = mp.findroot(lambda t: hermite(v, t / sqrt(2)), x0)
            except (ValueError, ZeroDivisionError):
                continue
            if not (0 < z < 100):
                continue
            xt = "%.6f" % (float(z) + rng.uniform(-1e-5, 1e-5))
            if 0 < float(xt) <= 100 and len(xt) <= 9:
                rows.append((vt, xt))
        return rows

    cases = [
        case("random v and x over the whole ranges", [(r(0, 20), r(0, 100)) for _ in range(120)]),
        case("integer orders", [(str(rng.randint(0, 20)), r(0, 100) if rng.random() < 0.4 else r(0, 10))
                                for _ in range(80)] + [("20", "6.5094206")]),
        case("other orders, x up to 6.3: the Kummer series", [(r(0, 20), r(0, 6.3)) for _ in range(120)]),
        case("other orders, x from 6.3: the asymptotic series", [(r(0, 20), r(6.3, 100)) for _ in range(100)]),
        case("next to x = 6.3", [(r(0, 20), "%.7f" % (6.3 + rng.randint(-5000, 5000) * 1e-7)) for _ in range(80)]),
        case("x next to a zero of the function", near_zeros(80)),
        case("x = 0 and the ends", [(r(0, 20), "0") for _ in range(20)]
             + [("20", "100"), ("19.999999", "100"), ("0.0000001", "100"), ("0.0000001", "6.3"),
                ("19.999999", "6.3"), ("19.999999", "6.3000001"), ("0.5", "0.0000001")]),
    ]
    write_table(os.path.join(HERE, "..", "scripts", "accuracy.table"),
                ["GALPINEX: He_v(x) against mpmath at the decimals typed, written by",
                 "reference/gen_hermite.py. Each printed value within half a unit of its",
                 "seventh digit plus %s relative of the true value." % REL],
                cases)


if __name__ == "__main__":
    if sys.argv[1:] != ["--accuracy-only"]:
        main()
    accuracy_table()
