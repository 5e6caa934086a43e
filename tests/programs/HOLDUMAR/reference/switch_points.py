"""Typed points at HOLDUMAR's two switches, for gen_switches.py (the
tables) and sweep_switches.py (old against new).

  half_band_points   z <= 2.2 and x < z + 1 where the lower part g(x,z)
                     lies between half of the true Gamma(z) and half of the
                     log-gamma polynomial's Gamma(z) (the program's), both
                     ends included: the switch between G by its own formula
                     and G as Gamma(z) minus g;
  z_plus_one_points  x = z + 1 exactly as typed: the switch between the
                     series and the continued fraction.

Points are texts of at most nine characters, as the edits take them.
"""
import math
import os
import sys
from decimal import Decimal

from mpmath import mp, mpf, exp, gamma, gammainc

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402


def lower_at(z, target):
    """x with g(x, z) = target (0 < target < Gamma(z)), by Newton's method
    on ln g against ln x."""
    with mp.workdps(40):
        x = min((target * z) ** (1 / z), z + 1)  # g ~ x^z / z for small x
        for _ in range(100):
            g = gammainc(z, 0, x)
            step = (mp.log(g) - mp.log(target)) * g / (x ** z * exp(-x))
            x_new = x * exp(-step)
            if abs(x_new / x - 1) < mpf("1e-30"):
                return x_new
            x = x_new
    raise ArithmeticError((z, target))


def half_band(tz):
    """(lo, hi, which): the x band between the two halves for the typed z;
    which is "poly above" where the polynomial's Gamma(z) is the larger."""
    z = mpf(tz)
    true_half = gamma(z) / 2
    poly_half = exp(mpf(log_gamma_poly(float(tz)))) / 2
    a, b = lower_at(z, true_half), lower_at(z, poly_half)
    return min(a, b), max(a, b), ("poly above" if poly_half > true_half else "poly below")


def half_band_points(rng, n, per_z=3, which=None):
    """n points (tx, tz) in the band, at most per_z of each z, z random with
    seven places in [0.05, 2.2]; which: only bands of that kind."""
    pts = []
    while len(pts) < n:
        tz = "%.7f" % rng.uniform(0.05, 2.2)
        lo, hi, kind = half_band(tz)
        if which and kind != which:
            continue
        first, last = int(mp.ceil(lo * 10 ** 7)), int(mp.floor(hi * 10 ** 7))
        ks = list(range(first, last + 1))
        rng.shuffle(ks)
        for k in ks[:per_z]:
            tx = str(Decimal(k) / 10 ** 7)
            if float(tx) < float(tz) + 1 and len(tx) <= 9:
                pts.append((tx, tz))
    return pts[:n]


def z_plus_one_points(rng, n):
    """n points (tx, tz) with x = z + 1 exactly, with as many places as x's
    nine characters take: z uniform up to 2.2 (where G on the series side
    comes from its own formula), uniform from 2.2 to 10 (where it is
    Gamma(z) minus g, and where z + 1 in doubles lies above x most often)
    and log-uniform from 1e-7 to 1999, in turn."""
    pts = []
    while len(pts) < n:
        k = len(pts) % 3
        z = rng.uniform(0, 2.2) if k == 0 else rng.uniform(2.2, 10) if k == 1 else \
            10 ** rng.uniform(-7, math.log10(1999))
        places = min(7, 9 - len(str(int(z + 1))) - 1)
        tz = ("%.*f" % (places, z)).rstrip("0").rstrip(".")
        if not tz or float(tz) == 0:
            continue
        tx = str(Decimal(tz) + 1)
        pts.append((tx, tz))
    return pts
