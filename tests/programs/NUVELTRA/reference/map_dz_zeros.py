#!/usr/bin/env python3
"""Where dZ(x,a)/dx is 0 over NUVELTRA's inputs (0 <= x <= 100, 0 < a <= 10),
from mpmath's zeta(x, a, 1).

dZ/dx tends to -infinity on both sides of the pole x = 1, and
dZ(0,a)/dx = ln Gamma(a) - ln(2 pi)/2 changes sign where Gamma(a) =
sqrt(2 pi), at a = A1 (below 1) and a = A3 (above 1). Above 1,
dZ/dx = -sum ln(n + a) (n + a)^-x is negative for a >= 1, while for a < 1
its first term -ln a a^-x is positive and wins as x grows. So the zeros lie
on three curves, each crossed once by every a on it:
  below 1, 0 < a < A1    from x = 1 (a -> 0) down to x = 0 (a = A1);
  above 1, 0 < a < 1     from x = 1 (a -> 0) up, without bound as a -> 1
                         (at a = 0.9999999, the largest a typed below 1,
                         about x = 23);
  below 1, A3 < a <= 10  from x = 0 (a = A3) up to a = 10.
The script confirms this by counting sign changes of dZ/dx over a grid of x
(dense at 0 and next to 1 on both sides) for a log-uniform grid of a from
1e-7 to 10 and every typed a next to A1, A3 and 1, and prints each curve at
a few a, the zero found by findroot from the grid's sign change.

    /usr/bin/python3 tests/programs/NUVELTRA/reference/map_dz_zeros.py

Its output is kept beside it as dz_zeros.txt; the readme states the curves.
"""
from multiprocessing import Pool

from mpmath import mp, mpf, zeta, loggamma, log, pi, findroot, nstr

mp.dps = 25


def dz(x, a):
    return zeta(x, a, 1)


def x_grid():
    xs = set()
    for k in range(0, 401):
        xs.add(mpf(k) / 400)  # 0 ... 1
    for k in range(1, 400):
        xs.add(1 + mpf(k) / 100)  # 1 ... 5
    for k in range(21, 401):
        xs.add(mpf(k) / 4)  # 5 ... 100
    for e in range(-80, 0):  # next to 1 on both sides and next to 0
        d = mpf(10) ** (mpf(e) / 10)
        xs.update((1 - d, 1 + d, d))
    return sorted(x for x in xs if 0 <= x <= 100 and x != 1)


XS = x_grid()


def zeros_at(a):
    """The zeros of dZ/dx in x for this a: (x, side) per sign change."""
    a = mpf(a)
    out, prev = [], None
    for x in XS:
        v = dz(x, a)
        if prev is not None and (prev[0] < 1) == (x < 1) and (prev[1] > 0) != (v > 0):
            lo, hi = prev[0], x
            root = findroot(lambda t: dz(t, a), (lo, hi), solver="anderson")
            out.append(root)
        prev = (x, v)
    # dZ(0,a)/dx itself 0 is a zero at the edge x = 0.
    return out


def main():
    half_ln_2pi = log(2 * pi) / 2
    a1 = findroot(lambda a: loggamma(a) - half_ln_2pi, 0.36)
    a3 = findroot(lambda a: loggamma(a) - half_ln_2pi, 3.2)
    print("# zeros of dZ(x,a)/dx, mpmath zeta(x, a, 1) at %d digits" % mp.dps)
    print("# dZ(0,a)/dx = 0 at a = A1 = %s and A3 = %s" % (nstr(a1, 12), nstr(a3, 12)))
    typed = lambda v: ("%.7f" % v).rstrip("0").rstrip(".")
    grid = [typed(10 ** (-7 + 8 * k / 160.0)) for k in range(161)]
    edges = []
    for edge in (a1, a3, 1):
        for k in range(-5, 6):
            edges.append(typed(float(edge) + k * 1e-7))
    edges += ["0.9999999", "0.999999", "0.99999", "0.9999", "0.999", "0.99", "0.9", "10"]
    as_ = sorted(set(grid + edges), key=float)
    as_ = [t for t in as_ if 0 < float(t) <= 10]
    with Pool(4) as pool:
        found = pool.map(zeros_at, as_)
    bad = []
    print("# a  zeros below 1  zeros above 1")
    for t, zs in zip(as_, found):
        a = float(t)
        below = [z for z in zs if z < 1]
        above = [z for z in zs if z > 1]
        want_below = 1 if (a < a1 or a > a3) else 0
        want_above = 1 if a < 1 else 0
        if len(below) != want_below or len(above) != want_above:
            bad.append(t)
        print("%-10s %-28s %s" % (t, " ".join(nstr(z, 10) for z in below) or "-",
                                  " ".join(nstr(z, 10) for z in above) or "-"))
    print("# a with other zeros than one on each curve it meets: %s" % (" ".join(bad) or "none"))


if __name__ == "__main__":
    main()
