#!/usr/bin/env python3
"""CAPRONEL old against new: the printed texts of two headless-calc binaries
at random points, each term text unchanged, each changed tail text nearer
the exact tail (exact_tails.py), and the worst error of each build's tail
texts beyond the rounding of the seventh digit.

    /usr/bin/python3 tests/programs/CAPRONEL/reference/old_new_sweep.py OLD NEW \\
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
from exact_tails import hypergeometric_tail, ratio_value  # noqa: E402
from gen_accuracy import commands, random_point  # noqa: E402
from search_tail import wide_point  # noqa: E402


def true_tail(pt):
    return ratio_value(hypergeometric_tail(*pt, rest=10 ** -40))


def regions(rng, count):
    return [("term, whole limits", False, [random_point(rng) for _ in range(count)]),
            ("tail, whole limits", True, [random_point(rng) for _ in range(count)]),
            ("tail, 5-15 sd above the mean, M, N >= 3000", True,
             [wide_point(rng, 5, 15)[1:] for _ in range(count)])]


if __name__ == "__main__":
    main("CAPRONEL", regions, commands, true_tail)
