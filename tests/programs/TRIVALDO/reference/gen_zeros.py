#!/usr/bin/env python3
"""Ci(x) next to its zeros and from 18 to 28, against mpmath at the decimal
typed: scripts/accuracy_zeros.table (calculations by series; an accuracy
table, so that the tabulation-row survey runs its points too),
scripts/accuracy_integration_zeros.table (calculations by integration) and
scripts/rows.table with its rows_*_en.expected.xls (tabulation rows across
a zero, each at the decimal the row shows).

Ci cancels next to each of its zeros: the power series (below 18) and
f sin x - g cos x (from 18) leave an error of their own that is absolute,
so that the closer x lies to a zero, the fewer digits of Ci it leaves; from
18 to about 28 the asymptotic series of f and g are short as well. The
calculations take, for the first 40 zeros and for 40 zeros picked at
random up to 10000, the decimals of nine characters next to the zero on
either side (|Ci| down to about 1e-12) and a few a little farther; and
random x from 18 to 28. By integration: the decimals next to the first
10 zeros and the 40 zeros up to 10000, where Simpson's rule alone left Ci
one or two right digits (the program then takes Ci from the series); the
decimals next to every zero from 5200 to 5300, where the roundings of the
sums add most to what the rule's own estimate of its error misses (up to
5% of it); and the decimals where the survey of every decimal next to the
zeros up to 10000 (compare_builds.py --all-zeros) found Ci by the rule
nearest 1e-4 off, 5259.0263 among them (1.0096e-4 off, and kept by the
rule's estimate alone); and the readme's two examples of Ci taken from the
series there, as the true values rounded. The rows: 1,000 divisions across
the zeros near 0.6165 and 18.9257 (rows of up to ten places) and from 18
to 28.1.

Each expected value is mpmath's ci (and si) at the decimal typed or shown,
40 digits: a calculation line "~ TRUE rel BOUND" (half a unit of the
seventh digit plus the readme's bound: 3e-11 relative by series; by
integration 2e-14 for Si and 1e-4 for Ci), a row the true value rounded to
seven digits; a value within 3e-11 relative of a rounding boundary of its
seventh digit is refused by series (no line, or the script stops).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TRIVALDO/reference/gen_zeros.py
"""
import os
import random
import sys

from mpmath import mp, mpf, ci, si, findroot, pi

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import bound_text, expect_line, shown_half_unit, write_table  # noqa: E402
from calc_texts import Rounded, signed_etext, write_rows_tables  # noqa: E402
from mpmath import log10  # noqa: E402

REL = mpf("3e-11")
# Decimals where Ci by the rule comes nearest 1e-4 off, found by the survey
# of every decimal next to the zeros up to 10000 (compare_builds.py
# --all-zeros): kept by the rule, the worst 8.0e-5 off at 5133.3626; at the
# others the rule's error of 0.9e-4 to 1e-4 was kept by an estimate without
# a margin (5259.0263, 1.0096e-4 off, lies in the band from 5200 to 5300).
EDGE = ["3917.5663", "6908.3624", "6993.1854", "3829.6017", "373.8522",
        "5133.3626", "5428.6723", "882.78867", "4957.4334"]
# The integration mode next to the zeros: Si within 2e-14 relative; Ci where
# Simpson's rule would leave it fewer than four right digits from the series
# mode, so that it is within 1e-4 relative.
INTEGRATION_SI_REL = mpf("2e-14")
INTEGRATION_CI_REL = mpf("1e-4")
rng = random.Random(8413)


def ci_zero(k):
    """The k-th zero of Ci (k >= 1): from (k - 1) pi + 1 / ((k - 1) pi)."""
    if k <= 2:
        return findroot(ci, [mpf("0.6165"), mpf("3.3842")][k - 1])
    g = (k - 1) * pi
    return findroot(ci, g + 1 / g)


def places(z):
    """The decimals a nine-character text of z holds."""
    return 9 - len(str(int(z))) - 1


def near(z, steps):
    """The decimals of nine characters steps units of the last place from the
    one just below z."""
    n = places(z)
    unit = mpf(10) ** -n
    below = int(mp.floor(z / unit))
    out = []
    for s in steps:
        v = (below + s) * unit
        t = mp.nstr(v, 30, min_fixed=-100, max_fixed=100)
        whole, _, frac = t.partition(".")
        frac = (frac + "0" * n)[:n]
        t = whole + ("." + frac if n > 0 else "")
        t = t.rstrip("0").rstrip(".") if "." in t else t
        out.append(t)
    return out


def integration_ci_line(c):
    """The expected line of Ci by integration: half a unit of the seventh
    digit plus 1e-4 relative, the bound rounded up by less than 1e-7 (the
    usual tenth of 1e-4 would let 1.0096e-4 pass)."""
    return "~ %s rel %s" % (mp.nstr(c, 17, min_fixed=1, max_fixed=0),
                            bound_text(shown_half_unit(c) + INTEGRATION_CI_REL, mpf("1e-7")))


def readme_case():
    """The readme's examples of the integration mode where Ci is the series':
    the true values rounded."""
    script, expected = ["click 108"], []
    for xt in ["1379.1599", "5259.0263"]:
        x = mpf(xt)
        script += ["paste 101 " + xt, "click 107", "print 102", "print 103"]
        expected += [expect_line(si(x), INTEGRATION_SI_REL), signed_etext(ci(x), False, REL)]
    return ("by integration, the readme's Ci(1379.1599) = 2.431594E-12 and Ci(5259.0263) = 1.472031E-09",
            script, expected)


def off_boundary(v):
    return Rounded(log10(abs(v))).off_boundary()


def calc_case(name, xs, integration=False):
    script, expected = (["click 108"] if integration else []), []
    for xt in xs:
        assert len(xt) <= 9, xt
        x = mpf(xt)
        s, c = si(x), ci(x)
        if integration:
            # Si within 2e-14 relative; Ci with four right digits at least.
            script += ["paste 101 " + xt, "click 107", "print 102", "print 103"]
            expected += [expect_line(s, INTEGRATION_SI_REL), integration_ci_line(c)]
            continue
        if off_boundary(s) <= REL or off_boundary(c) <= REL:
            continue
        script += ["paste 101 " + xt, "click 107", "print 102", "print 103"]
        expected += [expect_line(s, REL), expect_line(c, REL)]
    return (name, script, expected)


def tables():
    first = [ci_zero(k) for k in range(1, 41)]
    far = [ci_zero(k) for k in sorted(rng.sample(range(41, 3183), 40))]
    cases = [
        calc_case("the nine-character decimals next to the first 40 zeros of Ci",
                  [t for z in first for t in near(z, [0, 1])]),
        calc_case("a few units of the last place from the first 40 zeros",
                  [t for z in first for t in near(z, [rng.choice([-30, -4, 5, 31])])]),
        calc_case("next to 40 zeros of Ci up to 10000", [t for z in far for t in near(z, [0, 1])]),
        calc_case("x from 18 to 28, where the asymptotic series are short",
                  ["%.6f" % rng.uniform(18, 28) for _ in range(120)]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_zeros.table"),
                ["TRIVALDO, series mode: Si(x) and Ci(x) next to the zeros of Ci and from 18",
                 "to 28, against mpmath at the decimal typed, written by reference/gen_zeros.py.",
                 "Each printed value within half a unit of its seventh digit plus 3e-11",
                 "relative of the true value (the readme's bound)."],
                cases)
    # The zeros lie (k - 1) pi + 1 / ((k - 1) pi) apart from the first two.
    band = [z for z in (ci_zero(k) for k in range(1650, 1700)) if 5200 < z < 5300]
    cases = [
        calc_case("by integration, the nine-character decimals next to 40 zeros up to 10000",
                  [t for z in first[:10] + far for t in near(z, [0, 1])], True),
        calc_case("by integration, the nine-character decimals next to every zero from 5200 to 5300",
                  [t for z in band for t in near(z, [0, 1])], True),
        calc_case("by integration, decimals next to zeros where Ci by the rule is nearest 1e-4 off",
                  EDGE, True),
        readme_case(),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_integration_zeros.table"),
                ["TRIVALDO, integration mode: Si(x) and Ci(x) next to the zeros of Ci,",
                 "against mpmath at the decimal typed, written by reference/gen_zeros.py.",
                 "Each printed value within half a unit of its seventh digit plus the",
                 "readme's bound: Si 2e-14 relative, Ci 1e-4 relative (four right digits;",
                 "where the rule would leave fewer, Ci is the series')."],
                cases)


HEADING = ["SINE INTEGRAL AND COSINE INTEGRAL", " - calculation by series expansion -", "", " x\t Si(x)\t Ci(x)"]
ROWS = [
    ("rows_zero1", "0.6165052", "0.6165057", "across the first zero of Ci, rows of up to ten places"),
    ("rows_zero7", "18.925747", "18.925748", "across the zero near 18.9257, rows of up to ten places"),
    ("rows_18_28", "18", "28.1", "18 to 28.1, where the asymptotic series are short"),
]


def row_values(x):
    m = mpf(str(x))
    return [signed_etext(si(m), True, REL), signed_etext(ci(m), True, REL)]


def rows():
    write_rows_tables(SCRIPTS, ["# TRIVALDO: tabulation rows across zeros of Ci and from 18 to 28, each value",
                                "# at the decimal the row shows. The files' bytes: rows_*_en.expected.xls,",
                                "# written by reference/gen_zeros.py (mpmath at each row's decimal, rounded",
                                "# to seven digits)."],
                      HEADING, ROWS, row_values, 111, 110)


if __name__ == "__main__":
    tables()
    rows()
