#!/usr/bin/env python3
"""Reference values of the exact distribution of the correlation coefficient
and reference texts of the exact confidence limits, from the density of r
(true_exact.py: the hypergeometric form of the density integrated by
mpmath's quad, the limits by a root finder on it).

Lines:
    lgamma x  ln_gamma(x)
    tail N rho r upper  true
    r    N c rho  upper_text lower_text
    rho  N c r    upper_text lower_text

A text is the true limit rounded to the program's five digits; a limit
within 1e-7 (relative) of a rounding boundary of its fourth decimal is
refused, so that every text is decided by the true value alone.

Rerun from the repository root (needs Debian's python3-mpmath; takes a few
minutes):
    /usr/bin/python3 tests/programs/PALVIRET/reference/gen_exact.py \
        > tests/programs/PALVIRET/reference/exact.txt
"""
import math
import os
import sys

from mpmath import mp, mpf, loggamma, nstr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bound_texts import bound_text  # noqa: E402
from true_exact import lower_tail, r_limits, rho_limits, upper_tail  # noqa: E402

mp.dps = 25
# Relative distance a limit keeps from a rounding boundary of its text.
MARGIN = mpf("1e-7")


def text(v):
    """The program's text of a limit; None (beyond -1 ... 1) is "ERROR"."""
    if v is None:
        return "ERROR"
    return bound_text(v, err=MARGIN)


def main():
    print("# tail N rho r upper true | r N c rho upper lower | rho N c r upper lower"
          "   (mpmath, 25 digits; _ a blank)")
    for x in ("0.5", "1", "1.5", "2", "2.5", "3", "5.5", "12", "12.5", "1011", "1011.5"):
        print("lgamma", x, nstr(loggamma(mpf(x)), 25))
    for N in (3, 5, 10, 25):
        for rho in ("-0.6", "0", "0.3", "0.9"):
            for r in ("-0.5", "0.2", "0.5", "0.8"):
                for upper in (1, 0):
                    tail = upper_tail if upper else lower_tail
                    true = tail(N, float(rho), mpf(float(r)))
                    print("tail", N, rho, r, upper, nstr(true, 20))
                    sys.stdout.flush()

    cases = [
        ("r", 10, "95", "0"), ("r", 10, "95", "0.5"), ("r", 3, "95", "0"), ("r", 25, "95", "0.3"),
        ("r", 4, "80", "0.9"), ("r", 10, "95", "-0.5"),
        ("rho", 10, "95", "0.5"), ("rho", 20, "95", "0"), ("rho", 10, "95", "-0.5"),
        ("r", 5, "90", "0.3"), ("r", 15, "99", "-0.2"), ("r", 25, "80", "0"),
        ("r", 3, "99.9", "0.5"), ("r", 7, "95", "0.7"), ("r", 12, "85", "-0.8"),
        ("rho", 5, "90", "0.3"), ("rho", 15, "99", "-0.2"), ("rho", 25, "80", "0.1"),
        ("rho", 3, "80", "0.5"), ("rho", 8, "95", "0.8"), ("rho", 12, "85", "-0.6"),
        # the examples of wrong digits the program used to print
        ("r", 21, "99.86", "-0.7346"), ("r", 5, "95.37", "0.7981"), ("r", 6, "99.18", "-0.9625"),
        ("r", 25, "80", "0.95"),
    ]
    for kind, N, c, x in cases:
        lo, hi = (r_limits if kind == "r" else rho_limits)(N, c, x)
        try:
            upper, lower = text(hi), text(lo)
        except AssertionError as refused:
            print("# refused:", kind, N, c, x, refused)
            continue
        print(kind, N, c, x, upper.replace(" ", "_"), lower.replace(" ", "_"))
        sys.stdout.flush()


main()
