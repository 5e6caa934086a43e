#!/usr/bin/env python3
"""Reference values of the Kelvin functions for POMERIDA, and the expected
files of its headless-calc scripts, from mpmath.

kelvin.txt, the kernel test's fixture; lines:
    v  x  ber  bei  ker  kei
mpmath ber, bei, ker and kei at 40 digits (printed to 25), at the doubles
the program reads.

The expected .txt and .xls files (../scripts/*.expected.*): ber and bei of
an integer order from mpmath directly (the program's theta integral carries
about 1e-15 of e^(x / sqrt 2)); ker and kei from the program's method
replayed in mpmath, since the 10000-panel integral leaves up to a few 1e-7
of relative error, as much as the seventh digit: the upper limit T found by
the same stepping search (each expression evaluated in 64-bit precision and
rounded to a double, as the program does), the same cut, panel width and
points, and the integrand and the sums evaluated exactly. A value within
1e-10 (relative) of a rounding boundary is refused.

The accuracy table ../scripts/accuracy.table: random points (seed 71) over
the whole ranges, integer and other orders, dense ones at x = 10 (series and
integrals) and x = 0.01 (the logarithmic series of ker and kei of an integer
order), next to zeros of each function, and ber and bei of non-integer
orders from x = 10 to 14 (where the first try's integrals are off by up
to a few 1e-8 of the modulus, and the kernel computes the values again at
a higher precision); every printed value checked against mpmath within the
readme's bound, 1e-10 relative beyond the rounding of the seventh digit,
in every region (the BOUNDS below), next to zeros as well.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/POMERIDA/reference/gen_kelvin.py
(with --accuracy-only, only the accuracy table).
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, ber, bei, ker, kei, cos, sin, exp, cosh, nstr, workprec

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402
from accuracy_lines import expect_line, typed, write_table  # noqa: E402

PI = 3.141592653589793


def text(val, tab=False, err=mpf("1e-10")):
    """The signed text of val; err bounds the relative error."""
    return signed_etext(val, tab, err)


# The readme's bound by region, relative (one figure everywhere: where
# the first try is not sure of it, the kernel computes again at a higher
# precision).
BOUNDS = {
    "series": mpf("1e-10"),        # ber, bei below x = 10; ker, kei of an integer order below 0.01
    "int_integer": mpf("1e-10"),   # ber, bei from x = 10, integer order
    "int_other_low": mpf("1e-10"),  # ber, bei for 10 <= x < 13, other orders
    "int_other": mpf("1e-10"),     # ber, bei from x = 13, other orders
    "ker_kei": mpf("1e-10"),       # ker, kei by the integral
}


def kelvin_region(f, v, x):
    v, x = float(v), float(x)
    if f in ("ber", "bei"):
        if x < 10:
            return "series"
        if v == int(v):
            return "int_integer"
        return "int_other_low" if x < 13 else "int_other"
    return "series" if v == int(v) and x < 0.01 else "ker_kei"


def accuracy_table():
    rng = random.Random(71)
    fns = (("ber", ber), ("bei", bei), ("ker", ker), ("kei", kei))

    def case(name, rows):
        script, expected = [], []
        for vt, xt in rows:
            assert len(vt) <= 9 and len(xt) <= 9, (vt, xt)
            script += ["paste 101 " + vt, "paste 102 " + xt, "click 110",
                       "print 103", "print 104", "print 105", "print 106"]
            v, x = d(vt), d(xt)
            vals = [f(v, x) for _, f in fns]
            for (name_f, _), y in zip(fns, vals):
                expected.append(expect_line(y, BOUNDS[kelvin_region(name_f, vt, xt)]))
        return (name, script, expected)

    def rv():
        return typed(rng.uniform(0, 10), 9) if rng.random() < 0.7 else str(rng.randint(0, 10))

    def rx(lo, hi):
        return typed(rng.uniform(lo, hi), 9)

    def near_zero():
        while True:
            vt = rv()
            v = d(vt)
            name_f, f = rng.choice((("ber", ber), ("bei", bei), ("ker", ker), ("kei", kei)))
            x0 = mpf(rng.uniform(1, 30))
            try:
                z = mp.findroot(lambda t: f(v, t), x0)
                z = mp.re(z) if abs(mp.im(z)) < mpf('1e-20') else z
            except (ValueError, ZeroDivisionError):
                continue
            if mp.im(z) == 0 and 0.01 < z < 100:
                return (vt, "%.6f" % (float(z) + rng.uniform(-1e-5, 1e-5)))

    cases = [
        case("random v and x", [(rv(), rx(0, 100) if rng.random() < 0.7 else typed(10 ** rng.uniform(-7, 1), 9))
                                for _ in range(100)]),
        case("x below 10: the series", [(rv(), rx(0.01, 10)) for _ in range(60)]),
        case("from x = 10: the integrals", [(rv(), rx(10, 100)) for _ in range(60)]),
        case("next to x = 10", [(rv(), "%.6f" % (10 + rng.randint(-3000, 3000) * 1e-6)) for _ in range(40)]),
        case("integer orders next to x = 0.01", [(str(rng.randint(0, 10)), "%.7f" % (0.01 + rng.randint(-20000, 20000) * 1e-7))
                                                 for _ in range(40)]),
        case("small x", [(rv(), typed(10 ** rng.uniform(-7, -2), 9)) for _ in range(30)]),
        case("next to a zero of one of the functions", [near_zero() for _ in range(40)]),
        # Non-integer orders just above the series: the integrals' error
        # falls with x, from a few 1e-8 of the modulus at x = 10 (the worst
        # at the highest orders) to below 1e-9 from x = 13.
        case("non-integer orders, x from 10 to 13", [(typed(rng.uniform(7, 10), 9), rx(10, 13)) for _ in range(50)]
             + [("9.7", "10"), ("9.5", "10.920428"), ("9.6253381", "10.022558"), ("9.5890623", "10.50967"),
                ("9.6007882", "12.284931"), ("9.553319", "12.873166")]),
        case("non-integer orders, x from 13 to 14", [(typed(rng.uniform(6, 10), 9), rx(13, 14)) for _ in range(40)]
             + [("8.6297593", "13.342689"), ("9.7275403", "13.102986")]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy.table"),
                ["POMERIDA: ber, bei, ker and kei against mpmath, written by reference/gen_kelvin.py.",
                 "Each printed value within half a unit of its seventh digit plus the readme's",
                 "bound, relative, next to zeros as well: %s in every region (ber and bei"
                 % BOUNDS["series"],
                 "below x = 10 and from 10, integer and other orders; ker and kei by the",
                 "integral and, of an integer order below x = 0.01, by the series)."],
                cases)


if sys.argv[1:] == ["--accuracy-only"]:
    accuracy_table()
    sys.exit(0)


# The fixture.
VS = ["0", "0.5", "1", "2", "2.5", "3.7", "5.5", "7.5", "10"]
XS = ["0.001", "0.5", "1", "3", "7.7", "10", "20", "50", "100"]
rows = ["# v x ber bei ker kei   (mpmath, 40 digits)"]
for v in VS:
    for x in XS:
        vals = [f(d(v), d(x)) for f in (ber, bei, ker, kei)]
        rows.append(" ".join([v, x] + [nstr(y, 25) for y in vals]))
with open(os.path.join(HERE, "kelvin.txt"), "w") as out:
    out.write("\n".join(rows) + "\n")


# The program's ker and kei integral, replayed.
def ext(value):
    """A value rounded to 64 bits (the 80-bit format), then to a double."""
    with workprec(64):
        return float(+value)


def t_limit_cosh(v, x):
    s = math.sqrt(2.0)
    with workprec(64):
        tenth = mpf(1) / 10

    def g(t):
        with workprec(64):
            e = float(mpf(math.exp(t)) + mpf(math.exp(-t)))
            a = float(mpf(e) * float(mpf(x) * mpf("0.5")) / mpf(s))
            return float(mpf(a) - mpf(v) * mpf(t))

    t, step, below = 0.0, 0.1, 0.0
    for _ in range(1000):
        if g(t) < 700:
            below, t = t, t + step
        else:
            with workprec(64):
                step = float(mpf(step) * tenth)
            t = below + step
        if g(t) < -708:
            return -1
        if step <= 0.001:
            return t
    return t


def ker_kei_replayed(v, x):
    v, x = float(v), float(x)
    t = math.floor(t_limit_cosh(v, x) * 1000) * 0.001
    with workprec(64):
        h = float(mpf(t) / 10000)
    y = mpf(x) / mp.sqrt(2)
    sc = ss = mpf(0)
    for j in range(10001):
        with workprec(64):
            tj = float(mpf(j) * mpf(h))
        a = y * cosh(mpf(tj))
        w = (exp(-(a - v * mpf(tj))) + exp(-(v * mpf(tj) + a))) / 2
        weight = 1 if j in (0, 10000) else 2
        sc += weight * cos(a) * w
        ss += weight * sin(a) * w
    with workprec(64):
        arg = float(mpf(v) * mpf("0.5") * mpf(PI))
    c, s = cos(arg), sin(arg)
    return (c * sc - s * ss) * h / 2, (-c * ss - s * sc) * h / 2


def row_values(v, x, tab):
    """The four texts of an integer order v at x."""
    if d(x) == 0:
        raise ValueError("x = 0 is written by the caller")
    k, ki = ker_kei_replayed(v, x)
    err = mpf("1e-11")
    return [text(ber(d(v), d(x)), tab, err), text(bei(d(v), d(x)), tab, err), text(k, tab), text(ki, tab)]


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "KELVIN FUNCTIONS ber(v,x) bei(v,x) ker(v,x) kei(v,x)",
        True: "ケルビン関数 ber(v,x) bei(v,x) ker(v,x) kei(v,x)"}
LABELS = ["   ber(v,x) = ", "   bei(v,x) = ", "   ker(v,x) = ", "   kei(v,x) = "]

save = row_values("2", "3", False)
print("v = 2, x = 3:", *save)
points = tab_points(0.0, 10.0, 10)
tab_rows = ["0\t 1.000000E+00\t 0.000000E+00\t+infinity\t-7.853982E-01"]
for p in points[1:]:
    tab_rows.append("\t".join([trimmed_real(p)] + row_values("0", repr(p), True)))
for jpn, lang in ((False, "en"), (True, "ja")):
    write("save_%s.expected.txt" % lang,
          [HEAD[jpn], "   v = 2", "   x = 3"] + [l + t for l, t in zip(LABELS, save)])
    write("tab_%s.expected.xls" % lang,
          [HEAD[jpn], "", " v = 0", "", " x\t ber(v,x)\t bei(v,x)\t ker(v,x)\t kei(v,x)"] + tab_rows)
    # Esc from the first poll on: the heading block and the row of x = 0.
    write("esc_%s.expected.xls" % lang,
          [HEAD[jpn], "", " v = 0", "", " x\t ber(v,x)\t bei(v,x)\t ker(v,x)\t kei(v,x)", tab_rows[0]])

accuracy_table()
