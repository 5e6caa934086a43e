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

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/POMERIDA/reference/gen_kelvin.py
"""
import math
import os
import sys

from mpmath import mp, mpf, ber, bei, ker, kei, cos, sin, exp, cosh, nstr, workprec

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402

PI = 3.141592653589793


def text(val, tab=False, err=mpf("1e-10")):
    """The signed text of val; err bounds the relative error."""
    return signed_etext(val, tab, err)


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
