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
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from discrete_old_new import main  # noqa: E402
from exact_tails import binomial_tail, ratio_value  # noqa: E402
from gen_accuracy import commands, k_near, p_text  # noqa: E402
from search_tail import wide_point  # noqa: E402


def whole_point(rng):
    n = min(10000, max(1, int(10 ** rng.uniform(0, 4))))
    p = p_text(rng)
    return n, k_near(rng, n, p), p


def true_tail(pt):
    n, k, p = pt
    return ratio_value(binomial_tail(n, k, p, rest=10 ** -40))


def regions(rng, count):
    return [("term, whole limits", False, [whole_point(rng) for _ in range(count)]),
            ("tail, whole limits", True, [whole_point(rng) for _ in range(count)]),
            ("tail, 5-15 sd above the mean, n >= 3000", True,
             [wide_point(rng, 5, 15)[1:] for _ in range(count)])]


if __name__ == "__main__":
    main("VORSAMIK", regions, commands, true_tail)
