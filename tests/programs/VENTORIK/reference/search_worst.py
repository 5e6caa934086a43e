#!/usr/bin/env python3
"""The worst errors of VENTORIK's two modes, found by maximizing them region
by region of the readme's accuracy lines.

    python3 tests/programs/VENTORIK/reference/search_worst.py [BUILD] [--jobs N]

BUILD is a build directory (default build/) whose libraries calc_VENTORIK,
calc_integrals_elliptic_shared, calc_shell and calc_platform the probe
expint_probe.cpp is linked with (it is compiled into a temporary
directory). The probe gives, for each x text, what the kernels hand the
result writer: the 80-bit values and the decimal logarithm L (a double)
the writer makes of each; the error measured is that of 10^L against
mpmath at the decimal typed (40 digits), before the formatter's rounding
to seven digits.

The search, per region:
  1. a coarse grid of decimals over the region (every decimal of four
     places below 13, of three to 100 and of two to 1000 in the series
     mode; log-spaced typed x from 1e-7 and every 0.05 in the integration
     mode);
  2. around each of the largest errors of the grid, apart from one another,
     local refinement: decimals ten times finer each round, once as typed
     (at most nine characters) and once as tabulation rows show them (up
     to eleven places);
  3. next to the zero of Ei(x) at 0.3725074, where the series is summed
     again at a higher precision within about 6e-6 of the zero: every
     decimal of twelve places within 2e-7 outside each end of that band,
     and every typed decimal of seven places within 1e-2 of the zero;
  4. the worst of each region recomputed a second way: Ei(+-x) by its
     power series summed at a working precision of 60 digits plus those
     the terms cancel, against mpmath's ei and e1.

The regions are those of the readme (series mode: Ei(-x) below 13, split
where the 80-bit sum is kept and where it is summed again, and below 1;
Ei(-x) from 13; Ei(x) by the power series below 30, by the asymptotic sum
from 30, and next to its zero; integration mode: Ei(-x) below 90 and from
90; Ei(x) below 160 and from 160 relative, and its absolute error from
0.36 to 0.385, next to its zero). For each it prints the worst error
found at typed decimals and at row decimals, with the point, against the
readme's line.

A run takes about fifteen minutes on three cores (--mode series or
--mode integration runs one half); search_worst.txt beside it keeps the
output of the last run.
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from decimal import Decimal, ROUND_CEILING, ROUND_FLOOR

from mpmath import mp, mpf, e1, ei, euler, log, power, fsum

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import typed  # noqa: E402

PROBE = None
ZERO = mpf("0.37250741078136663446")

# The readme's lines, region by region (relative; the absolute one next to
# the zero of Ei(x) by integration).
LINES = {
    "series Ei(-x) below 1": mpf("2e-12"),
    "series Ei(-x) below 13, 80-bit sum": mpf("2e-12"),
    "series Ei(-x) below 13, summed again": mpf("2e-12"),
    "series Ei(-x) from 13": mpf("1e-12"),
    "series Ei(x) below 30, power series": mpf("1e-11"),
    "series Ei(x) from 30, asymptotic sum": mpf("1e-11"),
    "series Ei(x) next to its zero, 80-bit sum": mpf("1e-11"),
    "series Ei(x) next to its zero, summed again": mpf("1e-11"),
    "integration Ei(-x) below 90": mpf("3.5e-7"),
    "integration Ei(-x) from 90": mpf("1.8e-6"),
    "integration Ei(x) below 160": mpf("3e-7"),
    "integration Ei(x) from 160": mpf("1.1e-5"),
    "integration Ei(x) from 0.36 to 0.385, absolute": mpf("2.5e-13"),
}


def build_probe(build):
    out = os.path.join(tempfile.mkdtemp(prefix="ventorik_probe"), "probe")
    libs = ["calculators/integrals_elliptic/VENTORIK/libcalc_VENTORIK.a",
            "calculators/integrals_elliptic/shared/libcalc_integrals_elliptic_shared.a",
            "shell/libcalc_shell.a", "platform/libcalc_platform.a"]
    inc = ["calculators/integrals_elliptic/VENTORIK", "shell", "platform", "calculators/integrals_elliptic/shared"]
    cmd = (["g++", "-O2", "-std=gnu++20", "-ffp-contract=off", "-fno-fast-math"]
           + ["-I" + os.path.join(ROOT, i) for i in inc]
           + [os.path.join(HERE, "expint_probe.cpp")] + [os.path.join(build, l) for l in libs]
           + ["-lmpfr", "-lgmp", "-o", out])
    subprocess.run(cmd, check=True)
    return out


def probe(mode, texts):
    out = subprocess.run([PROBE, mode], input="\n".join(texts) + "\n", capture_output=True, text=True,
                         check=True).stdout
    return [line.split() for line in out.splitlines()]


def rel_from_L(L, sign_text, true):
    """The relative error of the value 10^L with the sign of sign_text (the
    80-bit value's text) against true; 99 for a wrong sign."""
    if sign_text.startswith("-") != (true < 0):
        return mpf(99)
    return power(10, mpf(L)) / abs(true) - 1


def series_records(texts):
    """(text, err Ei(-x), err Ei(x), Ei(-x) summed again, Ei(x) summed
    again); an error is None where the side failed."""
    res = []
    for f in probe("series", texts):
        x = mpf(f[0])
        em = rel_from_L(f[2], f[1], -e1(x)) if f[3] == "0" else None
        eb = rel_from_L(f[5], f[4], ei(x)) if f[6] == "0" else None
        res.append((f[0], em, eb, int(f[7]), int(f[8])))
    return res


def integration_records(texts):
    """(text, rel err Ei(-x), rel err Ei(x), abs err Ei(x))."""
    res = []
    for f in probe("integration", texts):
        x = mpf(f[0])
        tb = ei(x)
        em = rel_from_L(f[2], "-" if not f[1].startswith("-") else "+", -e1(x))
        eb = rel_from_L(f[4], f[3], tb)
        res.append((f[0], em, eb, mpf(f[3]) - tb))
    return res


def init(probe_path):
    global PROBE
    PROBE = probe_path


POOL = None


def parallel(fn, texts):
    n = POOL._max_workers
    size = max(1, min(4000, -(-len(texts) // n)))
    chunks = [texts[i:i + size] for i in range(0, len(texts), size)]
    out = []
    for r in POOL.map(fn, chunks):
        out += r
    return out


def decimals_between(lo, hi, places, limit):
    """Decimals of the given places in [lo, hi] (Decimals), at most limit of
    them evenly picked, trailing zeros dropped."""
    q = Decimal(1).scaleb(-places)
    a = int((lo / q).to_integral_value(rounding=ROUND_CEILING))
    b = int((hi / q).to_integral_value(rounding=ROUND_FLOOR))
    step = max(1, (b - a + 1) // limit)
    return [plain(Decimal(k) * q) for k in range(a, b + 1, step)]


def plain(v):
    s = format(v, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s


def fits(t, rows):
    """A typed text has at most nine characters; a row shows at most eleven
    places. Both within 0 < x <= 1000."""
    if not 0 < Decimal(t) <= 1000:
        return False
    if rows:
        return len(t.partition(".")[2]) <= 11
    return len(t) <= 9


def refine(fn, key, centre, width, rows, inside, limit):
    """The largest |key| near centre: decimals over +- width around each of
    the three largest found so far (apart from one another by width / 10),
    ten times finer each round, until the places allowed run out. inside(x)
    keeps the points to the region. Three centres rather than one, as the
    largest errors lie at the step where a stop test takes one term more or
    one less, and the rounding noise on the slope before it can pick a
    point away from the step."""
    seen = {}
    centres = [Decimal(centre)]
    w = Decimal(width)
    whole = len(str(int(Decimal(centre))))
    finest = 11 if rows else 9 - whole - 1
    for _ in range(14):
        # No finer than the point can be typed or shown: nine characters,
        # or eleven places.
        places = min(max(0, -w.adjusted() + 3), finest)
        texts = set()
        for c in centres:
            texts.update(t for t in decimals_between(c - w, c + w, places, limit)
                         if t not in seen and fits(t, rows) and inside(Decimal(t)))
        for r in parallel(fn, sorted(texts)):
            seen[r[0]] = r
        order = sorted((r for r in seen.values() if key(r) is not None), key=lambda r: -abs(key(r)))
        w /= 10
        centres = []
        for r in order:
            x = Decimal(r[0])
            if all(abs(x - c) > w for c in centres):
                centres.append(x)
                if len(centres) == 3:
                    break
        if not centres or w < Decimal(1).scaleb(-finest):
            break
    order = [r for r in seen.values() if key(r) is not None]
    return max(order, key=lambda r: abs(key(r))) if order else None


def clusters(recs, key, n, apart):
    """The n largest |key| of recs, each at least apart(x) from the ones
    before it."""
    order = sorted((r for r in recs if key(r) is not None), key=lambda r: -abs(key(r)))
    picked = []
    for r in order:
        x = float(r[0])
        if all(abs(x - float(p[0])) > apart(x) for p in picked):
            picked.append(r)
            if len(picked) == n:
                break
    return picked


def second_way(x_text, minus):
    """Ei(-x) (minus) or Ei(x) at the decimal by the power series
    gamma + ln x + sum (+-x)^k / (k k!), at 60 digits plus those the
    alternating terms cancel."""
    x = mpf(x_text)
    extra = int(2 * float(x) / math.log(10)) + 10 if minus else 10
    with mp.workdps(60 + extra):
        x = mpf(x_text)
        y = -x if minus else x
        t = mpf(1)
        terms = []
        k = 0
        while True:
            k += 1
            t = t * y / k
            terms.append(t / k)
            if k > 2 * abs(y) + 10 and abs(t / k) < mpf(10) ** -(60 + extra):
                break
        v = euler + log(x) + fsum(terms)
    return v


def second_rel(x_text, minus, err, integration=False, absolute=False):
    """err recomputed against the second reference: the computed value is
    the true one (mpmath) times 1 + err, or plus err where absolute."""
    x = mpf(x_text)
    with mp.workdps(60):
        true1 = -e1(x) if minus else ei(x)
        computed = true1 + err if absolute else true1 * (1 + err)
        true2 = second_way(x_text, minus)
        return computed - true2 if absolute else computed / true2 - 1


def fmt(e):
    return "%.4g" % float(e)


def report(name, typed_best, rows_best, key, minus, integration=False, absolute=False):
    line = LINES[name]
    e_t, e_r = key(typed_best), key(rows_best)
    worst = max(abs(e_t), abs(e_r))
    check = second_rel(typed_best[0], minus, e_t, integration, absolute)
    print("%-48s line %-7s typed %-10s at %-10s rows %-10s at %-15s share %.2f  (second way %s)" % (
        name, fmt(line), fmt(e_t), typed_best[0], fmt(e_r), rows_best[0], float(worst / line), fmt(check)))
    sys.stdout.flush()


def search(name, fn, recs, key, inside, minus, n, apart, width, integration=False, absolute=False):
    picks = clusters([r for r in recs if inside(Decimal(r[0]))], key, n, apart)
    best_t = best_r = None
    for p in picks:
        w = width(float(p[0]))
        limit = 60 if integration else 300
        t = refine(fn, key, p[0], w, False, inside, limit)
        r = refine(fn, key, p[0], w, True, inside, limit)
        if t is not None and (best_t is None or abs(key(t)) > abs(key(best_t))):
            best_t = t
        if r is not None and (best_r is None or abs(key(r)) > abs(key(best_r))):
            best_r = r
    for r in picks:
        if fits(r[0], False) and abs(key(r)) > abs(key(best_t)):
            best_t = r
        if abs(key(r)) > abs(key(best_r)):
            best_r = r
    if abs(key(best_t)) > abs(key(best_r)):
        best_r = best_t
    report(name, best_t, best_r, key, minus, integration, absolute)


def main():
    global POOL
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--mode", choices=("series", "integration", "both"), default="both")
    args = ap.parse_args()
    path = build_probe(os.path.abspath(args.build))
    init(path)
    POOL = ProcessPoolExecutor(args.jobs, initializer=init, initargs=(path,))

    if args.mode != "integration":
        search_series()
    if args.mode != "series":
        search_integration()
    POOL.shutdown()


def search_series():
    # Series mode.
    grid = ["%.7f" % (10 ** (-7 + 3 * i / 2000)) for i in range(2000)]
    grid += [plain(Decimal(i).scaleb(-4)) for i in range(1, 130000)]
    grid += [plain(Decimal(i).scaleb(-3)) for i in range(13000, 100000)]
    grid += [plain(Decimal(i).scaleb(-2)) for i in range(10000, 100001)]
    grid = [t for t in grid if 0 < float(t) <= 1000]
    recs = parallel(series_records, grid)

    minus = lambda r: r[1]  # noqa: E731
    minus80 = lambda r: r[1] if r[3] == 0 else None  # noqa: E731
    minus_again = lambda r: r[1] if r[3] == 1 else None  # noqa: E731
    bar80 = lambda r: r[2] if r[4] == 0 else None  # noqa: E731
    bar_again = lambda r: r[2] if r[4] == 1 else None  # noqa: E731
    D = Decimal
    near_zero = lambda x: abs(x - D("0.3725074107813666")) < D("0.01")  # noqa: E731
    print("Series mode")
    search("series Ei(-x) below 1", series_records, recs, minus80, lambda x: x < 1, True, 10,
           lambda x: 0.02 * x, lambda x: "%.1g" % (0.01 * x))
    search("series Ei(-x) below 13, 80-bit sum", series_records, recs, minus80, lambda x: x < 13, True, 20,
           lambda x: 0.02, lambda x: "0.001")
    search("series Ei(-x) below 13, summed again", series_records, recs, minus_again, lambda x: x < 13, True, 5,
           lambda x: 0.05, lambda x: "0.001")
    search("series Ei(-x) from 13", series_records, recs, minus, lambda x: x >= 13, True, 30,
           lambda x: 0.02 if x < 100 else 1, lambda x: "0.002" if x < 100 else "0.02")
    search("series Ei(x) below 30, power series", series_records, recs, bar80,
           lambda x: x < 30 and not near_zero(x), False, 20, lambda x: 0.02, lambda x: "0.001")
    search("series Ei(x) from 30, asymptotic sum", series_records, recs, bar80, lambda x: x >= 30, False, 20,
           lambda x: 0.02 if x < 100 else 1, lambda x: "0.002" if x < 100 else "0.02")

    # Next to the zero of Ei(x): the ends of the band where the series is
    # summed again, from decimals of nine places.
    band = parallel(series_records, decimals_between(D("0.37249"), D("0.37252"), 9, 40000))
    again = [D(r[0]) for r in band if r[4] == 1]
    lo, hi = min(again), max(again)
    texts = decimals_between(lo - D("2e-7"), lo, 12, 10 ** 6) + decimals_between(hi, hi + D("2e-7"), 12, 10 ** 6)
    texts += decimals_between(D("0.3625"), D("0.3825"), 7, 10 ** 6)
    near = parallel(series_records, texts)
    for name, key in (("series Ei(x) next to its zero, 80-bit sum", bar80),
                      ("series Ei(x) next to its zero, summed again", bar_again)):
        cand = [r for r in near + band if key(r) is not None]
        t = max((r for r in cand if fits(r[0], False)), key=lambda r: abs(key(r)))
        rows11 = max((r for r in cand if len(r[0].partition(".")[2]) <= 11), key=lambda r: abs(key(r)))
        report(name, t, rows11, key, False)
        r12 = max(cand, key=lambda r: abs(key(r)))
        print("    (at twelve places: %s at %s; the band summed again from %s to %s)" % (fmt(key(r12)), r12[0], lo, hi))


def search_integration():
    # Integration mode.
    D = Decimal
    grid = set()
    for i in range(3001):
        t = typed(math.exp(math.log(1e-7) + i * (math.log(1000) - math.log(1e-7)) / 3000), 9)
        if t and 0 < float(t) <= 1000:
            grid.add(t)
    for i in range(1, 20001):
        grid.add(plain(Decimal(i) * Decimal("0.05")))
    recs = parallel(integration_records, sorted(grid, key=float))
    print("Integration mode")
    im = lambda r: r[1]  # noqa: E731
    ib = lambda r: r[2]  # noqa: E731
    iabs = lambda r: r[3]  # noqa: E731
    band = lambda x: D("0.36") <= x <= D("0.385")  # noqa: E731
    search("integration Ei(-x) below 90", integration_records, recs, im, lambda x: x < 90, True, 5,
           lambda x: 0.5, lambda x: "0.1", integration=True)
    search("integration Ei(-x) from 90", integration_records, recs, im, lambda x: x >= 90, True, 5,
           lambda x: 5, lambda x: "0.1", integration=True)
    search("integration Ei(x) below 160", integration_records, recs, ib, lambda x: x < 160 and not band(x),
           False, 5, lambda x: 0.5, lambda x: "0.1", integration=True)
    search("integration Ei(x) from 160", integration_records, recs, ib, lambda x: x >= 160, False, 5,
           lambda x: 5, lambda x: "0.1", integration=True)
    zrecs = parallel(integration_records, decimals_between(D("0.36"), D("0.385"), 5, 10 ** 6))
    search("integration Ei(x) from 0.36 to 0.385, absolute", integration_records, zrecs, iabs, band, False, 5,
           lambda x: 0.002, lambda x: "0.001", integration=True, absolute=True)


if __name__ == "__main__":
    main()
