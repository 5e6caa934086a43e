#!/usr/bin/env python3
"""NUVELTRA next to the zeros of dZ(x,a)/dx on all three of their curves
(map_dz_zeros.py, dz_zeros.txt), against mpmath's zeta(x, a, 1) at the
decimals typed.

For a list of typed a on each curve - below 1 with 0 < a < A1 = 0.3553084,
above 1 with 0 < a < 1, below 1 with A3 = 3.2333694 < a <= 10 - the zero x0
is found by bisection, and the typed x next to it (seven places, six from
x = 10 on, as the nine-character edit takes them) are x0 rounded and
k units of the last place either side (k = 1 ... 7). Next to a = 1, where
the first term takes ln a from the exact a - 1 (a from 0.999 to 0.9999999,
with 20 more a of seven places between 0.9999 and 1 at random), also x0 to
ten and to twelve places, k = 0 ... 3 units either side, as a tabulation
row's decimal is (the kernel test reads them; the edits take fewer).

Writes
  dz_zeros_points.txt      the kernel test's points: x a value scale
                           (scale: the size of the sum's largest pieces:
                           the first term, the pole's and the direct terms)
  ../scripts/dz_zeros.table  the program through headless-calc at a sample
                           of them, each within half a unit of its seventh
                           digit plus the readme's bound: 1e-12 relative
                           (the 80-bit sums alone keep a share of the
                           scale, share(), which the kernel test holds them
                           to; where that could reach the seventh digit the
                           program sums again at a higher precision)
  ../scripts/tab_dz_zero_*_en.expected.xls
                           tabulations across and beside the zero next to
                           a = 1 (a = 0.999999 and 0.9999999, 1,000
                           divisions), each row the true value at the
                           decimal it shows, rounded; no row lies within
                           the readme's bound of a rounding boundary

    /usr/bin/python3 tests/programs/NUVELTRA/reference/gen_dz_zeros.py
"""
import os
import random

from mpmath import mp, mpf, zeta, fabs, log, nstr

from gen_near1 import REL, ABS_OF_SCALE, SCRIPTS, HERE, expect_line, shown_half_unit
from calc_texts import signed_etext, decimal_points, stood_for, trimmed_real, write_crlf
from gen_near1 import scale as pole_scale

mp.dps = 40

A1, A3 = 0.3553084, 3.2333694


def scale(tx, ta):
    """The size of the sum's largest pieces: the first term and the pole's
    terms as in gen_near1.py, plus the direct terms n = 1 ... 31, which
    above 1 are what the first term cancels against."""
    x, a = mpf(tx), mpf(ta)
    return pole_scale(1, tx, ta) + sum(log(a + n) * (a + n) ** -x for n in range(1, 32))


def share(tx, ta):
    """The readme's bound next to a zero, as a share of the scale: 2e-17
    below 1; above 1, where the first term cancels the direct terms, 3e-17
    (next to a = 1 too, where ln a is taken from the exact a - 1)."""
    if mpf(tx) < 1:
        return ABS_OF_SCALE
    return mpf("3e-17")


def typed_a(v):
    return ("%.7f" % v).rstrip("0").rstrip(".")


def typed_x(v, k):
    """v rounded to the edit's last place, moved k units of it."""
    places = 7 if v < 10 else 6
    step = mpf(10) ** -places
    r = round(mpf(v) / step) + k
    t = ("%.*f" % (places, float(r * step))).rstrip("0").rstrip(".")
    return t if len(t) <= 9 else None


def fine_x(v, places, k):
    """v rounded to places, moved k units of the last place."""
    step = mpf(10) ** -places
    r = round(mpf(v) / step) + k
    return ("%.*f" % (places, float(r * step))).rstrip("0").rstrip(".")


def curve_points():
    """(curve, typed a, zero x0) for each a on each curve."""
    out = []
    # Below 1, 0 < a < A1: from x0 next to 1 (a small) down to x0 next to 0.
    for e in range(-70, -4):
        out.append(("below 1, a < A1", typed_a(10 ** (e / 10)), None))
    for a in ("0.33", "0.35", "0.355", "0.3553", "0.35530", "0.3553080", "0.3553083"):
        out.append(("below 1, a < A1", a, None))
    # Above 1, 0 < a < 1.
    for e in range(-70, 0):
        out.append(("above 1, a < 1", typed_a(10 ** (e / 10)), None))
    for a in ("0.179071", "0.17907", "0.17908", "0.5", "0.75", "0.8", "0.9", "0.95", "0.99", "0.999",
              "0.9995", "0.9999", "0.99995", "0.99999", "0.999995", "0.999999", "0.9999995", "0.9999996",
              "0.9999997", "0.9999998", "0.9999999"):
        out.append(("above 1, a < 1", a, None))
    rng = random.Random(8484)
    for _ in range(20):
        out.append(("above 1, a < 1", typed_a(1 - rng.randint(1, 1000) * 1e-7), None))
    # Below 1, A3 < a <= 10.
    for a in ("3.2333695", "3.23337", "3.2334", "3.234", "3.24", "3.3", "3.5", "4", "5", "6", "7", "8", "9",
              "9.9999999", "10"):
        out.append(("below 1, a > A3", a, None))
    found = []
    for curve, a, _ in out:
        mp.dps = 30
        A = mpf(a)
        f = lambda t: zeta(t, A, 1)
        if curve.startswith("above"):
            # dZ/dx < 0 just above 1 and > 0 at large x: bisect to a bracket.
            lo, hi = mpf(1) + mpf(10) ** -9, mpf(1.5)
            while f(hi) < 0:
                lo, hi = hi, hi * 1.5
        else:
            lo, hi = mpf(0), mpf(1) - mpf(10) ** -9
            if f(lo) < 0:
                continue
        for _ in range(200):
            mid = (lo + hi) / 2
            if (f(mid) > 0) == (f(hi) > 0):
                hi = mid
            else:
                lo = mid
            if hi - lo < mpf(10) ** -20:
                break
        found.append((curve, a, (lo + hi) / 2))
    return found


# Tabulations next to the zero for a next to 1: (file, a, minimum, maximum,
# divisions); tabulation.table runs them.
TABS = [("tab_dz_zero_0999999_en.expected.xls", "0.999999", "19.403661", "19.403671", 1000),
        ("tab_dz_zero_09999999_en.expected.xls", "0.9999999", "22.72496", "22.72497", 1000)]


def tab_file(name, a, lo, hi, n):
    """The .xls of dZ/dx tabulated over [lo, hi] with a fixed, each row the
    true value at the decimal the row shows, rounded; a row within the
    readme's bound (3e-17 of the scale above 1) of a rounding boundary is
    refused."""
    lines = ["DIFFERENTIATED HURWITZ ZETA FUNCTION dZ(x,a)/dx", "", " a = " + trimmed_real(float(a)), "",
             " x\t dZ(x,a)/dx"]
    for x in decimal_points(lo, hi, n):
        tx = stood_for(x)
        v = zeta(tx, mpf(a), 1)
        bound = share(str(tx), a) * scale(str(tx), a) / fabs(v) + REL / 10
        lines.append(trimmed_real(x) + "\t" + signed_etext(v, True, bound))
    write_crlf(os.path.join(SCRIPTS, name), lines)


def main():
    rows = []
    for curve, a, x0 in curve_points():
        for k in range(-7, 8):
            tx = typed_x(x0, k)
            if tx is None or not 0 < float(tx) <= 100 or float(tx) == 1:
                continue
            mp.dps = 40
            v = zeta(mpf(tx), mpf(a), 1)
            rows.append((curve, tx, a, v, scale(tx, a)))
        if curve.startswith("above") and mpf(a) >= mpf("0.999"):
            for places in (10, 12):
                for k in range(-3, 4):
                    tx = fine_x(x0, places, k)
                    mp.dps = 40
                    rows.append((curve, tx, a, zeta(mpf(tx), mpf(a), 1), scale(tx, a)))
    seen, unique = set(), []
    for r in rows:
        if (r[1], r[2]) not in seen:
            seen.add((r[1], r[2]))
            unique.append(r)
    rows = unique
    with open(os.path.join(HERE, "dz_zeros_points.txt"), "w") as out:
        out.write("# x a value scale: dZ(x,a)/dx next to its zeros (mpmath at the decimals, 40 digits)\n")
        for curve, tx, a, v, s in rows:
            out.write("%s %s %s %s\n" % (tx, a, nstr(v, 25), nstr(s, 6)))

    # The table: the report's point, then a sample of each curve.
    rng = random.Random(84)
    pick = [("above 1, a < 1", "1.2584781", "0.179071"), ("above 1, a < 1", "2.5159363", "0.7943282"),
            ("above 1, a < 1", "19.403666", "0.999999"), ("above 1, a < 1", "22.724964", "0.9999999")]
    for curve in ("below 1, a < A1", "above 1, a < 1", "below 1, a > A3"):
        mine = [(c, tx, a) for c, tx, a, _, _ in rows if c == curve and len(tx) <= 9]
        pick += rng.sample(mine, min(60, len(mine)))
    # Next to a = 1 (the edits' seven places): every typed x either side of
    # the zero for a from 0.9999 on.
    pick += [(c, tx, a) for c, tx, a, _, _ in rows
             if c.startswith("above") and mpf(a) > mpf("0.9999") and len(tx) <= 9 and (c, tx, a) not in pick]
    lines = ["# NUVELTRA: dZ(x,a)/dx next to its zeros on each of their three curves,",
             "# against mpmath at the decimals typed, written by",
             "# reference/gen_dz_zeros.py. Each printed value within half a unit of",
             "# its seventh digit plus the readme's bound: %s relative, next to the" % nstr(REL, 3),
             "# zeros too (the kernel sums again at a higher precision there)."]
    for curve in ("below 1, a < A1", "above 1, a < 1", "below 1, a > A3"):
        script, expected = ["click 108"], []
        for c, tx, a in pick:
            if c != curve:
                continue
            mp.dps = 40
            v = zeta(mpf(tx), mpf(a), 1)
            script += ["paste 101 " + tx, "paste 102 " + a, "click 107", "print 103"]
            expected.append(expect_line(v, REL))
        lines += ["", "=== dZ(x,a)/dx next to its zeros, %s (%d points)" % (curve, len(expected))] + script + \
                 ["--- expected"] + expected
    with open(os.path.join(SCRIPTS, "dz_zeros.table"), "w") as f:
        f.write("\n".join(lines) + "\n")
    mp.dps = 40
    for t in TABS:
        tab_file(*t)


if __name__ == "__main__":
    main()
