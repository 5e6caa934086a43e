#!/usr/bin/env python3
"""Replay of the upper-limit search in Python doubles.

Python floats are IEEE doubles and math.exp is the C library's exp, so the
exponents below evaluate to the same doubles as in C. The one 80-bit step,
the shrink step x 0.1L rounded back to a double, is replayed in mpmath: the
product at a 64-bit significand, then rounded to 53 bits.

Exponents (a, b doubles; the tests evaluate the same expressions):
    sinh   a t + b (exp(t) - exp(-t)) / 2
    cosh   b (exp(t) + exp(-t)) / 2 - a t          failure level -4000
    abs    |b (exp(t) - exp(-t)) x 0.5 + a t|
Lines:
    kind  a  b  passes  T  T_cut
with T_cut = floor(T x 1000) x 0.001 and T printed as the shortest text of
its double.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/shared/bessel_orthogonal/reference/gen_limit_search.py \\
        > tests/shared/bessel_orthogonal/reference/limit_search.txt
"""
import math

from mpmath import mp, mpf

with mp.workprec(64):
    TENTH = mpf(1) / 10          # 0.1L: the 64-bit value nearest 1/10


def shrink(step):
    with mp.workprec(64):
        p = mpf(step) * TENTH
    with mp.workprec(53):
        return float(+p)


EXPONENTS = {
    "sinh": lambda a, b, t: a * t + b * (math.exp(t) - math.exp(-t)) / 2,
    "cosh": lambda a, b, t: b * (math.exp(t) + math.exp(-t)) / 2 - a * t,
    "abs": lambda a, b, t: abs(b * (math.exp(t) - math.exp(-t)) * 0.5 + a * t),
}
FAILURE = {"cosh": -4000.0}


def search(kind, a, b, passes):
    e = EXPONENTS[kind]
    t, step, below = 0.0, 0.1, 0.0
    for _ in range(passes):
        if e(a, b, t) < 700:
            below = t
            t = t + step
        else:
            step = shrink(step)
            t = below + step
        if kind in FAILURE and e(a, b, t) < FAILURE[kind]:
            return -1.0
        if step <= 0.001:
            return t
    return t


CASES = [
    ("sinh", 0.5, 1.0, 200), ("sinh", 100.0, 1e-7, 200), ("sinh", -100.0, 1e-7, 200),
    ("sinh", 0.0, 1000.0, 200), ("sinh", 2.5, 0.001, 200), ("sinh", 45.7, 300.0, 200),
    ("sinh", 0.0, 1e-10, 200), ("sinh", 0.0, 1e-10, 1000), ("sinh", -99.5, 1e-10, 200),
    ("cosh", 0.0, 1.0, 1000), ("cosh", -2.5, 0.001, 1000), ("cosh", 2.5, 0.001, 1000),
    ("cosh", 100.0, 1e-10, 1000), ("cosh", 0.5, 100.0, 1000), ("cosh", 3.0, 1.0, 20),
    ("cosh", 8000.0, 1.0, 1000),
    ("abs", -7.0, 1.0, 200), ("abs", 45.7, 0.01, 200), ("abs", -100.0, 1e-7, 200),
    ("abs", 0.0, 0.5, 200),
]

print("# kind a b passes T T_cut   (replay in Python doubles)")
for kind, a, b, passes in CASES:
    T = search(kind, a, b, passes)
    cut = math.floor(T * 1000) * 0.001
    print(kind, repr(a), repr(b), passes, repr(T), repr(cut))
