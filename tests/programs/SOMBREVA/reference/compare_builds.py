#!/usr/bin/env python3
"""Old against new printed text of the programs that share hyp2f1: SOMBREVA
(1F1 and 2F1), ZIMBRALO (P_v and Q_v) and WUNDRAFE (P^u_v and Q^u_v). The
same random points, typed as decimals within each readme's limits, run
through two headless-calc builds; the script counts the identical texts
per program and lists every changed one with the true value (mpmath at the
decimals typed for SOMBREVA, at the doubles the program receives for the
Legendre functions) and whether the new text lies closer to it.

    /usr/bin/python3 tests/programs/SOMBREVA/reference/compare_builds.py \\
        OLD-headless-calc NEW-headless-calc [--points N] [--seed S] [--jobs J]
        [--programs SOMBREVA,ZIMBRALO,WUNDRAFE] [--outside-changed]

N points a program (default 10000); --outside-changed leaves out the
SOMBREVA points of the regions whose method changed for exact and
higher-precision sums: a terminating sum (a or b, for 1F1 a or c - a, 0 or
a negative integer), Euler's case (c - a or c - b 0 or a negative integer),
2F1 for x > 1, 2F1 for x <= -20 with b - a an integer, 2F1 for x >= 0.9
with c - a - b within 1e-3 of an integer but not one, and 1F1 with c within
1e-3 of a pole.
"""
import argparse
import random
import subprocess
from collections import Counter
from fractions import Fraction
from multiprocessing import Pool

from mpmath import mp, mpf, fabs, hyp1f1, hyp2f1, legenp, legenq, im, re, nstr

from gen_accuracy import exact, rational, text, terminating


def typed(rng, lo, hi):
    return text(rng.uniform(lo, hi), rng.choice(range(8)))


# ---------------------------------------------------------------------------
# Points: (program, mode, inputs); mode 1 ticks the check box (Gauss type, Q).

def sombreva_point(rng):
    m = rng.randint(0, 1)
    r = rng.random()
    x = typed(rng, -100, 100) if r < 0.4 else typed(rng, -1, 1) if r < 0.7 else \
        text(1 - 10 ** rng.uniform(-7, -1), 7) if r < 0.85 else typed(rng, -100, -1)
    a, b = typed(rng, -10, 10), typed(rng, -10, 10)
    while True:
        c = typed(rng, -10, 10)
        if not terminating(c):
            break
    if rng.random() < 0.15:  # an integer difference as typed
        base = rng.choice([exact(a), exact(b), exact(a) + exact(b)] if m else [exact(a)])
        t = text(float(base + rng.randint(-6, 6)), 7)
        if exact(t) == base + int(exact(t) - base) and not terminating(t) and abs(exact(t)) <= 10:
            c = t
    return ("SOMBREVA", m, (x, a, b, c) if m else (x, a, c))


def zimbralo_point(rng):
    r = rng.random()
    v = typed(rng, 0, 100) if r < 0.7 else str(rng.randint(0, 100)) if r < 0.85 else \
        text(rng.randint(0, 99) + 0.5, 1)
    x = typed(rng, -1, 1) if rng.random() < 0.8 else text(rng.choice([-1, 1]) * (1 - 10 ** rng.uniform(-7, -1)), 7)
    return ("ZIMBRALO", rng.randint(0, 1), (v, x))


def wundrafe_point(rng):
    while True:
        u = typed(rng, 0, 50) if rng.random() < 0.7 else str(rng.randint(0, 50))
        v = typed(rng, 0, 50) if rng.random() < 0.7 else str(rng.randint(0, 50))
        x = typed(rng, -1, 1) if rng.random() < 0.8 else \
            text(rng.choice([-1, 1]) * (1 - 10 ** rng.uniform(-7, -1)), 7)
        if exact(u) < exact(v) + 1 and abs(exact(x)) < 1:
            return ("WUNDRAFE", rng.randint(0, 1), (u, v, x))


DRAW = {"SOMBREVA": sombreva_point, "ZIMBRALO": zimbralo_point, "WUNDRAFE": wundrafe_point}


def changed_region(p):
    """Whether a SOMBREVA point lies where the exact and higher-precision
    sums change the method."""
    prog, m, inputs = p
    if prog != "SOMBREVA":
        return False
    if m == 0:
        x, a, c = (exact(t) for t in inputs)
        return (a <= 0 and a.denominator == 1) or (c - a <= 0 and (c - a).denominator == 1) or \
            abs(c - round(c)) <= Fraction(1, 1000) and c < 0
    x, a, b, c = (exact(t) for t in inputs)
    npi = lambda f: f <= 0 and f.denominator == 1
    s = c - a - b
    return npi(a) or npi(b) or npi(c - a) or npi(c - b) or x > 1 or \
        (x <= -20 and (b - a).denominator == 1) or \
        (x >= Fraction(9, 10) and s.denominator != 1 and abs(s - round(s)) <= Fraction(1, 1000))


# ---------------------------------------------------------------------------
# Running and true values.

SCRIPT = {
    "SOMBREVA": (("101", "102", "104"), ("101", "102", "103", "104"), "110", "109", "105"),
    "ZIMBRALO": (("101", "102"), ("101", "102"), "108", "107", "103"),
    "WUNDRAFE": (("101", "102", "103"), ("101", "102", "103"), "109", "108", "104"),
}


def run_chunk(args):
    binary, prog, pts = args
    plain, ticked, box, calc, result = SCRIPT[prog]
    lines, mode = [], 0
    for _, m, inputs in pts:
        if m != mode:
            lines.append("click " + box)
            mode = m
        lines += ["paste %s %s" % (i, t) for i, t in zip(ticked if m else plain, inputs)]
        lines += ["click " + calc, "print " + result]
    out = subprocess.run([binary, prog], input="\n".join(lines) + "\n", capture_output=True, text=True)
    got = out.stdout.splitlines()
    assert len(got) == len(pts), (prog, len(got), len(pts), out.stderr[-300:])
    return got


def run(binary, pts, pool, chunk=500):
    jobs = []
    for prog in DRAW:
        mine = [p for p in pts if p[0] == prog]
        jobs += [(binary, prog, mine[i:i + chunk]) for i in range(0, len(mine), chunk)]
    out = {}
    for (_, prog, chunk_pts), got in zip(jobs, pool.map(run_chunk, jobs)):
        for p, g in zip(chunk_pts, got):
            out[p] = g
    return [out[p] for p in pts]


def truth(p):
    prog, m, inputs = p
    mp.dps = 40
    try:
        if prog == "SOMBREVA":
            r = [rational(t) for t in inputs]
            v = hyp2f1(*r[1:], r[0]) if m else hyp1f1(r[1], r[2], r[0])
        elif prog == "ZIMBRALO":
            v = (legenq if m else legenp)(mpf(float(inputs[0])), 0, mpf(float(inputs[1])), type=2)
        else:
            u, w, x = (mpf(float(t)) for t in inputs)
            f = legenq if m else legenp
            try:
                v = f(w, u, x, type=2)
            except ValueError:
                v = f(w, u, x, type=2, maxprec=40000)
    except (ValueError, ZeroDivisionError) as e:
        return "none (%s)" % type(e).__name__
    if im(v) != 0 and fabs(im(v)) > mpf(10) ** -30 * fabs(v):
        return "complex"
    return nstr(re(v), 12)


def numeric(s):
    return s[:1].isdigit() or s[:1] == "-"


def verdict(old, new, t):
    if not (numeric(old) and numeric(new)) or not (t[:1].isdigit() or t[:1] == "-"):
        return "word"
    tv = mpf(t)
    do, dn = fabs(mpf(old.replace("E", "e")) - tv), fabs(mpf(new.replace("E", "e")) - tv)
    return "closer" if dn < do else "farther" if dn > do else "as close"


def show(p):
    prog, m, inputs = p
    names = {"SOMBREVA": ("1F1(x, a, c)", "2F1(x, a, b, c)"), "ZIMBRALO": ("P(v, x)", "Q(v, x)"),
             "WUNDRAFE": ("P(u, v, x)", "Q(u, v, x)")}[prog][m]
    return "%s %s = (%s)" % (prog, names, ", ".join(inputs))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=10000)
    ap.add_argument("--seed", type=int, default=79)
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--programs", default="SOMBREVA,ZIMBRALO,WUNDRAFE")
    ap.add_argument("--outside-changed", action="store_true")
    args = ap.parse_args()
    pts = []
    for prog in args.programs.split(","):
        rng = random.Random("%s/%d" % (prog, args.seed))
        mine = []
        while len(mine) < args.points:
            p = DRAW[prog](rng)
            if not (args.outside_changed and changed_region(p)):
                mine.append(p)
        pts += mine
    with Pool(args.jobs) as pool:
        old = run(args.old, pts, pool)
        new = run(args.new, pts, pool)
        changed = [(p, o, n) for p, o, n in zip(pts, old, new) if o != n]
        true = pool.map(truth, [p for p, _, _ in changed])
    for prog in args.programs.split(","):
        total = sum(1 for p in pts if p[0] == prog)
        mine = [(c, t) for c, t in zip(changed, true) if c[0][0] == prog]
        verdicts = Counter(verdict(o, n, t) for (p, o, n), t in mine)
        print("%s: %d of %d texts identical%s; changed: %s" % (
            prog, total - len(mine), total, " (outside the changed regions)" if args.outside_changed else "",
            dict(verdicts) or "none"))
        for (p, o, n), t in mine:
            print("  %s: old %s, new %s, true %s (%s)" % (show(p), o, n, t, verdict(o, n, t)))


if __name__ == "__main__":
    main()
