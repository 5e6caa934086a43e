#!/usr/bin/env python3
"""A search for ZAVROLIN's worst error in each region of its readme, by
maximizing the kernel's error before the formatter rounds it.

Each region is one mode and one span of x with its own kind of decimals:
the decimals a user types (at most nine characters, no exponent: seven
places below 1) and, in the series mode, the decimals tabulation rows show
(limits of nine characters in up to 1,000 divisions: three places more than
typed ones, ten below 10; twelve below 1e-7, down to the tabulation's
1e-10, and next to the zero of li). The search runs in
three steps:

  1. a coarse grid: every decimal of the region where they are few (the
     typed ones below 0.01 and next to the zero by integration, the rows'
     from e^-13 to 1e-5, where the alternating power series cancels most),
     else random ones uniform in log x, together with the method's steps: the
     ends of the region, the switch from the asymptotic to the power series
     at ln x = -13 (x = 2.2603294e-6), the switch of the integrals at 0.01,
     the switch of ln x from the library's log to log1p(x - 1) at 0.5 and
     2, both sides of the pole at 1 and of the zero at 1.4513692, and the
     edges of the band where the power series is summed again at a higher
     precision;
  2. local refinement: around each of the twelve largest errors every
     neighbouring decimal within 40 steps and scans of 41 points within
     1e-2, 1e-3, ... 1e-8 of x, run again around the new largest ones until
     the worst stops growing;
  3. the worst point of each region recomputed a second way: the power
     series gamma + ln|c| + sum c^k / (k k!) summed by mpmath at 80 digits
     (c = ln x of the decimal), beside mpmath's li at 40 digits.

The kernel's values come from zavrolin_values (reference/logint_values.cpp,
21 significant digits of the 80-bit value); each is compared with mpmath's
li at 40 digits at the decimal typed. The error is relative, or absolute
next to the zero of li by integration, where the readme's line is absolute.

    /usr/bin/python3 tests/programs/ZAVROLIN/reference/search_worst.py \\
        build/tests/programs/ZAVROLIN/zavrolin_values [--jobs 3] [--points N]
        [--region WORD] [--seed S]

Prints per region the number of decimals measured, the worst error, where it
lies, its share of the readme's line, the same point by the second way, the
next largest errors and the largest at decimals a user can type.
"""
import argparse
import math
import random
import subprocess
import sys
from multiprocessing import Pool

from mpmath import mp, mpf, euler, fsum, li, log, nstr

TOOL = None
X0 = mpf("1.451369234883381050283968485892027449493")  # the zero of li
E13 = math.exp(-13)  # the switch of the series mode, ln x = -13


class Region:
    def __init__(self, name, mode, lo, hi, line, kind, measure="rel", exhaustive=False, steps=(), dense=None):
        self.name, self.mode, self.lo, self.hi, self.line = name, mode, lo, hi, line
        self.kind, self.measure, self.exhaustive, self.steps = kind, measure, exhaustive, steps
        self.dense = dense if dense else ((lo, hi) if exhaustive else None)


def places(x, kind):
    """The places of the decimals of the region's kind at x."""
    if kind == "typed":
        return max(0, 9 - len(str(int(x))) - 1)
    if kind == "rows":
        return 12 if x < 1e-7 else places(x, "typed") + 3
    return kind


def text(x, p):
    s = "%.*f" % (p, x)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s


def is_typed(t):
    """Whether t is a decimal a user can type (at most nine characters)."""
    return len(t) <= 9


def inside(t, r):
    """Whether the double of t lies in the region (the program compares
    doubles)."""
    return r.lo <= float(t) <= r.hi and float(t) != 1


# The readme's accuracy lines: relative, but the last absolute.
LINES = {"series": 1e-11, "series low": 1e-11, "integration low": 1.3e-6, "integration": 5.3e-8,
         "integration zero": 2.1e-13}


# The regions of the readme's accuracy lines.
def regions(lines):
    s, i = 1, 0
    return [
        Region("series, asymptotic sum, x from 1e-10 to e^-13", s, 1e-10, E13, lines["series"], "rows",
               steps=[E13, 1e-7, 1e-6, 2e-6]),
        Region("series, power series, x from e^-13 to 0.001", s, E13, 0.001, lines["series low"], "rows",
               steps=[E13, 2.3e-6, 3e-6, 1e-5, 1e-4], dense=(E13, 1e-5)),
        Region("series, power series, x from 0.001 to 10000, but next to the zero", s, 0.001, 10000,
               lines["series"], "rows", steps=[0.0016, 0.00163, 0.00165, 0.0017, 0.01, 0.4999999, 0.5, 0.5000001, 0.9999999,
                                               1.0000001, 1.9999999, 2, 2.0000001, 9999.9999, 10000]),
        Region("series, next to the zero of li (x within 1e-4 of 1.4513692)", s, 1.4512692, 1.4514692,
               lines["series"], 12, steps=[float(X0) - 3.3e-6, float(X0) + 3.3e-6, float(X0)]),
        Region("integration, x below 0.01", i, 1e-7, 0.0099999, lines["integration low"], "typed",
               exhaustive=True, steps=[1e-7, 0.0099999]),
        Region("integration, x from 0.01 on, but next to the zero", i, 0.01, 10000, lines["integration"], "typed",
               steps=[0.01, 0.0100001, 0.4999999, 0.5, 0.5000001, 0.9999999, 1.0000001, 1.9999999, 2,
                      2.0000001, 10000]),
        Region("integration, next to the zero of li (x within 1e-3 of 1.4513692), absolute", i, 1.4503692,
               1.4523692, lines["integration zero"], "typed", measure="abs", exhaustive=True),
    ]


def measure(chunk):
    """(text, error) of each decimal of the chunk: the kernel's value against
    mpmath's li at 40 digits."""
    mode, how, texts = chunk
    out = subprocess.run([TOOL], input="".join("%d %s\n" % (mode, t) for t in texts), capture_output=True,
                         text=True, check=True).stdout.split("\n")
    mp.dps = 40
    res = []
    for line in out:
        if not line:
            continue
        t, v = line.split()
        if v == "ERROR":
            res.append((t, mpf("inf")))
            continue
        true = li(mpf(t))
        err = abs(mpf(v) - true)
        res.append((t, err if how == "abs" else err / abs(true)))
    return res


def evaluate(pool, r, texts, done):
    texts = [t for t in dict.fromkeys(texts) if t not in done and inside(t, r)]
    size = 500 if r.mode == 0 else 4000
    chunks = [(r.mode, r.measure, texts[k:k + size]) for k in range(0, len(texts), size)]
    for part in pool.imap_unordered(measure, chunks):
        for t, e in part:
            done[t] = e


def second_way(t):
    """li at the decimal t as the power series in c = ln x, summed by mpmath
    at 80 digits (terms until they fall below 1e-90 of the sum)."""
    with mp.workdps(80):
        c = log(mpf(t))
        s, term, k = log(abs(c)) + euler, mpf(1), 0
        terms = [s]
        while True:
            k += 1
            term = term * c / k
            terms.append(term / k)
            if k > abs(c) and abs(term / k) < mpf(10) ** -90:
                return fsum(terms)


def search(pool, r, rng, n):
    done = {}
    coarse = []
    if r.dense:
        a, b = r.dense
        p = places(a, r.kind)
        coarse = [text(k / 10 ** p, p) for k in range(math.ceil(a * 10 ** p - 1e-6), math.floor(b * 10 ** p + 1e-6) + 1)]
    if not r.exhaustive:
        for _ in range(n):
            x = math.exp(rng.uniform(math.log(r.lo), math.log(r.hi)))
            coarse.append(text(x, places(x, r.kind)))
        if r.kind != "typed":  # the typed ones among them too
            coarse += [text(x, places(x, "typed")) for x in
                       (math.exp(rng.uniform(math.log(r.lo), math.log(r.hi))) for _ in range(n // 4))]
    for x in list(r.steps) + [r.lo, r.hi]:
        p = places(x, r.kind)
        coarse += [text(x + k * 10.0 ** -p, p) for k in range(-20, 21)]
    evaluate(pool, r, coarse, done)
    best = None
    for _ in range(8):
        top = sorted(done, key=lambda t: -done[t])[:12]
        if best is not None and done[top[0]] <= best:
            break
        best = done[top[0]]
        near = []
        for t in top:
            x = float(t)
            p = places(x, r.kind)
            near += [text(x + k * 10.0 ** -p, p) for k in range(-40, 41)]
            for scale in (1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8):
                near += [text(x * (1 + k * scale / 20), p) for k in range(-20, 21)]
        evaluate(pool, r, near, done)
    return done


def main():
    global TOOL
    ap = argparse.ArgumentParser()
    ap.add_argument("tool")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--points", type=int, default=40000)
    ap.add_argument("--region", default="")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--lines", default="", help="other lines than the readme's, name=value separated by "
                                                "commas (names: " + ", ".join(LINES) + ")")
    a = ap.parse_args()
    TOOL = a.tool
    lines = dict(LINES)
    lines.update({k: float(v) for k, v in (kv.split("=") for kv in a.lines.split(",") if kv)})
    rng = random.Random(a.seed)
    mp.dps = 40
    with Pool(a.jobs) as pool:
        for r in regions(lines):
            if a.region not in r.name:
                continue
            done = search(pool, r, rng, a.points if r.mode == 1 else a.points // 10)
            ranked = sorted(done, key=lambda t: -done[t])
            t = ranked[0]
            true2 = second_way(t)
            out = subprocess.run([TOOL], input="%d %s\n" % (r.mode, t), capture_output=True, text=True,
                                 check=True).stdout.split()[1]
            with mp.workdps(80):
                e2 = abs(mpf(out) - true2)
                e2 = e2 if r.measure == "abs" else e2 / abs(true2)
            print("%s: %d decimals; worst %s %s at x = %s (value %s, li %s), %.2f of the line %g; "
                  "by the series at 80 digits %s" % (
                      r.name, len(done), nstr(done[t], 5), r.measure, t, out, nstr(li(mpf(t)), 12),
                      float(done[t]) / r.line, r.line, nstr(e2, 5)))
            print("    next:", ", ".join("%s %s" % (u, nstr(done[u], 4)) for u in ranked[1:6]))
            typed = [u for u in ranked if is_typed(u)][:6]
            print("    typed:", ", ".join("%s %s" % (u, nstr(done[u], 4)) for u in typed))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
