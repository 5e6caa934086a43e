#!/usr/bin/env python3
"""Values of ZIMBRALO where its 80-bit sums cancel, against mpmath at the
decimals typed: scripts/cancelling.table (Calculation), scripts/rows.table
with its rows_*_en.expected.xls (Tabulation, each row at the decimal it
shows) and legendre_decimals.txt (the kernel test's fixture, the same
points with 30 digits).

Ferrers' P_v(x) and Q_v(x) are mpmath's legenp and legenq (type 2, order 0)
at 40 digits, checked at 60, at the decimals v and x themselves (a row's x
is -1 + 2j/n exactly). Points:
 - next to zeros of the function (found by bisection on a grid), at
   decimals of six places one and two units from the zero, where a fixed
   absolute error becomes a large relative one;
 - x next to -0.5 and 0.5, where P switches series;
 - x next to -1 and 1, nine characters;
 - random degrees and x.
Each expected text is the true value rounded to seven digits; a value
within REL of a rounding boundary of its seventh digit has no text and its
point is left out (REL is far above the program's error). The ends of a
tabulation are the readme's status words (+infinity, -infinity) or exact
values.

Rerun from the repository root (needs Debian's python3-mpmath; some
minutes; --rows writes only the tabulation files not yet written, and
rows.table):
    /usr/bin/python3 tests/programs/ZIMBRALO/reference/gen_cancelling.py
"""
import math
import os
import random
import sys
from decimal import Decimal

from mpmath import mp, mpf, legenp, legenq, nstr, sign, pi, sinpi

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, trimmed_real, write_crlf, write_rows_script, typed_text  # noqa: E402

REL = mpf("1e-11")


def value(q, v, x, dps=40):
    """P_v(x) or Q_v(x) at the decimals v, x (texts or Decimals)."""
    with mp.workdps(dps):
        f = legenq if q else legenp
        V, X = mpf(str(v)), mpf(str(x))
        try:
            return +f(V, 0, X, type=2)
        except ValueError:
            return +f(V, 0, X, type=2, zeroprec=600)


def checked(q, v, x):
    a, b = value(q, v, x), value(q, v, x, 60)
    assert b == 0 and a == 0 or abs(a - b) <= abs(b) * mpf("1e-30"), (q, v, x, a, b)
    return b


def text(y, tab=False):
    if y == 0:
        return " 0.000000E+00" if tab else "0E+00"
    return signed_etext(y, tab, REL)


def zeros(q, v, lo=-0.999, hi=0.999, n=600):
    """The zeros of the function in (lo, hi), by bisection in doubles."""
    f = lambda x: value(q, v, repr(x), 30)
    xs = [lo + (hi - lo) * i / n for i in range(n + 1)]
    fs = [f(x) for x in xs]
    out = []
    for i in range(n):
        if fs[i] == 0 or sign(fs[i]) == sign(fs[i + 1]):
            continue
        a, b, fa = xs[i], xs[i + 1], fs[i]
        for _ in range(50):
            m = (a + b) / 2
            fm = f(m)
            if sign(fm) == sign(fa):
                a, fa = m, fm
            else:
                b = m
        out.append((a + b) / 2)
    return out


def random_degree(rng):
    r = rng.random()
    if r < 0.25:
        return str(rng.randint(0, 100))
    if r < 0.4:
        return typed_text(rng.randint(0, 99) + 0.5, 1)
    return typed_text(rng.uniform(0, 100), rng.choice([1, 2, 3, 4]))


def points(rng):
    sections = []
    near = []
    for q, v in [(0, "100"), (0, "57"), (0, "67.49"), (0, "15.3"), (0, "7.25"), (1, "99.5"), (1, "40"),
                 (1, "1.5"), (1, "12.25"), (1, "0.5"), (1, "83.71")]:
        zs = zeros(q, v)
        for z in rng.sample(zs, min(6, len(zs))):
            for k in (-2, -1, 1, 2):
                x = typed_text(round(z, 6) + k * 1e-6, 6)
                if x is not None and abs(float(x)) < 1:
                    near.append((q, v, x))
    sections.append(("next to zeros", near))
    half = []
    while len(half) < 40:
        half.append((rng.randint(0, 1), random_degree(rng),
                     typed_text(rng.choice([-0.5, 0.5]) + rng.uniform(-0.01, 0.01), rng.choice([3, 5, 6]))))
    sections.append(("x next to -0.5 and 0.5", half))
    ends = []
    while len(ends) < 40:
        x = rng.choice(["0.9999999", "-0.999999", "0.99999", "-0.99999", "0.999", "-0.999"])
        ends.append((rng.randint(0, 1), random_degree(rng), x))
    sections.append(("next to x = -1 and 1", ends))
    spread = []
    while len(spread) < 80:
        spread.append((rng.randint(0, 1), random_degree(rng), typed_text(rng.uniform(-1, 1), rng.choice([2, 4, 6]))))
    sections.append(("random degrees and x", [p for p in spread if abs(float(p[2])) < 1]))
    return sections


def cancelling_table(sections, fixture):
    out = ["# ZIMBRALO: values where the 80-bit sums cancel or carry the log-gamma",
           "# polynomial's error (next to zeros, next to x = -0.5 and 0.5, next to",
           "# the ends, random degrees), each the true value at the typed decimals",
           "# rounded to seven digits (written by reference/gen_cancelling.py)."]
    for title, pts in sections:
        kept = []
        for q, v, x in pts:
            y = checked(q, v, x)
            try:
                t = text(y)
            except AssertionError:
                continue  # within REL of a rounding boundary
            kept.append((q, v, x, t))
            fixture.append("%d %s %s %s" % (q, v, x, nstr(y, 30) if y != 0 else "0"))
        for mode in (0, 1):
            cases = [k for k in kept if k[0] == mode]
            if not cases:
                continue
            out += ["", "=== %s: %s" % ("Q" if mode else "P", title)]
            if mode:
                out.append("click 108")
            for _, v, x, _t in cases:
                out += ["paste 101 " + v, "paste 102 " + x, "click 107", "print 103"]
            out.append("--- expected")
            out += [k[3] for k in cases]
    with open(os.path.join(SCRIPTS, "cancelling.table"), "w") as f:
        f.write("\n".join(out) + "\n")


def end_text(q, v, x):
    """The text of the row at x = -1 or 1."""
    fv = float(v)
    n_even = math.floor(fv + 1) % 2 == 0
    integer = fv == math.floor(fv)
    if not q:
        if x == 1:
            return " 1.000000E+00"
        if integer:
            return " 1.000000E+00" if int(fv) % 2 == 0 else "-1.000000E+00"
        return "+infinity" if n_even else "-infinity"
    if x == 1:
        return "+infinity"
    if integer:
        return "+infinity" if n_even else "-infinity"
    if fv - math.floor(fv) == 0.5:
        return text(-pi / 2 * sinpi(mpf(v)), True)
    return "-infinity" if math.cos(fv * 3.141592653589793) > 0 else "+infinity"


# (file name, Q mode, v): tabulations of x from -1 to 1 in 1000 divisions.
ROWS = [
    ("rows_p_100", 0, "100"),
    ("rows_p_67.41", 0, "67.41"),
    ("rows_p_15.3", 0, "15.3"),
    ("rows_q_1.5", 1, "1.5"),
    ("rows_q_40", 1, "40"),
    ("rows_q_99.5", 1, "99.5"),
]


def rows(keep_written=False):
    """The tabulation files and rows.table; keep_written: leave the files
    already written as they are (a rerun after one was added)."""
    cases = []
    for name, q, v in ROWS:
        kind = "Q" if q else "P"
        cmds = (["click 108"] if q else []) + ["paste 101 " + v, "dialog 113=#6 ok",
                                               "save-path %s_en.xls" % name, "click 110"]
        cases.append((name, "%s, v = %s, x from -1 to 1 in 1000 divisions" % (kind, v), cmds))
        path = os.path.join(SCRIPTS, name + "_en.expected.xls")
        if keep_written and os.path.exists(path):
            continue
        lines = ["LEGENDRE FUNCTION %sv(x)" % kind, "", " v = " + v, "", " x\t %sv(x)" % kind]
        for j in range(0, 1001):
            x = Decimal(-1) + Decimal(2 * j) / Decimal(1000)
            t = end_text(q, v, x) if abs(x) == 1 else text(checked(q, v, x), True)
            lines.append("%s\t%s" % (trimmed_real(float(x)), t))
        write_crlf(path, lines)
    out = ["# ZIMBRALO: tabulations at high degree, whose rows lie next to the zeros",
           "# of the function, each row's value at the decimal the row shows. The",
           "# files' bytes: rows_*_en.expected.xls, written by",
           "# reference/gen_cancelling.py (mpmath at each row's decimal, rounded to",
           "# seven digits)."]
    write_rows_script(os.path.join(SCRIPTS, "rows.table"), out, cases)


def main():
    if "--rows" in sys.argv:
        rows(keep_written=True)
        return
    rng = random.Random(84)
    fixture = ["# q v x value (mpmath legenp/legenq(v, 0, x, type=2) at the decimals)"]
    cancelling_table(points(rng), fixture)
    with open(os.path.join(HERE, "legendre_decimals.txt"), "w") as f:
        f.write("\n".join(fixture) + "\n")
    rows()


if __name__ == "__main__":
    main()
