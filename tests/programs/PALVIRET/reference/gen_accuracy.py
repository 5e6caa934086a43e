#!/usr/bin/env python3
"""Accuracy tables of the exact confidence limits (N <= 25):
../scripts/accuracy_r.table (the interval of r given rho) and
../scripts/accuracy_rho.table (the interval of rho given r).

Each table holds one headless-calc case of random points over the whole
input range (N 3 ... 25, c 80 ... 99.99, the correlation to four decimals)
and one of the edges (N = 3 and 25, c = 80 and 99.99, the correlation 0 and
near the end of the converging range). Every bound is checked against the
true limit (true_exact.py: the density of r integrated and inverted by
mpmath): within 2e-7 relative beyond the rounding of the fifth digit (half
a unit of the fifth digit of the true limit plus 2e-7, relative), or within
1e-6 absolute (what counts for a limit near 0, where the searches' error is
absolute).

The tail series of the program stops after 2000 terms ("NOT CONVERGED",
the readme's status for a population correlation close to 1), so the
random points keep the population correlation of both searches at most
0.96 in size: in the r mode |rho| <= 0.95, in the rho mode both true limits
within -0.96 ... 0.96 (points beyond are drawn again).

Rerun from the repository root (needs Debian's python3-mpmath; about ten
minutes on three processes):
    /usr/bin/python3 tests/programs/PALVIRET/reference/gen_accuracy.py

With --reach it writes ../scripts/accuracy_r_reach.table instead: the
interval of r for rho from 0.97 to 0.99, next to where the series stops
converging (the readme's reach: 0.97 for every N, 0.98 for N <= 10, 0.99
for N = 3), each bound against the true limit as above.

With --far it writes ../scripts/accuracy_rho_far.table: the interval of rho
for small N at high confidence, where the search for the bound on the far
side of r passes trials close to -1 on its way, where the series does not
converge: five such bounds at N 5, 7 and 10, a grid of N 3 ... 10, c 99,
99.9, 99.99 and r from -0.6 to 0.6, and points whose bounds lie next to
0.98 in size. A bound within 0.98 in size is checked as above; one beyond
0.995 (where the series converges for no N) must read "NOT CONVERGED"; one
in between is not printed (it reads a value where the series converges at
it, "NOT CONVERGED" otherwise).
"""
import os
import random
import sys
from multiprocessing import Pool

from mpmath import ceil, floor, log10, mpf, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, HERE)
from true_exact import r_limits, rho_limits  # noqa: E402

# The bound of a line: half a unit of the fifth printed digit, relative to
# the true limit, plus the searches' own error REL (relative), or ABS in all.
REL = mpf("2e-7")
ABS = "1e-6"
MAX_RHO = mpf("0.96")


def random_points(mode, count, seed):
    rng = random.Random(seed)
    points = []
    for _ in range(count):
        N = rng.randint(3, 25)
        c = "%.2f" % rng.uniform(80, 99.99)
        x = "%.4f" % rng.uniform(-0.95, 0.95) if mode == "r" else "%.4f" % rng.uniform(-0.99, 0.99)
        points.append((N, c.rstrip("0").rstrip("."), x))
    return points


def edge_points(mode):
    points = []
    for N in (3, 4, 25):
        for c in ("80", "99.99"):
            for x in ("0", "0.5", "-0.95" if mode == "r" else "-0.8"):
                points.append((N, c, x))
    # A correlation within a unit of the fourth decimal of 0.
    points += [(10, "95", "0.0001"), (25, "99.9", "-0.0001")]
    return points


def limits(job):
    mode, (N, c, x) = job
    lo, hi = (r_limits if mode == "r" else rho_limits)(N, c, x)
    return job, lo, hi


def keep(mode, lo, hi):
    if lo is None or hi is None:
        return False
    return mode == "r" or (abs(lo) <= MAX_RHO and abs(hi) <= MAX_RHO)


def rel_text(b):
    """A bound rounded up to three significant digits."""
    e = int(floor(log10(b)))
    m = int(ceil(b / mpf(10) ** (e - 2)))
    return "%de%d" % (m, e - 2)


def expected(v):
    v = mpf(nstr(v, 15))
    half_unit = mpf(5) * mpf(10) ** (int(floor(log10(abs(v)))) - 5) / abs(v)
    return "~ %s rel %s abs %s" % (nstr(v, 15, min_fixed=-1, max_fixed=-1), rel_text(half_unit + REL), ABS)


def case(mode, title, rows):
    lines = ["=== " + title]
    if mode == "rho":
        lines.append("click 110")
    for (N, c, x), lo, hi in rows:
        lines += ["select 101 %d" % (N - 3), "paste 102 " + c, "paste 103 " + x, "click 109",
                  "print 104", "print 105"]
    lines.append("--- expected")
    for (N, c, x), lo, hi in rows:
        lines += [expected(hi), expected(lo)]
    return lines


def main():
    jobs = []
    for mode, seed in (("r", 71), ("rho", 72)):
        jobs += [(mode, p) for p in random_points(mode, 130, seed)]
        jobs += [(mode, p) for p in edge_points(mode)]
    with Pool(3) as pool:
        results = pool.map(limits, jobs, chunksize=1)
    for mode in ("r", "rho"):
        rand = [(p, lo, hi) for (m, p), lo, hi in results[:] if m == mode and keep(mode, lo, hi)]
        edges = set(edge_points(mode))
        random_rows = [row for row in rand if row[0] not in edges][:100]
        edge_rows = [row for row in rand if row[0] in edges]
        given = "rho" if mode == "r" else "r"
        head = ["# PALVIRET, the exact interval of %s given %s (N <= 25): every bound" % (mode, given),
                "# against the true limit from the density of r (mpmath), within 2e-7",
                "# relative beyond the rounding of the fifth digit or 1e-6 absolute.",
                "# Generated by reference/gen_accuracy.py.", ""]
        body = case(mode, "random points: N 3 ... 25, c 80 ... 99.99", random_rows)
        body += [""] + case(mode, "edges: N 3, 4 and 25, c 80 and 99.99, the correlation 0 and beyond",
                            edge_rows)
        with open(os.path.join(SCRIPTS, "accuracy_%s.table" % mode), "w") as out:
            out.write("\n".join(head + body) + "\n")


REACH = [(10, "95", "0.97"), (10, "95", "0.98"), (15, "95", "0.97"), (20, "95", "0.97"),
         (3, "95", "0.99"), (5, "95", "0.98"), (25, "95", "0.97"), (25, "80", "-0.97")]


def reach():
    with Pool(3) as pool:
        results = pool.map(limits, [("r", p) for p in REACH], chunksize=1)
    rows = [(p, lo, hi) for (m, p), lo, hi in results]
    head = ["# PALVIRET, the exact interval of r for rho next to the series' reach",
            "# (0.97 for every N, 0.98 for N <= 10, 0.99 for N = 3): every bound against",
            "# the true limit from the density of r (mpmath), within 2e-7 relative beyond",
            "# the rounding of the fifth digit or 1e-6 absolute. Generated by",
            "# reference/gen_accuracy.py --reach.", ""]
    with open(os.path.join(SCRIPTS, "accuracy_r_reach.table"), "w") as out:
        out.write("\n".join(head + case("r", "rho 0.97 ... 0.99", rows)) + "\n")


# Far bounds whose searches pass trials where the series fails, then points whose bounds lie next
# to 0.98 in size, and points beyond 0.995.
FAR_EXAMPLES = [(5, "99", "0"), (5, "99.9", "0"), (7, "99.99", "0.2"), (10, "99.99", "0"),
                (10, "99.99", "-0.0369")]
FAR_GRID = [(N, c, r) for N in range(3, 11) for c in ("99", "99.9", "99.99") for r in ("0", "0.3", "-0.6")]
FAR_EDGES = [(4, "99.9", "-0.5"), (5, "99.99", "-0.5"), (4, "99.99", "-0.95"), (5, "99.99", "-0.6"),
             (6, "99.99", "0"), (7, "99.99", "0.3"), (6, "95", "0.9"), (10, "99", "0.9"), (3, "99", "-0.7"),
             (8, "99.99", "-0.3"), (6, "99.9", "0.6"), (12, "99.99", "0"), (15, "99.99", "-0.1"),
             (25, "99.99", "0.05")]
FAR_BEYOND = [(3, "95", "0.9999"), (3, "99.99", "0"), (4, "99.99", "0"), (5, "99.99", "0.2"),
              (10, "95", "0.99"), (25, "80", "-0.9995")]
INSIDE, BEYOND = mpf("0.98"), mpf("0.995")


def far_case(title, rows):
    lines = ["=== " + title, "click 110"]
    want = []
    for (N, c, x), lo, hi in rows:
        lines += ["select 101 %d" % (N - 3), "paste 102 " + c, "paste 103 " + x, "click 109"]
        for edit, v in ((104, hi), (105, lo)):
            if v is None:  # beyond -1 ... 1
                v = mpf(1)
            if abs(v) <= INSIDE:
                lines.append("print %d" % edit)
                want.append(expected(v))
            elif abs(v) >= BEYOND:
                lines.append("print %d" % edit)
                want.append("NOT CONVERGED")
    return lines + ["--- expected"] + want


def far():
    points = FAR_EXAMPLES + FAR_GRID + FAR_EDGES + FAR_BEYOND
    with Pool(4) as pool:
        results = pool.map(limits, [("rho", p) for p in points], chunksize=1)
    rows = {p: (p, lo, hi) for (m, p), lo, hi in results}
    head = ["# PALVIRET, the exact interval of rho for small N at high confidence: the",
            "# bound on the far side of r, whose search passes trials close to -1 where",
            "# the series does not converge. Every bound within 0.98 in size against the",
            "# true limit from the density of r (mpmath), within 2e-7 relative beyond the",
            "# rounding of the fifth digit or 1e-6 absolute; beyond 0.995 NOT CONVERGED.",
            "# Generated by reference/gen_accuracy.py --far.", ""]
    body = far_case("far bounds at N 5, 7 and 10, c 99 ... 99.99, r 0, 0.2 and -0.0369", [rows[p] for p in FAR_EXAMPLES])
    body += [""] + far_case("N 3 ... 10, c 99, 99.9 and 99.99, r -0.6, 0 and 0.3", [rows[p] for p in FAR_GRID])
    body += [""] + far_case("bounds next to 0.98 in size", [rows[p] for p in FAR_EDGES])
    body += [""] + far_case("bounds beyond 0.995 in size: NOT CONVERGED", [rows[p] for p in FAR_BEYOND])
    with open(os.path.join(SCRIPTS, "accuracy_rho_far.table"), "w") as out:
        out.write("\n".join(head + body) + "\n")


if __name__ == "__main__":
    if sys.argv[1:] == ["--reach"]:
        reach()
    elif sys.argv[1:] == ["--far"]:
        far()
    else:
        main()
