"""Upper tails of the binomial and hypergeometric distributions as sums of
Python integers: every term an exact integer over one common denominator
(and single terms the same way).

    binomial:        sum of C(n,i) a^i b^(n-i), i = k .. n, over 10^(d n),
                     where p = a / 10^d is the decimal typed and b = 10^d - a
    hypergeometric:  sum of C(N,i) C(M,s-i), i = n .. min(s, N), over
                     C(M+N, s)

The terms are summed outward from the tail's largest one, each from its
neighbour by the exact integer recurrence of the distribution. With rest
None every term of the tail is added (the exact value). With a positive
rest a direction stops once what its later terms can add is provably below
rest times the sum: both distributions have log-concave terms, so the ratio
of a term to the one before only falls away from the largest, and the rest
of a direction is at most the last term times r / (1 - r), r the next ratio.

Imported by the accuracy scripts (tests/programs/VORSAMIK/reference/,
tests/programs/CAPRONEL/reference/), which put this directory on sys.path.
"""
from fractions import Fraction
from math import comb

from mpmath import mpf, log10


def _outward(start, lo, hi, first, up, down, rest):
    """The sum of the terms lo .. hi from the integer term at start: up(t, i)
    is the term at i + 1 from the one at i, down(t, i) the one at i - 1;
    each returns (term, ratio to the term after it or None)."""
    total = first
    if rest is not None:
        rest = Fraction(rest)
    for step, stop, move in ((1, hi, up), (-1, lo, down)):
        t, i = first, start
        while i != stop:
            t, ratio = move(t, i)
            i += step
            total += t
            # t r < rest (1 - r) total, r = rn / rd, in integers
            if rest is not None and ratio is not None and ratio < 1 and \
                    t * ratio.numerator * rest.denominator < \
                    rest.numerator * (ratio.denominator - ratio.numerator) * total:
                break
    return total


def binomial_tail(n, k, p_text, rest=None):
    """(numerator, denominator) of the sum of B(n,i,p), i = k .. n, for the
    decimal p_text (0 < p < 1): exact with rest None."""
    p = Fraction(p_text)
    den_p = p.denominator
    a, b = p.numerator, den_p - p.numerator
    if k <= 0:
        return 1, 1
    mode = (n + 1) * a // den_p  # the largest term's index, floor((n + 1) p)
    start = min(max(k, mode), n)
    first = comb(n, start) * a ** start * b ** (n - start)

    # U(i+1) = U(i) (n - i) a / ((i + 1) b), U(i-1) = U(i) i b / ((n - i + 1) a)
    def up(t, i):
        t = t * (n - i) * a // ((i + 1) * b)
        return t, Fraction((n - i - 1) * a, (i + 2) * b)

    def down(t, i):
        t = t * i * b // ((n - i + 1) * a)
        return t, Fraction((i - 1) * b, (n - i + 2) * a) if i > 1 else None

    return _outward(start, k, n, first, up, down, rest), den_p ** n


def hypergeometric_tail(M, N, s, n, rest=None):
    """(numerator, denominator) of the sum of H(M,N,s,i), i = n .. s, for a
    case with a valid term (s <= M + N, n <= N, n <= s): exact with rest
    None."""
    lo, hi = max(n, s - M, 0), min(s, N)
    mode = (s + 1) * (N + 1) // (M + N + 2)
    start = min(max(lo, mode), hi)
    first = comb(N, start) * comb(M, s - start)

    # W(i+1) = W(i) (N - i)(s - i) / ((i + 1)(M - s + i + 1))
    def up(t, i):
        t = t * (N - i) * (s - i) // ((i + 1) * (M - s + i + 1))
        j = i + 1
        return t, Fraction((N - j) * (s - j), (j + 1) * (M - s + j + 1))

    # W(i-1) = W(i) i (M - s + i) / ((N - i + 1)(s - i + 1))
    def down(t, i):
        t = t * i * (M - s + i) // ((N - i + 1) * (s - i + 1))
        j = i - 1
        return t, Fraction(j * (M - s + j), (N - j + 1) * (s - j + 1)) if j > 0 else None

    return _outward(start, lo, hi, first, up, down, rest), comb(M + N, s)


def binomial_term(n, k, p_text):
    """(numerator, denominator) of B(n,k,p) for the decimal p_text."""
    p = Fraction(p_text)
    a, b = p.numerator, p.denominator - p.numerator
    return comb(n, k) * a ** k * b ** (n - k), p.denominator ** n


def hypergeometric_term(M, N, s, n):
    """(numerator, denominator) of H(M,N,s,n) for a valid case."""
    return comb(N, n) * comb(M, s - n), comb(M + N, s)


def log10_ratio(num, den):
    """log10(num / den) for positive integers, to mpmath's working
    precision."""
    return log10(mpf(num)) - log10(mpf(den))


def ratio_value(num_den):
    """num / den, a (numerator, denominator) pair as the functions above
    return, as 10 to its log10_ratio at mpmath's working precision."""
    return mpf(10) ** log10_ratio(*num_den)
