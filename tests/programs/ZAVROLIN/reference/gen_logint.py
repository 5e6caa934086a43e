#!/usr/bin/env python3
"""Reference values of the logarithmic integral li(x) = Ei(ln x), and the
expected results of the ZAVROLIN headless-calc scripts, from mpmath.

li at the decimal each argument text stands for, as the user typed it, at 30
significant digits (50 digits working precision).

logint.txt, the kernel test's fixture; lines:
    li  x  li(x)
    near  x  li(x)     (typed x and rows of up to twelve places next to
                        the pole at 1 and the zero at 1.4513692, and the
                        ends of the span 0.5 to 2 where the kernel takes
                        ln x from x - 1 as typed)
    worst  MODE  x  KIND  BOUND  li(x)
                       (the largest errors search_worst.py found, typed
                        or as rows show them, with the readme's line
                        there: MODE series or integration, KIND rel or
                        abs)

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading and the method line in Shift-JIS) go into ../scripts/, and
the result text the program must show for each calculation case of the
script tables is printed, in the program's signed E-notation (seven
significant digits, trailing zeros dropped; six decimals and a blank before
a non-negative value while tabulating). The series mode is good to 1e-11
relative at every x; the integration mode errs in the seventh digit below
x = 0.01, so its cases are the method itself carried out in 30 digits: the trapezoid
rule of 100000 intervals over (e^t - 1) / t on [0, ln x] (x >= 0.01) or over
e^-u / u on [-ln x, 300] (x < 0.01). A case whose seventh digit lies too
close to a rounding boundary for the method's accuracy is refused.

Rerun from the repository root (needs Debian's python3-mpmath; ten seconds):
    /usr/bin/python3 tests/programs/ZAVROLIN/reference/gen_logint.py
"""
import os
import sys

from mpmath import mp, mpf, euler, exp, fsum, li, log, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402

FIXTURE = ["# li x li(x)   (mpmath, 30 digits)"]
xs = ["1e-10", "1e-8", "1e-7", "1e-6", "2e-6", "2.26e-6", "2.27e-6", "3e-6", "1e-5",
      "0.0001", "0.001", "0.005", "0.0099", "0.01", "0.05", "0.1", "0.3", "0.5", "0.9",
      "0.99", "0.999999", "1.000001", "1.01", "1.2", "1.4", "1.45", "1.4513692",
      "1.45137", "1.5", "2", "2.5", "3", "5", "10", "50", "100", "500", "1000", "2500",
      "5000", "9999.5", "10000"]
for t in xs:
    FIXTURE.append("li %s %s" % (t, nstr(li(mpf(t)), 30)))
NEAR = ["0.9999999", "1.0000001", "0.9999998", "1.0000002", "0.999999", "1.000001",
        "0.99999", "1.00001", "0.9999", "1.0001", "1.4513688", "1.4513689", "1.451369",
        "1.4513691", "1.4513692", "1.4513693", "1.4513694", "1.4513695", "1.4513696",
        "1.45137", "1.4513", "1.4514", "0.4999999", "0.5", "0.5000001", "1.9999999", "2",
        "2.0000001",
        # Rows of ten to twelve places, as tabulations of 1,000 divisions
        # show them, next to the zero (the nearest 1.451369234883, where li
        # is -1.0E-12) and next to the pole.
        "1.4513692349", "1.4513692348", "1.4513692362", "1.45136923488", "1.45136923489",
        "1.451369234883", "1.451369234884", "1.451369234001", "1.451372551673",
        "1.451365854831", "1.0000000046", "0.9999999998", "1.000000000001"]
for t in NEAR:
    FIXTURE.append("near %s %s" % (t, nstr(li(mpf(t)), 30)))
# The largest errors of the kernel that reference/search_worst.py found in
# each region of the readme's lines, and the readme's line there (the error
# before rounding: relative, absolute next to the zero by integration).
# Series mode, 1e-11 relative: the asymptotic sum (a row from 1e-10, and
# the largest of the decimals typed); from e^-13 to about 0.0016, where the
# 80-bit power series left up to 5.1e-9 (the rows 0.0000024464,
# 0.0000023286, 0.0000027446 and the typed 0.0000028 and 0.000003); just
# above that band (0.0016252); where the series stops on its relative test
# (9278.4315753, 9278.4389); just outside the higher precision next to the
# zero of li (1.451365921098, 1.4513659, 1.4513726). Integration: below
# 0.01, 1.3e-6 (0.0099999); from 0.01, 5.3e-8 (0.01, 0.0100001); next to
# the zero 2.1e-13 absolute (1.4523532, 1.4513692).
WORST = [("series", t, "rel", "1e-11") for t in (
    "0.00000004219", "0.0000022", "0.0000024464", "0.0000023286", "0.0000027446", "0.0000028", "0.000003",
    "0.0016252", "9278.4315753", "9278.4389", "1.451365921098", "1.4513659", "1.4513726")] + [
    ("integration", "0.0099999", "rel", "1.3e-6"), ("integration", "0.01", "rel", "5.3e-8"),
    ("integration", "0.0100001", "rel", "5.3e-8"), ("integration", "1.4523532", "abs", "2.1e-13"),
    ("integration", "1.4513692", "abs", "2.1e-13")]
for mode, t, kind, bound in WORST:
    FIXTURE.append("worst %s %s %s %s %s" % (mode, t, kind, bound, nstr(li(mpf(t)), 30)))
with open(os.path.join(HERE, "logint.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")


def series_mode(x_text, tab=False):
    x = d(x_text)
    if x == 1:
        return "-infinity"
    # The readme's bound, 1e-11 relative at every x.
    return signed_etext(li(x), tab, mpf("1e-11"))


def trapezoid(f, h):
    """h/2 times the ends once and the 99999 interior points twice."""
    return (f(0) + f(100000) + 2 * fsum(f(i) for i in range(1, 100000))) * h / 2


def integration_mode(x_text):
    with mp.workdps(30):
        x = d(x_text)
        c = mpf(float(log(x)))  # the library's log, a double
        if x < mpf("0.01"):
            h = (c + 300) / 100000
            v = -trapezoid(lambda i: exp(-(i * h - c)) / (i * h - c), h)
        else:
            h = c / 100000
            v = log(abs(c)) + euler + trapezoid(
                lambda i: mpf(1) if i == 0 else (exp(i * h) - 1) / (i * h), h)
        # The double exp at each point: a relative 1e-16 of each term.
        return signed_etext(v, False, mpf("1e-13"))


CASES_SERIES = ["1", "1.2", "2", "10000", "0.0000001", "0.000001", "0.00001", "0.000003",
                "0.5", "1001"]
CASES_INTEGRATION = ["1", "0.01", "0.0099", "2", "10000"]

print("# series mode: x -> li(x)")
for x in CASES_SERIES:
    print("series", x, series_mode(x))
print("# integration mode: x -> li(x)")
for x in CASES_INTEGRATION:
    print("integration", x, "-infinity" if x == "1" else integration_mode(x))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "LOGARITHMIC INTEGRAL", True: "対数積分"}
METHOD = {False: " - calculation by series expansion -", True: " - 級数展開による計算 -"}

for jpn, lang in ((False, "en"), (True, "ja")):
    for x, name in (("2", "x2"), ("0.5", "x05")):
        write("save_%s_%s.expected.txt" % (name, lang),
              [HEAD[jpn], "   x = " + trimmed_real(float(x)), "   li(x) = " + series_mode(x)])
    # The default tabulation: 1 to 1001 in 100 divisions; li(1) = -infinity.
    rows = [trimmed_real(x) + "\t" + series_mode(repr(x), True) for x in tab_points(1.0, 1001.0, 100)]
    write("tab_%s.expected.xls" % lang, [HEAD[jpn], METHOD[jpn], "", " x\t li(x)"] + rows)
    if not jpn:
        write("esc_en.expected.xls", [HEAD[jpn], METHOD[jpn], "", " x\t li(x)"] + rows[:1])
        # From 1e-7 to 1e-5 in 10 divisions (the edits take nine characters
        # and no exponent): the first point by the
        # asymptotic sum, the others by the power series.
        rows = [trimmed_real(x) + "\t" + series_mode(repr(x), True)
                for x in tab_points(1e-7, 1e-5, 10)]
        write("tab_small_en.expected.xls", [HEAD[jpn], METHOD[jpn], "", " x\t li(x)"] + rows)


# The readme's bounds, relative, below each upper end of x; next to the zero
# of li at 1.4513692 an absolute bound suffices as well by integration (the
# series mode holds its relative bound there too).
SERIES_REL = [(10001, mpf("1e-11"))]
INTEGRATION_REL = [(mpf("0.01"), mpf("1.3e-6")), (10001, mpf("5.3e-8"))]
INTEGRATION_ZERO_ABS = mpf("2.1e-13")


# The accuracy tables ../scripts/accuracy_series.table and
# ../scripts/accuracy_integration.table: random x (seed 115) over the whole
# range, dense x at the method switches (x = e^-13 in the series mode, 0.01
# by integration), next to the pole at 1 and the zero at 1.4513692, the
# ends, the worst typed decimals of reference/search_worst.py; each printed value checked against mpmath within half a unit of its
# seventh digit plus the readme's bound for its region.
def accuracy_tables():
    import random
    from accuracy_lines import expect_line, log_uniform, shown_half_unit, typed, write_table
    rng = random.Random(115)

    def case(name, mode, xs):
        script = ["click 107"] if mode == 1 else []
        expected = []
        for xt in xs:
            assert xt is not None and len(xt) <= 9, xt
            script += ["paste 101 " + xt, "click 106", "print 102"]
            x = mpf(xt)
            if x == 1:
                expected.append("-infinity")
                continue
            rel = next(b for top, b in (SERIES_REL if mode == 0 else INTEGRATION_REL) if x < top)
            v = li(x)
            a = None if mode == 0 else INTEGRATION_ZERO_ABS + shown_half_unit(v) * abs(v)
            expected.append(expect_line(v, rel, a))
        return (name, script, expected)

    def rx(lo, hi, log_=False):
        while True:
            t = typed(log_uniform(rng, lo, hi) if log_ else rng.uniform(lo, hi), 9)
            if t is not None and lo <= float(t) <= hi:
                return t

    def cases(mode, tag):
        found = [
            case("random x over the whole range" + tag, mode,
                 [rx(1e-7, 10000, True) if rng.random() < 0.6 else rx(0, 10000) for _ in range(150)]),
            case("x from 1e-7 to 1e-4, where the power series starts" + tag, mode,
                 [rx(1e-7, 1e-4, True) for _ in range(60)] + ["0.0000022", "0.0000023", "0.000003"]),
            case("next to x = 0.01" + tag, mode, [rx(0.009, 0.011) for _ in range(40)] + ["0.0099", "0.01"]),
            case("next to the pole at 1 and the zero at 1.4513692" + tag, mode,
                 [rx(0.99, 1.01) for _ in range(30)] + [rx(1.4503, 1.4523) for _ in range(40)]
                 + ["0.9999999", "1.0000001", "1.4513692", "1.4513693", "0.9999998", "1.0000002",
                    "1.4513691", "1.4513694", "0.5", "0.4999999", "2", "2.0000001"]),
            case("the ends" + tag, mode, ["0.0000001", "10000", "9999.9999", "1"]),
        ]
        if mode == 1:
            # The trapezoid's end error is an absolute 8e-11 at x = 0.01,
            # 4.40e-8 of li there, falling to 2.83e-8 at 0.013. Of the 30,001
            # seven-decimal x from 0.01 to 0.013, these are the ones whose
            # printed value lay farthest beyond its rounding (4.29e-8 at
            # 0.0100085), with random ones and the ends.
            far = ["0.0100085", "0.0100189", "0.0100343", "0.0100399", "0.0100448", "0.0100555",
                   "0.0100621", "0.0100993", "0.0101014", "0.0101229", "0.0101399", "0.0101705",
                   "0.0101754", "0.0102071", "0.0102103", "0.0102312", "0.0102329", "0.0102456",
                   "0.0102699", "0.010292", "0.0103172", "0.0103276", "0.0103876", "0.0104471",
                   "0.0104903", "0.0105113", "0.0105468"]
            found.append(case("seven-decimal x from 0.01 to 0.013" + tag, mode,
                              far + ["%.7f" % (rng.randrange(100000, 130001) * 1e-7) for _ in range(40)]
                              + ["0.01", "0.0100001", "0.0129999", "0.013"]))
        # The largest errors reference/search_worst.py found at decimals a
        # user types, in each region of the readme's lines.
        if mode == 0:
            found.append(case("the worst typed decimals of the search", mode, [
                "0.0000022", "0.0000021", "0.0000028", "0.000003", "0.0000033", "0.0016252", "0.0016249",
                "9278.4389", "9278.4274", "9278.2517", "1.4513659", "1.4513726", "1.4513658", "1.4513727"]))
        else:
            found.append(case("the worst typed decimals of the search" + tag, mode, [
                "0.0099999", "0.0099998", "0.0099997", "0.01", "0.0100001", "0.0100002", "1.4523532",
                "1.4523446", "1.4523574", "1.4513692", "1.4513693"]))
        return found

    write_table(os.path.join(SCRIPTS, "accuracy_series.table"),
                ["ZAVROLIN, series mode: li(x) against mpmath at the decimals typed, written by",
                 "reference/gen_logint.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound: 1e-11 relative at every x",
                 "(next to the zero as well)."],
                cases(0, ""))
    write_table(os.path.join(SCRIPTS, "accuracy_integration.table"),
                ["ZAVROLIN, integration mode: li(x) against mpmath at the decimals typed, written by",
                 "reference/gen_logint.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound for its region: 1.3e-6 relative",
                 "below x = 0.01, 5.3e-8 from 0.01 (2.1e-13 absolute next to the zero)."],
                cases(1, ", by integration"))


accuracy_tables()
