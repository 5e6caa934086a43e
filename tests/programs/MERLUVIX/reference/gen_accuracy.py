#!/usr/bin/env python3
"""Accuracy tables of MERLUVIX against mpmath: ../scripts/accuracy_term.table
(p(n,x)), ../scripts/accuracy_tail.table (the tail from n) and
../scripts/accuracy_slow_tail.table (the tail where its terms fall slowly).

Random points over the whole range (x log-uniform in 1e-7 ... 10000 with at
most nine characters, n spread over 0 ... 10000 around x and into both far
tails), and dense points at the method's switch, the count floor(x) where
the upward and the downward pass of the tail meet (n from floor(x) - 3 to
floor(x) + 3). The slow tail: n > x with x/n from 0.5 to 0.99 (n
log-uniform in 2 ... 10000, x typed with at most nine characters), where
consecutive terms shrink by a factor near x/n and the rest of the sum after
a small term is many times that term, and the point n = 6148, x =
5125.5221; then such points whose true value lies just above a rounding
boundary of the seventh digit, by 2e-9 to 6e-9 of the value (more than the
bound), where a value computed that much too low shows a wrong digit. True
values,
at the decimals typed: the term from log-gamma, the
tail as the sum of the terms from n upward (each from the one before, at 40
digits) or, for n <= x, one minus the sum of those below n. A true value at
or below 1E-100000 expects the program's "Ans. <= 1E-100000". Every printed
value is checked within the readme's bound beyond the rounding of the
seventh digit (BOUNDS below, the same figures as the readme's).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/MERLUVIX/reference/gen_accuracy.py
"""
import os
import random
import sys

from mpmath import mp, mpf, exp, floor, log, log10, loggamma

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import above_boundary, expect_line, log_uniform, typed  # noqa: E402
from accuracy_table import write_table  # noqa: E402

mp.dps = 40
# Relative, beyond the rounding of the seventh digit: a term carries the
# rounding of ln(n!), a tail that and what its stop test leaves out.
BOUNDS = {"term": mpf("3e-10"), "tail": mpf("1.3e-9")}


def x_text(v):
    for digits in range(7, -1, -1):
        t = ("%.*f" % (digits, v))
        if len(t) <= 9:
            t = t.rstrip("0").rstrip(".") if "." in t else t
            return t if float(t) > 0 else "0.0000001"
    return "10000"


def points(seed, count):
    rng = random.Random(seed)
    pts = []
    for _ in range(count):
        x = x_text(10 ** rng.uniform(-7, 4))
        m = float(x)
        sd = m ** 0.5 + 1
        r = rng.random()
        if r < 0.5:
            n = int(round(m + rng.gauss(0, 3 * sd)))
        elif r < 0.75:
            n = rng.randint(0, 10000)
        else:
            n = int(round(m + rng.choice([-1, 1]) * rng.uniform(3, 40) * sd))
        pts.append((min(max(n, 0), 10000), x))
    return pts


def switch_points():
    pts = []
    for x in ("0.5", "3.7", "10", "123.456", "2500.5", "9999.99"):
        f = int(floor(mpf(x)))
        pts += [(n, x) for n in range(max(0, f - 3), min(10000, f + 3) + 1)]
    # The ends: the smallest x with the largest n (below 1E-100000), and
    # values some thousands of decades down.
    return pts + [(10000, "0.0000001"), (5000, "0.0000001"), (10000, "10000"), (0, "10000")]


def slow_tail_point(rng):
    n = int(round(log_uniform(rng, 2, 10000)))
    return n, typed(n * rng.uniform(0.5, 0.99), 9)


def slow_tail_points(seed, count):
    rng = random.Random(seed)
    return [(6148, "5125.5221")] + [slow_tail_point(rng) for _ in range(count - 1)]


def slow_tail_boundary_points(seed, count):
    rng = random.Random(seed)
    pts = []
    while len(pts) < count:
        n, x = slow_tail_point(rng)
        # Above a rounding boundary by 2e-9 to 6e-9 of the value.
        if above_boundary(tail(n, x), mpf("2e-9"), mpf("6e-9")):
            pts.append((n, x))
    return pts


def log_term(n, x):
    x = mpf(x)
    return -x + n * log(x) - loggamma(n + 1)


def term(n, x):
    return exp(log_term(n, x))


def tail(n, x):
    if n == 0:
        return mpf(1)
    xv = mpf(x)
    if n > xv:
        S, T, i = mpf(0), term(n, x), n
        while True:
            S += T
            i += 1
            T = T * xv / i
            if T < S * mpf(10) ** -42:
                return S
    S, T = mpf(0), term(n - 1, x)
    for i in range(n - 1, -1, -1):
        S += T
        if i == 0 or T < S * mpf(10) ** -42:
            break
        T = T * i / xv
    return 1 - S


def expected(v, mode):
    if v <= mpf(10) ** -100000:
        return "Ans. <= 1E-100000"
    return expect_line(v, BOUNDS[mode])


def commands(pts, tail_mode):
    cmds = ["click 108"] if tail_mode else []
    for n, x in pts:
        cmds += ["select 101 %d" % n, "paste 102 " + x, "click 107", "print 103"]
    return cmds


def main():
    for mode, f, seed in (("term", term, 1), ("tail", tail, 2)):
        cases = []
        for title, pts in (("random points", points(seed, 150)), ("around floor(x), and the ends", switch_points())):
            cases.append((title, commands(pts, mode == "tail"), [expected(f(n, x), mode) for n, x in pts]))
        write_table(os.path.join(HERE, "..", "scripts", "accuracy_%s.table" % mode),
                    ["MERLUVIX, the %s: random points and the meeting point of the tail's" % mode,
                     "passes, against mpmath within the readme's bound. Generated by",
                     "reference/gen_accuracy.py."],
                    cases)
    cases = []
    for title, pts in (("n > x, x/n from 0.5 to 0.99", slow_tail_points(3, 400)),
                       ("the same, just above a rounding boundary", slow_tail_boundary_points(4, 100))):
        cases.append((title, commands(pts, True), [expected(tail(n, x), "tail") for n, x in pts]))
    write_table(os.path.join(HERE, "..", "scripts", "accuracy_slow_tail.table"),
                ["MERLUVIX, the tail where its terms fall slowly: n > x with x/n from 0.5",
                 "to 0.99, n up to 10000, against mpmath within the readme's bound.",
                 "Generated by reference/gen_accuracy.py."],
                cases)


main()
