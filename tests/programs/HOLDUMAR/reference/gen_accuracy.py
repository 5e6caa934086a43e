#!/usr/bin/env python3
"""Accuracy tables of HOLDUMAR against mpmath: scripts/accuracy_complete.table,
accuracy_upper.table and accuracy_lower.table.

Points: random over the whole input range (0 < z <= 2000, 0 < x <= 10000,
log-uniform and uniform), and dense points where a method switches or
cancels: z next to 1, 2 and 2.2 (the polynomial's ends, the end of the
near-zero upper formula), x next to z + 1 (series / fraction), x where
the lower part is half Gamma(z) (below it, for z <= 2.2, the upper part
comes from its own formula), the upper
part for small z and x below z + 1, and x where the lower part is near 1e-10
of Gamma(z) (below it the value is Gamma(z) itself). x and z are typed as the
edits take them (nine characters, no exponent); the reference is mpmath's gamma and incomplete
gamma at 40 digits at those decimals, and the series serves where x - z of
the decimals is below 1.

Last, the worst points of each region that search_worst.py found.

Each printed value must lie within the readme's bound for its region plus
half a unit of its seventh digit (BOUNDS below, the same figures as the
readme and the kernel's header comment). The ratio beside the incomplete
value is checked against the true ratio within the same bound plus the
log-gamma polynomial's share (it divides by the program's own Gamma(z)),
but beside G from its own formula, whose ratio is to the true Gamma(z),
within the value's bound.

    /usr/bin/python3 tests/programs/HOLDUMAR/reference/gen_accuracy.py [--measure RUNNER]

With --measure it runs the program instead and prints the worst relative
error per region (how the bounds were chosen); without, it writes the tables.
"""
import os
import random
import subprocess
import sys
from decimal import Decimal

from mpmath import mp, mpf, gamma, gammainc, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import bound_text  # noqa: E402

# Relative bounds per region; the readme states the same figures.
BOUNDS = {
    "gamma z <= 2": 3e-7,
    "gamma 2 < z < 2.5": 1.4e-6,
    "gamma z >= 2.5": 2.5e-7,
    "G near zero formula": 1e-13,
    "G fraction": 2e-8,
    "G complement z <= 2.2": 2.7e-6,
    "G complement z > 2.2": 3e-6,
    "G negligible g": 1.4e-6,
    "g series": 2e-8,
    "g complement": 2.7e-6,
}
# The ratio's extra share: the program divides by its own Gamma(z).
RATIO_EXTRA = {"z <= 2": 3e-7, "2 < z < 2.5": 1.4e-6, "z >= 2.5": 2.5e-7}

# The worst points of search_worst.py, each region's largest error of the
# value and of the ratio (and G(3.1997581, 2.2000001), as large): kept here
# at the bounds above. The Gamma(z) points in the complete mode, (x, z) in
# the others.
WORST = {
    "complete": ["1.392147", "2.0000298", "2.5001084"],
    "upper": [("3.1999434", "2.200001"), ("3.1997581", "2.2000001"), ("3.1999951", "2.2000186"),
              ("1.6783169", "2.000001"), ("1.6783123", "2.0000001"), ("52.984126", "1.9951"),
              ("52.977269", "2.0000072"), ("0.0000001", "2.0000298"), ("1.6784295", "2.0000067"),
              ("1.6784107", "2.000001"), ("0.0000037", "1.7997173")],
    "lower": [("3.0000193", "2.000001"), ("3.00014", "2.0000282"), ("126.8961", "2.0000298"),
              ("1177.6093", "2000"), ("2.9999534", "2.000001"), ("22.121659", "0.77")],
}


def text(v):
    """v as typed into an edit of nine characters: positional, cut to nine."""
    s = format(Decimal(repr(float(v))), "f")[:9]
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s or "0"


def poly_region(z):
    return "z <= 2" if z <= 2 else ("2 < z < 2.5" if z < 2.5 else "z >= 2.5")


def loguni(rng, lo, hi):
    return 10 ** rng.uniform(__import__("math").log10(lo), __import__("math").log10(hi))


def complete_points(rng):
    cases = []
    zs = [loguni(rng, 1e-7, 2000) for _ in range(80)] + [rng.uniform(0, 2000) for _ in range(40)]
    zs += [rng.uniform(0.0000001, 2) for _ in range(40)]
    for c in (1, 2, 2.5):
        zs += [c + d for d in (-1e-6, -1e-4, -0.01, 1e-7, 1e-6, 1e-4, 0.01, 0.1)]
    zs += [2 + rng.uniform(0, 0.5) for _ in range(30)]
    zs += WORST["complete"]
    for z in zs:
        t = text(z)
        zf = float(t)
        if not (0 < zf <= 2000):
            continue
        cases.append(("gamma " + poly_region(zf), None, t))
    return cases


def incomplete_points(rng, lower):
    pts = []
    for _ in range(120):
        pts.append((loguni(rng, 1e-7, 10000), loguni(rng, 1e-7, 2000)))
    for _ in range(40):
        pts.append((rng.uniform(0, 10000), rng.uniform(0, 2000)))
    for _ in range(120):  # small z, x below z + 1
        z = loguni(rng, 1e-7, 2.2)
        pts.append((rng.uniform(0, z + 1), z))
    for _ in range(40):
        z = loguni(rng, 1e-7, 2.2)
        pts.append((loguni(rng, 1e-7, z + 1), z))
    for z in (1e-7, 0.0001619, 0.01, 0.4999999, 0.5, 0.5000001, 1, 1.9999999, 2, 2.0000001, 2.1999999, 2.2, 2.2000001, 2.3, 3, 10, 100, 1000, 2000):
        for d in (-0.1, -1e-3, -1e-6, 0, 1e-6, 1e-3, 0.1):
            pts.append((z + 1 + d, z))
    for _ in range(60):  # just above 2.2, x below z + 1: the complement
        z = rng.uniform(2.2, 20)
        pts.append((rng.uniform(0, z + 1), z))
    for z in (0.001, 0.5, 1, 2, 3, 50):  # the lower part near 1e-10 of Gamma(z)
        # g ~ x^z / z against Gamma(z): x^z ~ 1e-10 z Gamma(z)
        x0 = float((mpf("1e-10") * z * gamma(z)) ** (mpf(1) / z))
        for f in (0.5, 0.9, 0.99, 1.01, 1.1, 2):
            pts.append((x0 * f, z))
    for z in (0.0001, 0.1, 0.5, 1, 1.5, 2, 2.1, 2.2):  # g = Gamma(z) / 2
        lo, hi = mpf("1e-8"), mpf(z + 1)
        if gammainc(z, 0, lo) > gamma(z) / 2:
            continue  # the median lies below what the edit takes
        for _ in range(80):
            mid = (lo * hi) ** 0.5
            lo, hi = (mid, hi) if gammainc(z, 0, mid) < gamma(z) / 2 else (lo, mid)
        x0 = float(lo)
        for f in (0.9, 0.99, 0.999, 0.9999, 1.0001, 1.001, 1.01, 1.1):
            pts.append((x0 * f, z))
    pts.append((0.9968642, 0.0001619))
    pts.append((0.5, 0.0000001))
    pts += WORST["lower" if lower else "upper"]
    cases = []
    for x, z in pts:
        tx, tz = text(x), text(z)
        xf, zf = float(tx), float(tz)
        if not (0 < xf <= 10000 and 0 < zf <= 2000):
            continue
        series = Decimal(tx) - Decimal(tz) < 1
        g_part = gammainc(zf, 0, xf)
        negligible = series and g_part < mpf("1e-10") * gamma(zf)
        if lower:
            reg = "g series" if series else "g complement"
        elif not series:
            reg = "G fraction"
        elif negligible:
            reg = "G negligible g"
        elif zf <= 2.2 and g_part >= gamma(zf) / 2:
            reg = "G near zero formula"
        elif zf <= 2.2:
            reg = "G complement z <= 2.2"
        else:
            reg = "G complement z > 2.2"
        cases.append((reg, tx, tz))
    return cases


def true_values(mode, tx, tz):
    z = mpf(tz)
    if mode == "complete":
        return gamma(z), None
    x = mpf(tx)
    v = gammainc(z, 0, x) if mode == "lower" else gammainc(z, x)
    return v, v / gamma(z)


def half_unit(v):
    """Half a unit of the seventh printed digit, relative to v."""
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    mant = mpf(s.split("e")[0])
    return mpf("5e-7") / mant


def script_lines(mode, cases):
    lines = []
    if mode != "complete":
        lines.append("click 108")
        if mode == "lower":
            lines.append("click 109")
    for _, tx, tz in cases:
        if tx is not None:
            lines.append("paste 101 " + tx)
        lines.append("paste 102 " + tz)
        lines.append("click 107")
        lines.append("print 103")
        if mode != "complete":
            lines.append("print 115")
    return lines


def rel_err(printed, true):
    if printed in ("ERROR", "0E+00") or true == 0:
        return None
    return abs(mpf(printed.replace("E", "e")) / true - 1)


def main():
    rng = random.Random(71)
    modes = {
        "complete": complete_points(rng),
        "upper": incomplete_points(rng, False),
        "lower": incomplete_points(rng, True),
    }
    measure = "--measure" in sys.argv
    for mode, cases in modes.items():
        by_region = {}
        for c in cases:
            by_region.setdefault(c[0], []).append(c)
        if measure:
            runner = sys.argv[sys.argv.index("--measure") + 1]
            for reg, cs in by_region.items():
                out = subprocess.run([runner, "HOLDUMAR"], input="\n".join(script_lines(mode, cs)) + "\n",
                                     capture_output=True, text=True).stdout.split("\n")
                step = 1 if mode == "complete" else 2
                worst, worst_r, at = 0, 0, None
                for i, (_, tx, tz) in enumerate(cs):
                    v, r = true_values(mode, tx, tz)
                    e = rel_err(out[i * step], v)
                    if e is not None:
                        e = e - half_unit(v)
                    if e is None:
                        print("  odd", reg, tx, tz, out[i * step])
                        continue
                    if e > worst:
                        worst, at = e, (tx, tz, out[i * step], nstr(v, 8))
                    if r is not None:
                        er = rel_err(out[i * step + 1], r)
                        if er is not None:
                            er = er - half_unit(r)
                        if er is not None and er > worst_r:
                            worst_r = er
                print("%s / %s: %d points, worst %.3g beyond the rounding at %s, ratio %.3g" % (mode, reg, len(cs), worst, at, worst_r))
            continue
        out = []
        out.append("# HOLDUMAR: %s mode against mpmath, written by reference/gen_accuracy.py." % mode)
        out.append("# Each printed value within half a unit of its seventh digit plus the")
        out.append("# readme's bound for its region, relative:")
        for reg in by_region:
            rb = BOUNDS[reg]
            out.append("#   %s: %g" % (reg, rb))
        for reg, cs in by_region.items():
            out.append("")
            out.append("=== %s (%d points)" % (reg, len(cs)))
            out.extend(script_lines(mode, cs))
            out.append("--- expected")
            for _, tx, tz in cs:
                v, r = true_values(mode, tx, tz)
                b = BOUNDS[reg]
                out.append("~ %s rel %s" % (nstr(v, 17), bound_text(b + half_unit(v), b / 10)))
                if r is not None:
                    extra = 0 if reg == "G near zero formula" else RATIO_EXTRA[poly_region(float(tz))]
                    if reg.startswith("G negligible"):
                        out.append("1E+00")
                    else:
                        out.append("~ %s rel %s" % (nstr(r, 17), bound_text(b + extra + half_unit(r), (b + extra) / 10)))
        with open(os.path.join(SCRIPTS, "accuracy_%s.table" % mode), "w") as f:
            f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
