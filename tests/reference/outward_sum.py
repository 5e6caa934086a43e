"""The sum of a discrete distribution's terms outward from a start term.

The reference scripts of the binomial and hypergeometric tails sum term by
term from the largest term, once upward and once downward, each pass ending
after its first term below 1e-45 of the running sum.
"""
from mpmath import mpf


def outward_sum(t0, *passes):
    """t0 plus the terms each pass reaches from it. A pass is (indices,
    step): step(t, i) is the term after t at index i."""
    total = t0
    for indices, step in passes:
        t = t0
        for i in indices:
            t = step(t, i)
            total += t
            if t < total * mpf("1e-45"):
                break
    return total
