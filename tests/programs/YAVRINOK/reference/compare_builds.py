#!/usr/bin/env python3
"""Old against new printed texts of YAVRINOK. The same points, typed as
decimals of at most nine characters within the limits, run through two
headless-calc builds; the script counts the identical texts and judges each
changed one against the true value at the decimals typed (mpmath): the true
value rounded to seven digits, nearer to it than the old text, or farther
(a fault, listed). It also counts the new texts that are not the true value
rounded, and their worst error beyond the rounding of the seventh digit.

    /usr/bin/python3 tests/programs/YAVRINOK/reference/compare_builds.py \\
        OLD-headless-calc NEW-headless-calc [--points N] [--seed S]

N points (default 20000), drawn in equal parts from: s and x at random over
the whole ranges (x uniform or uniform in its logarithm from 1e-7), in both
modes; s just above 1 with x next to an even number; x below 1e-3 with the
exponent 1/s; x next to a zero of As or Ac with the exponent 1/s (zeros
found here by mpmath); d = pi x^s / 2 from 15.9 to 40.
"""
import argparse
import math
import random
import subprocess
from decimal import Decimal

from mpmath import mp, mpf, mpc, exp, findroot, floor, gammainc, log10, nstr, pi, sinpi, sqrt

mp.dps = 60
HALF = ["1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"]


def integrals(reciprocal, s_text, x_text):
    s, x = mpf(s_text), mpf(x_text)
    if x == 0:
        return mpf(0), mpf(0)
    if s == 1:
        return 4 / pi * sinpi(x / 4) ** 2, 2 / pi * sinpi(x / 2)
    if reciprocal and s == 2:
        r = sqrt(x)
        h = pi * r / 2
        sh, ch = sinpi(r / 2), sinpi((r + 1) / 2)
        return 8 / pi ** 2 * (sh - h * ch), 8 / pi ** 2 * (h * sh + ch - 1)
    p = 1 / s if reciprocal else s
    e = 1 / p
    with mp.workdps(100):
        d = pi * x ** p / 2
        v = e * (2 / pi) ** e * exp(mpc(0, 1) * pi * e / 2) * gammainc(e, 0, mpc(0, -1) * d)
    return +v.imag, +v.real


def typed(v):
    """v as typed in nine characters at most, as many places as fit."""
    for places in range(8, -1, -1):
        t = "%.*f" % (places, v)
        if "." in t:
            t = t.rstrip("0").rstrip(".")
        if len(t) <= 9:
            return t
    return None


def rounded(v):
    """v rounded to seven significant digits, half up, as a Decimal."""
    if v == 0:
        return Decimal(0)
    k = int(floor(log10(abs(v))))
    digits = int(floor(abs(v) / mpf(10) ** (k - 6) + mpf("0.5")))
    return Decimal(digits if v > 0 else -digits).scaleb(k - 6)


def is_rounded(text, v):
    """Whether the text is v rounded to seven digits."""
    try:
        return Decimal(text) == rounded(v)
    except Exception:
        return False


def value(text):
    try:
        return mpf(text)
    except Exception:
        return None


def zeros_of(s_text):
    s = mpf(s_text)
    out = []
    with mp.workdps(30):
        hmax = pi / 2 * mpf(1000) ** (1 / s)
        n = 300
        xs = [(2 * (hmax * i / n) / pi) ** s for i in range(1, n + 1)]
        vals = [integrals(True, s_text, str(x)) for x in xs]
        for k in (0, 1):
            for i in range(1, n):
                if vals[i - 1][k] * vals[i][k] < 0:
                    out.append(float(findroot(lambda t: integrals(True, s_text, t)[k], (xs[i - 1], xs[i]),
                                              solver="illinois")))
    return out


def points(n, rng):
    zeros = [(s, z) for s in HALF for z in zeros_of(s)]
    kinds = 5
    out = []
    while len(out) < n:
        k = len(out) % kinds
        if k == 0:
            rec = rng.random() < 0.5
            s = rng.choice(HALF) if rec else typed(rng.uniform(1, 5))
            x = math.exp(rng.uniform(math.log(1e-7), math.log(1000))) if rng.random() < 0.6 else rng.uniform(0, 1000)
            p = (int(rec), s, typed(x))
        elif k == 1:
            s = typed(1 + 10 ** rng.uniform(-7, -1))
            x = 2 * rng.randint(1, 500) + rng.choice((-1, 1)) * 10 ** rng.uniform(-7, -1)
            p = (0, s, typed(x))
        elif k == 2:
            p = (1, rng.choice(HALF), typed(math.exp(rng.uniform(math.log(1e-7), math.log(1e-3)))))
        elif k == 3:
            s, z = rng.choice(zeros)
            p = (1, s, typed(z + rng.choice((-1, 1)) * 10 ** rng.uniform(-9, -2)))
        else:
            s = typed(rng.uniform(1, 5))
            p = (0, s, typed((2 * rng.uniform(15.9, 40) / math.pi) ** (1 / float(s))))
        if p[1] is not None and p[2] is not None and 0 <= float(p[2]) <= 1000 and 1 <= float(p[1]) <= 5:
            out.append(p)
    return out


def run(binary, pts, chunk=500):
    texts = []
    for i in range(0, len(pts), chunk):
        lines, mode = [], 0
        for rec, s, x in pts[i:i + chunk]:
            if rec != mode:
                lines.append("click 109")
                mode = rec
            lines += ["paste 101 " + x, "paste 102 " + s, "click 108", "print 103", "print 104"]
        got = subprocess.run([binary, "YAVRINOK"], input="\n".join(lines) + "\n", capture_output=True,
                             text=True).stdout.splitlines()
        assert len(got) == 2 * len(pts[i:i + chunk])
        texts += [(got[2 * j], got[2 * j + 1]) for j in range(len(got) // 2)]
    return texts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=20000)
    ap.add_argument("--seed", type=int, default=84)
    a = ap.parse_args()
    pts = points(a.points, random.Random(a.seed))
    old, new = run(a.old, pts), run(a.new, pts)
    same = changed = true = nearer = farther = wrong_new = 0
    worst = (mpf(0), None)
    for p, to, tn in zip(pts, old, new):
        vals = integrals(*p)
        for k in (0, 1):
            v, o, n = vals[k], to[k], tn[k]
            nv = value(n)
            if not is_rounded(n, v):
                wrong_new += 1
                print("not the true value rounded:", p, "As" if k == 0 else "Ac", n, "true", nstr(v, 15))
                if nv is not None and v != 0:
                    half = mpf(5) * mpf(10) ** (int(floor(log10(abs(nv)))) - 7)
                    e = max(mpf(0), abs(nv - v) - half) / abs(v)
                    if e > worst[0]:
                        worst = (e, (p, "As" if k == 0 else "Ac", n, nstr(v, 12)))
            if o == n:
                same += 1
                continue
            changed += 1
            ov = value(o)
            if is_rounded(n, v):
                true += 1
            elif nv is not None and ov is not None and abs(nv - v) < abs(ov - v):
                nearer += 1
            else:
                farther += 1
                print("farther:", p, "As" if k == 0 else "Ac", "old", o, "new", n, "true", nstr(v, 12))
    print("%d points, %d texts: %d the same, %d changed (%d the true value rounded, %d nearer, %d farther)"
          % (len(pts), 2 * len(pts), same, changed, true, nearer, farther))
    print("new texts not the true value rounded: %d; worst beyond the rounding of the seventh digit: %s %s"
          % (wrong_new, nstr(worst[0], 3), worst[1]))


if __name__ == "__main__":
    main()
