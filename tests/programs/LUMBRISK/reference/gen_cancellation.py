#!/usr/bin/env python3
"""Reference texts of LUMBRISK where its methods form a small value as the
difference of much larger ones, from mpmath (besselj, bessely at 40 digits,
at the doubles the program reads).

Two regions:
  near   N_v by recursion with 0 < |v - n| < 1e-4, n the nearest integer
         (the reflection formula divides by sin v pi there, and the
         recurrences run at a higher working precision);
  cancel J_v or N_v by integrals where the integrals' size
         S = (1/pi) int_0^pi |integrand| dth + |tails| exceeds 10 |value|.

Written:
  ../scripts/cancellation.table  the named cases, each with mpmath's text;
  cancellation.txt               the kernel test's grids, one row a point:
      near    v x text         random points in the near region
      beside  v x text         random points with 1e-4 < |v - n| < 1e-3
      cancel  J|N v x text     random points with S > 12 |value|
      keep    J|N v x value    random points with 2 |value| < S < 8 |value|
                               (the integrals' own value is kept there)
  The texts are mpmath's; a point whose seventh digit lies closer to a
  rounding boundary than the method's error bound is skipped.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/LUMBRISK/reference/gen_cancellation.py
"""
import os
import random
import sys

from mpmath import mp, mpf, besselj, bessely, quad, sin, cos, exp, sinh, pi, sqrt, nstr, linspace, log10

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, d, signed_etext  # noqa: E402


def value(kind, v, x):
    return besselj(v, x) if kind == "J" else bessely(v, x)


def amplitude(v, x):
    return sqrt(besselj(v, x) ** 2 + bessely(v, x) ** 2)


def size(kind, v, x):
    """S of the integral method: the theta integral of |integrand| over pi
    plus the tails' sizes (to a few digits)."""
    with mp.workdps(15):
        if kind == "J":
            g = lambda th: abs(cos(v * th - x * sin(th)))
        else:
            g = lambda th: abs(sin(x * sin(th) - v * th))
        s = quad(g, linspace(0, pi, 60)) / pi
        cuts = [0, 0.5, 1, 2, 4, 8, 16, 32, 64]
        minus = quad(lambda t: exp(-x * sinh(t) - v * t), cuts) / pi
        if kind == "J":
            if v != int(v):
                s += abs(sin(v * pi)) * minus
        else:
            if 2 * v != int(2 * v) or v == int(v):
                s += abs(cos(v * pi)) * minus
            s += quad(lambda t: exp(v * t - x * sinh(t)), cuts) / pi
        return s


def near_error(v, x, val):
    """Margin from a rounding boundary for the texts of N near an integer
    order: 2e-9 of the amplitude plus 1e-12 (the bound of the interpolation
    in the order that came before the higher precision; kept so that the
    grid's points stay the same)."""
    return mpf("1e-12") + mpf("2e-9") * amplitude(v, x) / abs(val)


# The named cases: (kind, v, x, by recursion).
CASES = [
    ("N", "2.0000001", "1000", True, "near an integer order"),
    ("N", "0.0000001", "1000", True, "near an integer order"),
    ("N", "8.9999999", "699.72", True, "near an integer order"),
    ("N", "0.0000005", "7.086", True, "near an integer order, next to a zero"),
    ("N", "2.0001", "1000", True, "near an integer order"),
    ("N", "2", "1000", True, "unchanged: the integer route"),
    ("N", "-0.5", "0.0000001", False, "by integrals, the integrals cancel"),
    ("J", "2.5", "0.0000001", False, "by integrals, the integrals cancel"),
    ("N", "-2.5", "0.019", False, "by integrals, the integrals cancel"),
    ("J", "5", "0.001", False, "by integrals, the integrals cancel"),
    ("J", "1", "7", False, "by integrals next to a zero: the recursion, the same digits"),
]
# Kept by the integrals (S = 7.5 |value| and J_0.5(1)): the integrals' own
# six digits, as the program publishes them.
KEPT = [("N", "-0.5", "0.037", "1.534407E-01"), ("J", "0.5", "1", "6.713965E-01")]

lines = ["# LUMBRISK: where the methods form a small value as a difference of much",
         "# larger ones. N by recursion within 1e-4 of an integer order divides by",
         "# sin v pi ~ pi |v - n| and takes the higher working precision; by",
         "# integrals a value below 1/10 of the integrals' size comes from the",
         "# recursion. Written by reference/gen_cancellation.py (mpmath); the two",
         "# kept integral values are the integrals' own six digits.", ""]


def case_lines(kind, v, x, recursion, text, title):
    out = ["=== %s_%s(%s) %s: %s" % (kind, v, x, "by recursion" if recursion else "by integrals", title)]
    if not recursion:
        out.append("click 109")
    out += ["type 101 " + v, "type 102 " + x]
    if kind == "N":
        out.append("click 108")
    out += ["click 107", "print 103", "--- expected", text, ""]
    return out


for kind, v, x, rec, title in CASES:
    val = value(kind, d(v), d(x))
    # The named cases are kept whatever their margin; the margin is shown.
    text = signed_etext(val)
    margin = Rounded(log10(abs(val))).off_boundary()
    print("%s_%s(%s): %s, %.2g from a rounding boundary" % (kind, v, x, text, margin))
    lines += case_lines(kind, v, x, rec, text, title)
for kind, v, x, text in KEPT:
    lines += case_lines(kind, v, x, False, text, "unchanged: the integrals keep their value")
with open(os.path.join(SCRIPTS, "cancellation.table"), "w") as out:
    out.write("\n".join(lines))

rng = random.Random(63)
rows = ["# near|beside v x text; cancel J|N v x text; keep J|N v x value",
        "# (mpmath besselj / bessely, 40 digits; written by gen_cancellation.py)"]


def try_text(val, err):
    try:
        return signed_etext(val, False, err)
    except AssertionError:
        return None


def offset_grid(tag, lo, hi, count):
    """N by recursion at v = n +- 10^U(lo, hi), x = 10^U(-3, 3)."""
    done = 0
    while done < count:
        n = rng.randint(-100, 100)
        v = float(n + rng.choice((-1, 1)) * 10 ** rng.uniform(lo, hi))
        x = min(float(10 ** rng.uniform(-3, 3)), 1000.0)
        val = bessely(mpf(v), mpf(x))
        text = try_text(val, near_error(mpf(v), mpf(x), val))
        if text is None:
            continue
        rows.append("%s %r %r %s" % (tag, v, x, text))
        done += 1


offset_grid("near", -9, -4.0001, 40)
offset_grid("beside", -3.9, -3, 30)


def integral_candidate():
    kind = rng.choice("JN")
    if rng.random() < 0.5:
        # a small x
        v = round(rng.uniform(-3, 12), rng.choice((0, 1, 2, 3)))
        x = float(10 ** rng.uniform(-7, -0.5))
    else:
        # next to a zero of the function
        v = round(rng.uniform(-3, 8), rng.choice((0, 1, 2)))
        k = rng.randint(1, 8)
        z = float(mp.besseljzero(abs(mpf(v)), k) if kind == "J" else mp.besselyzero(abs(mpf(v)), k))
        x = float(z * (1 + rng.choice((-1, 1)) * 10 ** rng.uniform(-6, -1)))
    return kind, float(v), x


cancel = keep = 0
while cancel < 40 or keep < 25:
    kind, v, x = integral_candidate()
    if x <= 0 or x > 60:
        continue
    val = value(kind, mpf(v), mpf(x))
    if val == 0:
        continue
    ratio = size(kind, mpf(v), mpf(x)) / abs(val)
    if ratio > 12 and cancel < 40:
        err = mpf("1e-11") + mpf("2e-9") * amplitude(mpf(v), mpf(x)) / abs(val)
        text = try_text(val, err)
        if text is None:
            continue
        rows.append("cancel %s %r %r %s" % (kind, v, x, text))
        cancel += 1
    elif 2 < ratio < 8 and keep < 25:
        rows.append("keep %s %r %r %s" % (kind, v, x, nstr(val, 25)))
        keep += 1
with open(os.path.join(HERE, "cancellation.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")
