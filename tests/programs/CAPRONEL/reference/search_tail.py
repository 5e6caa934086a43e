#!/usr/bin/env python3
"""CAPRONEL's largest errors before the seventh digit rounds them: the tail
(and the single term) of one or two builds of discrete_tail_probe against
exact sums of Python integers (exact_tails.py), by a search that draws
points where the error is largest and climbs from the worst of them.

Regions of the tail: random points over the whole limits (as
gen_accuracy.py draws them); upper tails 5 to 15 standard deviations above
the mean s N / (M + N) of the widest distributions (M and N from 3000 to
10000, s from 2000 up), where at the first term below 1e-8 of the first
the terms still fall slowly; the same with the first term's mantissa below
1.3 (its decade counts in the stop test, not its size); lower tails 3 to
15 standard deviations below the mean. Of the term: random points, and
M, N and s from 6000 to 10000 with n around the mean, where the three
coefficients' sums round most. From the worst points of each region (each
build, each sign) the search moves to a worse neighbour (M, N, s and n a
little apart) while one is found. The exact tail is summed until what is
left is provably below 1e-40 of it.

    /usr/bin/python3 tests/programs/CAPRONEL/reference/search_tail.py \\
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
from point_draws import count_near  # noqa: E402
from exact_tails import hypergeometric_tail, hypergeometric_term, log10_ratio  # noqa: E402
from tail_search import low_mantissa, main  # noqa: E402


def valid(M, N, s, n):
    return 1 <= M <= 10000 and 1 <= N <= 10000 and 1 <= s <= min(M + N, 10000) and \
        1 <= n <= min(s, N) and s - n <= M


def spread(M, N, s):
    mean = s * N / (M + N)
    var = mean * (M / (M + N)) * ((M + N - s) / max(M + N - 1, 1))
    return mean, math.sqrt(var)


def clamp_n(M, N, s, n):
    return min(max(n, max(1, s - M)), min(s, N))


def random_point(rng, mode):
    while True:
        M = min(10000, int(10 ** rng.uniform(0, 4)))
        N = min(10000, int(10 ** rng.uniform(0, 4)))
        s = rng.randint(1, min(M + N, 10000))
        if max(1, s - M) > min(s, N):
            continue
        mean, sd = spread(M, N, s)
        sd += 1
        return (mode, M, N, s, clamp_n(M, N, s, count_near(rng, mean, sd, 1, N)))


def wide_point(rng, lo, hi, mode="H", small=3000, s_lo=2000):
    while True:
        M, N = rng.randint(small, 10000), rng.randint(small, 10000)
        s = rng.randint(s_lo, min(M + N, 10000))
        mean, sd = spread(M, N, s)
        n = clamp_n(M, N, s, int(round(mean + rng.uniform(lo, hi) * sd)))
        if valid(M, N, s, n):
            return (mode, M, N, s, n)


def log10_term(M, N, s, n):
    def lc(a, b):
        return math.lgamma(a + 1) - math.lgamma(b + 1) - math.lgamma(a - b + 1)
    return (lc(N, n) + lc(M, s - n) - lc(M + N, s)) / math.log(10)


def low_mantissa_point(rng):
    """An upper tail of a wide distribution whose first term (at n, above
    the mode) has a mantissa below 1.3."""
    return low_mantissa(rng, lambda r: wide_point(r, 5, 15), log10_term)


def neighbours(pt, rng, width):
    mode, M, N, s, n = pt
    out = []
    tries = 0
    while len(out) < width and tries < 1000:
        tries += 1
        d = [rng.choice([0, 0, rng.randint(-20, 20)]) for _ in range(3)]
        M2, N2, s2 = M + d[0], N + d[1], s + d[2]
        n2 = n + round(d[2] * N / (M + N)) + rng.choice([0, rng.randint(-3, 3)])
        c = (mode, M2, N2, s2, n2)
        if c != pt and valid(*c[1:]):
            out.append(c)
    return out


def case(pt):
    return "%s %d %d %d %d" % pt


def true_log(pt):
    mode, M, N, s, n = pt
    if mode == "H":
        return log10_ratio(*hypergeometric_tail(M, N, s, n, rest=10 ** -40))
    return log10_ratio(*hypergeometric_term(M, N, s, n))


def regions(rng, count):
    return [("tail, random over the limits", [random_point(rng, "H") for _ in range(count)]),
            ("tail, 5-15 sd above, M, N >= 3000", [wide_point(rng, 5, 15) for _ in range(count)]),
            ("tail, same, first mantissa < 1.3", [low_mantissa_point(rng) for _ in range(count)]),
            ("tail, 3-15 sd below, M, N >= 3000", [wide_point(rng, -15, -3) for _ in range(count // 2)]),
            ("term, random over the limits", [random_point(rng, "h") for _ in range(count // 2)]),
            ("term, M, N, s >= 6000 near the mean",
             [wide_point(rng, -3, 3, "h", 6000, 6000) for _ in range(count // 2)])]


if __name__ == "__main__":
    main(case, true_log, neighbours, regions, "Hh")
