#!/usr/bin/env python3
"""Reference values of the generalized exponential integral
E(s,x) = integral over t >= 1 of exp(-x t) / t^s dt, and the expected results
of the TANQUILO headless-calc scripts, from mpmath.

Each argument text is converted to a double first, as the program reads it;
log10 E(s,x) at 25 significant digits from mpmath's expint (50 digits
working precision).

gexpint.txt, the kernel test's fixture; lines:
    E  s  x  log10(E(s,x))

The expected .txt and .xls files of the file scripts (English, and Japanese
with the heading in Shift-JIS) go into ../scripts/, and the result text the
program must show for each calculation case of the script tables is
printed, in the program's signed E-notation (seven significant digits,
trailing zeros dropped; six decimals and a blank before the value while
tabulating). The methods' errors, as the kernel test measures them: integer
s to 1.1e-10 relative, s < 1 to 4e-11, the quadrature of other s > 1 to
4e-10 from x = 0.1 on. A case whose seventh digit lies too close to a
rounding boundary for that error is refused.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/TANQUILO/reference/gen_gexpint.py
"""
import os
import sys

from mpmath import mp, mpf, expint, log10, nstr, floor

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402

FIXTURE = ["# E s x log10(E(s,x))   (mpmath, 25 digits)"]
ss = ["-10", "-5.5", "-3", "-1", "-0.5", "0", "0.5", "0.9", "0.999", "0.9995", "1", "1.5",
      "2", "2.5", "3", "5", "7.3", "10"]
xs = ["1e-7", "0.001", "0.1", "0.5", "0.9", "1", "1.4", "1.5", "2", "5", "12.9", "13",
      "20", "50", "100", "500", "1000"]
for s in ss:
    for x in xs:
        FIXTURE.append("E %s %s %s" % (s, x, nstr(log10(expint(d(s), d(x))), 25)))
with open(os.path.join(HERE, "gexpint.txt"), "w") as out:
    out.write("\n".join(FIXTURE) + "\n")


def text(s_text, x_text, tab=False):
    """The result as the program shows it."""
    s, x = d(s_text), d(x_text)
    if x == 0:
        return signed_etext(1 / (s - 1), tab) if s > 1 else "+infinity"
    if s < 1:
        err = mpf("1e-10")
    elif floor(s) == s:
        err = mpf("2e-10")
    else:
        assert x >= mpf("0.1"), "the quadrature is good to 4e-10 from x = 0.1 on"
        err = mpf("1e-9")
    return signed_etext(expint(s, x), tab, err)


CASES = [("2", "0"), ("3", "0"), ("1.5", "0"), ("1", "0"), ("0.5", "0"), ("-3", "0"),
         ("0", "1"), ("1", "1"), ("1", "13"), ("1", "20"), ("2", "1"), ("0.5", "1"),
         ("-1", "1"), ("1.5", "1"), ("0.5", "1000"), ("-10", "1000"),
         ("10", "1000"), ("10", "500"), ("10", "100"), ("10", "12.9"), ("2", "12.9"),
         ("1", "12.9")]
print("# s x -> E(s,x)")
for s, x in CASES:
    print(s, x, text(s, x))


def write(name, lines):
    write_crlf(os.path.join(SCRIPTS, name), lines)


HEAD = {False: "GENERALIZED EXPONENTIAL INTEGRAL", True: "一般化指数積分"}


def table(s_text, lo, hi, n):
    """The heading lines and one row per point of x."""
    rows = [trimmed_real(x) + "\t" + text(s_text, repr(x), True) for x in tab_points(lo, hi, n)]
    return ["", " s = " + trimmed_real(float(s_text)), "", " x\t E(s,x)"] + rows


for jpn, lang in ((False, "en"), (True, "ja")):
    write("save_%s.expected.txt" % lang,
          [HEAD[jpn], "   x = 1", "   s = -1", "   E(s,x) = " + text("-1", "1")])
    # The presets 1 to 11 in 10 divisions, s = 1.
    write("tab_%s.expected.xls" % lang, [HEAD[jpn]] + table("1", 1.0, 11.0, 10))
    if not jpn:
        # Esc at once: the heading block and the first row.
        write("esc_en.expected.xls", [HEAD[jpn]] + table("1", 1.0, 11.0, 10)[:5])
        # A non-integer s by the quadrature: x from 1 to 2 in 10 divisions.
        write("tab_s25_en.expected.xls", [HEAD[jpn]] + table("2.5", 1.0, 2.0, 10))
        # A negative s and x from 0: the first row is +infinity.
        write("tab_sminus2_en.expected.xls", [HEAD[jpn]] + table("-2", 0.0, 10.0, 10))
