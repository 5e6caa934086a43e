#!/usr/bin/env python3
"""The script tables of SELVONTA's Bourget-sum region, from mpmath.

Where J(n,k;x) lies below 1e-8 S, S = (1/pi) int_0^pi |(2 cos t)^k
cos(x sin t - n t)| dt, the trapezoid rule's rounding (about 1e-16 S) reaches
the seventh digit and the program takes Bourget's sum
J = sum_p C(k,p) J_(n+k-2p)(x), and where that sum cancels too (|J| <
1e-9 T, T = sum_p C(k,p) |J_(n+k-2p)(x)|) the same sum at a higher
precision.

../scripts/bourget_sum.table: the trouble spots the sum mends, the rows
where it cancels or keeps the rule's text, then a random grid inside the
region (|J| < 1e-9 S, |J| > 1e-7 T), mpmath's texts (besselj at 130
digits, at the decimals typed; a value within 1e-10 relative of a rounding
boundary of the seventh digit is left out).

../scripts/bourget_sum_outside.table: a random grid just outside, where the
rule served (1e-7 S < |J| < 1e-5 S) or where the rule was refused
(|J| < 1e-14 S) and the sum cancels (|J| < 1e-11 T): the texts kept in
outside_texts.txt (n k x text; the points are drawn here), the rule's texts
the program printed before Bourget's sum came in, and where it printed
"ERROR" mpmath's text of the sum at the decimal typed, which the
generator writes into outside_texts.txt in its place.

S is estimated here by a trapezoid rule of its own in double precision
(40 points per unit of max(|n| + 1, x)), enough to place a point on its
side of the bands above.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/SELVONTA/reference/gen_sum_grid.py
"""
import math
import os
import random
import sys
from math import comb

from mpmath import mp, mpf, besselj, fabs

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext  # noqa: E402


def bourget_and_t(n, k, x, dps=130):
    """J(n,k;x) and T at the decimal x, at dps digits (the sum loses up to
    about 240 bits)."""
    with mp.workdps(dps):
        x = mpf(x)
        js = {}
        total, mags = mpf(0), mpf(0)
        for p in range(k + 1):
            m = n + k - 2 * p
            if m not in js:
                js[m] = besselj(m, x)
            term = comb(k, p) * js[m]
            total += term
            mags += fabs(term)
        return +total, +mags


def scale(n, k, x):
    x = float(x)
    panels = 40 * max(abs(n) + 1, int(x) + 1)
    h = math.pi / panels
    total = 0.0
    for i in range(panels + 1):
        t = i * h
        w = abs(math.cos(x * math.sin(t) - n * t)) * abs(2 * math.cos(t)) ** k
        total += w if 0 < i < panels else w / 2
    return total * h / math.pi


def case(title, n, k, x, text):
    return ["=== " + title, "select 102 %d" % (n + 100), "select 103 %d" % k, "type 101 " + x,
            "click 109", "print 105", "--- expected", text, ""]


def decimal(value, places):
    return ("%.*f" % (places, value)).rstrip("0").rstrip(".")[:9]


def draw():
    """A point where small values are likely: Bessel orders above x, or
    wide binomial weights at moderate x."""
    kind = random.random()
    if kind < 0.35:
        n = random.choice([-1, 1]) * random.randint(5, 100)
        k = random.randint(0, 3)
        x = decimal(random.uniform(0.05, 0.9) * abs(n), 4)
    elif kind < 0.7:
        n = random.randint(-100, 100)
        k = random.randint(10, 100)
        x = decimal(random.uniform(0.3, 1.3) * math.sqrt(2 * k) * 6, 4)
    else:
        n = random.randint(-100, 100)
        k = random.randint(0, 100)
        x = decimal(random.uniform(0.01, 1) ** 2 * 300, 4)
    return n, k, x


# (n, k, x, title, expected text) of the spots: None takes mpmath's text.
SPOTS = [
    (18, 0, "3.1357687", "J(18,0;3.1357687): below the rule's seventh digit", None),
    (30, 10, "5", "J(30,10;5)", None),
    (50, 0, "10", "J(50,0;10)", None),
    (100, 100, "1", "J(100,100;1)", None),
    (-6, 10, "207.6105", "J(-6,10;207.6105)", None),
    (0, 40, "100", "J(0,40;100), the sum cancels as well: a higher precision", None),
    (0, 100, "1000", "J(0,100;1000), 240 bits lost: a higher precision", None),
    (0, 100, "10", "unchanged: J(0,100;10), the rule's value", "6.165218E+28"),
]

if __name__ == "__main__":
    lines = ["# SELVONTA: Bourget's sum below 1e-8 of the rule's scale S, at a higher",
             "# precision where the sum cancels as well. From mpmath",
             "# (reference/gen_sum_grid.py): the trouble spots, the rows where the sum",
             "# cancels or the rule's text stays, and a random grid inside the region.", ""]
    for n, k, x, title, want in SPOTS:
        lines += case(title, n, k, x, want or signed_etext(bourget_and_t(n, k, x)[0], False, mpf("1e-10")))

    random.seed(63)
    inside, outside = [], []
    while len(inside) < 40 or len(outside) < 30:
        n, k, x = draw()
        if float(x) == 0:
            continue
        j, t = bourget_and_t(n, k, x)
        s = scale(n, k, x)
        ratio = fabs(j) / s
        if ratio < 1e-9 and fabs(j) > 1e-7 * t and len(inside) < 40:
            try:
                text = signed_etext(j, False, mpf("1e-10"))
            except AssertionError:
                continue
            inside.append((n, k, x, text))
        elif (1e-7 < ratio < 1e-5 or (ratio < 1e-14 and fabs(j) < 1e-11 * t)) and len(outside) < 30:
            outside.append((n, k, x))
    for n, k, x, text in inside:
        lines += case("grid: J(%d,%d;%s)" % (n, k, x), n, k, x, text)
    with open(os.path.join(SCRIPTS, "bourget_sum.table"), "w") as out:
        out.write("\n".join(lines).rstrip("\n") + "\n")

    kept = {}
    path = os.path.join(HERE, "outside_texts.txt")
    if os.path.exists(path):
        with open(path) as f:
            for row in f:
                if not row.startswith("#"):
                    n, k, x, text = row.split()
                    kept[(int(n), int(k), x)] = text
    lines = ["# SELVONTA: just outside the Bourget-sum region the rule's texts stay, and",
             "# where the sum cancels its value at a higher precision: the texts of",
             "# reference/outside_texts.txt (reference/gen_sum_grid.py).", ""]
    missing = []
    for n, k, x in outside:
        if (n, k, x) not in kept:
            missing.append("%d,%d,%s" % (n, k, x))
            continue
        if kept[(n, k, x)] == "ERROR":
            kept[(n, k, x)] = signed_etext(bourget_and_t(n, k, x)[0], False, mpf("1e-15"))
        lines += case("outside: J(%d,%d;%s)" % (n, k, x), n, k, x, kept[(n, k, x)])
    if missing:
        print("no recorded texts for: " + " ".join(missing))
    with open(path, "w") as f:
        f.write("# n k x text: what the program printed before Bourget's sum (the rule), or\n"
                "# where it printed ERROR, mpmath's text of the sum (gen_sum_grid.py)\n")
        for n, k, x in outside:
            if (n, k, x) in kept:
                f.write("%d %d %s %s\n" % (n, k, x, kept[(n, k, x)]))
    with open(os.path.join(SCRIPTS, "bourget_sum_outside.table"), "w") as out:
        out.write("\n".join(lines).rstrip("\n") + "\n")
