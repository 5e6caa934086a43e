"""A search for the largest error of a discrete distribution's tail before
its seventh digit is rounded: the kernels' values from discrete_tail_probe
(tests/shared/distributions/), the true values from exact_tails.py.

The search scripts beside the tests (tests/programs/VORSAMIK/reference/
search_tail.py, tests/programs/CAPRONEL/reference/search_tail.py) give
their programs' regions and neighbourhoods; this module draws the points,
measures them with one or more builds of the probe, and climbs from the
worst points found to neighbours that are worse still, for each build and
each sign of the error on its own.

Imported by those scripts, which put this directory on sys.path.
"""
import argparse
import math
import random
import subprocess
from multiprocessing import Pool

from mpmath import mp, mpf

mp.dps = 50


def probe_values(exe, lines):
    """The probe's (kind, L) for each case line ("B n k p", "H M N s n")."""
    out = subprocess.run([exe], input="".join(line + "\n" for line in lines), capture_output=True,
                         text=True, check=True).stdout.split("\n")
    res = []
    for line in out[: len(lines)]:
        kind, L = line.split()
        res.append((kind, float(L)))
    return res


def relative_error(kind, L, log10_true):
    """The signed relative error of the probe's value (10^L, or exactly 1
    for ONE) against 10^log10_true; None for a status."""
    if kind == "LOG":
        return float(mpf(10) ** (mpf(L) - log10_true) - 1)
    if kind == "ONE":
        return float(mpf(10) ** (-log10_true) - 1)
    return None


class Search:
    """Points of one program: case(pt) is the probe's line, true_log(pt)
    the exact log10 of the tail, neighbours(pt, rng) a few points next to pt
    (all valid), exes the probes to measure (name -> path)."""

    def __init__(self, case, true_log, neighbours, exes, jobs=3):
        self.case, self.true_log, self.neighbours, self.exes = case, true_log, neighbours, exes
        self.pool = Pool(jobs)
        self.seen = {}  # point -> {name: error}

    def measure(self, pts):
        """Errors of each probe at the points not measured yet; returns
        them all as {point: {name: error}}."""
        new = [pt for pt in dict.fromkeys(pts) if pt not in self.seen]
        if new:
            logs = self.pool.map(self.true_log, new, chunksize=4)
            vals = {name: probe_values(exe, [self.case(pt) for pt in new]) for name, exe in self.exes.items()}
            for i, pt in enumerate(new):
                self.seen[pt] = {name: relative_error(*vals[name][i], logs[i]) for name in self.exes}
        return {pt: self.seen[pt] for pt in pts}

    def worst(self, name, sign, pts=None, count=1):
        """The count points with the largest error of that sign for name."""
        pool = self.seen if pts is None else {pt: self.seen[pt] for pt in pts}
        ranked = sorted((e[name] * sign, pt) for pt, e in pool.items() if e[name] is not None)
        return [pt for _, pt in ranked[::-1][:count]]

    def climb(self, rng, name, sign, starts, rounds=12, width=8):
        """From each start, moves to the worst of width neighbours while one
        is worse (by sign) for that build, at most rounds times."""
        for pt in starts:
            for _ in range(rounds):
                cand = self.neighbours(pt, rng, width)
                errs = self.measure(cand + [pt])
                best = max(cand, key=lambda c: sign * (errs[c][name] if errs[c][name] is not None else -1))
                if errs[best][name] is None or sign * errs[best][name] <= sign * errs[pt][name]:
                    break
                pt = best


def low_mantissa(rng, draw, log10_term):
    """A point of draw(rng) whose first term (log10_term of the point's
    numbers after its mode) has a mantissa below 1.3: its decade counts in
    the stop test, not its size."""
    while True:
        pt = draw(rng)
        L = log10_term(*pt[1:])
        if L - math.floor(L) < math.log10(1.3):
            return pt


def main(case, true_log, neighbours, draw_regions, modes):
    """The command line of a search script: probes name=path, --count,
    --seed, --jobs, --climbs, --dump. draw_regions(rng, count) gives the
    regions (title, points); modes the tail's and the term's mode letters.
    Measures every region, climbs from the worst points of each (each
    build, each sign), and prints the report with the climbs' points of
    each mode as two more regions."""
    ap = argparse.ArgumentParser()
    ap.add_argument("probes", nargs="+", help="name=path of a discrete_tail_probe")
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--climbs", type=int, default=6)
    ap.add_argument("--dump")
    a = ap.parse_args()
    exes = dict(s.split("=", 1) for s in a.probes)
    rng = random.Random(a.seed)
    search = Search(case, true_log, neighbours, exes, a.jobs)
    regions = draw_regions(rng, a.count)
    for title, pts in regions:
        search.measure(pts)
        print("measured:", title, flush=True)
    for title, pts in regions:
        for name in exes:
            for sign in (1, -1):
                search.climb(rng, name, sign, search.worst(name, sign, pts, a.climbs))
    for mode, title in zip(modes, ("tail, after the climbs", "term, after the climbs")):
        regions.append((title, [pt for pt in search.seen if pt[0] == mode]))
    print("\n".join(report(search, regions, list(exes))))
    if a.dump:
        with open(a.dump, "w") as out:
            for pt, errs in search.seen.items():
                out.write("%s %s\n" % (case(pt), " ".join("%s=%r" % kv for kv in errs.items())))


def report(search, regions, names):
    """Per region and build: the points, the worst error of each sign and
    where, and how many exceed 1e-9 in size."""
    lines = []
    for title, pts in regions:
        for name in names:
            errs = [(search.seen[pt][name], pt) for pt in pts if search.seen[pt][name] is not None]
            lo = min(errs)
            hi = max(errs)
            over = sum(1 for e, _ in errs if abs(e) > 1e-9)
            lines.append("%-34s %-4s %6d points: low %.3g at %s, high %.3g at %s, |err| > 1e-9: %d"
                         % (title, name, len(errs), lo[0], lo[1], hi[0], hi[1], over))
    return lines
