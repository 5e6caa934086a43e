#!/usr/bin/env python3
"""Reference values of Ferrers' associated Legendre functions P^u_v(x) and
Q^u_v(x), for the WUNDRAFE kernels.

mpmath legenp / legenq (type 2) at 40 digits, at the doubles the kernel
receives. Lines of assoc_legendre.txt:
    P u v x value
    Q u v x value
on a grid of u, v <= 50 (u < v + 1) and |x| <= 0.99. Points where mpmath
finds no finite value are left out.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/WUNDRAFE/reference/gen_assoc_legendre.py
(--files writes the scripts' expected files alone; the grid takes a minute.)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))

from mpmath import mp, mpf, legenp, legenq, nstr, isfinite, atanh  # noqa: E402
from calc_texts import d, signed_etext, trimmed_real, tab_points, write_crlf  # noqa: E402

mp.dps = 40

U = ["0", "0.5", "1", "1.5", "2", "2.001", "3.3", "5", "7.25", "10", "15.5", "20", "25.5", "33", "49.5",
     "50"]
V = ["0", "0.5", "1", "2", "3", "4.5", "7.7", "12", "16.25", "20", "25.5", "30", "40", "49.7", "50"]
X = ["-0.99", "-0.9", "-0.7", "-0.5", "-0.2", "0", "0.3", "0.5", "0.6", "0.7", "0.9", "0.99"]


def value(kind, u, v, x):
    f = legenp if kind == "P" else legenq
    try:
        return f(d(v), d(u), d(x), type=2)
    except ValueError:
        # A true zero: only then bounded.
        return f(d(v), d(u), d(x), type=2, zeroprec=400)


HEAD = {
    ("P", "en"): "LEGENDRE FUNCTION P(u,v;x)",
    ("Q", "en"): "LEGENDRE FUNCTION Q(u,v;x)",
    ("P", "ja"): "ルジャンドル関数 P(u,v;x)",
    ("Q", "ja"): "ルジャンドル関数 Q(u,v;x)",
}
# The files use u = v = 0: P is 1, Q is artanh(x) (the kernel computes the
# gamma factor of its one half again at a higher precision, so the digits
# are the true value's, at the decimal of the row).
ERR = mpf("1e-12")


def method_value(kind, x):
    if kind == "P":
        return mpf(1)
    return atanh(mpf(x))


def save_file(name, kind, lang, u, v, x):
    lines = [HEAD[(kind, lang)], "   u = " + trimmed_real(float(u)), "   v = " + trimmed_real(float(v)),
             "   x = " + trimmed_real(float(x)),
             "   %s(u,v;x) = %s" % (kind, signed_etext(method_value(kind, x), False, ERR))]
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def tab_file(name, kind, lang, u, v, n):
    lines = [HEAD[(kind, lang)], "", " u = " + trimmed_real(float(u)), " v = " + trimmed_real(float(v)), "",
             " x\t %s(u,v;x)" % kind]
    for x in tab_points(-1.0, 1.0, n):
        if abs(x) <= 0.1 * (2.0 / n):
            x = 0.0
        if abs(x) == 1:
            continue  # the ends are not rows
        lines.append("%s\t%s" % (trimmed_real(x), signed_etext(method_value(kind, trimmed_real(x)), True, ERR)))
    write_crlf(os.path.join(HERE, "..", "scripts", name), lines)


def files():
    save_file("save_p_en.expected.txt", "P", "en", "0", "0", "0.6")
    save_file("save_p_ja.expected.txt", "P", "ja", "0", "0", "0.6")
    save_file("save_q_en.expected.txt", "Q", "en", "0", "0", "0.5")
    save_file("save_q_ja.expected.txt", "Q", "ja", "0", "0", "0.5")
    tab_file("tab_p_en.expected.xls", "P", "en", "0", "0", 10)
    tab_file("tab_p_ja.expected.xls", "P", "ja", "0", "0", 10)
    tab_file("tab_q_en.expected.xls", "Q", "en", "0", "0", 10)
    tab_file("tab_q_ja.expected.xls", "Q", "ja", "0", "0", 10)


def main():
    files()
    if "--files" in sys.argv:
        return
    lines = ["# kind u v x value (mpmath legenp/legenq(v, u, x, type=2))"]
    for kind in ("P", "Q"):
        for u in U:
            for v in V:
                if not float(u) < float(v) + 1:
                    continue
                for x in X:
                    y = value(kind, u, v, x)
                    if isfinite(y):
                        lines.append("%s %s %s %s %s" % (kind, u, v, x, nstr(y, 25)))
    with open(os.path.join(HERE, "assoc_legendre.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
