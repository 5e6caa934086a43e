#!/usr/bin/env python3
"""Old against new printed text of ZAVROLIN in the series mode: the same
decimals run through two headless-calc builds, every text compared with
mpmath's li (40 digits) at the decimal typed or shown by the row.

    /usr/bin/python3 tests/programs/ZAVROLIN/reference/compare_builds.py \\
        OLD-headless-calc NEW-headless-calc [--from X] [--to X] [--tables N]
        [--seed S] [--jobs J] [--integration]

Points: every decimal of seven places (nine characters) from --from to --to
(default 0.0000023 to 0.0017, where the alternating power series cancels
most) by Calculation, and the rows of N tabulations (default 60) of 1,000
divisions of a span of 1e-7 whose minimum is a random decimal of seven
places between the same ends, uniform in its logarithm (rows of ten
places). --integration instead runs the typed decimals by numerical
integration (no tabulation there).

Prints the counts of identical and changed texts, how many of the changed
ones the new text has nearer the true value, how many texts of each build
are not the true value rounded (with the worst distance beyond the rounding
of the seventh digit, relative), and every changed text.
"""
import argparse
import math
import os
import random
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

from mpmath import mp, mpf, li, nstr

mp.dps = 40


def calculations(exe, xs, integration):
    script = ["click 107"] if integration else []
    for x in xs:
        script += ["paste 101 " + x, "click 106", "print 102"]
    out = subprocess.run([exe, "ZAVROLIN"], input="\n".join(script) + "\n", capture_output=True, text=True,
                         check=True).stdout.split("\n")
    return list(zip(xs, out[:len(xs)]))


def table(exe, lo, hi):
    with tempfile.TemporaryDirectory() as d:
        script = ["dialog 110=%s 111=%s 112=#6 ok" % (lo, hi), "save-path t.xls", "click 109"]
        subprocess.run([exe, "ZAVROLIN"], input="\n".join(script) + "\n", capture_output=True, text=True, cwd=d,
                       check=True)
        with open(os.path.join(d, "t.xls"), encoding="ascii", newline="") as f:
            lines = f.read().split("\r\n")
    return [tuple(l.split("\t")) for l in lines if l[:1].isdigit() and l.count("\t") == 1]


def run(exe, jobs, xs, spans, integration):
    chunks = [xs[k:k + 2000] for k in range(0, len(xs), 2000)]
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        parts = list(pool.map(lambda c: calculations(exe, c, integration), chunks))
        parts += list(pool.map(lambda s: table(exe, *s), spans))
    return [(x, t.strip()) for part in parts for x, t in part]


def beyond(text, true):
    """The relative distance of the printed text from the true value beyond
    half a unit of its seventh digit (0 for the true value rounded)."""
    v = mpf(text.replace("E", "e"))
    half = mpf("5e-7") * abs(v) / abs(mpf(text.split("E")[0]))
    return max(mpf(0), abs(v - true) - half) / abs(true)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--from", dest="lo", default="0.0000023")
    ap.add_argument("--to", dest="hi", default="0.0017")
    ap.add_argument("--tables", type=int, default=60)
    ap.add_argument("--seed", type=int, default=98)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--integration", action="store_true")
    a = ap.parse_args()
    a.old, a.new = os.path.abspath(a.old), os.path.abspath(a.new)
    rng = random.Random(a.seed)
    k0, k1 = round(float(a.lo) * 1e7), round(float(a.hi) * 1e7)
    xs = [("%.7f" % (k / 1e7)).rstrip("0") for k in range(k0, k1 + 1)]
    spans = []
    for _ in range(0 if a.integration else a.tables):
        k = round(math.exp(rng.uniform(math.log(k0), math.log(k1 - 1))))
        spans.append(("%.7f" % (k / 1e7), "%.7f" % ((k + 1) / 1e7)))
    old = run(a.old, a.jobs, xs, spans, a.integration)
    new = run(a.new, a.jobs, xs, spans, a.integration)
    assert [x for x, _ in old] == [x for x, _ in new]
    n = changed = nearer = 0
    wrong = {"old": 0, "new": 0}
    worst = {"old": mpf(0), "new": mpf(0)}
    changes = []
    for (x, o), (_, w) in zip(old, new):
        true = li(mpf(x))
        n += 1
        for name, t in (("old", o), ("new", w)):
            b = beyond(t, true)
            wrong[name] += b > 0
            worst[name] = max(worst[name], b)
        if o != w:
            changed += 1
            better = abs(mpf(w.replace("E", "e")) - true) < abs(mpf(o.replace("E", "e")) - true)
            nearer += better
            changes.append((x, o, w, nstr(true, 12), better))
    print("%s: %d texts (%d typed, %d rows of %d tables), %d changed, %d of them nearer the truth; not the "
          "true value rounded: old %d (worst %s beyond the rounding), new %d (worst %s)" % (
              "integration" if a.integration else "series", n, len(xs), n - len(xs), len(spans), changed, nearer,
              wrong["old"], nstr(worst["old"], 3), wrong["new"], nstr(worst["new"], 3)))
    for x, o, w, t, better in changes:
        print("  li(%s): old %s new %s true %s%s" % (x, o, w, t, "" if better else "  NOT NEARER"))


if __name__ == "__main__":
    main()
