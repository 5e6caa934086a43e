#!/usr/bin/env python3
"""Reference zeros of J_v(x) and N_v(x) for TORMIVEX, the expected files
of its headless-calc scripts and its accuracy tables, from mpmath.

The zero for the order v and the index n is the n-th positive zero of the
function: mpmath besseljzero / besselyzero for v >= 0 (J_-m and N_-m of an
integer order have the zeros of m); for a negative non-integer order the
n-th sign change of besselj(-w, x) / bessely(-w, x) counted from x = 1e-12
(steps by a factor 1.05 up to x = 1, then of 0.25, each change refined by
findroot), independent of the phase rule the program uses.

zeros.txt, the kernel test's fixture; lines:
    J|N  v  n  text
with the text of the zero as the program shows it (seven digits). A zero
within 1e-8 (relative) of a rounding boundary is refused: the walk ends
within 1e-8 of the zero (1e-9 x below x = 1).

scripts/values.table: the same cases through headless-calc, in English and
Japanese.

scripts/accuracy.table (by recursion) and accuracy_integrals.table: random
orders and indices over the whole range and dense points at the edges; each
line "~ TRUE abs B" with B half a unit of the seventh digit plus the walk's
final width 1.05e-8 (1.05e-9 x below 1): every digit shown is right, unless
the zero lies that close to a rounding boundary. By integrals the bound is
half a unit of the seventh digit plus 1.2e-6 relative, 1e-5 for a zero
below 0.4; it adds N next to the order -1/2, n = 1 and 2.

scripts/first_zeros.table: random points where the walk of the old start
rule (McMahon's value or a fit, 0.2 below it and not below 1e-5) lay at or
above the n-th zero, or below the (n-1)-th, and points on either side of
that edge.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TORMIVEX/reference/gen_zeros.py
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, besselj, bessely, besseljzero, besselyzero, findroot, floor, log10

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import bound_text, shown_half_unit  # noqa: E402
from calc_texts import signed_etext, write_crlf  # noqa: E402

PI = math.acos(-1.0)


def mcmahon(mu, beta):
    a = 7 * mu - 31
    b = 83 * mu * mu - 982 * mu + 3779
    c = 6949 * mu * mu * mu - 153855 * mu * mu + 1585743 * mu - 6277237
    b2 = beta * beta
    return beta - (mu - 1) / (8 * beta) * (1 + a / (48 * b2) + 2 * b / (3840 * b2 * b2) + c / (430080 * b2 * b2 * b2))


def start_positive(v, n, f):
    fits = [(0, 0.1, 1.423, 0.8935), (0.1, 0.2, 1.381, 0.8977), (0.2, 0.3, 1.348, 0.9043),
            (0.3, 0.4, 1.3215, 0.91225), (0.4, 0.5, 1.2995, 0.92105)]
    if f == 1 and n == 1:
        for lo, hi, a, b in fits:
            if lo <= v < hi:
                return a * v + b
    beta = (2 * n + v - 0.5) * (PI / 2)
    if f == 1:
        beta = beta - PI / 2
    return mcmahon(4 * v * v, beta)


def start_negative(w, k, f):
    fits = [(0.9, 1, -6.4783, 6.4783), (0.8, 0.9, -2.8897, 3.2485), (0.7, 0.8, -2.3469, 2.8143),
            (0.6, 0.7, -2.0783, 2.6263), (0.5, 0.6, -1.9147, 2.5282)]
    if f == 0 and k == 1:
        for lo, hi, a, b in fits:
            if lo <= w < hi:
                return a * w + b
    beta = (2 * k + w - 0.5) * (PI / 2) - w * PI
    if f == 1:
        beta = beta - PI / 2
    return mcmahon(4 * w * w, beta)


_scans = {}


def scanned_zeros(kind, w, count):
    """The first count sign changes of the function of the order -w (w > 0
    not an integer), counted from x = 1e-12."""
    key = (kind, w)
    zs, x = _scans.get(key, ([], None))
    func = (lambda t: bessely(-w, t)) if kind == "N" else (lambda t: besselj(-w, t))
    if x is None:
        x = mpf("1e-12")
    fx = func(x)
    while len(zs) < count:
        y = x * mpf("1.05") if x < 1 else x + mpf("0.25")
        fy = func(y)
        if fx * fy < 0:
            zs.append(findroot(func, (x, y), solver="anderson", tol=mpf(10) ** -25))
        x, fx = y, fy
    _scans[key] = (zs, x)
    return zs


def zero(kind, v, n):
    """The n-th positive zero for the order v (a text)."""
    v = mpf(float(v))
    if v >= 0 or v == floor(v):
        a = abs(v)
        return besselyzero(a, n) if kind == "N" else besseljzero(a, n)
    return scanned_zeros(kind, -v, n)[n - 1]


def old_walk_start(kind, v, n):
    """Where the walk of the old start rule began."""
    v = float(v)
    f = 1 if kind == "N" else 0
    if v >= 0 or v == math.floor(v):
        return max(start_positive(abs(v), n, f) - 2 * 0.1, 1e-5)
    w = -v
    k = n + math.floor(w) + (1 if f == 1 and w - math.floor(w) >= 0.5 else 0)
    return max(start_negative(w, k, f) - 2 * 0.1, 1e-5)


def old_rule_fails(kind, v, n):
    """True when the old walk began outside (x_(n-1), x_n)."""
    x0 = old_walk_start(kind, v, n)
    below = zero(kind, v, n - 1) if n > 1 else mpf(0)
    return not (below < x0 < zero(kind, v, n))


def text(z, tab=False):
    """The zero's text; the walk ends within 1e-8 of it (1e-9 x below 1)."""
    return signed_etext(z, tab, mpf("1e-8") if z >= 1 else mpf("2e-9"))


CASES = [
    # the figures the program publishes
    ("J", "0", 1), ("J", "1", 1), ("N", "0", 1), ("J", "-0.5", 1), ("N", "-0.5", 1),
    ("J", "3", 1), ("J", "-3", 1), ("J", "20", 1), ("J", "10", 1),
    # further values
    ("J", "0.5", 1), ("N", "0.5", 1), ("J", "0", 100), ("N", "0", 100), ("N", "2.5", 1),
    ("J", "-99.5", 1), ("N", "-99.5", 1), ("N", "55.5", 100), ("J", "7.3", 5), ("N", "7.3", 5),
    ("N", "0.25", 1), ("N", "0.45", 2), ("J", "-0.7", 1), ("J", "-0.95", 1), ("J", "-2.3", 4),
    # the index of N of a negative non-integer order (the mended rule)
    ("N", "-0.3", 1), ("N", "-0.3", 2), ("N", "-1.3", 1), ("N", "-2.5", 3), ("N", "-0.7", 1),
    ("N", "-5.05", 2), ("N", "-6.95", 3),
    # larger orders and the lowest indices, each index its own zero
    ("J", "100", 1), ("J", "100", 16), ("J", "100", 17), ("N", "100", 1), ("N", "100", 2),
    ("J", "-10.5", 1), ("J", "14.5", 1), ("N", "30", 1),
    # small negative orders, and zeros below 1e-5
    ("J", "-1.99", 1), ("N", "-1.49", 1), ("N", "-0.499999", 1), ("N", "-0.49999", 1),
]
rows = ["# J|N v n text   (mpmath; the n-th positive zero)"]
for kind, v, n in CASES:
    try:
        rows.append("%s %s %d %s" % (kind, v, n, text(zero(kind, v, n))))
    except AssertionError:
        print("refused (too close to a rounding boundary):", kind, v, n)
with open(os.path.join(HERE, "zeros.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {("J", False): "ZEROS OF BESSEL FUNCTION Jv(x)", ("J", True): "ベッセル関数 Jv(x) の零点",
        ("N", False): "ZEROS OF NEUMANN FUNCTION Nv(x)", ("N", True): "ノイマン関数 Nv(x) の零点"}
METHOD = {False: " - calculation by recursion -", True: " - 漸化式による計算 -"}

for jpn, lang in ((False, "en"), (True, "ja")):
    write("save_j_%s.expected.txt" % lang, [HEAD["J", jpn], "   v = 2.5", "   x(2nd) = " + text(zero("J", "2.5", 2))])
    write("save_n_%s.expected.txt" % lang, [HEAD["N", jpn], "   v = -3", "   x(21th) = " + text(zero("N", "-3", 21))])
    rows = ["%d\t%s" % (n, text(zero("J", "2.5", n), True)) for n in range(1, 11)]
    write("tab_rec_%s.expected.xls" % lang, [HEAD["J", jpn], METHOD[jpn], "", " v = 2.5", "", " n\t x(n)"] + rows)
    # By integrals: J_0, whose integral has no tail, gives every digit.
    rows = ["%d\t%s" % (n, text(zero("J", "0", n), True)) for n in range(1, 11)]
    write("tab_int_%s.expected.xls" % lang, [HEAD["J", jpn], "", " v = 0", "", " n\t x(n)"] + rows)


def case_script(kind, v, n, lang):
    lines = ["lang ja"] if lang == "ja" else []
    lines += ["type 101 " + v, "select 102 %d" % (n - 1)]
    if kind == "N":
        lines.append("click 108")
    return lines + ["click 107", "print 103"]


table = ["# TORMIVEX: Calculation by recursion, the n-th zeros, from",
         "# reference/zeros.txt (mpmath; written by reference/gen_zeros.py).", ""]
for lang in ("en", "ja"):
    for kind, v, n in CASES:
        try:
            t = text(zero(kind, v, n))
        except AssertionError:
            continue
        table += ["=== %s v=%s n=%d, %s" % (kind, v, n, lang)] + case_script(kind, v, n, lang)
        table += ["--- expected", t, ""]
with open(os.path.join(SCRIPTS, "values.table"), "w") as out:
    out.write("\n".join(table))


# Accuracy tables.
def vtext(x):
    """An order as typed: at most four decimals and nine characters."""
    t = ("%.4f" % x).rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t


def bound(z, relative=None):
    """The accuracy line of the zero z: by integrals relative, half a unit
    of the seventh digit plus the bound; by recursion absolute."""
    if relative is not None:
        if relative == 1e-5 and z >= mpf("0.4"):
            relative = 1.2e-6   # the bound by the size of the zero
        return "~ %s rel %s" % (mp.nstr(z, 17), bound_text(shown_half_unit(z) + mpf(relative)))
    unit = mpf(10) ** (int(floor(log10(z))) - 6)
    b = unit / 2 + (mpf("1.05e-8") if z >= 1 else mpf("1.05e-9") * z)
    return "~ %s abs %s" % (mp.nstr(z, 17), mp.nstr(b, 3))


def accuracy_case(name, points, integrals=False, relative=None):
    """One case: the points (kind, v text, n) in one run, the N box
    toggled as the kind changes."""
    lines = ["=== " + name]
    if integrals:
        lines.append("click 109")
    kind_now, expected = "J", []
    for kind, v, n in points:
        if kind != kind_now:
            lines.append("click 108")
            kind_now = kind
        lines += ["paste 101 " + v, "select 102 %d" % (n - 1), "click 107", "print 103"]
        expected.append(bound(zero(kind, v, n), relative))
    return lines + ["--- expected"] + expected + [""]


def negative_order(rng, lo, hi):
    """A negative non-integer order -w, w in [lo, hi), as typed."""
    while True:
        t = vtext(-rng.uniform(lo, hi))
        if float(t) != math.floor(float(t)) and len(t) <= 9:
            return t


rng = random.Random(71)
HEAD = ["# TORMIVEX: the printed zero against mpmath's n-th positive zero (written",
        "# by reference/gen_zeros.py): every digit right, to within the walk's",
        "# final width of 1e-8 (1e-9 x below x = 1).", ""]
acc = list(HEAD)
for kind in "JN":
    pts = [(kind, vtext(rng.uniform(0, 100)), rng.randint(1, 100)) for _ in range(60)]
    pts += [(kind, vtext(rng.uniform(0, 100)), rng.randint(1, 12)) for _ in range(60)]
    pts += [(kind, str(rng.randint(-100, 100)), rng.randint(1, 100)) for _ in range(20)]
    acc += accuracy_case("%s, orders 0 ... 100 and negative integers, by recursion" % kind, pts)
for kind in "JN":
    orders = [negative_order(rng, 0, 100) for _ in range(12)] + [negative_order(rng, 0, 4) for _ in range(12)]
    pts = []
    for v in orders:
        for n in sorted({1, 2, rng.randint(1, 10), rng.randint(1, 100)}):
            pts.append((kind, v, n))
    acc += accuracy_case("%s, negative non-integer orders, by recursion" % kind, pts)
# The edges: the largest orders and indices, orders next to integers and
# half-integers (where tiny zeros appear), the smallest orders.
edge = []
for kind in "JN":
    for v in ("100", "-100", "99.9999", "-99.9999", "-99.5001", "-99.4999", "0", "0.0001", "-0.0001",
              "-0.9999", "-1.0001", "-0.5001", "-0.4999", "-0.499999", "-.4999999", "-1.99999", "-2.00001",
              "-1.49999", "-1.50001", "-50.99999", "-51.00001", "-50.49999", "-50.50001"):
        for n in (1, 2, 3, 100):
            edge.append((kind, v, n))
acc += accuracy_case("J and N, the edges of the order, by recursion", [p for p in edge if p[0] == "J"] +
                     [p for p in edge if p[0] == "N"])
with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as out:
    out.write("\n".join(acc))

# By integrals: a smaller sample (each zero takes up to seconds), with
# zeros below about 40, and the first zeros below 0.4 of N of orders just
# below -1/2 and -3/2 (where the recursion's zero is taken once the two part
# by 1e-5).
acc = ["# TORMIVEX: by integrals, the printed zero against mpmath's n-th positive",
       "# zero (written by reference/gen_zeros.py): within half a unit of its",
       "# seventh digit plus 1.2e-6 relative, 1e-5 for a zero below 0.4.", ""]
pts = [("J", "20", 1), ("J", "14.5", 1), ("J", "-1.99", 1), ("J", "-0.4999", 1), ("J", "3.3", 4),
       ("J", "-7.25", 2), ("J", "25.5", 2), ("J", "0", 1), ("J", "-0.99", 1), ("J", "-0.9999", 1),
       ("J", "-1.999", 1), ("J", "-2.9", 1),
       ("N", "30", 1), ("N", "-1.49", 1), ("N", "12.7", 3), ("N", "-3.6", 2), ("N", "0", 1),
       ("N", "0.3", 1), ("N", "-10.5", 1), ("N", "-0.3", 1), ("N", "-2.49", 1), ("N", "-0.45", 1),
       ("N", "-0.49999", 1), ("N", "-0.4999", 1), ("N", "-0.499", 1), ("N", "-0.495", 1), ("N", "-0.49", 1),
       ("N", "-0.48", 1), ("N", "-1.4999", 1), ("N", "-1.499", 1), ("N", "-.4999999", 1), ("N", "-1.499999", 1)]
acc += accuracy_case("J and N by integrals", pts, integrals=True, relative=1e-5)
# N by integrals next to the order -1/2, the first two zeros: the first runs
# from pi at -1/2 down to below 1e-5 as the order rises past it (about
# pi (1/2 - w) x 2), where the integrals of J_w and N_w nearly cancel and
# the recursion's zero is shown; just above -1/2 (up to -0.499998, and the
# orders typed with seven decimals between) the upper limit of the
# infinite integrals is not reached within its 200 steps, an integral's
# guard stops the search, and the recursion's zero is shown too.
near = ["-0.5", "-.4999999", "-.4999995", "-.4999991", "-.4999989"]
near += ["%.6f" % (-0.5 + k * 1e-6) for k in list(range(1, 13)) + list(range(15, 101, 5))]
near += ["-0.4999", "-0.49989"]
acc += accuracy_case("N by integrals next to the order -1/2, n = 1 and 2",
                     [("N", v, n) for n in (1, 2) for v in near], integrals=True, relative=1e-5)
with open(os.path.join(SCRIPTS, "accuracy_integrals.table"), "w") as out:
    out.write("\n".join(acc))

# Where the old start rule's walk began outside (x_(n-1), x_n): random
# points there, and points on both sides of that edge.
rng = random.Random(70)
inside, near = [], []
tries = 0
while len(inside) < 120 and tries < 3000:
    tries += 1
    kind = rng.choice("JN")
    r = rng.random()
    if r < 0.5:
        v, n = vtext(rng.uniform(5, 100)), rng.randint(1, 40)
    elif r < 0.8:
        v, n = negative_order(rng, 0, 4), rng.randint(1, 3)
    else:
        # next to a half-integer (N) or an integer (J) from below: tiny zeros
        m = rng.randint(0, 3)
        w = m + (0.5 if kind == "N" else 1) - 10 ** rng.uniform(-6, -1)
        v, n = vtext(-w), 1
        if float(v) == math.floor(float(v)) or len(v) > 9:
            continue
    fails = old_rule_fails(kind, v, n)
    if fails:
        inside.append((kind, v, n))
# the edge of the region in v for a few indices: the largest order where the
# old walk still began below the n-th zero, and the next one up
for kind in "JN":
    for n in (1, 2, 5, 20, 40):
        lo, hi = 0.0, 100.0
        if old_rule_fails(kind, vtext(lo), n) or not old_rule_fails(kind, vtext(hi), n):
            continue
        while hi - lo > 0.0002:
            mid = (lo + hi) / 2
            (lo, hi) = (mid, hi) if not old_rule_fails(kind, vtext(mid), n) else (lo, mid)
        near += [(kind, vtext(lo), n), (kind, vtext(hi), n)]
pts = sorted(inside, key=lambda p: p[0]) + sorted(near, key=lambda p: p[0])
acc = ["# TORMIVEX: the n-th zero where a start from McMahon's value or a fit",
       "# walked to another zero: random points there and on both sides of its",
       "# edge in v (written by reference/gen_zeros.py).", ""]
acc += accuracy_case("J and N, the lowest zeros of larger orders, small negative orders, tiny zeros",
                     pts)
with open(os.path.join(SCRIPTS, "first_zeros.table"), "w") as out:
    out.write("\n".join(acc))
