#!/usr/bin/env python3
"""Old against new printed text of TRIVALDO: the same random points, typed as
decimals of at most nine characters within 0 < x <= 10000, by series and by
numerical integration, run through two headless-calc builds; every text is
compared with mpmath (si, ci at 40 digits) at the decimal typed.

    /usr/bin/python3 tests/programs/TRIVALDO/reference/compare_builds.py \\
        OLD-headless-calc NEW-headless-calc [--points N] [--seed S] [--zeros]
        [--all-zeros] [--integration] [--upto X] [--jobs J]

Points (default 3000): x uniform over 0 ... 10000, over 0 ... 40, or uniform
in its logarithm from 1e-7 (--zeros: x within a relative 1e-10 to 1e-5 of a
zero of Ci, the zero found by findroot from its asymptotic place, and typed
with as many decimals as nine characters hold). --all-zeros instead takes,
next to every zero of Ci up to the largest x, every decimal the edit takes
(nine characters, ".61650545" below 1) where |Ci| is below about 1e-8, and
at least the two on either side: some 19,000 points up to 10000, the only
ones where an error of 3e-13 in Ci could reach 3e-5 of it. By series, or
with --integration by numerical integration. x at most --upto (default
10000; 2000 with --integration, for time); --jobs runs that many
headless-calc processes at once (default 1).
Prints, for Si and Ci, the counts of identical and changed texts, how many
of the changed ones the new text has nearer the true value, and how many
texts of each build are not the true value rounded (with the worst distance
beyond the rounding of the seventh digit, relative), and every changed text.
"""
import argparse
import math
import os
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from mpmath import mp, mpf, ci, si, cos, findroot, floor, nstr, pi

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import typed_text  # noqa: E402


def nine(x):
    """x typed with as many decimals as nine characters hold."""
    for dec in range(8, -1, -1):
        t = typed_text(x, dec)
        if t is not None and float(t) > 0:
            return t
    return None


def point(rng, hi):
    while True:
        r = rng.random()
        x = rng.uniform(0, hi) if r < 0.4 else rng.uniform(0, min(40, hi)) if r < 0.8 else 10 ** rng.uniform(-7, math.log10(hi))
        t = nine(x)
        if t and 0 < float(t) <= hi:
            return t


def ci_zero(k):
    """The k-th zero of Ci (k >= 1), from its asymptotic place (k - 1) pi
    plus 1 / ((k - 1) pi) beyond the first two."""
    if k <= 2:
        return findroot(ci, [mpf("0.6165"), mpf("3.3842")][k - 1])
    g = (k - 1) * pi
    return findroot(ci, g + 1 / g)


def zero_point(rng, hi):
    while True:
        k = rng.randint(1, max(2, int(hi / math.pi)))
        z = ci_zero(k)
        if not 0 < z <= hi:
            continue
        x = float(z) * (1 + rng.choice([-1, 1]) * 10 ** rng.uniform(-10, -5))
        t = nine(x)
        if t and 0 < float(t) <= hi:
            return t


def zero_band(hi):
    """Every decimal the edit takes next to each zero of Ci up to hi where
    |Ci| is below about 1e-8 (|x - z| <= 1e-8 z / |cos z|, the slope of Ci
    being cos z / z there), and at least the two on either side."""
    pts = []
    k = 1
    while True:
        z = ci_zero(k)
        if z > hi:
            return pts
        dec = 8 if z < 1 else 9 - len(str(int(z))) - 1
        unit = mpf(10) ** -dec
        w = max(2 * unit, mpf("1e-8") * z / abs(cos(z)))
        for m in range(int(floor((z - w) / unit)), int(floor((z + w) / unit)) + 2):
            t = ("%d" % m).rjust(dec + 1, "0")
            if dec:
                t = (t[:-dec] + "." + t[-dec:]).rstrip("0").rstrip(".")
            if t.startswith("0."):
                t = t[1:]
            if 0 < float(t) <= hi:
                pts.append(t)
        k += 1


def run_chunk(exe, chunk, integration):
    script = ["click 108"] if integration else []
    for x in chunk:
        script += ["paste 101 " + x, "click 107", "print 102", "print 103"]
    lines = subprocess.run([exe, "TRIVALDO"], input="\n".join(script) + "\n", capture_output=True,
                           text=True).stdout.split("\n")
    return [(lines[2 * j], lines[2 * j + 1]) for j in range(len(chunk))]


def run(exe, pts, integration, jobs=1):
    chunks = [pts[i:i + 200] for i in range(0, len(pts), 200)]
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        parts = pool.map(lambda c: run_chunk(exe, c, integration), chunks)
    return [r for part in parts for r in part]


def number(text):
    try:
        return mpf(text.replace("E", "e"))
    except (ValueError, TypeError):
        return None


def beyond(text, t):
    v = number(text)
    if v is None:
        return None
    m = abs(mpf(text.split("E")[0]))
    half = mpf("5e-7") * abs(v) / m
    return max(mpf(0), abs(v - t) - half) / abs(t)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=84)
    ap.add_argument("--zeros", action="store_true")
    ap.add_argument("--all-zeros", action="store_true")
    ap.add_argument("--integration", action="store_true")
    ap.add_argument("--upto", type=float)
    ap.add_argument("--jobs", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    hi = a.upto if a.upto else 2000 if a.integration else 10000
    if a.all_zeros:
        pts = zero_band(hi)
    else:
        pts = [(zero_point if a.zeros else point)(rng, hi) for _ in range(a.points)]
    old, new = run(a.old, pts, a.integration, a.jobs), run(a.new, pts, a.integration, a.jobs)
    stats = {}
    changes = []
    for x, o2, n2 in zip(pts, old, new):
        for j, (name, fn) in enumerate((("Si", si), ("Ci", ci))):
            o, n = o2[j], n2[j]
            t = fn(mpf(x))
            s = stats.setdefault(name, {"n": 0, "changed": 0, "nearer": 0, "old_wrong": 0, "new_wrong": 0,
                                        "old_worst": mpf(0), "new_worst": mpf(0), "few": 0})
            s["n"] += 1
            for bname, text in (("old", o), ("new", n)):
                b = beyond(text, t)
                s[bname + "_wrong"] += b is None or b > 0
                if b is not None and b > s[bname + "_worst"]:
                    s[bname + "_worst"] = b
                if bname == "new" and (b is None or b > mpf("5e-4")):
                    s["few"] += 1
            if o != n:
                s["changed"] += 1
                no, nn = number(o), number(n)
                better = nn is not None and (no is None or abs(nn - t) < abs(no - t))
                s["nearer"] += better
                changes.append((name, x, o, n, nstr(t, 12), better))
    for name in ("Si", "Ci"):
        s = stats[name]
        print("%s by %s: %d points, %d texts changed, %d of them nearer the truth; not the true value "
              "rounded: old %d (worst %s beyond the rounding), new %d (worst %s); new with fewer than four "
              "right digits: %d" % (name, "integration" if a.integration else "series", s["n"], s["changed"],
                                    s["nearer"], s["old_wrong"], nstr(s["old_worst"], 3), s["new_wrong"],
                                    nstr(s["new_worst"], 3), s["few"]))
    for name, x, o, n, t, better in changes:
        print("  %s(%s): old %s new %s true %s%s" % (name, x, o, n, t, "" if better else "  NOT NEARER"))


if __name__ == "__main__":
    main()
