#!/usr/bin/env python3
"""Accuracy tables of VORSAMIK against mpmath: ../scripts/accuracy_term.table
(B(n,k,p)) and ../scripts/accuracy_tail.table (the upper tail from k).

Random points over the whole range (n log-uniform in 1 ... 10000, k spread
over 0 ... n around n p and into both far tails, p uniform and log-uniform,
nine characters at most), and dense points at the method's switch, the
count floor(n p) where the outward summation starts (k from floor(n p) - 3
to floor(n p) + 3), and p within 1e-6 of 1 with n - k in the thousands,
where (1 - p)^(n - k) raises the error of a 1 - p formed from the double p.
The true values are taken at the decimals typed: the term from
log-gamma, the tail as the sum of the terms from k, each from the one
before, at 40 digits. The term's table also holds the points of the
largest term errors search_tail.py found (TERM_WORST); the tail's are in
accuracy_slow_tail.table (gen_slow_tail.py). Every printed value is
checked within the readme's bound beyond the rounding of the seventh digit
(BOUNDS below, the same figures as the readme's).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/VORSAMIK/reference/gen_accuracy.py
"""
import os
import random
import sys

from mpmath import mp, mpf, exp, floor, log, loggamma

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from accuracy_table import write_table  # noqa: E402
from point_draws import count_near, probability  # noqa: E402

mp.dps = 40
# Relative, beyond the rounding of the seventh digit: a term carries the
# rounding of its coefficient's double sums, a tail that of its terms.
BOUNDS = {"term": mpf("4.5e-10"), "tail": mpf("5e-10")}


# The largest term errors search_tail.py found (seeds 12 and 22, 14,400
# terms with the climbs from the worst) that a Calculation reaches (n up to
# 10000): low (-3.3e-10) and high (1.5e-10).
TERM_WORST = [(8050, 6125, ".80249211"), (8086, 6163, ".80274759"), (8001, 6329, ".79316088"),
              (9549, 6661, ".70111133"), (9549, 6664, ".70109317")]


def p_text(rng):
    v = probability(rng, 0.0000001, 0.9999999, -7)
    t = ("%.7f" % v).rstrip("0")
    return t if float(t) > 0 and float(t) < 1 else "0.5"


def k_near(rng, n, p):
    m = float(n) * float(p)
    sd = (m * (1 - float(p))) ** 0.5 + 1
    return min(max(count_near(rng, m, sd, 0, n), 0), n)


def points(seed, count):
    rng = random.Random(seed)
    pts = []
    for _ in range(count):
        n = min(10000, max(1, int(10 ** rng.uniform(0, 4))))
        p = p_text(rng)
        pts.append((n, k_near(rng, n, p), p))
    return pts


def switch_points():
    pts = []
    for n, p in ((10, "0.35"), (137, "0.5"), (1000, "0.001"), (2500, "0.123"), (10000, "0.9999"),
                 (10000, "0.0000123"), (77, "0.99")):
        f = int(floor(mpf(n) * mpf(p)))
        pts += [(n, k, p) for k in range(max(0, f - 3), min(n, f + 3) + 1)]
    return pts


def term(n, k, p):
    p = mpf(p)
    return exp(loggamma(n + 1) - loggamma(k + 1) - loggamma(n - k + 1) + k * log(p) + (n - k) * log(1 - p))


def tail(n, k, p):
    """The terms from k to n, each from the one before, summed until they
    no longer count at 40 digits."""
    if k == 0:
        return mpf(1)
    q = mpf(p) / (1 - mpf(p))
    T = term(n, k, p)
    S = mpf(0)
    for i in range(k, n + 1):
        S += T
        if i > n * mpf(p) and T < S * mpf(10) ** -42:
            break
        T = T * (n - i) / (i + 1) * q
    return S


def near_one_points(seed):
    """p within 1e-6 of 1 typed to seven places, where 1 - p is raised to
    the power n - k: the largest n, k from 0 up (the term's and the tail's
    sum both start near n p)."""
    rng = random.Random(seed)
    pts = [(10000, 0, "0.9999999"), (10000, 1, "0.9999997"), (10000, 3, "0.9999991"), (9000, 0, "0.9999993")]
    for _ in range(36):
        n = rng.randint(2000, 10000)
        p = "0.99999%02d" % rng.randint(1, 99)
        pts.append((n, rng.randint(0, min(n, 20)) if rng.random() < 0.5 else rng.randint(n - 5, n), p))
    return pts


def commands(pts, tail_mode):
    cmds = ["click 109"] if tail_mode else []
    for n, k, p in pts:
        cmds += ["select 101 %d" % (n - 1), "select 102 %d" % k, "paste 103 " + p, "click 108", "print 104"]
    return cmds


def main():
    for mode, f, seed in (("term", term, 1), ("tail", tail, 2)):
        rand, sw, near = points(seed, 150), switch_points(), near_one_points(seed + 10)
        cases = []
        groups = [("random points", rand), ("around floor(n p)", sw), ("p next to 1", near)]
        if mode == "term":
            groups.append(("the largest errors found", TERM_WORST))
        for title, pts in groups:
            cases.append((title, commands(pts, mode == "tail"),
                          [expect_line(f(n, k, p), BOUNDS[mode]) for n, k, p in pts]))
        write_table(os.path.join(HERE, "..", "scripts", "accuracy_%s.table" % mode),
                    ["VORSAMIK, the %s: random points and the summation's start, against" % mode,
                     "mpmath within the readme's bound. Generated by reference/gen_accuracy.py."],
                    cases)


if __name__ == "__main__":
    main()
