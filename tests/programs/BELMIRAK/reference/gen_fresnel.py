#!/usr/bin/env python3
"""Reference values of the Fresnel integrals and the expected results of the
BELMIRAK headless-calc scripts, from mpmath.

Each argument text is converted to a double first, as the program reads it;
values at 30 significant digits (50 digits working precision).

fresnel.txt, the kernel test's fixture; lines:
    x      x  As(x)  Ac(x)            the integrals (fresnels, fresnelc)
    trap   x  As_T(x)  Ac_T(x)        the integration mode's own trapezoid
                                      sums (1000 intervals a piece, pieces
                                      between the zeros of the integrand,
                                      the early stop), carried out in 30
                                      digits

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading and the method line in Shift-JIS) go into ../scripts/, and
the result texts of the calculation cases are printed. Series results are
the true values (the series is good to 1e-9, the power series summed again
at a higher precision where it cancels, and to 1e-12 from x = 10 on); a
value closer than that to a rounding boundary of its seventh digit is
refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/BELMIRAK/reference/gen_fresnel.py
"""
import os
import sys

from mpmath import mp, mpf, fresnelc, fresnels, fsum, log10, nstr, pi, sin, cos, sqrt

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, etext, tab_points, trimmed_real, write_crlf  # noqa: E402

PI = mpf(3.141592653589793)


def n30(v):
    return nstr(v, 30)


def piece(f, a, b):
    """The trapezoid rule of 1000 intervals over [a, b]."""
    h = (b - a) / 1000
    return h / 2 * (f(a) + f(b) + 2 * fsum(f(a + k * h) for k in range(1, 1000)))


def trap_as(x):
    f = lambda t: sin(PI * t * t / 2)
    m = 0
    while not (sqrt(2 * m) >= x):
        m += 1
    i = m - 1
    if i <= 0:
        return piece(f, 0, x)
    total, last = mpf(0), mpf(0)
    for j in range(1, i + 1):
        total += piece(f, sqrt(2 * (j - 1)), sqrt(2 * j))
        if abs(total - last) < mpf("1e-10"):
            return total
        last = total
    return total + piece(f, sqrt(2 * i), x)


def trap_ac(x):
    f = lambda t: cos(PI * t * t / 2)
    m = 0
    while not (sqrt(2 * m + 1) >= x):
        m += 1
    if m == 0:
        return piece(f, 0, x)
    total, last = piece(f, 0, 1), mpf(0)
    for j in range(1, m):
        total += piece(f, sqrt(2 * (j - 1) + 1), sqrt(2 * j + 1))
        if abs(total - last) < mpf("1e-10"):
            return total
        last = total
    return total + piece(f, sqrt(2 * (m - 1) + 1), x)


def text(v, tab=False, rel_err=mpf("2e-9")):
    """The unsigned program's text of v >= 0: "0E+00" ("0.000000E+00" while
    tabulating) for zero, else the E-notation without a leading blank."""
    if v == 0:
        return "0.000000E+00" if tab else "0E+00"
    return etext(log10(v), tab, rel_err / mpf(2.302585) + mpf("1e-15"))


FIXTURE = ["# x x As(x) Ac(x) | trap x As_T(x) Ac_T(x)   (mpmath, 30 digits)"]
XS = ["1e-10", "1e-5", "0.001", "0.1", "0.5", "1", "1.4142135", "2", "2.5", "3", "3.5", "3.8999",
      "3.9", "4", "5", "7.5", "10", "20", "50", "100", "199.99", "200", "333.3", "500", "999.9",
      "1000"]
for t in XS:
    x = d(t)
    FIXTURE.append(" ".join(("x", t, n30(fresnels(x)), n30(fresnelc(x)))))
TRAPS = ["0.001", "0.5", "1", "1.4142135", "1.5", "2.5", "5"]
with mp.workdps(30):
    for t in TRAPS:
        x = d(t)
        FIXTURE.append(" ".join(("trap", t, n30(trap_as(x)), n30(trap_ac(x)))))
with open(os.path.join(HERE, "fresnel.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")


def series_error(x):
    """The series mode's relative error bound, as the kernel test measures
    it: the power series to 1e-9 below 3.9, the auxiliary sums to 1e-10
    up to 10 and 1e-12 beyond."""
    return mpf("1e-9") if x < 3.9 else mpf("1e-10") if x < 10 else mpf("1e-12")


def series_mode(x_text, tab=False):
    x = d(x_text)
    err = series_error(x)
    return text(fresnels(x), tab, err), text(fresnelc(x), tab, err)


print("# series mode: x -> As(x) Ac(x)")
for t in ["0.5", "1", "3.9", "1000", "2", "10"]:
    print("series", t, *series_mode(t))
print("# integration mode (the rule's own sums): x -> As(x) Ac(x)")
with mp.workdps(30):
    for t in ["0.5", "1", "1.4142135"]:
        x = d(t)
        print("integration", t, text(trap_as(x), False, mpf("1e-12")), text(trap_ac(x), False, mpf("1e-12")))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "FRESNEL INTEGRALS", True: "フレネル積分"}
METHOD = {False: " - calculation by series expansion -", True: " - 級数展開による計算 -"}
COLUMNS = " x\t As(x)\t Ac(x)"

for jpn, lang in ((False, "en"), (True, "ja")):
    s, c = series_mode("2")
    write("save_x2_%s.expected.txt" % lang, [HEAD[jpn], "   x = 2", "   As(x) = " + s, "   Ac(x) = " + c])
    s, c = series_mode("0.5")
    write("save_x05_%s.expected.txt" % lang, [HEAD[jpn], "   x = 0.5", "   As(x) = " + s, "   Ac(x) = " + c])
    # The default tabulation: 0 to 100 in 100 divisions.
    rows = []
    for x in tab_points(0.0, 100.0, 100):
        rows.append("\t".join((trimmed_real(x),) + series_mode(repr(x), True)))
    write("tab_%s.expected.xls" % lang, [HEAD[jpn], METHOD[jpn], "", COLUMNS] + rows)
    # 1.5 to 2.5 in 10 divisions: points that are not whole numbers.
    rows = []
    for x in tab_points(1.5, 2.5, 10):
        rows.append("\t".join((trimmed_real(x),) + series_mode(repr(x), True)))
    write("tab_frac_%s.expected.xls" % lang, [HEAD[jpn], METHOD[jpn], "", COLUMNS] + rows)


# The readme's bounds, relative: the series mode below 3.9 (where the power
# series, which cancels from about 2.7, is summed again at a higher
# precision) and from 3.9; the trapezoid.
SERIES_BELOW = [(3.9, mpf("1e-9"))]
SERIES_ABOVE = mpf("1e-9")
TRAPEZOID = mpf("2e-6")


def readme_bound(mode, x):
    if mode == 1:
        return TRAPEZOID
    for top, b in SERIES_BELOW:
        if x < top:
            return b
    return SERIES_ABOVE


# The accuracy tables ../scripts/accuracy_series.table and
# ../scripts/accuracy_integration.table: random x (seed 101) over each
# mode's range, dense x next to the switch at 3.9 where the power series
# cancels, and the ends; each printed value checked against mpmath within
# half a unit of its seventh digit plus the readme's bound for its region.
def accuracy_tables():
    import random
    from accuracy_lines import expect_line, log_uniform, typed, write_table
    rng = random.Random(101)

    def case(name, mode, xs):
        script = ["click 108"] if mode == 1 else []
        expected = []
        for xt in xs:
            assert xt is not None and len(xt) <= 9, xt
            script += ["paste 101 " + xt, "click 107", "print 102", "print 103"]
            x = d(xt)
            if x == 0:
                expected += ["0E+00", "0E+00"]
            else:
                b = readme_bound(mode, float(x))
                expected += [expect_line(fresnels(x), b), expect_line(fresnelc(x), b)]
        return (name, script, expected)

    def rx(lo, hi, log=False):
        while True:
            t = typed(log_uniform(rng, lo, hi) if log else rng.uniform(lo, hi), 9)
            if t is not None and lo <= float(t) <= hi:
                return t

    series = [
        case("random x over the whole range", 0,
             [rx(1e-7, 1000, True) if rng.random() < 0.6 else rx(0, 1000) for _ in range(150)]),
        case("x from 0 to 10", 0, [rx(0, 10) for _ in range(100)]),
        case("x from 3 to 3.9, where the power series cancels", 0, [rx(3, 3.9) for _ in range(100)]
             + ["3.8999", "3.89999", "3.8999999"]),
        case("next to x = 3.9, where the asymptotic sums take over", 0, [rx(3.89, 3.91) for _ in range(40)] + ["3.9"]),
        case("the ends", 0, ["0", "0.0000001", "1000", "999.99999"]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_series.table"),
                ["BELMIRAK, series mode: As(x) and Ac(x) against mpmath, written by",
                 "reference/gen_fresnel.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound for its region."],
                series)
    integration = [
        case("random x, by integration", 1, [rx(1e-7, 200, True) for _ in range(60)] + [rx(0, 200) for _ in range(10)]),
        case("x from 0 to 10, by integration", 1, [rx(0, 10) for _ in range(60)]),
        case("x from 1 to 3, by integration, where the trapezoid errs most", 1, [rx(1, 3) for _ in range(60)]),
        case("the ends, by integration", 1, ["0", "0.0000001", "200"]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_integration.table"),
                ["BELMIRAK, integration mode: As(x) and Ac(x) against mpmath, written by",
                 "reference/gen_fresnel.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound, 2e-6 relative."],
                integration)


accuracy_tables()
