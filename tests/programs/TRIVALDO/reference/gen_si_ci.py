#!/usr/bin/env python3
"""Reference values of the sine and cosine integrals Si(x) and Ci(x), and the
expected results of the TRIVALDO headless-calc scripts, from mpmath.

Each argument text is converted to a double first, as the program reads it;
values at 30 significant digits (50 digits working precision).

si_ci.txt, the kernel test's fixture; lines:
    sc  x  Si(x)  Ci(x)

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading and the method line in Shift-JIS) go into ../scripts/, and
the two result texts the program must show for each calculation case of the
script tables are printed, in the program's signed E-notation (seven
significant digits, trailing zeros dropped; six decimals and a blank before
a non-negative value while tabulating). The methods' errors, as the kernel
test measures them: the series mode's Si to 3e-11 relative and its Ci to an
absolute 2e-11 below 18, 2e-10 from 18 to 21 (the auxiliary bounds just past
their switch point), 2e-12 up to 25, 1e-13 up to 30 and 1e-16 above (the means of the bounds
are then good to the last bits of f and g); the integration mode's
Si to 2e-14 relative and its Ci to an absolute 3e-13. A case whose seventh
digit lies too close to a rounding boundary for that error is refused. The
accuracy tables hold the series mode to the readme's 3e-11 relative for Si
and Ci at the decimal typed (the program sums again at a higher precision
where the double sums leave more).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TRIVALDO/reference/gen_si_ci.py
"""
import os
import sys

from mpmath import mp, mpf, si, ci, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, FixtureLines, signed_etext  # noqa: E402
from series_pair import print_mode_cases, write_series_files  # noqa: E402

FIXTURE = FixtureLines(["# sc x Si(x) Ci(x)   (mpmath, 30 digits)"])
xs = ["1e-10", "1e-7", "0.001", "0.1", "0.5", "0.6165", "0.6165054856207162", "1", "2", "3",
      "3.141592653589793", "4", "5", "7.5", "10", "12.5", "15", "17", "17.99", "18", "18.5",
      "20", "21", "25", "30", "50", "75", "100", "250", "500", "1000", "1001", "2000",
      "3333.3", "5000", "9999.5", "10000"]
for t in xs:
    x = d(t)
    FIXTURE.append("sc %s %s %s" % (t, nstr(si(x), 30), nstr(ci(x), 30)))
FIXTURE.write(os.path.join(HERE, "si_ci.txt"))


def signed_text(v, tab, abs_err):
    """The signed E-notation of v, given the method's absolute error."""
    return signed_etext(v, tab, abs_err / abs(v) if v else mpf(0))


def series_mode(x_text, tab=False):
    x = d(x_text)
    if x < 18:
        ci_err = mpf("2e-11")
    elif x < 21:
        ci_err = mpf("2e-10")
    elif x < 25:
        ci_err = mpf("2e-12")
    elif x < 30:
        ci_err = mpf("1e-13")
    else:
        ci_err = mpf("1e-16")
    return (signed_text(si(x), tab, si(x) * mpf("3e-11")), signed_text(ci(x), tab, ci_err))


def integration_mode(x_text):
    x = d(x_text)
    return (signed_text(si(x), False, si(x) * mpf("2e-14")), signed_text(ci(x), False, mpf("3e-13")))


CASES_SERIES = ["0.0000001", "0.5", "18", "10000", "2", "17.99"]
CASES_INTEGRATION = ["0.0000001", "0.5", "4", "100", "1000", "10000"]

print_mode_cases("Si(x) Ci(x)", series_mode, integration_mode, CASES_SERIES, CASES_INTEGRATION)

HEAD = {False: "SINE INTEGRAL AND COSINE INTEGRAL", True: "正弦積分・余弦積分"}
# The saves of x = 2 and 0.5; the presets 1 to 1001 in 1000 divisions: x =
# 1, 2, ..., 1001; the Esc case in English.
write_series_files(SCRIPTS, series_mode, HEAD, ("Si(x)", "Ci(x)"), (("2", "x2"), ("0.5", "x05")),
                   (1.0, 1001.0, 1000), ("en",))


# The readme's bounds: in the series mode Si and Ci within 3e-11 relative
# (where the double sums leave more, the program sums them again at a
# higher precision); in the integration mode Si relative, Ci absolute (it
# has zeros).
SERIES_REL = mpf("3e-11")
INTEGRATION_SI_REL = mpf("2e-14")
INTEGRATION_CI_ABS = mpf("3e-13")
CI_ZEROS = ["0.6165054856207162", "3.384180422551186", "6.427047744254843", "9.531701941896697",
            "12.65563312693883", "15.79097294963002", "18.92574773993893", "22.06262127473006",
            "25.20010520730034", "28.33725963658298"]


# The accuracy tables ../scripts/accuracy_series.table and
# ../scripts/accuracy_integration.table: random x (seed 112) over the whole
# range, dense x at the switch at 18 and next to the zeros of Ci, the ends;
# each printed value checked against mpmath within half a unit of its
# seventh digit plus the readme's bound (series mode: relative, at the
# decimal typed; integration mode: Si relative, Ci absolute).
def accuracy_tables():
    import random
    from accuracy_lines import expect_line, log_uniform, shown_half_unit, typed, write_table
    rng = random.Random(112)

    def case(name, mode, xs):
        script = ["click 108"] if mode == 1 else []
        expected = []
        for xt in xs:
            assert xt is not None and len(xt) <= 9, xt
            script += ["paste 101 " + xt, "click 107", "print 102", "print 103"]
            if mode == 0:
                # At the decimal typed: Si and Ci within SERIES_REL.
                x = mpf(xt)
                c = ci(x)
                expected += [expect_line(si(x), SERIES_REL), expect_line(c, SERIES_REL)]
                continue
            x = d(xt)
            # Ci: the absolute bound plus half a unit of the printed seventh
            # digit.
            c = ci(x)
            expected += [expect_line(si(x), INTEGRATION_SI_REL),
                         expect_line(c, mpf("1e-15"), INTEGRATION_CI_ABS + shown_half_unit(c) * abs(c))]
        return (name, script, expected)

    def rx(lo, hi, log=False):
        while True:
            t = typed(log_uniform(rng, lo, hi) if log else rng.uniform(lo, hi), 9)
            if t is not None and lo <= float(t) <= hi:
                return t

    def near_zeros(n, width):
        out = []
        for _ in range(n):
            z = float(rng.choice(CI_ZEROS))
            out.append(rx(z - width, z + width))
        return out

    def cases(mode, tag):
        return [
            case("random x over the whole range" + tag, mode,
                 [rx(1e-7, 10000, True) if rng.random() < 0.6 else rx(0, 10000) for _ in range(150)]),
            case("x from 0 to 30" + tag, mode, [rx(0, 30) for _ in range(100)]),
            case("next to x = 18, where the series mode changes to the auxiliary functions" + tag, mode,
                 [rx(17.9, 18.1) for _ in range(40)] + ["18"]),
            case("next to the zeros of Ci" + tag, mode, near_zeros(60, 1e-3) + near_zeros(30, 1e-6)),
            case("the ends" + tag, mode, ["0.0000001", "10000", "9999.9999"]),
        ]

    write_table(os.path.join(SCRIPTS, "accuracy_series.table"),
                ["TRIVALDO, series mode: Si(x) and Ci(x) against mpmath, written by",
                 "reference/gen_si_ci.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound: Si and Ci 3e-11 relative, at the",
                 "decimal typed."],
                cases(0, ""))
    write_table(os.path.join(SCRIPTS, "accuracy_integration.table"),
                ["TRIVALDO, integration mode: Si(x) and Ci(x) against mpmath, written by",
                 "reference/gen_si_ci.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound: Si 2e-14 relative, Ci 3e-13",
                 "absolute."],
                cases(1, ", by integration"))


accuracy_tables()
