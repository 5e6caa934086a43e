#!/usr/bin/env python3
"""Reference values of the exponential integrals and of the two expansions
the family shares, and the expected results of the VENTORIK headless-calc
scripts, from mpmath.

Each argument text is converted to a double first, as the program reads it;
values at 30 significant digits from mpmath (50 digits working precision).

expint.txt, the kernel test's fixture; lines:
    x       x  Ei(-x)  Ei(x)  e^x E1(x)  Ein(x)
    near    x  Ei(-x)  Ei(x)   (at the decimal x, next to the zero of Ei(x))
    series  y  Ei(y)
    asym    y  y e^-y Ei(y)
where Ein(x) = Ei(x) - gamma - ln x. The series and asym lines are the
arguments the logarithmic integral (y = ln x from -16.2 to 9.3) and the
generalized exponential integral (y = -x from -1e-7 to -1000) hand over.

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading and the method line in Shift-JIS) go into ../scripts/, and
the two result texts the program must show for each calculation case of the
script tables are printed, in the program's signed E-notation (seven
significant digits, trailing zeros dropped; six decimals and a blank before
a non-negative value while tabulating). Where the program's method is
knowingly less accurate than that, the value is the method's own, carried
out in 30 or 50 digits: the integration mode's values are its trapezoid
rules of 100000 intervals. A case whose seventh digit lies too close to a rounding
boundary for the method's accuracy is refused.

It also writes the accuracy tables ../scripts/accuracy_series.table and
../scripts/accuracy_integration.table: random x (seed 110) over the whole
range and dense x at each method switch (13, 30; 90 and 160 by
integration), next to the zero of Ei(x) (within 1e-6 of it by the series,
at the decimals typed, and by integration, where its absolute bound
counts), and from 18 to 30, where the power
series of Ei(x) now serves (with the points where the asymptotic sum, once
used from 18, erred most), and the worst points search_worst.py finds
region by region, each printed value checked against mpmath within the readme's bound for its
region beyond the rounding of the seventh digit (half a unit of that digit
added; with --accuracy-only, only these tables).

Rerun from the repository root (needs Debian's python3-mpmath; ten seconds):
    /usr/bin/python3 tests/programs/VENTORIK/reference/gen_expint.py
"""
import os
import random
import sys

from mpmath import mp, mpf, e1, ei, euler, exp, fsum, log, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, FixtureLines, signed_etext  # noqa: E402
from series_pair import print_mode_cases, write_series_files  # noqa: E402

from accuracy_lines import expect_line, log_uniform, shown_half_unit, typed, write_table  # noqa: E402

FIXTURE = FixtureLines()
fixture = FIXTURE.fixture

# The readme's bounds (relative), region by region, and the absolute bounds
# next to the zero of Ei(x) at 0.3725, beyond the rounding of the seventh
# digit (expect_line adds half a unit of that digit to each).
# The measured figures are the worst errors search_worst.py finds,
# maximizing them region by region at typed decimals and at those rows show.
# Ei(-x) below 13: 1.6e-12 measured (1.567e-12 at 5.9603302, where the
# power series' stop test is about to take one term more; from about 6.42
# the series is summed again at a higher precision, 2.1e-15 there),
# 5.6e-13 below 1 (at 0.88845); from 13, 7.9e-13 (7.81e-13 at 16.98109).
SERIES_MINUS_POWER = mpf("2e-12")   # Ei(-x), x < 13
SERIES_MINUS_ASYM = mpf("1e-12")    # Ei(-x), x >= 13
# Ei(x) by the power series below 30 and by the asymptotic sum from 30: the
# computed value within 7.3e-12 of Ei(x) (7.24e-12 at 30.000071; 6.64e-12
# at 29.774464 by the power series; next to the zero 5.41e-12 at the row
# decimal 0.37250098928, 4.71e-12 at the typed 0.3725009).
SERIES_BAR = mpf("1e-11")
# The points where the asymptotic sum, which served from 18 before, erred
# most (1.09e-4 at 18.415801): the power series must get them right.
WORST_18_19 = ["18.415801", "18.620814", "18.415568", "18.4127", "18.831656", "18.627299"]
WORST_19_25 = ["19.154973", "20.946289", "19.338344", "20.085382", "21.728058", "21.728067", "21.72806",
               "22.217451", "21.743873"]
WORST_25_ON = ["25.158585", "25.15955", "25.002381", "25.16049", "26.07016", "26.07326", "26.10372", "27.25508"]
# The trapezoid rules' error grows with x: Ei(-x) 2.42e-7 just below 90
# (at 89.999997) and 1.38e-6 at 1000; Ei(x) 2.11e-7 just below 160 (at
# 159.99999) and 8.32e-6 at 1000.
INT_MINUS = [(90, mpf("3.5e-7")), (1001, mpf("1.8e-6"))]   # Ei(-x) by integration
INT_BAR = [(160, mpf("3e-7")), (1001, mpf("1.1e-5"))]    # Ei(x) by integration
# Ei(x) by integration next to its zero (0.36 to 0.385): the trapezoid
# rule's absolute error, where the value comes to 0: 1.66e-13 at the zero,
# growing with x to 1.84e-13 at 0.385.
INT_BAR_ZERO_ABS = mpf("2.5e-13")
# The worst points search_worst.py finds, typed, region by region: Ei(-x)
# below 1, below 13 (the 80-bit sum and the sum at a higher precision) and
# from 13; Ei(x) by the power series, by the asymptotic sum, and next to its
# zero on both sides of the band summed again at a higher precision and
# within it; by integration, Ei(-x) just below 90 and at 1000, Ei(x) just
# below 160, at 1000 and, by the absolute bound, at 0.385.
SEARCH_WORST_SERIES = ["0.88845", "5.9603302", "12.9633", "16.98109", "29.774464", "30.000071", "0.3725009",
                       "0.3725145", "0.3725078"]
SEARCH_WORST_INTEGRATION = ["89.999997", "89.999999", "999.99997", "1000", "159.99999", "0.384991", "0.385"]
# The row decimals among them, next to the zero of Ei(x) and just below the
# stop-test step of Ei(-x) at 5.96033, into the kernel test's fixture.
SEARCH_WORST_ROWS = ["0.37250098928", "0.372513829514", "5.9603256196", "0.37250741"]


# Typed x within 1e-6 of the zero of Ei(x) at 0.37250741078.
NEXT_TO_THE_ZERO = ["0.3725074", "0.3725075", "0.3725073", "0.3725076", "0.3725072", "0.3725078", "0.372507",
                    "0.3725069", "0.3725081", "0.3725064"]


def region_bound(table, x):
    for top, b in table:
        if x < top:
            return b
    raise AssertionError(x)


def accuracy_tables():
    rng = random.Random(110)

    def bounds(mode, x):
        if mode == 0:
            minus = SERIES_MINUS_POWER if x < 13 else SERIES_MINUS_ASYM
            # Next to the zero of Ei(x) as well: no absolute alternative.
            bar = SERIES_BAR
            bar_abs = None
        else:
            minus = region_bound(INT_MINUS, x)
            bar = region_bound(INT_BAR, x)
            bar_abs = INT_BAR_ZERO_ABS if 0.36 <= x <= 0.385 else None
        return minus, bar, bar_abs

    def case(name, mode, xs, at_decimal=False):
        # at_decimal: the values at the decimals typed (where the double's
        # rounding of x would count against the bound), else at the doubles.
        script = ["click 108"] if mode == 1 else []
        expected = []
        for xt in xs:
            assert len(xt) <= 9, xt
            x = mpf(xt) if at_decimal else d(xt)
            script += ["paste 101 " + xt, "click 107", "print 102", "print 103"]
            rm, rb, ab = bounds(mode, float(x))
            expected.append(expect_line(-e1(x), rm))
            # An absolute bound counts beyond the rounding too: the half unit
            # of the seventh digit shown is added to it.
            if ab is not None:
                ab = ab + shown_half_unit(ei(x)) * abs(ei(x))
            expected.append(expect_line(ei(x), rb, ab))
        return (name, script, expected)

    def rx(lo, hi, log=False):
        while True:
            t = typed(log_uniform(rng, lo, hi) if log else rng.uniform(lo, hi), 9)
            if t is not None and 0 < float(t) <= 1000:
                return t

    whole = [rx(1e-7, 1000, True) if rng.random() < 0.6 else rx(0, 1000) for _ in range(150)]
    series = [
        case("random x over the whole range", 0, whole),
        case("next to x = 13, where Ei(-x) changes to the asymptotic sum", 0, [rx(12.9, 13.1) for _ in range(60)]),
        case("Ei(x) next to its zero at 0.3725", 0, [rx(0.36, 0.385) for _ in range(40)]),
        case("Ei(x) within 1e-6 of its zero, where the series is summed again at a higher precision", 0,
             NEXT_TO_THE_ZERO, True),
        case("next to x = 18", 0, [rx(17.9, 18.1) for _ in range(40)]),
        case("Ei(x) by the power series from 18 to 30", 0, [rx(18, 30) for _ in range(200)]),
        case("Ei(x) from 18 to 19, where the asymptotic sum erred most", 0,
             [rx(18, 19) for _ in range(150)] + ["18.416933", "18.416165", "18.629072"] + WORST_18_19),
        case("Ei(x) from 19 to 25, where the asymptotic sum erred most", 0, WORST_19_25),
        case("Ei(x) from 25 on, where the asymptotic sum erred most (next to a rounding boundary of the seventh digit)", 0,
             WORST_25_ON),
        case("next to x = 30, where Ei(x) changes to the asymptotic sum", 0, [rx(29.9, 30.1) for _ in range(60)]),
        case("the ends", 0, ["0.0000001", "0.000001", "1000", "999.99999", "13", "18", "19", "21.5", "25", "30"]),
        case("the worst points of a search maximizing the error region by region", 0, SEARCH_WORST_SERIES, True),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_series.table"),
                ["VENTORIK, series mode: Ei(-x) and Ei(x) against mpmath, written by",
                 "reference/gen_expint.py. Each printed value within the readme's bound",
                 "for its region beyond the rounding of the seventh digit (half a unit of",
                 "the seventh digit shown is added to each bound)."],
                series)
    integration = [
        case("random x over the whole range, by integration", 1,
             [rx(1e-7, 1000, True) if rng.random() < 0.6 else rx(0, 1000) for _ in range(100)]),
        case("Ei(x) next to its zero, by integration", 1, [rx(0.36, 0.385) for _ in range(20)]),
        case("Ei(x) within 1e-6 of its zero, by integration, where the absolute bound counts", 1,
             NEXT_TO_THE_ZERO),
        case("large x, by integration", 1, [rx(50, 1000) for _ in range(80)]),
        case("next to x = 90 and x = 160, by integration", 1,
             [rx(80, 90) for _ in range(30)] + [rx(150, 160) for _ in range(30)]),
        case("x next to 1000, by integration", 1, [rx(950, 1000) for _ in range(30)]),
        case("the ends, by integration", 1, ["0.0000001", "1000", "90", "160"]),
        case("the worst points of a search maximizing the error region by region, by integration", 1,
             SEARCH_WORST_INTEGRATION, True),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_integration.table"),
                ["VENTORIK, integration mode: Ei(-x) and Ei(x) against mpmath, written by",
                 "reference/gen_expint.py. Each printed value within the readme's bound",
                 "for its region beyond the rounding of the seventh digit (half a unit of",
                 "the seventh digit shown is added to each bound)."],
                integration)


if sys.argv[1:] == ["--accuracy-only"]:
    accuracy_tables()
    sys.exit(0)


def n30(v):
    return nstr(v, 30)

fixture("# x x Ei(-x) Ei(x) e^x*E1(x) Ein(x) | series y Ei(y) | asym y y*e^-y*Ei(y)"
        "   (mpmath, 30 digits)")

xs = ["1e-10", "1e-7", "1e-5", "0.001", "0.01", "0.1", "0.25", "0.3", "0.3725074",
      "0.37250741", "0.5", "1", "2", "3.5", "5", "7.5", "10", "12", "12.99", "13",
      "13.5", "15", "17", "17.99", "18", "18.5", "19", "20", "21", "21.5", "22", "23",
      "25", "30", "40", "50", "75", "100", "150", "200", "300", "500", "700", "900",
      "999.5", "1000"]
for t in xs:
    x = d(t)
    fixture("x", t, n30(-e1(x)), n30(ei(x)), n30(exp(x) * e1(x)), n30(ei(x) - euler - log(x)))

# Power-series arguments: li's y = ln x over 1e-7 <= x <= 10000 (|y| < 13),
# E1's y = -x below 13, Ei's y = x below 18.
ys = ["-12.99", "-12.5", "-11.512925464970229", "-10", "-7.5", "-5", "-2.302585092994046",
      "-1", "-0.5", "-0.1", "-0.01", "-0.001", "-1e-5", "-1e-7", "1e-7", "1e-5", "0.001",
      "0.0953101798043249", "0.1823215567939546", "0.3725074107813666", "0.37250741",
      "0.5", "0.6931471805599453", "1", "2", "3", "5", "6.907755278982137",
      "9.210340371976184", "9.3", "12", "15", "17.99"]
for t in ys:
    fixture("series", t, n30(ei(d(t))))

# Asymptotic arguments: li's y = ln x <= -13 down to ln 1e-7 = -16.1, E1's
# y = -x >= 13, Ei's y = x >= 18.
ys = ["-13", "-13.815510557964274", "-16.11809565095832", "-16.2", "-20", "-50", "-100",
      "-500", "-1000", "18", "18.5", "19", "20", "21.5", "25", "50", "100", "500",
      "1000"]
for t in ys:
    y = d(t)
    fixture("asym", t, n30(y * exp(-y) * ei(y)))

# Decimals next to the zero of Ei(x) at 0.37250741078136663: typed x and
# rows of up to twelve places, as tabulations of 1,000 divisions show them
# (the nearest 0.372507410781, where Ei is -1.4e-12), 40 a side of the zero
# at each count of places from 7 to 12, and 400 of seven to twelve places
# at random within 1e-2 of it (seed 84). The kernel test holds Ei(x) there
# to the readme's 1e-11 relative, with no absolute alternative.
zero = mpf("0.37250741078136663")
near = set()
for places in range(7, 13):
    unit = mpf(10) ** -places
    base = int(zero / unit)
    for k in range(-39, 41):
        near.add(("%.*f" % (places, float((base + k) * unit))).rstrip("0"))
rng_near = random.Random(84)
for _ in range(400):
    places = rng_near.randint(7, 12)
    near.add(("%.*f" % (places, float(zero) + rng_near.uniform(-1e-2, 1e-2) * 10 ** rng_near.uniform(-8, 0)))
             .rstrip("0"))
# Decimals below 13, where the alternating series of Ei(-x) cancels (up to
# 4.2e-9 of Ei(-x) in 80 bits): 300 of two to ten places from 4 to 13 at
# random (seed 13), and the typed x whose seventh digit the 80-bit sum got
# wrong (11.361092: -9.470677E-07, true -9.4706765E-07).
rng_minus = random.Random(13)
minus = {"11.361092", "12.99", "12.999999", "12.9999999999", "8", "7.9999999"}
near.update(SEARCH_WORST_ROWS)
for _ in range(300):
    minus.add(("%.*f" % (rng_minus.randint(2, 10), rng_minus.uniform(4, 13))).rstrip("0").rstrip("."))
for t in sorted(near, key=float) + sorted(minus, key=float):
    fixture("near", t, n30(-e1(mpf(t))), n30(ei(mpf(t))))

FIXTURE.write(os.path.join(HERE, "expint.txt"))

def series_mode(x_text, tab=False):
    """Ei(-x) and Ei(x) as the series mode gives them."""
    x = d(x_text)
    # The accuracy measured against mpmath (expint_kernel_test): the power
    # series of E1 to 4e-10 just below 13, the asymptotic sum to 1e-12; the
    # power series of Ei below 30 and its asymptotic sum from 30 to 1e-11.
    minus = signed_etext(-e1(x), tab, mpf("5e-10") if x < 13 else mpf("2e-12"))
    bar = signed_etext(ei(x), tab, mpf("1e-11"))
    return minus, bar


def trapezoid(f, h):
    """h/2 times the ends once and the 99999 interior points twice."""
    return (f(0) + f(100000) + 2 * fsum(f(i) for i in range(1, 100000))) * h / 2


def integration_mode(x_text):
    """Ei(-x) and Ei(x) as the integration mode gives them: both trapezoid
    rules of 100000 intervals carried out in 30 digits, Ei(-x) from the
    integral of exp(-x (e^v - 1)) over 0 <= v <= ln(1 + 500/x)."""
    with mp.workdps(30):
        x = d(x_text)
        hv = log(1 + 500 / x) / 100000
        c = trapezoid(lambda i: exp(-x * (exp(i * hv) - 1)), hv)
        h = x / 100000
        ein = trapezoid(lambda i: mpf(1) if i == 0 else (exp(i * h) - 1) / (i * h), h)
        return (signed_etext(-exp(-x) * c, False, mpf("1e-14")),
                signed_etext(euler + log(x) + ein, False, mpf("1e-14")))


CASES_SERIES = ["1000", "0.3", "13", "18", "18.5", "1", "10", "12.99", "0.3725074", "5",
                "0.25", "100"]
CASES_INTEGRATION = ["1", "0.0000001", "0.001", "700", "1000"]

print_mode_cases("Ei(-x) Ei_bar(x)", series_mode, integration_mode, CASES_SERIES, CASES_INTEGRATION)

HEAD = {False: "EXPONENTIAL INTEGRALS", True: "指数積分"}
# The saves of x = 5 and 0.25; the default tabulation: 1 to 101 in 100
# divisions; Esc pressed at once: the rows stop after the first.
write_series_files(SCRIPTS, series_mode, HEAD, ("Ei(-x)", "Ei_bar(x)"), (("5", "x5"), ("0.25", "x025")),
                   (1.0, 101.0, 100), ("en", "ja"))

accuracy_tables()
