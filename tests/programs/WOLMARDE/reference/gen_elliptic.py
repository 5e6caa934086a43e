#!/usr/bin/env python3
"""Reference values of the incomplete elliptic integrals and the expected
results of the WOLMARDE headless-calc scripts, and the accuracy table,
from mpmath.

F(t,p) = ellipf(p, m) and E(t,p) = ellipe(p, m) with p in radians and
m = sin^2 t; t and p are degree texts converted to doubles first, as the
program reads them, then to radians in 50 digits. Values at 30 significant
digits.

elliptic.txt, the kernel test's fixture; lines:
    v  t  p  F  E

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result texts of
the calculation cases are printed. The program is good to 2e-10 relative
for t <= 12.5, 1e-9 for t <= 30, 1e-8 above, and to 1e-12 on its closed
forms at t = 90 (1e-9 for F above p = 89.9) (rel_err); a value closer than that to a rounding boundary
of its seventh digit is refused.

../scripts/accuracy.table holds seeded random points over the whole range,
in the region where F comes from R_F (1 - k^2 sin^2 p < 0.25), on the edge
of that region and next to t = 90, each printed F and E checked against
mpmath within the readme's bound, 1e-8 relative, plus half a unit of the
seventh digit shown.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/WOLMARDE/reference/gen_elliptic.py
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, ellipe, ellipf, log10, nstr, pi, sin

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from calc_texts import d, etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def n30(v):
    return nstr(v, 30)


def integrals(t, p):
    """F and E of the degree values t and p (mpf); F is None where it is
    infinite."""
    phi = p * pi / 180
    m = sin(t * pi / 180) ** 2
    if m == 1 and p == 90:
        return None, mpf(1)
    return ellipf(phi, m), ellipe(phi, m)


def text(v, tab=False, rel_err=mpf("1e-8")):
    """The unsigned program's text: "ERROR" for an infinite F, the zero
    text for 0, else the E-notation."""
    if v is None:
        return "ERROR"
    if v == 0:
        return "0.000000E+00" if tab else "0E+00"
    return etext(log10(v), tab, rel_err / mpf(2.302585) + mpf("1e-15"))


def rel_err(t, p=0):
    """The program's accuracy at t, as the kernel test measures it (F is
    the worse of the two): its closed forms at t = 90 (F to 1e-9 above
    p = 89.9, where the tangent nears its pole), the trapezoid's end error
    or R_F below."""
    if t == 90:
        return mpf("1e-9") if p > mpf("89.9") else mpf("1e-12")
    for top, err in ((12.5, "2e-10"), (30, "1e-9")):
        if t <= top:
            return mpf(err)
    return mpf("1e-8")


def texts(t_text, p_text, tab=False):
    t, p = d(t_text), d(p_text)
    err = rel_err(t, p)
    f, e = integrals(t, p)
    return text(f, tab, err), text(e, tab, err)


FIXTURE = ["# v t p F(t,p) E(t,p)   (mpmath, 30 digits)"]
TS = ["0.001", "1", "10", "30", "45", "60", "75", "85", "88", "89", "89.5", "89.9", "89.99", "89.999",
      "89.9999", "89.99999", "89.999999"]
PS = ["0.01", "1", "10.9", "11", "30", "45.7", "60", "80", "89", "89.9", "89.99", "89.999999", "90"]
for t in TS:
    for p in PS:
        f, e = integrals(d(t), d(p))
        FIXTURE.append(" ".join(("v", t, p, n30(f), n30(e))))
# Just inside the trapezoid's part, next to the switch to R_F, where its
# error is largest (some 7e-9 of F).
for t, p in (("84.57183", "60.33732"), ("89.73313", "59.99211"), ("70", "55.3"), ("62", "35")):
    f, e = integrals(d(t), d(p))
    FIXTURE.append(" ".join(("v", t, p, n30(f), n30(e))))
for p in PS:
    f, e = integrals(mpf(90), d(p))
    FIXTURE.append(" ".join(("v", "90", p, "inf" if f is None else n30(f), n30(e))))
with open(os.path.join(HERE, "elliptic.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")

print("# t p -> F E")
for t, p in (("0", "90"), ("90", "45"), ("90", "90"), ("30", "0"), ("30", "90"), ("70", "10.9"),
             ("70", "11"), ("30", "45"), ("12.5", "60.25")):
    print(t, p, *texts(t, p))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "ELLIPTIC INTEGRALS", True: "楕円積分"}
COLUMNS = " p\t F(t,p)\t E(t,p)"
NOTE = ["", "Note: A unit of numerical values p is degree."]


def table(t_text, n):
    return ["\t".join((trimmed_real(p),) + texts(t_text, repr(p), True)) for p in tab_points(0.0, 90.0, n)]


for jpn, lang in ((False, "en"), (True, "ja")):
    for t, p, name in (("30", "45", "t30"), ("12.5", "60.25", "t125")):
        f, e = texts(t, p)
        write("save_%s_%s.expected.txt" % (name, lang),
              [HEAD[jpn], "   t = %s (deg)" % t, "   p = %s (deg)" % p, "   F(t,p) = " + f, "   E(t,p) = " + e])
    head = [HEAD[jpn], "", " t = 30 (deg)", "", COLUMNS]
    rows = table("30", 9)
    write("tab9_%s.expected.xls" % lang, head + rows + NOTE)
    # Esc down from the sixth poll: six rows, no note; from the tenth (the
    # last row's): every row and the note.
    write("esc_mid_%s.expected.xls" % lang, head + rows[:6])
    write("esc_last_%s.expected.xls" % lang, head + rows + NOTE)
# t = 90 in 900 divisions: F is infinite only at p = 90.
write("tab900_t90_en.expected.xls", [HEAD[False], "", " t = 90 (deg)", "", COLUMNS] + table("90", 900) + NOTE)
# The preset 90 divisions at t = 12.5.
write("tab90_en.expected.xls", [HEAD[False], "", " t = 12.5 (deg)", "", COLUMNS] + table("12.5", 90) + NOTE)


# The accuracy table.
def case_lines(title, points):
    script, expected = [], []
    for t_text, p_text in points:
        script += ["paste 101 " + t_text, "paste 102 " + p_text, "click 108", "print 103", "print 104"]
        t, p = d(t_text), d(p_text)
        f, e = integrals(t, p)
        for v in (f, e):
            expected.append("ERROR" if v is None else "0E+00" if v == 0 else expect_line(v, mpf("1e-8")))
    return ["", "=== " + title] + script + ["--- expected"] + expected


def deg(v, decimals):
    """A degree text of at most nine characters."""
    text = ("%.*f" % (decimals, v)).rstrip("0").rstrip(".")
    return text[:9].rstrip(".")


def w_of(t, p):
    k = math.sin(math.radians(t))
    return math.cos(math.radians(t)) ** 2 + k * k * math.cos(math.radians(p)) ** 2


rng = random.Random(70)
whole = [(deg(rng.uniform(0, 90), 5), deg(rng.uniform(0, 90), 5)) for _ in range(200)]
peak = []
while len(peak) < 100:
    t, p = rng.uniform(60, 90), rng.uniform(60, 90)
    if w_of(t, p) < 0.25:
        peak.append((deg(t, 5), deg(p, 5)))
for _ in range(100):
    t = deg(90 - 10 ** rng.uniform(-6, 0), 6)
    p = "90" if rng.random() < 0.3 else deg(90 - 10 ** rng.uniform(-6, 0), 6)
    peak.append((t, p))
# On both sides of w = 0.25, where the trapezoid hands over to R_F.
edge = []
for _ in range(50):
    t = rng.uniform(60.1, 89.99)
    k = math.sin(math.radians(t))
    p = math.degrees(math.acos(math.sqrt((0.25 - math.cos(math.radians(t)) ** 2) / (k * k))))
    for dp in (-0.001, 0.001):
        edge.append((deg(t, 5), deg(p + dp, 5)))
# t = 90 (closed forms), t just below it, and around t = 89.999427 where
# 1 - k^2 passes 1e-10.
ninety = [("90", deg(90 - 10 ** rng.uniform(-6, 1.9), 6)) for _ in range(40)]
ninety += [(t, p) for t in ("89.999999", "89.99999", "89.9999", "89.99942", "89.99943", "89.9995")
           for p in ("0.5", "30", "59.9", "60.1", "89", "89.9", "89.99", "89.999999", "90")]
ninety += [("90", "90"), ("89.5", "0"), ("90", "0")]

table = ["# WOLMARDE: F(t,p) and E(t,p) against mpmath, each within 1e-8 relative",
         "# plus half a unit of the seventh digit shown. Generated by",
         "# reference/gen_elliptic.py; do not edit."]
table += case_lines("random points over the whole range", whole)
table += case_lines("where the integrand peaks: F from R_F", peak)
table += case_lines("both sides of the switch from the trapezoid to R_F", edge)
table += case_lines("t = 90 and next to it", ninety)
with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as out:
    out.write("\n".join(table) + "\n")
