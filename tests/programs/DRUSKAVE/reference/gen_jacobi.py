#!/usr/bin/env python3
"""Reference values of the Jacobi elliptic functions and the expected
results of the DRUSKAVE headless-calc scripts, from mpmath.

Values at 30 significant digits (50 digits working precision), with
m = k^2: sn, cn, dn = ellipfun(..., u, m), the period 4 ellipk(m).

jacobi.txt, the kernel test's fixture: the double method's values (each
input text converted to a double first, as the program reads it), lines
    v  u  k  sn  cn  dn  period
and the values at the decimals typed, for the double method's error bounds
and the values at the higher precision, lines
    b  u  k  sn  cn  dn  period

The expected texts of the scripts are the true values at the decimals
typed (a tabulation row's at the decimal the row shows), rounded to seven
digits: where the double method cannot make its digits sure the program
computes them again at a higher working precision. A value closer than
1e-12 to a rounding boundary of its seventh digit is refused.

../scripts/accuracy.table holds seeded random points over the whole range,
below u = 1e-4 where the Taylor series gives the values, on both sides of
that switch, from there to u = 1, next to the zeros of sn and cn (u near
multiples of K) for every k, cn next to its zeros at k = 0.9999999 (from
1e-7 to 1 away), and k = 0, k = 1 and k next to 1. Each printed value is
checked against mpmath at the decimals typed as the readme states it:
within 1e-12 relative beyond the rounding of the seventh digit (half a
unit of the seventh digit shown is added to the bound).

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading and notes in Shift-JIS) go into ../scripts/, and the
result texts of the calculation cases are printed.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/DRUSKAVE/reference/gen_jacobi.py
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, cosh, ellipfun, ellipk, log10, nstr, tanh

mp.dps = 50
# The readme's bound, relative, beyond the rounding of the seventh digit.
REL = mpf("1e-12")
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from calc_texts import Rounded, d, row_decimals, signed_etext, trimmed_real, typed_text, write_crlf  # noqa: E402

PI = 3.141592653589793


def n30(v):
    return nstr(v, 30)


def true_values(u, k):
    m = k * k
    if u == 0:
        return mpf(0), mpf(1), mpf(1), (None if k == 1 else 4 * ellipk(m))
    if k == 1:
        return tanh(u), 1 / cosh(u), 1 / cosh(u), None
    return (ellipfun("sn", u, m=m), ellipfun("cn", u, m=m), ellipfun("dn", u, m=m), 4 * ellipk(m))


def value_text(s, tab=False):
    """The functions' output rule (the margin 1e-6 beyond plus and minus 1
    never reached by these values)."""
    if s == 1:
        return " 1.000000E+00" if tab else "1E+00"
    if s == -1:
        return "-1.000000E+00" if tab else "-1E+00"
    return signed_etext(s, tab, REL)


def texts(u_text, k_text, tab=False):
    """The texts of sn, cn, dn and the period: the true values at the
    decimals typed, rounded (a value within REL of a rounding boundary of
    its seventh digit is refused)."""
    sn, cn, dn, period = true_values(mpf(u_text), mpf(k_text))
    out = tuple(value_text(v, tab) for v in (sn, cn, dn))
    return out, (None if period is None else signed_etext(period, tab, REL))


FIXTURE = ["# v u k sn cn dn period   (mpmath, 30 digits; period 0 for k = 1)"]
US = ["1e-7", "0.0000007", "0.0000999", "0.0001001", "0.1", "0.5", "1", "2.5", "5", "10", "33.3", "77.7", "100"]
KS = ["0", "0.1", "0.3", "0.5", "0.7", "0.9", "0.99", "0.999", "0.9999999", "1"]
for k in KS:
    for u in US:
        sn, cn, dn, period = true_values(d(u), d(k))
        FIXTURE.append(" ".join(("v", u, k, n30(sn), n30(cn), n30(dn), "0" if period is None else n30(period))))
for u, k in (("8.9", "0.9999999"),):
    sn, cn, dn, period = true_values(d(u), d(k))
    FIXTURE.append(" ".join(("v", u, k, n30(sn), n30(cn), n30(dn), n30(period))))
# Rows "b": the values at the decimals typed, for the error bounds of the
# double method and the values at the higher precision: random points, u
# next to the zeros of sn and cn (1e-8 to 1e-2 away), k next to 0 and 1.
FIXTURE.append("# b u k sn cn dn period   (mpmath at the decimals, 30 digits)")
brng = random.Random(5133)
bpoints = []
while len(bpoints) < 400:
    r = brng.random()
    k = typed_text(1 - 10 ** brng.uniform(-7, -1), 7) if r < 0.25 else (
        typed_text(10 ** brng.uniform(-7, -1), 7) if r < 0.35 else typed_text(brng.uniform(0, 1), 7))
    if len(bpoints) < 100:
        u = typed_text(brng.uniform(0, 100), brng.randint(1, 7))
    else:
        K = ellipk(mpf(k) ** 2)
        j = brng.randint(1, int(100 / K))
        u = typed_text(float(j * K) + brng.choice((-1, 1)) * 10 ** brng.uniform(-8, -2), 7)
    if u is None or k is None or not 0 < float(u) <= 100 or k == "1":
        continue
    bpoints.append((u, k))
for u, k in bpoints:
    sn, cn, dn, period = true_values(mpf(u), mpf(k))
    FIXTURE.append(" ".join(("b", u, k, n30(sn), n30(cn), n30(dn), n30(period))))
with open(os.path.join(HERE, "jacobi.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")

print("# u k -> sn cn dn period")
for u, k in (("1", "0.5"), ("0.5", "0"), ("10", "0.3"), ("20", "1"), ("0", "0.5"), ("0.0000001", "0.5"),
             ("8.9", "0.9999999"), ("100", "0.9999999")):
    (sn, cn, dn), period = texts(u, k)
    print(u, k, sn, cn, dn, period)


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "JACOBI ELLIPTIC FUNCTIONS sn(u,k) cn(u,k) dn(u,k)",
        True: "ヤコビの楕円関数 sn(u,k) cn(u,k) dn(u,k)"}
TXT_NOTE = {False: ("  Note: period (*) = ", "        (*): The period of dn(u,k) is half of the value."),
            True: ("  注: 周期 (*) = ", "      (*): dn(u,k) の周期は、この値の半分.")}
XLS_NOTE = {False: (" Note: period (*) = ", "       (*): The period of dn(u,k) is half of the value."),
            True: (" 注: 周期 (*) = ", "     (*): dn(u,k) の周期は、この値の半分.")}
COLUMNS = " u\t sn(u,k)\t cn(u,k)\t dn(u,k)"


def save(name, u, k, jpn):
    (sn, cn, dn), period = texts(u, k)
    lines = [HEAD[jpn], "   u = " + u, "   k = " + k, "   sn(u,k) = " + sn, "   cn(u,k) = " + cn,
             "   dn(u,k) = " + dn]
    if period is not None:
        lines += [TXT_NOTE[jpn][0] + period, TXT_NOTE[jpn][1]]
    write(name, lines)


def tabulation(k, lo, hi, n, jpn, rows_kept=None, note=True):
    """The lines of a tabulation of the typed limits lo and hi (texts), each
    row at the decimal it shows."""
    rows = []
    period = None
    for j, u in enumerate(row_decimals(lo, hi, n)):
        vals, p = texts(str(u), k, True)
        if j == 0:
            period = p
        rows.append("\t".join((trimmed_real(float(u)),) + vals))
    lines = [HEAD[jpn], "", " k = " + k, "", COLUMNS] + rows[:rows_kept]
    if note and period is not None:
        lines += ["", XLS_NOTE[jpn][0] + period, XLS_NOTE[jpn][1]]
    return lines


for jpn, lang in ((False, "en"), (True, "ja")):
    save("save_k05_%s.expected.txt" % lang, "1", "0.5", jpn)
    save("save_k1_%s.expected.txt" % lang, "20", "1", jpn)
    write("tab_k05_%s.expected.xls" % lang, tabulation("0.5", "0", "10", 10, jpn))
write("tab_k1_en.expected.xls", tabulation("1", "0", "10", 10, False))
# Esc down from the fourth poll: four rows and no note; from the eleventh
# (the last row's): every row and the note.
write("esc_mid_en.expected.xls", tabulation("0.5", "0", "10", 10, False, 4, False))
write("esc_last_en.expected.xls", tabulation("0.5", "0", "10", 10, False))



# The accuracy table.
def case_lines(title, points):
    """One case: u and k pasted, Calculation, the three results printed,
    each within REL of the true value at the decimals typed beyond the
    rounding of the seventh digit."""
    script, expected = [], []
    for u_text, k_text in points:
        script += ["paste 101 " + u_text, "paste 102 " + k_text, "click 109", "print 103", "print 104",
                   "print 105"]
        for v in true_values(mpf(u_text), mpf(k_text))[:3]:
            expected.append(expect_line(v, REL))
    return ["", "=== " + title] + script + ["--- expected"] + expected


def text9(v, decimals):
    return ("%.*f" % (decimals, v))[:9].rstrip("0").rstrip(".")


rng = random.Random(71)


def k_text():
    if rng.random() < 0.2:
        return text9(1 - 10 ** rng.uniform(-7, -1), 7)
    return text9(rng.uniform(0, 1), 7)


def near(u):
    """u as typed, nine characters at most."""
    return text9(u, 9 - len(str(int(u))) - 1)


whole = [(text9(rng.uniform(0, 100), 5), k_text()) for _ in range(200)]
tiny = [(text9(10 ** rng.uniform(-7, -4), 7), k_text()) for _ in range(100)]
tiny += [(u, k) for u in ("0.0000001", "0.0000007", "0.0000999") for k in ("0", "0.5", "0.9999999", "1")]
edge = [(text9(1e-4 * (1 + rng.uniform(-0.3, 0.3)), 7), k_text()) for _ in range(60)]
to_one = [(text9(10 ** rng.uniform(-4, 0), 7), k_text()) for _ in range(150)]
zeros = []
for _ in range(120):
    k = k_text()
    K = ellipk(d(k) ** 2)
    j = rng.randint(1, 8)
    u = float(j * K) + rng.choice((-1, 1)) * 10 ** rng.uniform(-7, -1)
    if 0 < u < 100:
        zeros.append((text9(u, 8), k))
# cn next to its zeros (2n+1)K, to the digits a user types: small k, where
# the absolute error is largest, and every k; some of them show 0E+00.
cn_zeros = [("1.5759313", "0.113932"), ("1.5708360", "0.0100569"), ("4.7124255", "0.0055712"),
            ("86.780416", "0.1331218")]
for _ in range(150):
    k = text9(rng.uniform(0, 0.3) if rng.random() < 0.5 else rng.uniform(0, 1), 7)
    K = ellipk(d(k) ** 2)
    j = 2 * rng.randint(0, int(100 / float(K) / 2 - 0.5)) + 1
    cn_zeros.append((near(float(j * K) + rng.uniform(-1e-7, 1e-7)), k))
# k = 0.9999999: cn near its zeros by distance, from 1e-7 to 1 (0E+00 was
# shown up to about 2e-5 from a zero).
K1 = ellipk(mpf(0.9999999) ** 2)
k1_zeros = [("63.691351", "0.9999999"), ("45.493834", "0.9999999"), ("9.0987925", "0.9999999")]
while len(k1_zeros) < 153:
    j = 2 * rng.randint(0, 5) + 1
    u = float(j * K1) + rng.choice((-1, 1)) * 10 ** rng.uniform(-7, 0)
    if u <= 100:
        k1_zeros.append((near(u), "0.9999999"))
ends = [(text9(rng.uniform(0, 100), 5), k) for k in ("0", "1", "0.9999999", "0.0000001") for _ in range(10)]

table = ["# DRUSKAVE: sn, cn and dn against mpmath at the decimals typed, as the",
         "# readme states them: within 1e-12 relative beyond the rounding of the",
         "# seventh digit (half a unit of the seventh digit shown is added to the",
         "# bound).",
         "# Generated by reference/gen_jacobi.py; do not edit."]
table += case_lines("random points over the whole range", whole)
table += case_lines("u below 1e-4: the Taylor series", tiny)
table += case_lines("both sides of u = 1e-4", edge)
table += case_lines("u from 1e-4 to 1", to_one)
table += case_lines("next to the zeros of sn and cn, u near multiples of K", zeros)
table += case_lines("cn next to its zeros (once 0E+00 within about 2e-8 of them)", cn_zeros)
table += case_lines("cn next to its zeros at k = 0.9999999", k1_zeros)
table += case_lines("k = 0, k = 1 and k next to 0 and 1", ends)
with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as out:
    out.write("\n".join(table) + "\n")


# ../scripts/zeros.table: where the double method cancels or its search's
# tolerance leaves too little (cn next to its zeros for small k, for every k
# and for k next to 1, where dn is small too; sn next to its zeros far out,
# u - 2jK; tanh u next to u = 0 at k = 1), points of up to nine characters
# with their exact texts: the true values at the decimals typed, rounded to
# seven digits. A point whose value lies within REL of a rounding boundary
# is refused and another drawn. Then tabulations of 1000 divisions whose
# rows cross such a zero, each row at the decimal it shows
# (rows_*_en.expected.xls).
zrng = random.Random(84)


def sure(values):
    return all(v != 0 and Rounded(log10(abs(v))).off_boundary() > REL for v in values)


def exact_case(title, draw, count):
    script, expected, points = [], [], []
    while len(points) < count:
        u_text, k_text_ = draw()
        if u_text is None or not 0 < float(u_text) <= 100 or (u_text, k_text_) in points:
            continue
        values = true_values(mpf(u_text), mpf(k_text_))[:3]
        if not sure(values):
            continue
        points.append((u_text, k_text_))
        script += ["paste 101 " + u_text, "paste 102 " + k_text_, "click 109", "print 103", "print 104",
                   "print 105"]
        expected += [value_text(v) for v in values]
    return ["", "=== " + title] + script + ["--- expected"] + expected


def typed_u(u):
    """u as typed: as many places as nine characters hold."""
    return typed_text(u, 8 - len(str(int(u))))


def near_multiple(k_draw, odd, lo, hi):
    """A point u = jK + d, j odd (a zero of cn) or even (of sn, j > 0), d
    from lo to hi in size, of either sign."""
    def draw():
        k = k_draw()
        K = ellipk(mpf(k) ** 2)
        j = zrng.randint(0, int(100 / K) - 1)
        if (j % 2 == 1) != odd or j == 0:
            return None, k
        d = zrng.choice((-1, 1)) * 10 ** zrng.uniform(math.log10(lo), math.log10(hi))
        return typed_u(float(j * K) + d), k
    return draw


small_k = lambda: typed_text(10 ** zrng.uniform(-7, math.log10(0.3)), 7)
any_k = lambda: typed_text(zrng.uniform(0, 1), 7)
k_near_1 = lambda: zrng.choice(("0.9999999", typed_text(1 - 10 ** zrng.uniform(-7, -3), 7)))
named = iter([("1.570836", "0.0100569"), ("1.5759313", "0.113932"), ("45.493834", "0.9999999")])

zeros_table = ["# DRUSKAVE: sn, cn and dn where the double method cancels or its search",
               "# leaves too little, each the true value at the decimals typed, rounded",
               "# to seven digits: cn next to its zeros (once 0E+00 or a few units off),",
               "# sn next to its zeros far out (u - 2jK), dn for k next to 1, tanh u",
               "# next to u = 0. Generated by reference/gen_jacobi.py; do not edit."]
zeros_table += exact_case("cn next to its zeros: the readme's examples", lambda: next(named), 3)
zeros_table += exact_case("cn next to its zeros, k below 0.3", near_multiple(small_k, True, 1e-8, 1e-5), 30)
zeros_table += exact_case("cn next to its zeros, every k", near_multiple(any_k, True, 1e-8, 1e-4), 30)
zeros_table += exact_case("cn and dn next to the zeros of cn, k next to 1",
                          near_multiple(k_near_1, True, 1e-8, 1e-3), 30)
zeros_table += exact_case("sn next to its zeros u = 2jK, both sides of the switch to the Taylor series",
                          near_multiple(any_k, False, 1e-7, 1e-3), 30)
zeros_table += exact_case("k = 1 next to u = 0: tanh u from exponentials",
                          lambda: (typed_text(10 ** zrng.uniform(-7, -3), 7), "1"), 20)

ROWS = [("rows_cn_k05", "0.5", "5.0572", "5.0573", "cn next to its zero 3K, k = 0.5"),
        ("rows_cn_k1", "0.9999999", "45.49383", "45.49386", "cn and dn next to the zero 5K of cn, k = 0.9999999"),
        ("rows_sn_k07", "0.7", "99.66732", "99.66752", "sn next to its zero 54K, k = 0.7, both sides of the Taylor series"),
        ("rows_tanh", "1", "0", "0.0001", "k = 1 next to u = 0")]
for name, k, lo, hi, what in ROWS:
    write(name + "_en.expected.xls", tabulation(k, lo, hi, 1000, False))
    zeros_table += ["", "=== %s to %s in 1000 divisions: %s, each row at its decimal" % (lo, hi, what),
                    "paste 102 " + k, "dialog 112=%s 113=%s 114=#6 ok" % (lo, hi), "save-path %s_en.xls" % name,
                    "click 111", "--- expected",
                    "[Success] The result has been saved in the file\\n  %s_en.xls.\\n"
                    "Double click the file, then you can read the result." % name]
# As near the zeros of cn and sn as typed texts come (u of nine characters
# within 2e-13 to 5e-12 of a multiple of K, found among 40,000 moduli), and
# the points next to a zero of cn that took the longest at the higher
# precision among some 46,000 such points.
nearest = iter([("7.8541136", "0.008198"), ("72.039783", "0.3927545"), ("54.711501", "0.3042135"),
                ("36.639874", "0.592147"), ("87.857565", "0.8229829"), ("39.270568", "0.008198"),
                ("79.75112", "0.8656769"), ("8.3481718", "0.4685978"), ("1.6709482", "0.47129"),
                ("4.3755728", "0.9987275"), ("4.5635676", "0.9991275"), ("5.0951104", "0.9996993"),
                ("28.783365", "0.99992"), ("25.648391", "0.9999997"), ("42.028115", "0.9999996"),
                ("8.5494636", "0.9999997"), ("22.960768", "0.9999982"), ("9.0987688", "0.9999999"),
                ("4.4955964", "0.999")])
zeros_table += exact_case("as near the zeros of cn and sn as nine characters come, and the slowest points",
                          lambda: next(nearest), 19)
with open(os.path.join(SCRIPTS, "zeros.table"), "w") as out:
    out.write("\n".join(zeros_table) + "\n")
