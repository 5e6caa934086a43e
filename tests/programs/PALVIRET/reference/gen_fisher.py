#!/usr/bin/env python3
"""Reference texts of the Fisher z intervals of a correlation coefficient and
values of the normal quantile they use.

The formula is evaluated in mpmath at 40 digits with the true normal
quantile (the program refines its approximation to it); the rho searches are
replayed with doubles for rho and the step, as the program keeps them. Every
search decision and every shown digit must lie clear of its threshold or
rounding boundary by far more than the 80-bit arithmetic's error, or the
case is refused. Lines:
    quantile p  true_quantile
    r   N c rho  lower upper  lower_tab upper_tab
    rho N c r    lower upper  lower_tab upper_tab
with "_" for the blank before a positive bound while tabulating.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/PALVIRET/reference/gen_fisher.py \\
        > tests/programs/PALVIRET/reference/fisher.txt
"""
import os
import sys

from mpmath import mp, mpf, log, sqrt, tanh, erfinv, nstr

mp.dps = 40
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bound_texts import bound_text  # noqa: E402

# Margin kept from every rounding boundary (relative) and from the search's
# tolerance (absolute, on the limit): the program's 80-bit values differ from
# these by about 1e-18.
MARGIN = mpf("1e-12")
SEARCH_MARGIN = mpf("1e-16")
# The searches' tolerance on the limit.
H = 1e-13


def quantile(p):
    """The standard normal quantile."""
    p = mpf(p)
    if p == mpf("0.5"):
        return mpf(0)
    return -sqrt(2) * erfinv(1 - 2 * p)


def limits(N, c, rho):
    """Lower and upper r-limits for |rho| (rho a double)."""
    v = abs(mpf(rho))
    a = (100 - mpf(c)) * mpf(0.005)
    z = (log((1 + v) / (1 - v)) + v / (N - 1)) / 2
    s = 1 / sqrt(N - 3)
    q = quantile(a)
    return tanh(z + q * s), tanh(z - q * s)


def lower_limit(N, c, g):
    lo, hi = limits(N, c, g)
    return -hi if g < 0 else lo


def upper_limit(N, c, g):
    lo, hi = limits(N, c, g)
    return -lo if g < 0 else hi


def search(limit, N, c, a, start, first_v, direction):
    """The decimal search on rho in doubles: (g, in_range, exhausted)."""
    h = H
    g = g_prev = start
    step = 0.1
    for k in range(2001):
        V = first_v if (k == 0 and first_v is not None) else limit(N, c, g)
        D = (V - a) * -direction
        assert abs(abs(D) - h) > SEARCH_MARGIN, "search decision too close to its tolerance"
        if D > h:
            g_prev = g
            g = g + direction * step
        elif D >= -h:
            return g, -1 < g < 1, False
        else:
            step = step * 0.1
            g = g_prev + direction * step
        if g <= -1 or g >= 1:
            return g, False, False
    return g, -1 < g < 1, True


def texts(lower, upper, marks, tab, err):
    out = []
    for v, mark in zip((lower, upper), marks):
        out.append("ERROR" if v is None else bound_text(v, tab, mark, err))
    return out


def r_interval(N, c, rho):
    lo, hi = limits(N, c, rho)
    if float(rho) < 0:
        lo, hi = -hi, -lo
    return lo, hi, (False, False)


def rho_interval(N, c, r):
    a = abs(mpf(r))
    sign = 1 if r >= 0 else -1
    g1, ok1, ex1 = search(lower_limit, N, c, a, 1.0, mpf(1), -1)
    if ok1:
        g2, ok2, ex2 = search(upper_limit, N, c, a, g1, None, -1)
    else:
        g2, ok2, ex2 = search(upper_limit, N, c, a, -1.0, mpf(-1), +1)
    first = sign * g1 if ok1 else None
    second = sign * g2 if ok2 else None
    if r >= 0:
        return second, first, (ex2, ex1)
    return first, second, (ex1, ex2)


def main():
    print("# quantile p true | r N c rho lower upper lower_tab upper_tab |"
          " rho N c r lower upper lower_tab upper_tab   (mpmath, 40 digits; _ is a blank)")
    ps = ["0.00005", "0.0001", "0.0005", "0.001", "0.005", "0.01", "0.025", "0.05", "0.075",
          "0.1"]
    for p in ps + ["0.9", "0.925", "0.95", "0.975", "0.99", "0.995", "0.999", "0.9995", "0.9999",
                   "0.99995"]:
        print("quantile", p, nstr(quantile(mpf(p)), 30))

    Ns = [26, 27, 30, 40, 100, 500, 2000]
    cs = ["80", "90", "95", "99", "99.9", "99.99"]
    values = ["-0.9999", "-0.6", "-0.3", "-0.06", "0", "0.06", "0.3", "0.5", "0.6", "0.9", "0.99",
              "0.9999"]
    # The r-limits carry the 80-bit arithmetic's error and are kept off rounding
    # boundaries. A rho bound is a double the search reaches exactly (often a
    # short decimal sitting on a boundary, as 0.0327885), and its text is that
    # double's: no margin is needed.
    for kind, interval, err in (("r", r_interval, MARGIN), ("rho", rho_interval, mpf(0))):
        for N in Ns:
            for c in cs:
                for x in values:
                    try:
                        lo, hi, marks = interval(N, float(c), float(x))
                        plain = texts(lo, hi, marks, False, err)
                        tab = texts(lo, hi, marks, True, err)
                    except AssertionError as refused:
                        print("# refused:", kind, N, c, x, refused)
                        continue
                    print(kind, N, c, x, *plain, *(t.replace(" ", "_") for t in tab))


if __name__ == "__main__":
    main()
