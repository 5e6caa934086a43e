#!/usr/bin/env python3
"""He_v(x) where the method's sums cancel, against mpmath at the decimals
typed: scripts/near_zeros.table (calculations) and scripts/rows_zero.table
with its rows_*.expected.xls (tabulations whose rows pass next to a zero).

The points: x next to a zero of He_v(x) in x (found by mpmath's findroot,
then typed with nine characters, a few units of the last typed place from
the zero), for orders that are not integers (both sides of x = 6.3, where
the Kummer series hand over to the asymptotic series), integer orders and
orders next to an integer; small orders just below x = 6.3, where the two
Kummer series cancel each other; and x = 0 with orders next to an odd
integer, where cos(v pi/2) passes zero. Each expected text is mpmath's
2^(-v/2) hermite(v, x/sqrt(2)) at the decimals typed (60 digits), rounded
to seven significant digits; a point whose true value lies within 1e-10
relative of a rounding boundary of its seventh digit (the readme's bound)
is left out. The tabulations have 1,000 divisions between limits of nine
characters, each row's value at the decimal the row shows; their limits
are chosen so that no row lies within that bound of a rounding boundary.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/GALPINEX/reference/gen_near_zeros.py
"""
import os
import random
import sys

from mpmath import mp, mpf, hermite, findroot, log, log10, sqrt

mp.dps = 60
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import etext, sure_text, typed_text, write_rows_file, write_rows_script  # noqa: E402
from accuracy_lines import write_table  # noqa: E402

REL = mpf("1e-10")


def he(v, x):
    return 2 ** (-v / 2) * hermite(v, x / sqrt(2))


def value(vt, xt):
    v, x = mpf(vt), mpf(xt)
    try:
        return he(v, x)
    except ValueError:
        return 2 ** (-v / 2) * hermite(v, x / sqrt(2), zeroprec=3000)


def near_zero_points(rng, count, order, lo, hi):
    """x next to a zero in (lo, hi)."""
    rows = []
    while len(rows) < count:
        vt = order()
        v = mpf(vt)
        try:
            z = findroot(lambda t: he(v, t), mpf(rng.uniform(lo, hi)))
        except (ValueError, ZeroDivisionError):
            continue
        if not (lo < z < hi):
            continue
        xt = typed_text(float(z) + rng.choice([-1, 1]) * rng.randint(1, 30) * 1e-7, 7)
        if xt and 0 < float(xt) <= 100:
            rows.append((vt, xt))
    return rows


def case(name, rows):
    script, expected = [], []
    for vt, xt in rows:
        text = sure_text(value(vt, xt), REL)
        if text is None:
            continue
        script += ["paste 101 " + xt, "paste 102 " + vt, "click 107", "print 103"]
        expected.append(text)
    return (name, script, expected)


def calculation_table():
    rng = random.Random(84)

    def near_integer(odd=False):
        # within 1e-2 of an integer, as close as nine characters allow
        while True:
            m = rng.randrange(1, 20, 2) if odd else rng.randint(1, 20)
            places = 7 if m < 10 else 6
            step = rng.randint(1, 10 ** rng.randint(0, places - 2))
            t = typed_text(m + (-1 if m == 20 else rng.choice([-1, 1])) * step * 10.0 ** -places, places)
            if t and float(t) <= 20:
                return t

    any_order = lambda: typed_text(rng.uniform(0.5, 20), 6)
    high_order = lambda: typed_text(rng.uniform(11, 20), 6)
    integer_order = lambda: str(rng.randint(2, 20))
    cases = [
        case("x next to a zero up to 6.3, orders that are not integers",
             near_zero_points(rng, 60, any_order, 0.01, 6.3)),
        case("x next to a zero above 6.3 (the asymptotic series)", near_zero_points(rng, 30, high_order, 6.3, 9.5)),
        case("x next to a zero, integer orders", near_zero_points(rng, 40, integer_order, 0.01, 9.5)),
        case("x next to a zero, orders next to an integer", near_zero_points(rng, 30, near_integer, 0.01, 9.5)),
        case("small orders just below x = 6.3: the two Kummer series cancel",
             [(typed_text(rng.uniform(0, 1.5), 7), typed_text(rng.uniform(5.5, 6.3), 7)) for _ in range(40)]
             + [("6.2665204", "3.441422"), ("17.928505", "5.0346856")]),
        case("x = 0, orders next to an odd integer", [(near_integer(odd=True), "0") for _ in range(30)]),
    ]
    write_table(os.path.join(SCRIPTS, "near_zeros.table"),
                ["GALPINEX: He_v(x) where the method's sums cancel (next to its zeros,",
                 "small orders below x = 6.3, x = 0 next to an odd order), written by",
                 "reference/gen_near_zeros.py: each text the true value at the decimals",
                 "typed, rounded to seven digits (points within 1e-10 of a rounding",
                 "boundary left out)."],
                cases)


HEAD = "HERMITE AND WEBER FUNCTION H(v;x)"
# (file name, v, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_kummer", "17.928505", "5.0346856", "5.0346875", "x next to 5.0346856, the Kummer series"),
    ("rows_zero3", "6.2665204", "3.441421", "3.441425", "a zero next to x = 3.441422"),
    ("rows_asymptotic", "17.475021", "7.008981", "7.008988", "a zero next to x = 7.008982, the asymptotic series"),
    ("rows_int", "20", "6.5094", "6.5096", "an integer order next to x = 6.5094"),
]


def row_text(vt):
    def texts(x):
        y = value(vt, str(x))
        if y == 0:
            return ["_0.000000E+00"]
        t = etext(log10(abs(y)), True, REL / log(10) + mpf("1e-15"))
        return [("-" if y < 0 else " ") + t]
    return texts


def rows_tables():
    for name, vt, lo, hi, _ in TABLES:
        heading = [HEAD, "", " v = " + vt, "", " x\t H(v;x)"]
        write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"), heading, lo, hi, row_text(vt))
    comment = ["# GALPINEX: tabulation rows next to zeros of He_v(x), each value at the",
               "# decimal the row shows. The files' bytes: rows_*.expected.xls, written by",
               "# reference/gen_near_zeros.py (mpmath at each row's decimal, rounded to",
               "# seven digits)."]
    write_rows_script(os.path.join(SCRIPTS, "rows_zero.table"), comment,
                      [(name, "v = %s, x from %s to %s in 1000 divisions: %s" % (vt, lo, hi, what),
                        ["paste 102 " + vt, "dialog 110=%s 111=%s 112=#6 ok" % (lo, hi),
                         "save-path %s_en.xls" % name, "click 109"])
                       for name, vt, lo, hi, what in TABLES])


if __name__ == "__main__":
    calculation_table()
    rows_tables()
