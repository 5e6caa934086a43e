#!/usr/bin/env python3
"""Reference values of the logarithmic integral li(x) = Ei(ln x).

Each argument text is converted to a double first, as the program reads it;
li of that double at 30 significant digits from mpmath (50 digits working
precision). Lines:
    li  x  li(x)

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/ZAVROLIN/reference/gen_logint.py \\
        > tests/programs/ZAVROLIN/reference/logint.txt
"""
import os
import sys

from mpmath import mp, li, nstr

mp.dps = 50
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import d  # noqa: E402

print("# li x li(x)   (mpmath, 30 digits)")
xs = ["1e-10", "1e-8", "1e-7", "1e-6", "2e-6", "2.26e-6", "2.27e-6", "3e-6", "1e-5",
      "0.0001", "0.001", "0.005", "0.0099", "0.01", "0.05", "0.1", "0.3", "0.5", "0.9",
      "0.99", "0.999999", "1.000001", "1.01", "1.2", "1.4", "1.45", "1.4513692",
      "1.45137", "1.5", "2", "2.5", "3", "5", "10", "50", "100", "500", "1000", "2500",
      "5000", "9999.5", "10000"]
for t in xs:
    print("li", t, nstr(li(d(t)), 30))
