#!/usr/bin/env python3
"""Old against new printed text of JUNTALVE: the same random points, typed as
decimals of at most eight characters within the readme's limits, the tail
W(p,q;x) and the percentage point, run through two headless-calc builds;
every text is compared with mpmath (50 digits) at the decimals typed.

    /usr/bin/python3 tests/programs/JUNTALVE/reference/compare_builds.py \\
        OLD-headless-calc NEW-headless-calc [--points N] [--seed S]

Points (default 4000 of each mode): the tail with (x/p)^q uniform in its
logarithm from 1e-3 to 2.4e5 (a quarter of them next to 1E-100000, where
(x/p)^q is near 2.3e5), x picked to give it from random p and q; the
percentage point with W uniform in its logarithm over 1e-100 ... 0.9999 or
next to 1, and q uniform in its logarithm from 1e-4 to 100.
Prints, per mode, the counts of identical and changed texts, how many of
the changed ones the new text has nearer the true value, and how many texts
of each build are not the true value rounded to seven digits (with the
worst distance of such a true value beyond the rounding boundary, relative),
and every changed text.
"""
import argparse
import math
import os
import random
import subprocess
import sys

from mpmath import mp, mpf, exp, log, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import log_uniform, typed  # noqa: E402


def tail_point(rng):
    while True:
        p = typed(log_uniform(rng, 1e-3, 100), 8)
        q = typed(log_uniform(rng, 0.05, 100), 8)
        if rng.random() < 0.25:
            d = rng.uniform(2.2e5, 2.31e5)
        else:
            d = log_uniform(rng, 1e-3, 2.4e5)
        x = float(p) * d ** (1 / float(q))
        xt = typed(x, 8)
        if p and q and xt and 0 < float(p) <= 100 and 0 < float(q) <= 100 and 0 < float(xt) <= 10000:
            return ("T", xt, p, q)


def point_point(rng):
    while True:
        p = typed(log_uniform(rng, 1e-3, 100), 8)
        q = typed(log_uniform(rng, 1e-4, 100), 8)
        if rng.random() < 0.3:
            w = typed(1 - log_uniform(rng, 1e-6, 0.5), 8)
        else:
            w = typed(log_uniform(rng, 1e-100, 0.9999), 8, exponent=True)
        if p and q and w and 0 < float(p) <= 100 and 0 < float(q) <= 100 and 1e-100 <= float(w) < 1:
            return ("P", w, p, q)


def run(exe, pts):
    out = []
    for i in range(0, len(pts), 300):
        chunk = pts[i:i + 300]
        script = []
        pct = False
        for kind, a, p, q in chunk:
            if (kind == "P") != pct:
                script.append("click 109")
                pct = not pct
            script += ["paste 102 " + p, "paste 103 " + q, "paste 101 " + a, "click 108", "print 104"]
        lines = subprocess.run([exe, "JUNTALVE"], input="\n".join(script) + "\n", capture_output=True,
                               text=True).stdout.split("\n")
        out += lines[:len(chunk)]
    return out


def truth(pt):
    kind, a, p, q = pt
    if kind == "T":
        return exp(-(mpf(a) / mpf(p)) ** mpf(q))
    return mpf(p) * (-log(mpf(a))) ** (1 / mpf(q))


def number(text):
    try:
        return mpf(text.replace("E", "e"))
    except (ValueError, TypeError):
        return None


def beyond(text, t):
    """How far beyond the rounding of the seventh digit the text lies from
    t, relative to t (0 for the true value rounded)."""
    v = number(text)
    if v is None:
        return None
    m = mpf(text.split("E")[0])
    half = mpf("5e-7") * abs(v) / abs(m)
    return max(mpf(0), abs(v - t) - half) / abs(t)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=4000)
    ap.add_argument("--seed", type=int, default=84)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    pts = [tail_point(rng) for _ in range(a.points)] + [point_point(rng) for _ in range(a.points)]
    old, new = run(a.old, pts), run(a.new, pts)
    stats = {}
    changes = []
    for pt, o, n in zip(pts, old, new):
        s = stats.setdefault(pt[0], {"n": 0, "changed": 0, "nearer": 0, "old_wrong": 0, "new_wrong": 0,
                                     "old_worst": mpf(0), "new_worst": mpf(0)})
        s["n"] += 1
        t = truth(pt)
        small = t <= mpf("1e-100000")
        for name, text in (("old", o), ("new", n)):
            if small:
                wrong = text != "Ans. <= 1E-100000"
            else:
                b = beyond(text, t)
                wrong = b is None or b > 0
                if b is not None:
                    s[name + "_worst"] = max(s[name + "_worst"], b)
            s[name + "_wrong"] += wrong
        if o != n:
            s["changed"] += 1
            no, nn = number(o), number(n)
            better = (small and n == "Ans. <= 1E-100000") or (
                nn is not None and (no is None or abs(nn - t) < abs(no - t)))
            s["nearer"] += better
            changes.append((pt, o, n, nstr(t, 12), better))
    for kind in sorted(stats):
        s = stats[kind]
        print("%s: %d points, %d texts changed, %d of them nearer the truth; not the true value rounded: "
              "old %d (worst %s beyond the rounding), new %d (worst %s)" % (
                  "tail" if kind == "T" else "percentage point", s["n"], s["changed"], s["nearer"],
                  s["old_wrong"], nstr(s["old_worst"], 3), s["new_wrong"], nstr(s["new_worst"], 3)))
    for (kind, a, p, q), o, n, t, better in changes:
        print("  %s(%s; p=%s q=%s): old %s new %s true %s%s" % (
            "W" if kind == "T" else "x", a, p, q, o, n, t, "" if better else "  NOT NEARER"))


if __name__ == "__main__":
    main()
