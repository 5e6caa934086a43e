#!/usr/bin/env python3
"""NUVELTRA next to the pole x = 1, against mpmath at the decimals typed.

Next to x = 1 the value depends sharply on x - 1: Z(x, a) is about
1/(x - 1) - psi(a), and with a small the first term a^-x (about 1/a) cancels
the pole's 1/(x - 1) along a = 1 - x, where Z is about ln a. The program
takes x - 1 and 1 - x - a from the decimals typed; this compares it with
mpmath's zeta(x, a) and zeta(x, a, 1) at 40 digits for those decimals (not
for the doubles nearest them, which differ by 1e-9 relative at x =
0.9999999).

Points, typed with at most seven places as the nine-character edits take
them, on both sides of 1:
  - along a = 1 - x: 1 - x = k 1e-7 (k = 1 ... 30) and from 3e-6 up to 1/2
    in logarithmic steps, with a = |1 - x| + j 1e-7 (j = -3 ... 3);
  - random: 1 - x = +-10^U(-7, log10 0.5), a log-uniform on [1e-7, 10],
    half of them with a within a factor 10 of |1 - x|;
  - next to the zeros: for x < 1 and a < 1/2, Z(x, a) crosses zero where
    1 - x is about a (a + a^2 ln a), and dZ/dx where (1 - x)^2 is about
    a / |ln a|; seven typed x on each side of each zero.

Writes
  near1.txt               the kernel test's sweep: mode x a value scale
                          (scale: the size of the sum's largest pieces, the
                          first term and the pole's terms)
  ../scripts/near1.table  the program through headless-calc: the issue's
                          figures and a sample of the sweep, each within
                          the readme's bound beyond the rounding of the
                          seventh digit (relative, or next to a zero
                          absolute, a fraction of the scale)

    /usr/bin/python3 tests/programs/NUVELTRA/reference/gen_near1.py
"""
import os
import random
import sys

from mpmath import mp, mpf, zeta, log, fabs, findroot, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line, shown_half_unit  # noqa: E402

# The readme's bounds next to x = 1, beyond the rounding of the seventh
# digit: relative, and next to a zero absolute as a fraction of the scale.
REL = mpf("1e-12")
ABS_OF_SCALE = mpf("2e-17")


def typed(v):
    """v as typed: seven places, trailing zeros dropped."""
    s = "%.7f" % v
    return s.rstrip("0").rstrip(".")


def value(mode, x, a):
    return zeta(mpf(x), mpf(a), mode)


def scale(mode, x, a):
    """The size of the sum's largest pieces: the first term and the pole's
    terms (N = a + 32)."""
    x, a = mpf(x), mpf(a)
    N = a + 32
    if mode == 0:
        return a ** -x + N ** (1 - x) / fabs(x - 1)
    return fabs(log(a)) * a ** -x + log(N) * N ** (1 - x) / fabs(x - 1) + N ** (1 - x) / (x - 1) ** 2


def keep(pts, x, a):
    tx, ta = typed(x), typed(a)
    if len(tx) <= 9 and len(ta) <= 9 and 0 < float(ta) <= 10 and 0 < float(tx) <= 100 and float(tx) != 1:
        pts.append((tx, ta))


def diagonal():
    ds = [k * 1e-7 for k in range(1, 31)]
    v = 3e-6
    while v < 0.5:
        ds.append(float(typed(v)))
        v *= 1.25
    ds.append(0.5)
    pts = []
    for d in ds:
        for j in range(-3, 4):
            for side in (-1, 1):
                keep(pts, 1 - side * d, d + j * 1e-7)
    return pts


def random_points(rng, n):
    pts = []
    while len(pts) < n:
        d = 10 ** rng.uniform(-7, -0.30103)
        side = rng.choice((-1, 1))
        if rng.random() < 0.5:
            a = d * 10 ** rng.uniform(-1, 1)
        else:
            a = 10 ** rng.uniform(-7, 1)
        if a >= 1e-7:
            keep(pts, 1 - side * d, a)
    return pts


def zeros():
    """Typed x next to the zeros of Z and dZ/dx in x, 1/2 < x < 1."""
    pts = {0: [], 1: []}
    for e in range(-70, -2):
        a = float(typed(10 ** (e / 10)))
        for mode in (0, 1):
            guess = a if mode == 0 else (a / abs(float(log(a)))) ** 0.5
            if guess >= 0.5 or guess < 2e-7:
                continue
            try:
                x0 = findroot(lambda t: zeta(t, a, mode), 1 - guess)
            except (ValueError, ZeroDivisionError):
                continue
            if not 0.5 < x0 < 1:
                continue
            for k in range(-7, 8):
                keep(pts[mode], float(x0) + k * 1e-7, a)
    return pts


def main():
    rng = random.Random(80)
    base = diagonal() + random_points(rng, 1200)
    near_zero = zeros()
    rows = []
    for mode in (0, 1):
        seen = set()
        for tx, ta in base + near_zero[mode]:
            if (tx, ta) in seen:
                continue
            seen.add((tx, ta))
            rows.append((mode, tx, ta, value(mode, tx, ta), scale(mode, tx, ta)))
    with open(os.path.join(HERE, "near1.txt"), "w") as out:
        out.write("# mode x a value scale (mpmath at the decimals, 40 digits)\n")
        for mode, tx, ta, v, s in rows:
            out.write("%d %s %s %s %s\n" % (mode, tx, ta, nstr(v, 25), nstr(s, 6)))

    # The table: the two figures, then every point along a = 1 - x
    # with |1 - x| up to 1e-6, a sample of the rest and of the zeros.
    figures = [("0.9999999", "0.0000001"), ("0.9999998", "0.0000002")]
    sample = rng.sample
    cases = []
    for mode in (0, 1):
        title = "dZ(x,a)/dx" if mode else "Z(x,a)"
        close = [p for p in base[:len(diagonal())] if abs(1 - float(p[0])) <= 1.05e-6]
        pick = figures + close
        pick += sample([p for p in base if abs(1 - float(p[0])) > 1.05e-6], 80)
        pick += sample(near_zero[mode], min(40, len(near_zero[mode])))
        out, exp, seen = ["click 108"] if mode else [], [], set()
        for tx, ta in pick:
            if (tx, ta) in seen:
                continue
            seen.add((tx, ta))
            v = value(mode, tx, ta)
            out += ["paste 101 " + tx, "paste 102 " + ta, "click 107", "print 103"]
            exp.append(expect_line(v, REL))
        cases.append(("%s next to x = 1 (%d points)" % (title, len(exp)), out, exp))
    lines = ["# NUVELTRA next to the pole x = 1 against mpmath at the decimals typed,",
             "# written by reference/gen_near1.py. Each printed value within half a",
             "# unit of its seventh digit plus the readme's bound there: %s relative," % nstr(REL, 3),
             "# next to the zeros too (the kernel sums again at a higher precision there)."]
    for title, out, exp in cases:
        lines += ["", "=== " + title] + out + ["--- expected"] + exp
    with open(os.path.join(SCRIPTS, "near1.table"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
