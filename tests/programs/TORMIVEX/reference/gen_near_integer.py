#!/usr/bin/env python3
"""TORMIVEX: zeros of N_v by recursion at orders within 1e-7 to 1e-3 of an
integer, against mpmath (besselyzero, and for a negative order the zero of
bessely next to it found by findroot from the sign change of a scan) at the
decimals typed.

There N_v of a non-integer order comes from the reflection formula
(J_v cos v pi - J_-v) / sin v pi, which divides the J values' error by
sin v pi; a zero moves by that error over the slope of N.

Written: ../scripts/accuracy_near_integer.table, two cases:
  - random orders that near an integer, n from 1 to 100, both signs;
  - orders m -+ j 1e-7 (m = 1 ... 9, j = 1 ... 5) whose n-th zero lies
    within 1.5e-8 to 8e-8 of a rounding boundary of its seventh digit, so
    that an error of the zero past the walk's 1e-8 shows in the digit.
Each line "~ TRUE abs B", B half a unit of the seventh digit plus the
walk's 1e-8 (1e-9 x below x = 1), as in accuracy.table.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TORMIVEX/reference/gen_near_integer.py
"""
import os
import random
import sys

from mpmath import mp, mpf, bessely, besselyzero, findroot, floor, log10, nint, nstr

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_table import point_cases, write_table  # noqa: E402


def typed(x, dec):
    t = "%.*f" % (dec, x)
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t if len(t) <= 9 and t not in ("0", "-0") else None


def scanned_zero(v, n):
    """The n-th sign change of bessely(v, x) counted from x = 1e-12, v < 0."""
    vv = mpf(v)
    f = lambda t: bessely(vv, t)
    x, fx, k = mpf("1e-12"), f(mpf("1e-12")), 0
    while True:
        y = x * mpf("1.05") if x < 1 else x + mpf("0.25")
        fy = f(y)
        if fx * fy < 0:
            k += 1
            if k == n:
                return findroot(f, (x, y), solver="anderson", tol=mpf(10) ** -25)
        x, fx = y, fy


def zero(v, n):
    return besselyzero(mpf(v), n) if mpf(v) > 0 else scanned_zero(v, n)


def line(z):
    unit = mpf(10) ** (int(floor(log10(z))) - 6)
    b = unit / 2 + (mpf("1.05e-8") if z >= 1 else mpf("1.05e-9") * z)
    return "~ %s abs %s" % (nstr(z, 17), nstr(b, 3))


def boundary_distance(z):
    unit = mpf(10) ** (int(floor(log10(z))) - 6)
    return abs(z / unit - floor(z / unit) - mpf("0.5")) * unit


rng = random.Random(8301)
randoms = []
while len(randoms) < 100:
    raw = rng.randint(-100, 100) + rng.choice([-1, 1]) * 10 ** rng.uniform(-7, -3)
    v = typed(raw, 7) or typed(raw, 6) or typed(raw, 5)
    if not v or abs(float(v)) > 100 or mpf(v) == nint(mpf(v)):
        continue
    n = rng.randint(1, 100) if float(v) > 0 else rng.randint(1, 30)
    randoms.append((v, n, zero(v, n)))

boundary = []
while len(boundary) < 30:
    m, sign, n = rng.randint(1, 9), rng.choice([-1, 1]), rng.randint(40, 100)
    z0 = besselyzero(m, n)
    # The zero moves by about dz per 1e-7 of the order.
    v1 = "%.7f" % (m + sign * 1e-7)
    z1 = findroot(lambda t: bessely(mpf(v1), t), z0)
    dz = z1 - z0
    for j in range(1, 6):
        v = "%.7f" % (m + sign * j * 1e-7)
        guess = z0 + j * dz
        if not mpf("1.5e-8") < boundary_distance(guess) < mpf("8e-8"):
            continue
        z = findroot(lambda t: bessely(mpf(v), t), guess)
        if mpf("1.5e-8") < boundary_distance(z) < mpf("8e-8"):
            boundary.append((v, n, z))
            break
# A point drawn twice is kept once.
boundary = [p for i, p in enumerate(boundary) if p[:2] not in [q[:2] for q in boundary[:i]]]


def commands(p):
    return ["paste 101 " + p[0], "select 102 %d" % (p[1] - 1), "click 107", "print 103"]


cases = point_cases("N by recursion, orders within 1e-7 to 1e-3 of an integer", randoms, commands,
                    lambda p: line(p[2]))
cases += point_cases("N by recursion, orders within 5e-7 of an integer, zeros next to a rounding boundary",
                     boundary, commands, lambda p: line(p[2]))
cases = [(t, ["click 108"] + c, e) for t, c, e in cases]
write_table(os.path.join(SCRIPTS, "accuracy_near_integer.table"), [
    "TORMIVEX: zeros of N by recursion at orders within 1e-7 to 1e-3 of an",
    "integer, against mpmath at the decimals typed (written by",
    "reference/gen_near_integer.py): every digit right, to within the walk's",
    "final width of 1e-8 (1e-9 x below x = 1). The second case's zeros lie",
    "within 1.5e-8 to 8e-8 of a rounding boundary of their seventh digit.",
], cases)
