#!/usr/bin/env python3
"""Reference values of QUORVANE's kernels: the normal upper tail, the
arctangent, Owen's T, the incomplete beta ratio with the central t and F
tails, the noncentral t, chi-square and F tails, and the texts of the two
entry points (the tail in E-notation, the percentage point).

True values from mpmath at 30 significant digits:
  Q(x)        erfc(x/sqrt 2)/2
  T(h, a)     quad of (1/2pi) exp(-h^2 (1+x^2)/2)/(1+x^2) over [0, a]
  I_x(p, q)   betainc(p, q, 0, x, regularized=True)
  nc t        integral of the chi-square density of v times
              Q(t sqrt(v/n) - lambda) over v (the upper tail directly)
  nc chi2     sum_j e^(-l/2) (l/2)^j / j! gammainc(n/2 + j, x/2, inf, regularized)
  nc F        the same weights times betainc(N2/2, N1/2 + j, 0, N2/(N1 F + N2))
The texts are those the program must show, so they come from the method
itself replayed in mpmath: the normal tail by its trapezoid (2000 panels per
unit up to 3, at least 100) plus the continued fraction stopped at a change
of 1e-10, whose error (up to 1.1e-7 relative) can move a seventh digit; the
beta ratio with the literal 1/pi = 0.318309886142228 and 2/pi, and its
series where raising p leaves less than 1/20 of the start value; Lenth's
series for the noncentral t with t > 0 (Owen's recurrence at t = 0); the
chi-square sums; the Poisson mixtures
with their stop rule. The percentage-point search (start 1e-10, step 100,
factor 0.1, relative tolerance 1e-8) runs with x and the step rounded to a
64-bit significand as in the 80-bit format, and the text is formed from x
as the program forms it. A text whose value lies closer to a rounding
boundary, or a search trial closer to the tolerance, than the replay can
vouch for stops the script.

METHOD columns hold the replayed method's value, whose normal tails carry
the trapezoid's error: the program must meet it closely, and the true value
within that error.

Rows of statistic.txt (fields separated by blanks):
  q X TRUE
  atan X TRUE METHOD           (METHOD: with the double pi/2 of the reflection)
  owen H A TRUE TOL            (TOL: 1e-15 plus the normal tails' error)
  beta A B X TRUE
  ct N T TRUE                  central t
  cf N1 N2 F TRUE              central F
  nct N T L TRUE METHOD        noncentral t
  chi N X L TRUE METHOD        noncentral chi-square (L = 0: central)
  ncf N1 N2 F L TRUE           noncentral F
  stat DIST X N N2 L TEXT TEXT_TABULATING
  pp DIST P N N2 L TEXT TEXT_TABULATING
  ppx DIST P N N2 L X          the true point near the ends (t above P = 0.49,
                               chi-square and F above 0.98), or ERROR where it
                               is not above 1e-10
  gin DIST X N N2 L TEXT TEXT_TABULATING   random points where the series
                               serve (central t and F tails below 1/20 of
                               the beta ratio's start value, noncentral t
                               below 0.01): mpmath's text
  gout DIST X N N2 L TEXT TEXT_TABULATING  random points just outside: the
                               text of the recurrences, replayed (for the
                               noncentral t above 0.01, of its series)
DIST: 0 t, 1 chi-square, 2 F.

It also writes the files the Save and Tabulation script tables expect
(../scripts/*.expected.txt, *.expected.xls): the heading, the distribution,
the variable, N (N1 and N2), lambda and the result; the .xls heading block
and one row per point.

Rerun from the repository root (needs Debian's python3-mpmath; a few
minutes):
    /usr/bin/python3 tests/programs/QUORVANE/reference/gen_statistic.py
The accuracy tables (../scripts/accuracy_*.table, ends.table; see "accuracy
tables" below; about half an hour on three processes, GEN_JOBS to change):
    /usr/bin/python3 tests/programs/QUORVANE/reference/gen_statistic.py tables
(add "pp" for the percentage-point tables alone, a few minutes; "t",
"chi2" or "f" for the tables of one distribution).
"""
import functools
import math
import os
import sys

from mpmath import (mp, mpf, erfc, exp, sqrt, log, atan, pi, quad, inf, betainc, gammainc,
                    loggamma, nstr)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, tab_points, trimmed_real, write_crlf  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "QUEVARLO", "reference"))
from gen_normal import method_nq  # noqa: E402

# The method's double constants.
PI_D = mpf(3.141592653589793)
HALF_PI_D = mpf(1.5707963267948966)
TWO_OVER_PI = mpf(0.6366197723675814)
ONE_OVER_PI = mpf(0.318309886142228)
ONE_OVER_PI_FULL = mpf(0.3183098861837907)
# Above this P the chi-square and F points are solved on the lower tail.
END_CF = mpf(0.98)


def n(v, digits=25):
    return nstr(v, digits)


# ---------------------------------------------------------------- true values

def true_q(x):
    return erfc(mpf(x) / sqrt(2)) / 2


def true_owen(h, a):
    h, a = mpf(h), mpf(a)
    return quad(lambda x: exp(-h * h * (1 + x * x) / 2) / (1 + x * x), [0, a]) / (2 * pi)


def true_beta(A, B, x):
    return betainc(mpf(A) / 2, mpf(B) / 2, 0, x, regularized=True)


def true_t(nu, t):
    """P(T > t) of the central t."""
    t = mpf(t)
    x = nu / (nu + t * t)
    half = true_beta(nu, 1, x) / 2
    return half if t >= 0 else 1 - half


def true_f(N1, N2, F):
    return true_beta(N2, N1, mpf(N2) / (N1 * mpf(F) + N2))


def true_nct(nu, t, lam):
    """P(T > t) as the integral over u = sqrt(V) of the density of u times
    Q(t u / sqrt n - lambda). The logarithm of the integrand, (n - 1) ln u
    - u^2/2 + ln Q(t u/sqrt n - lambda), is concave in u, so its peak is
    found by a ternary search and the quadrature is split around it, down
    to 1e-60 of the peak on both sides; this keeps far tails (1e-1000)."""
    t, lam = mpf(t), mpf(lam)
    c = -(mpf(nu) / 2 - 1) * log(2) - loggamma(mpf(nu) / 2)
    sn = sqrt(nu)

    def logf(u):
        return c + (nu - 1) * log(u) - u * u / 2 + log(true_q(t * u / sn - lam))

    lo, hi = mpf(1e-30), sqrt(mpf(nu)) + 60
    for _ in range(200):
        m1, m2 = lo + (hi - lo) / 3, hi - (hi - lo) / 3
        if logf(m1) < logf(m2):
            lo = m1
        else:
            hi = m2
    peak = (lo + hi) / 2
    top = logf(peak)

    def edge(a, b):
        # the point between a (inside) and b where logf falls to top - 140
        for _ in range(200):
            m = (a + b) / 2
            if logf(m) > top - 140:
                a = m
            else:
                b = m
        return a
    left = edge(peak, mpf(1e-40)) if logf(mpf(1e-40)) < top - 140 else mpf(0)
    right = edge(peak, peak + 1000)
    pts = [left + (right - left) * k / 64 for k in range(65)]
    return quad(lambda u: exp(logf(u)) if u > 0 else mpf(0), pts)


def poisson_mixture_true(lam, tail):
    """sum_j e^(-l/2) (l/2)^j / j! tail(j), until the weights (an upper bound
    of the terms, the tails being at most 1) fall past the peak below 1e-40
    of the sum."""
    lam = mpf(lam)
    if lam == 0:
        return tail(0)
    h = lam / 2
    S = mpf(0)
    j = 0
    while True:
        w = exp(-h + j * log(h) - loggamma(j + 1))
        S += w * tail(j)
        if j > h + 20 and w < mpf(10) ** -40 * S:
            return S
        j += 1


def true_ncchi2(nu, x, lam):
    x = mpf(x)
    return poisson_mixture_true(lam, lambda j: gammainc(mpf(nu) / 2 + j, x / 2, inf, regularized=True))


def true_ncf(N1, N2, F, lam):
    y = mpf(N2) / (N1 * mpf(F) + N2)
    return poisson_mixture_true(lam, lambda j: betainc(mpf(N2) / 2, mpf(N1) / 2 + j, 0, y,
                                                       regularized=True))


# ---------------------------------------------------- the method, replayed

@functools.lru_cache(maxsize=None)
def method_q_abs(u):
    """Q(u) for u > 0: half the normal distribution integral as its method
    gives it (trapezoid up to 3, continued fraction), replayed by QUEVARLO's
    script."""
    return method_nq(u) / 2


def method_q(x):
    """Q as the program computes it; x an 80-bit value held exactly."""
    x = mpf(x)
    if x == 0:
        return mpf("0.5")
    # The argument is rounded to 64 bits, as the 80-bit product is.
    with mp.workprec(64):
        u = +abs(x)
    q = method_q_abs(u)
    return 1 - q if x < 0 else q


def method_owen(h, a):
    """T with its reflection through the method's normal tails."""
    if a <= 1:
        return true_owen(h, a)
    qa, qb = method_q(h), method_q(a * h)
    return (qa + qb) / 2 - qa * qb - true_owen(a * h, 1 / a)


def beta_series(A, q0, x, c):
    """I_x(A/2, q0/2) as sum_i c(p + i)/(p + i) from p = A/2 (c at A/2),
    until a term is below 1e-20 of the sum."""
    total = mpf(0)
    j = A
    while True:
        term = c * 2 / j
        total += term
        if term < mpf(1e-20) * total or term == 0:
            return total
        c = c * x * (q0 + j) / j
        j += 2


def series_serves(A, B, x):
    """Whether raising p leaves less than 1/20 of the start value (the
    method then sums the series), for x held exactly."""
    x = mpf(x)
    if A <= 2:
        return False
    return true_beta(A, 2 - B % 2, x) < true_beta(2 - A % 2, 2 - B % 2, x) / 20


def method_beta_c(A, B, x, one_over_pi=ONE_OVER_PI):
    """I_x(A/2, B/2) and the step factor c as the method forms them (the
    noncentral t's series with the double nearest 1/pi instead of the
    literal)."""
    s, r = sqrt(1 - x), sqrt(x)
    odd_a, odd_b = A % 2 == 1, B % 2 == 1
    if odd_a and odd_b:
        P = 1 - TWO_OVER_PI * atan(s / r)
        c = one_over_pi * s * r
    elif odd_b:
        P, c = 1 - s, s * x / 2
    elif odd_a:
        P, c = r, (1 - x) * r / 2
    else:
        P, c = x, (1 - x) * x
    p0 = 1 if odd_a else 2
    q0 = 1 if odd_b else 2
    P_start = P
    for j in range(p0, A, 2):
        P -= c * 2 / j
        c = c * x * (q0 + j) / j
    if P < P_start / 20:
        P = beta_series(A, q0, x, c)
    for i in range(q0, B, 2):
        P += c * 2 / i
        c = c * (1 - x) * (i + A) / i
    return P, c


def method_beta(A, B, x):
    return method_beta_c(A, B, x)[0]


def x80(v):
    """A value rounded to the 80-bit format."""
    with mp.workprec(64):
        return +mpf(v)


def method_t(nu, t):
    t = mpf(t)
    x = x80(nu / x80(nu + x80(t * t)))
    q = method_beta(nu, 1, x) / 2
    return q if t >= 0 else 1 - q


def method_nct(nu, t, lam):
    """Lenth's series for t > 0 and lambda > 0; Owen's recurrence
    otherwise (t = 0 in the calculator)."""
    t, lam = mpf(t), mpf(lam)
    if t > 0 and lam > 0:
        return lenth_series(nu, t, lam)
    u, dd = (t, lam) if t > 0 else (-t, -lam)
    a = u / sqrt(nu)
    b = nu / (nu + u * u)
    e = dd * sqrt(b)
    q = method_q(e * a)
    M = exp(-e * e / 2) * (a * e / dd) * (1 - q) / sqrt(2 * pi)
    s_even, s_odd = M, mpf(0)
    N = b * (a * exp(-dd * dd / 2) / (2 * pi) + dd * a * M)
    M = b * (dd * a * N + M) / 2
    f = mpf(1)
    for k in range(3, nu + 1, 2):
        s_even += M
        s_odd += N
        N = mpf(k - 1) / k * b * (f * a * dd * M + N)
        f = 1 / ((k - 1) * f)
        M = mpf(k) / (k + 1) * b * (f * a * dd * N + M)
        f = 1 / (k * f)
    if nu % 2 == 1:
        T = max(method_owen(e, a), mpf(0))
        L = 2 * T + 2 * s_odd + 1 - method_q(-e)
    else:
        L = sqrt(2 * pi) * s_even + 1 - method_q(-dd)
    return 1 - L if t > 0 else L


def lenth_series(nu, t, lam):
    """P(T > t) = 1/2 sum_j [p_j I_y(n/2, j + 1/2) + q_j I_y(n/2, j + 1)] as the
    method sums it: the ratios at j = 0 by the beta ratio (with the double
    nearest 1/pi for odd n), the later ones by the q-step, until a term past j =
    lambda^2/2 is below 1e-17 of the sum."""
    y = x80(nu / x80(nu + x80(t * t)))
    h = lam * lam / 2
    p_j = exp(-h)
    q_j = lam / sqrt(2) * exp(-h) / mp.gamma(mpf(3) / 2)
    I1, c1 = method_beta_c(nu, 1, y, ONE_OVER_PI_FULL)
    I2, c2 = method_beta_c(nu, 2, y, ONE_OVER_PI_FULL)
    total = mpf(0)
    j = 0
    while True:
        term = p_j * I1 + q_j * I2
        total += term
        if j > h and term < mpf(1e-17) * total:
            return total / 2
        i1, i2 = 2 * j + 1, 2 * j + 2
        I1 += c1 * 2 / i1
        c1 = c1 * (1 - y) * (i1 + nu) / i1
        I2 += c2 * 2 / i2
        c2 = c2 * (1 - y) * (i2 + nu) / i2
        p_j = p_j * h / (j + 1)
        q_j = q_j * h / (j + mpf(1.5))
        j += 1


def method_chi2(nu, x):
    x = mpf(x)
    if x == 0:
        return mpf(1)
    if nu % 2 == 0:
        l = -x / 2
        S = exp(l)
        k = 2
        keep = False
    else:
        S = 2 * method_q(x80(sqrt(x)))
        l = -(log(x) + x + mpf(0.4515827052894549)) / 2
        k = 1
        keep = True
    lmax = l
    while k <= nu - 2:
        l += log(x / k)
        if keep or l > lmax - 50:
            S += exp(l)
            lmax = max(lmax, l) if not keep else l
            keep = False
        k += 2
    return S


def method_mixture(first, dof0, lam, term):
    h = mpf(lam) / 2
    E = exp(-h)
    S, w = first, mpf(1)
    j = 1
    while dof0 + 2 * j <= 40000:
        w = h / j * w
        t = term(j) * w
        S += t
        if abs(t / first) < mpf(1e-15):
            return E * S
        j += 1
    return None


def method_tail(dist, nu, nu2, x, lam):
    """The upper tail the program evaluates (x a double)."""
    x = mpf(x)
    if dist == 0:
        return method_t(nu, x) if lam == 0 else method_nct(nu, x, lam)
    if dist == 1:
        if x == 0:
            return method_mixture(mpf(1), nu, lam, lambda j: 1)
        return method_mixture(method_chi2(nu, x), nu, lam, lambda j: method_chi2(nu + 2 * j, x))
    if x == 0:
        return method_mixture(mpf(1), nu, lam, lambda j: 1)
    y = x80(nu2 / x80(x80(nu * x) + nu2))
    return method_mixture(method_beta(nu2, nu, y), nu, lam, lambda j: method_beta(nu2, nu + 2 * j, y))


# ---------------------------------------------------------------- the texts

def mant_exp_text(m, e, tab):
    """The mantissa-and-exponent formatter on a double m."""
    def mantissa(v):
        field = "%-15.6f" % v
        if math.floor(v) == v:
            return field[:field.index(".")]
        return field.rstrip(" 0")
    text = mantissa(m)
    if float(text) == 10:
        text, e = "1", e + 1
    if len(text) >= 2 and text.endswith("."):
        text = text[:-1]
    expo = ("-%d" % -e if e <= -10 else "-0%d" % -e) if e < 0 else ("+0%d" % e if e <= 9 else "+%d" % e)
    if tab:
        if len(text) == 1:
            text += ".000000"
        text = text.ljust(8, "0")
    return text + "E" + expo


def scaled_text(v, tab, vouch):
    """v > 0 scaled into [1, 10) in 80 bits and formatted. vouch: the relative
    error of v that the replay leaves; a mantissa closer than that to its
    rounding boundary stops the script."""
    with mp.workprec(64):
        v = +mpf(v)
        e = 0
        if v >= 10:
            while v >= 10:
                v = v * mpf(0.1)
                e += 1
        else:
            while v < 1:
                v = v * 10
                e -= 1
    m = float(v)
    scaled = mpf(m) * 10 ** 6
    frac = scaled - mp.floor(scaled)
    if abs(frac - mpf("0.5")) / scaled < vouch:
        sys.exit("too close to a rounding boundary: %s" % nstr(v, 20))
    return mant_exp_text(m, e, tab)


def stat_texts(dist, x, nu, nu2, lam, vouch):
    v = method_tail(dist, nu, nu2, d(x), d(lam))
    if v is None:
        return "NOT CONVERGED", "NOT CONVERGED"
    if v < 0:
        return "ERROR", "ERROR"
    if v == 0:
        return "0E+00", "0.000000E+00"
    # An exact value (0.5, 1) that the program reaches up to rounding.
    return scaled_text(v, False, vouch), scaled_text(v, True, vouch)


def search(dist, nu, nu2, P, lam, vouch):
    """The percentage-point search; returns the texts. Near the ends
    (chi-square and F above P = 0.98, t above 0.49) the program solves for
    the point on the part of the distribution that fixes it: the true
    point's text, "ERROR" where it is not above 1e-10. For the noncentral t
    (lambda > 0) a converged search's point is carried on to the root of
    the tail: the true point's text."""
    P = d(P)
    if P > (mpf(0.49) if dist == 0 else END_CF):
        with mp.workdps(30):
            x = true_point(dist, nu, nu2, P, d(lam))
        if x is None or x <= mpf(1e-10):
            return "ERROR", "ERROR"
        return scaled_text(x, False, mpf(1e-9)), scaled_text(x, True, mpf(1e-9))
    with mp.workprec(64):
        x = +mpf(1e-10)
        step = mpf(100)
        x_prev = x
    tol = mpf(1e-8)
    for k in range(40001):
        v = method_tail(dist, nu, nu2, float(x), d(lam))
        r = (v - P) / P if v is not None else mpf(-1)
        if abs(abs(r) - tol) < vouch:
            sys.exit("near tie in the search at x = %s" % x)
        with mp.workprec(64):
            if r > tol:
                x_prev = x
                x = x + step
            elif r < -tol and k > 0:
                step = step * mpf(0.1)
                x = x_prev + step
            else:
                if k == 0:
                    return "ERROR", "ERROR"
                if dist == 0 and d(lam) > 0:
                    with mp.workdps(30):
                        x = true_point(dist, nu, nu2, P, d(lam))
                    return scaled_text(x, False, mpf(1e-9)), scaled_text(x, True, mpf(1e-9))
                return scaled_text(x, False, mpf(1e-15)), scaled_text(x, True, mpf(1e-15))
    return "NOT CONVERGED", "NOT CONVERGED"


# ---------------------------------------------------------------- the rows

Q_ARGS = ["0.01", "0.1", "0.5", "1", "1.5", "1.96", "2", "2.44", "2.5", "2.9", "2.9999", "3",
          "3.0001", "3.5", "4", "5", "7", "10", "15", "20", "30", "40",
          "-0.5", "-2", "-3.5"]
ATAN_ARGS = ["-1e6", "-1000", "-2", "-1.0000001", "-1", "-0.75", "-1e-10", "0", "1e-5", "0.3",
             "0.5", "0.99", "1", "1.0000001", "1.5", "3", "10", "12345.678", "1e6"]
OWEN_ARGS = [("0.5", "0.5"), ("1", "1"), ("0.1", "1"), ("2", "0.3"), ("5", "0.9"), ("10", "0.5"),
             ("0.25", "0.05"), ("3", "1"), ("0.5", "2"), ("1", "3"), ("0.2", "10"), ("2", "1.5"),
             ("3", "5"), ("1e-3", "100"), ("-0.5", "0.5"), ("-1", "3"), ("-2", "1")]
BETA_ARGS = [(1, 1), (1, 2), (2, 1), (2, 2), (3, 5), (5, 5), (4, 7), (7, 4), (10, 10), (7, 20),
             (30, 40), (101, 99), (200, 301), (999, 1000), (1000, 1000), (1, 1000), (1000, 1),
             (999, 999), (2, 999), (333, 2)]
T_ARGS = [(1, "1"), (1, "-1"), (1, "1000"), (2, "0.5"), (3, "-2.5"), (10, "1.812461"),
          (25, "3"), (100, "-0.1"), (999, "2"), (1000, "5"),
          # small tails: the beta ratio's series
          (10, "1000"), (5, "29.47"), (3, "5"), (4, "1000"), (1000, "40"), (999, "1000"),
          (2, "1000"), (7, "-30")]
F_ARGS = [(2, 2, "2"), (4, 2, "1.5"), (5, 5, "2"), (5, 1, "3"), (6, 8, "1.2"), (30, 40, "1.1"),
          (1, 1, "2"), (1, 1, "1000"), (10, 3, "0.2"), (1000, 1000, "1.05"), (7, 999, "2.5"),
          # small tails: the beta ratio's series
          (5, 100, "1000"), (5, 100, "10"), (1000, 1000, "1000"), (3, 5, "1000"), (1, 999, "50"),
          (2, 4, "900"), (999, 3, "700"), (40, 30, "5")]
NCT_ARGS = [(2, "1", "0.5"), (5, "2", "1"), (10, "2", "1"), (11, "-1", "0.7"), (20, "3", "2.5"),
            (1, "0", "1.5"), (4, "0", "-0.8"), (7, "0", "0.3"), (1, "1", "3"), (3, "-2", "1"),
            (50, "5", "4"), (201, "15", "15"), (999, "38", "40"), (1, "1", "55"),
            (6, "1.5", "-2"), (10, "10", "1"), (10, "20", "1"),
            # below 0.01: Lenth's series
            (10, "100", "1"), (5, "62.104", "10"), (10, "58.94", "0.5"), (1, "1000", "0.1"),
            (2, "500", "3"), (1000, "40", "30"), (999, "200", "100"), (3, "30", "20"),
            (40, "12", "5")]
CHI_ARGS = [(1, "3.841458820694124", "0"), (2, "5.991464547107979", "0"),
            (10, "18.307038053275146", "0"), (5, "1", "0"), (3, "0.5", "0"), (4, "5", "2"),
            (10, "150", "0"), (10, "200", "0"), (11, "1000", "0"), (1, "1000", "100"),
            (1000, "1000", "100"), (100, "120", "10"), (7, "0.01", "1"), (2, "700", "0"),
            (1, "0.5", "3")]
NCF_ARGS = [(5, 10, "2", "3"), (1, 1, "2", "5"), (10, 20, "1.5", "10"), (4, 7, "3", "1"),
            (100, 100, "1", "20"), (3, 8, "0.5", "0.5"), (6, 6, "4", "0")]
STAT_ARGS = [  # dist, x, N, N2, lambda: the texts of the table and the mended rows
    (0, "1", 1, 1, "0"), (0, "0", 10, 1, "0"), (0, "0", 7, 1, "0.3"), (0, "2", 5, 1, "1"),
    (0, "1000", 1, 1, "0"), (1, "3.841459", 1, 1, "0"), (1, "5", 4, 1, "2"),
    (1, "1000", 1000, 1, "100"), (1, "0", 5, 1, "3"), (2, "2", 5, 5, "0"), (2, "2", 2, 2, "0"),
    (2, "1.5", 4, 2, "0"), (2, "0", 3, 7, "4"),
    (2, "2", 5, 10, "3"), (2, "2", 1, 1, "5"), (2, "1.5", 10, 20, "10"),
    (1, "150", 10, 1, "0"), (1, "200", 10, 1, "0"), (1, "1000", 11, 1, "0"), (1, "1000", 1, 1, "100"),
    (0, "15", 201, 1, "15"), (0, "38", 999, 1, "40"), (0, "1", 3, 1, "10"), (0, "1", 1, 1, "55")]
PP_ARGS = [  # dist, P, N, N2, lambda
    (0, "0.05", 10, 1, "0"), (0, "0.05", 10, 1, "1"), (1, "0.05", 1, 1, "0"),
    (1, "0.000001", 1000, 1, "0"), (1, "0.5", 4, 1, "2"), (2, "0.05", 5, 10, "0"),
    (2, "0.5", 2, 2, "0"), (2, "0.05", 5, 10, "3"), (0, "0.3", 201, 1, "15"),
    (0, "0.3", 999, 1, "40"), (1, "0.999999", 1, 1, "0"), (0, "0.4999999", 1, 1, "0"),
    # Near the ends, where the point is solved on the lower tail (chi-square,
    # F) or on P(0 < T <= x) (t): true points, "ERROR" at or below 1e-10.
    (1, "0.9999999", 4, 1, "0"), (1, "0.9999999", 5, 1, "1"), (2, "0.9999999", 5, 1, "2.120829"),
    (2, "0.9999999", 2, 2, "0"), (0, "0.4999982", 2, 1, "0"), (1, "0.99999999", 2, 1, "0"),
    (0, "0.49999999995", 1, 1, "0"), (0, "0.49999999998", 1, 1, "0"), (0, "0.495", 1000, 1, "100"),
    (0, "0.4999999", 7, 1, "0.000001"), (1, "0.999999", 1000, 1, "100"), (2, "0.999999", 1000, 1, "100"),
    (2, "0.990001", 1, 1000, "0"), (1, "0.995", 1, 1, "0"),
    # Between 0.98 and 0.99, where the search would leave up to 2e-6.
    (2, "0.989939", 1, 10, "0"), (1, "0.989957", 1, 1, "0"), (1, "0.980001", 1, 1, "0"),
    (2, "0.980001", 1, 1, "0"), (1, "0.98", 1, 1, "0")]
PPX_ARGS = [  # more points near the ends for the unrounded point ("ppx" rows)
    (0, "0.49", 1, 1, "0"), (0, "0.490001", 3, 1, "0.5"), (0, "0.4999", 1000, 1, "0.01"),
    (0, "0.498", 5, 1, "40"), (0, "0.491", 2, 1, "7.5"), (0, "0.4999999", 999, 1, "0"),
    (1, "0.990001", 1, 1, "0"), (1, "0.9999", 2, 1, "100"), (1, "0.999", 999, 1, "0"),
    (1, "0.99999", 37, 1, "12.5"), (1, "0.9999999999", 1, 1, "0"), (1, "0.99999999", 3, 1, "0.001"),
    (2, "0.990001", 1, 1, "0"), (2, "0.9999", 999, 3, "50"), (2, "0.999", 3, 999, "0"),
    (2, "0.99999", 12, 7, "2.5"), (2, "0.9999999999", 2, 1, "0"), (2, "0.999999", 1, 1, "100")]


# ------------------------------------------------ grids in and out of the series

def owen_converges(h, a):
    """Whether Owen's series of the program ends within its 1000 terms
    (floats: the cap is far from every grid point taken)."""
    h, a = float(h), float(a)
    if a > 1:
        h, a = a * h, 1 / a
    s_ = h * h / 2
    g = math.exp(-s_)
    acc, p = 0.0, -a * a
    ls = math.log(s_) if s_ > 0 else -1e300
    for i in range(1, 1001):
        acc -= math.log(i) - ls
        g += math.exp(acc - s_) if acc - s_ > -745 else 0.0
        term = p * (1 - g) / (2 * i + 1)
        if abs(term) < 2e-15:
            return True
        p *= -a * a
    return False


def nct_owen_ok(nu, t, lam):
    if nu % 2 == 0:
        return True
    b = nu / (nu + t * t)
    return owen_converges(lam * math.sqrt(b), t / math.sqrt(nu))


def true_text(v, vouch):
    """mpmath's text of a value, or None near a rounding boundary."""
    try:
        return scaled_text(v, False, vouch), scaled_text(v, True, vouch)
    except SystemExit:
        return None


def method_text(dist, x, nu, nu2, lam):
    try:
        return stat_texts(dist, x, nu, nu2, lam, mpf(1e-12))
    except SystemExit:
        return None


def grid_rows():
    """Random points (fixed seed) where the series serve, with mpmath's
    text ("gin"), and just outside, where the recurrences keep today's
    texts ("gout"); both in the layout of the "stat" rows."""
    import random
    rng = random.Random(63)
    rows = []

    def add(kind, dist, x, nu, nu2, lam, pair):
        if pair is not None:
            rows.append("%s %d %s %d %d %s %s %s" % (kind, dist, x, nu, nu2, lam, *pair))
            return True
        return False

    # Central t: series where t is large for n, recurrence below.
    got_in = got_out = 0
    while got_in < 30 or got_out < 15:
        nu = rng.randint(3, 1000)
        x = "%.4g" % (10 ** rng.uniform(0, 3))
        y = x80(nu / x80(nu + x80(d(x) ** 2)))
        inside = series_serves(nu, 1, y)
        margin = true_beta(nu, 1, y) / (true_beta(2 - nu % 2, 1, y) / 20)
        if inside and margin < 0.9 and got_in < 30:
            got_in += add("gin", 0, x, nu, 1, "0", true_text(true_t(nu, d(x)), mpf(3e-9)))
        elif not inside and margin > 1.1 and got_out < 15:
            got_out += add("gout", 0, x, nu, 1, "0", method_text(0, x, nu, 1, "0"))
    # Central F: the ratio I_y(N2/2, N1/2).
    got_in = got_out = 0
    while got_in < 30 or got_out < 15:
        N1, N2 = rng.randint(1, 1000), rng.randint(3, 1000)
        x = "%.4g" % (10 ** rng.uniform(-1, 3))
        y = x80(N2 / x80(x80(N1 * d(x)) + N2))
        ratio = true_beta(N2, 2 - N1 % 2, y) / (true_beta(2 - N2 % 2, 2 - N1 % 2, y) / 20)
        if ratio < 0.9 and got_in < 30:
            got_in += add("gin", 2, x, N1, N2, "0", true_text(true_f(N1, N2, d(x)), mpf(3e-9)))
        elif ratio > 1.1 and got_out < 15:
            got_out += add("gout", 2, x, N1, N2, "0", method_text(2, x, N1, N2, "0"))
    # Noncentral t: below 0.01 mpmath's text; above, the series' text
    # replayed (the program sums the series for every t > 0).
    got_in = got_out = 0
    while got_in < 30 or got_out < 15:
        nu = rng.randint(1, 1000)
        lam = "%.3g" % (10 ** rng.uniform(-1, 2))
        x = "%.4g" % min(1000.0, float(lam) * rng.uniform(0.8, 3) + 10 ** rng.uniform(-0.5, 2.5))
        if not nct_owen_ok(nu, float(x), float(lam)):
            continue
        with mp.workdps(15):
            rough = true_nct(nu, d(x), d(lam))
        if rough < 0.008 and got_in < 30:
            got_in += add("gin", 0, x, nu, 1, lam, true_text(true_nct(nu, d(x), d(lam)), mpf(3e-9)))
        elif 0.012 < rough < 0.99 and got_out < 15:
            got_out += add("gout", 0, x, nu, 1, lam, method_text(0, x, nu, 1, lam))
    return rows


# ------------------------------------------- percentage points, true values
#
# The true percentage point x of P is the root of U(x) = P, U the upper tail,
# found at 60 significant digits, so that U(x) - P keeps its digits also
# where P is within 1e-16 of 1 or of 1/2 (the lower tail 1 - U, or
# P(0 < T <= x) = U(0) - U(x), near those ends). The upper tails here are
# sums of positive terms from one mpmath betainc or gammainc each, raised by
# their exact steps (each step adds):
#   t (x >= 0, lambda >= 0): U = 1/2 sum_j [p_j I_y(n/2, j + 1/2) + q_j I_y(n/2, j + 1)],
#     y = n/(n + x^2), p_j = e^(-h) h^j/j!, q_j = lambda/sqrt 2 e^(-h) h^j/Gamma(j + 3/2),
#     h = lambda^2/2 (the complement of Owen's and Lenth's forms; checked
#     against the quadrature true_nct at a few points by --check);
#   chi-square: sum_j w_j Q(n/2 + j, x/2), Q(a + 1, y) = Q(a, y) + y^a e^-y / Gamma(a + 1);
#   F: sum_j w_j I_y(N2/2, N1/2 + j), y = N2/(N1 F + N2),
#     I_y(a, b + 1) = I_y(a, b) + y^a (1 - y)^b / (b B(a, b)).
# The mixtures stop past the weights' peak at a term below 1e-50 of the sum.

PP_DPS = 60


def _beta_steps(a, b0, y, count_fn):
    """Yields I_y(a, b0 + j) for j = 0, 1, ... (additions only)."""
    I = betainc(a, b0, 0, y, regularized=True)
    b = mpf(b0)
    lb = a * log(y) + b * log(1 - y) - log(b) - (loggamma(a) + loggamma(b) - loggamma(a + b))
    step = exp(lb)
    while True:
        yield I
        I = I + step
        step = step * (1 - y) * (a + b) / (b + 1)
        b += 1


def pp_upper_t(nu, x, lam):
    x, lam = mpf(x), mpf(lam)
    if x == 0:
        return mp.ncdf(lam)
    a = mpf(nu) / 2
    y = nu / (nu + x * x)
    if lam == 0:
        return betainc(a, mpf(1) / 2, 0, y, regularized=True) / 2
    h = lam * lam / 2
    p = exp(-h)
    q = lam / sqrt(2) * exp(-h) / mp.gamma(mpf(3) / 2)
    halves = _beta_steps(a, mpf(1) / 2, y, None)
    ones = _beta_steps(a, mpf(1), y, None)
    total = mpf(0)
    j = 0
    while True:
        term = p * next(halves) + q * next(ones)
        total += term
        if j > h and term < mpf(10) ** -50 * total:
            return total / 2
        p = p * h / (j + 1)
        q = q * h / (j + mpf(3) / 2)
        j += 1


def _mixture(lam, terms):
    lam = mpf(lam)
    h = lam / 2
    w = exp(-h)
    total = mpf(0)
    j = 0
    for v in terms:
        term = w * v
        total += term
        if lam == 0 or (j > h and term < mpf(10) ** -50 * total):
            return total
        j += 1
        w = w * h / j


def _gamma_steps(a, y):
    """Q(a + j, y), j = 0, 1, ... (additions only), from Q(1/2, y) =
    erfc(sqrt y) or Q(1, y) = e^-y raised to a by the same steps."""
    a0 = mpf(1) / 2 if 2 * a % 2 == 1 else mpf(1)
    Q = mp.erfc(sqrt(y)) if a0 < 1 else exp(-y)
    step = exp(a0 * log(y) - y - loggamma(a0 + 1))
    while a0 < a:
        Q = Q + step
        a0 += 1
        step = step * y / a0
    while True:
        yield Q
        Q = Q + step
        a += 1
        step = step * y / (a)


def pp_upper_chi2(nu, x, lam):
    x = mpf(x)
    if x == 0:
        return mpf(1)
    return _mixture(lam, _gamma_steps(mpf(nu) / 2, x / 2))


def pp_upper_f(N1, N2, F, lam):
    F = mpf(F)
    if F == 0:
        return mpf(1)
    y = mpf(N2) / (N1 * F + N2)
    return _mixture(lam, _beta_steps(mpf(N2) / 2, mpf(N1) / 2, y, None))


def pp_upper(dist, nu, nu2, x, lam):
    if dist == 0:
        return pp_upper_t(nu, x, lam)
    if dist == 1:
        return pp_upper_chi2(nu, x, lam)
    return pp_upper_f(nu, nu2, x, lam)


def true_point(dist, nu, nu2, P, lam):
    """The x > 0 with U(x) = P (P and lambda the doubles the program
    reads), to about 30 digits: bisection in ln x at 20 digits to a
    relative 1e-6 (points up to 1e8), then the Anderson-Bjoerk bracketing solver at 60."""
    P, lam = mpf(P), mpf(lam)
    with mp.workdps(20):
        lo, hi = mpf(-30), mpf(18.5)  # ln x: 1e-13 ... 1e8
        if pp_upper(dist, nu, nu2, exp(lo), lam) <= P:
            return None              # below 1e-13
        if pp_upper(dist, nu, nu2, exp(hi), lam) >= P:
            return mp.inf
        while hi - lo > mpf(1e-6):
            mid = (lo + hi) / 2
            if pp_upper(dist, nu, nu2, exp(mid), lam) > P:
                lo = mid
            else:
                hi = mid
    with mp.workdps(PP_DPS):
        f = lambda u: pp_upper(dist, nu, nu2, exp(u), lam) - P
        u = mp.findroot(f, (lo, hi), solver='anderson', tol=mpf(10) ** -50)
        return exp(u)


# ------------------------------------------------------- accuracy tables
#
# Random points over each mode's whole range (fixed seeds) and dense points
# at each method switch, with mpmath's values: the upper tails (value mode)
# and the percentage points. A table line "~ TRUE rel B" holds the printed
# number to the readme's bound for the point's region plus half a unit of
# the seventh printed digit (5e-7 / mantissa). The percentage points are
# listed in two tables per distribution: random points anywhere and points
# inside the ends (chi-square and F above P = 0.98, t above 0.49) and on
# their edges.

def text8(v, decimals=6):
    """A value as typed: at most 8 characters, no exponent."""
    t = ("%." + str(decimals) + "f") % v
    t = t.rstrip("0").rstrip(".") if "." in t else t
    if len(t) > 8:
        t = t[:8].rstrip(".")
    return t


def lam_text(rng):
    r = rng.random()
    if r < 0.25:
        return "0"
    if r < 0.4:
        return text8(rng.uniform(0, 100), 3)
    return text8(10 ** rng.uniform(-3, 2), 5)


def dof(rng):
    return rng.randint(1, 12) if rng.random() < 0.4 else int(10 ** rng.uniform(0, 3))


def pp_points(dist, seed, inside, count):
    """(P text, N, N2, lambda text) of percentage points: anywhere, or inside
    the end region (with its edges first)."""
    import random
    rng = random.Random(seed)
    end = 0.49 if dist == 0 else 0.98
    top = 0.5 if dist == 0 else 1.0
    pts = []
    if inside:
        for P in (text8(end + 1e-6), text8(end + 2e-6), text8(top - 1e-6), text8(top - 2e-6),
                  text8(end + 0.001), text8(top - 0.0001)):
            for _ in range(4):
                pts.append((P, dof(rng), dof(rng), lam_text(rng)))
    while len(pts) < count:
        if inside:
            P = text8(rng.uniform(end, top))
        elif rng.random() < 0.3:
            P = text8(10 ** rng.uniform(-6, math.log10(top)))
        else:
            P = text8(rng.uniform(0, top))
        if float(P) <= 0 or float(P) >= top or (inside and float(P) <= end):
            continue
        pts.append((P, dof(rng), dof(rng), lam_text(rng)))
    return pts


def below_switch_points(dist, seed):
    """Points just below the switch to the ends (P = 0.98 for chi-square
    and F, 0.49 for t), where the search's point lies farthest from the
    true one (N1 = 1, where x f(x) is about (1 - P)/2; for t x f(x) is
    about 1/2 - P), and on the switch itself."""
    import random
    rng = random.Random(seed)
    end = 0.49 if dist == 0 else 0.98
    pts = [(text8(end), 1, 1, "0"), (text8(end), 1, 10, "0"), (text8(end - 1e-6), 1, 3, "0.001")]
    while len(pts) < 24:
        P = text8(end - 10 ** rng.uniform(-6, -2))
        pts.append((P, 1 if rng.random() < 0.8 else dof(rng), dof(rng), "0" if rng.random() < 0.5 else lam_text(rng)))
    return pts


def _pp_truth(args):
    dist, P, nu, nu2, lam = args
    mp.dps = 30
    x = true_point(dist, nu, nu2, d(P), d(lam))
    return None if x is None else (mp.inf if x == mp.inf else mpf(x))


def pp_truths(dist, pts):
    from multiprocessing import Pool
    with Pool(int(os.environ.get("GEN_JOBS", "3"))) as pool:
        return pool.map(_pp_truth, [(dist, P, nu, nu2, lam) for P, nu, nu2, lam in pts])


def value_points(dist, seed, count):
    """(x text, N, N2, lambda text) of the value mode over the whole range:
    x from 0 to 1000, log-uniform from 1e-3 or uniform, plus dense points
    where the methods switch (added by switch_points)."""
    import random
    rng = random.Random(seed)
    pts = []
    while len(pts) < count:
        if rng.random() < 0.5:
            x = text8(10 ** rng.uniform(-3, 3), 5)
        else:
            x = text8(rng.uniform(0, 1000), 3)
        if float(x) > 1000:
            continue
        pts.append((x, dof(rng), dof(rng), lam_text(rng)))
    return pts


def _value_truth(args):
    dist, x, nu, nu2, lam = args
    mp.dps = 30
    return pp_upper(dist, nu, nu2, d(x), d(lam))


def value_truths(dist, pts):
    from multiprocessing import Pool
    with Pool(int(os.environ.get("GEN_JOBS", "3"))) as pool:
        return pool.map(_value_truth, [(dist, x, nu, nu2, lam) for x, nu, nu2, lam in pts])


def print_bound(true, stated):
    """The readme's bound plus half a unit of the seventh printed digit,
    rounded up to three digits."""
    m = abs(true) / mpf(10) ** mp.floor(mp.log10(abs(true)))
    b = float(stated) + 5e-7 / float(m)
    e = math.floor(math.log10(b))
    return "%.2fe%d" % (math.ceil(b / 10 ** e * 100) / 100, e)


def expect_line(true, stated):
    if isinstance(true, str):
        return true
    return "~ %s rel %s" % (nstr(true, 16), print_bound(true, stated))


def calc_lines(dist, pp, v, nu, nu2, lam):
    lines = ["paste 104 " + v, "select 105 %d" % (nu - 1)]
    if dist == 2:
        lines.append("select 106 %d" % (nu2 - 1))
    return lines + ["paste 107 " + lam, "click 112", "print 108"]


def table_case(title, dist, pp, rows):
    """One case: rows of (v, N, N2, lambda, expected line)."""
    out = ["=== " + title, "click %d" % (101 + dist)]
    if pp:
        out.append("click 113")
    for v, nu, nu2, lam, _ in rows:
        out += calc_lines(dist, pp, v, nu, nu2, lam)
    out.append("--- expected")
    out += [e for *_, e in rows]
    return "\n".join(out) + "\n"


def write_table(name, header, cases):
    with open(os.path.join(SCRIPTS, name), "w") as f:
        f.write(header.rstrip("\n") + "\n")
        for c in cases:
            f.write("\n" + c)


# The readme's bounds, relative, by region, beyond the rounding of the
# seventh digit (the printed number adds half a unit of that digit).
VALUE_BOUNDS = {"central t": 5e-9, "nc t": 1e-12, "nc t at t = 0": 6e-9,
                "chi-square odd N": 1e-7, "chi-square even N": 1e-13,
                "central F": 5e-9, "nc F odd N1, N2": 2e-10, "nc F": 1e-12}
PP_END_BOUND = 1e-9
# The search's stop (the tail within 1e-8 of P) moves the point by up to
# 1e-8 P / (x f(x)): 9.8e-7 at P = 0.98 for chi-square and F with N1 = 1.
PP_SEARCH_BOUND = 1e-6


def value_region(dist, x, nu, nu2, lam, true):
    if dist == 0:
        if float(lam) == 0:
            return "central t"
        return "nc t at t = 0" if float(x) == 0 else "nc t"
    if dist == 1:
        return "chi-square odd N" if nu % 2 else "chi-square even N"
    if float(lam) == 0:
        return "central F"
    return "nc F odd N1, N2" if nu % 2 and nu2 % 2 else "nc F"


def _bisect_x(pred, lo, hi, steps=40):
    """The x in [lo, hi] (log scale) where pred turns from False to True."""
    lo, hi = math.log(lo), math.log(hi)
    for _ in range(steps):
        mid = (lo + hi) / 2
        if pred(math.exp(mid)):
            hi = mid
        else:
            lo = mid
    return math.exp(hi)


def switch_points(dist):
    """Dense points (x text, N, N2, lambda text) at each method switch of
    the value mode: central t and F where the beta ratio turns to its series
    (the value below 1/20 of the start value), the noncentral t's series
    below 0.01 (and its bound 0.005), Owen's reflection at a = 1 (t = sqrt
    N) and the normal tail's switch at 3 (chi-square, odd N: Xsq = 9), the
    variable 0, and the ends of the range."""
    pts = []

    def around(x, nu, nu2, lam, factors=(0.99, 0.999, 0.9999, 1.0001, 1.001, 1.01)):
        for f in factors:
            v = x * f
            if 0 < v <= 1000:
                t = text8(v, 5 if v < 1000 else 3)
                if float(t) > 0:
                    pts.append((t, nu, nu2, lam))

    if dist == 0:
        for nu in (3, 4, 25, 200, 999):
            y_of = lambda x, nu=nu: nu / (nu + x * x)
            if series_serves(nu, 1, y_of(1000.0)):
                around(_bisect_x(lambda x: series_serves(nu, 1, y_of(x)), 1e-3, 1000.0), nu, 1, "0")
        with mp.workdps(20):
            for nu, lam in ((1, "1"), (5, "3"), (10, "0.5"), (40, "12"), (300, "30")):
                for level in (0.01, 0.005):
                    xs = _bisect_x(lambda x: pp_upper_t(nu, x, d(lam)) < level, 1e-3, 1000.0)
                    around(xs, nu, 1, lam)
        for nu, lam in ((1, "2"), (9, "1.5"), (101, "5")):
            around(math.sqrt(nu), nu, 1, lam, (0.999, 0.99999, 1.0, 1.00001, 1.001))
        for nu, lam in ((1, "0"), (2, "0"), (7, "0.3"), (8, "2.5"), (1000, "100")):
            pts.append(("0", nu, 1, lam))
        for nu, lam in ((1, "0"), (1000, "0"), (10, "100"), (1000, "100")):
            pts.append(("1000", nu, 1, lam))
    elif dist == 1:
        for nu, lam in ((1, "0"), (3, "0"), (5, "2"), (11, "0.5"), (101, "10")):
            around(9.0, nu, 1, lam, (0.999, 0.99999, 1.0, 1.00001, 1.001))
        for nu, lam in ((1, "0"), (4, "3"), (1000, "100")):
            pts.append(("0", nu, 1, lam))
        for nu, lam in ((1, "0"), (11, "0"), (1000, "100"), (1, "100")):
            pts.append(("1000", nu, 1, lam))
    else:
        for N1, N2 in ((1, 5), (4, 3), (7, 25), (100, 200), (999, 1000)):
            y_of = lambda F, N1=N1, N2=N2: N2 / (N1 * F + N2)
            if series_serves(N2, N1, y_of(1000.0)):
                around(_bisect_x(lambda F: series_serves(N2, N1, y_of(F)), 1e-3, 1000.0), N1, N2, "0")
        for N1, N2, lam in ((1, 1, "0"), (3, 7, "4"), (1000, 1000, "100")):
            pts.append(("0", N1, N2, lam))
        for N1, N2, lam in ((5, 100, "0"), (1000, 1000, "100"), (1, 1, "0")):
            pts.append(("1000", N1, N2, lam))
    return pts


NAMES = ["t", "chi-square", "F"]
SHORT = ["t", "chi2", "f"]


def chunks(rows, size):
    return [rows[i:i + size] for i in range(0, len(rows), size)]


def write_accuracy_tables(values=True, dists=(0, 1, 2)):
    """accuracy_<t|chi2|f>.table (value mode), accuracy_p<t|chi2|f>.table
    (percentage points) and ends.table (percentage points near the ends);
    values False: the percentage-point tables only; dists: the
    distributions whose tables are written (ends.table only with all
    three)."""
    ends_cases = []
    for dist in dists:
        # Value mode.
        if values:
            randoms = value_points(dist, 71 + dist, 150)
            pts = randoms + switch_points(dist)
            truths = value_truths(dist, pts)
            rows = []
            for k, ((x, nu, nu2, lam), true) in enumerate(zip(pts, truths)):
                rows.append((k < len(randoms), (x, nu, nu2, lam,
                             expect_line(true, VALUE_BOUNDS[value_region(dist, x, nu, nu2, lam, true)]))))
            random_rows = [r for is_random, r in rows if is_random]
            switch_rows = [r for is_random, r in rows if not is_random]
            cases = [table_case("%s upper tails: random points" % NAMES[dist], dist, False, c)
                     for c in chunks(random_rows, 50)]
            cases.append(table_case("%s upper tails: the method switches and the ends" % NAMES[dist],
                                    dist, False, switch_rows))
            write_table("accuracy_%s.table" % SHORT[dist], """# QUORVANE: the upper tail of the %s distribution against mpmath (the
# values of reference/gen_statistic.py), each printed number within the
# readme's bound for its region plus half a unit of its seventh digit:
# random points over the whole range, then dense points at each method
# switch and the ends of the range.
""" % NAMES[dist], cases)
        # Percentage points: anywhere, and near the ends.
        for inside in (False, True):
            pts = pp_points(dist, 81 + dist + 10 * inside, inside, 64 if inside else 120)
            n_random = len(pts)
            if not inside:
                pts += below_switch_points(dist, 181 + dist)
            truths = pp_truths(dist, pts)
            rows = []
            for k, ((P, nu, nu2, lam), true) in enumerate(zip(pts, truths)):
                if true is None or true == mp.inf or true < mpf(1e-9) or true > mpf(1e6):
                    continue   # status words ("ERROR", "NOT CONVERGED"), tested elsewhere
                near_end = float(P) > (0.49 if dist == 0 else 0.98)
                if near_end or (dist == 0 and float(lam) > 0):
                    line = expect_line(true, PP_END_BOUND)
                else:
                    line = expect_line(true, PP_SEARCH_BOUND)
                rows.append((k < n_random, (P, nu, nu2, lam, line)))
            below = [r for is_random, r in rows if not is_random]
            rows = [r for is_random, r in rows if is_random]
            if inside:
                ends_cases.append(table_case("%s percentage points above P = %s and on that edge" %
                                             (NAMES[dist], "0.49" if dist == 0 else "0.98"),
                                             dist, True, rows))
            else:
                write_table("accuracy_p%s.table" % SHORT[dist], """# QUORVANE: percentage points of the %s distribution against mpmath's
# root of the upper tail (reference/gen_statistic.py), random points over
# the whole range, and points just below P = %s, where the search leaves
# the most: each printed number within half a unit
# of its seventh digit plus 1e-9 near the ends (P above %s)%s, 1e-6
# elsewhere.
""" % (NAMES[dist], "0.49" if dist == 0 else "0.98", "0.49" if dist == 0 else "0.98",
       " and for lambda > 0" if dist == 0 else ""),
                            [table_case("%s percentage points: random points" % NAMES[dist], dist, True, c)
                             for c in chunks(rows, 60)]
                            + [table_case("%s percentage points just below P = %s" %
                                          (NAMES[dist], "0.49" if dist == 0 else "0.98"), dist, True, below)])
    if len(dists) < 3:
        return
    write_table("ends.table", """# QUORVANE: percentage points near the ends, where the point is solved on
# the part of the distribution that fixes it (chi-square and F above
# P = 0.98 on the lower tail, t above 0.49 on P(0 < T <= t)): random points
# inside and on the edges, each printed number right to its seven digits
# (within 1e-9 of mpmath's point plus half a unit of the seventh digit).
""", ends_cases)


# ---------------------------------------------------------------- the files

SCRIPTS = os.path.join(HERE, "..", "scripts")
HEADING = {"en": "CALCULATION OF STATISTIC [II]", "ja": "統計量の計算 [II]"}
DIST_LINE = {"en": ["- Noncentral t-distribution -", "- Noncentral Chi-square-distribution -",
                    "- Noncentral F-distribution -"],
             "ja": ["- 非心ｔ分布 -", "- 非心カイ二乗分布 -", "- 非心Ｆ分布 -"]}
SYMBOL = ["t", "Xsq", "F"]


@functools.lru_cache(maxsize=None)
def texts(dist, pp, v, nu, nu2, lam):
    """The result texts of a Calculation and of a tabulation row."""
    if pp:
        return search(dist, nu, nu2, v, lam, mpf(1e-12))
    return stat_texts(dist, v, nu, nu2, lam, mpf(1e-12))


def degree_lines(dist, nu, nu2, indent):
    lines = [indent + ("N1 = " if dist == 2 else "N = ") + str(nu)]
    if dist == 2:
        lines.append(indent + "N2 = " + str(nu2))
    return lines


def result_file(lang, dist, pp, v, nu, nu2, lam):
    """The .txt file of a Save; v and lam as typed."""
    var = "   %s = " % SYMBOL[dist]
    upper = "   P<upper> = "
    first, last = (upper, var) if pp else (var, upper)
    return ([HEADING[lang], DIST_LINE[lang][dist], first + trimmed_real(float(v))]
            + degree_lines(dist, nu, nu2, "   ")
            + ["   lambda = " + trimmed_real(float(lam)),
               last + texts(dist, pp, v, nu, nu2, lam)[0]])


def tabulation_file(lang, dist, pp, lo, hi, n, nu, nu2, lam, rows=None):
    """The .xls file of a Tabulation from lo to hi in n divisions; rows: the
    rows written before Esc stopped it (all when None)."""
    columns = [" P<upper>", " " + SYMBOL[dist]]
    if not pp:
        columns.reverse()
    lines = [HEADING[lang], DIST_LINE[lang][dist], ""] + degree_lines(dist, nu, nu2, " ")
    lines += [" lambda = " + trimmed_real(float(lam)), "", "\t".join(columns)]
    for point in tab_points(lo, hi, n)[:rows]:
        lines.append(trimmed_real(point) + "\t" + texts(dist, pp, repr(point), nu, nu2, lam)[1])
    return lines


SAVES = [  # name, distribution, percentage point, value, N, N2, lambda
    ("save_t", 0, 0, "2", 5, 1, "1"),
    ("save_xsq", 1, 0, "5", 4, 1, "2"),
    ("save_f", 2, 0, "2", 5, 10, "3"),
    ("save_pt", 0, 1, "0.05", 10, 1, "1"),
    ("save_pxsq", 1, 1, "0.05", 1, 1, "0"),
    ("save_pf", 2, 1, "0.05", 5, 10, "0"),
]
TABULATIONS = [  # name, distribution, percentage point, min, max, divisions, N, N2, lambda
    ("tab_t", 0, 0, 0.0, 3.0, 10, 10, 1, "0"),
    ("tab_f", 2, 0, 0.0, 5.0, 10, 5, 10, "3"),
    ("tab_pxsq", 1, 1, 0.1, 0.9, 10, 4, 1, "2"),
]


def write_expected_files():
    for name, dist, pp, v, nu, nu2, lam in SAVES:
        for lang in ("en", "ja"):
            write_crlf(os.path.join(SCRIPTS, "%s_%s.expected.txt" % (name, lang)),
                       result_file(lang, dist, pp, v, nu, nu2, lam))
    for name, dist, pp, lo, hi, n, nu, nu2, lam in TABULATIONS:
        for lang in ("en", "ja"):
            write_crlf(os.path.join(SCRIPTS, "%s_%s.expected.xls" % (name, lang)),
                       tabulation_file(lang, dist, pp, lo, hi, n, nu, nu2, lam))
    # The dialog's presets of t in the percentage-point mode: 0.1 to 0.4.
    write_crlf(os.path.join(SCRIPTS, "tab_presets_pt_en.expected.xls"),
               tabulation_file("en", 0, 1, 0.1, 0.4, 10, 10, 1, "0"))
    # Esc from the start of the percentage-point run: the first row only.
    write_crlf(os.path.join(SCRIPTS, "esc_pxsq_en.expected.xls"),
               tabulation_file("en", 1, 1, 0.1, 0.9, 10, 4, 1, "2", rows=1))


def main():
    out = ["# QUORVANE kernels, mpmath at 30 digits; see gen_statistic.py."]
    for a in Q_ARGS:
        out.append("q %s %s" % (a, n(true_q(d(a)))))
    for a in ATAN_ARGS:
        x = d(a)
        if x > 1:
            method = HALF_PI_D - atan(1 / x)
        elif x < -1:
            method = -HALF_PI_D - atan(1 / x)
        else:
            method = atan(x)
        out.append("atan %s %s %s" % (a, n(atan(x)), n(method)))
    for h, a in OWEN_ARGS:
        hh, aa = d(h), d(a)
        tol = mpf(1e-15)
        if aa > 1:
            # Each normal tail: 1.2e-7 relative up to 3, 1e-9 above.
            for arg in (abs(hh), abs(aa * hh)):
                tol += true_q(arg) * (mpf(1.2e-7) if arg <= 3 else mpf(1e-9))
        out.append("owen %s %s %s %s" % (h, a, n(true_owen(hh, aa)), nstr(tol, 6)))
    for A, B in BETA_ARGS:
        mean = mpf(A) / (A + B)
        for xd in sorted(set(float(xv) for xv in (mean * mpf("0.5"), mean * mpf("0.9"), mean,
                                                   1 - (1 - mean) * mpf("0.9"),
                                                   1 - (1 - mean) * mpf("0.5"), mpf("0.3"),
                                                   mpf("0.95")))):
            if not 0 < xd < 1:
                continue
            v = true_beta(A, B, mpf(xd))
            if v >= mpf(1e-12):
                out.append("beta %d %d %r %s" % (A, B, xd, n(v)))
    for nu, t in T_ARGS:
        out.append("ct %d %s %s" % (nu, t, n(true_t(nu, d(t)))))
    for N1, N2, F in F_ARGS:
        out.append("cf %d %d %s %s" % (N1, N2, F, n(true_f(N1, N2, d(F)))))
    for nu, t, lam in NCT_ARGS:
        out.append("nct %d %s %s %s %s" % (nu, t, lam, n(true_nct(nu, d(t), d(lam))),
                                           n(method_tail(0, nu, 1, d(t), d(lam)))))
    for nu, x, lam in CHI_ARGS:
        out.append("chi %d %s %s %s %s" % (nu, x, lam, n(true_ncchi2(nu, d(x), d(lam))),
                                           n(method_tail(1, nu, 1, d(x), d(lam)))))
    for N1, N2, F, lam in NCF_ARGS:
        out.append("ncf %d %d %s %s %s" % (N1, N2, F, lam, n(true_ncf(N1, N2, d(F), d(lam)))))
    for dist, x, nu, nu2, lam in STAT_ARGS:
        texts = stat_texts(dist, x, nu, nu2, lam, mpf(1e-12))
        out.append("stat %d %s %d %d %s %s %s" % (dist, x, nu, nu2, lam, *texts))
    for dist, P, nu, nu2, lam in PP_ARGS:
        texts = search(dist, nu, nu2, P, lam, mpf(1e-12))
        out.append("pp %d %s %d %d %s %s %s" % (dist, P, nu, nu2, lam, *texts))
    for dist, P, nu, nu2, lam in PP_ARGS + PPX_ARGS:
        if d(P) > (mpf(0.49) if dist == 0 else END_CF):
            x = true_point(dist, nu, nu2, d(P), d(lam))
            out.append("ppx %d %s %d %d %s %s" % (dist, P, nu, nu2, lam,
                                                  "ERROR" if x is None or x <= mpf(1e-10) else n(x)))
    out += grid_rows()
    with open(os.path.join(HERE, "statistic.txt"), "w") as f:
        f.write("\n".join(out) + "\n")
    write_expected_files()


if __name__ == "__main__":
    mp.dps = 30
    if sys.argv[1:2] == ["tables"]:
        args = sys.argv[2:]
        chosen = tuple(SHORT.index(a) for a in args if a in SHORT) or (0, 1, 2)
        write_accuracy_tables(values="pp" not in args, dists=chosen)
    else:
        main()
