#!/usr/bin/env python3
"""The worst error of ARDMOVEX's kernel before rounding, searched for by
maximizing it in each region of its readme's accuracy lines.

    python3 tests/programs/ARDMOVEX/reference/search_sievert.py PROBE [HEADLESS] [--jobs 3]

PROBE is build/tests/programs/ARDMOVEX/ardmovex_probe, which prints the
kernel's 80-bit value at typed x and u; HEADLESS, where given, the
headless-calc that shows the program's texts at the worst points.

The kernel's error is what the trapezoid rule leaves on its two pieces,
[0, min(u, b)] and [b, u], 10000 intervals each, with b = acos(x / (x + 2.3)):
a smooth function of x and u, kinked where u passes b, largest where the
integrand's slope at an end of a piece is steepest against the value (for
small x just before b and, beyond b, where x / cos t nears 2, next to 90
degrees). So each region is searched in three steps:

  1. a coarse grid over the region: x log-uniform (uniform from 1 to 11),
     u every degree, at b(x) and 0.001 to 1 degree on either side of it,
     towards 90 degrees down to 0.0001 degree from it, at 85 degrees and
     just below it, and at the ends of the region in x;
  2. from the largest errors of the grid (the three largest, at most one
     per neighbourhood of 3 x 3 grid steps, and the largest in each cell
     of five bands of x by four of u), a pattern search that moves x and u to the typed
     decimals (nine characters) where the error grows, the steps halved
     until they reach the last place an edit takes;
  3. the worst point so found, recomputed by a second formula (t = gd(v),
     Is = integral over [0, asinh(tan u)] of exp(-x cosh v) / cosh v dv)
     at 60 digits, and shown by the program.

The reference is mpmath at 40 digits at the decimals typed (u in degrees as
typed), the integrand over t in pieces as in gen_sievert.py, with the factor
exp(x) taken out so that quad's tolerance is relative also where Is is as
small as 1e-45.

Prints per region the grid's largest error, each refined start and the
worst with its recomputation: the relative error (signed: the kernel's value
less the true one, over the true one). The output of the last run is kept in
search_sievert.txt beside this script; the readme's measured figures and the
accuracy table's worst points come from it.
"""
import argparse
import math
import os
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

from mpmath import acosh, asinh, cosh, exp, mp, mpf, nstr, pi, quad, tan

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import typed_text  # noqa: E402
from sievert_reference import sievert as by_angle  # noqa: E402


def by_cosh(x, u):
    """Is(u;x) over v, t = gd(v) (1 / cos t = cosh v, dt = dv / cosh v), up
    to asinh(tan u) or where exp(-x (cosh v - 1)) has fallen below e^-120,
    cut where x (cosh v - 1) passes 1/64, 1/16, ..., 64."""
    x, u = mpf(x), mpf(u)
    if u == 0:
        return mpf(0)
    if x == 0:
        return u * pi / 180
    top = acosh(1 + mpf(120) / x)
    if u != 90:
        top = min(top, asinh(tan(u * pi / 180)))
    cuts = [acosh(1 + k / x) for k in (mpf(1) / 64, mpf(1) / 16, mpf(1) / 4, 1, 2, 4, 8, 16, 32, 64)]
    pts = [mpf(0)] + [c for c in cuts if c < top] + [top]
    return quad(lambda v: exp(x - x * cosh(v)) / cosh(v), pts) * exp(-x)


def b_degrees(x):
    return math.degrees(math.acos(x / (x + 2.3)))


# name, x range, u range (closed; "u < 85" as its last typed decimal), line
# before and after, and whether a point of the box belongs to the region.
def in_moderate(x, u):
    return 1 <= x <= 11 and u < 85


REGIONS = [
    ("1 <= x <= 11, u < 85", (1.0, 11.0, False), (0.000001, 84.999999), in_moderate),
    ("x >= 0.1 (the rest)", (0.1, 100.0, True), (0.000001, 90.0), lambda x, u: x >= 0.1 and not in_moderate(x, u)),
    ("0.01 <= x < 0.1", (0.01, 0.0999999, True), (0.000001, 90.0), lambda x, u: 0.01 <= x < 0.1),
    ("0.001 <= x < 0.01", (0.001, 0.0099999, True), (0.000001, 90.0), lambda x, u: 0.001 <= x < 0.01),
    ("x < 0.001", (0.0000001, 0.0009999, True), (0.000001, 90.0), lambda x, u: 0 < x < 0.001),
]


def typed(v, lo, hi):
    """v clamped to [lo, hi] as the nearest text of at most nine characters."""
    v = min(max(v, lo), hi)
    for dec in range(8, -1, -1):
        t = typed_text(v, dec)
        if t is not None and float(t) > 0:
            return t
    raise ValueError(v)


_probe = None


def _start(probe):
    global _probe
    mp.dps = 40
    _probe = subprocess.Popen([probe], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def kernel(xt, ut):
    _probe.stdin.write("%s %s\n" % (xt, ut))
    _probe.stdin.flush()
    return mpf(_probe.stdout.readline())


def rel_error(point):
    xt, ut = point
    true = by_angle(mpf(xt), mpf(ut))
    return (kernel(xt, ut) - true) / true


def grid(region, nx=41):
    name, (xlo, xhi, logx), (ulo, uhi), member = region
    pts = set()
    for i in range(nx):
        f = i / (nx - 1)
        x = math.exp(math.log(xlo) + f * (math.log(xhi) - math.log(xlo))) if logx else xlo + f * (xhi - xlo)
        xt = typed(x, xlo, xhi)
        x = float(xt)
        b = b_degrees(x)
        us = [k for k in range(1, 91)] + [85, 84.999999, 89.5]
        us += [b + s * d for s in (-1, 1) for d in (0.001, 0.01, 0.1, 0.3, 1)] + [b]
        us += [90 - 10 ** -k for k in (0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4)]
        for u in us:
            if ulo <= u <= uhi:
                ut = typed(u, ulo, uhi)
                if member(x, float(ut)):
                    pts.add((xt, ut))
    return sorted(pts, key=lambda p: (float(p[0]), float(p[1])))


def refine(args):
    """Pattern search from (xt, ut): moves of x (relative, where x is
    log-spaced) and u, kept on typed decimals within the region, taken
    while the error grows; the steps halved until no move changes a typed
    text (an edit's last place)."""
    region_index, xt, ut, dx, du = args
    name, (xlo, xhi, logx), (ulo, uhi), member = REGIONS[region_index]
    seen = {}

    def err(p):
        if p not in seen:
            seen[p] = abs(rel_error(p)) if member(float(p[0]), float(p[1])) else mpf(-1)
        return seen[p]

    best = (xt, ut)
    e_best = err(best)
    while True:
        x, u = float(best[0]), float(best[1])
        moves = set()
        for sx in (-1, 0, 1):
            for su in (-1, 0, 1):
                nx = x * math.exp(sx * dx) if logx else x + sx * dx
                moves.add((typed(nx, xlo, xhi), typed(u + su * du, ulo, uhi)))
        moves.discard(best)
        if not moves or len(seen) > 3000:
            break
        cand = max(moves, key=err)
        if err(cand) > e_best:
            best, e_best = cand, err(cand)
            continue
        dx, du = dx / 2, du / 2
    return best, rel_error(best), len(seen)


def second_way(point):
    mp.dps = 60
    xt, ut = point
    a, b = by_cosh(mpf(xt), mpf(ut)), by_angle(mpf(xt), mpf(ut))
    mp.dps = 40
    return a, b


def shown(headless, points):
    script = []
    for xt, ut in points:
        script += ["paste 101 " + xt, "paste 102 " + ut, "click 107", "print 103"]
    out = subprocess.run([headless, "ARDMOVEX"], input="\n".join(script) + "\n", capture_output=True, text=True)
    return out.stdout.split("\n")[: len(points)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("probe")
    ap.add_argument("headless", nargs="?")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--region", type=int, action="append")
    args = ap.parse_args()
    mp.dps = 40
    worst = []
    with ProcessPoolExecutor(args.jobs, initializer=_start, initargs=(args.probe,)) as pool:
        for ri, region in enumerate(REGIONS):
            if args.region and ri not in args.region:
                continue
            name, (xlo, xhi, logx), _, _ = region
            pts = grid(region)
            errs = list(pool.map(rel_error, pts, chunksize=32))
            ranked = sorted(zip(pts, errs), key=lambda pe: -abs(pe[1]))
            print("== %s: grid of %d points, largest %s at x = %s, u = %s" % (
                name, len(pts), nstr(ranked[0][1], 4), ranked[0][0][0], ranked[0][0][1]), flush=True)
            # Starts: the three largest errors (at most one per neighbourhood
            # of 3 x 3 grid steps), and the largest of each cell of five bands
            # of x by four of u, so that every local maximum of some weight
            # is climbed.
            xs = sorted({float(p[0]) for p in pts})
            span = math.log(xs[-1] / xs[0]) if logx else xs[-1] - xs[0]
            step_x = span / 40

            def dist_x(a, b):
                return abs(math.log(a / b)) if logx else abs(a - b)

            starts = []
            for (xt, ut), e in ranked:
                x, u = float(xt), float(ut)
                if not any(dist_x(x, float(s[0])) < 3 * step_x and abs(u - float(s[1])) < 3 for s in starts):
                    starts.append((xt, ut))
                if len(starts) == 3:
                    break
            cells = {}
            for (xt, ut), e in ranked:
                band = min(4, int(5 * dist_x(float(xt), xs[0]) / span))
                key = (band, sum(float(ut) > c for c in (45, 80, 88)))
                cells.setdefault(key, (xt, ut))
            starts += [p for p in cells.values() if p not in starts]
            jobs = [(ri, xt, ut, step_x, 0.5) for xt, ut in starts]
            found = list(pool.map(refine, jobs))
            for (xt, ut), (p, e, n) in zip(starts, found):
                print("   from x = %-9s u = %-9s -> x = %-9s u = %-9s %s (%d points)" % (
                    xt, ut, p[0], p[1], nstr(e, 4), n), flush=True)
            p, e, _ = max(found, key=lambda f: abs(f[1]))
            a, b = second_way(p)
            k = mpf(pool.submit(kernel_at, p).result())
            print("   worst: x = %s, u = %s: %s; at 60 digits by v %s, by t %s (true %s)" % (
                p[0], p[1], nstr(e, 4), nstr((k - a) / a, 4), nstr((k - b) / b, 4), nstr(a, 12)), flush=True)
            worst.append((name, p, e, a))
    if args.headless:
        texts = shown(args.headless, [w[1] for w in worst])
        for (name, p, e, a), t in zip(worst, texts):
            print("%s: x = %s, u = %s shows %s, true %s" % (name, p[0], p[1], t, nstr(a, 9)))


def kernel_at(p):
    return str(kernel(*p))


if __name__ == "__main__":
    main()
