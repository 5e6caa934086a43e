#!/usr/bin/env python3
"""A search for the largest error of the generalized error function kernel
in each region of the readme's accuracy lines, against mpmath at the
decimals typed.

    python3 tests/programs/HAXOMIRE/reference/search_worst.py BUILD_DIR \
        [--jobs 3] [--starts 12] [--calc HEADLESS_CALC ...]

(python3 with mpmath.) The kernel's value before the seven-digit rounding
comes from kernel_probe.cpp, compiled here against BUILD_DIR's libraries:
the base-10 logarithm the kernel hands to the formatter. The error of a
point is |10^(L - log10 true) - 1|, the true value mpmath's regularised
incomplete gamma function P(1/s, x^s) or Q(1/s, x^s) at 40 digits, s and
x the doubles of the typed decimals (s with seven decimals, x with as many
as nine characters hold).

Regions (the readme's lines), by the kernel's own switch test:
  Gerf              every point, 1 <= s <= 5, 0 < x <= 100;
  Gerfc cf          z = x^s above 4.5 (the continued fraction, up to
                    25000, where "Ans. <= 1E-10000" takes over);
  Gerfc 1-G s<1.2   z at or below 4.5 and s below 1.2 (1 - Gerf by the
                    trapezoid);
  Gerfc 1-G s>=1.2  z at or below 4.5 and s from 1.2 on.

Per region, first a coarse grid over s (dense next to 1, on both sides of
1.2 and next to 5) and z (log-spaced, dense on both sides of the switch at
4.5 and of 23, in steps of 0.1 up to 23 and of 4.7% on to 25000, which
cross the continued fraction's changes of term count, next to 25000, and
x = 100), with 6000 seeded random points; then a compass search on the
typed decimals (steps in s and x halved down to one unit of the last
decimal, staying in the region) from each of the largest errors of the
grid, which climbs to the peaks the stop test leaves just before the count
of terms drops. The worst point is recomputed a second way: the integral
of exp(-t^s) by mpmath's quadrature at 60 digits (for Gerfc with
t^s = z + u, e^-z times the integral of e^-u (z + u)^(1/s - 1) / s over
u > 0), divided by Gamma(1/s + 1). Prints per region the number of points
judged, each start and where its search ended, the ten largest errors, the
worst with both true values and, for each --calc given, the text it shows
there. A status word is listed where the true value does not call for it.
"""
import argparse
import math
import os
import random
import subprocess
import sys
from multiprocessing import Pool

from mpmath import mp, mpf, gammainc, gamma, quad, exp, log10, inf, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))

REGIONS = ("Gerf", "Gerfc cf", "Gerfc 1-G s<1.2", "Gerfc 1-G s>=1.2")


def build_probe(build):
    exe = os.path.join(build, "haxomire_kernel_probe")
    libs = ["calculators/integrals_elliptic/HAXOMIRE/libcalc_HAXOMIRE.a",
            "calculators/integrals_elliptic/shared/libcalc_integrals_elliptic_shared.a",
            "calculators/gamma_zeta/shared/libcalc_gamma_zeta_shared.a",
            "shell/libcalc_shell.a", "platform/libcalc_platform.a"]
    subprocess.run(["g++", "-O2", "-ffp-contract=off", "-fno-fast-math",
                    "-I" + os.path.join(ROOT, "shell"),
                    "-I" + os.path.join(ROOT, "calculators/integrals_elliptic/HAXOMIRE"),
                    os.path.join(HERE, "kernel_probe.cpp")] + [os.path.join(build, l) for l in libs]
                   + ["-o", exe], check=True)
    return exe


PROBE = None


def probe(points):
    """(Lg, Lc) of each (s text, x text): floats, or a status letter."""
    out = subprocess.run([PROBE], input="".join("%s %s\n" % p for p in points), capture_output=True,
                         text=True, check=True).stdout.split("\n")
    res = []
    for line in out[:len(points)]:
        f = line.split()
        res.append(tuple(v if v in "ETOZ" else float(v) for v in f[2:4]))
    return res


def region(s_text, x_text, gerfc):
    """The readme's region of a point, by the kernel's own switch test."""
    s, x = float(s_text), float(x_text)
    if not gerfc:
        return "Gerf"
    if x > 4.5 ** (1 / s):
        return "Gerfc cf"
    return "Gerfc 1-G s<1.2" if s < 1.2 else "Gerfc 1-G s>=1.2"


def true_log10(s_text, x_text, gerfc):
    mp.dps = 40
    s, x = mpf(float(s_text)), mpf(float(x_text))
    a, z = 1 / s, x ** s
    v = gammainc(a, z, inf, regularized=True) if gerfc else gammainc(a, 0, z, regularized=True)
    return log10(v)


def second_log10(s_text, x_text, gerfc):
    """The same value by quadrature at 60 digits."""
    mp.dps = 60
    s, x = mpf(float(s_text)), mpf(float(x_text))
    a, z = 1 / s, x ** s
    g = gamma(1 + a)
    if gerfc:
        v = exp(-z) * quad(lambda u: exp(-u) * (z + u) ** (a - 1) * a, [0, 1, 10, 100, inf]) / g
    else:
        v = quad(lambda t: exp(-t ** s), [0, x / 2, x]) / g
    r = log10(v)
    mp.dps = 40
    return r


def judge(chunk):
    """[(s, x, gerfc, error or status letter, L)] for the points of chunk."""
    values = probe([(s, x) for s, x, _ in chunk])
    res = []
    for (s, x, gerfc), (lg, lc) in zip(chunk, values):
        L = lc if gerfc else lg
        if L == "O":
            L = 0.0
        t = true_log10(s, x, gerfc)
        if isinstance(L, str):
            # A status word: kept with the true value's log10.
            res.append((s, x, gerfc, L, t))
            continue
        res.append((s, x, gerfc, float(abs(mpf(10) ** (mpf(L) - t) - 1)), L))
    return res


def judge_all(pool, pts, jobs):
    n = max(1, min(200, len(pts) // (4 * jobs) + 1))
    chunks = [pts[i:i + n] for i in range(0, len(pts), n)]
    out = []
    for r in pool.imap(judge, chunks):
        out += r
    return out


def trim(t):
    return t.rstrip("0").rstrip(".") if "." in t else t


def s_text(s):
    """s as typed: seven decimals, trailing zeros dropped."""
    return trim("%.7f" % min(5.0, max(1.0, s)))


def x_places(x):
    """The decimals a nine-character edit holds for x."""
    return 7 if x < 10 - 5e-8 else 6 if x < 100 - 5e-7 else 0


def x_text(x):
    """x as typed: as many decimals as nine characters hold."""
    x = min(100.0, max(0.0, x))
    return trim("%.*f" % (x_places(x), x))


def x_unit(x):
    return 10.0 ** -x_places(float(x))


def grid():
    ss = [1 + 10 ** (-7 + 0.25 * i) for i in range(25)]           # 1.0000001 ... 1.1
    ss += [1.1 + 0.01 * i for i in range(11)]                        # 1.1 ... 1.2
    ss += [1.1999999, 1.2, 1.2000001]
    ss += [1.2 + 0.05 * i for i in range(1, 77)]                     # ... 5
    ss += [4.99, 4.999, 4.9999999, 5.0, 1.0]
    zs = [10 ** (-6 + 0.1 * i) for i in range(60)]                   # 1e-6 ... 1
    zs += [1 + 0.05 * i for i in range(1, 71)]                       # 1 ... 4.5
    zs += [4.5 * (1 - 10 ** -e) for e in (1, 2, 3, 4, 5, 6, 7)]
    zs += [4.5 * (1 + 10 ** -e) for e in (1, 2, 3, 4, 5, 6, 7)]
    zs += [4.5 + 0.1 * i for i in range(1, 186)]                      # ... 23
    zs += [23 * (1 - 10 ** -e) for e in (2, 4, 6)]
    zs += [23 * 10 ** (0.02 * i) for i in range(1, 152)]               # ... 25000
    zs += [25000 * (1 - 10 ** -e) for e in (2, 4, 6)]
    pts = set()
    for s in ss:
        st = s_text(s)
        sd = float(st)
        for z in zs:
            x = z ** (1 / sd)
            if x <= 100:
                pts.add((st, x_text(x)))
        pts.add((st, "100"))
        pts.add((st, x_text(4.5 ** (1 / sd))))
    # Random points over the whole range, s uniform or next to 1, z
    # log-uniform.
    rng = random.Random(98)
    for _ in range(6000):
        st = s_text(rng.uniform(1, 5) if rng.random() < 0.7 else 1 + 10 ** rng.uniform(-7, -0.7))
        x = (10 ** rng.uniform(-6, math.log10(25000))) ** (1 / float(st))
        if x <= 100:
            pts.add((st, x_text(x)))
    return sorted(pts)


def in_region(s, x, gerfc, name):
    return 1 <= float(s) <= 5 and 0 < float(x) <= 100 and region(s, x, gerfc) == name


def refine(pool, start, gerfc, name, jobs):
    """Compass search on the typed decimals from start = (s, x, error): the
    eight neighbours at steps ds and dx; a better one is taken, else the
    steps are halved, down to one unit of the last decimal of each."""
    best = start
    ds, dx = 0.01, 0.01 * max(1.0, float(start[1]))
    seen = {(start[0], start[1]): start[2]}
    while True:
        cand = []
        for i in (-1, 0, 1):
            for j in (-1, 0, 1):
                st = s_text(float(best[0]) + i * ds)
                xt = x_text(float(best[1]) + j * dx)
                if (st, xt) not in seen and in_region(st, xt, gerfc, name):
                    cand.append((st, xt, gerfc))
                    seen[(st, xt)] = None
        better = False
        for s, x, g, e, L in judge_all(pool, cand, jobs):
            seen[(s, x)] = e
            if not isinstance(e, str) and e > best[2]:
                best, better = (s, x, e), True
        if better:
            continue
        if ds <= 1e-7 and dx <= x_unit(best[1]):
            return best, seen
        ds, dx = max(ds / 2, 1e-7), max(dx / 2, x_unit(best[1]))


def shown(calc, points, gerfc):
    """The texts headless-calc shows at the points (s, x)."""
    lines = [] if gerfc else ["click 108"]
    for s, x in points:
        lines += ["paste 101 " + s, "paste 102 " + x, "click 107", "print 103"]
    out = subprocess.run([calc, "HAXOMIRE"], input="\n".join(lines) + "\n", capture_output=True, text=True,
                         check=True).stdout.split("\n")
    return out[:len(points)]


def main():
    global PROBE
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--starts", type=int, default=12)
    ap.add_argument("--calc", action="append", default=[],
                    help="a headless-calc whose texts at the worst points are shown (may repeat)")
    args = ap.parse_args()
    PROBE = build_probe(os.path.abspath(args.build))
    pts = grid()
    with Pool(args.jobs) as pool:
        judged = judge_all(pool, [(s, x, g) for s, x in pts for g in (0, 1)], args.jobs)
        by_region = {r: [] for r in REGIONS}
        for s, x, g, e, L in judged:
            if e == "T":
                if L > -10000:
                    print("Ans. <= 1E-10000 at s = %s, x = %s, true log10 %s" % (s, x, nstr(L, 10)))
            elif isinstance(e, str):
                print("status %s at s = %s, x = %s, gerfc %d, true log10 %s" % (e, s, x, g, nstr(L, 10)))
            else:
                by_region[region(s, x, g)].append((s, x, e))
        print("%d points of (s, x), each in both modes; Ans. <= 1E-10000 %d times, every one with a "
              "true value at or below 1E-10000 unless listed above"
              % (len(pts), sum(1 for p in judged if p[3] == "T")), flush=True)
        for name in REGIONS:
            gerfc = name != "Gerf"
            found = sorted(by_region[name], key=lambda p: -p[2])
            print("== %s: %d grid points; largest on the grid %s at s = %s, x = %s"
                  % (name, len(found), nstr(found[0][2], 4), found[0][0], found[0][1]), flush=True)
            # Starts: the largest errors, at most two per s of the grid.
            starts, per_s = [], {}
            for p in found:
                if per_s.get(p[0], 0) < 2:
                    per_s[p[0]] = per_s.get(p[0], 0) + 1
                    starts.append(p)
                if len(starts) == args.starts:
                    break
            results, judged_here = [], dict(((s, x), e) for s, x, e in found)
            for st in starts:
                best, seen = refine(pool, st, gerfc, name, args.jobs)
                judged_here.update((k, v) for k, v in seen.items() if v is not None and not isinstance(v, str))
                results.append(best)
                print("   from s = %s, x = %s (%s): %s at s = %s, x = %s"
                      % (st[0], st[1], nstr(st[2], 4), nstr(best[2], 4), best[0], best[1]), flush=True)
            top = sorted(judged_here.items(), key=lambda kv: -kv[1])[:10]
            print("   %d points judged in all; the largest errors:" % len(judged_here))
            for (s, x), e in top:
                print("      %s at s = %s, x = %s (z = %s)" % (nstr(e, 4), s, x, nstr(float(x) ** float(s), 8)))
            (s, x), e = top[0]
            t1 = true_log10(s, x, gerfc)
            t2 = second_log10(s, x, gerfc)
            print("   worst %s at s = %s, x = %s; true log10 %s, by quadrature at 60 digits %s"
                  % (nstr(e, 4), s, x, nstr(t1, 20), nstr(t2, 20)))
            print("   true value %s" % nstr(mpf(10) ** t1, 10))
            for calc in args.calc:
                print("   %s shows %s" % (calc, shown(calc, [(s, x)], gerfc)[0]))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
