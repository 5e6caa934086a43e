#!/usr/bin/env python3
"""The script tables of POMERIDA's series regions, from mpmath.

../scripts/series.table: ber and bei below x = 10 (the ascending series)
and ker and kei of an integer order below x = 0.01 (the logarithmic
series): the figures of the trouble spots the series mend, then a random
grid over each region. mpmath ber, bei, ker and kei at 40 digits, at the
doubles the program reads; a grid point whose value lies within 1e-12
(relative) of a rounding boundary of the seventh digit is left out.

series.txt, the kernel test's fixture of the series regions; lines
    v  x  ber  bei  ker  kei
at random points below x = 10 (ker and kei "-" where the integrals serve
them: a non-integer order or x >= 0.01), to 25 digits.

../scripts/series_outside.table: a random grid just outside those regions
(ber and bei from x = 10; ker and kei of an integer order from x = 0.01 and
of a non-integer order below it), where the integrals keep their texts. The
expected texts are the ones the integrals printed before the series came
in, kept in outside_texts.txt (v x ber bei ker kei); the grid's points are
drawn here, the texts read from that file.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/POMERIDA/reference/gen_series.py
"""
import os
import random
import sys

from mpmath import mp, mpf, nstr, ber, bei, ker, kei

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext  # noqa: E402

FUNCS = {"103": ber, "104": bei, "105": ker, "106": kei}


def text(f, v, x):
    return signed_etext(f(d(v), d(x)), False, mpf("1e-12"))


def case(title, v, x, ids, texts):
    return (["=== " + title, "type 101 " + v, "type 102 " + x, "click 110"]
            + ["print " + i for i in ids] + ["--- expected"] + texts + [""])


def decimal(value, places):
    s = ("%.*f" % (places, value)).rstrip("0").rstrip(".")
    return s[:9]


# The trouble spots: (v, x, ids, title).
SPOTS = [
    ("2.5", "0.0001", ("103", "104"), "ber and bei, v = 2.5, x = 0.0001"),
    ("7.48", "0.0001", ("103", "104"), "ber and bei, v = 7.48, x = 0.0001"),
    ("10", "0.309", ("103", "104"), "ber and bei, v = 10, x = 0.309"),
    ("8.48", "3.19", ("103", "104"), "ber and bei, v = 8.48, x = 3.19"),
    ("6", "0.0000002", ("105",), "ker, v = 6, x = 0.0000002"),
    ("8", "0.0000002", ("106",), "kei, v = 8, x = 0.0000002"),
    ("2", "0.0000004", ("105",), "ker, v = 2, x = 0.0000004"),
    ("4", "0.00001", ("106",), "kei, v = 4, x = 0.00001"),
    ("10", "0.0001", ("105", "106"), "ker and kei, v = 10, x = 0.0001"),
]
# Unchanged: from x = 10 the integrals serve ber and bei.
UNCHANGED = [("7.5", "10", ("103", "104"), ["-1.037029E+00", "1.838981E+01"])]

random.seed(63)
lines = ["# POMERIDA: ber and bei below x = 10 by the ascending series, ker and",
         "# kei of an integer order below x = 0.01 by the logarithmic series.",
         "# From mpmath (reference/gen_series.py): the trouble spots the series",
         "# mend, the row that keeps its integrals, and a random grid over each",
         "# region.", ""]
for v, x, ids, title in SPOTS:
    lines += case(title, v, x, ids, [text(FUNCS[i], v, x) for i in ids])
for v, x, ids, texts in UNCHANGED:
    lines += case("unchanged: v = %s, x = %s" % (v, x), v, x, ids, texts)


def grid(count, draw, ids, name):
    out = []
    while count > 0:
        v, x = draw()
        try:
            texts = [text(FUNCS[i], v, x) for i in ids]
        except AssertionError:
            continue
        out += case("%s grid: v = %s, x = %s" % (name, v, x), v, x, ids, texts)
        count -= 1
    return out


def any_order():
    return decimal(random.uniform(0, 10), 3) if random.random() < 0.6 else str(random.randint(0, 10))


lines += grid(40, lambda: (any_order(), decimal(10 ** random.uniform(-7, 1), 7)), ("103", "104"), "ber, bei")
lines += grid(30, lambda: (str(random.randint(0, 10)), decimal(10 ** random.uniform(-7, -2.0001), 7)),
              ("105", "106"), "ker, kei")
with open(os.path.join(SCRIPTS, "series.table"), "w") as out:
    out.write("\n".join(lines).rstrip("\n") + "\n")

# The kernel test's fixture.
random.seed(65)
rows = ["# v x ber bei ker kei   (mpmath, 40 digits; - where the integrals serve)"]
for i in range(120):
    v = any_order() if i % 3 else str(random.randint(0, 10))
    x = decimal(10 ** random.uniform(-7, 1), 7) if i % 4 else decimal(random.uniform(0, 9.99), 4)
    if float(x) == 0:
        continue
    series = float(v) == int(float(v)) and float(x) < 0.01
    vals = [nstr(f(d(v), d(x)), 25) if (series or f in (ber, bei)) else "-" for f in (ber, bei, ker, kei)]
    rows.append(" ".join([v, x] + vals))
with open(os.path.join(HERE, "series.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")

# Just outside.
random.seed(64)
points = [(any_order(), decimal(random.uniform(10, 12), 4), ("103", "104")) for _ in range(15)]
points += [(str(random.randint(0, 10)), decimal(random.uniform(0.01, 0.05), 5), ("105", "106")) for _ in range(15)]
points += [(decimal(random.uniform(0, 10), 3), decimal(10 ** random.uniform(-7, -2.0001), 7), ("105", "106"))
           for _ in range(10)]
points = [(v, x, ids) for v, x, ids in points if float(v) != int(float(v)) or ids[0] == "103" or float(x) >= 0.01]
kept = {}
with open(os.path.join(HERE, "outside_texts.txt")) as f:
    for row in f:
        if row.startswith("#"):
            continue
        v, x, *texts = row.split()
        kept[(v, x)] = dict(zip(("103", "104", "105", "106"), texts))
lines = ["# POMERIDA: just outside the series regions the integrals keep the",
         "# texts they printed before the series came in (reference/gen_series.py,",
         "# the texts from reference/outside_texts.txt).", ""]
missing = []
for v, x, ids in points:
    if (v, x) not in kept:
        missing.append((v, x))
        continue
    lines += case("outside: v = %s, x = %s" % (v, x), v, x, ids, [kept[(v, x)][i] for i in ids])
if missing:
    print("no recorded texts for:", " ".join("%s,%s" % p for p in missing))
with open(os.path.join(SCRIPTS, "series_outside.table"), "w") as out:
    out.write("\n".join(lines).rstrip("\n") + "\n")
