#!/usr/bin/env python3
"""Reference values of exp, log and sqrt for the 80-bit helper tests.

Computed with mpmath at 50 significant digits; each line is
    function argument value
with the argument written exactly as the test passes it.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/reference/gen_numeric.py > tests/reference/numeric.txt
"""
from mpmath import mp, mpf, exp, log, sqrt, nstr

mp.dps = 50

print("# function argument value (mpmath, 50 digits)")
for a in ["1", "-1", "0.5", "10", "-10", "100", "-100", "700", "4500", "-4500",
          "11000", "1e-10", "0.34657359027997264"]:
    print("exp", a, nstr(exp(mpf(a)), 40))
for a in ["2.718281828459045", "2", "0.5", "10", "1e-300", "1e300", "1.4142135623730951",
          "0.7071067811865476", "0.7", "1e4000", "1e-4000", "123456.789"]:
    print("log", a, nstr(log(mpf(a)), 40))
for a in ["2", "0.25", "1e4000", "1e-4000", "3", "0.001"]:
    print("sqrt", a, nstr(sqrt(mpf(a)), 40))
