#!/usr/bin/env python3
"""Expected results of the XANTHEVO headless-calc scripts, from mpmath.

Prints the result text the program must show for each calculation case of
the script tables, and writes the expected .txt and .xls files of the file
cases into ../scripts/ (English, and Japanese with the heading in Shift-JIS).

Values: L(b;x) = 1 / (1 + exp(-x/b)) and x = b ln(p / (1 - p)) at 50 digits
from the doubles the program reads, in the program's E-notation: seven
significant digits, trailing zeros dropped (six decimals always and a blank
before a positive value while tabulating). The exact texts are the
calculator's own: 5E-01 at x = 0, 1E+00 once x/b >= 30 (the quotient taken
in 80-bit precision), 0E+00 at p = 1/2. A case whose seventh digit lies too
close to a rounding boundary for the double-precision method is refused.
Tabulation points are j * step + min rounded to 64 bits and then to a double,
the last one the maximum, as the Tabulation command computes them.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/XANTHEVO/reference/gen_expected.py
"""
import os
from fractions import Fraction
from mpmath import mp, mpf, exp, log, log10, floor

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")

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
    """val in the calculator's signed E-notation."""
    L = log10(abs(val))
    k = int(floor(L))
    m = mpf(10) ** (L - k)
    scaled = m * 10 ** 6
    frac = scaled - floor(scaled)
    margin = abs(frac - mpf("0.5")) / scaled / log(10)
    assert margin > mpf("1e-12"), "too close to a rounding boundary: %s" % val
    digits = int(floor(scaled + mpf("0.5")))
    if digits >= 10 ** 7:
        digits //= 10
        k += 1
    mant = "%d.%06d" % (digits // 10 ** 6, digits % 10 ** 6)
    if not tab:
        mant = mant.rstrip("0").rstrip(".")
    expo = ("+%02d" % k) if k >= 0 else ("-%02d" % -k)
    if val < 0:
        return "-" + mant + "E" + expo
    return (" " if tab else "") + mant + "E" + expo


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


def trimmed(v):
    """The trimmed real format: "%-24.11f" without trailing blanks and zeros."""
    if v == 0:
        return "0"
    text = "%-24.11f" % v
    if v == int(v):
        return text.split(".")[0]
    return text.rstrip(" ").rstrip("0")


def write(name, lang, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    with open(os.path.join(SCRIPTS, name), "wb") as f:
        f.write(data)


def save_file(name, lang, mode, b, v):
    b, v = float(b), float(v)
    if mode == 0:
        lines = ["   b = " + trimmed(b), "   x = " + trimmed(v), "   L(b:x) = " + logistic(b, v)]
    else:
        lines = ["   b = " + trimmed(b), "   L(b;x) = " + trimmed(v), "   x = " + point(b, v)]
    write(name, lang, [HEADING[lang]] + lines)


def points(lo, hi, n):
    lo, hi = float(lo), float(hi)
    step = (hi - lo) / n  # in double, as the command divides
    out = []
    for j in range(n + 1):
        if j == n:
            out.append(hi)
            continue
        q = round_bits(j * Fraction(step) + Fraction(lo), 64)
        p = float(round_bits(q, 53))
        out.append(min(max(p, lo), hi))
    return out


def tab_file(name, lang, mode, b, lo, hi, n, rows=None):
    b = float(b)
    lines = [HEADING[lang], "", " b = " + trimmed(b), ""]
    lines.append(" x\t L(b;x)" if mode == 0 else " L(b;x)\t x")
    for p in points(lo, hi, n)[:rows]:
        value = logistic(b, p, True) if mode == 0 else point(b, p, True)
        lines.append(trimmed(p) + "\t" + value)
    write(name, lang, lines)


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
