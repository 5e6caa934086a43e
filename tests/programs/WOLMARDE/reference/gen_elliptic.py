#!/usr/bin/env python3
"""Reference values of the incomplete elliptic integrals and the expected
results of the WOLMARDE headless-calc scripts, from mpmath.

F(t,p) = ellipf(p, m) and E(t,p) = ellipe(p, m) with p in radians and
m = sin^2 t; t and p are degree texts converted to doubles first, as the
program reads them, then to radians in 50 digits. Values at 30 significant
digits.

elliptic.txt, the kernel test's fixture; lines:
    v  t  p  F  E

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result texts of
the calculation cases are printed. The program is good to 2e-10 relative
for t <= 12.5, 1e-9 for t <= 30, 1e-8 for t <= 75, 5e-8 for t <= 85, and to
1e-12 on its closed forms at t = 90 (rel_err); a value closer than that to
a rounding boundary of its seventh digit is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/WOLMARDE/reference/gen_elliptic.py
"""
import os
import sys

from mpmath import mp, mpf, ellipe, ellipf, log10, nstr, pi, sin

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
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


def rel_err(t):
    """The program's accuracy at t, as the kernel test measures it (F is
    the worse of the two): its closed forms at t = 90, the trapezoid's end
    error below."""
    if t == 90:
        return mpf("1e-12")
    for top, err in ((12.5, "2e-10"), (30, "1e-9"), (75, "1e-8"), (85, "5e-8"), (89, "1e-6")):
        if t <= top:
            return mpf(err)
    return mpf("5e-5")


def texts(t_text, p_text, tab=False):
    t, p = d(t_text), d(p_text)
    err = rel_err(t)
    f, e = integrals(t, p)
    return text(f, tab, err), text(e, tab, err)


FIXTURE = ["# v t p F(t,p) E(t,p)   (mpmath, 30 digits)"]
TS = ["0.001", "1", "10", "30", "45", "60", "75", "85", "88", "89", "89.5", "89.9"]
PS = ["0.01", "1", "10.9", "11", "30", "45.7", "60", "80", "89", "89.9", "90"]
for t in TS:
    for p in PS:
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
