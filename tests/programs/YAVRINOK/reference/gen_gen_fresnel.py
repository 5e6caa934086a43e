#!/usr/bin/env python3
"""Reference values of the generalized Fresnel integrals and the expected
results of the YAVRINOK headless-calc scripts, from mpmath.

For the exponent p (p = s, or p = 1/s in the 1/s mode), e = 1/p and
d = pi x^p / 2,

    Ac(x) + i As(x) = e (2/pi)^e exp(i pi e / 2) gammainc(e, 0, -i d),

the integral of u^(e-1) exp(i u) over [0, d] scaled back to t; for s = 1
the closed forms 4/pi sin^2(pi x / 4) and 2/pi sin(pi x / 2). The fixture
and the file scripts convert each input text to a double first, as the
program reads it; the accuracy tables take s and x as the decimals typed
(where the program computes again at a higher precision it takes them so);
values at 30 significant digits (50 digits working precision).

gen_fresnel.txt, the kernel test's fixture; lines:
    gen  s  x  As  Ac      the exponent s
    rec  s  x  As  Ac      the exponent 1/s (s = 1.5, 2, ..., 5)

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result texts of
the calculation cases are printed. The kernel is good to 2e-10 relative (the
readme's bound), to 1e-11 from d = 100 on; a value closer than that to a rounding boundary of its
seventh digit is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/YAVRINOK/reference/gen_gen_fresnel.py
"""
import math
import os
import sys

from mpmath import mp, mpf, exp, gammainc, mpc, nstr, pi, sinpi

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
    if p == 1:
        # the closed forms, exactly 0 at the zeros (x a multiple of 4 for
        # As, an even x for Ac)
        return 4 / pi * sinpi(x / 4) ** 2, 2 / pi * sinpi(x / 2)
    e = 1 / p
    dd = pi * x ** p / 2
    v = e * (2 / pi) ** e * exp(mpc(0, 1) * pi * e / 2) * gammainc(e, 0, mpc(0, -1) * dd)
    return v.imag, v.real


def exponent(s_text, reciprocal):
    s = d(s_text)
    return 1 / s if reciprocal else s


def rel_err(p, x):
    """The kernel's accuracy: the readme's bound, and 1e-11 from d = 100 on,
    where the tail is far below its tolerance."""
    dd = pi * x ** p / 2
    return mpf("1e-11") if dd >= 100 else mpf("2e-10")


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


# The readme's bounds: 2e-10 relative, the exact zeros exactly 0. At s = 1
# both closed forms are taken of x's distance to the nearest multiple of 4
# or 2: relative, 1e-14, for every x > 0, and exactly 0 at their zeros.
def readme_bound(p, x, sine=False):
    if p == 1:
        return mpf("1e-14"), None
    return mpf("2e-10"), None


# The accuracy tables ../scripts/accuracy_s.table and
# ../scripts/accuracy_reciprocal.table: random s and x (seed 103) over the
# whole ranges, dense x where d = pi x^p / 2 is just above 16 (where the
# tail takes over), s = 1 and the ends; each printed value checked against
# mpmath within half a unit of its seventh digit plus the readme's bound.
def accuracy_tables():
    import random
    sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
    from accuracy_lines import bound_text, expect_line, log_uniform, shown_half_unit, typed, write_table
    rng = random.Random(103)

    def case(name, reciprocal, rows):
        script = ["click 109"] if reciprocal else []
        expected = []
        for st, xt in rows:
            assert st is not None and xt is not None and len(st) <= 9 and len(xt) <= 9, (st, xt)
            script += ["paste 101 " + xt, "paste 102 " + st, "click 108", "print 103", "print 104"]
            p = 1 / mpf(st) if reciprocal else mpf(st)
            x = mpf(xt)
            if x == 0:
                expected += ["0E+00", "0E+00"]
                continue
            # the decimals typed: next to a zero their difference from the
            # doubles matters, and the program takes them so there
            for sine, v in zip((True, False), integrals(p, x)):
                rel, a = readme_bound(p, x, sine)
                if v == 0:
                    # an exact zero: 0 itself, or within the absolute bound
                    expected.append("0E+00" if a is None else "~ 0 abs " + bound_text(a))
                    continue
                expected.append(expect_line(v, rel, None if a is None else a + shown_half_unit(v) * abs(v)))
        return (name, script, expected)

    def rx(lo, hi, log_=False):
        while True:
            t = typed(log_uniform(rng, lo, hi) if log_ else rng.uniform(lo, hi), 9)
            if t is not None and lo <= float(t) <= hi:
                return t

    def rs():
        return rx(1, 5)

    def at_d(lo, hi):
        s = rs()
        x = (2 * rng.uniform(lo, hi) / math.pi) ** (1 / float(s))
        return (s, typed(x, 9))

    half = ["1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"]
    s_cases = [
        case("random s and x over the whole ranges", False,
             [(rs(), rx(1e-7, 1000, True) if rng.random() < 0.6 else rx(0, 1000)) for _ in range(150)]),
        case("x from 0 to 5", False, [(rs(), rx(0, 5)) for _ in range(80)]),
        case("d just above 16, where the tail takes over", False,
             [at_d(15.9, 17) for _ in range(60)] + [at_d(17, 25) for _ in range(40)]),
        case("s = 1, the closed forms", False, [("1", rx(0, 1000)) for _ in range(20)] + [("1", "2"), ("1", "4"), ("1", "3")]),
        case("the ends", False, [("5", "1000"), ("1.0000001", "1000"), ("5", "0.0000001"), ("2", "0")]),
    ]
    # s = 1 next to x = 0 and to the other multiples of 4, where As is
    # small because x - 4k is (2 sin^2(pi x / 4) 2/pi, no sign change):
    # x = 1e-7, 2e-7, ... and on past 1e-5, and x - 4k as small as nine
    # characters type it on either side, up to x = 1000; the multiples of 4
    # themselves, where As is 0.
    near = random.Random(75)
    small = ["%.7f" % (k * 1e-7) for k in range(1, 10)] + ["%.7f" % (k * 1e-6) for k in range(1, 10)]
    small += ["0.00001", "0.000011", "0.00002", "0.00005", "0.0001", "0.0003", "0.001", "0.01", "0.1", "0.5"]
    small += ["%.7f" % (near.randint(1, 999) * 1e-7) for _ in range(20)]
    small += [typed(log_uniform(near, 1e-7, 0.1), 9) for _ in range(20)]
    by4 = ["3.9999999", "4.0000001", "4.0000002", "3.9999990", "4.000001", "4.00001", "3.99999", "4.0001",
           "7.9999999", "8.0000001", "12.000001", "99.999999", "100.00001", "996.00001", "999.99999",
           "995.99999", "503.99999", "504.00001", "3.9", "4.1"]
    for _ in range(20):
        k = near.randint(1, 249)
        places = 8 - len(str(4 * k))
        by4.append("%.*f" % (places, 4 * k + near.choice((-1, 1)) * near.randint(1, 99) * 10.0 ** -places))
    zeros = ["4", "8", "12", "500", "996", "1000"]
    s_cases.append(case("s = 1 next to x = 0, As small with x", False, [("1", x) for x in small]))
    s_cases.append(case("s = 1 next to the other multiples of 4 and at them", False,
                        [("1", x) for x in by4 + zeros]))
    write_table(os.path.join(SCRIPTS, "accuracy_s.table"),
                ["YAVRINOK, exponent s: As and Ac against mpmath, written by",
                 "reference/gen_gen_fresnel.py. Each printed value within half a unit of",
                 "its seventh digit plus the readme's bound: 2e-10 relative (1e-14 at",
                 "s = 1), the values at the decimals typed."],
                s_cases)
    r_cases = [
        case("random s and x over the whole range, exponent 1/s", True,
             [(rng.choice(half), rx(1e-7, 1000, True) if rng.random() < 0.6 else rx(0, 1000)) for _ in range(150)]),
        case("x from 0 to 20, exponent 1/s", True, [(rng.choice(half), rx(0, 20)) for _ in range(80)]),
        case("x below 1e-5, exponent 1/s, where the parts cancel", True,
             [(rng.choice(half[1:]), "%.7f" % (rng.randint(1, 99) * 1e-7)) for _ in range(60)]
             + [("5", "0.0000001"), ("4.5", "0.0000001"), ("5", "0.0000013")]),
        case("the ends, exponent 1/s", True, [("5", "1000"), ("1.5", "1000"), ("5", "0.0000001"), ("2", "0")]),
        case("s = 1 with the box checked: the same closed form, next to x = 0 and 4", True,
             [("1", "0.0000001"), ("1", "0.0000002"), ("1", "0.00001"), ("1", "3.9999999"), ("1", "4.0000001"),
              ("1", "4"), ("1", "1")]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_reciprocal.table"),
                ["YAVRINOK, exponent 1/s: As and Ac against mpmath, written by",
                 "reference/gen_gen_fresnel.py. Each printed value within half a unit of",
                 "its seventh digit plus the readme's bound: 2e-10 relative (1e-14 at",
                 "s = 1), the values at the decimals typed."],
                r_cases)


accuracy_tables()
