#!/usr/bin/env python3
"""scripts/complex_above_one.table: 2F1 above x = 1 with a or b next to 0 or
a negative integer, against mpmath at the decimals typed.

Such a sum does not end, and above 1 its value is complex: the imaginary
part goes as (x - 1)^(c-a-b) over Gamma(a) Gamma(b), so just above 1 (and
with c - a - b large) it can lie far beyond the seventh digit, yet it is
not 0. The readme shows "NOT CONVERGED" there, and the value only where the
sum ends as typed. The table holds

- the example of the report: 2F1(-1.00003, -4.9; 9.4033; 1.0796427),
  1.56261497 + 2.28e-28 i;
- random points with a or b (a fifth of them both) within 1e-7 ... 1e-3 of
  0 or a negative integer as typed (as close as nine characters allow),
  x = 1 + 10^-7 ... 10^-0.5 with seven places or up to 100, kept where
  mpmath's imaginary part is below 1e-12 of the real part: "NOT CONVERGED";
- each such point again with that parameter typed as its integer, where
  the sum ends: its exact value, within the readme's bound.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/SOMBREVA/reference/gen_above_one.py
"""
import os
import random
from fractions import Fraction

from mpmath import mp, mpf, fabs, hyp2f1, im, re

from gen_accuracy import exact, rational, terminating, text
from gen_cancellation import (SCRIPTS, GAUSS_GT_1, exact_gauss, fit, lower_param, mp_of, typed, unique,
                              expect_line, write_table)

# Below this share of the real part the imaginary part counts as tiny.
TINY = mpf(10) ** -12


def near_integer(rng):
    """0 or a negative integer moved by 1e-7 ... 1e-3, as typed (None when
    the text does not fit nine characters)."""
    j = rng.randint(3, 7)
    d = Fraction(rng.choice([-1, 1]) * (1 if j == 3 else rng.randint(1, 9)), 10 ** j)
    return fit(-rng.randint(0, 10) + d)


def above_one(rng):
    if rng.random() < 0.8:
        return text(1 + 10 ** rng.uniform(-7, -0.5), 7)
    return typed(rng, 1, 100)


def complex_value(x, a, b, c):
    """mpmath's 2F1 at the typed decimals, at 40 digits confirmed at 60."""
    vals = []
    for dps in (40, 60):
        mp.dps = dps
        vals.append(hyp2f1(rational(a), rational(b), rational(c), rational(x)))
    assert fabs(vals[0] - vals[1]) <= mpf(10) ** -30 * fabs(vals[1]), (x, a, b, c)
    return vals[1]


def points():
    rng = random.Random(20261215)
    # (x, a, b, c) and the index of the parameter next to an integer.
    tiny = [(("1.0796427", "-1.00003", "-4.9", "9.4033"), 1)]
    tries = 0
    while len(tiny) < 200 and tries < 100000:
        tries += 1
        a = near_integer(rng)
        b = near_integer(rng) if rng.random() < 0.2 else typed(rng, -10, 10)
        x, c = above_one(rng), lower_param(rng)
        if a is None or b is None or terminating(b) or exact(x) <= 1 or len(x) > 9:
            continue
        if exact(a) == exact(c) or exact(b) == exact(c) or exact_gauss(x, a, b, c) is not None:
            continue
        v = complex_value(x, a, b, c)
        assert im(v) != 0, (x, a, b, c)
        if fabs(im(v)) < TINY * fabs(re(v)):
            tiny.append(((x, a, b, c), 1) if rng.random() < 0.5 else ((x, b, a, c), 2))
    tiny = unique(tiny)
    # The same points with the parameter next to an integer typed as it.
    ending = []
    for q, k in tiny:
        x, a, b, c = q
        p = list(q)
        p[k] = str(round(exact(p[k])))
        if exact(p[k]) != exact(c) and exact(p[3 - k]) != exact(c):
            ending.append(tuple(p))
    return [q for q, _ in tiny], unique(ending)


def script(tiny, ending):
    lines, expected = ["click 110"], []
    for kind, pts in (("complex", tiny), ("ending", ending)):
        for x, a, b, c in pts:
            lines += ["paste 101 " + x, "paste 102 " + a, "paste 103 " + b, "paste 104 " + c,
                      "click 109", "print 105"]
            if kind == "complex":
                expected.append("NOT CONVERGED")
            else:
                f = exact_gauss(x, a, b, c)
                expected.append("0E+00" if f == 0 else expect_line(mp_of(f), GAUSS_GT_1))
    return lines, expected


def main():
    tiny, ending = points()
    cases = []
    for title, pts, kind in (("complex value, imaginary part below 1e-12 of the real part", tiny, 0),
                             ("the same with that parameter typed as its integer: the sum ends", ending, 1)):
        for i in range(0, len(pts), 100):
            chunk = pts[i:i + 100]
            lines, expected = script(chunk, []) if kind == 0 else script([], chunk)
            cases.append(("2F1 above 1, %s, points %d to %d" % (title, i + 1, i + len(chunk)), lines, expected))
    header = ["SOMBREVA: 2F1 above x = 1 with a or b within 1e-7 ... 1e-3 of 0 or a",
              "negative integer as typed: a sum that does not end, whose value is",
              "complex (the imaginary part below 1e-12 of the real part here), shows",
              "NOT CONVERGED; typed as the integer, the sum ends and its exact value",
              "shows (written by reference/gen_above_one.py)."]
    write_table(os.path.join(SCRIPTS, "complex_above_one.table"), header, cases)


if __name__ == "__main__":
    main()
