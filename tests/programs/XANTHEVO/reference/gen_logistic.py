#!/usr/bin/env python3
"""Reference values of the logistic distribution integral and its inverse,
and the expected results of the XANTHEVO headless-calc scripts.

    L(b;x) = 1 / (1 + exp(-x/b))        (mode 0, v = x)
    x(p)   = b * ln(p / (1 - p))         (mode 1, v = p)

Computed with mpmath at 50 significant digits for the double nearest to each
decimal argument (the value the program reads with atof). Each line of
logistic.txt, the kernel test's fixture, is

    mode b v log10|value| sign text

with sign "+" or "-", and text the value in the calculator's E-notation
(seven significant digits, trailing zeros dropped), or "-" where the exact
value lies so close to a rounding boundary of the seventh digit that a
double-precision computation may fall on either side.

It then prints the result text the program must show for each calculation
case of the script tables, and writes the expected .txt and .xls files of
the file cases into ../scripts/ (English, and Japanese with the heading in
Shift-JIS).

Values: L(b;x) = 1 / (1 + exp(-x/b)) and x = b ln(p / (1 - p)) at 50 digits
from the doubles the program reads, in the program's E-notation: seven
significant digits, trailing zeros dropped (six decimals always and a blank
before a positive value while tabulating). The exact texts are the
calculator's own: 5E-01 at x = 0, 1E+00 once x/b >= 30 (the quotient taken
in 80-bit precision), 0E+00 at p = 1/2. A case whose seventh digit lies too
close to a rounding boundary for the double-precision method is refused.
Tabulation points are j * step + min in the 80-bit format, stored as doubles,
the last one the maximum, as the Tabulation command computes them.

It also writes the accuracy tables ../scripts/accuracy_x.table and
../scripts/accuracy_percentage.table (random inputs, seed 119, over the
whole ranges and dense ones at each switch of the method: x/b = 30 and
-500, p next to 0, 1/2 and 1), each printed value checked against the true
one within the bounds the readme states, and the expected files of
tabulations whose points fall a unit of the last place from 1/2.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/XANTHEVO/reference/gen_logistic.py
"""
import os
import random
import sys
from fractions import Fraction

from mpmath import mp, mpf, exp, log, log10, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
import calc_texts  # noqa: E402
from calc_texts import d, FixtureLines, Rounded, tab_points, trimmed_real, write_crlf  # noqa: E402
from accuracy_lines import expect_line, log_uniform, typed, write_table  # noqa: E402

FIXTURE = FixtureLines()
fixture = FIXTURE.fixture


B = ["0.1", "0.25", "1", "3", "7.5", "10"]
X = ["-1000", "-700", "-123.4", "-50", "-5", "-1", "-0.001", "1e-08", "0.5",
     "1", "2.5", "7", "29.9", "99", "299"]
P = ["1e-10", "1e-05", "0.01", "0.25", "0.4999", "0.5000001", "0.75", "0.9",
     "0.999999", "0.9999999999"]
# Single cases: the ones the headless scripts use.
EXTRA = [(0, "1", "1"), (0, "1", "-1"), (0, "3", "-5"), (0, "0.1", "-1000"),
         (0, "10", "-1000"), (0, "1", "29.99"), (0, "2", "59.9"),
         (1, "1", "0.9"), (1, "2", "0.25"), (1, "0.1", "1e-10"),
         (1, "0.1", "0.00000001"), (1, "10", "0.99999999")]


def value(mode, b, v):
    b = d(b)
    if mode == 0:
        return 1 / (1 + exp(-d(v) / b))
    # The percentage point at the decimal typed: the program takes 1 - p
    # and p - 1/2 from the decimal the double stands for (at most twelve
    # places, as a tabulation point may have), from the double otherwise.
    v = mpf(v) if len(v.split(".")[-1]) <= 12 and "e" not in v else d(v)
    return b * log(v / (1 - v))


def text(val):
    r = Rounded(log10(abs(val)))
    if abs(r.frac - mpf("0.5")) < mpf("1e-5"):
        return "-"
    return ("-" if val < 0 else "") + r.text()


def line(mode, b, v):
    val = value(mode, b, v)
    if mode == 0 and float(v) / float(b) >= 30:
        return None  # shown as the exact text 1E+00
    fixture(mode, b, v, nstr(log10(abs(val)), 30), "-" if val < 0 else "+", text(val))


fixture("# mode b v log10|value| sign text (mpmath, 50 digits)")
for b in B:
    for x in X:
        line(0, b, x)
for b in B:
    for p in P:
        line(1, b, p)
for mode, b, v in EXTRA:
    line(mode, b, v)

FIXTURE.write(os.path.join(HERE, "logistic.txt"))


HEADING = {"en": "LOGISTIC DISTRIBUTION INTEGRAL", "ja": "ロジスティック分布積分"}


def round_bits(q, bits):
    """q (a Fraction) rounded to the nearest binary number with a significand
    of the given bits, ties to even."""
    if q == 0:
        return q
    sign = -1 if q < 0 else 1
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    scale = Fraction(2) ** (bits - 1 - e)
    n = q * scale
    whole = n.numerator // n.denominator
    rest = n - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole / scale


def etext(val, tab):
    """val in the calculator's signed E-notation: a minus sign, or while
    tabulating a blank before a positive value."""
    text = calc_texts.etext(log10(abs(val)), tab, mpf("1e-12"))
    if val < 0:
        return "-" + text
    return (" " if tab else "") + text


def exact(text, tab):
    return {"5E-01": " 5.000000E-01", "1E+00": " 1.000000E+00",
            "0E+00": " 0.000000E+00"}[text] if tab else text


def logistic(b, x, tab=False):
    """L(b;x) for the doubles b and x."""
    if x == 0:
        return exact("5E-01", tab)
    if x > 0 and round_bits(Fraction(x) / Fraction(b), 64) >= 30:
        return exact("1E+00", tab)
    return etext(1 / (1 + exp(-mpf(x) / mpf(b))), tab)


def point(b, p, tab=False):
    """The x with L(b;x) = p for the doubles b and p."""
    if p == 0.5:
        return exact("0E+00", tab)
    return etext(mpf(b) * log(mpf(p) / (1 - mpf(p))), tab)


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


def save_file(name, lang, mode, b, v):
    b, v = float(b), float(v)
    if mode == 0:
        lines = ["   b = " + trimmed_real(b), "   x = " + trimmed_real(v),
                 "   L(b:x) = " + logistic(b, v)]
    else:
        lines = ["   b = " + trimmed_real(b), "   L(b;x) = " + trimmed_real(v),
                 "   x = " + point(b, v)]
    write(name, [HEADING[lang]] + lines)


def tab_file(name, lang, mode, b, lo, hi, n, rows=None):
    b = float(b)
    lines = [HEADING[lang], "", " b = " + trimmed_real(b), ""]
    lines.append(" x\t L(b;x)" if mode == 0 else " L(b;x)\t x")
    for p in tab_points(float(lo), float(hi), n)[:rows]:
        value = logistic(b, p, True) if mode == 0 else point(b, p, True)
        lines.append(trimmed_real(p) + "\t" + value)
    write(name, lines)


# Calculation cases of calculation.table: (mode, b, v).
CALCULATIONS = [
    (0, "1", "1"), (0, "1", "-1"), (0, "3", "-5"), (0, "0.1", "-1000"),
    (0, "10", "-1000"), (0, "2.5", "0"), (0, "1", "30"), (0, "0.1", "3"),
    (0, "2", "59.9"), (0, "10", "1000"), (0, "1", "29"), (0, "1", "15"),
    (0, "10", "299.9"), (0, "1", "-500"), (0, "0.1", "-50.1"), (0, "7", "1000"),
    (0, "10", "-0.001"),
    (1, "1", "0.9"), (1, "2", "0.25"), (1, "0.1", "0.0000001"), (1, "1", "0.5"),
    (1, "10", "0.9999999"), (1, "0.1", "0.5000001"), (1, "3", "0.75"),
]

if __name__ == "__main__":
    for mode, b, v in CALCULATIONS:
        f = logistic if mode == 0 else point
        print(mode, b, v, f(float(b), float(v)))
    save_file("save_x_en.expected.txt", "en", 0, "1", "1")
    save_file("save_p_en.expected.txt", "en", 1, "2", "0.25")
    save_file("save_x_ja.expected.txt", "ja", 0, "0.5", "-2.5")
    save_file("save_p_ja.expected.txt", "ja", 1, "10", "0.9999999")
    tab_file("tab_x_en.expected.xls", "en", 0, "1", "-100", "100", 100)
    tab_file("tab_p_en.expected.xls", "en", 1, "1", "0.1", "0.9", 10)
    tab_file("tab_x_ja.expected.xls", "ja", 0, "2.5", "-5", "5", 20)
    tab_file("tab_p_ja.expected.xls", "ja", 1, "0.5", "0.25", "0.75", 10)
    # Esc held from the start: the row in hand is written.
    tab_file("tab_esc_en.expected.xls", "en", 0, "1", "-100", "100", 100, rows=1)

    # Tabulations of p whose middle point is 0.5 less (or more) a unit of
    # the last place: 0.15 to 0.85 in 100 divisions, 0.35 to 0.95 in 500.
    tab_file("tab_half_a.expected.xls", "en", 1, "1", "0.15", "0.85", 100)
    tab_file("tab_half_b.expected.xls", "en", 1, "7.5", "0.35", "0.95", 500)


def accuracy_tables():
    rng = random.Random(119)
    near_rng = random.Random(120)

    # The readme's bounds.
    def x_bound(b, x):
        return mpf("1e-15") if x > 0 else mpf("1e-12")

    def p_bound(p):
        return mpf("1e-13") if abs(p - 0.5) >= 0.01 else mpf("1e-10")

    def case(name, mode, rows):
        script = ["click 108"] if mode == 1 else []
        expected = []
        last_b = None
        for bt, vt in rows:
            assert len(bt) <= 9 and len(vt) <= 9, (bt, vt)
            b, v = float(bt), float(vt)
            if bt != last_b:
                script.append("paste 101 " + bt)
                last_b = bt
            script += ["paste 102 " + vt, "click 107", "print 103"]
            if mode == 0:
                if v == 0:
                    expected.append("5E-01")
                elif v > 0 and round_bits(Fraction(v) / Fraction(b), 64) >= 30:
                    expected.append("1E+00")
                else:
                    expected.append(expect_line(value(0, bt, vt), x_bound(b, v)))
            else:
                expected.append("0E+00" if v == 0.5 else expect_line(value(1, bt, vt), p_bound(v)))
        return (name, script, expected)

    def rb():
        return typed(rng.uniform(0.1, 10), 9)

    def signed(v):
        t = typed(abs(v), 8 if v < 0 else 9)
        return ("-" + t) if v < 0 else t

    x_cases = [
        case("random b and x over the whole range", 0,
             [(rb(), signed(rng.uniform(-1000, 1000))) for _ in range(150)]),
        case("x/b from -40 to 40", 0,
             [(b, signed(float(b) * rng.uniform(-40, 40))) for b in (rb() for _ in range(150))]),
        case("next to x/b = 30, where 1E+00 takes over", 0,
             [(b, signed(float(b) * rng.uniform(29.9, 30.1))) for b in (rb() for _ in range(60))]),
        case("next to x/b = -500, where ln(1 + e^(x/b)) is dropped", 0,
             [(b, signed(float(b) * rng.uniform(-501, -499))) for b in
              (typed(rng.uniform(0.1, 2), 9) for _ in range(60))]),
        case("small x", 0, [(rb(), signed(rng.choice((-1, 1)) * log_uniform(rng, 1e-6, 0.01)))
                            for _ in range(60)]),
        case("the ends", 0, [("0.1", "-1000"), ("10", "-1000"), ("0.1", "1000"), ("10", "1000"),
                             ("1", "0"), ("10", "0.0000001"), ("10", "-0.000001")]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_x.table"),
                ["XANTHEVO: L(b;x) against mpmath, written by reference/gen_logistic.py.",
                 "Each printed value within half a unit of its seventh digit plus the",
                 "readme's bound of the true value: 1e-15 relative for x > 0, 1e-12 for x < 0."],
                x_cases)
    p_cases = [
        case("random b and p over the whole range", 1,
             [(rb(), typed(rng.uniform(0, 1), 9)) for _ in range(150)]),
        case("p next to 1/2", 1,
             [(rb(), "%.7f" % (0.5 + rng.randint(-20000, 20000) * 1e-7)) for _ in range(100)]
             + [(rb(), "%.7f" % (0.5 + k * 1e-7)) for k in range(-12, 13)]),
        case("p next to 0", 1, [(rb(), "%.7f" % (rng.randint(1, 100000) * 1e-7)) for _ in range(60)]),
        case("p next to 1", 1, [(rb(), "%.7f" % (1 - rng.randint(1, 100000) * 1e-7)) for _ in range(60)]),
        case("p within 1e-6 of 1/2 and of 1, typed to seven places", 1,
             [(typed(near_rng.uniform(0.1, 10), 9), "%.7f" % (0.5 + k * 1e-7)) for k in range(-10, 11) if k]
             + [(typed(near_rng.uniform(0.1, 10), 9), "%.7f" % (1 - k * 1e-7)) for k in range(1, 11)]
             # the seventh digit a 1 - p formed from the double p moves
             # beyond 1e-13 (found comparing mpmath at the double with
             # mpmath at the decimal), and ties where it moves the rounding
             + [("8.690031", "0.9999999"), ("2.7276743", "0.9999999"), ("0.4153916", "0.9999999"),
                ("5.827054", "0.9999995"), ("7.3595375", "0.5000009"), ("7.1162775", "0.5000005")]),
        case("the ends", 1, [("0.1", "0.0000001"), ("10", "0.0000001"), ("0.1", "0.9999999"),
                             ("10", "0.9999999"), ("1", "0.5")]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy_percentage.table"),
                ["XANTHEVO: the percentage point against mpmath, written by",
                 "reference/gen_logistic.py. Each printed value within half a unit of its",
                 "seventh digit plus the readme's bound of the true value: 1e-13 relative",
                 "for p at least 0.01 from 1/2, 1e-10 nearer."],
                p_cases)


if __name__ == "__main__":
    accuracy_tables()
