#!/usr/bin/env python3
"""Reference values of Kummer's function 1F1(a; c; x), and the expected
files of the SOMBREVA scripts.

mpmath hyp1f1 at 40 digits, at the doubles the kernel receives. Lines of
hyp1f1.txt:
    K x a c value
on a grid of x from -100 to 100 and a, c from -10 to 10 (c neither 0 nor
a negative integer).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/SOMBREVA/reference/gen_hypergeometric.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))

from mpmath import mp, mpf, hyp1f1, hyp2f1, nstr  # noqa: E402
from calc_texts import d, signed_etext, trimmed_real, write_crlf  # noqa: E402

mp.dps = 40

X = ["-100", "-37.5", "-10", "-5", "-1", "-0.999", "-0.5", "0.3", "0.5", "0.999", "1", "2",
     "10", "42.25", "100"]
A = ["-10", "-7.5", "-3", "-1", "-0.5", "0.5", "1", "2", "5", "9.75", "10"]
C = ["-9.5", "-2.5", "-0.5", "0.5", "1", "1.5", "2", "3", "7.25", "10"]


def value(x, a, c):
    try:
        return hyp1f1(d(a), d(c), d(x))
    except ValueError:
        # A terminating series whose value is 0.
        return hyp1f1(d(a), d(c), d(x), zeroprec=400)


HEAD = {
    ("K", "en"): "CONFLUENT HYPERGEOMETRIC FUNCTION F(a,c;x)",
    ("G", "en"): "GAUSS HYPERGEOMETRIC FUNCTION F(a,b,c;x)",
    ("K", "ja"): "合流型超幾何関数 F(a,c;x)",
    ("G", "ja"): "ガウス型超幾何関数 F(a,b,c;x)",
}


def save_file(name, kind, lang, x, a, b, c):
    lines = [HEAD[(kind, lang)], "   x = " + trimmed_real(float(x)), "   a = " + trimmed_real(float(a))]
    if kind == "G":
        lines.append("   b = " + trimmed_real(float(b)))
        y = hyp2f1(d(a), d(b), d(c), d(x))
    else:
        y = value(x, a, c)
    lines.append("   c = " + trimmed_real(float(c)))
    label = "   F(a,b,c;x) = " if kind == "G" else "   F(a,c;x) = "
    lines.append(label + signed_etext(y, False, mpf("1e-9")))
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def main():
    with open(os.path.join(HERE, "hyp1f1.txt"), "w") as f:
        f.write("# K x a c value (mpmath hyp1f1(a, c, x))\n")
        for x in X:
            for a in A:
                for c in C:
                    f.write("K %s %s %s %s\n" % (x, a, c, nstr(value(x, a, c), 25)))
    save_file("save_k_en.expected.txt", "K", "en", "0.5", "1", None, "2")
    save_file("save_k_ja.expected.txt", "K", "ja", "0.5", "1", None, "2")
    save_file("save_g_en.expected.txt", "G", "en", "-0.5", "1", "1", "2")
    save_file("save_g_ja.expected.txt", "G", "ja", "-0.5", "1", "1", "2")


if __name__ == "__main__":
    main()
