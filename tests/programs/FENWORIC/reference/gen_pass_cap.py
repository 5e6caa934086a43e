#!/usr/bin/env python3
"""Where FENWORIC's upward pass reaches its last allowed term:
../scripts/tail_pass_cap.table.

The tail from n at or above m = floor((1 - p) x / p) is summed upward from
n and stops at the first term below 1e-8 of the first; a pass none of whose
terms n ... n + 20000 is that small ends in "NOT CONVERGED". For x < 1 the
terms fall from one to the next, so the pass ends so exactly where
N(x,n+20000,p) / N(x,n,p) is 1e-8 or more. For small x that ratio is about
(n / (n + 20000)) (1 - p)^20000: the tail shows a value only for p above a
limit that rises with n, and a little with x.

Cases, each point's answer decided by that ratio at 50 digits:
  - each side of the limit: for n from 1 to 1000 and x from 0.000001 to
    0.906, the last p of six decimals whose pass ends "NOT CONVERGED" and
    the next, which shows a value;
  - the points the readme names: x = 0.000001, n = 1, p = 0.00033; x =
    0.000012, p = 0.000427 for n = 1 (a value) and for n = 2 and above; at
    x = 0.001 and small p the sum from n below m runs downward and shows a
    value where the upward one would not;
  - in the lists of the tail from n = 0 the readme times, the rows each
    side of where they begin to end "NOT CONVERGED", and the last;
  - points whose last term lies within 4.5e-4 of 1e-8 of the first, on
    either side, where one term more or fewer would change the answer;
  - random points of the band where the terms fall slowly (n = 1 or 2, x up
    to 0.001) with p within a few units of the sixth decimal of the limit,
    which gen_slow_tail.py leaves out (it draws no point whose pass ends
    within 2% of the cap).
A point is kept only where that ratio lies further than 1e-4 of itself from
1e-8 (the program forms it from the terms' logarithms, within a factor
1.00001) and (1 - p) x / p further than 1e-6 of itself from an integer (the
direction of the sum is then that of the exact quotient). Expected:
"NOT CONVERGED", else the tail (one minus the terms below n, as in
gen_accuracy.py) within the readme's bound for a tail.

Rerun from the repository root (needs mpmath, Debian's python3-mpmath):
    python3 tests/programs/FENWORIC/reference/gen_pass_cap.py
"""
import math
import os
import random
import sys

from mpmath import exp, log, loggamma, mp, mpf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from accuracy_lines import expect_line, typed  # noqa: E402
from accuracy_table import write_table  # noqa: E402
from gen_accuracy import BOUNDS, tail, term_commands  # noqa: E402

mp.dps = 50
LAST = 20000      # the pass's terms are n ... n + LAST
EPS = mpf("1e-8")
MARGIN = mpf("1e-4")


def last_ratio(x, n, p):
    """N(x,n+LAST,p) / N(x,n,p)."""
    x, p = mpf(x), mpf(p)
    return exp(loggamma(x + n + LAST) - loggamma(x + n) - loggamma(n + LAST + 1) + loggamma(n + 1)
               + LAST * log(1 - p))


def quotient(x, p):
    x, p = mpf(x), mpf(p)
    return (1 - p) * x / p


def upward(x, n, p):
    return n >= int(math.floor(quotient(x, p)))


def clear(x, n, p):
    """The ratio and the quotient far enough from their edges."""
    r = last_ratio(x, n, p)
    q = quotient(x, p)
    near_integer = q >= 1 and abs(q - round(q)) <= mpf("1e-6") * q
    return abs(r / EPS - 1) > MARGIN and not near_integer


def not_converged(x, n, p):
    return upward(x, n, p) and last_ratio(x, n, p) >= EPS


def p_text(k):
    return typed(k * 1e-6, 8)


def limit(x, n):
    """The first p (in units of 1e-6) whose upward pass from n shows a value."""
    k = int(math.floor((math.log(1e8) + math.log(n / (n + LAST))) / LAST * 1e6)) - 5
    while last_ratio(x, n, p_text(k)) >= EPS:
        k += 1
    while k > 1 and last_ratio(x, n, p_text(k - 1)) < EPS:
        k -= 1
    return k


def each_side():
    pts = []
    xs = {1: ["0.000001", "0.0001", "0.0006"], 2: ["0.000001", "0.0001", "0.001"],
          1000: ["0.000001", "0.0001", "0.001", "0.1", "0.5", "0.9", "0.906"]}
    for n in (1, 2, 3, 4, 5, 10, 20, 50, 100, 200, 500, 1000):
        for x in xs.get(n, ["0.000001", "0.0001", "0.001"]):
            k = limit(x, n)
            pair = [(n, x, p_text(k - 1)), (n, x, p_text(k))]
            if all(upward(x, n, p) and clear(x, n, p) for n, x, p in pair):
                pts += pair
    return pts


def named():
    pts = [(1, "0.000001", "0.00033")]
    pts += [(n, "0.000012", "0.000427") for n in (1, 2, 3, 5, 10, 100, 500, 1000)]
    # At x = 0.001 the sum from n below m runs downward: a value at any p.
    pts += [(1, "0.001", "0.00031"), (2, "0.001", "0.00031"), (1, "0.001", "0.0004"), (2, "0.001", "0.0004")]
    return [pt for pt in pts if clear(pt[1], pt[0], pt[2])]


def one_term_either_way():
    """x where the last term lies within 1.5e-4 to 4.5e-4 of 1e-8 of the
    first, on either side: a pass one term longer (whose last term is
    smaller by the factor (1 - p)(x + n + 20000)/(n + 20001), about
    1 - 5e-4) or one term shorter would answer otherwise. The ratio rises
    with x (by the factor 1 + ln((n + 20000)/n) dx), so x is found by
    bisection at the first p that shows a value for x = 0.000001."""
    pts = []
    for n in (1, 2, 5, 100, 1000):
        p = p_text(limit("0.000001", n))
        for side in (1, -1):
            target = EPS * (1 + side * mpf("3e-4"))
            lo, hi = mpf("0.000001"), mpf("0.9")
            for _ in range(60):
                mid = (lo + hi) / 2
                if last_ratio(mid, n, p) < target:
                    lo = mid
                else:
                    hi = mid
            x = "%.6f" % float(lo)
            off = (last_ratio(x, n, p) / EPS - 1) * side
            if mpf("1.5e-4") < off < mpf("4.5e-4") and upward(x, n, p) and clear(x, n, p):
                pts.append((n, x, p))
    return pts


def list_rows():
    """The lists of the tail over n = 0 ... 999 the readme times: the last
    row that gives a value, the first that ends "NOT CONVERGED" and the
    last row. The ratio rises with n, so the rows from that first one on
    all end so (776, 756 and 903 of the 1000 rows)."""
    pts = []
    for x, p in (("0.02", "0.0007"), ("0.001", "0.0007"), ("0.000001", "0.000654")):
        first = next(n for n in range(1, 1000) if not_converged(x, n, p))
        assert all(not_converged(x, n, p) for n in range(first, 1000))
        pts += [pt for pt in ((first - 1, x, p), (first, x, p), (999, x, p)) if clear(pt[1], pt[0], pt[2])]
    return pts


def near_limit(rng, count):
    pts = []
    while len(pts) < count:
        n = rng.randint(1, 2)
        x = typed(10 ** rng.uniform(-6, -3), 8)
        k = limit(x, n) + rng.randint(-3, 2)
        p = p_text(k)
        if (n, x, p) not in pts and upward(x, n, p) and clear(x, n, p):
            pts.append((n, x, p))
    return pts


def expected(pt):
    n, x, p = pt
    return "NOT CONVERGED" if not_converged(x, n, p) else expect_line(tail(n, x, p), BOUNDS["tail"])


def main():
    rng = random.Random(97)
    cases = []
    for title, pts in (("each side of the limit of p, n from 1 to 1000", each_side()),
                       ("the readme's points, and sums from n below m", named()),
                       ("the last term within 4.5e-4 of 1e-8 of the first, either side", one_term_either_way()),
                       ("lists from n = 0: where their rows begin to end NOT CONVERGED", list_rows()),
                       ("the band, p within a few units of the sixth decimal of the limit", near_limit(rng, 60))):
        cases.append((title, term_commands(pts, True), [expected(pt) for pt in pts]))
    write_table(os.path.join(HERE, "..", "scripts", "tail_pass_cap.table"),
                ["FENWORIC, the tail where its upward pass reaches its last allowed term",
                 "(n + 20000): \"NOT CONVERGED\" where that term is still 1e-8 or more of the",
                 "first, else the value within the readme's bound. Generated by",
                 "reference/gen_pass_cap.py."],
                cases)


if __name__ == "__main__":
    main()
