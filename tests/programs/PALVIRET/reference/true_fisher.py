"""The true bounds of Fisher's z transformation with the bias term, at the
typed decimals: the limits tanh(z -+ q / sqrt(N - 3)) of r for |rho|, with
z = (ln((1 + v)/(1 - v)) + v/(N - 1))/2 and q the true normal quantile of
(100 - c)/200, and the interval of rho for an observed r, where the lower
r-limit (upper bound) or the upper r-limit (lower bound) meets |r|, solved by
bisection. mpmath at 40 digits. Imported by the generators beside this file."""
from mpmath import mp, mpf, log, sqrt, tanh, erfinv

mp.dps = 40


def limits(N, c, rho):
    """(lower, upper) r-limits for |rho|."""
    v = abs(mpf(rho))
    a = (100 - mpf(c)) / 200
    z = (log((1 + v) / (1 - v)) + v / (N - 1)) / 2
    s = 1 / sqrt(N - 3)
    q = -sqrt(2) * erfinv(1 - 2 * a)
    return tanh(z + q * s), tanh(z - q * s)


def r_interval(N, c, rho):
    """(lower, upper) of r for the population correlation rho."""
    lo, hi = limits(N, c, rho)
    if mpf(rho) < 0:
        lo, hi = -hi, -lo
    return lo, hi


def _lower_limit(N, c, g):
    lo, hi = limits(N, c, g)
    return -hi if g < 0 else lo


def _upper_limit(N, c, g):
    lo, hi = limits(N, c, g)
    return -lo if g < 0 else hi


def _solve(f, lo, hi):
    """The root of the increasing f on [lo, hi] by bisection; None when f
    keeps its sign there."""
    if f(lo) > 0 or f(hi) < 0:
        return None
    while hi - lo > mpf(10) ** -35:
        mid = (lo + hi) / 2
        if f(mid) > 0:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


def rho_interval(N, c, r):
    """(lower, upper) of rho for the observed r; a bound beyond -1 ... 1 is
    None."""
    a = abs(mpf(r))
    e = mpf(10) ** -30
    upper = _solve(lambda g: _lower_limit(N, c, g) - a, -1 + e, 1 - e)
    lower = _solve(lambda g: _upper_limit(N, c, g) - a, -1 + e, 1 - e)
    if mpf(r) < 0:
        lower, upper = (-upper if upper is not None else None,
                        -lower if lower is not None else None)
    return lower, upper
