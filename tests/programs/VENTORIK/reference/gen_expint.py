#!/usr/bin/env python3
"""Reference values of the exponential integrals and of the two expansions
the family shares, and the expected results of the VENTORIK headless-calc
scripts, from mpmath.

Each argument text is converted to a double first, as the program reads it;
values at 30 significant digits from mpmath (50 digits working precision).

expint.txt, the kernel test's fixture; lines:
    x       x  Ei(-x)  Ei(x)  e^x E1(x)  Ein(x)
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
out in 30 or 50 digits: Ei(x) for 18 <= x < 25 is the accelerated
asymptotic sum (iterated Aitken delta-squared over 200 partial sums,
stopping at the first second difference within 1e-11), good to 4e-7 only
just above 18; the integration mode's values are its trapezoid rules of
100000 intervals. A case whose seventh digit lies too close to a rounding
boundary for the method's accuracy is refused.

Rerun from the repository root (needs Debian's python3-mpmath; ten seconds):
    /usr/bin/python3 tests/programs/VENTORIK/reference/gen_expint.py
"""
import os
import sys

from mpmath import mp, mpf, e1, ei, euler, exp, fsum, log, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, FixtureLines, signed_etext  # noqa: E402
from series_pair import print_mode_cases, write_series_files  # noqa: E402

FIXTURE = FixtureLines()
fixture = FIXTURE.fixture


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

FIXTURE.write(os.path.join(HERE, "expint.txt"))

def aitken_asymptotic(y):
    """The accelerated asymptotic sum of sum k!/y^k, as the program runs it."""
    S = [mpf(1)]
    t = mpf(1)
    for i in range(1, 200):
        t = (i / y) * t
        S.append(S[-1] + t)
    for j in range(200):
        n = j
        while n >= 2:
            dd = S[n] - 2 * S[n - 1] + S[n - 2]
            if abs(dd) <= mpf("1e-11"):
                return S[n]
            S[n - 2] = S[n] - (S[n] - S[n - 1]) ** 2 / dd
            n -= 2
    raise AssertionError("no sweep settled")


def series_mode(x_text, tab=False):
    """Ei(-x) and Ei(x) as the series mode gives them."""
    x = d(x_text)
    # The accuracy measured against mpmath (expint_kernel_test): the power
    # series of E1 to 4e-10 just below 13, the asymptotic sum to 1e-12; the
    # power series of Ei to 4e-12, its asymptotic sum to 1e-10 from 25.
    minus = signed_etext(-e1(x), tab, mpf("5e-10") if x < 13 else mpf("2e-12"))
    if 18 <= x < 25:
        bar = signed_etext(aitken_asymptotic(x) * exp(x) / x, tab, mpf("1e-14"))
    else:
        bar = signed_etext(ei(x), tab, mpf("5e-12") if x < 18 else mpf("1e-10"))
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
