#!/usr/bin/env python3
"""Values of POMERIDA next to the zeros of ber, bei, ker and kei, and of ber
and bei of non-integer orders from x = 10, from mpmath: the script table
../scripts/accuracy_zeros.table and the tabulation file it compares,
../scripts/rows_zero_en.expected.xls, and the kernel test's fixture
zeros.txt (v x ber bei ker kei at every point of the table, 25 digits).

Every value is the true value at the decimals typed (or at the decimal a
tabulation row shows, min + j (max - min) / n exactly), rounded to seven
digits: the readme says that the seven digits are right to within 1e-10
relative beyond the rounding of the seventh digit, so a value that lies
within 1e-10 (relative) of a rounding boundary is refused (its point is
left out). The zeros are found by mpmath (a sign change on a grid of the
argument, then bisection); the points are the decimals of up to nine
characters nearest to each zero and a few units of the last place on
either side, where the pair's modulus is 1e6 to 1e8 times the value.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/POMERIDA/reference/gen_zeros.py
"""
import os
import random
import sys
from decimal import Decimal

from mpmath import mp, mpf, ber, bei, ker, kei, sign

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, trimmed_real, write_crlf  # noqa: E402
from accuracy_lines import typed, write_table  # noqa: E402

BOUND = mpf("1e-10")
FNS = (("ber", ber), ("bei", bei), ("ker", ker), ("kei", kei))


def values(vt, xt):
    v, x = mpf(vt), mpf(xt)
    return [f(v, x) for _, f in FNS]


def texts(vals, tab=False):
    """The four texts, or None where one lies within BOUND of a boundary."""
    try:
        return [signed_etext(y, tab, BOUND) for y in vals]
    except AssertionError:
        return None


def bisect(g, a, b):
    """A zero of g between a and b, where g changes sign, to about 1e-15."""
    ga = g(a)
    for _ in range(60):
        m = (a + b) / 2
        gm = g(m)
        if sign(gm) == sign(ga):
            a, ga = m, gm
        else:
            b = m
    return (a + b) / 2


def zeros_of(f, vt, lo, hi, step, count):
    """Up to count zeros of f(v, .) in [lo, hi], from the low end."""
    v = mpf(vt)
    found = []
    x0, f0 = mpf(lo), f(v, mpf(lo))
    x = x0
    while x < hi and len(found) < count:
        x1 = x + step
        f1 = f(v, x1)
        if sign(f1) != sign(f0):
            found.append(bisect(lambda t: f(v, t), x, x1))
        x, f0 = x1, f1
    return found


def near(z, units):
    """The decimals of at most nine characters nearest to z, and units of
    their last place on either side."""
    places = 8 - len(str(int(z)))
    base = Decimal("%.*f" % (places, float(z)))
    one = Decimal(1).scaleb(-places)
    return [str(base + k * one) for k in range(-units, units + 1)]


FIXTURE = ["# v x ber bei ker kei   (mpmath, 50 digits; the points of accuracy_zeros.table)"]


def case_lines(points):
    script, expected = [], []
    for vt, xt in points:
        vals = values(vt, xt)
        FIXTURE.append(" ".join([vt, xt] + [mp.nstr(y, 25) for y in vals]))
        t = texts(vals)
        if t is None:
            continue
        script += ["paste 101 " + vt, "paste 102 " + xt, "click 110",
                   "print 103", "print 104", "print 105", "print 106"]
        expected += t
    return script, expected


def main():
    rng = random.Random(84)
    cases = []
    # Next to zeros, each function, integer and other orders, from the
    # series' region below x = 10 to x = 100.
    for name, f in FNS:
        points = []
        for vt in ("0", "1", "4", "10", "0.5", "2.75", "6.3", "8.2461835", "9.5", "9.6981328"):
            for lo, hi in ((0.5, 12), (12, 20), (45, 52), (93, 100)):
                for z in zeros_of(f, vt, lo, hi, mpf("0.5"), 1):
                    if 0.01 < z < 100:
                        points += [(vt, xt) for xt in near(z, 1)]
        cases.append(("next to zeros of " + name,) + case_lines(points))
    # ber and bei of non-integer orders from x = 10, where the integrals'
    # end points leave up to about 1e-8 of the modulus.
    points = [("9.7", "10"), ("9.5", "10.920428"), ("9.6253381", "10.022558"), ("8.6297593", "13.342689"),
              ("9.9123338", "80.105613"), ("9.6220113", "10.001671")]
    points += [(typed(rng.uniform(0, 10), 9), typed(rng.uniform(10, 100), 9)) for _ in range(40)]
    cases.append(("non-integer orders from x = 10",) + case_lines(points))
    write_table(os.path.join(SCRIPTS, "accuracy_zeros.table"),
                ["POMERIDA next to the zeros of ber, bei, ker and kei, and ber and bei of",
                 "non-integer orders from x = 10: every printed value is the true value at the",
                 "decimals typed, rounded to seven digits (points whose value lies within 1e-10",
                 "of a rounding boundary are left out). Written by reference/gen_zeros.py."],
                [c for c in cases if c[1]] + [tab_case()])
    with open(os.path.join(HERE, "zeros.txt"), "w") as out:
        out.write("\n".join(FIXTURE) + "\n")


# A tabulation across a zero of ber_8.2461835 (and one of kei_9.6981328
# nearby in x): 10 divisions of 1e-6, the rows at their decimals.
TAB_V, TAB_MIN, TAB_MAX, TAB_N = "8.2461835", "12.87847", "12.87848", 10
HEAD = "KELVIN FUNCTIONS ber(v,x) bei(v,x) ker(v,x) kei(v,x)"


def tab_case():
    lo, hi = Decimal(TAB_MIN), Decimal(TAB_MAX)
    rows = []
    for j in range(TAB_N + 1):
        x = lo + j * (hi - lo) / TAB_N
        t = texts(values(TAB_V, str(x)), True)
        assert t is not None, "a row within the bound of a rounding boundary: %s" % x
        rows.append("\t".join([trimmed_real(float(x))] + t))
    write_crlf(os.path.join(SCRIPTS, "rows_zero_en.expected.xls"),
               [HEAD, "", " v = " + TAB_V, "", " x\t ber(v,x)\t bei(v,x)\t ker(v,x)\t kei(v,x)"] + rows)
    script = ["type 101 " + TAB_V,
              "dialog 113=%s 114=%s 115=#0 ok" % (TAB_MIN, TAB_MAX),
              "save-path rows_zero_en.xls", "click 112"]
    expected = ["[Success] The result has been saved in the file\\n  rows_zero_en.xls.\\n"
                "Double click the file, then you can read the result."]
    return ("a tabulation across a zero of ber: every row the true value at its decimal", script, expected)


main()
