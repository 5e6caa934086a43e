#!/usr/bin/env python3
"""Reference values of the generalized exponential integral
E(s,x) = integral over t >= 1 of exp(-x t) / t^s dt.

Each argument text is converted to a double first, as the program reads it;
log10 E(s,x) at 25 significant digits from mpmath's expint (50 digits
working precision). Lines:
    E  s  x  log10(E(s,x))

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TANQUILO/reference/gen_gexpint.py \\
        > tests/programs/TANQUILO/reference/gexpint.txt
"""
import os
import sys

from mpmath import mp, expint, log10, nstr

mp.dps = 50
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import d  # noqa: E402

print("# E s x log10(E(s,x))   (mpmath, 25 digits)")
ss = ["-10", "-5.5", "-3", "-1", "-0.5", "0", "0.5", "0.9", "0.999", "0.9995", "1", "1.5",
      "2", "2.5", "3", "5", "7.3", "10"]
xs = ["1e-7", "0.001", "0.1", "0.5", "0.9", "1", "1.4", "1.5", "2", "5", "12.9", "13",
      "20", "50", "100", "500", "1000"]
for s in ss:
    for x in xs:
        print("E", s, x, nstr(log10(expint(d(s), d(x))), 25))
