#!/usr/bin/env python3
"""Accuracy tables of the exact confidence limits (N <= 25):
../scripts/accuracy_r.table (the interval of r given rho) and
../scripts/accuracy_rho.table (the interval of rho given r).

Each table holds one headless-calc case of random points over the whole
input range (N 3 ... 25, c 80 ... 99.99, the correlation to four decimals),
one of the edges (N = 3 and 25, c = 80 and 99.99, the correlation 0 and
near the end of the converging range) and one of points at low confidence
whose bounds lie next to a rounding midpoint of the fifth digit. Every bound
is checked against the true limit (true_exact.py: the density of r
integrated and inverted by mpmath): within REL relative beyond the rounding
of the fifth digit (half a unit of the fifth digit of the true limit plus
REL, relative), or, for a limit below SMALL in size, within ABS absolute
beyond that rounding (what counts near 0, where the searches' error is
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

from mpmath import floor, log10, mpf, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import bound_text  # noqa: E402
from true_exact import r_limits, rho_limits  # noqa: E402

# The bound of a line: half a unit of the fifth printed digit, relative to
# the true limit, plus the searches' own error REL (relative); for a limit
# below SMALL in size also half a unit of the fifth digit plus ABS, absolute.
REL = mpf("1e-7")
ABS = mpf("5e-10")
SMALL = ABS / REL
STATED = ["within 1e-7 relative beyond the rounding of the fifth digit, and a limit",
          "below 0.005 in size within 5e-10 absolute beyond it"]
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


def expected(v, rel=REL, absolute=ABS, small=SMALL):
    """The line of a bound whose true value is v: rounded up finely enough
    that a tenth of rel (or of absolute) is not lost in the rounding."""
    v = mpf(nstr(v, 15))
    half_unit = mpf(5) * mpf(10) ** (int(floor(log10(abs(v)))) - 5)
    line = "~ %s rel %s" % (nstr(v, 15, min_fixed=-1, max_fixed=-1),
                            bound_text(half_unit / abs(v) + rel, rel / 10))
    if abs(v) < small:
        line += " abs %s" % bound_text(half_unit + absolute, absolute / 10)
    return line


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
                "# against the true limit from the density of r (mpmath),"] + ["# " + t for t in STATED] + [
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
            "# the true limit from the density of r (mpmath),"] + ["# " + t for t in STATED] + [
            "# Generated by reference/gen_accuracy.py --reach.", ""]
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
            "# true limit from the density of r (mpmath),"] + ["# " + t for t in STATED] + [
            "# Beyond 0.995 NOT CONVERGED. Generated by reference/gen_accuracy.py --far.", ""]
    body = far_case("far bounds at N 5, 7 and 10, c 99 ... 99.99, r 0, 0.2 and -0.0369", [rows[p] for p in FAR_EXAMPLES])
    body += [""] + far_case("N 3 ... 10, c 99, 99.9 and 99.99, r -0.6, 0 and 0.3", [rows[p] for p in FAR_GRID])
    body += [""] + far_case("bounds next to 0.98 in size", [rows[p] for p in FAR_EDGES])
    body += [""] + far_case("bounds beyond 0.995 in size: NOT CONVERGED", [rows[p] for p in FAR_BEYOND])
    with open(os.path.join(SCRIPTS, "accuracy_rho_far.table"), "w") as out:
        out.write("\n".join(head + body) + "\n")


# Points whose bounds lie next to a rounding midpoint of the fifth digit, most
# at low confidence (found by sweeping random points with the program's
# searches and keeping the bounds within 3e-8 relative, or 1.5e-9 absolute
# below 0.05, of a midpoint; near 0 by taking the correlation whose bound
# crosses 0 and its neighbours on the grid of four decimals): examples
# reported printed wrong, bounds the tolerance 1e-6 printed wrong, and
# bounds whose true value lies within the searches' error of a midpoint
# (some printed on its other side, within the stated error).
MIDPOINTS = [
    ("rho", 10, "80", "-0.2537"), ("rho", 5, "89.19", "-0.5626"), ("rho", 7, "80.16", "0"),
    ("rho", 8, "99.9", "-0.9118"),
    ("r", 11, "80.87", "0.4042"), ("r", 22, "80.77", "-0.2736"), ("r", 22, "80.89", "-0.6163"),
    ("rho", 11, "80.79", "-0.4232"), ("rho", 7, "80.33", "0.5149"), ("rho", 12, "80.5", "-0.3334"),
    ("r", 16, "80.78", "-0.3198"), ("r", 8, "81.22", "-0.4823"), ("r", 3, "81.4", "0.8078"),
    ("rho", 25, "84.66", "0.2928"), ("r", 4, "93.01", "-0.8513"), ("rho", 20, "80.99", "0.3053"),
    ("rho", 20, "81.35", "0.7866"), ("rho", 17, "81.5", "-0.3441"), ("rho", 6, "80.8", "0.0211"),
    ("r", 6, "80.69", "-0.5520"), ("rho", 21, "93.79", "-0.5279"), ("rho", 19, "97.82", "-0.5807"),
    ("r", 15, "99.84", "-0.1102"), ("rho", 4, "81.27", "0.2212"), ("r", 7, "89.03", "0.1222"),
    ("r", 25, "80.64", "0.2099"), ("r", 7, "91.22", "0.6804"),
    ("r", 6, "81.18", "0.5630"), ("rho", 5, "82.76", "0.7175"), ("r", 12, "80.35", "0.3831"),
    ("r", 17, "86.85", "0.3693"), ("rho", 21, "84.96", "0.3252"), ("rho", 10, "92.91", "0.5927"),
    ("r", 8, "81.25", "0.4833"), ("r", 17, "80.93", "0.3232"), ("r", 17, "81.68", "0.3285"),
]


def points_case(title, rows, line_of, mode_of=lambda p: p[0]):
    """A case of mixed modes: each point's bounds printed where line_of gives
    an expected line for them (None: the bound is not printed)."""
    lines, want = ["=== " + title], []
    rho_mode = False
    for p, lo, hi in rows:
        mode, N, c, x = p
        if (mode_of(p) == "rho") != rho_mode:
            lines.append("click 110")
            rho_mode = not rho_mode
        lines += ["select 101 %d" % (N - 3), "paste 102 " + c, "paste 103 " + x, "click 109"]
        for edit, v in ((104, hi), (105, lo)):
            line = line_of(mode, v)
            if line is not None:
                lines.append("print %d" % edit)
                want.append(line)
    return lines + ["--- expected"] + want


def exact_limits(p):
    mode, N, c, x = p
    lo, hi = (r_limits if mode == "r" else rho_limits)(N, c, x)
    return p, lo, hi


def midpoints():
    with Pool(3) as pool:
        rows = pool.map(exact_limits, MIDPOINTS, chunksize=1)

    def line_of(mode, v):
        if v is None or (mode == "rho" and abs(v) > MAX_RHO):
            return None
        return expected(v)
    head = ["# PALVIRET, the exact intervals (N <= 25) next to rounding midpoints of the",
            "# fifth digit, most at low confidence: every bound against the true limit",
            "# from the density of r (mpmath),"] + ["# " + t for t in STATED] + [
            "# Generated by reference/gen_accuracy.py --midpoints.", ""]
    body = points_case("bounds next to a rounding midpoint", rows, line_of)
    with open(os.path.join(SCRIPTS, "accuracy_midpoints.table"), "w") as out:
        out.write("\n".join(head + body) + "\n")


# Fisher's z transformation (N > 25) against the same formula with the true
# normal quantile at the typed decimals (true_fisher.py): within REL_F
# relative beyond the rounding of the fifth digit, a bound below SMALL_F in
# size within ABS_F absolute beyond it (the rho searches stop within 1e-13 of
# the limit, an absolute error).
REL_F = mpf("2e-7")
ABS_F = mpf("2e-13")
SMALL_F = ABS_F / REL_F
# The example reported printed wrong, bounds the search tolerance 1e-7 or
# the quantile's approximation printed wrong, bounds within 1e-13 of a midpoint next to 1e-6
# and 1e-9 in size (the correlation on the grid of four decimals nearest to
# where the lower bound of rho crosses 0; some printed on the other side of
# the midpoint, within the stated error), and limits of r next to 0.
FISHER_POINTS = [
    ("rho", 586, "93.26", "-0.0629"), ("rho", 54, "81.89", "0.3598"), ("rho", 42, "99.37", "0.4776"),
    ("rho", 1272, "80.51", "-0.8860"), ("rho", 43, "81.16", "-0.2082"), ("rho", 53, "80.87", "0.1808"),
    ("r", 40, "80.99", "0.2096"), ("rho", 1954, "80.91", "-0.0255"), ("rho", 26, "90", "-0.3"),
    ("rho", 126, "80.57", "0.1165"), ("rho", 134, "82.92", "0.1191"), ("rho", 41, "99.40", "0.4184"),
    ("rho", 119, "88.27", "0.1444"), ("rho", 124, "94.85", "0.1752"), ("rho", 44, "89.79", "0.2499"),
    ("rho", 129, "92.31", "0.1563"), ("rho", 37, "90.63", "0.2798"), ("rho", 160, "92.49", "0.1411"),
    ("r", 923, "81.45", "-0.0436"), ("r", 1347, "85.07", "0.0393"), ("r", 55, "94.85", "-0.2609"),
    ("r", 36, "89.56", "0.2699"), ("rho", 982, "95.37", "-0.0636"), ("rho", 54, "98.18", "0.9939"),
]


def fisher_random(count, seed):
    rng = random.Random(seed)
    points = []
    for i in range(count):
        N = rng.randint(26, 2000) if i % 2 else rng.randint(26, 60)
        c = ("%.2f" % rng.uniform(80, 99.99)).rstrip("0").rstrip(".")
        points.append(("r" if i % 4 < 2 else "rho", N, c, "%.4f" % rng.uniform(-0.9999, 0.9999)))
    return points


def fisher():
    from true_fisher import r_interval, rho_interval

    def rows_of(points):
        out = []
        for p in points:
            mode, N, c, x = p
            lo, hi = (r_interval if mode == "r" else rho_interval)(N, c, x)
            out.append((p, lo, hi))
        return out

    def line_of(mode, v):
        return None if v is None else expected(v, REL_F, ABS_F, SMALL_F)
    head = ["# PALVIRET, Fisher's z transformation (N > 25): every bound against the same",
            "# formula with the true normal quantile at the typed decimals (mpmath),",
            "# within 2e-7 relative beyond the rounding of the fifth digit, and a bound",
            "# below 1e-6 in size within 2e-13 absolute beyond it.",
            "# Generated by reference/gen_accuracy.py --fisher.", ""]
    body = points_case("random points: N 26 ... 2000, c 80 ... 99.99", rows_of(fisher_random(200, 73)), line_of)
    body += [""] + points_case("next to rounding midpoints and next to 0", rows_of(FISHER_POINTS), line_of)
    with open(os.path.join(SCRIPTS, "accuracy_fisher.table"), "w") as out:
        out.write("\n".join(head + body) + "\n")


def rebound(names):
    """Rewrites the expected lines of the exact tables named from the true
    values they hold (computed by the runs above) with the bounds of
    expected(): the tables of an earlier statement of the bounds, without
    computing the limits again."""
    for name in names:
        path = os.path.join(SCRIPTS, name)
        out = []
        for line in open(path).read().split("\n"):
            if line.startswith("~ "):
                line = expected(mpf(line.split()[1]))
            out.append(line)
        with open(path, "w") as f:
            f.write("\n".join(out))


if __name__ == "__main__":
    if sys.argv[1:] == ["--reach"]:
        reach()
    elif sys.argv[1:] == ["--far"]:
        far()
    elif sys.argv[1:] == ["--midpoints"]:
        midpoints()
    elif sys.argv[1:] == ["--fisher"]:
        fisher()
    elif sys.argv[1:2] == ["--rebound"]:
        rebound(sys.argv[2:])
    else:
        main()
