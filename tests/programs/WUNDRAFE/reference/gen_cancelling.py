#!/usr/bin/env python3
"""Values of WUNDRAFE where its 80-bit expansions cancel, against mpmath at
the decimals typed: scripts/cancelling.table (Calculation),
scripts/rows.table with its rows_*_en.expected.xls (Tabulation, each row at
the decimal it shows) and assoc_legendre_decimals.txt (the kernel test's
fixture, the same points with 30 digits).

Ferrers' P^u_v(x) and Q^u_v(x) are mpmath's legenp and legenq (type 2) at
40 digits, checked at 60, at the decimals u, v and x themselves (a row's x
is min + j (max - min) / n exactly). Points:
 - next to zeros of the function at high degree (found by bisection on a
   grid), at decimals of six places one and two units from the zero, where
   a fixed absolute error becomes a large relative one;
 - the order next to the degree with x near 0, where the two halves of the
   series in x^2 cancel;
 - degrees from 40 to 50 just above x = 0.5, where both expansions cancel;
 - Q below x = 0 with the degree next to a half-integer;
 - x next to -1 and 1, nine characters.
Each expected text is the true value rounded to seven digits; a value
within REL of a rounding boundary of its seventh digit has no text and its
point is left out (REL is far above the program's measured error).

Rerun from the repository root (needs Debian's python3-mpmath; about a
quarter of an hour; --rows writes only the tabulation files not yet
written, and rows.table):
    /usr/bin/python3 tests/programs/WUNDRAFE/reference/gen_cancelling.py
"""
import os
import random
import sys
from decimal import Decimal

from mpmath import mp, mpf, legenp, legenq, nstr, sign

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, trimmed_real, write_crlf, write_rows_script, typed_text  # noqa: E402

REL = mpf("1e-11")


def value(q, u, v, x, dps=40):
    """P or Q at the decimals u, v, x (texts or Decimals)."""
    with mp.workdps(dps):
        f = legenq if q else legenp
        U, V, X = mpf(str(u)), mpf(str(v)), mpf(str(x))
        try:
            return +f(V, U, X, type=2)
        except ValueError:
            return +f(V, U, X, type=2, zeroprec=600)


def checked(q, u, v, x):
    a, b = value(q, u, v, x), value(q, u, v, x, 60)
    assert b == 0 and a == 0 or abs(a - b) <= abs(b) * mpf("1e-30"), (q, u, v, x, a, b)
    return b


def text(v, tab=False):
    if v == 0:
        return " 0.000000E+00" if tab else "0E+00"
    return signed_etext(v, tab, REL)


def zeros(q, u, v, lo=-0.999, hi=0.999, n=400):
    """The zeros of the function in (lo, hi), by bisection in doubles."""
    f = lambda x: value(q, u, v, repr(x), 30)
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


def points(rng):
    sections = []
    # Next to zeros at high degree.
    near = []
    for q, u, v in [(1, "5", "49.5"), (1, "2", "49.5"), (0, "1.6", "49"), (0, "5.4581", "50"),
                    (0, "0.0627", "45"), (1, "0.2062", "49.633"), (0, "1", "49.5"), (1, "1", "49.5"),
                    (1, "12.75", "47.3"), (0, "30", "48.2")]:
        zs = zeros(q, u, v)
        for z in rng.sample(zs, min(6, len(zs))):
            for k in (-2, -1, 1, 2):
                x = typed_text(round(z, 6) + k * 1e-6, 6)
                if x is not None and abs(float(x)) < 1:
                    near.append((q, u, v, x))
    sections.append(("next to zeros at high degree", near))
    # The order next to the degree, x near 0.
    mid = []
    while len(mid) < 40:
        n = rng.randint(10, 50)
        u = str(n) if rng.random() < 0.5 else typed_text(n + rng.uniform(-0.5, 0.5), 3)
        v = typed_text(n + rng.uniform(-0.9, 2), 4)
        if float(v) > float(u) - 1 and float(u) <= 50 and float(v) <= 50:
            mid.append((rng.randint(0, 1), u, v, typed_text(rng.uniform(-0.1, 0.1), 5)))
    sections.append(("the order next to the degree, x near 0", mid))
    # High degree just above x = 0.5.
    half = []
    while len(half) < 40:
        u, v = typed_text(rng.uniform(0, 30), rng.choice([1, 3, 4])), typed_text(rng.uniform(40, 50), 3)
        half.append((rng.randint(0, 1), u, v, typed_text(rng.uniform(0.5, 0.75), 5)))
    sections.append(("degrees 40 to 50 just above x = 0.5", half))
    # Q below 0, the degree next to a half-integer.
    below = []
    while len(below) < 40:
        u = str(rng.randint(0, 30)) if rng.random() < 0.5 else typed_text(rng.uniform(0, 30), 3)
        v = typed_text(rng.randint(int(float(u)), 49) + 0.5 + rng.uniform(-0.002, 0.002), 4)
        if float(v) > float(u) - 1 and float(v) <= 50:
            below.append((1, u, v, typed_text(-rng.uniform(0.3, 0.9999), 6)))
    sections.append(("Q below 0, the degree next to a half-integer", below))
    # Next to the ends.
    ends = []
    while len(ends) < 30:
        u = str(rng.randint(0, 50)) if rng.random() < 0.4 else typed_text(rng.uniform(0, 50), 2)
        v = typed_text(rng.uniform(max(0, float(u) - 1) + 0.01, 50), 2)
        x = rng.choice(["0.9999999", "-0.999999", "0.9999", "-0.9999", "0.999991", "-0.999991"])
        ends.append((rng.randint(0, 1), u, v, x))
    sections.append(("next to x = -1 and 1", ends))
    return sections


def cancelling_table(sections, fixture):
    out = ["# WUNDRAFE: values where the 80-bit expansions cancel (next to zeros at",
           "# high degree, the order next to the degree near x = 0, high degree just",
           "# above x = 0.5, Q below 0 next to a half-integer degree, next to the",
           "# ends), each the true value at the typed decimals rounded to seven digits",
           "# (written by reference/gen_cancelling.py)."]
    for title, pts in sections:
        kept = []
        for q, u, v, x in pts:
            y = checked(q, u, v, x)
            try:
                t = text(y)
            except AssertionError:
                continue  # within REL of a rounding boundary
            kept.append((q, u, v, x, t))
            fixture.append("%d %s %s %s %s" % (q, u, v, x, nstr(y, 30) if y != 0 else "0"))
        for mode in (0, 1):
            cases = [k for k in kept if k[0] == mode]
            if not cases:
                continue
            out += ["", "=== %s: %s" % ("Q" if mode else "P", title)]
            if mode:
                out.append("click 109")
            for _, u, v, x, _t in cases:
                out += ["paste 101 " + u, "paste 102 " + v, "paste 103 " + x, "click 108", "print 104"]
            out.append("--- expected")
            out += [k[4] for k in cases]
    with open(os.path.join(SCRIPTS, "cancelling.table"), "w") as f:
        f.write("\n".join(out) + "\n")


# (file name, Q mode, u, v): tabulations of x from -1 to 1 in 1000 divisions.
ROWS = [
    ("rows_q_2_49.5", 1, "2", "49.5"),
    ("rows_q_5_49.5", 1, "5", "49.5"),
    ("rows_p_5.4581_50", 0, "5.4581", "50"),
    ("rows_p_0.0627_45", 0, "0.0627", "45"),
    ("rows_p_1.6_49", 0, "1.6", "49"),
    ("rows_q_12.75_47.3", 1, "12.75", "47.3"),
]


def rows(keep_written=False):
    """The tabulation files and rows.table; keep_written: leave the files
    already written as they are (a rerun after one was added)."""
    cases = []
    for name, q, u, v in ROWS:
        kind = "Q" if q else "P"
        cmds = (["click 109"] if q else []) + ["paste 101 " + u, "paste 102 " + v, "dialog 114=#6 ok",
                                               "save-path %s_en.xls" % name, "click 111"]
        cases.append((name, "%s, u = %s, v = %s, x from -1 to 1 in 1000 divisions" % (kind, u, v), cmds))
        path = os.path.join(SCRIPTS, name + "_en.expected.xls")
        if keep_written and os.path.exists(path):
            continue
        lines = ["LEGENDRE FUNCTION %s(u,v;x)" % kind, "", " u = " + u, " v = " + v, "", " x\t %s(u,v;x)" % kind]
        for j in range(1, 1000):
            x = Decimal(-1) + Decimal(2 * j) / Decimal(1000)
            y = checked(q, u, v, x)
            lines.append("%s\t%s" % (trimmed_real(float(x)), text(y, True)))
        write_crlf(path, lines)
    out = ["# WUNDRAFE: tabulations at high degree, whose rows lie next to the zeros",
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
    fixture = ["# q u v x value (mpmath legenp/legenq(v, u, x, type=2) at the decimals)"]
    cancelling_table(points(rng), fixture)
    with open(os.path.join(HERE, "assoc_legendre_decimals.txt"), "w") as f:
        f.write("\n".join(fixture) + "\n")
    rows()


if __name__ == "__main__":
    main()
