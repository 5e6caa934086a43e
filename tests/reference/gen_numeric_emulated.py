#!/usr/bin/env python3
"""The 80-bit helpers' own algorithms replayed in mpmath at 64-bit precision.

mpmath with mp.prec = 64 rounds every operation to a 64-bit significand, as
the x87 extended format does, so replaying exp's and log's steps with the
same double constants gives the exact 80-bit result each step sequence must
produce. Each line is
    function argument value
with the value printed to 30 digits (reads back exactly into a long double).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/reference/gen_numeric_emulated.py > tests/reference/numeric_emulated.txt
"""
import os
import sys

from mpmath import mp, mpf, nstr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ext_emulation import exp_ext, log_ext  # noqa: E402

mp.prec = 64


print("# function argument value (the algorithm at 64-bit precision)")
for a in ["1", "-1", "0.5", "10", "-10", "100", "-100", "700", "4500", "-4500",
          "11000", "1e-10", "0.34657359027997264", "-0.34657359027997264", "3.25", "-7.75"]:
    print("exp", a, nstr(exp_ext(mpf(a)), 30, strip_zeros=False))
for a in ["2.718281828459045", "2", "0.5", "10", "1e-300", "1e300", "1.4142135623730951",
          "0.7071067811865476", "0.7", "1e4000", "1e-4000", "123456.789", "0.999", "1.001"]:
    print("log", a, nstr(log_ext(mpf(a)), 30, strip_zeros=False))
