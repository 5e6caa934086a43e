#!/usr/bin/env python3
"""Reference values of the generalized Fresnel integrals and the expected
results of the YAVRINOK headless-calc scripts, from mpmath.

For the exponent p (p = s, or p = 1/s in the 1/s mode), e = 1/p and
d = pi x^p / 2,

    Ac(x) + i As(x) = e (2/pi)^e exp(i pi e / 2) gammainc(e, 0, -i d),

the integral of u^(e-1) exp(i u) over [0, d] scaled back to t. Each input
text is converted to a double first, as the program reads it; values at 30
significant digits (50 digits working precision).

gen_fresnel.txt, the kernel test's fixture; lines:
    gen  s  x  As  Ac      the exponent s
    rec  s  x  As  Ac      the exponent 1/s (s = 1.5, 2, ..., 5)

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result texts of
the calculation cases are printed. The kernel is good to 1e-9 relative
except just above d = 16, where its tail ends as the terms begin to grow
(2e-8 there), and to 1e-11 from d = 100 on; a value closer than that to a rounding boundary of its
seventh digit is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/YAVRINOK/reference/gen_gen_fresnel.py
"""
import os
import sys

from mpmath import mp, mpf, exp, gammainc, mpc, nstr, pi

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402


def n30(v):
    return nstr(v, 30)


def integrals(p, x):
    """As(x) and Ac(x) for the exponent p."""
    if x == 0:
        return mpf(0), mpf(0)
    e = 1 / p
    dd = pi * x ** p / 2
    v = e * (2 / pi) ** e * exp(mpc(0, 1) * pi * e / 2) * gammainc(e, 0, mpc(0, -1) * dd)
    return v.imag, v.real


def exponent(s_text, reciprocal):
    s = d(s_text)
    return 1 / s if reciprocal else s


def rel_err(p, x):
    """The kernel's accuracy as the kernel test measures it."""
    dd = pi * x ** p / 2
    if 16 <= dd < 25:
        return mpf("3e-8")
    return mpf("1e-11") if dd >= 100 else mpf("2e-9")


def texts(s_text, x_text, reciprocal=False, tab=False):
    p = exponent(s_text, reciprocal)
    x = d(x_text)
    a, c = integrals(p, x)
    err = rel_err(p, x)
    return signed_etext(a, tab, err), signed_etext(c, tab, err)


FIXTURE = ["# gen s x As Ac | rec s x As Ac   (mpmath, 30 digits)"]
GEN_S = ["1.001", "1.3", "1.5", "2", "2.5", "3", "3.7", "4.5", "5"]
GEN_X = ["1e-5", "0.01", "0.5", "1", "2", "3.5", "10", "100", "1000"]
for s in GEN_S:
    for x in GEN_X:
        FIXTURE.append(" ".join(("gen", s, x) + tuple(n30(v) for v in integrals(d(s), d(x)))))
# Just above d = 16, where the tail takes over.
for s, x in (("2", "3.2"), ("3", "2.2"), ("5", "1.590743"), ("5", "1.5907431"), ("5", "1.59075"),
             ("1.5", "4.1")):
    FIXTURE.append(" ".join(("gen", s, x) + tuple(n30(v) for v in integrals(d(s), d(x)))))
REC_S = ["1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"]
REC_X = ["1e-5", "0.01", "0.5", "1", "2", "10", "100", "1000"]
for s in REC_S:
    for x in REC_X:
        FIXTURE.append(" ".join(("rec", s, x) + tuple(n30(v) for v in integrals(1 / d(s), d(x)))))
with open(os.path.join(HERE, "gen_fresnel.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")

print("# ordinary mode: s x -> As Ac")
for s, x in (("2", "1"), ("2", "10"), ("1.3", "2"), ("5", "1000"), ("2.4", "1"), ("2.5", "1")):
    print("gen", s, x, *texts(s, x))
print("# 1/s mode: s x -> As Ac")
for s, x in (("2", "1"), ("1.5", "2"), ("2.5", "2"), ("5", "1000"), ("2.5", "1")):
    print("rec", s, x, *texts(s, x, True))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "GENERALIZED FRESNEL INTEGRALS", True: "一般化フレネル積分"}
COLUMNS = " x\t As(x)\t Ac(x)"

for jpn, lang in ((False, "en"), (True, "ja")):
    a, c = texts("1.3", "2")
    write("save_gen_%s.expected.txt" % lang,
          [HEAD[jpn], "   x = 2", "   s = 1.3", "   As(x) = " + a, "   Ac(x) = " + c])
    a, c = texts("2.5", "2", True)
    write("save_rec_%s.expected.txt" % lang,
          [HEAD[jpn], "   x = 2", "   1/s = 1/2.5", "   As(x) = " + a, "   Ac(x) = " + c])
    # s = 2, the presets 0 to 100 in 100 divisions.
    rows = ["\t".join((trimmed_real(x),) + texts("2", repr(x), False, True)) for x in tab_points(0.0, 100.0, 100)]
    write("tab_gen_%s.expected.xls" % lang, [HEAD[jpn], "", " s = 2", "", COLUMNS] + rows)
    # 1/s mode, s = 2.5, 0 to 10 in 10 divisions.
    rows = ["\t".join((trimmed_real(x),) + texts("2.5", repr(x), True, True)) for x in tab_points(0.0, 10.0, 10)]
    write("tab_rec_%s.expected.xls" % lang, [HEAD[jpn], "", " 1/s = 1/2.5", "", COLUMNS] + rows)
    # 1/s mode, s = 2, 0 to 10 in 10 divisions.
    rows = ["\t".join((trimmed_real(x),) + texts("2", repr(x), True, True)) for x in tab_points(0.0, 10.0, 10)]
    write("tab_rec2_%s.expected.xls" % lang, [HEAD[jpn], "", " 1/s = 1/2", "", COLUMNS] + rows)
