#!/usr/bin/env python3
"""VORSAMIK old against new: the printed texts of two headless-calc binaries
at random typed points, each term text unchanged, each changed tail text
nearer the exact tail at the decimal typed (exact_tails.py), and the worst
error of each build's tail texts beyond the rounding of the seventh digit.

    /usr/bin/python3 tests/programs/VORSAMIK/reference/old_new_sweep.py OLD NEW \\
        [--count 3000] [--seed 1] [--jobs 3]

Regions: the term and the tail at random points over the whole limits (as
gen_accuracy.py draws them), and the tail in the band where its terms fall
slowly (search_tail.py: upper tails 5 to 15 standard deviations above the
mean of the widest distributions). Exit status 1 when a term text changed
or a tail text moved no nearer.
"""
import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from discrete_old_new import sweep  # noqa: E402
from exact_tails import binomial_tail, log10_ratio  # noqa: E402
from gen_accuracy import commands, k_near, p_text  # noqa: E402
from search_tail import wide_point  # noqa: E402
from mpmath import mpf  # noqa: E402


def whole_point(rng):
    n = min(10000, max(1, int(10 ** rng.uniform(0, 4))))
    p = p_text(rng)
    return n, k_near(rng, n, p), p


def true_tail(pt):
    n, k, p = pt
    return mpf(10) ** log10_ratio(*binomial_tail(n, k, p, rest=10 ** -40))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--count", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    regions = [("term, whole limits", False, [whole_point(rng) for _ in range(a.count)]),
               ("tail, whole limits", True, [whole_point(rng) for _ in range(a.count)]),
               ("tail, 5-15 sd above the mean, n >= 3000", True,
                [wide_point(rng, 5, 15)[1:] for _ in range(a.count)])]
    sys.exit(1 if sweep("VORSAMIK", a.old, a.new, regions, commands, true_tail, a.jobs) else 0)


if __name__ == "__main__":
    main()
