#!/usr/bin/env python3
"""Reference values of the hypergeometric distribution, one term and its tail.

H(M,N,s,n) = C(N,n) C(M,s-n) / C(M+N,s) and the tail sum of H(M,N,s,i),
i = n .. s, computed with mpmath at 40 significant digits. The tail is summed
term by term outward from the largest term until the terms are below 1e-45
of the sum. Lines:
    term M N s n log10(H) text
    tail M N s n log10(sum) text
where text is the seven-digit E-notation the program shows, or "-" when the
value lies too close to a rounding boundary to be pinned: within a relative
1e-9 for a term (the rounding of its double sums), within 1.1e-9 for a tail
(the rounding of its terms; each pass leaves out less than 1e-12 of it). Only cases the window accepts are
listed (s <= M + N, n <= s, n <= N, s - n <= M).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/CAPRONEL/reference/gen_hypergeometric.py \
        > tests/programs/CAPRONEL/reference/hypergeometric.txt
"""
import os
import sys

from mpmath import mp, mpf, binomial, log10, nstr

mp.dps = 40
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import pinned_text  # noqa: E402
from outward_sum import outward_sum  # noqa: E402

TERM_BOUNDARY = mpf("1e-9")
TAIL_BOUNDARY = mpf("1.1e-9")


def term(M, N, s, i):
    return binomial(N, i) * binomial(M, s - i) / binomial(M + N, s)


def tail(M, N, s, n):
    """Sum of H(M,N,s,i) for i = n .. min(s, N), outward from the mode."""
    lo, hi = max(n, s - M), min(s, N)
    start = min(max(lo, (s + 1) * (N + 1) // (M + N + 2)), hi)
    return outward_sum(term(M, N, s, start),
                       # H(i+1) = H(i) (N-i)(s-i) / ((i+1)(M-s+i+1))
                       (range(start, hi), lambda t, i: t * (N - i) * (s - i) / ((i + 1) * (M - s + i + 1))),
                       # H(i-1) = H(i) i (M-s+i) / ((N-i+1)(s-i+1))
                       (range(start, lo, -1), lambda t, i: t * i * (M - s + i) / ((N - i + 1) * (s - i + 1))))


def main():
    # The cases of the program's description, then a sweep.
    cases = [
        (5, 5, 5, 5), (5, 5, 5, 1), (2, 10, 5, 3), (100, 50, 60, 30),
        (10000, 10000, 10000, 5000), (10000, 10000, 10000, 5100), (10000, 10000, 20000, 10000),
        (10000, 1, 10000, 1), (10000, 10000, 10000, 1), (1, 1, 1, 1), (1, 1, 2, 1),
    ]
    for M in [1, 7, 150, 4000, 10000]:
        for N in [1, 9, 200, 6000, 10000]:
            for s in sorted(set([1, (M + N) // 5, (M + N) // 2, min(M + N, 10000)])):
                lo, hi = max(1, s - M), min(s, N)
                if lo > hi:
                    continue
                for n in sorted(set([lo, (3 * lo + hi) // 4, (lo + hi) // 2, (lo + 3 * hi) // 4, hi])):
                    cases.append((M, N, s, n))

    print("# term M N s n log10(H) text | tail M N s n log10(sum) text   (mpmath, 40 digits)")
    seen = set()
    for M, N, s, n in cases:
        if (M, N, s, n) in seen:
            continue
        seen.add((M, N, s, n))
        assert s <= M + N and n <= s and n <= N and s - n <= M
        L = log10(term(M, N, s, n))
        print("term", M, N, s, n, nstr(L, 30), pinned_text(L, TERM_BOUNDARY))
        L = log10(tail(M, N, s, n))
        print("tail", M, N, s, n, nstr(L, 30), pinned_text(L, TAIL_BOUNDARY))


if __name__ == "__main__":
    main()
