#!/usr/bin/env python3
"""Accuracy tables of WUNDRAFE against mpmath: scripts/accuracy_p.table and
scripts/accuracy_q.table, Ferrers' P^u_v(x) and Q^u_v(x) (mpmath legenp and
legenq, type 2, at 30 digits, at the decimals typed).

The bound is the readme's: the seven digits are right to within 1e-13
relative beyond the rounding of the seventh digit (each line's bound is
that half unit plus the figure), for P and Q alike; where the 80-bit
expansions cancel (the order next to the degree near x = 0, high degree
just above x = 0.5, Q below x = 0 next to a half-integer degree, next to a
zero) the value is computed again at a higher precision, and no point is
refused any more. Points:
u, v random in [0, 50] with u < v + 1 (a fifth of them integer orders),
x uniform in (-1, 1), dense within 0.01 of the switch at x = 0.5 (where
both expansions cancel at high degree), towards x = -1 and 1, and from 0.5
to 0.75 at degrees above 40, and with the order next to the degree near
x = 0, where the halves in x^2 cancel. Points
whose value the program refuses ("ERROR": its error estimate exceeds 1e-4
of the value) are listed in REFUSED and left out. Then, for Q below x = 0,
where the expansions cancel and the reflection to -x is taken: every
integer order with a half-integer degree at x from next to -1 to next to
0 and at the switch x = -0.5, degrees next to a half-integer, non-integer
orders at half-integer degrees, and the values the second sweep named.
mpmath's legenq there needs more working precision than its default
(maxprec).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/WUNDRAFE/reference/gen_accuracy.py
"""
import os
import random
import sys

from mpmath import mp, mpf, legenp, legenq

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import fixed_text as text, expect_line  # noqa: E402
mp.dps = 30

# (q, u, v, x) the program shows as "ERROR": none.
REFUSED = set()


def d(text):
    return mpf(text)


def points(q, seed):
    random.seed(seed)
    pts = [] if q else [("22", "47.0971", "0.504917")]
    if q:
        pts.append(("33.696", "45.5553", "0.502195"))
    def order_degree():
        while True:
            u = str(random.randint(0, 50)) if random.random() < 0.2 else text(random.uniform(0, 50), random.choice([1, 3, 4]))
            v = text(random.uniform(0, 50), random.choice([0, 1, 3, 4]))
            if float(v) > float(u) - 1:
                return u, v
    while len(pts) < 150:
        pts.append(order_degree() + (text(random.uniform(-1, 1), random.choice([2, 4, 6])),))
    while len(pts) < 250:
        pts.append(order_degree() + (text(0.5 + random.uniform(-0.01, 0.01), 6),))
    while len(pts) < 300:
        pts.append(order_degree() + (text(random.choice([-1, 1]) * (1 - 10 ** random.uniform(-4, -1)), 6),))
    while len(pts) < 400:  # high degree just above the switch: the worst cancellation shown
        u, v = text(random.uniform(0, 30), random.choice([1, 3, 4])), text(random.uniform(40, 50), 3)
        pts.append((u, v, text(random.uniform(0.5, 0.75), 5)))
    while len(pts) < 500:  # order next to the degree, x near 0: the x^2 halves cancel
        n = random.randint(10, 50)
        u = str(n) if random.random() < 0.5 else text(n + random.uniform(-0.5, 0.5), 3)
        v = text(n + random.uniform(-0.9, 2), 4)
        if float(v) > float(u) - 1 and float(u) <= 50 and float(v) <= 50:
            pts.append((u, v, text(random.uniform(-0.1, 0.1), 5)))
    pts = [p for p in pts if abs(float(p[2])) < 1 and (q,) + p not in REFUSED]
    # P's worst measured, at high degree above x = 0.5.
    return pts + (below_zero() if q else [("7", "48.5", "0.8")])


def below_zero():
    """Q below x = 0 where the expansions cancel."""
    rng = random.Random(75)
    pts = [("1", "0.5", "-0.999"), ("2", "1.5", "-0.95"), ("3", "4.5", "-0.98"), ("5", "4.5", "-0.9"),
           ("10", "9.5", "-0.7"), ("20", "19.5", "-0.5"), ("48", "49.5", "-0.5"), ("8", "7.5", "-0.7"),
           ("40", "41.5", "-0.5"), ("3", "2.5", "-0.9"), ("11.4", "27.5", "-0.999641")]
    pts += [("48", "49.5", x) for x in ("-0.95", "-0.9", "-0.8", "-0.7", "-0.6")]
    for u in (0, 1, 2, 3, 5, 7, 10, 16, 25, 33, 42, 49, 50):
        for v in sorted({max(u - 0.5, 0.5), min(u + 0.5, 49.5), min(u + 7.5, 49.5), 49.5}):
            for x in ("-0.999999" if u <= 5 else "-0.9999", "-0.99", "-0.5", "-0.4999", "-0.01"):
                pts.append((str(u), text(v, 1), x))
    pts.append(("7", "48.5", "-0.8"))
    for _ in range(40):  # degrees next to a half-integer, integer and other orders
        k = rng.randint(0, 49)
        v = text(k + 0.5 + rng.choice([-1, 1]) * 10 ** rng.uniform(-7, -1), 7)
        u = str(rng.randint(0, 50)) if rng.random() < 0.5 else text(rng.uniform(0, 50), 3)
        if float(u) < float(v) + 1 and 0 <= float(v) <= 50:
            pts.append((u, v, text(-(1 - 10 ** rng.uniform(-4, -0.3)), 6)))
    for _ in range(40):  # non-integer orders at half-integer degrees
        v = "%d.5" % rng.randint(0, 49)
        u = text(rng.uniform(0, min(50, float(v) + 1)), 3)
        if float(u) < float(v) + 1:
            pts.append((u, v, text(-(1 - 10 ** rng.uniform(-5, -0.3)), 6)))
    pts += [("2.796", "3.501", "-0.971952"), ("32", "33.49", "-0.999963")]
    return pts


def true_value(f, u, v, x):
    try:
        return f(d(v), d(u), d(x), type=2)
    except ValueError:
        return f(d(v), d(u), d(x), type=2, maxprec=40000)


def main():
    for q, name, bound in ((0, "p", "1e-13"), (1, "q", "1e-13")):
        pts = points(q, 71 + q)
        f = legenq if q else legenp
        with open(os.path.join(HERE, "..", "scripts", "accuracy_%s.table" % name), "w") as out:
            out.write("# WUNDRAFE, %s^u_v(x): every number shown within %s relative of mpmath's\n"
                      "# legen%s (type 2) at the typed decimals beyond the rounding of the seventh\n"
                      "# digit (written by reference/gen_accuracy.py).\n" % (name.upper(), bound, name))
            for i in range(0, len(pts), 100):
                chunk = pts[i:i + 100]
                out.write("\n=== %s, points %d to %d\n" % (name.upper(), i + 1, i + len(chunk)))
                if q:
                    out.write("click 109\n")
                for u, v, x in chunk:
                    out.write("paste 101 %s\npaste 102 %s\npaste 103 %s\nclick 108\nprint 104\n" % (u, v, x))
                out.write("--- expected\n")
                for u, v, x in chunk:
                    val = true_value(f, u, v, x)
                    out.write("0E+00\n" if val == 0 else expect_line(val, float(bound)) + "\n")


if __name__ == "__main__":
    main()
