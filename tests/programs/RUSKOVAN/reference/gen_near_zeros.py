#!/usr/bin/env python3
"""L(a,v;x) where the series M(-v, a+1, x) cancels, against mpmath at the
decimals typed: scripts/near_zeros.table (calculations) and scripts/
rows_zero.table with its rows_*.expected.xls (tabulations whose rows pass
next to a zero).

The points: x next to a zero of L(a,v;x) in x (found by mpmath's findroot,
then typed with nine characters, so within a few units of the last typed
place of the zero), for degrees that are not integers, integer degrees and
degrees next to an integer; and points of large a and v with x from 17 to
62, where the largest term of the series exceeds the value by a million or
more. Each expected text is mpmath's laguerre(v, a, x) at the decimals
typed (60 digits), rounded to seven significant digits; a point whose true
value lies within 1e-10 relative of a rounding boundary of its seventh
digit (the readme's bound) is left out. The tabulations have 1,000
divisions between limits of nine characters, each row's value at the
decimal the row shows; their limits are chosen so that no row lies within
that bound of a rounding boundary.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/RUSKOVAN/reference/gen_near_zeros.py
"""
import os
import random
import sys

from mpmath import mp, mpf, laguerre, findroot, log, log10

mp.dps = 60
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import etext, sure_text, typed_text, write_rows_file, write_rows_script  # noqa: E402
from accuracy_lines import write_table  # noqa: E402

REL = mpf("1e-10")


def value(vt, at, xt):
    v, a, x = mpf(vt), mpf(at), mpf(xt)
    try:
        return laguerre(v, a, x)
    except ValueError:
        return laguerre(v, a, x, zeroprec=3000)


def near_zero_points(rng, count, degree):
    rows = []
    while len(rows) < count:
        vt, at = degree(), typed_text(rng.uniform(0, 20), 6)
        v, a = mpf(vt), mpf(at)
        try:
            z = findroot(lambda t: laguerre(v, a, t), mpf(rng.uniform(0.05, 70)))
        except (ValueError, ZeroDivisionError):
            continue
        if not (0 < z < 100):
            continue
        places = 7 if z < 10 else 6
        xt = typed_text(float(z) + rng.choice([-1, 1]) * rng.randint(1, 30) * 10.0 ** -places, places)
        if xt and 0 < float(xt) <= 100:
            rows.append((vt, at, xt))
    return rows


def case(name, rows):
    script, expected = [], []
    for vt, at, xt in rows:
        text = sure_text(value(vt, at, xt), REL)
        if text is None:
            continue
        script += ["paste 101 " + xt, "paste 102 " + vt, "paste 103 " + at, "click 108", "print 104"]
        expected.append(text)
    return (name, script, expected)


def calculation_table():
    rng = random.Random(84)
    any_degree = lambda: typed_text(rng.uniform(0.5, 20), 6)
    integer_degree = lambda: str(rng.randint(1, 20))

    def near_integer():
        # within 1e-2 of an integer, as close as nine characters allow
        m = rng.randint(1, 20)
        places = 7 if m < 10 else 6
        step = rng.randint(1, 10 ** rng.randint(0, places - 2))
        return typed_text(m + (-1 if m == 20 else rng.choice([-1, 1])) * step * 10.0 ** -places, places)

    cases = [
        case("x next to a zero, degrees that are not integers", near_zero_points(rng, 60, any_degree)),
        case("x next to a zero, integer degrees", near_zero_points(rng, 40, integer_degree)),
        case("x next to a zero, degrees next to an integer", near_zero_points(rng, 30, near_integer)),
        case("large a and v, x from 17 to 62: the largest term far above the value",
             [(typed_text(rng.uniform(10, 20), 6), typed_text(rng.uniform(8, 20), 6), typed_text(rng.uniform(17, 62), 6))
              for _ in range(40)]
             + [("14.338635", "19.565812", "47.964927"), ("14.284719", "19.660635", "47.880337")]),
        case("degrees next to an integer, large x",
             [(near_integer(), typed_text(rng.uniform(0, 20), 6), typed_text(rng.uniform(50, 100), 6)) for _ in range(30)]),
    ]
    write_table(os.path.join(SCRIPTS, "near_zeros.table"),
                ["RUSKOVAN: L(a,v;x) where the series cancels (next to its zeros, large",
                 "a and v), written by reference/gen_near_zeros.py: each text the true",
                 "value at the decimals typed, rounded to seven digits (points within",
                 "1e-10 of a rounding boundary left out)."],
                cases)


HEAD = "LAGUERRE AND SONINE FUNCTION L(a,v;x)"
# (file name, a, v, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_zero19", "16.230068", "14.469655", "19.325157", "19.325159", "a zero next to x = 19.3251571"),
    ("rows_zero52", "11.150904", "17.557699", "52.559271", "52.559272", "x next to 52.5592715"),
    ("rows_zero32", "16.537297", "5.681292", "32.269855", "32.269857", "a zero next to x = 32.2698553"),
    ("rows_zero20", "19.740994", "6.554814", "20.0853", "20.0856", "x next to 20.0853"),
    ("rows_int", "14.133806", "20", "25.8767", "25.8778", "an integer degree, x next to 25.8767"),
]


def row_text(vt, at):
    def texts(x):
        y = value(vt, at, str(x))
        if y == 0:
            return ["_0.000000E+00"]
        t = etext(log10(abs(y)), True, REL / log(10) + mpf("1e-15"))
        return [("-" if y < 0 else " ") + t]
    return texts


def rows_tables():
    for name, at, vt, lo, hi, _ in TABLES:
        heading = [HEAD, "", " a = " + at, " v = " + vt, "", " x\t L(a,v;x)"]
        write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"), heading, lo, hi, row_text(vt, at))
    comment = ["# RUSKOVAN: tabulation rows next to zeros of L(a,v;x), each value at the",
               "# decimal the row shows. The files' bytes: rows_*.expected.xls, written by",
               "# reference/gen_near_zeros.py (mpmath at each row's decimal, rounded to",
               "# seven digits)."]
    write_rows_script(os.path.join(SCRIPTS, "rows_zero.table"), comment,
                      [(name, "a = %s, v = %s, x from %s to %s in 1000 divisions: %s" % (at, vt, lo, hi, what),
                        ["paste 102 " + vt, "paste 103 " + at, "dialog 111=%s 112=%s 113=#6 ok" % (lo, hi),
                         "save-path %s_en.xls" % name, "click 110"])
                       for name, at, vt, lo, hi, what in TABLES])


if __name__ == "__main__":
    calculation_table()
    rows_tables()
