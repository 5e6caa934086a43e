#!/usr/bin/env python3
"""Reference values of the exponential integrals and of the two expansions
the family shares.

Each argument text is converted to a double first, as the program reads it;
values at 30 significant digits from mpmath (50 digits working precision).
Lines:
    x       x  Ei(-x)  Ei(x)  e^x E1(x)  Ein(x)
    series  y  Ei(y)
    asym    y  y e^-y Ei(y)
where Ein(x) = Ei(x) - gamma - ln x. The series and asym lines are the
arguments the logarithmic integral (y = ln x from -16.2 to 9.3) and the
generalized exponential integral (y = -x from -1e-7 to -1000) hand over.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/VENTORIK/reference/gen_expint.py \\
        > tests/programs/VENTORIK/reference/expint.txt
"""
import os
import sys

from mpmath import mp, mpf, e1, ei, euler, exp, log, nstr

mp.dps = 50
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import d  # noqa: E402


def n30(v):
    return nstr(v, 30)


print("# x x Ei(-x) Ei(x) e^x*E1(x) Ein(x) | series y Ei(y) | asym y y*e^-y*Ei(y)"
      "   (mpmath, 30 digits)")

xs = ["1e-10", "1e-7", "1e-5", "0.001", "0.01", "0.1", "0.25", "0.3", "0.3725074",
      "0.37250741", "0.5", "1", "2", "3.5", "5", "7.5", "10", "12", "12.99", "13",
      "13.5", "15", "17", "17.99", "18", "18.5", "19", "20", "21", "21.5", "22", "23",
      "25", "30", "40", "50", "75", "100", "150", "200", "300", "500", "700", "900",
      "999.5", "1000"]
for t in xs:
    x = d(t)
    print("x", t, n30(-e1(x)), n30(ei(x)), n30(exp(x) * e1(x)), n30(ei(x) - euler - log(x)))

# Power-series arguments: li's y = ln x over 1e-7 <= x <= 10000 (|y| < 13),
# E1's y = -x below 13, Ei's y = x below 18.
ys = ["-12.99", "-12.5", "-11.512925464970229", "-10", "-7.5", "-5", "-2.302585092994046",
      "-1", "-0.5", "-0.1", "-0.01", "-0.001", "-1e-5", "-1e-7", "1e-7", "1e-5", "0.001",
      "0.0953101798043249", "0.1823215567939546", "0.3725074107813666", "0.37250741",
      "0.5", "0.6931471805599453", "1", "2", "3", "5", "6.907755278982137",
      "9.210340371976184", "9.3", "12", "15", "17.99"]
for t in ys:
    print("series", t, n30(ei(d(t))))

# Asymptotic arguments: li's y = ln x <= -13 down to ln 1e-7 = -16.1, E1's
# y = -x >= 13, Ei's y = x >= 18.
ys = ["-13", "-13.815510557964274", "-16.11809565095832", "-16.2", "-20", "-50", "-100",
      "-500", "-1000", "18", "18.5", "19", "20", "21.5", "25", "50", "100", "500",
      "1000"]
for t in ys:
    y = d(t)
    print("asym", t, n30(y * exp(-y) * ei(y)))
