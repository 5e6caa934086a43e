#!/usr/bin/env python3
"""ZELMORIC at its switch point x = (p+1)/(p+q+2) exactly, against mpmath at
the decimals typed.

The kernel gives B(x,p,q) by its continued fraction for x up to
(p+1)/(p+q+2) and as B(p,q) less B(1-x,q,p) above; b(x,p,q) = B(1-x,q,p),
so b is direct for x from (p+1)/(p+q+2) on. At the switch point itself both
are direct: the program decides the side for the decimals typed,
x (p+q+2) <= p+1 exactly (a tabulation row at the decimal it shows). The
quotient (p+1)/(p+q+2) in doubles sent one of the two to the complement
there, which carries B(p,q)'s error (b(0.6554, 2.277, 0.723) showed
5.258313E-01, true 5.2583175E-01).

Points, all exactly at the switch, x, p and q of at most nine characters:
  - x of one to six places and p + q + 2 of up to three, p = x (p+q+2) - 1
    and q = (1-x)(p+q+2) - 1 (random, over the whole range of p and q);
  - x = m/k with m, k of the form 2^a 5^b, p of up to seven places down to
    0.0000001 and q = (p+1)(1-x)/x - 1, each also mirrored, (1-x, q, p);
  - the figure (0.6554, 2.277, 0.723), and b(0.0838005, 0.005606,
    9.994394), whose 1 - x the calculator's double misses by a unit.
The reference is mpmath's incomplete beta at 40 digits at those decimals
(b(x,p,q) as the lower integral B(1-x,q,p), 1 - x exact).

Writes switch.txt, the kernel test's fixture (mode x p q V, V the decimal
logarithm of the value), and ../scripts/switch.table: every point in both
modes, the value
within half a unit of its seventh digit plus the readme's bound for a direct
value, the ratio beside it adding B(p,q)'s bound; and two tabulations whose
rows pass the switch point (switch_*_en.expected.xls, gen_beta.py's texts:
mpmath beside a replay of the program's log-gamma polynomial).

    /usr/bin/python3 tests/programs/ZELMORIC/reference/gen_switch.py
    /usr/bin/python3 tests/programs/ZELMORIC/reference/gen_switch.py --measure RUNNER
    /usr/bin/python3 tests/programs/ZELMORIC/reference/gen_switch.py --compare OLD NEW

--measure runs a headless-calc on the switch points and prints the worst
relative error beyond the rounding, per mode. --compare runs two
headless-calc builds on the switch points and on 2,000 random points of
each mode over the whole input range and counts the texts that changed:
the true value rounded, nearer than before, or farther.
"""
import math
import os
import random
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction

from mpmath import mp, mpf, beta, betainc

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line, log_uniform  # noqa: E402
from calc_texts import typed_text  # noqa: E402
from gen_accuracy import BOUNDS, complete_region, decimal_of, direct_side, rel_err, script_lines, text  # noqa: E402

FIGURE = ("0.6554", "2.277", "0.723")
# A b(x,p,q) whose 1 - x the calculator forms as a double that is not the
# nearest to the decimal 0.9161995 (the 80-bit difference rounded again).
FAR_DOUBLE = ("0.0838005", "0.005606", "9.994394")
# Tabulations through the switch point: (name, mode, p, q, lo, hi, n).
TABLES = [
    ("switch_upper", 2, "2.277", "0.723", "0.655", "0.657", 10),
    ("switch_lower", 1, "2.03688", "4.76312", "0.3406", "0.3456", 10),
]


def dec_text(f):
    """The exact decimal Fraction f as typed: no exponent, no trailing zeros;
    None where it does not terminate or takes more than nine characters."""
    d = f.denominator
    places = 0
    while d % 10 == 0 or d % 2 == 0 or d % 5 == 0:
        if d % 10 == 0:
            d //= 10
        elif d % 2 == 0:
            d //= 2
        else:
            d //= 5
        places += 1
    if d != 1 or places > 9:
        return None
    n = f * 10 ** places
    assert n.denominator == 1
    s = "%d" % n.numerator
    if places:
        s = s.rjust(places + 1, "0")
        s = s[:-places] + "." + s[-places:]
        s = s.rstrip("0").rstrip(".")
    return s if len(s) <= 9 else None


def fits(tx, tp, tq):
    return (None not in (tx, tp, tq) and 0 < Fraction(tx) < 1 and 0 < Fraction(tp) <= 500
            and 0 < Fraction(tq) <= 500)


def powers_2_5(limit):
    return sorted(2 ** a * 5 ** b for a in range(20) for b in range(10) if 2 ** a * 5 ** b <= limit)


def switch_points(rng):
    pts = [FIGURE, FAR_DOUBLE]
    while len(pts) < 501:
        ds, dx = rng.randint(0, 3), rng.randint(1, 6)
        s = Fraction(typed_text(log_uniform(rng, 2.001, 1002), ds) or "0")
        if s <= 2:
            continue
        x = Fraction(typed_text(rng.uniform(float(1 / s), float(1 - 1 / s)), dx) or "0")
        p, q = x * s - 1, (1 - x) * s - 1
        c = (dec_text(x), dec_text(p) if p > 0 else None, dec_text(q) if q > 0 else None)
        if fits(*c) and c not in pts:
            pts.append(c)
    ks = powers_2_5(10 ** 6)
    small = []
    while len(small) < 200:
        k = rng.choice(ks[1:])
        m = rng.choice([v for v in ks if v < k])
        x = Fraction(m, k)
        p = Fraction(typed_text(log_uniform(rng, 1e-7, 500), rng.randint(0, 7)) or "0")
        if p <= 0:
            continue
        q = (p + 1) * (1 - x) / x - 1
        c = (dec_text(x), dec_text(p), dec_text(q) if q > 0 else None)
        if fits(*c) and c not in pts + small:
            small.append(c)
    # Both ways round: (1-x, q, p) is at its switch point too.
    for tx, tp, tq in small:
        pts.append((tx, tp, tq))
        mirror = (dec_text(1 - Fraction(tx)), tq, tp)
        if fits(*mirror) and mirror not in pts:
            pts.append(mirror)
    for tx, tp, tq in pts:
        X, P, Q = Fraction(tx), Fraction(tp), Fraction(tq)
        assert X * (P + Q + 2) == P + 1, (tx, tp, tq)
    return pts


def random_points(rng, mode, n):
    """n random inputs over the whole range of the mode: p and q log-uniform
    from 1e-7 to 500 or uniform up to 500, x uniform or log-uniform next to
    0 or 1; typed as nine characters take them."""
    pts = []
    while len(pts) < n:
        p = log_uniform(rng, 1e-7, 500) if rng.random() < 0.6 else rng.uniform(0, 500)
        q = log_uniform(rng, 1e-7, 500) if rng.random() < 0.6 else rng.uniform(0, 500)
        r = rng.random()
        x = rng.random() if r < 0.5 else log_uniform(rng, 1e-7, 0.5) if r < 0.75 else 1 - log_uniform(rng, 1e-7, 0.5)
        c = ("1" if mode == 0 else text(x), text(p), text(q))
        if 0 <= float(c[0]) <= 1 and 0 < float(c[1]) <= 500 and 0 < float(c[2]) <= 500:
            pts.append(c)
    return pts


def truth(mode, tx, tp, tq):
    """The value and its ratio to B(p,q) at the decimals typed."""
    x, p, q = mpf(tx), mpf(tp), mpf(tq)
    whole = beta(p, q)
    if mode == 0:
        return whole, None
    v = betainc(p, q, 0, x) if mode == 1 else betainc(q, p, 0, 1 - x)
    return v, v / whole


def truths(args):
    return [truth(*a) for a in args]


def all_truths(cases):
    chunks = [cases[i::3] for i in range(3)]
    with ProcessPoolExecutor(3) as pool:
        parts = list(pool.map(truths, chunks))
    out = [None] * len(cases)
    for i in range(3):
        out[i::3] = parts[i]
    return out


MODE_NAMES = {0: "complete", 1: "lower", 2: "upper"}


def script(mode, pts):
    return script_lines(MODE_NAMES[mode], [(None,) + p for p in pts])


def run(runner, mode, pts):
    out = subprocess.run([runner, "ZELMORIC"], input="\n".join(script(mode, pts)) + "\n", capture_output=True,
                         text=True, check=True).stdout.split("\n")
    step = 2 if mode else 1
    return [out[i * step:i * step + step] for i in range(len(pts))]


def rel_beyond(printed, true):
    """The relative error of a printed text beyond the rounding of its
    seventh digit (0 within it); None for a text that is no number."""
    try:
        e = rel_err(printed, true)
    except (ValueError, TypeError):
        return None
    return None if e is None else max(e, 0)


def measure(runner):
    pts = switch_points(random.Random(93))
    for mode in (1, 2):
        outs = run(runner, mode, pts)
        tv = all_truths([(mode,) + p for p in pts])
        worst, at, miss, worst_r, at_r = 0, None, 0, 0, None
        for p, o, (v, r) in zip(pts, outs, tv):
            e, er = rel_beyond(o[0], v), rel_beyond(o[1], r)
            if e is None or e > BOUNDS["direct"]:
                miss += 1
            if e is not None and e > worst:
                worst, at = e, (p, o[0])
            if er is not None and er > worst_r:
                worst_r, at_r = er, (p, o[1])
        print("mode %d: %d switch points, %d beyond %g, worst %.3g at %s; ratio worst %.3g at %s"
              % (mode, len(pts), miss, BOUNDS["direct"], worst, at, worst_r, at_r))


def compare(old, new):
    rng = random.Random(2093)
    sets = [("switch point, mode %d" % m, m, switch_points(random.Random(93))) for m in (1, 2)]
    sets += [("random, mode %d" % m, m, random_points(rng, m, 2000)) for m in (0, 1, 2)]
    for name, mode, pts in sets:
        a, b = run(old, mode, pts), run(new, mode, pts)
        changed = [(p, i, a[k][i], b[k][i]) for k, p in enumerate(pts) for i in range(len(a[k]))
                   if a[k][i] != b[k][i]]
        tv = dict(zip(sorted({c[0] for c in changed}),
                      all_truths([(mode,) + p for p in sorted({c[0] for c in changed})])))
        counts = {}
        for p, i, o, n in changed:
            t = tv[p][i]
            eo, en = rel_beyond(o, t), rel_beyond(n, t)
            do = abs(mpf(o.replace("E", "e")) / t - 1) if eo is not None else mpf("inf")
            dn = abs(mpf(n.replace("E", "e")) / t - 1) if en is not None else mpf("inf")
            kind = "rounded" if en == 0 else "nearer" if dn < do else "farther" if dn > do else "same distance"
            key = "%s %s" % (("value", "ratio")[i], kind)
            counts[key] = counts.get(key, 0) + 1
            if kind in ("farther", "same distance"):
                print("   %s %s: %s %s -> %s, true %s (%.2g -> %.2g)"
                      % (kind, p, ("value", "ratio")[i], o, n, mp.nstr(t, 10), do, dn))
        print("%s: %d points, %d texts changed (%s)" % (name, len(pts), len(changed),
                                                        ", ".join("%s %d" % kv for kv in sorted(counts.items()))))


def row_texts(mode, x, p, q):
    """The value and ratio texts of a tabulation row at the double x (the
    decimal the row shows): where the fraction gives it directly, mpmath's
    integral and its ratio to the replayed polynomial's B(p,q), refused
    (Doubtful) within the readme's bound for a direct value of a rounding
    boundary; elsewhere gen_beta's texts."""
    from gen_beta import beta_case, ln_beta
    from incomplete_texts import value_and_ratio
    X, P, Q = decimal_of(x), p, q
    if mode == 2:
        X, P, Q = 1 - X, q, p
    if not direct_side(X, P, Q):
        return beta_case(mode, x, p, q, True)[2:4]
    v = betainc(mpf(decimal_of(P).numerator) / decimal_of(P).denominator,
                mpf(decimal_of(Q).numerator) / decimal_of(Q).denominator, 0, mpf(X.numerator) / X.denominator)
    return value_and_ratio(mp.log10(v), mpf(ln_beta(P, Q)) / mp.log(10), True, BOUNDS["direct"] / mp.log(10))


def write_table():
    from gen_beta import tab_incomplete
    pts = switch_points(random.Random(93))
    cases = []
    rows = ["# mode x p q V (log10 of the value; mpmath at the decimals, 40 digits), x = (p+1)/(p+q+2)"]
    for mode in (1, 2):
        name = "B(x,p,q)" if mode == 1 else "b(x,p,q)"
        expected = []
        for (tx, tp, tq), (v, r) in zip(pts, all_truths([(mode,) + p for p in pts])):
            rows.append("%d %s %s %s %s" % (mode, tx, tp, tq, mp.nstr(mp.log10(v), 25)))
            expected.append(expect_line(v, BOUNDS["direct"]))
            expected.append(expect_line(r, BOUNDS["direct"] + BOUNDS[complete_region(float(tp), float(tq))]))
        cases.append(("%s at x = (p+1)/(p+q+2) exactly, computed directly (%d points)" % (name, len(pts)),
                      script(mode, pts), expected))
    lines = ["# ZELMORIC at x = (p+1)/(p+q+2) exactly, against mpmath at the decimals typed,",
             "# written by reference/gen_switch.py. Each value within half a unit of its",
             "# seventh digit plus the readme's bound for a direct value (%g), the ratio" % BOUNDS["direct"],
             "# adding B(p,q)'s. The tabulations' files: switch_*_en.expected.xls, whose",
             "# rows pass the switch point at the decimal each row shows."]
    for title, s, expected in cases:
        lines += ["", "=== " + title] + s + ["--- expected"] + expected
    for name, mode, p, q, lo, hi, n in TABLES:
        tab_incomplete(name + "_en.expected.xls", "en", mode, p, q, lo, hi, n, row_texts=row_texts)
        lines += ["", "=== %s from %s to %s in %d divisions, p = %s, q = %s: a row at the switch point"
                  % ("B(x,p,q)" if mode == 1 else "b(x,p,q)", lo, hi, n, p, q),
                  "click 109"] + (["click 110"] if mode == 2 else []) + [
                  "paste 102 " + p, "paste 103 " + q,
                  "dialog 113=%s 114=%s 115=#%d ok" % (lo, hi, [10, 20, 50, 100, 200, 500, 1000].index(n)),
                  "save-path %s_en.xls" % name, "click 112", "--- expected",
                  "[Success] The result has been saved in the file\\n  %s_en.xls.\\n"
                  "Double click the file, then you can read the result." % name]
    with open(os.path.join(HERE, "switch.txt"), "w") as f:
        f.write("\n".join(rows) + "\n")
    with open(os.path.join(SCRIPTS, "switch.table"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if "--measure" in sys.argv:
        measure(sys.argv[sys.argv.index("--measure") + 1])
    elif "--compare" in sys.argv:
        i = sys.argv.index("--compare")
        compare(sys.argv[i + 1], sys.argv[i + 2])
    else:
        write_table()
