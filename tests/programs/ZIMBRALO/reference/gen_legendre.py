#!/usr/bin/env python3
"""Reference values of the Legendre functions on the cut, and the expected
files of the ZIMBRALO scripts.

mpmath legenp / legenq (type 2, Ferrers' functions) at 40 digits, at the
doubles the kernel receives. Lines of legendre.txt:
    P v x value
    Q v x value
on a grid of v up to 100 and |x| <= 0.995 (the x^2 series settle there).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/ZIMBRALO/reference/gen_legendre.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))

from mpmath import mp, mpf, legenp, legenq, nstr  # noqa: E402
from calc_texts import d, signed_etext, trimmed_real, tab_points, write_crlf  # noqa: E402

mp.dps = 40

V = ["0", "0.25", "0.5", "1", "1.5", "2", "3", "4.7", "7", "10.5", "19.9", "20",
     "20.5", "25.25", "33", "50.5", "64", "77.7", "99.5", "100"]
X = ["-0.995", "-0.9", "-0.7", "-0.49", "-0.3", "-0.05", "0", "0.1", "0.3",
     "0.49", "0.5", "0.7", "0.9", "0.995"]


def value(kind, v, x):
    f = legenp if kind == "P" else legenq
    try:
        return f(d(v), 0, d(x), type=2)
    except ValueError:
        # A true zero (Q of an even degree at 0): only then bound it, since
        # zeroprec turns some small non-zero values into 0 as well.
        return f(d(v), 0, d(x), type=2, zeroprec=400)


# The value the files show: the true value at the decimals v and x (the
# kernel computes its gamma ratio again at a higher precision wherever the
# log-gamma polynomial's error would reach the digits).
def method_value(kind, v, x):
    f = legenp if kind == "P" else legenq
    return f(mpf(str(v)), 0, mpf(str(x)), type=2)


def text(y, tab=False, err=mpf("1e-12")):
    return signed_etext(y, tab, err)


def fixture():
    lines = ["# kind v x value (mpmath legenp/legenq, type 2)"]
    for kind in ("P", "Q"):
        for v in V:
            for x in X:
                y = value(kind, v, x)
                lines.append("%s %s %s %s" % (kind, v, x, nstr(y, 25)))
    with open(os.path.join(HERE, "legendre.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


HEAD = {
    ("P", "en"): "LEGENDRE FUNCTION Pv(x)",
    ("Q", "en"): "LEGENDRE FUNCTION Qv(x)",
    ("P", "ja"): "ルジャンドル関数 Pv(x)",
    ("Q", "ja"): "ルジャンドル関数 Qv(x)",
}


def save_file(name, kind, lang, v, x, err=mpf("1e-12")):
    y = method_value(kind, v, x)
    lines = [HEAD[(kind, lang)],
             "   v = " + trimmed_real(float(v)),
             "   x = " + trimmed_real(float(x)),
             "   %sv(x) = %s" % (kind, text(y, err=err))]
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def tab_file(name, kind, lang, v, n, err=mpf("1e-12")):
    lines = [HEAD[(kind, lang)], "", " v = " + trimmed_real(float(v)), "",
             " x\t %sv(x)" % kind]
    for x in tab_points(-1.0, 1.0, n):
        if abs(x) <= 0.1 * (2.0 / n):
            x = 0.0
        if kind == "P":
            if x == 1 or float(v) == int(float(v)):
                y = value(kind, v, repr(x))
                t = text(y, tab=True, err=err)
            else:
                raise ValueError("P tabulations use an integer v")
        else:
            if x == 1:
                t = "+infinity"
            elif x == -1:
                # The pole's sign: + for an even floor(v + 1) (integer v).
                t = "+infinity" if int(float(v) + 1) % 2 == 0 else "-infinity"
            else:
                t = text(method_value(kind, v, trimmed_real(x)), tab=True, err=err)
        lines.append("%s\t%s" % (trimmed_real(x), t))
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def main():
    fixture()
    save_file("save_p_en.expected.txt", "P", "en", "3", "-0.3")
    save_file("save_p_ja.expected.txt", "P", "ja", "3", "-0.3")
    save_file("save_q_en.expected.txt", "Q", "en", "1", "0.5")
    save_file("save_q_ja.expected.txt", "Q", "ja", "1", "0.5")
    # Texts the calculation table holds.
    for v, x in (("0.5", "0.49"), ("0.5", "-0.9"), ("0.5", "0.5")):
        print("P", v, x, text(method_value("P", v, x)))
    for v, x in (("0.5", "0.5"), ("1", "0"), ("0", "0.5"), ("0", "-0.5")):
        print("Q", v, x, text(method_value("Q", v, x)))
    tab_file("tab_p_en.expected.xls", "P", "en", "3", 10)
    tab_file("tab_p_ja.expected.xls", "P", "ja", "3", 10)
    tab_file("tab_p100_en.expected.xls", "P", "en", "2", 100)
    tab_file("tab_q_en.expected.xls", "Q", "en", "1", 10)
    tab_file("tab_q_ja.expected.xls", "Q", "ja", "1", 10)


if __name__ == "__main__":
    main()
