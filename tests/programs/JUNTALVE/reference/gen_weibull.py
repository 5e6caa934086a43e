#!/usr/bin/env python3
"""Reference values of the Weibull tail and its percentage point.

W(p,q;x) = exp(-(x/p)^q) and x(W) = p (-ln W)^(1/q), computed with mpmath at
50 significant digits from the double values the program reads (each input
text converted to a double first, as the program's conversion does). Lines:
    tail  x p q  log10(W)
    pct   W p q  log10(x)  g
where g = -ln W = (x/p)^q is what the percentage-point search solves for.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/JUNTALVE/reference/gen_weibull.py \
        > tests/programs/JUNTALVE/reference/weibull.txt
"""
import os
import sys

from mpmath import mp, mpf, log, log10, nstr

mp.dps = 50
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "reference"))
from calc_texts import d  # noqa: E402


print("# tail x p q log10(W) | pct W p q log10(x) g   (mpmath, 50 digits)")

xs = ["0.000001", "0.001", "0.5", "1", "2", "3.7", "10", "55.5", "100",
      "1234.5", "9999.999", "10000"]
ps = ["0.000001", "0.01", "1", "3.5", "100"]
qs = ["0.000001", "0.01", "0.5", "1", "2", "10", "100"]
for x in xs:
    for p in ps:
        for q in qs:
            g = (d(x) / d(p)) ** d(q)
            # Far beyond 1E-100000 the value only has to be recognised as such.
            if g > mpf(10) ** 7:
                lw = -g / log(10)
                print("tail", x, p, q, nstr(lw, 12))
            else:
                print("tail", x, p, q, nstr(-g / log(10), 30))

Ws = ["1e-100", "1e-50", "1e-10", "0.001", "0.1", "0.25", "0.5", "0.9",
      "0.99", "0.9999", "0.999999"]
ps = ["0.000001", "0.01", "1", "3.5", "100"]
qs = ["0.000001", "0.01", "0.5", "1", "2", "7", "100"]
for W in Ws:
    for p in ps:
        for q in qs:
            g = -log(d(W))
            lx = log10(d(p)) + log10(g) / d(q)
            print("pct", W, p, q, nstr(lx, 30), nstr(g, 30))
