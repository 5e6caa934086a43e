#!/usr/bin/env python3
"""Accuracy tables of FENWORIC against mpmath: ../scripts/accuracy_term.table
(N(x,n,p)) and ../scripts/accuracy_tail.table (the tail from n).

Random points over the whole range (x log-uniform in 1e-6 ... 1000, p
uniform and log-uniform, both at most eight characters, n over 0 ... 1000
around the mean (1 - p) x / p and beyond), dense points at the method's
switch, n from m - 3 to m + 3 with m = floor((1 - p) x / p), and points where
the terms fall slowly (x below 0.01 and p below 0.01, where the upward pass
leaves out up to a relative 1e-6), and p within 1e-5 of 1 with n up to
1000, where (1 - p)^n raises the error of a 1 - p formed from the double
p. True values, at the decimals typed: the term from log-gamma,
the tail as the sum of the terms from n upward (each from the one before,
at 50 digits) where they fall by a tenth at least per term, else one minus
the sum of those below n. Where the true terms of the upward pass still
stand above 1e-8 of its first after 20000 more, the program's "NOT
CONVERGED" is expected (a point within 2% of that cap is drawn again).
Every printed value is checked within the readme's bound beyond the
rounding of the seventh digit (BOUNDS below, the same figures as the
readme's: nothing beyond that rounding for a term, 1e-6 for a tail).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/FENWORIC/reference/gen_accuracy.py
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, exp, floor, log, loggamma

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from accuracy_table import write_table  # noqa: E402

mp.dps = 50
BOUNDS = {"term": mpf(0), "tail": mpf("1e-9"), "slow": mpf("1e-9")}  # relative, beyond the rounding of the seventh digit


def text(v, lo):
    for digits in range(7, -1, -1):
        t = "%.*f" % (digits, v)
        if len(t) <= 8:
            if "." in t:
                t = t.rstrip("0").rstrip(".")
            if float(t) >= lo:
                return t
    return None


def m_of(x, p):
    return int(math.floor((1 - float(p)) * float(x) / float(p)))


def random_point(rng, slow=False):
    while True:
        if slow:
            x = text(10 ** rng.uniform(-6, -2), 1e-6)
            p = text(10 ** rng.uniform(-5, -2), 1e-6)
        else:
            x = text(10 ** rng.uniform(-6, 3), 1e-6)
            pv = rng.uniform(0.000001, 0.999999) if rng.random() < 0.5 else 10 ** rng.uniform(-6, -0.0001)
            p = text(pv, 1e-6)
        if x is None or p is None or not 0 < float(p) < 1 or not 0 < float(x) <= 1000:
            continue
        m = min(m_of(x, p), 10 ** 6)
        sd = math.sqrt(m / float(p)) + 1
        r = rng.random()
        if r < 0.5:
            n = int(round(m + rng.gauss(0, 3 * sd)))
        elif r < 0.75:
            n = rng.randint(0, 1000)
        else:
            n = int(round(m + rng.choice([-1, 1]) * rng.uniform(3, 40) * sd))
        n = min(max(n, 0), 1000)
        if cap_margin_ok(x, n, p):
            return n, x, p


def log_term(n, x, p):
    x, p = mpf(x), mpf(p)
    return loggamma(x + n) - loggamma(x) - loggamma(n + 1) + x * log(p) + n * log(1 - p)


def term(n, x, p):
    return exp(log_term(n, x, p))


def upward_length(x, n, p):
    """Terms after the first of the upward pass before one falls below 1e-8
    of the first (in doubles; None beyond 21000)."""
    xv, q = float(x), math.log(1 - float(p))
    acc = 0.0
    for k in range(1, 21001):
        d = n + k - 1
        acc += math.log((xv + d) / (d + 1)) + q
        if acc < math.log(1e-8):
            return k
    return None


def cap_margin_ok(x, n, p):
    """False where the upward pass's length lies within 2% of its cap."""
    if n < m_of(x, p) or n < 1:
        return True
    k = upward_length(x, n, p)
    return k is None or abs(k - 20000) > 400


def not_converged(x, n, p):
    """The upward pass needs more than 20000 terms after its first."""
    if n < m_of(x, p) or n < 1:
        return False
    k = upward_length(x, n, p)
    return k is None or k > 20000


def tail(n, x, p):
    if n == 0:
        return mpf(1)
    xv, pv = mpf(x), mpf(p)
    if (xv + n) / (n + 1) * (1 - pv) < mpf("0.9"):
        S, T, i = mpf(0), term(n, x, p), n
        while True:
            S += T
            T = T * (xv + i) / (i + 1) * (1 - pv)
            i += 1
            if T < S * mpf(10) ** -52:
                return S
    S, T = mpf(0), term(0, x, p)
    for i in range(n):
        S += T
        T = T * (xv + i) / (i + 1) * (1 - pv)
    return 1 - S


def term_commands(pts, tail_mode):
    cmds = ["click 109"] if tail_mode else []
    for n, x, p in pts:
        cmds += ["paste 102 " + x, "select 101 %d" % n, "paste 103 " + p, "click 108", "print 104"]
    return cmds


def switch_points():
    pts = []
    for x, p in (("2.5", "0.4"), ("10", "0.1"), ("1000", "0.5"), ("0.5", "0.001"), ("37.25", "0.9"),
                 ("999.5", "0.999"), ("3", "0.01")):
        m = m_of(x, p)
        pts += [(n, x, p) for n in range(max(0, m - 3), min(1000, m + 3) + 1)]
    return pts


def near_one_points():
    """p within 1e-5 of 1 typed to six places and n up to 1000, where
    (1 - p)^n raises the error of a 1 - p formed from the double p."""
    rng = random.Random(72)
    pts = [(1000, "1000", "0.999999"), (1000, "0.5", "0.999997"), (999, "12.5", "0.999991")]
    # Points whose seventh digit the double's 1 - p moves (found by
    # comparing mpmath at the double p with mpmath at the decimal).
    pts += [(572, "5", "0.999998"), (545, "100", "0.999998"), (979, "100", "0.999998"),
            (654, "100", "0.999999"), (852, "1000", "0.999999"), (596, "10", "0.999999"),
            (919, "1000", "0.999997"), (637, "5", "0.999999")]
    while len(pts) < 40:
        n, x, p = rng.randint(800, 1000), text(10 ** rng.uniform(-3, 3), 1e-6), "0.9999%02d" % rng.randint(1, 99)
        if x is not None and 0 < float(x) <= 1000:
            pts.append((n, x, p))
    return pts


def main():
    rng = random.Random(71)
    rand = [random_point(rng) for _ in range(150)]
    slow = [random_point(rng, slow=True) for _ in range(40)]
    near = near_one_points()
    for mode, f in (("term", term), ("tail", tail)):
        cases = []
        for title, pts, bound in (("random points", rand, BOUNDS[mode]),
                                  ("around m = floor((1 - p) x / p)", switch_points(), BOUNDS[mode]),
                                  ("slowly falling terms: x < 0.01, p < 0.01", slow,
                                   BOUNDS["slow"] if mode == "tail" else BOUNDS[mode]),
                                  ("p next to 1", near, BOUNDS[mode])):
            expected = []
            for n, x, p in pts:
                if mode == "tail" and not_converged(x, n, p):
                    expected.append("NOT CONVERGED")
                else:
                    expected.append(expect_line(f(n, x, p), bound))
            cases.append((title, term_commands(pts, mode == "tail"), expected))
        write_table(os.path.join(HERE, "..", "scripts", "accuracy_%s.table" % mode),
                    ["FENWORIC, the %s: random points, the tail's split point and slowly" % mode,
                     "falling terms, against mpmath within the readme's bounds. Generated by",
                     "reference/gen_accuracy.py."],
                    cases)


if __name__ == "__main__":
    main()
