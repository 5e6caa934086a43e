#!/usr/bin/env python3
"""Accuracy tables of KOSTRAVI: scripts/accuracy_exact.table against Python
fractions, scripts/accuracy_approximate.table against mpmath.

Exact mode: random whole m over the whole range (-200 ... 400) and n from
1 to 200, and m with up to seven decimals and small n, each kept where the
value ends within 900 places and has at most 64 digits (so that the result
box shows it); the expected text is the exact decimal of the fraction
m(m-1)...(m-n+1)/n!, m read as typed, right-aligned in the box's 67
characters, and must match digit for digit.

Approximate mode: random m (whole and not) and n over the whole range,
m next to the whole numbers 0 ... n-1 (where the value vanishes at the
whole number itself: "0E+00"), and the largest values (m = 400, n = 200).
The reference is mpmath's product at 40 digits for m as typed (the mode
forms each factor m - i from the decimal); each printed
value must lie within half a unit of its seventh digit plus the readme's
bound, 5e-11 relative (the same figure as the kernel's header).

    /usr/bin/python3 tests/programs/KOSTRAVI/reference/gen_accuracy.py [--measure RUNNER]
"""
import os
import random
import subprocess
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

from mpmath import mp, mpf, nstr

mp.dps = 40
getcontext().prec = 2000
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
REL = 5e-11


def exact_value(tm, n):
    m = Fraction(Decimal(tm))
    v = Fraction(1)
    for i in range(n):
        v = v * (m - i) / (i + 1)
    return v


def exact_text(v):
    """The decimal of v if it ends within 900 places and has at most 64
    digits, else None."""
    d = v.denominator
    for p in (2, 5):
        while d % p == 0:
            d //= p
    if d != 1:
        return None
    s = format(Decimal(v.numerator) / Decimal(v.denominator), "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if len(s.split(".")[-1]) > 900 or sum(c.isdigit() for c in s) > 64:
        return None
    return s.rjust(67)


def mtext(m):
    s = format(Decimal(repr(float(m))), "f")
    if "." in s:
        whole, frac = s.split(".")
        s = whole + "." + frac[:7]
        s = s.rstrip("0").rstrip(".")
    return s[:9]


def half_unit(v):
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    return mpf("5e-7") / mpf(s.split("e")[0])


def exact_points(rng):
    pts = []
    while len(pts) < 150:
        m, n = str(rng.randint(-200, 400)), rng.randint(1, 200)
        if exact_text(exact_value(m, n)) is not None:
            pts.append((m, n))
    tries = 0
    while len(pts) < 220 and tries < 100000:
        tries += 1
        m = mtext(rng.choice((rng.uniform(-200, 400), rng.uniform(-3, 3), rng.randint(-200, 400) + 0.5)))
        n = rng.randint(1, 12)
        if -200 <= float(m) <= 400 and exact_text(exact_value(m, n)) is not None:
            pts.append((m, n))
    pts += [(m, n) for m, n in (("400", 200), ("-200", 1), ("0.1", 1), ("-0.5", 3), ("0", 5))
            if exact_text(exact_value(m, n)) is not None]
    return pts


def approx_points(rng):
    pts = []
    for _ in range(150):
        pts.append((mtext(rng.uniform(-200, 400)), rng.randint(1, 200)))
    for _ in range(40):
        pts.append((str(rng.randint(-200, 400)), rng.randint(1, 200)))
    for _ in range(30):
        n = rng.randint(2, 200)
        k = rng.randint(0, n - 1)
        pts.append((mtext(k + rng.choice((-1, 1)) * 10 ** rng.uniform(-7, -1)), n))
        pts.append((str(k), n))
    pts += [("400", 200), ("-200", 200), ("399.99999", 200), ("0.0000001", 200)]
    return [(m, n) for m, n in pts if -200 <= float(m) <= 400]


def near_whole_points():
    """m next to a whole number j, typed to as many places as nine
    characters allow, n beyond j: the factor m - j is small, and its error
    in a double reaches 2.2e-9 of it. The first points are ones whose
    seventh digit that error moves (found comparing mpmath at the double m
    with mpmath at the decimal)."""
    pts = [("64.999997", 79), ("65.999998", 95), ("47.999996", 82), ("8.0000002", 21), ("77.999998", 88),
           ("81.999997", 119), ("4.9999999", 8), ("3.0000001", 5), ("1.0000001", 10)]
    rng = random.Random(72)
    while len(pts) < 60:
        j = rng.randint(1, 199)
        places = 8 - len(str(j))
        m = "%.*f" % (places, j + rng.choice((-1, 1)) * rng.randint(1, 9) * 10 ** -places)
        pts.append((m, rng.randint(j + 1, min(200, j + 40))))
    return pts


def script(exact, pts):
    lines = [] if exact else ["click 108"]
    for m, n in pts:
        lines += ["paste 102 " + m, "select 101 %d" % (n - 1), "click 107", "print 103"]
    return lines


def approx_true(m, n):
    M = mpf(m)
    v = mpf(1)
    for i in range(n):
        v = v * (M - i) / (i + 1)
    return v


def main():
    rng = random.Random(71)
    ex, ap = exact_points(rng), approx_points(rng)
    if "--measure" in sys.argv:
        runner = sys.argv[sys.argv.index("--measure") + 1]
        out = subprocess.run([runner, "KOSTRAVI"], input="\n".join(script(True, ex)) + "\n", capture_output=True,
                             text=True).stdout.split("\n")
        bad = [(m, n, o) for (m, n), o in zip(ex, out) if o != exact_text(exact_value(m, n))]
        print("exact:", len(ex), "points,", len(bad), "differ", bad[:3])
        out = subprocess.run([runner, "KOSTRAVI"], input="\n".join(script(False, ap)) + "\n", capture_output=True,
                             text=True).stdout.split("\n")
        worst, at = 0, None
        for (m, n), o in zip(ap, out):
            v = approx_true(m, n)
            if v == 0:
                if o != "0E+00":
                    print("  not zero", m, n, o)
                continue
            e = abs(mpf(o.replace("E", "e")) / v - 1) - half_unit(v)
            if e > worst:
                worst, at = e, (m, n, o, nstr(v, 10))
        print("approximate:", len(ap), "points, worst", worst, at)
        return
    out = ["# KOSTRAVI: exact mCn against Python fractions, written by",
           "# reference/gen_accuracy.py. Every digit must match.", "",
           "=== exact values (%d points)" % len(ex)] + script(True, ex) + ["--- expected"]
    out += [exact_text(exact_value(m, n)) for m, n in ex]
    with open(os.path.join(SCRIPTS, "accuracy_exact.table"), "w") as f:
        f.write("\n".join(out) + "\n")
    out = ["# KOSTRAVI: approximate mCn against mpmath, written by",
           "# reference/gen_accuracy.py. Each printed value within half a unit of",
           "# its seventh digit plus the readme's bound, 5e-11 relative."]
    for title, pts in (("approximate values (%d points)" % len(ap), ap),
                       ("m next to a whole number", near_whole_points())):
        out += ["", "=== " + title] + script(False, pts) + ["--- expected"]
        for m, n in pts:
            v = approx_true(m, n)
            out.append("0E+00" if v == 0 else "~ %s rel %s" % (nstr(v, 17), nstr(REL + half_unit(v), 3)))
    with open(os.path.join(SCRIPTS, "accuracy_approximate.table"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
