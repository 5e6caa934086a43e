#!/usr/bin/env python3
"""Reference values of the negative binomial distribution, one term and its
tail.

N(x,n,p) = x(x+1)...(x+n-1)/n! p^x (1-p)^n and the tail S(x,n,p), the sum of
N(x,i,p) for i >= n, which is the regularized incomplete beta function
I_(1-p)(n, x); computed with mpmath at 40 significant digits from the doubles
the program reads. Lines:
    term x n p log10(N) text trunc
    tail x n p log10(S) text trunc
text is the seven-digit E-notation the program shows ("-" when it cannot be
pinned), or NOT_CONVERGED. trunc bounds, in log10, what the program's stop
test leaves out: its passes end at the first term below 1e-8 of the pass's
first term, and the upper pass gives up after 20001 terms. The script finds
where that happens from the exact terms and sums the dropped part; a case
whose stopping term lies within a relative 1e-6 of the tolerance, or whose
last allowed term does, is left out (the program could stop either side).
A text is pinned when the value lies farther from a rounding boundary than
the dropped part plus a relative 1e-8 for the rounding of the terms'
logarithms (1e-9 for a single term).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/FENWORIC/reference/gen_negative_binomial.py \
        > tests/programs/FENWORIC/reference/negative_binomial.txt
"""
import os
import sys

from mpmath import mp, mpf, rf, factorial, log10, nstr, betainc, floor, log

mp.dps = 40
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import pinned_text  # noqa: E402


def d(text):
    """The decimal typed: the program forms 1 - p from it."""
    return mpf(text)

EPS = mpf("1e-8")
CAP = 20000


def term(x, i, p):
    return rf(x, i) / factorial(i) * p ** x * (1 - p) ** i


class Ambiguous(Exception):
    pass


def check_margin(ratio):
    if abs(ratio / EPS - 1) < mpf("1e-6"):
        raise Ambiguous()


def upper_partial(x, n, p):
    """The sum of the terms the upward pass adds, or None when it gives up."""
    t0 = term(x, n, p)
    t = t0
    total = t0
    for i in range(n, n + CAP + 1):
        if i > n:
            t = t * (x + i - 1) / i * (1 - p)
            total += t
        check_margin(t / t0)
        if t / t0 < EPS:
            return total
    return None


def lower_partial(x, n, p):
    """The sum of the terms the downward pass adds, n - 1 down to 0."""
    t0 = term(x, n - 1, p)
    t = t0
    total = t0
    for i in range(n - 1, -1, -1):
        if i < n - 1:
            t = t * (i + 1) / (x + i) / (1 - p)
            total += t
        check_margin(t / t0)
        if t / t0 < EPS:
            break
    return total


def tail_case(x, n, p):
    """The tail as the program shows it: ("ONE", 0, 0) for an exact 1,
    ("NOT_CONVERGED", L, 0) where the upper pass gives up, else ("LOG", L,
    dropped) with L the true log10 of the tail and dropped the relative part
    the stop test leaves out. Raises Ambiguous where the program could stop
    either side of a term."""
    if n == 0:
        return "ONE", 0, 0
    S = betainc(n, x, 0, 1 - p, regularized=True)
    L = log10(S)
    m = floor((1 - p) * x / p)
    if n >= m:
        part = upper_partial(x, n, p)
        if part is None:
            return "NOT_CONVERGED", L, 0
        dropped = (S - part) / S
    else:
        lower = 1 - S
        part = lower_partial(x, n, p)
        if part < mpf("1e-10") * (1 - mpf("1e-6")):
            return "ONE", L, 0
        if part < mpf("1e-10") * (1 + mpf("1e-6")):
            raise Ambiguous()
        dropped = (lower - part) / S
    # Where the pass adds every term, the difference is the 40-digit noise.
    assert dropped > mpf("-1e-30")
    return "LOG", L, max(dropped, 0)


def main():
    cases = [
        ("2.5", 3, "0.4"), ("2", 0, "0.5"), ("1", 1, "0.5"), ("10", 5, "0.5"),
        ("1000", 1000, "0.001"), ("0.001", 1000, "0.000001"), ("1", 1000, "0.001"),
        ("1000", 1000, "0.5"), ("1000", 1, "0.999999"), ("0.000001", 1, "0.5"),
        ("1000", 0, "0.000001"), ("1000", 1000, "0.999999"),
    ]
    for x in ["0.0000000001", "0.001", "0.5", "1", "2.5", "17.3", "100", "1000"]:
        for n in [0, 1, 3, 50, 500, 1000]:
            for p in ["0.000001", "0.002", "0.1", "0.4", "0.5", "0.9", "0.999999"]:
                cases.append((x, n, p))

    print("# term x n p log10(N) text trunc | tail x n p log10(S) text trunc   (mpmath, 40 digits)")
    seen = set()
    for xt, n, pt in cases:
        if (xt, n, pt) in seen:
            continue
        seen.add((xt, n, pt))
        x, p = d(xt), d(pt)
        L = log10(term(x, n, p))
        print("term", xt, n, pt, nstr(L, 30), pinned_text(L, mpf("1e-9")), 0)
        try:
            kind, L, dropped = tail_case(x, n, p)
        except Ambiguous:
            continue
        if kind == "ONE":
            print("tail", xt, n, pt, 0 if n == 0 else nstr(L, 30), "1E+00", 0)
            continue
        if kind == "NOT_CONVERGED":
            print("tail", xt, n, pt, nstr(L, 30), "NOT_CONVERGED", 0)
            continue
        trunc = dropped / log(10)
        print("tail", xt, n, pt, nstr(L, 30), pinned_text(L, dropped + mpf("1e-8")), nstr(trunc, 3))


if __name__ == "__main__":
    main()
