#!/usr/bin/env python3
"""Accuracy tables of SOMBREVA where a sum or a transformation cancels more
digits than extended precision keeps, one table a kind of point:

    scripts/accuracy_terminating.table   terminating sums: 2F1 with a or b
        0 or a negative integer at x <= -1, 1F1 with a or c - a 0 or a
        negative integer, next to zeros of the polynomial and at its exact
        zeros
    scripts/accuracy_above_one.table     2F1 for 1 < x <= 1.32 where the
        value is real: a or b terminating, and Euler's case (c - a or c - b
        0 or a negative integer, c - a - b an integer)
    scripts/accuracy_far_negative.table  2F1 for -100 <= x <= -40 with b - a
        an integer as typed
    scripts/accuracy_zeros.table         next to zeros: 1F1 with c next to
        a pole or large and negative, 2F1 at x < 0
    scripts/accuracy_near_integer.table  2F1 for 0.9 <= x <= 1 with c - a - b
        within 1e-7 ... 1e-3 of an integer

The true value is the function at the decimals typed. Where the value is a
rational function of them (a terminating sum; Euler's case, a polynomial
times an integer power of 1 - x) it is summed exactly in fractions and
rounded once, and an exact 0 is expected as "0E+00"; e^x times a
terminating sum takes the exact sum times mpmath's e^x. Otherwise it is
mpmath's hyp2f1 or hyp1f1 with each input the exact rational it means, at
40 digits, checked against the same at 80 digits.

Each expected line allows half a unit of the seventh printed digit plus the
readme's relative bound of the region beyond it: 2F1 within 2e-9 for
0 <= x <= 1, 1e-9 for x > 1, 1e-10 for -1 < x < 0, 1e-8 for x <= -1;
1F1 within 1e-9, next to its zeros included.

Every seed is fixed. Rerun from the repository root (needs Debian's
python3-mpmath):
    /usr/bin/python3 tests/programs/SOMBREVA/reference/gen_cancellation.py
"""
import os
import random
import sys
from fractions import Fraction

from mpmath import mp, mpf, exp, fabs, findroot, hyp1f1, hyp2f1, polyroots, sign

from gen_accuracy import (exact, rational, terminating, decimal_text, largest_term, text,
                          GAUSS_0_1, GAUSS_M1_0, GAUSS_LE_M1, CONFLUENT)

# The readme's bound above x = 1, where the value is real.
GAUSS_GT_1 = 1e-9
from accuracy_lines import expect_line, write_table

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")


def nonpositive_integer(f):
    return f <= 0 and f.denominator == 1


def fit(v):
    """A rational as the text typed (at most nine characters, within
    [-10, 10]), or None."""
    return decimal_text(Fraction(v))


def fit_x(v, lo=-100, hi=100):
    """x as the text typed: the plain decimal of the rational v when it fits
    nine characters and [lo, hi], else None."""
    v = Fraction(v)
    if not lo <= v <= hi:
        return None
    t = text(float(v), 7)
    return t if exact(t) == v else None


# ---------------------------------------------------------------------------
# Exact values.

def poly_coefficients(upper, c):
    """The coefficients (fractions) of a terminating sum sum_m prod (u)_m /
    ((c)_m m!) x^m, upper the exact upper parameters, one of them 0 or a
    negative integer."""
    n = min(int(-u) for u in upper if nonpositive_integer(u))
    coef, t = [], Fraction(1)
    for m in range(n + 1):
        coef.append(t)
        for u in upper:
            t *= u + m
        t /= (c + m) * (m + 1)
    return coef


def poly_value(coef, x):
    s = Fraction(0)
    for k in reversed(coef):
        s = s * x + k
    return s


def exact_gauss(x, a, b, c):
    """2F1 at the typed decimals as a fraction where it is a rational
    function of them, else None: a or b terminating, or Euler's
    (1 - x)^(c-a-b) 2F1(c-a, c-b; c; x) with c - a or c - b terminating and
    c - a - b an integer."""
    X, A, B, C = exact(x), exact(a), exact(b), exact(c)
    if nonpositive_integer(A) or nonpositive_integer(B):
        return poly_value(poly_coefficients([A, B], C), X)
    k = C - A - B
    if (nonpositive_integer(C - A) or nonpositive_integer(C - B)) and k.denominator == 1:
        if X == 1:
            return None
        return (1 - X) ** int(k) * poly_value(poly_coefficients([C - A, C - B], C), X)
    return None


def exact_confluent(x, a, c):
    """1F1 as (e^x power, fraction): a terminating, or Kummer's e^x
    1F1(c - a; c; -x) with c - a terminating; else None."""
    X, A, C = exact(x), exact(a), exact(c)
    if nonpositive_integer(A):
        return 0, poly_value(poly_coefficients([A], C), X)
    if nonpositive_integer(C - A):
        return 1, poly_value(poly_coefficients([C - A], C), -X)
    return None


def mp_of(f):
    return mpf(f.numerator) / f.denominator


def checked(fn, *args):
    """fn at 40 digits, confirmed at 80."""
    mp.dps = 80
    hi = fn(*[rational(t) for t in args])
    mp.dps = 40
    lo = fn(*[rational(t) for t in args])
    assert fabs(lo - hi) <= mpf(10) ** -30 * fabs(hi), (fn, args, lo, hi)
    return hi


def gauss_true(x, a, b, c):
    """(value, exact): the true 2F1, and whether it is a rational function
    of the typed decimals."""
    f = exact_gauss(x, a, b, c)
    if f is not None:
        mp.dps = 40
        return mp_of(f), True
    return checked(hyp2f1, a, b, c, x), False


def confluent_true(x, a, c):
    e = exact_confluent(x, a, c)
    if e is not None:
        mp.dps = 40
        power, f = e
        return (exp(mp_of(exact(x))) if power else 1) * mp_of(f), True
    return checked(hyp1f1, a, c, x), False


# ---------------------------------------------------------------------------
# Expected lines.

def gauss_bound(x):
    v = exact(x)
    return GAUSS_GT_1 if v > 1 else GAUSS_0_1 if v >= 0 else GAUSS_M1_0 if v > -1 else GAUSS_LE_M1


def gauss_script(points):
    script, expected = ["click 110"], []
    for x, a, b, c in points:
        script += ["paste 101 " + x, "paste 102 " + a, "paste 103 " + b, "paste 104 " + c,
                   "click 109", "print 105"]
        v, _ = gauss_true(x, a, b, c)
        expected.append("0E+00" if v == 0 else expect_line(v, gauss_bound(x)))
    return script, expected


def confluent_script(points):
    script, expected = [], []
    for x, a, c in points:
        script += ["paste 101 " + x, "paste 102 " + a, "paste 104 " + c, "click 109", "print 105"]
        v, _ = confluent_true(x, a, c)
        if v == 0:
            expected.append("0E+00")
        else:
            expected.append(expect_line(v, CONFLUENT))
    return script, expected


def cases(title, points, script_of):
    for p in points:
        assert all(t is not None and len(t) <= 9 for t in p), (title, p)
        assert all(-10 <= exact(t) <= 10 for t in p[1:]) and -100 <= exact(p[0]) <= 100, (title, p)
        assert not nonpositive_integer(exact(p[-1])), (title, p)
    out = []
    for i in range(0, len(points), 100):
        script, expected = script_of(points[i:i + 100])
        out.append(("%s, points %d to %d" % (title, i + 1, i + len(expected)), script, expected))
    return out


def unique(points):
    seen, out = set(), []
    for p in points:
        if p not in seen:
            seen.add(p)
            out.append(p)
    return out


# ---------------------------------------------------------------------------
# Points.

def typed(rng, lo, hi, places=None):
    return text(rng.uniform(lo, hi), rng.choice(range(8)) if places is None else places)


def lower_param(rng, lo=-10, hi=10, places=None):
    while True:
        c = typed(rng, lo, hi, places)
        if not terminating(c):
            return c


def neighbours(x, lo=-100, hi=100):
    """The typed x and the decimals one unit of its last place either side."""
    v = exact(x)
    places = len(x.split(".")[1]) if "." in x else 0
    step = Fraction(1, 10 ** places)
    out = [x]
    for w in (v - step, v + step):
        t = fit_x(w, lo, hi)
        if t and exact(t) != 0:
            out.append(t)
    return out


def real_roots(coef, lo, hi):
    """The real roots of a polynomial (fractions, lowest degree first)
    within [lo, hi]."""
    while coef and coef[-1] == 0:
        coef = coef[:-1]
    if len(coef) < 2:
        return []
    mp.dps = 50
    try:
        roots = polyroots([mp_of(k) for k in reversed(coef)], maxsteps=400, extraprec=400)
    except Exception:  # no convergence: the point is left out
        return []
    return sorted(float(r.real) for r in (roots if isinstance(roots, list) else [roots])
                  if fabs(r.imag) < mpf(10) ** -30 and lo <= r.real <= hi)


def sign_change_roots(f, lo, hi, n):
    """The zeros of f on [lo, hi] where a grid of n steps sees it change
    sign."""
    grid = [lo + (hi - lo) * mpf(k) / n for k in range(n + 1)]
    vals = [f(x) for x in grid]
    out = []
    for k in range(n):
        if vals[k] != 0 and vals[k + 1] != 0 and sign(vals[k]) != sign(vals[k + 1]):
            try:
                out.append(float(findroot(f, (grid[k], grid[k + 1]), solver="anderson")))
            except (ValueError, ZeroDivisionError):
                pass
    return out


def terminating_gauss_points():
    rng = random.Random(20261221)
    pts = [("-1", "-3", "-9", "7"), ("-50.78", "-10", "-8.76", "5.8651849")]
    # Kummer's sum at -1: 2F1(-n, b; 1 - n - b; -1) = 0 for odd n.
    while len(pts) < 30:
        n, b = rng.choice([1, 3, 5, 7, 9]), typed(rng, -10, 10, rng.choice([0, 1, 2, 3, 4]))
        c = fit(1 - n - exact(b))
        if c and not terminating(c):
            pts.append(("-1", str(-n), b, c) if rng.random() < 0.5 else ("-1", b, str(-n), c))
    # Exact zeros of degree 1 (x = -c/b) and 2 (a rational discriminant) at x <= -1.
    k = 0
    while k < 25:
        c, x = lower_param(rng, places=rng.choice([1, 2, 3])), typed(rng, -100, -1, rng.choice([0, 1, 2]))
        b = fit(exact(c) / exact(x)) if exact(x) else None
        if b and exact(b) != 0:
            pts.append((x, "-1", b, c))
            k += 1
    k = tries = 0
    while k < 25 and tries < 200000:
        tries += 1
        b, c = typed(rng, -10, 10, 1), lower_param(rng, places=1)
        B, C = exact(b), exact(c)
        if B in (0, -1) or C == -1:
            continue
        d = B * (C + 1) * (B - C)
        if d < 0:
            continue
        r = Fraction(int(round(float(d) ** 0.5 * 10 ** 4)), 10 ** 4)
        if r * r != d:
            continue
        for root in ((B * (C + 1) + r) / (B * (B + 1)), (B * (C + 1) - r) / (B * (B + 1))):
            x = fit_x(root, -100, -1)
            if x and exact_gauss(x, "-2", b, c) == 0:
                pts.append((x, "-2", b, c))
                k += 1
    # Next to the zeros of random polynomials at x <= -1.
    while len(pts) < 300:
        n, b, c = rng.randint(2, 10), typed(rng, -10, 10), lower_param(rng)
        if terminating(b):
            continue
        for r in real_roots(poly_coefficients([Fraction(-n), exact(b)], exact(c)), -100, -1):
            x = text(r, 7)
            if exact(x) <= -1:
                for t in neighbours(x, -100, -1):
                    pts.append((t, str(-n), b, c) if rng.random() < 0.5 else (t, b, str(-n), c))
    # Random terminating sums at x <= -1.
    while len(pts) < 400:
        n, b, c, x = rng.randint(1, 10), typed(rng, -10, 10), lower_param(rng), typed(rng, -100, -1)
        pts.append((x, str(-n), b, c))
    return unique(pts)


def terminating_confluent_points():
    rng = random.Random(20261222)
    pts = [("6.5", "-5.5", "-6.5")]
    # Exact zeros: c - a = -1 at x = -c; c - a = -2 at x = -(c + 1) +- sqrt(c + 1);
    # a = -1 at x = c.
    while len(pts) < 20:
        c = lower_param(rng, places=rng.choice([1, 2, 3, 4]))
        a, x = fit(exact(c) + 1), fit_x(-exact(c))
        if a and x and exact(x) != 0:
            pts.append((x, a, c))
    while len(pts) < 40:
        s = Fraction(rng.randint(1, 330), 100)
        c = fit(s * s - 1)
        if c is None or terminating(c):
            continue
        for x in (fit_x(-s * s + s), fit_x(-s * s - s)):
            if x and exact(x) != 0:
                pts.append((x, fit(exact(c) + 2), c))
    while len(pts) < 55:
        c = lower_param(rng, places=rng.choice([1, 2, 3, 4]))
        if exact(c) != 0:
            pts.append((c, "-1", c))
    # Next to the zeros of the polynomial: a = -n over the whole range, and
    # c - a = -n (e^x times a polynomial in -x).
    while len(pts) < 300:
        n, c = rng.randint(2, 10), lower_param(rng)
        if rng.random() < 0.5:
            a, coef, flip = str(-n), poly_coefficients([Fraction(-n)], exact(c)), 1
        else:
            a = fit(exact(c) + n)
            if a is None:
                continue
            coef, flip = poly_coefficients([Fraction(-n)], exact(c)), -1
        for r in real_roots(coef, -100, 100):
            x = text(flip * r, 7)
            if exact(x) != 0 and abs(exact(x)) <= 100:
                pts.extend((t, a, c) for t in neighbours(x))
    # Random: c - a a non-positive integer at x >= 1 (e^x times a sum in -x
    # that alternates) and a terminating at x <= -1.
    while len(pts) < 400:
        n, c = rng.randint(0, 10), lower_param(rng)
        if rng.random() < 0.5:
            a = fit(exact(c) + n)
            if a:
                pts.append((typed(rng, 1, 100), a, c))
        else:
            pts.append((typed(rng, -100, -1), str(-max(n, 1)), c))
    return unique(pts)


def above_one_x(rng):
    r = rng.random()
    if r < 0.3:
        return text(1 + 10 ** rng.uniform(-7, -2), 7)
    return text(rng.uniform(1, 1.32), rng.choice([1, 2, 3, 4, 5, 6, 7]))


def above_one_points():
    rng = random.Random(20261223)
    pts = [("1.0002201", "3.4", "-10", "-2.6"), ("1.1736354", "2", "8.3728", "7.3728"),
           ("1.0002228", "1.111651", "4", "-2.888349")]
    # a or b terminating.
    while len(pts) < 150:
        n, b, c, x = rng.randint(1, 10), typed(rng, -10, 10), lower_param(rng), above_one_x(rng)
        if exact(x) > 1:
            pts.append((x, str(-n), b, c) if rng.random() < 0.5 else (x, b, str(-n), c))
    # Next to the zeros of such a polynomial in (1, 1.32].
    tries = 0
    while len(pts) < 220 and tries < 20000:
        tries += 1
        n, b, c = rng.randint(2, 10), typed(rng, -10, 10), lower_param(rng)
        for r in real_roots(poly_coefficients([Fraction(-n), exact(b)], exact(c)), 1, 1.32):
            x = text(r, 7)
            if exact(x) > 1:
                pts.extend((t, str(-n), b, c) for t in neighbours(x, 1, 1.32) if exact(t) > 1)
    # Euler's case: c - a = -n (or c - b), c - a - b = k; the other parameter
    # is then the integer -n - k, taken positive so that it does not end
    # the series itself.
    while len(pts) < 400:
        c, n = lower_param(rng), rng.randint(0, 9)
        a = fit(exact(c) + n)
        m = rng.randint(1, 10)  # b = m = -n - k
        x = above_one_x(rng)
        if a is None or terminating(a) or exact(x) <= 1:
            continue
        pts.append((x, a, str(m), c) if rng.random() < 0.5 else (x, str(m), a, c))
    return unique(pts)


def far_negative_points():
    rng = random.Random(20261224)
    pts = [("-98", "-9.1114", "-5.1114", "7.97")]
    while len(pts) < 300:
        a = typed(rng, -10, 10)
        b = fit(exact(a) + rng.randint(-10, 10))
        c = lower_param(rng)
        x = typed(rng, -100, -40) if rng.random() < 0.85 else typed(rng, -40, -20)
        if b and not terminating(a) and not terminating(b):
            pts.append((x, a, b, c))
    # Where the limit failed: a and b of one sign and large, c large.
    while len(pts) < 450:
        s = rng.choice([-1, 1])
        a = typed(rng, 5 * s, 10 * s)
        b = fit(exact(a) - s * rng.randint(1, 7))
        c = lower_param(rng, 6, 10) if rng.random() < 0.6 else lower_param(rng, -10, -6)
        if b and not terminating(a) and not terminating(b):
            pts.append((typed(rng, -100, -40), a, b, c))
    return unique(pts)


def confluent_zero_points():
    rng = random.Random(20261225)
    pts = [("1.069016", "0.3", "-8.999999")]
    tries = 0
    while len(pts) < 200 and tries < 400:
        tries += 1
        if rng.random() < 0.6:
            # c next to a pole: -m + d with 1e-7 <= |d| <= 1e-3.
            d = rng.choice([-1, 1]) * 10 ** -rng.randint(3, 6) * rng.randint(1, 9)
            c = fit(Fraction(-rng.randint(1, 9)) + Fraction(d).limit_denominator(10 ** 7))
        else:
            c = lower_param(rng, -10, -4, rng.choice([1, 2, 3]))
        a = typed(rng, -10, 10, rng.choice([1, 2, 3]))
        if c is None or terminating(c) or terminating(a) or nonpositive_integer(exact(c) - exact(a)):
            continue
        mp.dps = 30
        f = lambda x, a=a, c=c: hyp1f1(rational(a), rational(c), x)
        lo, hi = (-100, 100) if rng.random() < 0.3 else (-10, 10)
        roots = sign_change_roots(f, lo, hi, 200)
        for r in rng.sample(roots, min(2, len(roots))):
            x = text(r, 7)
            if exact(x) != 0 and abs(exact(x)) <= 100:
                pts.append((x, a, c))
    return unique(pts)


def gauss_zero_points():
    rng = random.Random(20261226)
    pts = [("-0.5228", "9.8", "9.29", "2.2466284")]
    tries = 0
    while len(pts) < 200 and tries < 600:
        tries += 1
        a, b, c = typed(rng, -10, 10), typed(rng, -10, 10), lower_param(rng, -10, 10)
        if terminating(a) or terminating(b):
            continue
        mp.dps = 30
        f = lambda x, a=a, b=b, c=c: hyp2f1(rational(a), rational(b), rational(c), x)
        lo, hi = (-1, 0) if rng.random() < 0.5 else (-100, -1)
        try:
            roots = sign_change_roots(f, lo, hi, 60)
        except (ValueError, ZeroDivisionError):
            continue
        for r in rng.sample(roots, min(2, len(roots))):
            x = text(r, 7)
            if exact(x) < 0:
                pts.append((x, a, b, c))
    return unique(pts)


def near_integer_points():
    rng = random.Random(20261227)
    pts = [("0.9567684", "4.5", "-5.48", "0.0199999")]
    while len(pts) < 300:
        a, b = typed(rng, -10, 10, rng.choice([0, 1, 2, 3, 4])), typed(rng, -10, 10, rng.choice([0, 1, 2, 3, 4]))
        d = rng.choice([-1, 1]) * rng.randint(1, 9) * Fraction(1, 10 ** rng.randint(3, 7))
        c = fit(exact(a) + exact(b) + rng.randint(-8, 8) + d)
        if c is None or terminating(c) or terminating(a) or terminating(b):
            continue
        r = rng.random()
        x = "1" if r < 0.05 else text(1 - 10 ** rng.uniform(-7, -1), 7) if r < 0.5 else text(rng.uniform(0.9, 1), 7)
        if x == "1" and exact(c) - exact(a) - exact(b) <= 0:
            continue
        pts.append((x, a, b, c))
    # c - a - b within a few 1e-7 of an integer, a and b of either sign and
    # large, x from 0.93 to 0.99.
    while len(pts) < 450:
        a, b = typed(rng, -10, 10, rng.choice([1, 2, 3, 4])), typed(rng, -10, 10, rng.choice([1, 2, 3, 4]))
        d = rng.choice([-1, 1]) * rng.randint(1, 20) * Fraction(1, 10 ** 7)
        c = fit(exact(a) + exact(b) + rng.randint(-3, 3) + d)
        if c is None or terminating(c) or terminating(a) or terminating(b):
            continue
        pts.append((typed(rng, 0.93, 0.99, 7), a, b, c))
    return unique(pts)


# Each table: its file, what it holds, and its parts (title, points, lines).
TABLES = [
    ("accuracy_terminating.table", "terminating sums, next to the zeros of the polynomial and at exact zeros.",
     [("2F1, a or b terminating, x <= -1", terminating_gauss_points, gauss_script),
      ("1F1, a or c - a terminating", terminating_confluent_points, confluent_script)]),
    ("accuracy_above_one.table", "2F1 for 1 < x <= 1.32 where the value is real.",
     [("2F1, 1 < x <= 1.32", above_one_points, gauss_script)]),
    ("accuracy_far_negative.table", "2F1 far below -1 with b - a an integer as typed.",
     [("2F1, b - a an integer, x <= -20", far_negative_points, gauss_script)]),
    ("accuracy_zeros.table", "next to zeros, c next to a pole or large and negative, and 2F1 at x < 0.",
     [("1F1 next to a zero, c next to a pole or below -4", confluent_zero_points, confluent_script),
      ("2F1 next to a zero, x < 0", gauss_zero_points, gauss_script)]),
    ("accuracy_near_integer.table", "2F1 for 0.9 <= x <= 1 with c - a - b next to an integer.",
     [("2F1, c - a - b within 1e-7 to 1e-3 of an integer", near_integer_points, gauss_script)]),
]


def main():
    for name, what, parts in TABLES:
        header = ["SOMBREVA: " + what, "Every value within the readme's bound of mpmath at the decimals typed,",
                  "terminating sums and Euler's polynomials exact (written by",
                  "reference/gen_cancellation.py)."]
        write_table(os.path.join(SCRIPTS, name), header,
                    [c for title, points, script_of in parts for c in cases(title, points(), script_of)])


if __name__ == "__main__":
    main()
