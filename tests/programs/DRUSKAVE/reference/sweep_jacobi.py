#!/usr/bin/env python3
"""sn, cn and dn of two DRUSKAVE builds against mpmath, point by point.

    /usr/bin/python3 tests/programs/DRUSKAVE/reference/sweep_jacobi.py OLD NEW [--points N] [--seed N]
    /usr/bin/python3 tests/programs/DRUSKAVE/reference/sweep_jacobi.py OLD NEW --tables

OLD and NEW are two headless-calc binaries (NEW may be the same as OLD). The
points are typed texts of at most nine characters: random u and k over the
whole ranges (a fifth of the k next to 1), u next to the zeros of sn and cn
(u near multiples of K, from 1e-8 to 0.1 away), the reduced u on both
sides of the switch to the Taylor series (1e-4 from a multiple of K), u
below 1e-3, k = 0, k = 1 and k next
to 0. The true values are mpmath's at the decimals typed (50 digits). For
each build it prints, per kind of point, the texts whose digits are wrong
(not the true value rounded to seven digits) and the worst error beyond
the rounding of the seventh digit, relative to the value; then the texts
that changed from OLD to NEW, and how many of them are the true value
rounded, nearer to it than before, or farther (a fault, each printed).

With --tables it runs instead the 1,001-row tabulations of TABLES (most of
them across a zero of cn, where every row is computed at a higher
precision) in both builds, prints the CPU time each build took for each,
and compares the rows' texts with each other and with mpmath at the
decimal each row shows, as above.
"""
import argparse
import os
import random
import resource
import subprocess
import sys
import tempfile
from decimal import Decimal

from mpmath import mp, mpf, cosh, ellipfun, ellipk, floor, log10, tanh

mp.dps = 50
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "reference"))
from calc_texts import row_decimals  # noqa: E402

# Tabulations of 1000 divisions: k, the typed limits of u.
TABLES = [("0.99999", "6.7962149", "6.796215"),     # across K
          ("0.9999999", "27.29630", "27.29631"),   # across 3K
          ("0.9999999", "9.098765", "9.098775"),   # across K
          ("0.9999999", "45.49383", "45.49386"),   # across 5K
          ("0.9999999", "45.493845", "45.493846"),  # rows 1e-9 apart across 5K
          ("0.0100569", "1.570836", "1.570837"),   # across K, k next to 0
          ("0.5", "0", "100"),
          ("0.9999999", "0", "100")]


def true_values(u_text, k_text):
    u, k = mpf(u_text), mpf(k_text)
    if u == 0:
        return mpf(0), mpf(1), mpf(1)
    if k == 1:
        return tanh(u), 1 / cosh(u), 1 / cosh(u)
    m = k * k
    return tuple(ellipfun(f, u, m=m) for f in ("sn", "cn", "dn"))


def rounded7(v):
    """v rounded to seven significant digits, as an exact decimal."""
    if v == 0:
        return Decimal(0)
    e = int(floor(log10(abs(v))))
    scaled = abs(v) / mpf(10) ** (e - 6)
    digits = int(floor(scaled + mpf("0.5")))
    return Decimal((0 if v > 0 else 1, tuple(int(c) for c in str(digits)), e - 6))


def is_true(text, v):
    """Whether the text is v rounded to seven digits."""
    try:
        return Decimal(text) == rounded7(v)
    except ArithmeticError:
        return False


def beyond(text, v):
    """The error of the printed text beyond the rounding of its seventh
    digit, relative to v (0 or less: every digit right)."""
    try:
        shown = mpf(text)
    except ValueError:
        return mpf(1)
    if shown == 0:
        return abs(v) / abs(v)
    e = int(floor(log10(abs(shown))))
    half = mpf(5) * mpf(10) ** (e - 7)
    return (abs(shown - v) - half) / abs(v)


def text9(v, decimals):
    s = "%.*f" % (decimals, v)
    s = s[:9]
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s or "0"


def points(rng, n):
    out = []

    def k_text():
        r = rng.random()
        if r < 0.2:
            return text9(1 - 10 ** rng.uniform(-7, -1), 7)
        if r < 0.25:
            return text9(10 ** rng.uniform(-7, -1), 7)
        return text9(rng.uniform(0, 1), 7)

    for _ in range(n):
        out.append(("random", text9(rng.uniform(0, 100), rng.randint(1, 7)), k_text()))
    for _ in range(n):
        k = k_text()
        K = float(ellipk(mpf(k) ** 2))
        j = rng.randint(1, int(100 / K))
        u = j * K + rng.choice((-1, 1)) * 10 ** rng.uniform(-8, -1)
        if 0 < u <= 100:
            kind = "next to a zero of cn" if j % 2 else "next to a zero of sn"
            out.append((kind, text9(u, 8 - len(str(int(u)))), k))
    for _ in range(n // 2):
        k = k_text()
        K = float(ellipk(mpf(k) ** 2))
        j = rng.randint(0, int(100 / K))
        u = j * K + rng.choice((-1, 1)) * 1e-4 * (1 + rng.uniform(-0.05, 0.05))
        if 0 < u <= 100:
            out.append(("1e-4 from a multiple of K", text9(u, 8 - len(str(int(u)))), k))
    for _ in range(n // 4):
        out.append(("u below 1e-3", text9(10 ** rng.uniform(-7, -3), 7), k_text()))
    for _ in range(n // 4):
        out.append(("k = 0 or 1", text9(rng.uniform(0, 100) if rng.random() < 0.5 else 10 ** rng.uniform(-7, 0), 7),
                    rng.choice(("0", "1"))))
    return [(kind, u, k) for kind, u, k in out if float(u) > 0]


def run(binary, pts):
    script = []
    for _, u, k in pts:
        script += ["paste 101 " + u, "paste 102 " + k, "click 109", "print 103", "print 104", "print 105"]
    out = subprocess.run([binary, "DRUSKAVE"], input="\n".join(script) + "\n", capture_output=True, text=True,
                         check=True).stdout.split("\n")
    return [tuple(out[3 * i:3 * i + 3]) for i in range(len(pts))]


def run_table(binary, k, lo, hi):
    """The row texts (u, sn, cn, dn) of a tabulation in 1000 divisions, and
    the CPU seconds the run took."""
    with tempfile.TemporaryDirectory() as tmp:
        script = ["paste 102 " + k, "dialog 112=%s 113=%s 114=#6 ok" % (lo, hi), "save-path t.xls", "click 111"]
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run([binary, "DRUSKAVE"], input="\n".join(script) + "\n", capture_output=True, text=True,
                       check=True, cwd=tmp)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        with open(os.path.join(tmp, "t.xls"), "rb") as f:
            lines = f.read().decode("ascii").split("\r\n")
    rows = [tuple(line.split("\t")) for line in lines[5:5 + 1001]]
    return rows, (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)


def count_change(changed, to, tn, v, where):
    """Counts a text that changed from to to tn, true value v: now true,
    nearer, or farther (printed, with where = (function, u, k))."""
    if to == tn:
        return
    if is_true(tn, v):
        changed["true"] += 1
    elif abs(mpf(tn) - v) < abs(mpf(to) - v):
        changed["nearer"] += 1
    else:
        changed["farther"] += 1
        print("FARTHER %s u=%s k=%s: %s -> %s, true %s" % (where + (to, tn, mp.nstr(v, 10))))


def tables(old_binary, new_binary):
    for k, lo, hi in TABLES:
        old, t_old = run_table(old_binary, k, lo, hi)
        new, t_new = run_table(new_binary, k, lo, hi)
        changed = {"true": 0, "nearer": 0, "farther": 0}
        wrong = {"old": 0, "new": 0}
        for u, o, n in zip(row_decimals(lo, hi), old, new):
            truth = true_values(str(u), k)
            for name, v, to, tn in zip(("sn", "cn", "dn"), truth, o[1:], n[1:]):
                wrong["old"] += not is_true(to, v)
                wrong["new"] += not is_true(tn, v)
                count_change(changed, to, tn, v, (name, u, k))
        print("k=%s u %s to %s: old %.2f s, new %.2f s; wrong texts old %d, new %d; changed %d "
              "(the true value rounded %d, nearer %d, farther %d)" %
              (k, lo, hi, t_old, t_new, wrong["old"], wrong["new"], sum(changed.values()), changed["true"],
               changed["nearer"], changed["farther"]), flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=84)
    ap.add_argument("--tables", action="store_true")
    args = ap.parse_args()
    if args.tables:
        tables(args.old, args.new)
        return
    pts = points(random.Random(args.seed), args.points)
    old, new = run(args.old, pts), run(args.new, pts)
    stats = {}
    changed = {"true": 0, "nearer": 0, "farther": 0}
    for (kind, u, k), o, n in zip(pts, old, new):
        truth = true_values(u, k)
        for name, v, to, tn in zip(("sn", "cn", "dn"), truth, o, n):
            for build, t in (("old", to), ("new", tn)):
                s = stats.setdefault((build, kind), [0, 0, mpf(-1), None])
                s[0] += 1
                b = beyond(t, v)
                if not is_true(t, v):
                    s[1] += 1
                if b > s[2]:
                    s[2], s[3] = b, (name, u, k, t, v)
            count_change(changed, to, tn, v, (name, u, k))
    for (build, kind), (count, wrong, worst, where) in sorted(stats.items()):
        name, u, k, t, v = where
        print("%s %-22s %6d texts, %5d wrong digits; worst beyond the rounding %.2e (%s u=%s k=%s: %s, true %s)" %
              (build, kind, count, wrong, float(worst), name, u, k, t, mp.nstr(v, 10)))
    print("changed texts: %d, the true value rounded %d, nearer %d, farther %d" %
          (sum(changed.values()), changed["true"], changed["nearer"], changed["farther"]))


if __name__ == "__main__":
    main()
