"""The true exact confidence limits of a correlation coefficient, from the
density of the sample correlation r of N pairs from a bivariate normal
population with correlation rho,

    f(r) = (N-2) Gamma(N-1) (1-rho^2)^((N-1)/2) (1-r^2)^((N-4)/2)
           / (sqrt(2 pi) Gamma(N-1/2) (1-rho r)^(N-3/2))
           * 2F1(1/2, 1/2; N-1/2; (rho r + 1)/2),

integrated by mpmath's quad (the interval split around the density's peak,
which is narrow for |rho| near 1) and inverted by a bracketing root finder.
Each tail is taken on its own side (the lower one as the integral from -1,
not 1 minus the upper), so both limits keep their digits when the target is
small. Imported by the generators beside this file."""
from mpmath import mp, mpf, sqrt, gamma, hyp2f1, quad, findroot

mp.dps = 25


def density(N, rho):
    rho = mpf(rho)
    n = mpf(N)
    const = ((n - 2) * gamma(n - 1) * (1 - rho ** 2) ** ((n - 1) / 2)
             / (sqrt(2 * mp.pi) * gamma(n - mpf(1) / 2)))

    def f(s):
        if s * s >= 1:
            return mpf(0)  # an end of the range, where the weights vanish
        return (const * (1 - s ** 2) ** ((n - 4) / 2) / (1 - rho * s) ** (n - mpf(3) / 2)
                * hyp2f1(mpf(1) / 2, mpf(1) / 2, n - mpf(1) / 2, (1 + rho * s) / 2))
    return f


def _breaks(N, rho, lo, hi):
    """Points that split [lo, hi] near the density's peak: the mode lies
    near rho, with a width of about (1 - rho^2)/sqrt(N)."""
    rho = mpf(rho)
    w = (1 - rho ** 2) / sqrt(N)
    pts = [lo]
    for k in (-8, -4, -2, -1, 0, 1, 2, 4, 8):
        p = rho + k * w
        if lo < p < hi:
            pts.append(p)
    pts.append(hi)
    return sorted(set(pts))


def upper_tail(N, rho, r):
    """P(R >= r)."""
    r = mpf(r)
    if r >= 1:
        return mpf(0)
    return quad(density(N, rho), _breaks(N, rho, r, mpf(1)))


def lower_tail(N, rho, r):
    """P(R <= r)."""
    r = mpf(r)
    if r <= -1:
        return mpf(0)
    return quad(density(N, rho), _breaks(N, rho, mpf(-1), r))


def _root(g, lo, hi):
    """The root of the increasing or decreasing g on [lo, hi]: bisection to a
    small bracket, then the Illinois solver."""
    glo, ghi = g(lo), g(hi)
    if glo * ghi > 0:
        return None
    for _ in range(12):
        mid = (lo + hi) / 2
        gm = g(mid)
        if gm * glo > 0:
            lo, glo = mid, gm
        else:
            hi, ghi = mid, gm
    return findroot(g, (lo, hi), solver="illinois", tol=mpf(10) ** (-2 * mp.dps // 3))


def r_limits(N, c, rho):
    """(lower, upper) of r for the population correlation rho: P(R <= lower)
    = P(R >= upper) = (100 - c)/200; a limit beyond -1 ... 1 is None."""
    a = (100 - mpf(c)) / 200
    v = abs(mpf(rho))
    eps = mpf(10) ** -20
    upper = _root(lambda r: upper_tail(N, v, r) - a, -1 + eps, 1 - eps)
    lower = _root(lambda r: lower_tail(N, v, r) - a, -1 + eps, 1 - eps)
    if mpf(rho) < 0:
        lower, upper = (-upper if upper is not None else None,
                        -lower if lower is not None else None)
    return lower, upper


def rho_limits(N, c, r):
    """(lower, upper) of rho for the observed r: P(R >= |r| | lower) =
    P(R <= |r| | upper) = (100 - c)/200; a limit beyond -1 ... 1 is None."""
    a = (100 - mpf(c)) / 200
    v = abs(mpf(r))
    eps = mpf(10) ** -12
    lower = _root(lambda p: upper_tail(N, p, v) - a, -1 + eps, 1 - eps)
    upper = _root(lambda p: a - lower_tail(N, p, v), -1 + eps, 1 - eps)
    if mpf(r) < 0:
        lower, upper = (-upper if upper is not None else None,
                        -lower if lower is not None else None)
    return lower, upper
