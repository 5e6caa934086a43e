#!/usr/bin/env python3
"""Percentage points of the noncentral t with large lambda (58.7 and up)
and odd N, where a search's trials pass t near sqrt(N): the band where
Owen's T series gives up after 1000 terms. Writes
../scripts/accuracy_pt_high_lambda.table: each point must print its true
value, rounded to seven digits.

Points: the three of the report (N = 99, 401, 885), lambda = 65 and
P<upper> = 0.3 for every odd N of 391 ... 409, 877 ... 919 and 95 ... 105,
and random points (odd N, lambda from 58.7 to 100, P<upper> anywhere in
(0, 0.49]).

The true point solves U(t) = P<upper> (P and lambda the doubles the program
reads) with the upper tail U from the Poisson mixture of incomplete beta
ratios at 60 digits,
    U(t) = 1/2 sum_j [p_j I_y(N/2, j + 1/2) + q_j I_y(N/2, j + 1)],
    y = N/(N + t^2), p_j = e^(-l^2/2) (l^2/2)^j / j!,
    q_j = (l/sqrt 2) e^(-l^2/2) (l^2/2)^j / Gamma(j + 3/2)
(pp_upper_t and true_point of gen_statistic.py). At the first points the
tail at the root is checked a second way, by the quadrature of the
chi-square density times the normal tail (true_nct there): the two agree
to 1e-25, or the script stops.

The search stops where the tail is within a relative 1e-8 of P<upper>, so
its point can lie up to (1e-8 P + 1e-12) / |t U'(t)| (relative) from the
true one, the 1e-12 allowing for the tail's own error there (arguments of
the normal tails above 3); a point closer than that to a rounding boundary
of its seventh digit is left out (the script says how many).

Rerun from the repository root (Debian's python3-mpmath; a few minutes on
three processes, GEN_JOBS to change):
    /usr/bin/python3 tests/programs/QUORVANE/reference/gen_t_points_high_lambda.py
"""
import os
import random
import sys

from mpmath import mp, mpf, diff, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, sure_text  # noqa: E402
from gen_statistic import pp_upper_t, true_point, true_nct, text8  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "scripts")
TABLE = "accuracy_pt_high_lambda.table"
CHECKED_BY_QUADRATURE = 4


def points():
    pts = [("0.324548", 99, "64.91351"), ("0.469871", 885, "70.34842"), ("0.3112", 401, "97.10278")]
    for lo, hi in ((391, 409), (877, 919), (95, 105)):
        pts += [("0.3", n, "65") for n in range(lo, hi + 1, 2)]
    rng = random.Random(93)
    while len(pts) < 72:
        P = text8(rng.uniform(0, 0.49))
        if float(P) <= 0:
            continue
        pts.append((P, rng.randrange(1, 1001, 2), text8(rng.uniform(58.7, 100), 5)))
    return pts


def row(args):
    i, (P, nu, lam) = args
    mp.dps = 30
    x = true_point(0, nu, 0, d(P), d(lam))
    with mp.workdps(60):
        u = pp_upper_t(nu, x, d(lam))
        assert abs(u - d(P)) < mpf(10) ** -40 * d(P), (P, nu, lam)
        if i < CHECKED_BY_QUADRATURE:
            with mp.workdps(40):
                q = true_nct(nu, x, d(lam))
            assert abs(q - u) < mpf(10) ** -25 * u, ("quadrature", P, nu, lam, nstr(q, 30), nstr(u, 30))
    with mp.workdps(30):
        slope = abs(x * diff(lambda t: pp_upper_t(nu, t, d(lam)), x))
    rel = (mpf(1e-8) * d(P) + mpf(1e-12)) / slope
    return sure_text(x, rel)


def main():
    from multiprocessing import Pool
    pts = points()
    with Pool(int(os.environ.get("GEN_JOBS", "3"))) as pool:
        texts = pool.map(row, list(enumerate(pts)))
    kept = [(p, t) for p, t in zip(pts, texts) if t is not None]
    out = [
        "# QUORVANE: percentage points of the noncentral t with lambda from 58.7",
        "# up and odd N, whose searches pass t near sqrt(N), where Owen's T series",
        "# gives up after 1000 terms (the tail there is about 1): the three points",
        "# of the report, lambda = 65 with P<upper> = 0.3 over bands of odd N, and",
        "# random points. Each prints its true point, rounded (mpmath, Poisson",
        "# mixture of incomplete beta ratios at 60 digits, checked by quadrature;",
        "# reference/gen_t_points_high_lambda.py, %d of %d points kept clear of a" % (len(kept), len(pts)),
        "# rounding boundary by the search's tolerance).",
        "",
        "=== t percentage points with lambda from 58.7 up, odd N",
        "click 101",
        "click 113",
    ]
    for (P, nu, lam), _ in kept:
        out += ["paste 104 " + P, "select 105 %d" % (nu - 1), "paste 107 " + lam, "click 112", "print 108"]
    out.append("--- expected")
    out += [t for _, t in kept]
    with open(os.path.join(SCRIPTS, TABLE), "w") as f:
        f.write("\n".join(out) + "\n")
    print("%s: %d of %d points" % (TABLE, len(kept), len(pts)))


if __name__ == "__main__":
    main()
