#!/usr/bin/env python3
"""Points next to the digamma's zero x0 = 1.4616321449683623..., where the
kernel sums the series and recurrence again at a higher working precision:
zero_points.txt, the kernel test's fixture.

x is a decimal of seven to twelve places (a typed value or a tabulation
row's): x0 rounded and k units of its last place either side (k = 1 ... 20
at twelve places, 1 ... 5 at the others), and 200 at random within 1e-4 of
x0. Each line is

    x value text

with value mpmath's psi(0, x) at that decimal, 40 digits, to 25 digits, and
text its E-notation (seven significant digits), or "-" where the value lies
within 1e-11 relative (the readme's bound) of a rounding boundary of the
seventh digit.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/MONDRAXE/reference/gen_zero_points.py
"""
import os
import random
import sys
from decimal import Decimal

from mpmath import mp, mpf, psi, log, fabs, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded  # noqa: E402

X0 = Decimal("1.4616321449683623412626595")


def points():
    xs = []
    for places in (7, 8, 9, 10, 11, 12):
        unit = Decimal(10) ** -places
        centre = X0.quantize(unit)
        for k in range(-(20 if places == 12 else 5), (20 if places == 12 else 5) + 1):
            xs.append(centre + k * unit)
    rng = random.Random(1461)
    for _ in range(200):
        places = rng.randint(7, 12)
        xs.append((X0 + Decimal(rng.uniform(-1e-4, 1e-4))).quantize(Decimal(10) ** -places))
    out = []
    for x in xs:
        t = format(x.normalize(), "f")
        if t not in out:
            out.append(t)
    return out


def main():
    lines = ["# x psi(0, x) text: next to the digamma's zero (mpmath at the decimals, 40 digits)"]
    for t in points():
        v = psi(0, mpf(t))
        r = Rounded(log(fabs(v), 10))
        text = ("-" if v < 0 else "") + r.text() if r.off_boundary() > mpf("1e-11") else "-"
        lines.append("%s %s %s" % (t, nstr(v, 25), text))
    with open(os.path.join(HERE, "zero_points.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
