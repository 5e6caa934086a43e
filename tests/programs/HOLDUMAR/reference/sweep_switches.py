#!/usr/bin/env python3
"""HOLDUMAR's printed texts old against new: random points over the whole
input limits in each mode, and the points of its two switches, run through
two headless-calc binaries; every text that differs is compared with mpmath
at the decimals typed.

    /usr/bin/python3 tests/programs/HOLDUMAR/reference/sweep_switches.py OLD NEW [--seed N] [--points N]

Regions:
  whole    random x and z over 0 <= x <= 10000, 0 < z <= 2000 (uniform and
           log-uniform), in each of the three modes;
  half     z <= 2.2 and x where the lower part g(x,z) lies between half of
           the true Gamma(z) and half of the log-gamma polynomial's Gamma(z),
           G and g modes;
  z+1      x = z + 1 exactly, as typed, G and g modes.

For each region and mode it prints the number of points, of texts that
differ (value and ratio apart), and of those how many new texts are the
true value rounded, nearer the truth than the old, as near, or farther;
then the worst relative error of the new value texts beyond the rounding
of the seventh digit, per branch of the method. Each farther text is
printed with its point.
"""
import argparse
import math
import os
import random
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from decimal import Decimal

from mpmath import mp, mpf, gamma, gammainc, log10, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, typed_text  # noqa: E402
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402
from switch_points import half_band_points, z_plus_one_points  # noqa: E402

MODES = {"complete": [], "G": ["click 108"], "g": ["click 108", "click 109"]}


def run(exe, mode, pts):
    """(value, ratio) texts of each point (tx, tz)."""
    lines = list(MODES[mode])
    for tx, tz in pts:
        if mode != "complete":
            lines.append("paste 101 " + tx)
        lines += ["paste 102 " + tz, "click 107", "print 103", "print 115"]
    out = subprocess.run([exe, "HOLDUMAR"], input="\n".join(lines) + "\n", capture_output=True,
                         text=True).stdout.split("\n")
    return [(out[2 * i], out[2 * i + 1]) for i in range(len(pts))]


def typed(v):
    """v as typed into an edit of nine characters: positional, as many
    places as fit."""
    for dec in range(7, -1, -1):
        t = typed_text(v, dec)
        if t is not None:
            return t
    raise ValueError(v)


def whole_points(rng, n):
    pts = []
    while len(pts) < n:
        k = len(pts) % 4
        z = rng.uniform(0, 2000) if k in (0, 1) else 10 ** rng.uniform(-7, math.log10(2000))
        x = rng.uniform(0, 10000) if k in (0, 2) else 10 ** rng.uniform(-7, 4)
        if k == 3 and rng.random() < 0.5:
            x = rng.uniform(0, 2 * z + 2)  # around the switch x = z + 1
        tx, tz = typed(x), typed(z)
        if 0 <= float(tx) <= 10000 and 0 < float(tz) <= 2000:
            pts.append((tx, tz))
    return pts


def truth(mode, tx, tz):
    """(value, ratio) at the typed decimals."""
    z = mpf(tz)
    G = gamma(z)
    if mode == "complete":
        return G, mpf(1)
    x = mpf(tx)
    v = gammainc(z, 0, x) if mode == "g" else gammainc(z, x)
    return v, v / G


def rel(text, v):
    if text in ("ERROR", "") or v == 0:
        return None
    return abs(mpf(text.replace("E", "e")) / v - 1)


def rounded(v):
    return Rounded(log10(v)).text()


def same_number(a, b):
    try:
        return float(a) == float(b)
    except ValueError:
        return a == b


def branch(mode, tx, tz):
    """The method's branch for a point, as the new program takes it."""
    if mode == "complete":
        return "Gamma(z)"
    x, z = mpf(tx), mpf(tz)
    if x == 0:
        return "x = 0"
    series = Decimal(tx) - Decimal(tz) < 1
    if series == (mode == "g"):
        return "direct (series)" if series else "direct (fraction)"
    L = log_gamma_poly(float(tz))
    g = gammainc(z, 0, x)
    part = g if series else gammainc(z, x)
    if L - float(mp.log(part)) > 10 * math.log(10.0):
        return "negligible part"
    if series and float(tz) <= 2.2:
        half = min(mp.exp(L), gamma(z)) / 2
        return "own formula" if g >= half * (1 - mpf("1e-9")) else "complement z <= 2.2"
    return "complement" + (" z > 2.2" if series else "")


def compare(args):
    old, new, region, mode, pts = args
    a, b = run(old, mode, pts), run(new, mode, pts)
    res = {"points": len(pts), "changed": [0, 0], "exact": [0, 0], "nearer": [0, 0], "tie": [0, 0],
           "farther": [], "worst": {}}
    for (tx, tz), o, n in zip(pts, a, b):
        tv = None
        for i in (0, 1):
            if same_number(o[i], n[i]):
                continue
            res["changed"][i] += 1
            tv = tv or truth(mode, tx, tz)
            t = tv[i]
            eo, en = rel(o[i], t), rel(n[i], t)
            if n[i] == rounded(t):
                res["exact"][i] += 1
            elif en is not None and (eo is None or en < eo):
                res["nearer"][i] += 1
            elif en is not None and eo is not None and en == eo:
                res["tie"][i] += 1
            else:
                res["farther"].append((["value", "ratio"][i], tx, tz, o[i], n[i], nstr(t, 11)))
        if mode == "complete" and region == "whole":
            continue
        # The worst error of the new value and of its ratio beyond the
        # rounding, per branch.
        tv = tv or truth(mode, tx, tz)
        br = branch(mode, tx, tz)
        for i, what in ((0, ""), (1, ", ratio")):
            e = rel(n[i], tv[i])
            if e is None or (mode == "complete" and i == 1):
                continue
            half = mpf(5) * mpf(10) ** (int(mp.floor(log10(abs(tv[i])))) - 7) / abs(tv[i])
            beyond = max(e - half, mpf(0))
            w = res["worst"].get(br + what, (mpf(-1), None, 0))
            res["worst"][br + what] = (max(w[0], beyond), (tx, tz, n[i], nstr(tv[i], 11)) if beyond > w[0] else w[1],
                                       w[2] + 1)
    return region, mode, res


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--seed", type=int, default=93)
    ap.add_argument("--points", type=int, default=2000)
    ap.add_argument("--jobs", type=int, default=3)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    jobs = []
    for mode in ("complete", "G", "g"):
        pts = whole_points(rng, a.points)
        jobs += [(a.old, a.new, "whole", mode, pts[i:i + 250]) for i in range(0, len(pts), 250)]
    half = half_band_points(random.Random(a.seed + 1), 600)
    zp1 = z_plus_one_points(random.Random(a.seed + 2), 400)
    for mode in ("G", "g"):
        jobs += [(a.old, a.new, "half", mode, half[i:i + 100]) for i in range(0, len(half), 100)]
        jobs += [(a.old, a.new, "z+1", mode, zp1[i:i + 100]) for i in range(0, len(zp1), 100)]
    total = {}
    with ProcessPoolExecutor(a.jobs) as ex:
        for region, mode, r in ex.map(compare, jobs):
            t = total.setdefault((region, mode), {"points": 0, "changed": [0, 0], "exact": [0, 0],
                                                  "nearer": [0, 0], "tie": [0, 0], "farther": [], "worst": {}})
            t["points"] += r["points"]
            for k in ("changed", "exact", "nearer", "tie"):
                t[k] = [t[k][0] + r[k][0], t[k][1] + r[k][1]]
            t["farther"] += r["farther"]
            for br, w in r["worst"].items():
                tw = t["worst"].get(br, (mpf(-1), None, 0))
                t["worst"][br] = (max(tw[0], w[0]), w[1] if w[0] > tw[0] else tw[1], tw[2] + w[2])
    for (region, mode), t in total.items():
        print("%-5s %-8s %5d points; values changed %d (true rounded %d, nearer %d, as near %d), "
              "ratios changed %d (true rounded %d, nearer %d, as near %d), farther %d" % (
                  region, mode, t["points"], t["changed"][0], t["exact"][0], t["nearer"][0], t["tie"][0],
                  t["changed"][1], t["exact"][1], t["nearer"][1], t["tie"][1], len(t["farther"])))
        for f in t["farther"]:
            print("    farther %s at x=%s z=%s: old %s new %s true %s" % f)
        for br, (w, at, cnt) in sorted(t["worst"].items()):
            print("    %-22s %5d points, worst %s beyond the rounding at %s" % (br, cnt, nstr(w, 3), at))


if __name__ == "__main__":
    main()
