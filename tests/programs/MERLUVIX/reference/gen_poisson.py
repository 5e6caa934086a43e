#!/usr/bin/env python3
"""Reference values of the Poisson distribution, one term and its tail.

p(n,x) = e^-x x^n / n! and the tail sum of p(i,x), i >= n, which is the
regularized lower incomplete gamma function P(n, x); computed with mpmath at
40 significant digits from the double the program reads for x. Lines:
    term n x log10(p) text
    tail n x log10(S) text
where text is the seven-digit E-notation the program shows, "TINY" for a
value at or below 1E-100000, or "-" when the value lies too close to a
rounding boundary to be pinned: within a relative 1e-9 for a term (the
rounding of its double sums), within 3e-8 for a tail (its stop test leaves
errors near 1e-8). Values within 1e-6 of 1E-100000 in log10 are left out.
Exact values (x = 0, n = 0) are the program's fixed texts and are tested
apart.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/MERLUVIX/reference/gen_poisson.py \
        > tests/programs/MERLUVIX/reference/poisson.txt
"""
import os
import sys

from mpmath import mp, mpf, exp, factorial, log10, nstr, gammainc

mp.dps = 40
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import d, pinned_text  # noqa: E402

TERM_BOUNDARY = mpf("1e-9")
TAIL_BOUNDARY = mpf("3e-8")


def shown(L, boundary):
    return "TINY" if L <= -100000 else pinned_text(L, boundary)


def term_log10(n, x):
    return log10(exp(-x) * x ** n / factorial(n))


def tail_log10(n, x):
    return log10(gammainc(n, 0, x, regularized=True))


def main():
    cases = [
        (0, "1"), (2, "2"), (10, "10"), (10000, "0.0000001"), (1, "1"), (3, "2.5"), (1, "5.5"),
        (200, "0.5"), (10000, "10000"), (9999, "10000"), (10000, "1"), (1, "10000"), (0, "10000"),
        (9000, "0.0000001"),
    ]
    for n in [0, 1, 2, 10, 100, 1000, 5000, 9999, 10000]:
        for x in ["0.0000001", "0.5", "1", "2.5", "5.5", "10", "99.9", "1000", "4321.5", "10000"]:
            cases.append((n, x))

    print("# term n x log10(p) text | tail n x log10(S) text   (mpmath, 40 digits)")
    seen = set()
    for n, xt in cases:
        if (n, xt) in seen:
            continue
        seen.add((n, xt))
        x = d(xt)
        L = term_log10(n, x)
        if abs(L + 100000) > mpf("1e-6"):
            print("term", n, xt, nstr(L, 30), shown(L, TERM_BOUNDARY))
        if n > 0:
            L = tail_log10(n, x)
            if abs(L + 100000) > mpf("1e-6"):
                print("tail", n, xt, nstr(L, 30), shown(L, TAIL_BOUNDARY))


if __name__ == "__main__":
    main()
