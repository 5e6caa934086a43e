#!/usr/bin/env python3
"""Reference values of the lognormal distribution integral for the DAVESTRO
tests.

    Lq(s;x) = erfc(ln(x) / (s sqrt 2)) / 2

and its percentage point (the x with Lq(s;x) = q), from mpmath, in two forms:
  - the true values (50 digits);
  - the texts the program's method gives: log10 Nq(g), g = |ln x| / s, by the
    normal kernel's method in exact arithmetic (trapezoid up to 3, continued
    fraction beyond; QUEVARLO's reference script emulates it and is used here
    as it is), turned into log10 Lq in IEEE doubles as the program does, and
    the decimal search run in doubles on those values. The trapezoid is
    knowingly less accurate than the true value (up to about 1e-7 relative),
    so the texts the program shows come from this form; the script stops
    rather than write a row that a near tie could decide either way.

Writes lognormal.txt (the rows below) and the expected files of the
headless-calc scripts (../scripts/*.expected.xls, *.expected.txt):
    lq S X LOG10_TRUE TEXT TEXT_TABULATING
    pp S Q X_TRUE TEXT TEXT_TABULATING

Rerun from the repository root (needs Debian's python3-mpmath; a few
minutes):
    /usr/bin/python3 tests/programs/DAVESTRO/reference/gen_lognormal.py
"""
import math
import os
import re

from mpmath import mp, mpf, erfc, erfinv, exp, log, sqrt, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
NORMAL = os.path.join(HERE, "..", "..", "QUEVARLO", "reference", "gen_normal.py")


def load_normal_method():
    """The normal kernel's method and the result formatter, from QUEVARLO's
    reference script, without running that script's own output."""
    with open(NORMAL) as f:
        source = f.read()
    source = re.sub(r"^main\(\)\s*$", "", source, flags=re.M)
    ns = {"__name__": "gen_normal", "__file__": NORMAL}
    exec(compile(source, NORMAL, "exec"), ns)
    return ns


N = load_normal_method()
NQ_LOG10 = N["method_log10"]  # do_log10_nq
mp.dps = 50

S_VALUES = ["0.1", "0.25", "0.5", "0.75", "1"]
X_VALUES = ["0.0000001", "0.001", "0.1", "0.5", "0.9", "0.99", "1.01", "1.1", "1.5",
            "2", "5", "10", "100", "1000"]
PP_S_VALUES = ["0.1", "0.5", "1"]
Q_VALUES = ["0.0000001", "0.001", "0.05", "0.1", "0.4", "0.49", "0.51", "0.6", "0.9",
            "0.999", "0.9999999"]


def true_lq(s, x):
    return erfc(log(mpf(x)) / (mpf(s) * sqrt(2))) / 2


def true_point(s, q):
    # Lq(s;x) = q  <=>  ln x = s sqrt 2 erfinv(1 - 2q)
    return exp(mpf(s) * sqrt(2) * erfinv(1 - 2 * mpf(q)))


def method_log10_lq(s, x):
    """do_log10_lq on doubles s and x."""
    if x == 0:
        return 0.0
    if x == 1:
        return math.log10(0.5)
    g = abs(math.log(x)) / s
    L = NQ_LOG10(g)
    if x > 1:
        return L - math.log10(2.0)
    return math.log10(1 - 10.0 ** L * 0.5)


def lq_texts(s, x):
    if x == 0:
        return "1E+00", "1.000000E+00"
    if x == 1:
        return "5E-01", "5.000000E-01"
    L = method_log10_lq(s, x)
    return N["format_result"](L, False), N["format_result"](L, True)


def method_point(s, p):
    """The decimal search on the method's Lq(s; .): QUEVARLO's search with
    log10 Lq in place of log10 Nq."""
    N["method_log10"] = lambda x: method_log10_lq(s, x)
    try:
        x, _ = N["search"](p)
    finally:
        N["method_log10"] = NQ_LOG10
    return x


def pp_texts(s, q):
    if q == 1:
        return "0E+00", "0.000000E+00"
    if q == 0.5:
        return "1E+00", "1.000000E+00"
    p = q if q < 0.5 else 1 - q
    x = method_point(s, p)
    if x <= 0:
        return "ERROR", "ERROR"
    L = math.log10(x) if q < 0.5 else -math.log10(x)
    return N["format_result"](L, False), N["format_result"](L, True)


HEADING_EN = "LOGNORMAL DISTRIBUTION INTEGRAL".encode()
HEADING_JA = "対数正規分布積分".encode("cp932")


def write(name, data):
    with open(os.path.join(SCRIPTS, name), "wb") as out:
        out.write(data)


def write_tab(name, heading, s, columns, rows):
    data = heading + b"\r\n\r\n s = " + s.encode() + b"\r\n\r\n" + columns + b"\r\n"
    for point, text in rows:
        data += point.encode() + b"\t" + text.encode() + b"\r\n"
    write(name, data)


def main():
    lines = ["# Lognormal distribution integral, mpmath; see gen_lognormal.py.",
             "# lq S X LOG10_TRUE TEXT TEXT_TABULATING",
             "# pp S Q X_TRUE TEXT TEXT_TABULATING"]
    for s in S_VALUES:
        for x in X_VALUES:
            lines.append("lq %s %s %s %s %s" % (s, x, nstr(mp.log10(true_lq(s, x)), 30),
                                                *lq_texts(float(s), float(x))))
    for s in PP_S_VALUES:
        for q in Q_VALUES:
            lines.append("pp %s %s %s %s %s" % (s, q, nstr(true_point(s, q), 30),
                                                *pp_texts(float(s), float(q))))
    with open(os.path.join(HERE, "lognormal.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")

    # Result files of the scripts: s = 1, x = 2; s = 0.5, Lq(s;x) = 0.0000001.
    for lang, heading in (("en", HEADING_EN), ("ja", HEADING_JA)):
        text = lq_texts(1.0, 2.0)[0]
        write("save_x_%s.expected.txt" % lang,
              heading + b"\r\n   s = 1\r\n   x = 2\r\n   Lq(s:x) = " + text.encode() + b"\r\n")
        text = pp_texts(0.5, 0.0000001)[0]
        write("save_q_%s.expected.txt" % lang,
              heading + b"\r\n   s = 0.5\r\n   Lq(s;x) = 0.0000001\r\n   x = " + text.encode()
              + b"\r\n")
        # Tabulations: x from 0 to 10 and Lq(s;x) from 0.1 to 1.0, s = 1, 10 divisions.
        write_tab("tab_x_%s.expected.xls" % lang, heading, "1", b" x\t Lq(s;x)",
                  [(N["trimmed_real"](x), lq_texts(1.0, x)[1])
                   for x in N["tab_points"](0.0, 10.0, 10)])
        write_tab("tab_q_%s.expected.xls" % lang, heading, "1", b" Lq(s;x)\t x",
                  [(N["trimmed_real"](q), pp_texts(1.0, q)[1])
                   for q in N["tab_points"](0.1, 1.0, 10)])


main()
