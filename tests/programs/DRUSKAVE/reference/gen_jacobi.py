#!/usr/bin/env python3
"""Reference values of the Jacobi elliptic functions and the expected
results of the DRUSKAVE headless-calc scripts, from mpmath.

Each input text is converted to a double first, as the program reads it;
values at 30 significant digits (50 digits working precision), with
m = k^2: sn, cn, dn = ellipfun(..., u, m), the period 4 ellipk(m).

jacobi.txt, the kernel test's fixture; lines:
    v  u  k  sn  cn  dn  period

The expected texts of the scripts are the program's method carried out
with exact integrals: the reduction by 4K, the fold into [0, K] and the
decimal step search for the amplitude, its steps in doubles as the
program takes them and F(phi) from mpmath's ellipf, stopped at
|v - F| <= max(v 1e-8, 1e-12); below v = 1e-4 the program's Taylor series,
that is the true values at v. The search's tolerance is what separates
them from the true values (up to 2e-8 absolute next to a zero of cn); the
doubles of the program leave 1e-12, and a value closer than that to a
rounding boundary of its seventh digit is refused.

../scripts/accuracy.table holds seeded random points over the whole range,
below u = 1e-4 where the Taylor series gives the values, on both sides of
that switch, from there to u = 1, next to the zeros of sn and cn (u near
multiples of K) for every k, cn next to its zeros at k = 0.9999999 (from
1e-7 to 1 away, and where it shows 0E+00), and k = 0, k = 1 and k next to
1. Each printed value is checked against mpmath as the readme states it,
beyond the rounding of the seventh digit (half a unit of the seventh digit
shown is added to each bound): within 5e-8 relative or 2e-8 absolute,
whichever is larger; up to u = 1 within 5e-8 relative alone; below
u = 1e-4 every digit right (no bound beyond the rounding).

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading and notes in Shift-JIS) go into ../scripts/, and the
result texts of the calculation cases are printed.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/DRUSKAVE/reference/gen_jacobi.py
"""
import os
import random
import sys

from mpmath import mp, mpf, cosh, ellipf, ellipfun, ellipk, floor, log10, nstr, sin, sqrt, tanh

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import expect_line  # noqa: E402
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402

PI = 3.141592653589793


def n30(v):
    return nstr(v, 30)


def true_values(u, k):
    m = k * k
    if k == 1:
        return tanh(u), 1 / cosh(u), 1 / cosh(u), None
    return (ellipfun("sn", u, m=m), ellipfun("cn", u, m=m), ellipfun("dn", u, m=m), 4 * ellipk(m))


def method(u, k):
    """sn, cn, dn and 4K as the program's method gives them."""
    if k == 1:
        if u == 0:
            return mpf(0), mpf(1), mpf(1), None
        return tanh(u), 1 / cosh(u), 1 / cosh(u), None
    m = k * k
    K = mpf(PI) / 2 if k == 0 else ellipk(m)
    if u == 0:
        return mpf(0), mpf(1), mpf(1), 4 * K
    if u >= 4 * K:
        i = 1
        while not (u - i * 4 * K < 4 * K):
            i += 1
        u = u - i * 4 * K
    if not u > 0:
        return mpf(0), mpf(1), mpf(1), 4 * K
    if u <= K:
        v = u
    elif u <= 2 * K:
        v = 2 * K - u
    elif u <= 3 * K:
        v = u - 2 * K
    else:
        v = 4 * K - u
    if v < 1e-4:
        # The Taylor series: the true values at v.
        sn, cn, dn = (ellipfun(f, v, m=m) for f in ("sn", "cn", "dn"))
        if 2 * K < u < 4 * K:
            sn = -sn
        if K < u < 3 * K:
            cn = -cn
        return sn, cn, dn, 4 * K
    lo, phi, step = 0.0, 0.1 * PI, 0.1 * PI
    while True:
        F = ellipf(mpf(phi), m)
        tol = max(v * mpf("1e-8"), mpf("1e-12"))
        if v - F > tol:
            lo = phi
            phi = step + phi
        elif v - F < -tol:
            step = 0.1 * step
            phi = lo + step
        else:
            break
    sn = sin(mpf(phi))
    if 2 * K < u < 4 * K:
        sn = -sn
    cn = sqrt(1 - sn * sn)
    if K < u < 3 * K:
        cn = -cn
    return sn, cn, sqrt(1 - m * sn * sn), 4 * K


def value_text(s, tab=False):
    """The functions' output rule (the margin 1e-6 beyond plus and minus 1
    never reached by these values)."""
    if s == 1:
        return " 1.000000E+00" if tab else "1E+00"
    if s == -1:
        return "-1.000000E+00" if tab else "-1E+00"
    return signed_etext(s, tab, mpf("1e-12"))


def texts(u_text, k_text, tab=False):
    sn, cn, dn, period = method(d(u_text), d(k_text))
    out = tuple(value_text(v, tab) for v in (sn, cn, dn))
    return out, (None if period is None else signed_etext(period, tab, mpf("1e-12")))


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
    rows = []
    period = None
    for j, u in enumerate(tab_points(lo, hi, n)):
        vals, p = texts(repr(u), k, True)
        if j == 0:
            period = p
        rows.append("\t".join((trimmed_real(u),) + vals))
    lines = [HEAD[jpn], "", " k = " + k, "", COLUMNS] + rows[:rows_kept]
    if note and period is not None:
        lines += ["", XLS_NOTE[jpn][0] + period, XLS_NOTE[jpn][1]]
    return lines


for jpn, lang in ((False, "en"), (True, "ja")):
    save("save_k05_%s.expected.txt" % lang, "1", "0.5", jpn)
    save("save_k1_%s.expected.txt" % lang, "20", "1", jpn)
    write("tab_k05_%s.expected.xls" % lang, tabulation("0.5", 0.0, 10.0, 10, jpn))
write("tab_k1_en.expected.xls", tabulation("1", 0.0, 10.0, 10, False))
# Esc down from the fourth poll: four rows and no note; from the eleventh
# (the last row's): every row and the note.
write("esc_mid_en.expected.xls", tabulation("0.5", 0.0, 10.0, 10, False, 4, False))
write("esc_last_en.expected.xls", tabulation("0.5", 0.0, 10.0, 10, False))



# The accuracy table.
def half_unit(v):
    """Half a unit of the seventh significant digit of v."""
    return mpf("5e-7") * mpf(10) ** int(floor(log10(abs(v))))


# The readme's bounds, beyond the rounding of the seventh digit.
REL = mpf("5e-8")   # relative, every value
ABS = mpf("2e-8")   # absolute, where it is the larger: next to the zeros of sn
                    # and cn, and dn where k is near 1


def case_lines(title, points, near_zero=True):
    """One case: u and k pasted, Calculation, the three results printed.
    near_zero: the absolute bound applies (away from u = 0); below
    u = 1e-4 (the Taylor series) no bound beyond the rounding."""
    script, expected = [], []
    for u_text, k_text in points:
        script += ["paste 101 " + u_text, "paste 102 " + k_text, "click 109", "print 103", "print 104",
                   "print 105"]
        u, k = d(u_text), d(k_text)
        for i, v in enumerate(true_values(u, k)[:3]):
            rel = mpf(0) if u < mpf("1e-4") else REL
            # The absolute bound, where it applies, with the half unit shown.
            absolute = ABS + half_unit(abs(v) + ABS) if near_zero else None
            expected.append(expect_line(v, rel, absolute))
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
# k = 0.9999999: cn near its zeros by distance, from 1e-7 to 1 (0E+00 shown
# up to about 2e-5 from a zero).
K1 = ellipk(mpf(0.9999999) ** 2)
k1_zeros = [("63.691351", "0.9999999"), ("45.493834", "0.9999999"), ("9.0987925", "0.9999999")]
while len(k1_zeros) < 153:
    j = 2 * rng.randint(0, 5) + 1
    u = float(j * K1) + rng.choice((-1, 1)) * 10 ** rng.uniform(-7, 0)
    if u <= 100:
        k1_zeros.append((near(u), "0.9999999"))
ends = [(text9(rng.uniform(0, 100), 5), k) for k in ("0", "1", "0.9999999", "0.0000001") for _ in range(10)]

table = ["# DRUSKAVE: sn, cn and dn against mpmath, as the readme states them, beyond",
         "# the rounding of the seventh digit (half a unit of the seventh digit shown",
         "# is added to each bound): within 5e-8 relative or 2e-8 absolute, whichever",
         "# is larger; up to u = 1 within 5e-8 relative; below u = 1e-4 every digit.",
         "# Generated by reference/gen_jacobi.py; do not edit."]
table += case_lines("random points over the whole range", whole)
table += case_lines("u below 1e-4: the Taylor series, every digit", tiny, near_zero=False)
table += case_lines("both sides of u = 1e-4", edge, near_zero=False)
table += case_lines("u from 1e-4 to 1: 5e-8 relative", to_one, near_zero=False)
table += case_lines("next to the zeros of sn and cn, u near multiples of K", zeros)
table += case_lines("cn next to its zeros, where it may show 0E+00", cn_zeros)
table += case_lines("cn next to its zeros at k = 0.9999999", k1_zeros)
table += case_lines("k = 0, k = 1 and k next to 0 and 1", ends)
with open(os.path.join(SCRIPTS, "accuracy.table"), "w") as out:
    out.write("\n".join(table) + "\n")
