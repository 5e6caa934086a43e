#!/usr/bin/env python3
"""Reference values of the sine and cosine integrals Si(x) and Ci(x).

Each argument text is converted to a double first, as the program reads it;
values at 30 significant digits from mpmath (50 digits working precision).
Lines:
    sc  x  Si(x)  Ci(x)

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TRIVALDO/reference/gen_si_ci.py \\
        > tests/programs/TRIVALDO/reference/si_ci.txt
"""
import os
import sys

from mpmath import mp, si, ci, nstr

mp.dps = 50
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import d  # noqa: E402

print("# sc x Si(x) Ci(x)   (mpmath, 30 digits)")
xs = ["1e-10", "1e-7", "0.001", "0.1", "0.5", "0.6165", "0.6165054856207162", "1", "2", "3",
      "3.141592653589793", "4", "5", "7.5", "10", "12.5", "15", "17", "17.99", "18", "18.5",
      "20", "21", "25", "30", "50", "75", "100", "250", "500", "1000", "1001", "2000",
      "3333.3", "5000", "9999.5", "10000"]
for t in xs:
    x = d(t)
    print("sc", t, nstr(si(x), 30), nstr(ci(x), 30))
