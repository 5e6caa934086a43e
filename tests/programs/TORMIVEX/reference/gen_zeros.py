#!/usr/bin/env python3
"""Reference zeros of J_v(x) and N_v(x) for TORMIVEX, and the expected
files of its headless-calc scripts, from mpmath.

The walk of the program starts 0.2 below a start value (McMahon's
expansion or a linear fit, computed here in the same double arithmetic;
never below 1e-5) and closes in on the first sign change to its right. So
the expected zero is the first zero of the function above that point:
mpmath besseljzero / besselyzero for v >= 0 (J_-m and N_-m of an integer
order have the zeros of m); for a negative non-integer order the sign
changes of besselj(-w, x) / bessely(-w, x) scanned from the start point in
steps of 0.01 and refined by bisection. The index of the zero of N_-w that
the start rule aims at is n + floor(w), plus one when frac(w) >= 1/2.

zeros.txt, the kernel test's fixture; lines:
    J|N  v  n  text
with the text of the zero as the program shows it (seven digits). A zero
within 1e-8 (relative) of a rounding boundary is refused: the walk ends
within about 1e-9 of the zero.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TORMIVEX/reference/gen_zeros.py
"""
import math
import os
import sys

from mpmath import mp, mpf, besselj, bessely, besseljzero, besselyzero, findroot

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_crlf  # noqa: E402

PI = math.acos(-1.0)


def mcmahon(mu, beta):
    a = 7 * mu - 31
    b = 83 * mu * mu - 982 * mu + 3779
    c = 6949 * mu * mu * mu - 153855 * mu * mu + 1585743 * mu - 6277237
    b2 = beta * beta
    return beta - (mu - 1) / (8 * beta) * (1 + a / (48 * b2) + 2 * b / (3840 * b2 * b2) + c / (430080 * b2 * b2 * b2))


def start_positive(v, n, f):
    fits = [(0, 0.1, 1.423, 0.8935), (0.1, 0.2, 1.381, 0.8977), (0.2, 0.3, 1.348, 0.9043),
            (0.3, 0.4, 1.3215, 0.91225), (0.4, 0.5, 1.2995, 0.92105)]
    if f == 1 and n == 1:
        for lo, hi, a, b in fits:
            if lo <= v < hi:
                return a * v + b
    beta = (2 * n + v - 0.5) * (PI / 2)
    if f == 1:
        beta = beta - PI / 2
    return mcmahon(4 * v * v, beta)


def start_negative(w, k, f):
    fits = [(0.9, 1, -6.4783, 6.4783), (0.8, 0.9, -2.8897, 3.2485), (0.7, 0.8, -2.3469, 2.8143),
            (0.6, 0.7, -2.0783, 2.6263), (0.5, 0.6, -1.9147, 2.5282)]
    if f == 0 and k == 1:
        for lo, hi, a, b in fits:
            if lo <= w < hi:
                return a * w + b
    beta = (2 * k + w - 0.5) * (PI / 2) - w * PI
    if f == 1:
        beta = beta - PI / 2
    return mcmahon(4 * w * w, beta)


def zero(kind, v, n):
    """The zero the walk reaches for the order v (a text) and index n."""
    v = float(v)
    f = 1 if kind == "N" else 0
    if v >= 0 or v == math.floor(v):
        a = abs(v)
        x0 = max(start_positive(a, n, f) - 2 * 0.1, 1e-5)
        find = besselyzero if f else besseljzero
        k = 1
        while True:
            z = find(a, k)
            if z > x0:
                return z
            k += 1
    w = -v
    k = n + math.floor(w) + (1 if f == 1 and w - math.floor(w) >= 0.5 else 0)
    x0 = max(start_negative(w, k, f) - 2 * 0.1, 1e-5)
    func = (lambda x: bessely(-w, x)) if f else (lambda x: besselj(-w, x))
    x, fx = mpf(x0), func(mpf(x0))
    while True:
        y = x + mpf("0.01")
        fy = func(y)
        if fx * fy <= 0:
            return findroot(func, (x, y), solver="bisect", tol=mpf(10) ** -25)
        x, fx = y, fy


def text(z, tab=False):
    """The zero's text; the walk ends within about 1e-9 of it."""
    return signed_etext(z, tab, mpf("1e-8"))


CASES = [
    # the figures the program publishes
    ("J", "0", 1), ("J", "1", 1), ("N", "0", 1), ("J", "-0.5", 1), ("N", "-0.5", 1),
    ("J", "3", 1), ("J", "-3", 1), ("J", "20", 1), ("J", "10", 1),
    # further values
    ("J", "0.5", 1), ("N", "0.5", 1), ("J", "0", 100), ("N", "0", 100), ("N", "2.5", 1),
    ("J", "-99.5", 1), ("N", "-99.5", 1), ("N", "55.5", 100), ("J", "7.3", 5), ("N", "7.3", 5),
    ("N", "0.25", 1), ("N", "0.45", 2), ("J", "-0.7", 1), ("J", "-0.95", 1), ("J", "-2.3", 4),
    # the index of N of a negative non-integer order (the mended rule)
    ("N", "-0.3", 1), ("N", "-0.3", 2), ("N", "-1.3", 1), ("N", "-2.5", 3), ("N", "-0.7", 1),
    ("N", "-5.05", 2), ("N", "-6.95", 3),
    # larger orders: a later zero for the lowest indices, repeated
    ("J", "100", 1), ("J", "100", 16), ("J", "100", 17), ("N", "100", 1), ("N", "100", 2),
    ("J", "-10.5", 1), ("N", "-0.499999", 1),
]
rows = ["# J|N v n text   (mpmath; the zero the walk reaches)"]
for kind, v, n in CASES:
    try:
        rows.append("%s %s %d %s" % (kind, v, n, text(zero(kind, v, n))))
    except AssertionError:
        print("refused (too close to a rounding boundary):", kind, v, n)
with open(os.path.join(HERE, "zeros.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {("J", False): "ZEROS OF BESSEL FUNCTION Jv(x)", ("J", True): "ベッセル関数 Jv(x) の零点",
        ("N", False): "ZEROS OF NEUMANN FUNCTION Nv(x)", ("N", True): "ノイマン関数 Nv(x) の零点"}
METHOD = {False: " - calculation by recursion -", True: " - 漸化式による計算 -"}

for jpn, lang in ((False, "en"), (True, "ja")):
    write("save_j_%s.expected.txt" % lang, [HEAD["J", jpn], "   v = 2.5", "   x(2nd) = " + text(zero("J", "2.5", 2))])
    write("save_n_%s.expected.txt" % lang, [HEAD["N", jpn], "   v = -3", "   x(21th) = " + text(zero("N", "-3", 21))])
    rows = ["%d\t%s" % (n, text(zero("J", "2.5", n), True)) for n in range(1, 11)]
    write("tab_rec_%s.expected.xls" % lang, [HEAD["J", jpn], METHOD[jpn], "", " v = 2.5", "", " n\t x(n)"] + rows)
    # By integrals: J_0, whose integral has no tail, gives every digit.
    rows = ["%d\t%s" % (n, text(zero("J", "0", n), True)) for n in range(1, 11)]
    write("tab_int_%s.expected.xls" % lang, [HEAD["J", jpn], "", " v = 0", "", " n\t x(n)"] + rows)
