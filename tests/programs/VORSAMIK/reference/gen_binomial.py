#!/usr/bin/env python3
"""Reference values of the binomial distribution, one term and its tail.

B(n,k,p) = C(n,k) p^k (1-p)^(n-k) and the tail sum of B(n,i,p), i = k .. n,
computed with mpmath at 40 significant digits from the double the program
reads for p (1 - p then formed exactly). The tail is summed term by term
outward from the mode until the terms are below 1e-45 of the sum. Lines:
    term n k p log10(B) text
    tail n k p log10(sum) text
where text is the seven-digit E-notation the program shows, or "-" when the
value lies too close to a rounding boundary to be pinned: within a relative
1e-9 for a term (the rounding of its double sums), within 5e-10 for a tail
(the rounding of its terms; each pass leaves out less than 1e-12 of it).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/VORSAMIK/reference/gen_binomial.py \
        > tests/programs/VORSAMIK/reference/binomial.txt
"""
import os
import sys

from mpmath import mp, mpf, binomial, log10, nstr, floor

mp.dps = 40
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import pinned_text  # noqa: E402


def d(text):
    """The decimal typed: the program forms 1 - p from it."""
    return mpf(text)
from outward_sum import outward_sum  # noqa: E402

TERM_BOUNDARY = mpf("1e-9")
TAIL_BOUNDARY = mpf("5e-10")


def term(n, i, p):
    return binomial(n, i) * p ** i * (1 - p) ** (n - i)


def tail(n, k, p):
    """Sum of B(n,i,p) for i = k .. n, outward from the largest term."""
    start = max(k, int(floor(n * p)))
    q = p / (1 - p)
    return outward_sum(term(n, start, p),
                       # upward: B(i+1) = B(i) (n-i)/(i+1) p/(1-p)
                       (range(start, n), lambda t, i: t * (n - i) / (i + 1) * q),
                       # downward: B(i-1) = B(i) i/(n-i+1) (1-p)/p
                       (range(start, k, -1), lambda t, i: t * i / (n - i + 1) / q))


def main():
    # The cases of the program's description, then a sweep.
    cases = [
        (10, 3, "0.5"), (10, 5, "0.5"), (10, 8, "0.5"), (10000, 1, "0.5"),
        (10000, 10000, "0.0000001"), (10000, 5000, "0.5"), (10000, 0, "0.9999999"),
        (10000, 10000, "0.9999999"), (10000, 5001, "0.5"), (5000, 100, "0.01"),
        (1, 0, "0.3"), (1, 1, "0.3"), (1, 1, "0.9999999"),
    ]
    for n in [1, 2, 7, 40, 333, 1000, 4999, 10000, 10999]:
        ks = sorted(set([0, 1, n // 7, n // 3, n // 2, (2 * n) // 3, n - 1, n]))
        for k in ks:
            for p in ["0.0000001", "0.0003", "0.01", "0.25", "0.5", "0.77", "0.999", "0.9999999"]:
                cases.append((n, k, p))

    print("# term n k p log10(B) text | tail n k p log10(sum) text   (mpmath, 40 digits)")
    seen = set()
    for n, k, ptext in cases:
        if (n, k, ptext) in seen:
            continue
        seen.add((n, k, ptext))
        p = d(ptext)
        L = log10(term(n, k, p))
        print("term", n, k, ptext, nstr(L, 30), pinned_text(L, TERM_BOUNDARY))
        if k > 0:
            L = log10(tail(n, k, p))
            print("tail", n, k, ptext, nstr(L, 30), pinned_text(L, TAIL_BOUNDARY))


if __name__ == "__main__":
    main()
