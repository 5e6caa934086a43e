#!/usr/bin/env python3
"""SELVONTA where Bourget's sum cancels: ../scripts/cancelling.table and the
files its tabulations save (cancelling_*.expected.xls).

J(n,k;x) = sum_{p=0}^{k} C(k,p) J_{n+k-2p}(x) loses log2(T / |J|) bits,
T = sum_p C(k,p) |J_{n+k-2p}(x)|: up to about 240 bits at k = 100 and x
next to 1000. Every value here is mpmath's sum at the decimal typed (or the
decimal a tabulation row shows), with besselj at 130 significant digits,
checked against the same sum at 150 digits (agreeing to 1e-25 relative);
a value within 1e-15 relative of a rounding boundary of its seventh digit
is left out. The cases:

- the values of issue 92 (k from 20 to 100, x from 100 to 876.322);
- the largest losses found over the whole ranges (every n and k at every
  integer x): 245 bits at n = -3, k = 99, x = 1000 (next to a zero),
  241 to 242 bits at n = -2 and 0, k = 100, x = 1000, and n = 1, k = 99,
  x = 999.999;
- random n, k from 10 to 100 and x from 1 to 1000 (three decimals, seed
  92; five decimals, seed 93), kept where the sum cancels below 1e-9 of T;
- J(0,k;x) = 0 for odd k (the integrand is odd about pi/2);
- the tabulation of J(0,100;x) over 0 ... 1000 in 1000 divisions (1001
  rows) and of J(1,99;x) over 999.9 ... 1000 in 100 divisions (rows of four
  decimals).

Rerun from the repository root (needs Debian's python3-mpmath; about four
minutes):
    /usr/bin/python3 tests/programs/SELVONTA/reference/gen_cancelling.py
"""
import os
import random
import sys

from mpmath import mpf, fabs, log

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
sys.path.insert(0, HERE)
from calc_texts import row_decimals, signed_etext, trimmed_real, write_crlf  # noqa: E402
from gen_sum_grid import bourget_and_t  # noqa: E402


def bourget(n, k, x):
    """J(n,k;x) at 130 digits, checked at 150; T beside it."""
    j, t = bourget_and_t(n, k, x, 130)
    j2, _ = bourget_and_t(n, k, x, 150)
    if j2 != 0 or j != 0:
        assert fabs(j - j2) <= mpf("1e-25") * fabs(j2), (n, k, x)
    return j, t


def loss_bits(j, t):
    return float(log(t / fabs(j), 2)) if j != 0 else float("inf")


def text(j, tab=False):
    """The program's text of j, None within 1e-15 of a rounding boundary."""
    try:
        return signed_etext(j, tab, mpf("1e-15"))
    except AssertionError:
        return None


def case(title, n, k, x, expected):
    return ["=== " + title, "select 102 %d" % (n + 100), "select 103 %d" % k, "type 101 " + x,
            "click 109", "print 105", "--- expected", expected, ""]


# The issue's values, and the largest losses found.
ISSUE = [(-72, 70, "174.099"), (-90, 77, "162.013"), (67, 100, "136.186"), (-72, 51, "165.568"),
         (-91, 41, "227.922"), (0, 40, "100"), (21, 20, "134.749"), (76, 76, "876.322"),
         (0, 100, "1000")]
LARGEST = [(-3, 99, "1000"), (1, 99, "999.999"), (-2, 100, "1000"), (-1, 99, "1000"), (3, 97, "999.99999")]
ZERO = [(0, 1, "5"), (0, 3, "0.001"), (0, 99, "500"), (0, 97, "999.999")]


def random_points(seed, places, count):
    rng = random.Random(seed)
    points = []
    while len(points) < count:
        n, k = rng.randint(-100, 100), rng.randint(10, 100)
        x = ("%.*f" % (places, rng.uniform(1, 1000))).rstrip("0").rstrip(".")
        if n == 0 and k % 2:
            continue
        j, t = bourget(n, k, x)
        if fabs(j) >= mpf("1e-9") * t:
            continue
        shown = text(j)
        if shown is None:
            continue
        points.append((n, k, x, j, t, shown))
    return points


def tab_file(name, n, k, lo, hi, divisions):
    lines = ["BOURGET AND GIULIANI FUNCTION J(n,k;x)", "", " n = %d" % n, " k = %d" % k, "", " x\t J(n,k;x)"]
    worst = 0
    for xd in row_decimals(lo, hi, divisions):
        x = str(xd)
        j, t = bourget(n, k, x)
        shown = text(j, True)
        assert shown is not None, (n, k, x)
        worst = max(worst, loss_bits(j, t) if float(xd) > 0 else 0)
        lines.append(trimmed_real(float(xd)) + "\t" + shown)
    write_crlf(os.path.join(SCRIPTS, name), lines)
    return worst


def tab_case(title, name, n, k, lo, hi, divisions, item):
    """The case of a tabulation (item: the divisions list's item) and its
    expected file."""
    worst = tab_file(name + ".expected.xls", n, k, lo, hi, divisions)
    return ["=== %s (%.0f bits lost at most)" % (title, worst),
            "select 102 %d" % (n + 100), "select 103 %d" % k, "dialog 113=%s 114=%s 115=#%d ok" % (lo, hi, item),
            "save-path %s.xls" % name, "click 112", "--- expected",
            "[Success] The result has been saved in the file\\n  %s.xls.\\n"
            "Double click the file, then you can read the result." % name, ""]


def main():
    lines = ["# SELVONTA where Bourget's sum cancels (|J| below 1e-9 of the sum of its",
             "# terms' sizes, up to about 240 bits lost): every value printed, from",
             "# mpmath at the decimal typed (reference/gen_cancelling.py).", ""]
    for n, k, x in ISSUE:
        j, t = bourget(n, k, x)
        lines += case("issue 92: J(%d,%d;%s), %.0f bits lost" % (n, k, x, loss_bits(j, t)), n, k, x, text(j))
    for n, k, x in LARGEST:
        j, t = bourget(n, k, x)
        lines += case("among the largest losses: J(%d,%d;%s), %.0f bits" % (n, k, x, loss_bits(j, t)),
                      n, k, x, text(j))
    for n, k, x in ZERO:
        lines += case("J(0,%d;%s) = 0, k odd" % (k, x), n, k, x, "0E+00")
    for seed, places, count in ((92, 3, 100), (93, 5, 40)):
        for n, k, x, j, t, shown in random_points(seed, places, count):
            lines += case("random (seed %d): J(%d,%d;%s), %.0f bits lost" % (seed, n, k, x, loss_bits(j, t)),
                          n, k, x, shown)

    lines += tab_case("J(0,100;x) over 0 ... 1000 in 1000 divisions: 1001 values", "cancelling_wide_en",
                      0, 100, "0", "1000", 1000, 6)
    lines += tab_case("J(1,99;x) over 999.9 ... 1000 in 100 divisions", "cancelling_near_en",
                      1, 99, "999.9", "1000", 100, 3)
    with open(os.path.join(SCRIPTS, "cancelling.table"), "w") as out:
        out.write("\n".join(lines).rstrip("\n") + "\n")


if __name__ == "__main__":
    main()
