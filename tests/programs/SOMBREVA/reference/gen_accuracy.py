#!/usr/bin/env python3
"""Accuracy tables of SOMBREVA against mpmath: scripts/accuracy_gauss.table
(2F1) and scripts/accuracy_confluent.table (1F1 over the whole range).

Every point is typed as the user types it (at most nine characters), and
the true value is the function at those decimals: mpmath's with each
parameter and x the exact rational the text means, at 40 digits; a
terminating series is summed exactly in rationals. So where c - a, c - b or
c - a - b is an integer as typed the truth has that integer, whatever the
doubles are.

Each expected line allows half a unit of the seventh printed digit plus the
readme's bound beyond it: 2F1 within 2e-9 relative for 0 <= x <= 1, 1e-10
for -1 < x < 0 and 1e-8 for x <= -1; 1F1 within 1e-9 relative, next to its
zeros included. A 2F1 whose value at x = 1 is infinite (c - a - b <= 0 as typed)
shows "NOT CONVERGED" (the closed form of a = c or b = c "+infinity"); an
exact 0 shows "0E+00".

Points: random a, b, c in [-10, 10] (c not 0 or a negative integer) with
0 to 4 decimals; x uniform in (0, 1), dense at 1 - 10^-k (k = 1 ... 7),
around the switch at 0.9 and at 1; c - a - b an integer or within 1e-7 ...
1e-3 of one; c - a or c - b a non-positive integer; terminating series;
then, typed with up to seven decimals, c - a, c - b or c - a - b an integer
over -1 < x < 0, x <= -1 and next to 1, x = 1 with c - a - b = 0 and with
c - a or c - b a non-positive integer, x <= -1 where the limit used to fail
or to lose digits, the points worst in the sweeps; for 1F1 c - a an integer
over the whole range and at its ends, and x next to zeros.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/SOMBREVA/reference/gen_accuracy.py
"""
import os
import random
import sys
from decimal import Decimal
from fractions import Fraction

from mpmath import mp, mpf, hyp1f1, hyp2f1, isinf, findroot, exp, fabs

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import fixed_text as text, expect_line  # noqa: E402
mp.dps = 40

# The readme's bounds beyond the rounding of the seventh digit.
GAUSS_0_1, GAUSS_M1_0, GAUSS_LE_M1, CONFLUENT = 2e-9, 1e-10, 1e-8, 1e-9
# The sweep also reports an error next to a zero of 1F1 against the largest
# term of its power series (for x <= -1 of e^x times that of Kummer's
# transformed series): how much of that term the rounding would lose.
CONFLUENT_TERM = 2e-14


def exact(t):
    """The rational a typed decimal means."""
    return Fraction(Decimal(t))


def rational(t):
    """The typed decimal as mpmath's exact rational parameter."""
    f = exact(t)
    return "%d/%d" % (f.numerator, f.denominator)


def terminating(p):
    f = exact(p)
    return f <= 0 and f.denominator == 1


def exact_polynomial(upper, c, x):
    """The terminating series summed in rationals at the typed decimals."""
    fu = [exact(u) for u in upper]
    fc, fx = exact(c), exact(x)
    n = min(int(-exact(u)) for u in upper if terminating(u))
    s, t = Fraction(0), Fraction(1)
    for m in range(n + 1):
        s += t
        for u in fu:
            t *= u + m
        t = t / ((fc + m) * (m + 1)) * fx
    return mpf(s.numerator) / s.denominator


def gauss_value(x, a, b, c):
    if terminating(a) or terminating(b):
        return exact_polynomial([a, b], c, x)
    return hyp2f1(rational(a), rational(b), rational(c), rational(x))


def confluent_value(x, a, c):
    if terminating(a):
        return exact_polynomial([a], c, x)
    return hyp1f1(rational(a), rational(c), rational(x))


def param(lo=-10, hi=10):
    return text(random.uniform(lo, hi), random.choice([0, 1, 2, 4]))


def lower():
    while True:
        c = param()
        if not terminating(c):
            return c


def gauss_points():
    random.seed(20261214)
    pts = [
        ("0.9999", "3.3", "-4.5", "2.2"), ("0.9999071", "7.57", "-8.7", "6.3"),
        ("0.903865", "-8.96", "8.8", "6.3"), ("1", "6.5", "-7", "0.5"),
        ("0.995", "1", "1", "2"), ("0.985", "1", "1", "2"), ("1", "1", "1", "2.5"),
        ("0.99", "-2.5", "2", "1"), ("0.9999998", "9", "-9", "8"),
    ]
    while len(pts) < 120:  # the whole interval
        pts.append((text(random.uniform(0, 1), 7), param(), param(), lower()))
    while len(pts) < 220:  # towards 1
        pts.append((text(1 - 10 ** random.uniform(-7, -1), 7), param(), param(), lower()))
    while len(pts) < 290:  # the switch at 0.9
        pts.append((text(0.9 + random.uniform(-0.002, 0.002), 7), param(), param(), lower()))
    while len(pts) < 320:  # x = 1
        pts.append(("1", param(), param(), lower()))
    while len(pts) < 420:  # c - a - b an integer or next to one
        a, b = param(), param()
        c = text(float(a) + float(b) + random.randint(-6, 6)
                 + random.choice([0, 0, 1e-7, -1e-6, 1e-5, 1e-3]), 7)
        if abs(float(c)) > 10 or terminating(c):
            continue
        x = random.choice(["1", text(1 - 10 ** random.uniform(-7, -1), 7)])
        pts.append((x, a, b, c))
    while len(pts) < 460:  # c - a a non-positive integer
        c = lower()
        a = text(float(c) + random.randint(0, 8), 4)
        if abs(float(a)) > 10:
            continue
        x = random.choice(["1", text(1 - 10 ** random.uniform(-7, -1), 7)])
        pts.append((x, a, param(), c))
    while len(pts) < 500:  # terminating series
        x = random.choice(["1", text(1 - 10 ** random.uniform(-7, -1), 7), text(random.uniform(0, 1), 7)])
        pts.append((x, str(-random.randint(0, 10)), param(), lower()))
    return [p for p in pts if float(p[0]) != 0]


def confluent_points():
    random.seed(20261215)
    pts = []
    while len(pts) < 200:
        pts.append((text(random.uniform(-100, 100), random.choice([1, 3, 5])), param(), lower()))
    while len(pts) < 300:
        pts.append((text(random.uniform(-1, 1), 7), param(), lower()))
    return [p for p in pts if float(p[0]) != 0 and p[1] != p[2]]


def write(name, comment, prelude, cases):
    with open(os.path.join(HERE, "..", "scripts", name), "w") as f:
        f.write(comment)
        for title, lines, expected in cases:
            f.write("\n=== %s\n" % title)
            f.write("\n".join(prelude + lines) + "\n--- expected\n" + "\n".join(expected) + "\n")


def decimal_text(v):
    """A rational with at most seven places as the text typed, or None when
    it does not fit nine characters or [-10, 10]."""
    if abs(v) > 10:
        return None
    t = format(Decimal(v.numerator) / Decimal(v.denominator), "f")
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t if len(t) <= 9 else None


def typed_param(rng):
    return text(rng.uniform(-10, 10), rng.choice([0, 1, 2, 3, 4, 5, 6, 7]))


def typed_x(rng, lo, hi):
    return text(rng.uniform(lo, hi), rng.choice([0, 1, 2, 3, 4, 5, 6, 7]))


def gauss_integer_points():
    """c - a, c - b or c - a - b an integer as typed, over each region."""
    rng = random.Random(20261216)
    regions = {"-1 < x < 0": lambda: typed_x(rng, -1, 0), "x <= -1": lambda: typed_x(rng, -100, -1),
               "0 < x < 0.9": lambda: typed_x(rng, 0, 0.9),
               "0.9 <= x < 1": lambda: text(1 - 10 ** rng.uniform(-7, -1), 7), "x = 1": lambda: "1"}
    out = {}
    for name, xs in regions.items():
        pts = []
        while len(pts) < 60:
            a, b = typed_param(rng), typed_param(rng)
            kind, k = len(pts) % 3, rng.randint(-10, 10)
            c = decimal_text((exact(a), exact(b), exact(a) + exact(b))[kind] + k)
            if c is None or terminating(c) or exact(c) in (exact(a), exact(b)):
                continue
            x = xs()
            if exact(x) == 0:
                continue
            pts.append((x, a, b, c))
        out[name] = pts
    return out


def gauss_negative_points():
    """Random points over -1 < x < 0 and -100 <= x <= -1."""
    rng = random.Random(20261219)
    out = {}
    for name, lo, hi, n in (("-1 < x < 0", -1, 0, 100), ("x <= -1", -100, -1, 300)):
        pts = []
        while len(pts) < n:
            x, a, b, c = typed_x(rng, lo, hi), typed_param(rng), typed_param(rng), typed_param(rng)
            if exact(x) != 0 and not terminating(c):
                pts.append((x, a, b, c))
        out[name] = pts
    return out


# The examples of wrong results before the parameters were read as typed,
# the edges of each region, and the points worst in the sweeps.
GAUSS_EXAMPLES = [
    ("0.9999992", "-10", "1.000001", "-2.999999"), ("0.9999926", "8.3", "-5", "7.3"),
    ("1", "0.3", "0.7", "1"), ("1", "5", "-0.56", "4.44"), ("1", "4.001", "-7.000001", "-0.999"),
    ("1", "-0.9", "-1.5", "-1.9"), ("-70", "-4.13", "4.000001", "-9.13"), ("-10.4", "-1.02", "9.5", "-6.02"),
    ("0.8998527", "-7.999", "-9.63", "-8.999"), ("-5.4", "-1.999999", "5.5", "-5.999999"),
    # c - a - b = 0 and c - a a non-positive integer at 1, and next to 1.
    ("1", "-2.5", "3.5", "1"), ("1", "9.999999", "-9.999999", "1"), ("0.9999999", "0.3", "0.7", "1"),
    ("1", "2.5", "-1.5", "0.5"), ("1", "-4.3", "0.2", "-6.3"), ("0.9", "4.77", "-3.5", "2.77"),
    ("0.8999999", "4.77", "-3.5", "2.77"), ("-1", "-4.13", "4.000001", "-9.13"),
    ("-100", "-4.13", "4.000001", "-9.13"), ("-.9999999", "-4.13", "4.000001", "-9.13"),
    ("-100", "9.99", "-3.1", "2.99"), ("-1", "9.99", "-3.1", "2.99"),
    # x <= -1: the limit failed (NOT CONVERGED) or lost digits.
    ("-96", "-2.452329", "-9.824", "7.377172"), ("-87.75499", "-8.164552", "-6.271", "9.655957"),
    ("-7.2209", "-3.1704", "-9.82667", "8.1672504"), ("-84.70202", "7", "9.955352", "-9.332469"),
    ("-60.03", "9.95984", "6.532", "-6.619"), ("-82", "2.62", "9", "-7.363"),
    ("-81", "-9.74", "0.5678467", "9.619"), ("-95.6671", "-8.97706", "0.508", "9.7"),
    ("-93.91494", "-9.73421", "0.54673", "9.342"), ("-64", "-9.81483", "1.1928225", "9.893"),
    ("-95.84640", "-9.3", "1.09", "9.0081721"), ("-97.2", "-9.810955", "1", "7.568"),
    # The sweeps' worst beyond the rounding.
    ("0.9999997", "3.4", "8.060988", "-3.6"), ("0.9999995", "3.59", "8.512", "-7.279"),
    ("0.9999997", "-5.287834", "7", "-9.257763"), ("-0.8663", "9", "8.988", "7.300449"),
    ("-90.457", "4.431", "4.4991109", "1.803546"),
]

CONFLUENT_EXAMPLES = [
    ("-87.76333", "4.77", "1.77"), ("-97.25", "-1.999999", "-4.999999"), ("-71.55", "0.9", "-1.1"),
    ("-87.76333", "4.77", "3.77"), ("-87.76333", "4.77", "2.77"), ("5.8136154", "-3.5", "9.9"),
    ("-100", "4.77", "1.77"), ("-1", "4.77", "1.77"), ("-.9999999", "4.77", "1.77"), ("100", "4.77", "1.77"),
    ("-100", "-.0000001", "9.9999999"), ("-100", "10", "0.0000001"), ("100", "-9.999999", "0.0000001"),
    ("8.8", "-5", "6.165267"), ("-4.964941", "7.744", "4.4494"), ("2.2", "-3.382359", "4.3713654"),
    ("13.84385", "-8.6", "5"), ("6", "-4.502", "2.3263375"), ("8.45565", "-1.3", "7.090621"),
    # The limit's error at its largest (5e-10 to 7.1e-10 relative, far from
    # a zero in terms of the series' largest term), where the true value
    # lies next to a rounding midpoint of the seventh digit so that the
    # printed digit shows it.
    ("17.928468", "-4.1", "9.10428"), ("21.117182", "-6.887", "8.4960005"), ("23.71", "-5.5009", "9.1131742"),
    ("-9.902844", "10", "5.3114"), ("-12.483", "9.3573551", "6.32"),
]


def confluent_integer_points():
    rng = random.Random(20261217)
    pts = []
    while len(pts) < 200:
        c = typed_param(rng)
        a = decimal_text(exact(c) + rng.randint(-10, 10))
        if a is None or terminating(c) or a == c:
            continue
        x = rng.choice([typed_x(rng, -100, -1), typed_x(rng, -100, 100), typed_x(rng, -1, 1)])
        if exact(x) != 0:
            pts.append((x, a, c))
    return pts


def confluent_zero_points():
    """x typed with seven decimals next to a zero of 1F1(a; c; x)."""
    rng = random.Random(20261218)
    pts = []
    while len(pts) < 60:
        a, c = text(rng.uniform(-10, 0), rng.choice([1, 2, 3])), text(rng.uniform(-10, 10), rng.choice([1, 2, 3]))
        if terminating(c) or terminating(a):
            continue
        lo, hi = (1, 100) if rng.random() < 0.7 else (-100, -1)
        f = lambda x: hyp1f1(rational(a), rational(c), x)
        grid = [lo + (hi - lo) * k / 200 for k in range(201)]
        vals = [f(x) for x in grid]
        for k in range(200):
            if vals[k] * vals[k + 1] < 0:
                z = findroot(f, (grid[k], grid[k + 1]), solver="anderson")
                x = text(float(z), 7)
                if len(x) <= 9 and exact(x) != 0:
                    pts.append((x, a, c))
                break
    return pts


def gauss_bound(x):
    v = exact(x)
    return GAUSS_0_1 if v >= 0 else GAUSS_M1_0 if v > -1 else GAUSS_LE_M1


def gauss_case(points):
    lines, expected = [], []
    for x, a, b, c in points:
        lines += ["paste 101 " + x, "paste 102 " + a, "paste 103 " + b, "paste 104 " + c, "click 109", "print 105"]
        v = gauss_value(x, a, b, c)
        if isinf(v):
            # The closed form (1 - x)^p of a = c or b = c has its own word.
            expected.append("+infinity" if exact(a) == exact(c) or exact(b) == exact(c) else "NOT CONVERGED")
        elif v == 0:
            expected.append("0E+00")
        else:
            expected.append(expect_line(v, gauss_bound(x)))
    return lines, expected


def largest_term(x, a, c):
    """The largest term of the power series of 1F1(a; c; x), for x <= -1
    e^x times that of 1F1(c - a; c; -x)."""
    x, a, c = mpf(rational(x)), mpf(rational(a)), mpf(rational(c))
    pre = 1
    if x <= -1:
        pre, a, x = exp(x), c - a, -x
    t = largest = mpf(1)
    for j in range(1, 4000):
        t *= (a + j - 1) * x / ((c + j - 1) * j)
        largest = max(largest, fabs(t))
        if t == 0 or (j > 3 * fabs(x) + 60 and fabs(t) < largest * mpf(10) ** -30):
            break
    return pre * largest


def confluent_case(points):
    lines, expected = [], []
    for x, a, c in points:
        lines += ["paste 101 " + x, "paste 102 " + a, "paste 104 " + c, "click 109", "print 105"]
        v = confluent_value(x, a, c)
        if v == 0:
            expected.append("0E+00")
        else:
            expected.append(expect_line(v, CONFLUENT))
    return lines, expected


def cases_of(title, points, case):
    assert all(len(t) <= 9 for p in points for t in p), title
    out = []
    for i in range(0, len(points), 100):
        lines, expected = case(points[i:i + 100])
        out.append(("%s, points %d to %d" % (title, i + 1, i + len(expected)), lines, expected))
    return out


def main():
    cases = cases_of("2F1", gauss_points(), gauss_case)
    for name, pts in gauss_negative_points().items():
        cases += cases_of("2F1, " + name, pts, gauss_case)
    for name, pts in gauss_integer_points().items():
        cases += cases_of("2F1, an integer difference as typed, " + name, pts, gauss_case)
    cases += cases_of("2F1, examples, edges and the worst points", GAUSS_EXAMPLES, gauss_case)
    write("accuracy_gauss.table",
          "# SOMBREVA, Gauss type: every value within the readme's bound of mpmath's\n"
          "# hyp2f1 at the decimals typed (written by reference/gen_accuracy.py).\n", ["click 110"], cases)
    cases = cases_of("1F1", confluent_points(), confluent_case)
    cases += cases_of("1F1, c - a an integer as typed", confluent_integer_points(), confluent_case)
    cases += cases_of("1F1, next to zeros", confluent_zero_points(), confluent_case)
    cases += cases_of("1F1, examples, edges and the worst points", CONFLUENT_EXAMPLES, confluent_case)
    write("accuracy_confluent.table",
          "# SOMBREVA, confluent type over the whole range: every value within the\n"
          "# readme's bound of mpmath's hyp1f1 at the decimals typed (written by\n"
          "# reference/gen_accuracy.py).\n", [], cases)


if __name__ == "__main__":
    main()
