#!/usr/bin/env python3
"""Reference values of the normal distribution integral for the QUEVARLO tests.

Nq(x) = erfc(x / sqrt 2) and its percentage point (the x with Nq(x) = p),
from mpmath at 40 significant digits, in two forms:
  - the true values;
  - the values the program's method gives in exact arithmetic (above
    p = 0.9 the percentage point is solved on 1 - p to 1e-12, so its text
    is the true point's): the
    trapezoid rule with trunc((3 - x) * 2000) panels (at least 100) up to 3,
    the continued fraction of the tail factor stopped where two convergents
    differ by at most 1e-10, and the decimal search (x = 0, 10, 20, ..., a
    tenth of the step after each overshoot, relative tolerance 1e-8) run in
    IEEE doubles on those values. The method is knowingly less accurate than
    the true value (the trapezoid: up to about 1e-7 relative near x = 2.5),
    so the texts the program shows come from this form.
The texts are the result formatter's E-notation (mantissa "%-15.6f" stripped,
signed exponent of two digits or more; six decimals while tabulating).

Writes normal.txt (the rows below) beside this script, and the files the
Save and Tabulation script tables expect (../scripts/*.expected.*). Rows of
normal.txt:
    nq X LOG10_TRUE LOG10_METHOD TEXT TEXT_TABULATING
    cf X STEPS F_METHOD F_TRUE          (F_METHOD 0: no convergence)
    pp P X_TRUE X_METHOD TEXT TEXT_TABULATING
    pn P X_TRUE TEXT TEXT_TABULATING     (above 0.9, solved on 1 - p)
    trials P X0 X1 X2 ...               (the first points the search tries)
Each row is checked for a near tie (a trial of the search or a rounded digit
closer to its boundary than the program's own rounding could decide); the
script stops rather than write a doubtful row.

It also writes the accuracy tables ../scripts/accuracy_nq.table and
../scripts/accuracy_percentage.table: random points (seed 102) over the
whole ranges and dense ones where the method changes (x = 3, the
trapezoid's worst near 2.44, p = 0.9 and 0.99, p next to 1), each printed
value checked against the true one within the bounds the readme states.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/QUEVARLO/reference/gen_normal.py
"""
import functools
import math
import os
import random
import re
import sys

from mpmath import mp, mpf, erf, erfc, erfinv, exp, sqrt, log10, findroot, nstr, pi as PI_TRUE

mp.dps = 40

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import tab_points, trimmed_real, write_crlf  # noqa: E402
from accuracy_lines import expect_line, log_uniform, typed, write_table  # noqa: E402
SCRIPTS = os.path.join(HERE, "..", "scripts")
HEADINGS = {"en": "NORMAL DISTRIBUTION INTEGRAL".encode(), "ja": "正規分布積分".encode("cp932")}

# The double constants of the method.
INV_SQRT2 = mpf(0.7071067811865475)
SQRT2 = mpf(1.4142135623730951)
PI = mpf(3.141592653589793)
CF_TOL = mpf(1e-10)

NQ_ARGS = ["1e-6", "0.001", "0.1", "0.25", "0.5", "0.674489750196", "1", "1.5",
           "1.959963984540054", "2", "2.5", "2.99", "2.999", "3", "3.0001", "3.001",
           "3.01", "3.5", "4", "5", "6", "7.5", "10", "15", "20", "21.3", "30",
           "37.5", "50", "75", "99.9", "100", "161.2"]
CF_ARGS = ["0.05", "0.1", "0.2", "0.5", "1", "2", "3", "3.0001", "5", "10", "30", "100"]
PN_ARGS = ["0.99999999", "0.9999999", "0.999995", "0.999", "0.99000001", "0.999999995",
           "0.9999999999999999"]
PP_ARGS = ["0.999", "0.9", "0.5", "0.3", "0.1", "0.05", "0.01", "1e-3", "1e-5",
           "1e-10", "1e-20", "1e-50", "1e-100"]


def true_nq(x):
    return erfc(x / sqrt(2))


def tail_cf(x):
    """(convergent, steps) of the continued fraction by its stop rule; 0 on failure."""
    z = x * INV_SQRT2
    p_prev, p, q_prev, q = mpf(1), mpf(0), mpf(0), mpf(1)
    f_prev = mpf(0)
    for n in range(1, 10000):
        a = 1 if n == 1 else n - 1
        b = 2 * z if n % 2 == 1 else z
        p_next = b * p + a * p_prev
        q_next = b * q + a * q_prev
        if q_next == 0:
            return mpf(0), n
        p_prev, q_prev, p, q = p / q_next, q / q_next, p_next / q_next, mpf(1)
        if n == 9999:
            return mpf(0), n
        diff = abs(p - f_prev)
        if abs(diff - CF_TOL) < mpf(1e-25):
            sys.exit("near tie in the continued fraction at x = %s" % x)
        if diff <= CF_TOL:
            return p, n
        f_prev = p
    return mpf(0), 9999


F3 = tail_cf(mpf(3))[0]


def method_nq(x):
    """Nq(x) by the program's method in exact arithmetic; x an exact double."""
    if x == 0:
        return mpf(1)
    if x > 3:
        f = tail_cf(x)[0]
        return 2 / sqrt(PI) * exp(-x * x / 2) * f
    integral = mpf(0)
    if x < 3:
        # The width and the panel count as the 80-bit format rounds them.
        with mp.workprec(64):
            width = mpf(3) - x
            n = int(mp.floor(width * 2000))
        n = max(n, 100)
        h = width / n
        s = mpf(0)
        for i in range(n + 1):
            t = x + i * h
            g = exp(-t * t / 2)
            s += g if i in (0, n) else 2 * g
        integral = h * s / 2
    tail = SQRT2 * F3 * exp(mpf(-4.5))
    return sqrt(2 / PI) * (integral + tail)


def format_result(L, tabulating):
    """The result formatter on a decimal logarithm L (a double)."""
    f, k = math.modf(L)
    if f < 0:
        f += 1
        k -= 1

    def mantissa(m):
        field = "%-15.6f" % m
        if math.floor(m) == m:
            return field[:field.index(".")]
        return field.rstrip(" 0")

    m = 10.0 ** f
    text = mantissa(m)
    # A mantissa this close to a rounding boundary could go either way.
    scaled = m * 1e6
    if abs(scaled - math.floor(scaled) - 0.5) < 1e-5 and math.floor(m) != m:
        sys.exit("near tie in the mantissa of L = %r" % L)
    if abs(float(text)) >= 10:
        text = mantissa(float(text) * 0.1)
        k += 1
    if text.endswith("."):
        text = text[:-1]
    k = int(k)
    if 0 <= k <= 9:
        expo = "+0%d" % k
    elif -9 <= k <= -1:
        expo = "-0%d" % -k
    elif k > 0:
        expo = "+%d" % k
    else:
        expo = "%d" % k
    if tabulating:
        if len(text) == 1:
            text += ".000000"
        text = text.ljust(8, "0")
    return text + "E" + expo


@functools.lru_cache(maxsize=None)
def method_log10(x):
    """do_log10_nq: the double handed to the formatter."""
    return float(log10(method_nq(mpf(x))))


def search(p):
    """The decimal search on the method's Nq; returns (x, trials)."""
    x, step, x_prev = 0.0, 10.0, 0.0
    trials = []
    for _ in range(40001):
        trials.append(x)
        L = method_log10(x)
        r = (10.0 ** L - p) / p
        if abs(abs(r) - 1e-8) < 1e-12:
            sys.exit("near tie in the search for p = %r at x = %r" % (p, x))
        if r > 1e-8:
            x_prev = x
            x = x + step
        elif r < -1e-8:
            step = step * 0.1
            x = x_prev + step
        else:
            return x, trials
    sys.exit("search did not converge for p = %r" % p)


def nq_texts(x):
    if x == 0:
        return "1E+00", "1.000000E+00"
    L = method_log10(x)
    return format_result(L, False), format_result(L, True)


def pp_texts(p):
    if p == 1:
        return "0E+00", "0.000000E+00"
    if p > 0.9:
        # solved on 1 - p by the error function's series: the true point
        L = float(log10(true_point(repr(p))))
        return format_result(L, False), format_result(L, True)
    x, _ = search(p)
    if x <= 0:
        return "ERROR", "ERROR"
    L = math.log10(x)
    return format_result(L, False), format_result(L, True)


def true_point(p):
    # At the decimal p stands for where it has at most twelve places, as the
    # program takes it; a longer one only at its double.
    p = mpf(p) if re.fullmatch(r"\d*\.?\d{0,12}", str(p)) else mpf(float(p))
    if p > 0.5:
        # near 1 the root of log10 Nq is flat; erf(x/sqrt 2) = 1 - p instead
        return findroot(lambda x: erf(x / sqrt(2)) - (1 - p), (1 - p) * sqrt(PI_TRUE / 2))
    return findroot(lambda x: log10(true_nq(x)) - log10(p), mpf(1))


def result_file(lang, mode, typed):
    """The .txt file of a Calculation; typed: the input as typed."""
    if mode == 0:
        x = float(typed)
        return [HEADINGS[lang], b"   x = " + trimmed_real(x).encode(),
                b"   Nq(x) = " + nq_texts(x)[0].encode()]
    return [HEADINGS[lang], b"   Nq(x) = " + typed.encode(),
            b"   x = " + pp_texts(float(typed))[0].encode()]


def tabulation_file(lang, mode, lo, hi, n):
    """The .xls file of a Tabulation."""
    lines = [HEADINGS[lang], b""]
    if mode == 0:
        lines.append(b" x\t Nq(x)")
        rows = [(trimmed_real(x), nq_texts(x)[1]) for x in tab_points(lo, hi, n)]
    else:
        lines.append(b" Nq(x)\t x")
        rows = [("%14.6E" % p, pp_texts(p)[1]) for p in tab_points(lo, hi, n)]
    return lines + [(a + "\t" + b).encode() for a, b in rows]


def main():
    lines = ["# Normal distribution integral, mpmath at 40 digits; see gen_normal.py."]
    for a in NQ_ARGS:
        x = mpf(float(a))
        lines.append("nq %s %s %s %s %s" % (a, nstr(log10(true_nq(x)), 30),
                                            nstr(log10(method_nq(x)), 30), *nq_texts(float(a))))
    for a in CF_ARGS:
        x = mpf(float(a))
        f, steps = tail_cf(x)
        z = x / sqrt(2)
        true_f = sqrt(PI) / 2 * exp(z * z) * erfc(z)
        lines.append("cf %s %d %s %s" % (a, steps, nstr(f, 30), nstr(true_f, 30)))
    for a in PP_ARGS:
        x, _ = search(float(a))
        lines.append("pp %s %s %s %s %s" % (a, nstr(true_point(a), 30), repr(x), *pp_texts(float(a))))
    for a in PN_ARGS:
        lines.append("pn %s %s %s %s" % (a, nstr(true_point(a), 30), *pp_texts(float(a))))
    _, trials = search(1e-100)
    lines.append("trials 1e-100 " + " ".join(repr(t) for t in trials[:16]))
    with open(os.path.join(HERE, "normal.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")

    # The files of the Save and Tabulation script tables (scripts/*.table).
    for name, lang, mode, typed in (("save_x_en", "en", 0, "0.5"), ("save_x_ja", "ja", 0, "100"),
                                    ("save_p_en", "en", 1, "1e-5"), ("save_p_ja", "ja", 1, "0.50")):
        write_crlf(os.path.join(SCRIPTS, name + ".expected.txt"), result_file(lang, mode, typed))
    for name, lang, mode, lo, hi, n in (("tab_x_en", "en", 0, 0.0, 10.0, 10),
                                        ("tab_x_ja", "ja", 0, 0.0, 10.0, 10),
                                        ("tab_p_en", "en", 1, 0.3, 1.0, 10),
                                        ("tab_p_ja", "ja", 1, 0.3, 1.0, 10),
                                        ("tab_p_presets", "en", 1, 0.1, 1.0, 10)):
        write_crlf(os.path.join(SCRIPTS, name + ".expected.xls"), tabulation_file(lang, mode, lo, hi, n))

    accuracy_tables()


def true_point_any(P):
    """The true point for any p in range (erfinv at enough digits for 1 - p)."""
    with mp.workdps(140):
        return +(sqrt(2) * erfinv(1 - mpf(P)))


def accuracy_tables():
    rng = random.Random(102)
    # The readme's bounds: Nq by the trapezoid up to 3, the continued
    # fraction beyond; the point by the search up to 0.9, by the series
    # above.
    def nq_bound(x):
        return mpf("1.1e-7") if x < 3 else mpf("5e-10")

    def pp_bound(p):
        return mpf("1e-7") if p <= 0.9 else mpf("1e-12")

    def nq_case(name, xs):
        script, expected = [], []
        for x in xs:
            assert len(x) <= 9, x
            script += ["paste 101 " + x, "click 106", "print 102"]
            v = float(x)
            expected.append("1E+00" if v == 0 else expect_line(true_nq(mpf(v)), nq_bound(v)))
        return (name, script, expected)

    def pp_case(name, ps):
        script, expected = ["click 107"], []
        for p in ps:
            assert len(p) <= 9, p
            script += ["paste 101 " + p, "click 106", "print 102"]
            v = float(p)
            expected.append("0E+00" if v == 1 else expect_line(true_point_any(v), pp_bound(v)))
        return (name, script, expected)

    nq_cases = [
        nq_case("random x from 0 to 100", [typed(rng.uniform(0, 100), 9) for _ in range(150)]),
        nq_case("random x below 3, the trapezoid", [typed(rng.uniform(0, 3), 9) for _ in range(150)]),
        nq_case("small x", [typed(log_uniform(rng, 1e-7, 0.1), 9) for _ in range(100)]),
        nq_case("the trapezoid's worst, x from 2.3 to 2.6", [typed(rng.uniform(2.3, 2.6), 9) for _ in range(100)]),
        nq_case("next to the switch at x = 3",
                ["%.7f" % (3 + k * 1e-7) for k in range(-50, 51)] + [typed(rng.uniform(2.9, 3.1), 9) for _ in range(50)]),
        nq_case("the ends", ["0", "0.0000001", "100", "99.999999", "3", "10", "37.5"]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_nq.table"),
                ["QUEVARLO: Nq(x) against mpmath, written by reference/gen_normal.py.",
                 "Each printed value within half a unit of its seventh digit plus the",
                 "readme's bound of the true value: 1.1e-7 relative below x = 3, 5e-10 from 3."],
                nq_cases)
    pp_cases = [
        pp_case("random p from 1e-100 to 1", [typed(log_uniform(rng, 1e-100, 1), 9, True) for _ in range(150)]),
        pp_case("random p from 0.1 to 0.9", [typed(rng.uniform(0.1, 0.9), 9) for _ in range(100)]),
        pp_case("p from 0.9 to 0.99, solved on 1 - p next to the switch",
                [typed(rng.uniform(0.9, 0.99), 9) for _ in range(100)] + ["0.99", "0.9899999", "0.9", "0.9000001"]
                + ["%.7f" % (0.9 + k * 1e-7) for k in range(-20, 21)]),
        pp_case("p above 0.99, solved on 1 - p",
                ["%.7f" % (0.99 + rng.randint(1, 99999) * 1e-7) for _ in range(150)]),
        pp_case("p next to 1 and next to 0.99",
                ["%.7f" % (1 - k * 1e-7) for k in range(1, 40)] + ["%.7f" % (0.99 + k * 1e-7) for k in range(1, 40)]
                + ["0.9999999", "0.999995", "0.999", "0.9999", "0.99999", "1"]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_percentage.table"),
                ["QUEVARLO: the percentage point against mpmath, written by",
                 "reference/gen_normal.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound of the true value: 1e-7 relative",
                 "up to p = 0.9 (the search), 1e-12 above 0.9 (solved on 1 - p)."],
                pp_cases)


if __name__ == "__main__":
    main()
