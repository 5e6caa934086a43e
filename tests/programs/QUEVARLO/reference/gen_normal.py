#!/usr/bin/env python3
"""Reference values of the normal distribution integral for the QUEVARLO tests.

Nq(x) = erfc(x / sqrt 2) and its percentage point (the x with Nq(x) = p),
from mpmath at 40 significant digits, in two forms:
  - the true values;
  - the values the program's method gives in exact arithmetic: the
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
    trials P X0 X1 X2 ...               (the first points the search tries)
Each row is checked for a near tie (a trial of the search or a rounded digit
closer to its boundary than the program's own rounding could decide); the
script stops rather than write a doubtful row.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/QUEVARLO/reference/gen_normal.py
"""
import functools
import math
import os
import sys

from mpmath import mp, mpf, erfc, exp, sqrt, log10, findroot, nstr

mp.dps = 40

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import tab_points, trimmed_real, write_crlf  # noqa: E402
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
    x, _ = search(p)
    if x <= 0:
        return "ERROR", "ERROR"
    L = math.log10(x)
    return format_result(L, False), format_result(L, True)


def true_point(p):
    p = mpf(p)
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

if __name__ == "__main__":
    main()
