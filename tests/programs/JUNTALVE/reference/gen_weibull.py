#!/usr/bin/env python3
"""Reference values of the Weibull tail and its percentage point, and the
expected results of the JUNTALVE headless-calc scripts, from mpmath.

W(p,q;x) = exp(-(x/p)^q) and x(W) = p (-ln W)^(1/q), computed with mpmath at
50 significant digits. The tail at the decimals typed (x, p and q as the
decimals their doubles stand for, as the kernel reads them); the percentage
point's fixture rows at the doubles of W, p and q, its accuracy table at the
decimals typed.

weibull.txt, the kernel test's fixture; lines:
    tail  x p q  log10(W)
    pct   W p q  log10(x)  g
where g = -ln W = (x/p)^q is what the percentage-point search solves for.

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result text the
program must show for each calculation case of the script tables is
printed: the program's E-notation (seven significant digits, trailing zeros
dropped; six decimals always while tabulating). A case whose seventh digit
lies too close to a rounding boundary for the method's accuracy is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/JUNTALVE/reference/gen_weibull.py
"""
import math
import os
import random
import sys

from mpmath import mp, mpf, log, log10, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, etext, FixtureLines, stood_for, tab_points, trimmed_real, write_crlf  # noqa: E402
from accuracy_lines import expect_line, log_uniform, typed, write_table  # noqa: E402

FIXTURE = FixtureLines()
fixture = FIXTURE.fixture


def dec(text):
    """The decimal the kernel reads for an input text: that of its double."""
    return stood_for(float(text))


fixture("# tail x p q log10(W) | pct W p q log10(x) g   (mpmath, 50 digits)")

xs = ["0.000001", "0.001", "0.5", "1", "2", "3.7", "10", "55.5", "100",
      "1234.5", "9999.999", "10000"]
ps = ["0.000001", "0.01", "1", "3.5", "100"]
qs = ["0.000001", "0.01", "0.5", "1", "2", "10", "100"]
for x in xs:
    for p in ps:
        for q in qs:
            g = (dec(x) / dec(p)) ** dec(q)
            # Far beyond 1E-100000 the value only has to be recognised as such.
            if g > mpf(10) ** 7:
                lw = -g / log(10)
                fixture("tail", x, p, q, nstr(lw, 12))
            else:
                fixture("tail", x, p, q, nstr(-g / log(10), 30))

Ws = ["1e-100", "1e-50", "1e-10", "0.001", "0.1", "0.25", "0.5", "0.9",
      "0.99", "0.9999", "0.999999"]
ps = ["0.000001", "0.01", "1", "3.5", "100"]
qs = ["0.000001", "0.01", "0.5", "1", "2", "7", "100"]
for W in Ws:
    for p in ps:
        for q in qs:
            g = -log(d(W))
            lx = log10(d(p)) + log10(g) / d(q)
            fixture("pct", W, p, q, nstr(lx, 30), nstr(g, 30))

# The value itself, as mantissa in [1, 10) and decimal exponent, at the
# decimals typed, where the program forms it again at a higher precision:
# the tail next to 1E-100000 ((x/p)^q near 2.3e5), the percentage point at
# small q (|log10 x| up to 1e6) and next to W = 1.
#     tailme x p q mantissa exponent | pctme W p q mantissa exponent


def mant_exp(L):
    k = int(mp.floor(L))
    return nstr(mpf(10) ** (L - k), 25), k


fixture("# tailme x p q mantissa exponent | pctme W p q mantissa exponent   (mpmath, 50 digits)")
for x, p, q in [("87.020672", "52.44897", "24.36276"), ("0.037698", "0.03278", "88.17925"),
                ("0.143987", "0.125569", "89.97009"), ("37.3041", "32.74287", "94.42598"),
                ("2.104799", "1.815445", "83.2088"), ("0.822913", "0.723985", "96.23405"),
                ("140", "1", "2.5"), ("9999.5", "100", "2.7"), ("33.5", "2", "4.4")]:
    m, k = mant_exp(-(mpf(x) / mpf(p)) ** mpf(q) / log(10))
    fixture("tailme", x, p, q, m, k)
for W, p, q in [("0.999991", "1", "0.000073"), ("1e-100", "100", "0.000001"), ("0.5", "3", "0.0001"),
                ("3.46e-78", "0.73352", "0.014601"), ("0.999999", "0.00012", "0.00011"),
                ("0.25", "7.5", "0.002"), ("0.9", "1", "0.001")]:
    g = -log(mpf(W))
    m, k = mant_exp(log10(mpf(p)) + log10(g) / mpf(q))
    fixture("pctme", W, p, q, m, k)

FIXTURE.write(os.path.join(HERE, "weibull.txt"))


# The readme's bound of the tail: within 2e-15 relative (beyond the rounding
# of the seventh digit) at the decimals typed; where (x/p)^q magnifies the
# last bits of the 80-bit route (next to 1E-100000, (x/p)^q near 2.3e5), the
# program forms it again at a higher precision.
TAIL_REL = mpf("2e-15")


def tail(x, p, q, tab=False):
    if dec(x) == 0:
        return "1.000000E+00" if tab else "1E+00"
    g = (dec(x) / dec(p)) ** dec(q)
    L = -g / log(10)
    if L <= -100000:
        return "Ans. <= 1E-100000"
    return etext(L, tab, TAIL_REL / log(10))


def point(W, p, q, tab=False):
    if d(W) == 1:
        return "0.000000E+00" if tab else "0E+00"
    g = -log(d(W))
    L = log10(d(p)) + log10(g) / d(q)
    if L <= -100000:
        return "Ans. <= 1E-100000"
    # closed form in 80 bits: within 1e-9 relative
    return etext(L, tab, mpf("1e-9") / log(10) + mpf("1e-14"))


CASES_TAIL = [
    # the figures the program promises
    ("0", "1", "1"), ("1", "1", "1"), ("3.5", "3.5", "0.01"), ("100", "100", "100"),
    ("2", "1", "10"), ("10000", "1", "2"),
    # further values
    ("1.5", "2", "3"), ("50", "10", "0.5"), ("0.001", "0.01", "2"),
    ("9999", "100", "3"), ("10000", "100", "2.5"), ("7", "3", "100"),
    ("479.8", "1", "2"), ("479.9", "1", "2"), ("0.5", "100", "100"),
]
CASES_POINT = [
    ("1", "1", "1"), ("0.5", "1", "1"), ("1e-100", "100", "100"),
    ("0.1", "2", "3"), ("1e-50", "50", "0.7"), ("0.25", "0.01", "100"),
    ("0.9999", "1", "0.000001"), ("1e-100", "0.000001", "0.01"),
]

print("# tail: x p q -> text")
for c in CASES_TAIL:
    print("tail", *c, tail(*c))
print("# percentage point: W p q -> text")
for c in CASES_POINT:
    print("point", *c, point(*c))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "WEIBULL DISTRIBUTION INTEGRAL", True: "ワイブル分布積分"}

for jpn, lang in ((False, "en"), (True, "ja")):
    # Save, mode 0: x = 1.5, p = 2, q = 3.
    write("save_x_%s.expected.txt" % lang,
          [HEAD[jpn], "   x = 1.5", "   p = 2", "   q = 3",
           "   W(p,q;x) = " + tail("1.5", "2", "3")])
    # Save, mode 1: W pasted as 1e-50, p = 2.5, q = 0.5.
    write("save_w_%s.expected.txt" % lang,
          [HEAD[jpn], "   W(p,q;x) = 1e-50", "   p = 2.5", "   q = 0.5",
           "   x = " + point("1e-50", "2.5", "0.5")])
    # Tabulation, mode 0: x from 0 to 3 in 10 divisions, p = 1, q = 2.
    rows = [trimmed_real(x) + "\t" + tail(repr(x), "1", "2", True) for x in tab_points(0.0, 3.0, 10)]
    write("tab_x_%s.expected.xls" % lang,
          [HEAD[jpn], "", " p = 1", " q = 2", "", " x\t W(p,q;x)"] + rows)
    # Tabulation stopped by Esc at once: the heading block and the first row.
    write("esc_x_%s.expected.xls" % lang,
          [HEAD[jpn], "", " p = 1", " q = 2", "", " x\t W(p,q;x)",
           "0\t" + tail("0", "1", "2", True)])
    # Tabulation, mode 0, the maximum given as 1e3: the range edits take no
    # exponent in this mode, so the filter leaves 1: x from 0 to 1.
    if not jpn:
        rows = [trimmed_real(x) + "\t" + tail(repr(x), "1", "2", True)
                for x in tab_points(0.0, 1.0, 10)]
        write("tab_filter_x.expected.xls",
              [HEAD[jpn], "", " p = 1", " q = 2", "", " x\t W(p,q;x)"] + rows)
        # Mode 1 takes the exponent: W from 1e-5 to 1e-4.
        rows = ["%14.6E" % W + "\t" + point(repr(W), "2", "50", True)
                for W in tab_points(1e-5, 1e-4, 10)]
        write("tab_filter_w.expected.xls",
              [HEAD[jpn], "", " p = 2", " q = 50", "", " W(p,q;x)\t x"] + rows)
    # Tabulation, mode 1: W from 0.1 to 1.0 in 10 divisions, p = 2, q = 50
    # (a large q keeps the search's tolerance inside the seventh digit).
    rows = ["%14.6E" % W + "\t" + point(repr(W), "2", "50", True) for W in tab_points(0.1, 1.0, 10)]
    write("tab_w_%s.expected.xls" % lang,
          [HEAD[jpn], "", " p = 2", " q = 50", "", " W(p,q;x)\t x"] + rows)


# ---------------------------------------------------------------------------
# Accuracy tables. Every text is as typed into the eight-character edits.

# The readme's bounds: the tail within TAIL_REL, the percentage point within
# 2e-15 as well.
POINT_REL = mpf("2e-15")
rng = random.Random(105)


def tail_expect(xt, pt, qt):
    x, p, q = mpf(xt), mpf(pt), mpf(qt)
    if x == 0:
        return "1E+00"
    g = (x / p) ** q
    L = -g / log(10)
    if L <= -100000 * (1 + TAIL_REL):
        return "Ans. <= 1E-100000"
    if L <= -100000 * (1 - TAIL_REL):
        return None  # too close to the edge to say which side
    return expect_line(mp.exp(-g), TAIL_REL)


def point_expect(Wt, pt, qt):
    # At the decimals typed: the program takes 1 - W from the decimal.
    W, p, q = mpf(Wt), mpf(pt), mpf(qt)
    if W == 1:
        return "0E+00"
    g = -log(W)
    L = log10(p) + log10(g) / q
    if L <= -100000 - mpf("1e-6"):
        return "Ans. <= 1E-100000"
    if L <= -100000 + mpf("1e-6"):
        return None
    return expect_line(mpf(10) ** L, POINT_REL)


def calc_case(name, mode, rows, expect):
    script = ["click 109"] if mode == 1 else []
    expected = []
    last = (None, None)
    for a, pt, qt in rows:
        assert max(len(a), len(pt), len(qt)) <= 8, (a, pt, qt)
        e = expect(a, pt, qt)
        if e is None:
            continue
        if (pt, qt) != last:
            script += ["paste 102 " + pt, "paste 103 " + qt]
            last = (pt, qt)
        script += ["paste 101 " + a, "click 108", "print 104"]
        expected.append(e)
    return (name, script, expected)


def rand_pq():
    p = typed(log_uniform(rng, 1e-6, 100), 8)
    q = typed(log_uniform(rng, 1e-6, 100), 8)
    return p, q


tail_cases = []
rows = []
for _ in range(150):
    p, q = rand_pq()
    x = typed(rng.uniform(0, 10000) if rng.random() < 0.3 else log_uniform(rng, 1e-6, 10000), 8)
    rows.append((x, p, q))
tail_cases.append(calc_case("random x, p and q over the whole range", 0, rows, tail_expect))
rows = []
for _ in range(150):
    # x/p within a few e-folds of 1: the tail away from 0 and 1
    p = typed(log_uniform(rng, 0.01, 100), 8)
    q = typed(log_uniform(rng, 0.05, 100), 8)
    g = log_uniform(rng, 1e-3, 200)
    x = typed(float(d(p) * mpf(g) ** (1 / d(q))), 8)
    if x is not None and float(x) <= 10000:
        rows.append((x, p, q))
tail_cases.append(calc_case("(x/p)^q from 1e-3 to 200", 0, rows, tail_expect))
rows = []
for _ in range(150):
    # next to the "Ans. <= 1E-100000" edge, (x/p)^q near 100000 ln 10
    p = typed(log_uniform(rng, 0.001, 100), 8)
    q = typed(rng.uniform(1.3, 100), 8)
    g = 100000 * math.log(10) * rng.uniform(0.98, 1.02)
    x = typed(float(d(p) * mpf(g) ** (1 / d(q))), 8)
    if x is not None and float(x) <= 10000:
        rows.append((x, p, q))
tail_cases.append(calc_case("next to the Ans. <= 1E-100000 edge", 0, rows, tail_expect))
rows = [("10000", "1", "2"), ("10000", "0.000001", "100"), ("0.000001", "100", "100"),
        ("0", "3", "7"), ("0.000001", "0.000001", "0.000001"), ("10000", "100", "100")]
tail_cases.append(calc_case("the ends of the ranges", 0, rows, tail_expect))
# Next to 1E-100000 with q from 80 to 100, points found by a search against
# mpmath: the first whose seventh digit (x/p)^q formed from the doubles of x
# and p moved by more than 4e-9 beyond its rounding (4.481402E-97970 shown
# for 4.4814025199E-97970), then points whose printed value lies more than
# 6e-11 beyond the rounding of the seventh digit (the double constants ln 2
# and ln 10 and log10 W handed over as a double, magnified by (x/p)^q near
# 2.3e5), so that a bound tightened tenfold fails.
rows = [("0.037698", "0.03278", "88.17925"), ("0.143987", "0.125569", "89.97009"),
        ("37.3041", "32.74287", "94.42598"), ("0.002684", "0.002371", "99.42346"),
        ("0.101062", "0.088928", "96.34328"), ("2.104799", "1.815445", "83.2088"),
        ("0.822913", "0.723985", "96.23405"), ("0.002748", "0.002397", "90.18441"),
        ("6.26062", "5.450045", "88.94739"), ("7.943654", "6.852363", "83.30236"),
        ("36.2036", "31.86177", "96.34909"), ("0.086936", "0.076776", "99.14764")]
tail_cases.append(calc_case("next to 1E-100000, the points a search found", 0, rows, tail_expect))
write_table(os.path.join(SCRIPTS, "accuracy_tail.table"),
            ["JUNTALVE: the tail W(p,q;x) against mpmath, written by",
             "reference/gen_weibull.py. Each printed value within half a unit of its",
             "seventh digit plus the readme's bound of the true value, 2e-15 relative,",
             "at the decimals typed."],
            tail_cases)

point_cases = []
rows = []
for _ in range(150):
    p, q = rand_pq()
    W = typed(log_uniform(rng, 1e-100, 1), 8, exponent=True)
    rows.append((W, p, q))
point_cases.append(calc_case("random W, p and q over the whole range", 1, rows, point_expect))
rows = []
for _ in range(150):
    # W next to 1, where g = -ln W is small and 1/q magnifies its error
    p, q = rand_pq()
    W = "%.6f" % (1 - rng.randint(1, 10 ** rng.randint(1, 5)) * 1e-6)
    rows.append((W.rstrip("0"), p, q))
point_cases.append(calc_case("W from 0.9 to 0.999999", 1, rows, point_expect))
rows = []
for _ in range(150):
    # small q: x = p g^(1/q) with a huge or tiny exponent
    p = typed(log_uniform(rng, 1e-6, 100), 8)
    q = typed(log_uniform(rng, 1e-6, 0.05), 8)
    W = typed(log_uniform(rng, 1e-100, 0.9999999), 8, exponent=True)
    rows.append((W, p, q))
point_cases.append(calc_case("q below 0.05", 1, rows, point_expect))
rows = []
for _ in range(150):
    # next to x = 1E-100000: log10 p + log10(g)/q near -100000
    p = typed(log_uniform(rng, 1e-6, 100), 8)
    q = typed(log_uniform(rng, 1e-6, 1e-4), 8)
    target = -100000 * rng.uniform(0.99, 1.01)
    lg = (target - math.log10(float(p))) * float(q)
    g = 10 ** lg
    if not (1e-7 < g < 230):
        continue
    W = typed(math.exp(-g), 8, exponent=True)
    if W is None or float(W) >= 1:
        continue
    rows.append((W, p, q))
point_cases.append(calc_case("next to the Ans. <= 1E-100000 edge", 1, rows, point_expect))
rows = [("1e-100", "100", "100"), ("1e-100", "0.000001", "0.000001"), ("1e-100", "100", "0.000001"),
        ("0.999999", "100", "0.000001"), ("0.999999", "100", "100"), ("0.999999", "0.000001", "100"),
        ("1", "5", "5"), ("0.5", "1", "1"), ("0.999904", "0.000034", "0.002733"),
        ("0.965088", "2.5", "0.001098"), ("0.9999", "50", "0.02"), ("0.9", "1", "0.001")]
point_cases.append(calc_case("the ends of the ranges and the faults mended", 1, rows, point_expect))
# W next to 1 with a small q: 1 - W is a few units of 1e-6 and x = p g^(1/q)
# raises its error to the power 1/q; the first rows are points whose seventh
# digit a 1 - W formed from the double W moves (found by comparing mpmath
# at the double W with mpmath at the decimal).
rows = [("0.999991", "1", "0.000073"), ("0.999999", "0.00012", "0.00011"), ("0.999979", "100", "0.000064"),
        ("0.99994", "1", "0.000062"), ("0.999993", "0.00012", "0.000076"), ("0.999998", "1", "0.000088"),
        ("0.999978", "1", "0.00006"), ("0.999999", "0.00012", "0.000645")]
near_rng = random.Random(809)
while len(rows) < 100:
    W = ("%.6f" % (1 - near_rng.randint(1, 10 ** near_rng.randint(1, 4)) * 1e-6)).rstrip("0")
    q = typed(log_uniform(near_rng, 5e-5, 1e-3), 8)
    p = typed(log_uniform(near_rng, 1e-6, 100), 8)
    rows.append((W, p, q))
point_cases.append(calc_case("W next to 1, q from 5e-5 to 1e-3", 1, rows, point_expect))
write_table(os.path.join(SCRIPTS, "accuracy_percentage.table"),
            ["JUNTALVE: the percentage point against mpmath, written by",
             "reference/gen_weibull.py. Each printed value within half a unit of its",
             "seventh digit plus 2e-15 relative of the true value (the readme's bound)."],
            point_cases)
