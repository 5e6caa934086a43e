#!/usr/bin/env python3
"""Reference values of the exact distribution of the correlation coefficient
and reference texts of the exact confidence limits.

The method is replayed in mpmath: the angle of every quadrature point is
formed at a 64-bit significand (the 80-bit format's) and handed as a double
to the C library's cos and sin (Python's math module calls the same ones);
the powers, sums and series terms are computed at 30 digits; the searches
keep X and its step at a 64-bit significand, as the program does. The
results are decided by the searches' and the series' decisions, so every
decision must lie clear of its threshold by far more than the 80-bit
arithmetic's error, or the case is refused. The true tails come from the
density of r (hypergeometric form), integrated by mpmath's quad.

Lines:
    lgamma x  ln_gamma(x)
    tail N rho r upper  method  true
    r    N c rho  upper_text lower_text  polls_first_search polls_in_all
    rho  N c r    upper_text lower_text  polls_first_search polls_in_all

Rerun from the repository root (needs Debian's python3-mpmath; takes a few
minutes):
    /usr/bin/python3 tests/programs/PALVIRET/reference/gen_exact.py \
        > tests/programs/PALVIRET/reference/exact.txt
"""
import math
import os
import sys

from mpmath import (mp, mpf, exp, log, sqrt, loggamma, hyp2f1, quad, gamma, fsum, nstr,
                    workprec, floor)

mp.dps = 30
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bound_texts import mant_exp_text, scale  # noqa: E402

HALF_PI = mpf(1.5707963267948966)
ONE_OVER_PI = mpf(0.3183098861837907)
PI = mpf(3.141592653589793)
SERIES_TOL = 0.1 * 1e-5
SEARCH_TOL = mpf(1e-5)
# Margin kept between a decision's quantity and its threshold (relative).
MARGIN = mpf("1e-7")


class Refused(Exception):
    pass


def check(value, threshold, what):
    if abs(abs(value) - threshold) <= MARGIN * threshold:
        raise Refused("%s too close to its threshold: %s" % (what, nstr(value, 12)))


class Quadrature:
    """The trapezoid of cos^(N-3) t sin^i t over one interval, for i = 0, 1,
    ... in turn; counts the points (one Esc poll each)."""

    def __init__(self, N, x, upper, counter):
        with workprec(64):
            L = HALF_PI - x if upper else x + HALF_PI
            n = int(floor(L * 1000 * ONE_OVER_PI))
            if n < 100:
                n = 100
            self.h = L / n
            ts = [float(x + k * self.h) if upper else float(k * self.h - HALF_PI)
                  for k in range(n + 1)]
        self.n = n
        self.counter = counter
        self.weights = [1] + [2] * (n - 1) + [1]
        self.s = [mpf(math.sin(t)) for t in ts]
        self.g = [mpf(math.cos(t)) ** (N - 3) for t in ts]
        self.i = 0

    def next_term(self):
        """The integral for the next power of the sine."""
        self.counter[0] += self.n + 1
        if self.h == 0:
            value = mpf(0)
        else:
            value = self.h * fsum(w * g for w, g in zip(self.weights, self.g)) / 2
        self.g = [g * s for g, s in zip(self.g, self.s)]
        self.i += 1
        return value


def log_gamma_halves(m):
    """ln Gamma(m/2) as the program forms it (its sqrt(pi) from the double pi)."""
    if m % 2 == 0:
        return fsum(log(i) for i in range(2, m // 2))
    x = mpf(m) / 2
    s = log(sqrt(PI))
    k = 1
    while x > mpf(k) / 2:
        s += log(mpf(k) / 2)
        k += 2
    return s


def tail(N, rho, x, upper, counter):
    """The method's P(R >= sin x) (upper) or P(R <= sin x); None when the
    series does not converge in 2000 terms."""
    l1 = log_gamma_halves(N - 1)
    l2 = log_gamma_halves(N - 2)
    quadrature = Quadrature(N, x, upper, counter)
    if rho == 0:
        return exp(l1 - log(PI) / 2 - l2) * quadrature.next_term()
    C = exp(mpf(N - 1) / 2 * log(1 - rho * rho) - log(PI) / 2 - l1 - l2)
    b = log(abs(2 * rho))
    S = mpf(0)
    T0 = mpf(0)
    powers = mpf(0)
    for i in range(2000):
        u = quadrature.next_term()
        if i > 0:
            powers += b - log(i)
        lam = 2 * log_gamma_halves(i + N - 1) + powers
        T = u * exp(lam)
        if rho < 0 and i % 2 == 1:
            T = -T
        S_before = S
        S += T
        if i == 0:
            T0 = T
        if T0 != 0:
            check(T / T0, SERIES_TOL, "term ratio")
        check(S_before - S, SERIES_TOL, "sum change")
        if (T0 != 0 and abs(T / T0) < SERIES_TOL) or abs(S_before - S) < SERIES_TOL:
            return C * S
    return None


def true_tail(N, rho, r, upper):
    """P(R >= r) or P(R <= r) from the density of r."""
    rho = mpf(rho)
    n = N

    def density(s):
        return ((n - 2) * gamma(n - 1) * (1 - rho ** 2) ** (mpf(n - 1) / 2)
                * (1 - s ** 2) ** (mpf(n - 4) / 2)
                / (sqrt(2 * mp.pi) * gamma(n - mpf(1) / 2) * (1 - rho * s) ** (n - mpf(3) / 2))
                * hyp2f1(mpf(1) / 2, mpf(1) / 2, n - mpf(1) / 2, (1 + rho * s) / 2))
    return quad(density, [r, 1]) if upper else quad(density, [-1, r])


class Plan:
    """A search's start (and restart) step, the direction in which a too
    small P is left behind, its early stop and the range of its results."""

    def __init__(self, step, direction, early_stop, bound):
        self.step, self.direction, self.early_stop = mpf(step), direction, early_stop
        self.bound = bound


ANGLE = Plan(0.15707963267948966, -1, 1.5668693359779093, HALF_PI)
RHO = Plan(0.1, +1, 0.99999, mpf(1))


def search(P, target, plan):
    """(X, outcome) with outcome "stopped", "exhausted" or "not converged"."""
    X = X_prev = mpf(0)
    step = plan.step
    k = 0
    while k < 2001:
        p = P(X)
        if p is None:
            return X, "not converged"
        G = (p - target) / target
        check(G, SEARCH_TOL, "search mismatch")
        with workprec(64):
            if G < -SEARCH_TOL:
                X_prev = X
                X = X + plan.direction * step
            elif G > SEARCH_TOL:
                if k == 0:
                    X = X - plan.direction * plan.step
                    step = plan.step
                    continue
                step = step * mpf(0.1)
                X = X_prev + plan.direction * step
            else:
                return X, "stopped"
        if k > 12 and X > plan.early_stop:
            return X, "stopped"
        k += 1
    return X, "exhausted"


def two_searches(P, value_of, c, plan, counter):
    """The texts of the bound searched against a (first) and against 1 - a
    (second), unmirrored, and the polls of the first search."""
    with workprec(64):
        a = (100 - mpf(c)) * mpf(0.005)
    texts = []
    first = None
    first_polls = 0
    for target in (a, 1 - a):
        X, outcome = search(P, target, plan)
        if not texts:
            first_polls = counter[0]
        if outcome == "not converged":
            texts.append("NOT CONVERGED")
            continue
        if not (-plan.bound <= X <= plan.bound):
            texts.append("ERROR")
            continue
        v = value_of(X)
        # The second bound must not pass the first.
        if texts and first is not None and (v > first if plan.direction < 0 else v < first):
            texts.append("ERROR")
            continue
        m, e = scale(v)
        texts.append(mant_exp_text(m, e, False, outcome == "exhausted"))
        first = float(v)
    return texts, first_polls


def r_interval(N, c, rho, counter):
    """(upper, lower, polls of the first search)."""
    v = abs(mpf(rho))
    w = math.asin(1 - 1e-10)

    def P(X):
        if X > w:
            return mpf(0)
        if X < -w:
            return mpf(1)
        return tail(N, v, X, 1, counter)

    (upper, lower), first_polls = two_searches(P, lambda X: math.sin(float(X)), c, ANGLE,
                                               counter)
    return upper, lower, first_polls


def rho_interval(N, c, r, counter):
    """(upper, lower, polls of the first search)."""
    angle = math.asin(abs(r))

    def P(X):
        if X > 1 - 1e-10:
            return mpf(1)
        if X < 1e-10 - 1:
            return mpf(0)
        return tail(N, X, angle, 1, counter)

    (lower, upper), first_polls = two_searches(P, lambda X: X, c, RHO, counter)
    return upper, lower, first_polls


def mirrored(texts, negative):
    upper, lower = texts
    if not negative:
        return upper, lower

    def neg(t):
        if t in ("ERROR", "NOT CONVERGED"):
            return t
        return t[1:] if t.startswith("-") else "-" + t
    return neg(lower), neg(upper)


def main():
    print("# tail N rho r upper method true | r N c rho upper lower polls_first polls_all |"
          " rho N c r upper lower polls_first polls_all   (mpmath, 30 digits; _ a blank)")
    for x in ("0.5", "1", "1.5", "2", "2.5", "3", "5.5", "12", "12.5", "1011", "1011.5"):
        print("lgamma", x, nstr(loggamma(mpf(x)), 25))
    for N in (3, 5, 10, 25):
        for rho in ("-0.6", "0", "0.3", "0.9"):
            for r in ("-0.5", "0.2", "0.5", "0.8"):
                for upper in (1, 0):
                    x = mpf(math.asin(float(r)))
                    try:
                        method = tail(N, mpf(float(rho)), x, upper, [0])
                    except Refused as refused:
                        print("# refused: tail", N, rho, r, upper, refused)
                        continue
                    true = true_tail(N, float(rho), mpf(float(r)), upper)
                    print("tail", N, rho, r, upper, nstr(method, 20), nstr(true, 20))
                    sys.stdout.flush()

    # The program's figures, checked here against the replay.
    figures = {
        ("r", 10, "95", "0"): ("6.319E-01", "-6.3186E-01"),
        ("r", 10, "95", "0.5"): ("8.6727E-01", "-1.5566E-01"),
        ("r", 3, "95", "0"): ("9.9692E-01", "-9.9692E-01"),
        ("r", 25, "95", "0.3"): ("6.2596E-01", "-1.0208E-01"),
        ("r", 4, "80", "0.9"): ("9.9209E-01", "6.3802E-01"),
        ("r", 10, "95", "-0.5"): ("1.5566E-01", "-8.6727E-01"),
        ("r", 10, "95", "0.99"): ("NOT CONVERGED", "NOT CONVERGED"),
        ("rho", 10, "95", "0.5"): ("8.393E-01", "-1.8092E-01"),
        ("rho", 20, "95", "0"): ("4.3283E-01", "-4.3286E-01"),
        ("rho", 10, "95", "-0.5"): ("1.8092E-01", "-8.393E-01"),
        ("rho", 10, "95", "0.99"): ("NOT CONVERGED", "9.521E-01"),
        ("rho", 3, "95", "0.9999"): ("ERROR", "8.6688E-01"),
        ("rho", 25, "99.9", "0.9999"): ("ERROR", "ERROR"),
    }
    more = [
        ("r", 5, "90", "0.3"), ("r", 15, "99", "-0.2"), ("r", 25, "80", "0"),
        ("r", 3, "99.9", "0.5"), ("r", 7, "95", "0.7"), ("r", 12, "85", "-0.8"),
        ("rho", 5, "90", "0.3"), ("rho", 15, "99", "-0.2"), ("rho", 25, "80", "0.1"),
        ("rho", 3, "80", "0.5"), ("rho", 8, "95", "0.8"), ("rho", 12, "85", "-0.6"),
    ]
    for case in list(figures) + more:
        kind, N, c, x = case
        counter = [0]
        interval = r_interval if kind == "r" else rho_interval
        try:
            upper, lower, first_polls = interval(N, float(c), abs(float(x)), counter)
        except Refused as refused:
            print("# refused:", kind, N, c, x, refused)
            assert case not in figures, case
            continue
        upper, lower = mirrored((upper, lower), float(x) < 0)
        if case in figures:
            assert (upper, lower) == figures[case], (case, upper, lower)
        print(kind, N, c, x, upper.replace(" ", "_"), lower.replace(" ", "_"), first_polls,
              counter[0])
        sys.stdout.flush()


main()
