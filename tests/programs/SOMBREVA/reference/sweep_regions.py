#!/usr/bin/env python3
"""A sweep of SOMBREVA over every region of its readme against mpmath at the
decimals typed, fresh random points each seed, dense where values cancel:
next to zeros (1F1 over the whole range, with c next to a pole or large and
negative; 2F1 for x < 0 and 0 < x < 1), next to integer differences as
typed (c - a, c - b, c - a - b an integer or within 1e-7 ... 1e-3 of one;
b - a an integer below -40), terminating sums (exact zeros included), far
below -1, just above 1 (Euler's case there) and beyond.

It prints per region the number of points, the worst error beyond the
rounding of the seventh digit (relative; for 1F1 also in units of the
largest term of the power series, the readme's absolute measure next to a
zero) and how many points break the readme's bound, with the worst points;
then every status word shown where the true value is a finite real number,
and the status words shown where it is not (x > 1 with a complex value, a
divergent sum at x = 1), counted with an example each.

The true value is exact where it is a rational function of the typed
decimals (a terminating sum, Euler's polynomial times an integer power of
1 - x; e^x times a terminating sum), else mpmath's hyp2f1 or hyp1f1 at 40
digits confirmed at 60 ("unsettled" where they differ).

    /usr/bin/python3 tests/programs/SOMBREVA/reference/sweep_regions.py \\
        HEADLESS-CALC [--points N] [--seed S] [--jobs J] [--region WORD] [--words]

N points per region (default 1000, 32 regions), seed S (default 1) makes
the points, J worker processes (default 8), WORD keeps only the regions
whose name holds it; --words lists every status word with its true value.
"""
import argparse
import random
import subprocess
import sys
import time
from collections import defaultdict
from fractions import Fraction
from multiprocessing import Pool

from mpmath import mp, mpf, fabs, floor, log10, hyp1f1, hyp2f1, isinf, im, re, nstr

from gen_accuracy import exact, rational, text, terminating, largest_term, GAUSS_0_1, CONFLUENT, CONFLUENT_TERM
from gen_cancellation import (exact_gauss, exact_confluent, mp_of, typed, lower_param, fit, fit_x,
                              real_roots, poly_coefficients, sign_change_roots, gauss_bound)


# ---------------------------------------------------------------------------
# Points: each region draws one point (mode, x, a, b, c) from its own random
# stream; mode 0 is 1F1 (b unused), 1 is 2F1. None: try again.

def near_one(rng):
    return text(1 - 10 ** rng.uniform(-7, -1), 7)


def above_one(rng):
    x = text(1 + 10 ** rng.uniform(-7, -0.5), 7) if rng.random() < 0.7 else typed(rng, 1, 1.32)
    return x if exact(x) > 1 else "1.0000001"


def P(rng, lo=-10, hi=10):
    return typed(rng, lo, hi)


def gauss(x, a, b, c):
    return (1, x, a, b, c)


def conf(x, a, c):
    return (0, x, a, "0", c)


def near_pole(rng):
    d = Fraction(rng.choice([-1, 1]) * rng.randint(1, 9), 10 ** rng.randint(3, 6))
    return fit(-rng.randint(1, 9) + d)


def confluent_zero(rng, c, lo, hi):
    a = P(rng)
    if c is None or terminating(c) or terminating(a):
        return None
    mp.dps = 20
    roots = sign_change_roots(lambda x: hyp1f1(rational(a), rational(c), x), lo, hi, 120)
    if not roots:
        return None
    x = text(rng.choice(roots), 7)
    return conf(x, a, c) if exact(x) != 0 else None


def gauss_zero(rng, lo, hi, n):
    a, b, c = P(rng), P(rng), lower_param(rng)
    if terminating(a) or terminating(b):
        return None
    mp.dps = 20
    try:
        roots = sign_change_roots(lambda x: hyp2f1(rational(a), rational(b), rational(c), x), lo, hi, n)
    except (ValueError, ZeroDivisionError):
        return None
    if not roots:
        return None
    x = text(rng.choice(roots), 7)
    return gauss(x, a, b, c) if exact(x) != 0 else None


def poly_zero(rng, lo, hi, mode):
    n, b, c = rng.randint(2, 10), P(rng), lower_param(rng)
    if mode == 1 and terminating(b):
        return None
    upper = [Fraction(-n), exact(b)] if mode == 1 else [Fraction(-n)]
    roots = real_roots(poly_coefficients(upper, exact(c)), lo, hi)
    if not roots:
        return None
    x = text(rng.choice(roots), 7)
    if exact(x) == 0 or not lo <= exact(x) <= hi:
        return None
    return gauss(x, str(-n), b, c) if mode == 1 else conf(x, str(-n), c)


def kummer_zero(rng):
    n, c = rng.randint(1, 10), lower_param(rng)
    a = fit(exact(c) + n)
    if a is None:
        return None
    roots = real_roots(poly_coefficients([Fraction(-n)], exact(c)), -100, 100)
    if not roots:
        return None
    x = text(-rng.choice(roots), 7)
    return conf(x, a, c) if exact(x) != 0 and abs(exact(x)) <= 100 else None


def integer_offset(rng, base):
    v = fit(base + rng.randint(-10, 10))
    return v


def with_difference(rng, xs, kind):
    a, b = P(rng), P(rng)
    base = (exact(a), exact(b), exact(a) + exact(b))[kind]
    c = integer_offset(rng, base)
    if c is None or terminating(c):
        return None
    return gauss(xs(rng), a, b, c)


def near_integer(rng, xs):
    a, b = typed(rng, -10, 10, rng.choice([0, 1, 2, 3, 4])), typed(rng, -10, 10, rng.choice([0, 1, 2, 3, 4]))
    d = Fraction(rng.choice([-1, 1]) * rng.randint(1, 9), 10 ** rng.randint(3, 7))
    c = fit(exact(a) + exact(b) + rng.randint(-8, 8) + d)
    if c is None or terminating(c):
        return None
    return gauss(xs(rng), a, b, c)


def euler_above_one(rng):
    c, n, m = lower_param(rng), rng.randint(0, 9), rng.randint(1, 10)
    a = fit(exact(c) + n)
    if a is None or terminating(a):
        return None
    return gauss(above_one(rng), a, str(m), c) if rng.random() < 0.5 else gauss(above_one(rng), str(m), a, c)


def near_terminating(rng):
    """a or b (or both) within 1e-7 ... 1e-3 of 0 or a negative integer, as
    typed, and x above 1: a sum that does not end, whose value there is
    complex with an imaginary part that may be tiny."""
    def near(q):
        j = q.randint(3, 7)
        d = Fraction(q.choice([-1, 1]) * (1 if j == 3 else q.randint(1, 9)), 10 ** j)
        return fit(-q.randint(0, 10) + d)
    a = near(rng)
    b = near(rng) if rng.random() < 0.2 else P(rng)
    x = above_one(rng) if rng.random() < 0.8 else typed(rng, 1, 100)
    if a is None or b is None or terminating(b) or exact(x) <= 1:
        return None
    return gauss(x, a, b, lower_param(rng)) if rng.random() < 0.5 else gauss(x, b, a, lower_param(rng))


def b_minus_a_integer(rng, lo, hi):
    a = P(rng)
    b = fit(exact(a) + rng.randint(-10, 10))
    return gauss(typed(rng, lo, hi), a, b, lower_param(rng)) if b else None


REGIONS = {
    "1F1, -1 < x < 1": lambda r: conf(typed(r, -1, 1), P(r), lower_param(r)),
    "1F1, 1 <= x <= 100": lambda r: conf(typed(r, 1, 100), P(r), lower_param(r)),
    "1F1, -100 <= x <= -1": lambda r: conf(typed(r, -100, -1), P(r), lower_param(r)),
    "1F1, a terminating": lambda r: conf(P(r, -100, 100), str(-r.randint(0, 10)), lower_param(r)),
    "1F1, c - a an integer": lambda r: (lambda c: (lambda a: conf(P(r, -100, 100), a, c) if a else None)(
        integer_offset(r, exact(c))))(lower_param(r)),
    "1F1, c next to a pole": lambda r: (lambda c: conf(P(r, -100, 100), P(r), c) if c and not terminating(c)
                                        else None)(near_pole(r)),
    "1F1, zeros, c next to a pole": lambda r: confluent_zero(r, near_pole(r), -10, 10),
    "1F1, zeros, c below -4": lambda r: confluent_zero(r, lower_param(r, -10, -4), -100, 100),
    "1F1, zeros": lambda r: confluent_zero(r, lower_param(r), -100, 100),
    "1F1, zeros, a terminating": lambda r: poly_zero(r, -100, 100, 0),
    "1F1, zeros, c - a terminating": kummer_zero,
    "2F1, 0 < x < 0.9": lambda r: gauss(typed(r, 0, 0.9), P(r), P(r), lower_param(r)),
    "2F1, 0.9 <= x < 1": lambda r: gauss(near_one(r) if r.random() < 0.5 else typed(r, 0.9, 1), P(r), P(r),
                                         lower_param(r)),
    "2F1, x = 1": lambda r: gauss("1", P(r), P(r), lower_param(r)),
    "2F1, -1 < x < 0": lambda r: gauss(typed(r, -1, 0), P(r), P(r), lower_param(r)),
    "2F1, -40 < x <= -1": lambda r: gauss(typed(r, -40, -1), P(r), P(r), lower_param(r)),
    "2F1, -100 <= x <= -40": lambda r: gauss(typed(r, -100, -40), P(r), P(r), lower_param(r)),
    "2F1, 1 < x <= 1.32": lambda r: gauss(above_one(r), P(r), P(r), lower_param(r)),
    "2F1, 1.32 < x <= 100": lambda r: gauss(typed(r, 1.32, 100), P(r), P(r), lower_param(r)),
    "2F1, c - a or c - b an integer": lambda r: with_difference(
        r, lambda q: q.choice([typed(q, -100, 1), near_one(q), "1", above_one(q)]), r.randint(0, 1)),
    "2F1, c - a - b an integer": lambda r: with_difference(
        r, lambda q: q.choice([typed(q, -100, 1), near_one(q), "1"]), 2),
    "2F1, c - a - b next to an integer": lambda r: near_integer(
        r, lambda q: q.choice([typed(q, 0.9, 1), near_one(q), "1", typed(q, -100, 0.9)])),
    "2F1, b - a an integer, x <= -40": lambda r: b_minus_a_integer(r, -100, -40),
    "2F1, b - a an integer, -40 < x <= -1": lambda r: b_minus_a_integer(r, -40, -1),
    "2F1, a or b terminating, x <= -1": lambda r: gauss(typed(r, -100, -1), str(-r.randint(0, 10)), P(r),
                                                        lower_param(r)),
    "2F1, a or b terminating, x > 1": lambda r: gauss(r.choice([above_one(r), typed(r, 1, 100)]),
                                                      str(-r.randint(0, 10)), P(r), lower_param(r)),
    "2F1, Euler's case, 1 < x <= 1.32": euler_above_one,
    "2F1, a or b next to a terminating one, x > 1": near_terminating,
    "2F1, zeros of a polynomial, x <= -1": lambda r: poly_zero(r, -100, -1, 1),
    "2F1, zeros of a polynomial, x > 1": lambda r: poly_zero(r, 1, 100, 1),
    "2F1, zeros, -1 < x < 0": lambda r: gauss_zero(r, -1, 0, 40),
    "2F1, zeros, x <= -1": lambda r: gauss_zero(r, -100, -1, 60),
    "2F1, zeros, 0 < x < 0.95": lambda r: gauss_zero(r, 0, 0.95, 40),
}


PART = 25  # points drawn by one task


def draw(job):
    """The points of one part of a region: (region, seed, part, count)."""
    region, seed, part, count = job
    rng = random.Random("%s/%d/%d" % (region, seed, part))
    out, tries = [], 0
    while len(out) < count and tries < 50 * count:
        tries += 1
        p = REGIONS[region](rng)
        if p is None or any(t is None or len(t) > 9 for t in p[1:]):
            continue
        m, x, a, b, c = p
        X, A, B, C = exact(x), exact(a), exact(b), exact(c)
        if X == 0 or not -100 <= X <= 100 or any(abs(v) > 10 for v in (A, B, C)) or terminating(c):
            continue
        if A == C or (m == 1 and B == C):
            continue  # the closed form: no sum
        out.append((region, p))
    return out


# ---------------------------------------------------------------------------
# True values.

def truth(p):
    """("exact"|"real", value text) / ("complex"|"inf"|"none"|"unsettled", "")."""
    m, x, a, b, c = p
    if m == 1:
        f = exact_gauss(x, a, b, c)
        if f is not None:
            mp.dps = 40
            return "exact", str(mp_of(f)) if f else "0"
    else:
        e = exact_confluent(x, a, c)
        if e is not None:
            mp.dps = 40
            if e[1] == 0:
                return "exact", "0"
            return "exact", str((mp.exp(mp_of(exact(x))) if e[0] else 1) * mp_of(e[1]))
    vals = []
    for dps in (40, 60):
        mp.dps = dps
        try:
            v = hyp1f1(rational(a), rational(c), rational(x)) if m == 0 else \
                hyp2f1(rational(a), rational(b), rational(c), rational(x))
        except (ValueError, ZeroDivisionError):
            return "none", ""
        if isinf(v):
            return "inf", ""
        # Above 1 any imaginary part means the value is not real (one
        # proportional to a high power of x - 1 is tiny, not noise).
        if im(v) != 0 and (exact(x) > 1 or fabs(im(v)) > mpf(10) ** -30 * fabs(v)):
            return "complex", ""
        vals.append(re(v))
    if fabs(vals[0] - vals[1]) > mpf(10) ** -25 * fabs(vals[1]):
        return "unsettled", ""
    return "real", str(vals[1])


def numeric(s):
    return s[:1].isdigit() or s[:1] == "-"


def judge(item):
    """(region, point, printed, kind, true text, relative excess beyond the
    rounding, excess in largest terms (1F1), over the readme's bound)."""
    region, p, printed, (kind, t) = item
    if kind not in ("exact", "real") or not numeric(printed):
        return region, p, printed, kind, t, None, None, False
    mp.dps = 40
    tv = mpf(t)
    pv = mpf(printed.replace("E", "e"))
    if tv == 0:
        return region, p, printed, kind, t, None, None, pv != 0
    half = mpf(5) * mpf(10) ** (int(floor(log10(fabs(tv)))) - 7)
    excess = (fabs(pv - tv) - half) / fabs(tv)
    m, x = p[0], p[1]
    bound = CONFLUENT if m == 0 else gauss_bound(x) if exact(x) <= 1 else GAUSS_0_1
    terms = None
    over = excess > bound
    if m == 0 and over and kind == "real":
        terms = (fabs(pv - tv) - half) / largest_term(x, p[2], p[4])
        over = terms > CONFLUENT_TERM
    return region, p, printed, kind, t, excess, terms, over


# ---------------------------------------------------------------------------
# Running.

def run_chunk(args):
    binary, pts = args
    lines, gauss_mode = [], False
    for m, x, a, b, c in pts:
        if (m == 1) != gauss_mode:
            lines.append("click 110")
            gauss_mode = m == 1
        lines += ["paste 101 " + x, "paste 102 " + a] + (["paste 103 " + b] if m else []) + \
                 ["paste 104 " + c, "click 109", "print 105"]
    out = subprocess.run([binary, "SOMBREVA"], input="\n".join(lines) + "\n", capture_output=True, text=True)
    got = out.stdout.splitlines()
    assert len(got) == len(pts), (len(got), len(pts), out.stderr[-500:])
    return got


def run_points(binary, pts, pool, chunk=400):
    chunks = [pts[i:i + chunk] for i in range(0, len(pts), chunk)]
    return [line for got in pool.map(run_chunk, [(binary, c) for c in chunks]) for line in got]


def progress(what, start=time.time()):
    print("[%.0f s] %s" % (time.time() - start, what), file=sys.stderr, flush=True)


def show(p):
    m, x, a, b, c = p
    return ("2F1(%s, %s; %s; %s)" % (a, b, c, x)) if m else ("1F1(%s; %s; %s)" % (a, c, x))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--points", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--region", default="")
    ap.add_argument("--words", action="store_true")
    args = ap.parse_args()
    regions = [r for r in REGIONS if args.region in r]
    with Pool(args.jobs) as pool:
        jobs = [(r, args.seed, k, min(PART, args.points - k * PART))
                for r in regions for k in range((args.points + PART - 1) // PART)]
        tagged = [t for part in pool.map(draw, jobs, chunksize=1) for t in part]
        pts = [p for _, p in tagged]
        progress("%d points drawn" % len(pts))
        printed = run_points(args.binary, pts, pool)
        progress("printed")
        true = pool.map(truth, pts, chunksize=20)
        progress("true values")
        judged = pool.map(judge, [(r, p, n, t) for (r, p), n, t in zip(tagged, printed, true)], chunksize=50)
        progress("judged")
    per = defaultdict(list)
    for j in judged:
        per[j[0]].append(j)
    print("points: %d (seed %d)" % (len(pts), args.seed))
    sanctioned = defaultdict(list)
    for region in regions:
        rows = per[region]
        rel = [j for j in rows if j[5] is not None]
        worst = max(rel, key=lambda j: j[5]) if rel else None
        over = [j for j in rows if j[7]]
        unsettled = sum(1 for j in rows if j[3] == "unsettled")
        print("%-40s %5d points, worst beyond the rounding %s%s, %d over the bound%s"
              % (region, len(rows), nstr(worst[5], 3) if worst else "-",
                 " at %s = %s printed %s" % (show(worst[1]), nstr(mpf(worst[4]), 10), worst[2]) if worst else "",
                 len(over), ", %d unsettled references" % unsettled if unsettled else ""))
        for j in sorted(over, key=lambda j: -(j[5] or 0))[:8]:
            print("    over: %s printed %s, true %s (relative %s%s)"
                  % (show(j[1]), j[2], nstr(mpf(j[4]), 10) if j[4] else j[3], nstr(j[5], 3) if j[5] else "-",
                     ", %s of the largest term" % nstr(j[6], 3) if j[6] is not None else ""))
        for j in rows:
            if not numeric(j[2]):
                if j[3] in ("exact", "real"):
                    print("    %s: %s, true %s" % (j[2], show(j[1]), nstr(mpf(j[4]), 10)))
                else:
                    sanctioned[(region, j[2], j[3])].append(j[1])
            elif j[3] not in ("exact", "real"):
                print("    value %s where the true value is %s: %s" % (j[2], j[3], show(j[1])))
    print("status words where the true value is not a finite real number:")
    for (region, word, kind), ps in sorted(sanctioned.items()):
        print("  %-40s %-14s true %-9s %5d  e.g. %s" % (region, word, kind, len(ps), show(ps[0])))
        if args.words:
            for p in ps[1:]:
                print("      " + show(p))


if __name__ == "__main__":
    main()
