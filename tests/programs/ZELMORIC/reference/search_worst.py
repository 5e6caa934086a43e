#!/usr/bin/env python3
"""The largest error of ZELMORIC's printed values in each region of its
method, by a search that maximizes it (tests/reference/worst_search.py): a
coarse grid of typed points over each region, then every value of the last
typed place of x, p and q next to the largest errors, twice.

Regions, as the program decides them at the decimals typed (b(x,p,q) is
the kernel's B(1-x,q,p), so the regions are those of the kernel's
arguments):
  complete    B(p,q) where p, q or p + q lies between 2 and 2.5 (where the
              log-gamma polynomial and Stirling's series meet) and
              elsewhere;
  B, b        the fraction directly, x (p+q+2) <= p+1; the complement
              B(p,q) - B(1-x,q,p) where the mirrored part is at least half of
              the program's B(p,q) (taken at a higher working precision),
              and where it is below half (the polynomial's B(p,q), apart
              where p, q or p + q lies between 2 and 2.5); a
              mirrored part below e^-10000, which leaves B(p,q) itself.
The coarse grid: p and q evenly over (0, 5], next to 1, 2 and 2.5, and
log-uniform from 1e-7 to 500 for B(p,q); for the incomplete function the kernel's p and q over a
log grid from 1e-7 to 500 and next to 0.55, 1, 2, 2.5, 256 and 500, and for
each pair x on the direct side next to the switch (p+1)/(p+q+2), at it,
past it over a log grid of the way to 1, and next to where the mirrored
part is half of B(p,q) (p and q up to 5). The reference is mpmath's beta
and incomplete beta at 40 digits at the typed decimals (each value the
lower integral of the kernel's arguments, 1 - x exact); the worst point of
each region is checked a second way (Gauss's hypergeometric series of the
part computed directly, at 60 digits).

    /usr/bin/python3 tests/programs/ZELMORIC/reference/search_worst.py HEADLESS_CALC [MODE ...]
    /usr/bin/python3 tests/programs/ZELMORIC/reference/search_worst.py --models

prints the worst error beyond the rounding of the seventh digit of each
region's values and ratios, with the point, the printed text and the true
value. The readme's and the kernel's measured figures come from it. With
--models it prints the errors before rounding that models of the method's
steps give: the program's ln B(p,q) (the log-gamma polynomial replayed in
doubles) and what the fraction's stop leaves out (replayed in doubles, then
carried on until it settles).
"""
import math
import os
import sys
from fractions import Fraction

from mpmath import mp, mpf, beta, betainc, exp, hyp2f1, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402
from worst_search import main, typed  # noqa: E402

mp.dps = 40
name = "ZELMORIC"


def commands_of(mode):
    def commands(p):
        if mode == "complete":
            return ["paste 102 " + p[0], "paste 103 " + p[1], "click 108", "print 104"]
        return ["paste 101 " + p[0], "paste 102 " + p[1], "paste 103 " + p[2], "click 108", "print 104",
                "print 116"]
    return commands


modes = {
    "complete": {"prefix": [], "commands": commands_of("complete"), "lines": 1},
    "B": {"prefix": ["click 109"], "commands": commands_of("B"), "lines": 2},
    "b": {"prefix": ["click 109", "click 110"], "commands": commands_of("b"), "lines": 2},
}
limits = {"complete": [(1e-10, 500)] * 2, "B": [(0, 1), (1e-10, 500), (1e-10, 500)],
          "b": [(0, 1), (1e-10, 500), (1e-10, 500)]}


def poly_beta(p, q):
    """The program's B(p,q): the log-gamma polynomial's, in doubles."""
    return exp(mpf(log_gamma_poly(p) + log_gamma_poly(q) - log_gamma_poly(p + q)))


def kernel_args(mode, p):
    """The kernel's (x, p, q) as decimals: b(x,p,q) is B(1-x,q,p)."""
    x, a, b = Fraction(p[0]), Fraction(p[1]), Fraction(p[2])
    return (x, a, b) if mode == "B" else (1 - x, b, a)


def examine(mode, pt):
    """The region of the method the program takes at pt, and the true value
    and ratio at its decimals."""
    if mode == "complete":
        p, q = Fraction(pt[0]), Fraction(pt[1])
        reg = "B(p,q), p, q or p+q between 2 and 2.5" if any(2 < a < Fraction(5, 2) for a in (p, q, p + q)) \
            else "B(p,q), otherwise"
        return reg, beta(mpf(pt[0]), mpf(pt[1])), None
    X, P, Q = kernel_args(mode, pt)
    if X == 0 or X == 1:
        return None, None, None
    xs, ps, qs = (mpf(X.numerator) / X.denominator, mpf(P.numerator) / P.denominator,
                  mpf(Q.numerator) / Q.denominator)
    whole = beta(ps, qs)
    v = betainc(ps, qs, 0, xs)
    if X * (P + Q + 2) <= P + 1:
        reg = "direct"
    else:
        mirrored = betainc(qs, ps, 0, 1 - xs)
        if mirrored < exp(-10000):
            reg = "mirrored part below e^-10000"
        elif mirrored >= poly_beta(float(P), float(Q)) / 2:
            reg = "complement, mirrored part at least half"
        elif any(2 < a < Fraction(5, 2) for a in (P, Q, P + Q)):
            reg = "complement, mirrored part below half, p, q or p+q between 2 and 2.5"
        else:
            reg = "complement, mirrored part below half, otherwise"
    return reg, v, v / whole


def second_way(mode, pt):
    """The value at 60 digits by Gauss's hypergeometric series:
    B(x,p,q) = x^p 2F1(p, 1-q; p+1; x) / p directly, and on the complement
    side B(p,q) less the mirrored part so written."""
    with mp.workdps(60):
        if mode == "complete":
            p, q = mpf(pt[0]), mpf(pt[1])
            return mp.gamma(p) * mp.gamma(q) / mp.gamma(p + q)
        X, P, Q = [mpf(v.numerator) / v.denominator for v in kernel_args(mode, pt)]
        if examine(mode, pt)[0] == "direct":
            return X ** P * hyp2f1(P, 1 - Q, P + 1, X) / P
        XC = 1 - X
        return mp.gamma(P) * mp.gamma(Q) / mp.gamma(P + Q) - XC ** Q * hyp2f1(Q, 1 - P, Q + 1, XC) / Q


def pq_values():
    vs = [10 ** (-7 + (7 + math.log10(500)) * i / 13) for i in range(14)]
    vs += [0.0000001, 0.000001, 0.5546, 1, 2.0000001, 2.0001, 2.2, 2.5, 256.00001, 499.99999, 500]
    return sorted({t for t in (typed(v) for v in vs) if t and float(t) <= 500}, key=float)


def half_x(P, Q):
    """The kernel's x at which the mirrored part is half of B(p,q)."""
    p, q = mpf(P), mpf(Q)
    lo, hi = mpf(0), mpf(1)
    half = beta(p, q) / 2
    for _ in range(60):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if betainc(q, p, 0, 1 - mid) > half else (lo, mid)
    return float(hi)


def coarse(mode):
    if mode == "complete":
        vs = [0.05 * i for i in range(1, 101)]
        vs += [c + s * d for c in (1, 2, 2.5) for d in (1e-7, 1e-5, 1e-3) for s in (-1, 1)]
        ls = [10 ** (-7 + (7 + math.log10(500)) * i / 39) for i in range(40)]
        pairs = [(a, b) for a in vs for b in vs] + [(a, b) for a in ls for b in ls]
        return sorted({(typed(a), typed(b)) for a, b in pairs if typed(a) and typed(b)})
    pts = []
    for tp in pq_values():
        for tq in pq_values():
            P, Q = Fraction(tp), Fraction(tq)
            sw = float((P + 1) / (P + Q + 2))
            xs = [sw * (1 - d) for d in (1e-7, 1e-5, 1e-3, 0.1, 0.5, 0.9)] + [sw]
            xs += [sw + (1 - sw) * 10 ** (-7 + 7 * i / 9) for i in range(9)]
            if float(P) <= 5 and float(Q) <= 5:
                h = half_x(tp, tq)
                xs += [h * (1 + s * d) for d in (1e-6, 1e-4, 1e-2) for s in (-1, 1)]
            for x in xs:
                if not 0 < x < 1:
                    continue
                if mode == "B":
                    tx = typed(x)
                    pt = (tx, tp, tq)
                else:
                    tx = typed(1 - x)
                    pt = (tx, tq, tp)
                if tx and 0 < float(tx) < 1:
                    pts.append(pt)
    return pts


def poly_beta_err(p, q):
    """The error of the program's ln B(p,q) (the log-gamma polynomial,
    replayed in doubles) against mpmath."""
    return float(mpf(log_gamma_poly(p) + log_gamma_poly(q) - log_gamma_poly(p + q))
                 - (mp.loggamma(mpf(p)) + mp.loggamma(mpf(q)) - mp.loggamma(mpf(p) + mpf(q))))


def fraction_left_out(x, p, q):
    """What the fraction's stop (a change of at most 1e-11) leaves out of
    its value, relative: the recurrence replayed in doubles, then carried
    on until it settles."""
    def run(stop):
        X1, Y1, X2, Y2, m = 0.0, 1.0, 1.0, 1.0, 0
        while m < 5000:
            prev = X2
            d = -(p + m) * (p + q + m) * x / ((p + 2 * m) * (p + 2 * m + 1))
            X1, Y1 = d * X1 + X2, d * Y1 + Y2
            m += 1
            e = m * (q - m) * x / ((p + 2 * m - 1) * (p + 2 * m))
            X2, Y2 = e * X2 + X1, e * Y2 + Y1
            X1, Y1, X2, Y2 = X1 / Y2, Y1 / Y2, X2 / Y2, 1.0
            if abs(X2 - prev) <= (1e-11 if stop else 1e-17 * abs(X2)):
                break
        return X2
    return abs(run(True) / run(False) - 1)


def models():
    """The errors of the method before rounding, from models of its steps:
    the program's ln B(p,q) against mpmath where p, q and p + q avoid (2,
    2.5) and where one of them lies there, climbed to its largest from the
    eight largest of a grid; what the fraction's stop leaves out over a
    grid of the direct side."""
    def inband(p, q):
        return any(2 < a < 2.5 for a in (p, q, p + q))
    grid = [0.02 * i for i in range(1, 151)] + [2.0000001, 2.5]
    def climb(e, p, q, band):
        step = 0.01
        while step > 1e-7:
            moved = True
            while moved:
                moved = False
                for dp, dq in ((step, 0), (-step, 0), (0, step), (0, -step), (step, step), (-step, -step)):
                    a, b = p + dp, q + dq
                    if a > 0 and b > 0 and inband(a, b) == band and abs(poly_beta_err(a, b)) > e:
                        e, p, q, moved = abs(poly_beta_err(a, b)), a, b, True
            step /= 2
        return e, p, q
    for band in (False, True):
        starts = sorted(((abs(poly_beta_err(p, q)), p, q) for p in grid for q in grid
                         if q >= p and inband(p, q) == band), reverse=True)[:8]
        e, p, q = max(climb(*start, band) for start in starts)
        print("ln B(p,q) of the polynomial, %s: off by up to %s, at p = %.10g, q = %.10g"
              % ("p, q or p+q between 2 and 2.5" if band else "elsewhere", nstr(mpf(e), 4), p, q))
    vs = [10 ** (-7 + (7 + math.log10(500)) * i / 39) for i in range(40)]
    e, at = max((fraction_left_out(x, p, q), (x, p, q)) for p in vs for q in vs
                for x in [(p + 1) / (p + q + 2) * j / 40 for j in range(1, 41)])
    print("the fraction's stop leaves out up to %s of its value, at x = %.6g, p = %.6g, q = %.6g"
          % (nstr(mpf(e), 4), *at))


if __name__ == "__main__":
    main(sys.modules[__name__])
