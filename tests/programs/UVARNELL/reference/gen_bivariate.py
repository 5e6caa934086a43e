#!/usr/bin/env python3
"""Reference values of the bivariate normal upper orthant probability.

For each (h, k, r), at the decimals typed, at 30 significant digits:

  true  Nq(h,k;r) = P(X > h, Y > k) for the standard bivariate normal with
        correlation r. r = 1 gives Q(max(h, k)) (Q the normal upper tail),
        r = -1 gives 0. Otherwise two forms are integrated independently,
        each by mpmath's quadrature broken at the integrand's mode and at the
        points where it has fallen by e^-(2^j), j = -3 ... 11 (both integrands
        are unimodal), and scaled to 1 at the mode (mpmath's quadrature
        stops at an absolute error):
            integral from h to infinity of phi(x) Q((k - r x)/sqrt(1 - r^2)) dx
        and the angle form
            1/(2 pi) integral from acos r to pi of exp(-f(t)) dt,
            f(t) = (h^2 + k^2 - 2hk cos t) / (2 sin^2 t)
                 = (h - k)^2 / (2 sin^2 t) + hk / (2 cos^2(t/2)).
        A point is used only where the two agree to 1e-20 (and with
        Q(h) Q(k) at r = 0); the largest difference is printed.
  cut   the angle form with every value of exp(-f) below exp(-11000) counted
        as 0, as the program counts it: 0 where the least f exceeds 11000,
        the true value wherever the least f lies 1000 below that.

Files written:
  bivariate.txt              the kernel test's fixture: h k r true cut text,
                             text the true value as the program shows it
                             (seven significant digits, trailing zeros of the
                             mantissa dropped; "-" within 1e-10 relative of a
                             rounding boundary of the seventh digit).
  ../scripts/accuracy.table  the accuracy table: random points over the
                             whole range and dense points at r near 1 and -1,
                             in the tails and at the cut-off, each printed
                             number held to the true value within half a unit
                             of its seventh digit plus the readme's bound.
  ../scripts/*.expected.*    the expected .txt and .xls files of the file
                             cases (English, and Japanese with the heading in
                             Shift-JIS; CR LF line ends).
The result text of each calculation case of UVARNELL.table is printed.

Rerun from the repository root (needs Debian's python3-mpmath; about ten
minutes on three cores):
    /usr/bin/python3 tests/programs/UVARNELL/reference/gen_bivariate.py
"""
import math
import os
import random
import sys
from multiprocessing import Pool

from mpmath import (mp, mpf, quad, exp, log, log10, cos, sin, sqrt, erfc, pi, acos, inf,
                    nstr, atanh, cosh, sinh, tanh)

mp.dps = 30
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, tab_points, trimmed_real, write_crlf  # noqa: E402


def d(text):
    """The decimal typed: the program forms h - k, h k and 1 -+ r from it."""
    return mpf(text)

CUTOFF = 11000


def upper_tail(x):
    return erfc(x / sqrt(2)) / 2


def bisect(g, a, b, n=90):
    """The point in [a, b] where the boolean g turns from True (at a) to False."""
    for _ in range(n):
        c = (a + b) / 2
        if g(c):
            a = c
        else:
            b = c
    return (a + b) / 2


def unimodal_cuts(logf, dlogf, lo, hi, mode_hi=None):
    """Break points for a unimodal integrand exp(logf) on [lo, hi] (hi may be
    inf): the mode and, on each side, where logf has fallen by 2^j below its
    top, j = -3 ... 11, so that each piece is smooth on its own scale."""
    if dlogf(lo) <= 0:
        mode = lo
    else:
        if mode_hi is None:
            b = lo + 1
            while dlogf(b) > 0:
                b = lo + 2 * (b - lo)
        else:
            b = mode_hi
        mode = bisect(lambda x: dlogf(x) > 0, lo, b, 120)
    top = logf(mode)
    cuts = {lo, mode}
    for j in range(-3, 12):
        level = top - mpf(2) ** j
        # right of the mode
        if hi == inf:
            step = mpf(1) / 64
            b = mode + step
            while logf(b) >= level:
                step *= 2
                b = mode + step
            cuts.add(bisect(lambda x: logf(x) >= level, mode, b))
        elif logf(hi) < level:
            cuts.add(bisect(lambda x: logf(x) >= level, mode, hi))
        # left of it
        if mode > lo and logf(lo) < level:
            cuts.add(bisect(lambda x: logf(x) < level, lo, mode))
    return sorted(c for c in cuts if lo <= c < hi) + [hi], mode, top


def one_dim(h, k, r):
    """integral from h to infinity of phi(x) Q((k - r x)/sqrt(1 - r^2)) dx."""
    w = sqrt(1 - r * r)
    c = 1 / sqrt(2 * pi)

    def logf(x):
        return -x * x / 2 + log(upper_tail((k - r * x) / w))

    def dlogf(x):
        z = (k - r * x) / w
        return -x + (r / w) * c * exp(-z * z / 2) / upper_tail(z)

    # mpmath's quadrature stops at an absolute error: the integrand is
    # scaled to 1 at its top.
    cuts, _, top = unimodal_cuts(logf, dlogf, h, inf)
    return quad(lambda x: exp(-x * x / 2 - top) * upper_tail((k - r * x) / w), cuts) * c * exp(top)


def angle_parts(h, k):
    A = (h - k) ** 2 / 2
    B = h * k

    def f(t):
        s = sin(t)
        ch = cos(t / 2)
        if A == 0 and B == 0:
            return mpf(0)
        if s == 0 or ch == 0:
            return mpf(inf)
        return A / s ** 2 + B / (2 * ch ** 2)

    def df(t):
        return -2 * A * cos(t) / sin(t) ** 3 + B * sin(t / 2) / (2 * cos(t / 2) ** 3)

    return f, df


def angle(h, k, r, cutoff=False):
    """1/(2 pi) integral from acos r to pi of exp(-f(t)) dt, f(t) the
    exponent (h^2 + k^2 - 2hk cos t)/(2 sin^2 t), written as
    (h - k)^2 / (2 sin^2 t) + hk / (2 cos^2(t/2)). cutoff: only where
    f <= 11000. Returns the value and the least f."""
    a = acos(r)
    f, df = angle_parts(h, k)
    logf = lambda t: -f(t)
    dlogf = lambda t: -df(t) if not (h == 0 and k == 0) else mpf(0)
    cuts, mode, top = unimodal_cuts(logf, dlogf, a, pi, mode_hi=max(a, pi / 2))
    fmin = f(mode)
    if cutoff:
        if fmin > CUTOFF:
            return mpf(0), fmin
        lo, hi = a, pi
        if f(a) > CUTOFF:
            lo = bisect(lambda t: f(t) > CUTOFF, a, mode, 200)
        hi = bisect(lambda t: f(t) <= CUTOFF, mode, pi, 200)
        cuts = [lo] + [c for c in cuts if lo < c < hi] + [hi]
    return quad(lambda t: exp(fmin - f(t)), cuts) * exp(-fmin) / (2 * pi), fmin


def reference(h, k, r):
    """(true value, least exponent f, relative difference of the two forms,
    value with the 11000 cut-off)."""
    if r == 1:
        v = upper_tail(max(h, k))
        return v, mpf(max(h, k)) ** 2 / 2, mpf(0), v
    if r == -1:
        return mpf(0), mpf(inf), mpf(0), mpf(0)
    va, fmin = angle(h, k, r)
    v1 = one_dim(h, k, r)
    diff = abs(va - v1) / v1 if v1 != 0 else abs(va)
    if r == 0:
        v0 = upper_tail(h) * upper_tail(k)
        diff = max(diff, abs(va - v0) / v0)
    vc = va if fmin < CUTOFF - 1000 else angle(h, k, r, cutoff=True)[0]
    return va, fmin, diff, vc


def shown_text(v, tab=False):
    """v in the program's E-notation with seven significant digits; while
    tabulating (tab) the mantissa always keeps six decimals; "-" within
    1e-10 relative of a rounding boundary."""
    if v == 0:
        return "0.000000E+00" if tab else "0E+00"
    r = Rounded(log10(v))
    if r.off_boundary() < mpf(10) ** -10:
        return "-"
    return r.text(tab)


# The readme's bounds on the value before rounding, relative: |r| < 1 (the
# angle integral) down to 1E-4700, and r = 1 (the family's normal integral)
# below and above max(h, k) = 3.
BOUND_ANGLE = mpf("1e-12")
BOUND_R1_BELOW_3 = mpf("1.2e-7")
BOUND_R1_ABOVE_3 = mpf("2e-10")
# Values from here down to the cut-off are not held to a relative bound.
LEAST_HELD = mpf(10) ** -4700


def bound(h, k, r):
    if r == 1:
        return BOUND_R1_BELOW_3 if max(h, k) < 3 else BOUND_R1_ABOVE_3
    return BOUND_ANGLE


POINTS = [
    # the figures the program is known by
    ("0", "0", "0.5"), ("0", "0", "1"), ("0", "0", "-0.5"), ("0", "0", "-1"),
    ("1", "1", "0"), ("2", "1", "-0.7"), ("100", "100", "0"),
    ("100", "100", "-0.5"), ("5", "5", "-1"), ("0.5", "0.5", "1"), ("6", "6", "1"),
    ("0", "2", "-0.9999"), ("1.5435785", "1.9413165", "-0.3865"),
    ("0.5", "1.5", "0.3"), ("1", "2", "0.9"), ("3", "3", "0.99"),
    ("0", "3", "0.5"), ("1", "1", "0.9999"), ("0.1", "0.2", "-0.99"),
    ("0.25", "0", "0"), ("0", "0.25", "0.1234"), ("1.5", "0.5", "-0.25"),
    ("2", "2", "0.5"), ("0.75", "0.75", "-0.5"), ("1", "0", "0.8"),
    ("2.5", "0.1", "0.6"), ("0.3", "0.3", "0.05"), ("1.2", "2.2", "0.7"),
    ("0.01", "0.02", "-0.9"), ("3", "0", "0"), ("0", "0", "0.0001"),
    ("2", "2", "1"), ("1", "3", "1"), ("3", "3", "0.1234"),
    ("5", "2", "-0.3"), ("10", "10", "0.5"), ("20", "30", "0.8"),
    ("50", "0", "0"), ("1", "1", "-0.9999"), ("4", "4", "0"),
    ("100", "0", "0"), ("100", "100", "1"), ("100", "99.5", "0.9"),
    ("30", "30", "-0.2"), ("37.5", "62", "-1"),
]


def hk_text(v):
    """A value of h or k as typed: at most nine characters."""
    t = ("%.7f" % v)[:9].rstrip("0").rstrip(".")
    return t or "0"


def r_text(v):
    t = "%.4f" % v
    if t in ("-0.0000", "0.0000"):
        return "0"
    return t.rstrip("0").rstrip(".") if "." in t else t


def steep_point(rng):
    """(h, k, r) texts with r next to -1 or 1 and the least exponent F
    about 100 to 10000, or None where h or k falls outside 0 ... 100."""
    r = rng.choice(["-0.9999", "-0.9998", "-0.9995", "-0.999", "-0.99", "-0.9", "0.9999", "0.9995", "0.999", "0.99"])
    target = 10 ** rng.uniform(2, 4)
    rv = float(r)
    if rv < 0:
        # F about (h^2 + k^2 - 2 h k r) / (2 (1 - r^2)) at the lower limit
        u = rng.uniform(0.2, 1)
        scale = math.sqrt(target * 2 * (1 - rv * rv) / (1 + u * u - 2 * u * rv))
        h, k = scale, scale * u
    else:
        # F about (h - k)^2 / (2 (1 - r^2)) plus a smaller part
        h = rng.uniform(0, 5)
        k = h + rng.choice([-1, 1]) * math.sqrt(target * 2 * (1 - rv * rv))
    if rng.random() < 0.5:
        h, k = k, h
    if 0 <= h <= 100 and 0 <= k <= 100:
        return hk_text(h), hk_text(k), r
    return None


def accuracy_points():
    """Named groups of (h, k, r) texts."""
    rng = random.Random(69071)
    U = rng.uniform
    groups = []
    # Random points, moderate h and k: the ordinary values.
    groups.append(("random h, k in [0, 4], r in [-1, 1]",
                   [(hk_text(U(0, 4)), hk_text(U(0, 4)), r_text(U(-1, 1))) for _ in range(120)]))
    # Random points over the whole range: most of them below the cut-off.
    groups.append(("random h, k in [0, 100], r in [-1, 1]",
                   [(hk_text(U(0, 100)), hk_text(U(0, 100)), r_text(U(-1, 1))) for _ in range(100)]))
    # The tails down to 1E-4700: r from -0.3 to 1.
    groups.append(("tails: h, k in [5, 100], r in [-0.3, 1)",
                   [(hk_text(U(5, 100)), hk_text(U(5, 100)), r_text(U(-0.3, 0.9999))) for _ in range(100)]))
    # r near 1, with h and k close enough for a value above the cut-off.
    near1 = []
    for _ in range(100):
        r = 1 - 10 ** U(-4, -1)
        h = U(0, 100)
        k = min(100, max(0, h + U(-1, 1) * 10 ** U(-3, 1)))
        near1.append((hk_text(h), hk_text(k), r_text(r)))
    for r in ("0.9999", "0.9998", "0.9995", "0.999"):
        for h, k in (("0", "0"), ("1", "1"), ("1", "1.01"), ("10", "10.2"), ("50", "50"), ("100", "99.9"), ("0", "0.01")):
            near1.append((h, k, r))
    groups.append(("r near 1", near1))
    # r near -1: the value falls to 0 at r = -1.
    near_m1 = []
    for _ in range(80):
        r = -(1 - 10 ** U(-4, -0.5))
        h, k = (U(0, 3), U(0, 3)) if rng.random() < 0.6 else (U(0, 0.05), U(0, 100))
        if rng.random() < 0.5:
            h, k = k, h
        near_m1.append((hk_text(h), hk_text(k), r_text(r)))
    for r in ("-0.9999", "-0.9998", "-0.999", "-0.99"):
        for h, k in (("0", "0"), ("0", "1"), ("0.001", "0.001"), ("0", "2"), ("0.01", "5")):
            near_m1.append((h, k, r))
    groups.append(("r near -1", near_m1))
    # The edges: h or k 0, h = k, the smallest h and k, r = 0.
    edges = []
    for _ in range(25):
        edges.append(("0", hk_text(U(0, 100)), r_text(U(-1, 1))))
        edges.append((hk_text(U(0, 100)), "0", r_text(U(-1, 1))))
        x = hk_text(U(0, 100))
        edges.append((x, x, r_text(U(-1, 1))))
        edges.append((hk_text(U(0, 100)), hk_text(U(0, 100)), "0"))
    for r in ("-0.9", "-0.5", "0", "0.3", "0.9"):
        edges.append(("0.0000001", "0.0000001", r))
        edges.append(("0.0000001", "100", r))
        edges.append(("0", "0", r))
    groups.append(("edges: h or k 0, h = k, r = 0, the smallest h and k", edges))
    # r = 1: the normal integral of max(h, k).
    r1 = [(hk_text(U(0, 5)), hk_text(U(0, 5)), "1") for _ in range(30)]
    r1 += [(hk_text(U(0, 100)), hk_text(U(0, 100)), "1") for _ in range(30)]
    r1 += [("2.44", "0", "1"), ("0", "2.44", "1"), ("3", "3", "1"), ("0", "0", "1")]
    groups.append(("r = 1", r1))
    # The deepest tails held: the least exponent f between 9800 and 10800
    # (values from about 1E-4250 to 1E-4700), where the error is largest,
    # with the peak at the lower limit.
    deep = []
    while len(deep) < 100:
        ht, kt, rt = hk_text(U(0, 100)), hk_text(U(0, 100)), r_text(U(-0.9999, 0.9999))
        h, k, r = d(ht), d(kt), d(rt)
        if abs(r) == 1:
            continue
        s = -atanh(r)
        A, B = (h - k) ** 2 / 2, h * k
        F = A * cosh(s) ** 2 + B * exp(s) * cosh(s)
        slope = A * sinh(2 * s) + B * exp(2 * s) + tanh(s)
        if slope >= 0 and 9800 < F < 10800:
            deep.append((ht, kt, rt))
    groups.append(("the deepest tails held, 1E-4250 to 1E-4700", deep))
    # The cut-off: h = k = 100 and 99, r from 0 down to where every value
    # counts as 0 (about -0.09 at 100); and points on either side of it.
    cut = []
    for i in range(0, 41):
        cut.append(("100", "100", r_text(-0.0025 * i)))
        cut.append(("99", "99", r_text(-0.0025 * i)))
    for _ in range(30):
        cut.append((hk_text(U(90, 100)), hk_text(U(90, 100)), r_text(U(-0.15, 0))))
    groups.append(("the cut-off", cut))
    # r next to -1 and 1 with the least exponent F from 100 to 10000: F
    # magnifies any rounding of 1 - r, 1 + r, h - k and h k.
    rng2 = random.Random(4711)
    steep = []
    while len(steep) < 120:
        point = steep_point(rng2)
        if point is not None:
            steep.append(point)
    # Points whose seventh digit the rounding of h - k, h k and 1 -+ r in
    # doubles moved (9 of 30000 such points, found comparing the texts of
    # the two ways of forming them).
    steep += [("1.1297793", "0.7091265", "-0.9995"), ("0.3378175", "1.4332378", "-0.9998"),
              ("0.8726323", "1.1657262", "-0.9999"), ("0.3604478", "1.4172403", "-0.9998"),
              ("0.6420765", "0.8629636", "-0.9999"), ("1.8824711", "1.1713595", "-0.9995"),
              ("1.5744257", "2.6517082", "-0.9995"), ("1.5109636", "1.7695285", "-0.9995"),
              ("1.6969951", "2.6005402", "-0.9995")]
    groups.append(("r next to -1 and 1, the exponent from 100 to 10000", steep))
    return groups


def ref_row(point):
    ht, kt, rt = point
    h, k, r = d(ht), d(kt), d(rt)
    tv, fmin, diff, cv = reference(h, k, r)
    return point, tv, cv, diff


def compute(points):
    with Pool(3) as pool:
        return pool.map(ref_row, points, chunksize=4)


def held(tv, cv, h, k, r):
    """The expected line for a point: a number held to its bound, the exact
    "0E+00", or None for a point between 1E-4700 and the cut-off."""
    if cv == 0:
        return "0E+00" if tv < LEAST_HELD else None
    if tv < LEAST_HELD:
        return None
    m = Rounded(log10(tv))
    half_unit = mpf("0.5") * mpf(10) ** -6 / (m.scaled / 10 ** 6)
    # Six digits of the bound, rounded up.
    b = (half_unit + bound(h, k, r)) * (1 + mpf(10) ** -5)
    return "~ %s rel %s" % (nstr(tv, 16, min_fixed=1, max_fixed=0), nstr(b, 6, min_fixed=1, max_fixed=0))


def write_fixture_and_table(groups, results):
    lines = ["# h k r true cut text   (mpmath, 30 digits)"]
    seen = set()
    worst = mpf(0)
    for point, tv, cv, diff in results:
        worst = max(worst, diff)
        assert diff <= mpf(10) ** -20, (point, diff)
        if point in seen:
            continue
        seen.add(point)
        lines.append(" ".join([point[0], point[1], point[2], nstr(tv, 22), nstr(cv, 22),
                               shown_text(tv)]))
    with open(os.path.join(HERE, "bivariate.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")
    print("largest relative difference of the two forms: %s" % nstr(worst, 3))

    by_point = {p: (tv, cv) for p, tv, cv, _ in results}
    out = ["UVARNELL accuracy: every printed value against mpmath (reference/",
           "gen_bivariate.py). A number is held to the true value within half a unit",
           "of its seventh digit plus the readme's bound: %s relative for |r| < 1"
           % nstr(BOUND_ANGLE, 2),
           "down to 1E-4700; for r = 1, the normal integral's %s below max(h, k) = 3,"
           % nstr(BOUND_R1_BELOW_3, 2),
           "%s above. Below the cut-off (every integrand value under exp(-11000))"
           % nstr(BOUND_R1_ABOVE_3, 2),
           "the result is 0E+00. Values between the cut-off and 1E-4700 are not held.",
           ""]
    for title, points in groups:
        for part in range(0, len(points), 150):
            chunk = points[part:part + 150]
            script, expected = [], []
            for p in chunk:
                tv, cv = by_point[p]
                e = held(tv, cv, d(p[0]), d(p[1]), d(p[2]))
                if e is None:
                    continue
                script += ["paste 101 " + p[0], "paste 102 " + p[1], "paste 103 " + p[2],
                           "click 108", "print 104"]
                expected.append(e)
            out.append("=== %s%s" % (title, "" if len(points) <= 150 else " (%d)" % (part // 150 + 1)))
            out += script
            out.append("--- expected")
            out += expected
            out.append("")
    with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as f:
        f.write("\n".join(out))


HEADING = {"en": "BIVARIATE NORMAL DISTRIBUTION INTEGRAL", "ja": "二次元正規分布積分"}


def result(h, k, r, tab=False):
    """The text the program shows for (h, k, r)."""
    if d(h) == 0 and d(k) == 0 and d(r) == 0:
        return "2.500000E-01" if tab else "2.5E-01"
    tv, fmin, diff, cv = reference(d(h), d(k), d(r))
    text = shown_text(cv, tab)
    assert text != "-", "too close to a rounding boundary: %s %s %s" % (h, k, r)
    return text


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def save_file(name, lang, h, k, r):
    write(name, [HEADING[lang],
                 "   h = " + trimmed_real(float(h)),
                 "   k = " + trimmed_real(float(k)),
                 "   r = " + trimmed_real(float(r)),
                 "   Nq(h,k;r) = " + result(h, k, r)])


def tab_file(name, lang, k, r, lo, hi, n, rows=None):
    lines = [HEADING[lang], "", " k = " + trimmed_real(float(k)),
             " r = " + trimmed_real(float(r)), "",
             " h\t Nq(h,k;r)"]
    for p in tab_points(float(lo), float(hi), n)[:rows]:
        lines.append(trimmed_real(p) + "\t" + result(repr(p), k, r, tab=True))
    write(name, lines)


CALCULATIONS = [
    ("0", "0", "0"), ("0", "0", "-1"), ("0", "0", "0.5"), ("0", "0", "1"),
    ("1", "1", "0"), ("2", "1", "-0.7"), ("100", "100", "0"), ("100", "100", "-0.5"),
    ("37.5", "62", "-1"), ("0.5", "1.5", "0.3"), ("1", "2", "0.9"), ("1.2", "2.2", "0.7"),
    ("0.1", "0.2", "-0.99"), ("100", "0", "0"), ("3", "3", "0.1234"), ("100", "100", "1"),
]


def write_script_files():
    os.makedirs(SCRIPTS, exist_ok=True)
    save_file("save_en.expected.txt", "en", "2", "1", "-0.7")
    save_file("save_ja.expected.txt", "ja", "0.5", "1.5", "0.3")
    tab_file("tab_en.expected.xls", "en", "0.5", "0.25", "0", "10", 10)
    tab_file("tab_ja.expected.xls", "ja", "1", "-0.5", "0", "2", 10)
    # The exact texts while tabulating: a range of one point, and r = -1.
    tab_file("tab_origin.expected.xls", "en", "0", "0", "0", "0", 10)
    tab_file("tab_minus1.expected.xls", "en", "2", "-1", "0", "10", 10)
    # Esc down from the first poll: the heading block and the first row.
    tab_file("tab_esc.expected.xls", "en", "1", "0", "0", "10", 100, rows=1)
    for h, k, r in CALCULATIONS:
        print(h, k, r, result(h, k, r))


if __name__ == "__main__":
    groups = accuracy_points()
    points = list(POINTS)
    for _, g in groups:
        points += g
    write_fixture_and_table(groups, compute(points))
    write_script_files()
