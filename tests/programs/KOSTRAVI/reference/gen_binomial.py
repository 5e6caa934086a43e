#!/usr/bin/env python3
"""Reference values of the binomial coefficients for the KOSTRAVI kernel tests.

For a typed m and n the kernels get k factors: k = n, but k = min(n, m - n)
when m > 0 is an integer and m - n >= 1 (the Calculation command's rule).

Exact texts: mCn = prod over i = 1..k of (m - i + 1) / i with Python's
fractions, m as the typed decimal. A value whose decimal expansion ends
within 900 places is written exactly. Any other is the integer model of the
big numbers' rules, run step by step on the 10^-900 grid: each factor is the
double m - (i - 1) printed with "%-24.11f" (Python's % formatting rounds as
printf does), the product adds every non-zero digit d of the factor at e
places after the point as floor(P * d / 10^e) (whole digits exactly), and
the quotient by i is the floor. The model is checked against the fraction
up to the 800th place. Texts: the integer, fixed, fraction ("0." / "-0.")
and zero ("0") forms; DIGITS is the digit count of the command's rule.

Approximate texts: the E-notation of mpmath's product at 60 digits (m the
double the program reads). The kernel sums up to 400 double logarithms
(an error up to about 5e-11 relative), so a case nearer than 1e-10 to a
rounding boundary of the seventh digit is refused; the same text must also
come out of the kernel's double sum emulated in Python floats.

Rows of binomial.txt:
    exact M N K TEXT DIGITS
    approx M K TEXT TEXT_TABULATING

It also writes the program's script table scripts/calculation.table (the
texts as the result edit shows them: "%67s" up to 64 digits, else the
notice and the question) and the expected files of the Save and Tabulation
cases (scripts/*.expected.txt, *.expected.xls).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/KOSTRAVI/reference/gen_binomial.py
"""
import math
import os
import sys
from fractions import Fraction

from mpmath import mp, mpf

mp.dps = 60

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import etext, trimmed_real, value_texts, write_crlf  # noqa: E402

SCRIPTS = os.path.join(HERE, "..", "scripts")

GRID = 10 ** 900

EXACT_CASES = [
    ("5", 2), ("5", 3), ("5", 5), ("3", 5), ("0", 1), ("-3", 2), ("-1", 3), ("0.5", 2),
    ("-0.5", 7), ("0.1", 1), ("100", 50), ("400", 49), ("-200", 67), ("400", 50),
    ("400", 200), ("-200", 200), ("0.5", 200), ("0.3333333", 200), ("10.5", 200),
    ("200", 100), ("-199.9999", 200), ("123.4567", 150), ("0.0000001", 200),
    ("-0.0000001", 3), ("399.99999", 200), ("7", 7), ("7", 8), ("1", 200), ("-0.5", 200),
]
APPROX_CASES = EXACT_CASES + [("10", 0), ("10", 10), ("10", 11), ("0", 0), ("10.5", 0),
                              ("-3", 200), ("400", 400), ("400", 201), ("2.5", 3)]


def k_of(m_text, n):
    m = Fraction(m_text)
    if m > 0 and m.denominator == 1 and m - n >= 1:
        return min(n, int(m) - n)
    return n


def cut_product(p, f):
    """The big numbers' product of grid units p and f."""
    total = 0
    fd = str(f).rjust(1200, "0")
    for pos, ch in enumerate(fd):
        d = int(ch)
        if d:
            e = 299 - pos
            total += p * d * 10 ** e if e >= 0 else (p * d) // 10 ** (-e)
    return total


def model(m_text, k):
    """Grid units and sign of the exact kernel's result."""
    md = float(m_text)
    p, negative = GRID, False
    for i in range(1, k + 1):
        t = md - (i - 1)
        if t == 0:
            return 0, False
        if t < 0:
            negative = not negative
        ip, fp = ("%-24.11f" % abs(t)).strip().split(".")
        f = int(ip + fp) * 10 ** (900 - 11)
        p = cut_product(p, f) // i
    return p, negative


def text_of(units, negative):
    if units == 0:
        return "0", 0
    ip, fp = divmod(units, GRID)
    frac = str(fp).rjust(900, "0").rstrip("0") if fp else ""
    body = str(ip) + ("." + frac if frac else "")
    digits = (len(str(ip)) if ip else 0) + len(frac)
    return ("-" if negative else "") + body, digits


def exact_text(m_text, n):
    """The exact text and the digit count of the command's rule."""
    k = k_of(m_text, n)
    m = Fraction(m_text)
    value = Fraction(1)
    for i in range(1, k + 1):
        value *= (m - i + 1) / i
    units, negative = model(m_text, k)
    true_units = abs(value) * GRID
    assert abs(units - true_units) < 10 ** 100, (m_text, n)   # up to the 800th place
    if true_units.denominator == 1:
        assert units == true_units and (value < 0) == (negative and units != 0), (m_text, n)
    return text_of(units, negative)


def exact_row(m_text, n):
    t, digits = exact_text(m_text, n)
    return f"exact {m_text} {n} {k_of(m_text, n)} {t} {digits}"


def emulated_L(md, k):
    s, sign = 0.0, 1
    for i in range(k):
        d = md - i
        if d < 0:
            sign = -sign
        if d == 0:
            return 0.0, 100
        s = s + math.log10(abs(md - i))
    for j in range(1, k + 1):
        s = s - math.log10(j)
    return s, sign


def approx_texts(m_text, k):
    """The E-notation texts of k factors, shown and tabulating."""
    md = float(m_text)
    m = mpf(md)
    v = mpf(1)
    for i in range(1, k + 1):
        v *= (m - i + 1) / i
    texts = value_texts(v, mpf("1e-10") / math.log(10))
    if v != 0 and not (md == math.floor(md) and (md == k or k > md >= 0)):
        # The kernel's own double sum gives the same seventh digit.
        L, _ = emulated_L(md, k)
        assert texts[0].lstrip("-") == etext(mpf(L)), (m_text, k)
    if md == math.floor(md) and k == md:
        texts = ("1E+00", "_1.000000E+00")
    return texts


def approx_row(m_text, n):
    k = k_of(m_text, n)
    texts = approx_texts(m_text, k)
    return f"approx {m_text} {k} {texts[0]} {texts[1]}"


# ---------------------------------------------------------------------------
# The program's scripts

HEADING = ("BINOMIAL COEFFICIENT mCn", "二項係数 mCn")
NOTE_APPROX = ("   Note: Approximate calculation.", "   注：おおよその計算.")
NOTE_800 = ("   Note: The 800th decimal place and on may not be correct.",
            "   注：小数点以下８００桁～は、たぶん正しくないでしょう.")
QUESTION = ("[Question] Unable to display the result because of too many digits.\\n"
            "Do you save the result in order to see it?")
NOTICE = "%67s" % "See a file after saving."

# The calculator's table of cases: m, n.
TABLE_CASES = [
    ("5", 2), ("5", 3), ("5", 5), ("3", 5), ("0", 1), ("-3", 2), ("-1", 3), ("0.5", 2),
    ("-0.5", 7), ("0.1", 1), ("100", 50), ("400", 49), ("-200", 67), ("400", 50),
    ("400", 200), ("-200", 200), ("0.5", 200), ("0.3333333", 200), ("10.5", 200),
]


def calculation_table():
    out = ["# KOSTRAVI: Calculation in both modes (m 102, n 101: item i is n = i + 1,",
           "# result 103, Calculation 107, the \"Approximate calculation\" box 108).",
           "# Written by reference/gen_binomial.py: the exact texts from Python",
           "# fractions and the big numbers' integer model, the approximate ones from",
           "# mpmath; up to 64 digits the edit shows the text in 67 characters, more",
           "# give the notice and the question.", ""]
    for m_text, n in TABLE_CASES:
        t, digits = exact_text(m_text, n)
        long = digits > 64
        out += [f"=== exact m = {m_text}, n = {n}", f"type 102 {m_text}", f"select 101 {n - 1}"]
        if long:
            out.append("answer no")
        out += ["click 107", "print 103", "--- expected"]
        out += [QUESTION, NOTICE] if long else ["%67s" % t]
        out.append("")
        a = approx_texts(m_text, k_of(m_text, n))[0]
        out += [f"=== approximate m = {m_text}, n = {n}", "click 108", f"type 102 {m_text}",
                f"select 101 {n - 1}", "click 107", "print 103", "--- expected", a, ""]
    return out


def txt_file(name, jpn, m_text, n, approx=False):
    lang = 1 if jpn else 0
    if approx:
        result = approx_texts(m_text, k_of(m_text, n))[0]
    else:
        result, _ = exact_text(m_text, n)
    lines = [HEADING[lang], "   m = " + trimmed_real(float(m_text)), "   n = %d" % n, "   mCn = " + result]
    if approx:
        lines.append(NOTE_APPROX[lang])
    elif len(result.split(".")[-1]) == 900 and "." in result:
        lines.append(NOTE_800[lang])
    write_crlf(os.path.join(SCRIPTS, name), lines)


def xls_file(name, jpn, m_text):
    md = float(m_text)
    last = int(md) if md >= 0 and md == math.floor(md) else 200
    lines = [HEADING[1 if jpn else 0], "", " m = " + trimmed_real(md), "", " n\t mCn"]
    for n in range(0, last + 1):
        lines.append("%d\t%s" % (n, approx_texts(m_text, n)[1].replace("_", " ")))
    write_crlf(os.path.join(SCRIPTS, name), lines)


def write_scripts():
    with open(os.path.join(SCRIPTS, "calculation.table"), "w") as f:
        f.write("\n".join(calculation_table()) + "\n")
    for jpn, suffix in ((False, "en"), (True, "ja")):
        txt_file(f"save_5_3_{suffix}.expected.txt", jpn, "5", 3)
        txt_file(f"save_400_200_{suffix}.expected.txt", jpn, "400", 200)
        txt_file(f"save_third_{suffix}.expected.txt", jpn, "0.3333333", 200)
        txt_file(f"save_approx_{suffix}.expected.txt", jpn, "0.5", 2, approx=True)
        xls_file(f"tab_10_{suffix}.expected.xls", jpn, "10")
    for name, m_text in (("tab_10_5", "10.5"), ("tab_minus3", "-3"), ("tab_0", "0"), ("tab_400", "400"),
                         ("tab_space", "10")):
        xls_file(f"{name}.expected.xls", False, m_text)


def main():
    lines = ["# Binomial coefficients: Python fractions and the big numbers' integer model (exact),",
             "# mpmath (E-notation; '_' stands for a leading blank); see gen_binomial.py."]
    lines += [exact_row(m, n) for m, n in EXACT_CASES]
    lines += [approx_row(m, n) for m, n in APPROX_CASES]
    with open(os.path.join(HERE, "binomial.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    write_scripts()


if __name__ == "__main__":
    main()
