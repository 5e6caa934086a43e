#!/usr/bin/env python3
"""VORSAMIK's largest errors before the seventh digit rounds them: the tail
(and the single term) of one or two builds of discrete_tail_probe against
exact sums of Python integers at the decimal p typed (exact_tails.py), by
a search that draws points where the error is largest and climbs from the
worst of them.

Regions of the tail: random points over the whole limits (as
gen_accuracy.py draws them, p with up to eight decimals); upper tails 5 to
15 standard deviations above the mean n p of the widest distributions (n
from 3000 to 10000, p from 0.05 to 0.95), where at the first term below
1e-8 of the first the terms still fall slowly; the same with the first
term's mantissa below 1.3 (its decade counts in the stop test, not its
size); lower tails 3 to 15 standard deviations below the mean. Of the
term: random points, and n from 8000 to 10999 (a list of n passes 10000)
with k around the mean, where the coefficient's sums round most. Of both:
n from 8000 to 10000 (10999 for the term) with p from 0.9 to 1 - 1e-8 and
k around the mean. From the worst points of each region (each build, each
sign) the search moves to a worse neighbour (n, k and the last digits of p
a little apart) while one is found. The exact tail is summed until what is
left is provably below 1e-40 of it.

    /usr/bin/python3 tests/programs/VORSAMIK/reference/search_tail.py \\
        new=build/tests/shared/distributions/discrete_tail_probe [old=PROBE] \\
        [--count 2000] [--seed 1] [--jobs 3] [--dump points.txt]

The readme's and the kernel's bounds come from its report (the worst of
each region and build, and where).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from point_draws import count_near, probability  # noqa: E402
from exact_tails import binomial_tail, binomial_term, log10_ratio  # noqa: E402
from tail_search import low_mantissa, main  # noqa: E402


def p8(v):
    """The decimal of eight places a user may type (nine characters),
    nearest to v within 0 < p < 1."""
    u = min(max(int(round(v * 1e8)), 1), 10 ** 8 - 1)
    return ".%08d" % u


def p_random(rng):
    return p8(probability(rng, 0.00000001, 0.99999999, -8))


def k_at(n, p, z):
    m = n * float(p)
    sd = math.sqrt(m * (1 - float(p)))
    return min(max(int(round(m + z * sd)), 1), n)


def random_point(rng, mode):
    n = min(10000, max(1, int(10 ** rng.uniform(0, 4))))
    p = p_random(rng)
    m = n * float(p)
    sd = math.sqrt(m * (1 - float(p))) + 1
    k = count_near(rng, m, sd, 0, n)
    return (mode, n, min(max(k, 1 if mode == "B" else 0), n), p)


def wide_point(rng, lo, hi):
    n = rng.randint(3000, 10000)
    p = p8(rng.uniform(0.05, 0.95))
    return ("B", n, k_at(n, p, rng.uniform(lo, hi)), p)


def log10_term(n, k, p):
    p = float(p)
    return (math.lgamma(n + 1) - math.lgamma(k + 1) - math.lgamma(n - k + 1)
            + k * math.log(p) + (n - k) * math.log1p(-p)) / math.log(10)


def low_mantissa_point(rng):
    """An upper tail of a wide distribution whose first term (at k, above
    the mode) has a mantissa below 1.3."""
    return low_mantissa(rng, lambda r: wide_point(r, 5, 15), log10_term)


def big_term_point(rng):
    n = rng.randint(8000, 10999)
    p = p8(rng.uniform(0.02, 0.98))
    return ("b", n, k_at(n, p, rng.gauss(0, 3)), p)


def high_p_point(rng, mode):
    """n from 8000 to 10000 (10999 for a term) and p from 0.9 to 1 - 1e-8,
    k around the mean: the coefficient's sums run over most of n."""
    n = rng.randint(8000, 10000 if mode == "B" else 10999)
    p = p8(1 - 10 ** rng.uniform(-8, -1))
    return (mode, n, k_at(n, p, rng.gauss(0, 3)), p)


def neighbours(pt, rng, width):
    mode, n, k, p = pt
    out = []
    while len(out) < width:
        dn = rng.choice([0, 0, rng.randint(-20, 20)])
        n2 = min(max(n + dn, 1), 10000 if mode == "B" else 10999)
        k2 = k + round(dn * float(p)) + rng.choice([0, rng.randint(-3, 3)])
        u = int(p[1:]) + rng.choice([0, rng.randint(-300, 300), rng.randint(-30000, 30000)])
        p2 = p8(u / 1e8)
        k2 = min(max(k2, 1 if mode == "B" else 0), n2)
        c = (mode, n2, k2, p2)
        if c != pt:
            out.append(c)
    return out


def case(pt):
    mode, n, k, p = pt
    return "%s %d %d %s" % (mode, n, k, p)


def true_log(pt):
    mode, n, k, p = pt
    if mode == "B":
        return log10_ratio(*binomial_tail(n, k, p, rest=10 ** -40))
    return log10_ratio(*binomial_term(n, k, p))


def regions(rng, count):
    return [("tail, random over the limits", [random_point(rng, "B") for _ in range(count)]),
            ("tail, 5-15 sd above, n >= 3000", [wide_point(rng, 5, 15) for _ in range(count)]),
            ("tail, same, first mantissa < 1.3", [low_mantissa_point(rng) for _ in range(count)]),
            ("tail, 3-15 sd below, n >= 3000", [wide_point(rng, -15, -3) for _ in range(count // 2)]),
            ("term, random over the limits", [random_point(rng, "b") for _ in range(count // 2)]),
            ("term, n 8000-10000 near the mean", [big_term_point(rng) for _ in range(count // 2)]),
            ("tail, p 0.9-1, n >= 8000", [high_p_point(rng, "B") for _ in range(count // 2)]),
            ("term, p 0.9-1, n >= 8000", [high_p_point(rng, "b") for _ in range(count // 2)])]


if __name__ == "__main__":
    main(case, true_log, neighbours, regions, "Bb")
