#!/usr/bin/env python3
"""Reference values of the shared Hurwitz zeta sum at the arguments the
Dirichlet functions pass (a = 1, 1/4, 3/4) and at a few more, from mpmath's
zeta(s, a) at 40 digits. Each line of hurwitz_zeta.txt is

    s a value

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/shared/gamma_zeta/reference/gen_hurwitz_zeta.py
"""
import os

from mpmath import mp, mpf, zeta, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))

S = ["0.5", "2", "3", "50", "0.0000001", "0.999", "1.001", "7.5", "101"]
A = ["1", "0.25", "0.75", "0.0000001", "10"]

lines = ["# s a zeta(s, a) (mpmath, 40 digits)"]
for s in S:
    for a in A:
        lines.append("%s %s %s" % (s, a, nstr(zeta(mpf(float(s)), mpf(float(a))), 25)))
with open(os.path.join(HERE, "hurwitz_zeta.txt"), "w") as out:
    out.write("\n".join(lines) + "\n")
