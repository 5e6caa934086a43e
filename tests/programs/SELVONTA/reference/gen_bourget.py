#!/usr/bin/env python3
"""Reference values of Bourget's function J(n,k;x) and of its Cauchy numbers
N(-n,k,m), and the expected files of the SELVONTA headless-calc scripts.

J(n,k;x) = sum_{p=0}^{k} C(k,p) J_{n+k-2p}(x) (the binomial expansion of
(2 cos t)^k = sum_p C(k,p) e^{i(k-2p)t} under Bessel's integral), with
mpmath's besselj at 90 significant digits, for the doubles the program
reads (every x here is exactly a double), the coefficients of J_m and J_-m
combined in integers first (bourget_coefficients). N(-n,k,m) is the coefficient of z^n in (z + 1/z)^k (z - 1/z)^m,
formed with Python's exact integers.

bourget.txt, one line per point:

    n k x J text

with J to 25 digits and text its E-notation, or "-" where J lies within
1e-10 relative of a rounding boundary of the seventh digit.

cauchy.txt, one line per n and k:

    n k t_0 t_1 ... t_100

t_m the E-notation of N(-n,k,m) ("-" for an exact half of the seventh
digit, where the printed digit depends on the last bit of the logarithm).

The accuracy table ../scripts/accuracy.table: random n, k and x (seed 71)
over the whole ranges, dense points where the value falls to the rule's
noise and Bourget's sum takes over (large |n| at small x, large k at large
x) and next to zeros of the function; every printed value checked against
the sum above at the decimal typed (130 digits, where the sum cancels by up
to some 240 bits) within the readme's bound (REL relative); 0 exactly for
n = 0 and odd k, where the coefficients of J_m and J_-m cancel.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/SELVONTA/reference/gen_bourget.py
(with --accuracy-only, only the accuracy table).
"""
import os
import random
import sys
from math import comb

from mpmath import mp, mpf, besselj, log, nstr, fabs

mp.dps = 90
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, d, signed_etext, tab_points, trimmed_real, write_crlf  # noqa: E402
from accuracy_lines import expect_line, typed, write_table  # noqa: E402


def bourget_coefficients(n, k):
    """The integers c_m of J(n,k;x) = sum_{m >= 0} c_m J_m(x): C(k,p) at the
    order m = |n + k - 2p|, times (-1)^m for a negative one (J_-m =
    (-1)^m J_m), so that a sum that vanishes identically (n = 0, k odd)
    comes out as an exact 0."""
    c = {}
    for p in range(k + 1):
        order = n + k - 2 * p
        m = abs(order)
        c[m] = c.get(m, 0) + comb(k, p) * ((-1) ** m if order < 0 else 1)
    return c


def bourget(n, k, x):
    x = mpf(x)
    return sum((c * besselj(m, x) for m, c in bourget_coefficients(n, k).items() if c), mpf(0))


def cauchy(n, k, m):
    """The coefficient of z^n in (z + 1/z)^k (z - 1/z)^m."""
    total = 0
    for a in range(k + 1):          # z^(k - 2a) from (z + 1/z)^k
        rest = n - (k - 2 * a)      # needed from (z - 1/z)^m: z^(m - 2b)
        if (m - rest) % 2 or not 0 <= (m - rest) // 2 <= m:
            continue
        b = (m - rest) // 2
        total += comb(k, a) * comb(m, b) * (-1) ** b
    return total


def text_or_dash(v):
    if v == 0:
        return "0E+00"
    r = Rounded(log(fabs(mpf(v)), 10))
    if r.off_boundary() <= mpf("1e-10"):
        return "-"
    return ("-" if v < 0 else "") + r.text()


def exact_text(v, tab=False):
    """The E-notation of an exact integer (as shown, or tabulated with its
    blank)."""
    return signed_etext(mpf(v), tab)


def j_text(n, k, x, tab=False):
    return signed_etext(bourget(n, k, x), tab, mpf("1e-9"))


N_LIST = [-100, -40, -3, -1, 0, 1, 2, 7, 30, 50, 100]
K_LIST = [0, 1, 2, 3, 10, 25, 40, 100]
X_LIST = ["0.5", "1", "3", "5", "10", "37.25", "100"]
# The capped panel count, for a few points only: each costs 400,000 panels.
FAR = [(0, 0, "1000"), (1, 0, "628.5"), (-3, 2, "1000"), (7, 10, "999.75"),
       (0, 100, "1000"), (100, 1, "1000"), (-50, 40, "700")]
CAUCHY_N = [0, 1, -12]


def bourget_lines():
    lines = ["# n k x J(n,k;x) text (mpmath besselj, 90 digits)"]
    # |n| = 100 costs 202,000 panels a point: three k only.
    points = [(n, k, xs) for n in N_LIST for k in K_LIST for xs in X_LIST
              if abs(n) < 100 or k in (0, 3, 100)] + FAR
    for n, k, xs in points:
        v = bourget(n, k, d(xs))
        lines.append("%d %d %s %s %s" % (n, k, xs, nstr(v, 25), text_or_dash(v)))
    return lines


def cauchy_lines():
    lines = ["# n k N(-n,k,0) ... N(-n,k,100) (exact integers)"]
    for n in CAUCHY_N:
        for k in range(101):
            texts = []
            for m in range(101):
                v = cauchy(n, k, m)
                texts.append(text_or_dash(v) if v else "0E+00")
            lines.append("%d %d %s" % (n, k, " ".join(texts)))
    return lines


HEADING = {
    ("en", 0): "BOURGET AND GIULIANI FUNCTION J(n,k;x)",
    ("ja", 0): "ブルジェ・ジュリアニ関数 J(n,k;x)",
    ("en", 1): "CAUCHY NUMBERS N(-n,k,m)",
    ("ja", 1): "コーシー数 N(-n,k,m)",
}


def save_j(name, lang, n, k, x):
    write_crlf(os.path.join(SCRIPTS, name),
               [HEADING[(lang, 0)], "   n = %d" % n, "   k = %d" % k, "   x = " + trimmed_real(float(x)),
                "   J(n,k;x) = " + j_text(n, k, d(x))])


def save_n(name, lang, n, k, m):
    write_crlf(os.path.join(SCRIPTS, name),
               [HEADING[(lang, 1)], "   n = %d" % n, "   k = %d" % k, "   m = %d" % m,
                "   N(-n,k,m) = " + exact_text(cauchy(n, k, m))])


def tab_j(name, lang, n, k, lo, hi, divisions, rows=None):
    lines = [HEADING[(lang, 0)], "", " n = %d" % n, " k = %d" % k, "", " x\t J(n,k;x)"]
    for x in tab_points(float(lo), float(hi), divisions)[:rows]:
        lines.append(trimmed_real(x) + "\t" + j_text(n, k, mpf(x), True))
    write_crlf(os.path.join(SCRIPTS, name), lines)


def tab_n(name, lang, n, k, first, last, rows=None):
    lines = [HEADING[(lang, 1)], "", " n = %d" % n, " k = %d" % k, "", " m\t N(-n,k,m)"]
    for m in list(range(first, last + 1))[:rows]:
        lines.append("%d\t%s" % (m, exact_text(cauchy(n, k, m), True)))
    write_crlf(os.path.join(SCRIPTS, name), lines)


# The readme's bound, relative, on every printed value.
REL = mpf("3e-9")


def accuracy_table():
    rng = random.Random(71)
    mp.dps = 40

    def expected(n, k, xt):
        # At the decimal typed, at 130 digits: the sum loses up to about 240
        # bits where it cancels.
        with mp.workdps(130):
            y = bourget(n, k, mpf(xt))
            if mpf(xt) == 0:
                return exact_text(int(y))
            if y == 0:
                return "0E+00"
            return expect_line(y, REL)

    def case(name, rows):
        script, exp = [], []
        for n, k, xt in rows:
            e = expected(n, k, xt)
            if e is None:
                continue
            script += ["select 102 %d" % (n + 100), "select 103 %d" % k, "paste 101 " + xt,
                       "click 109", "print 105"]
            exp.append(e)
        return (name, script, exp)

    def rx(lo, hi):
        return typed(rng.uniform(lo, hi), 9)

    def near_zero():
        while True:
            n, k = rng.randint(-30, 30), rng.randint(0, 10)
            x0 = mpf(rng.uniform(1, 60))
            try:
                z = mp.findroot(lambda t: bourget(n, k, t), x0)
            except (ValueError, ZeroDivisionError):
                continue
            if 0.01 < z < 1000:
                return (n, k, "%.5f" % (float(z) + rng.uniform(-1e-4, 1e-4)))

    def at_switch():
        # k = 0: S is about 2/pi, so the rule hands over to the sum where
        # |J_n(x)| falls to about 6.4e-9; x where it is 0.3 ... 3 times that
        n = rng.choice([-1, 1]) * rng.randint(15, 100)
        target = mp.log(mpf("6.4e-9") * 10 ** rng.uniform(-0.5, 0.5))
        x = mp.findroot(lambda t: mp.log(abs(besselj(abs(n), t))) - target, abs(n) / 3)
        return (n, 0, typed(float(x), 9))

    cases = [
        case("k = 0, next to where the rule hands over to Bourget's sum", [at_switch() for _ in range(40)]),
        case("random n, k and x", [(rng.randint(-100, 100), rng.randint(0, 100),
                                    rx(0, 1000) if rng.random() < 0.5 else rx(0, 50)) for _ in range(100)]),
        case("small n and k", [(rng.randint(-10, 10), rng.randint(0, 10), rx(0, 100)) for _ in range(60)]),
        case("large |n| at small x", [(rng.choice([-1, 1]) * rng.randint(20, 100), rng.randint(0, 20),
                                       rx(0.01, 40)) for _ in range(60)]),
        case("large k at large x", [(rng.randint(-100, 100), rng.randint(10, 40), rx(20, 300))
                                    for _ in range(80)]),
        case("next to a zero of the function", [near_zero() for _ in range(40)]),
    ]
    write_table(os.path.join(SCRIPTS, "accuracy.table"),
                ["SELVONTA: J(n,k;x) against mpmath's Bessel sums, written by",
                 "reference/gen_bourget.py. Each printed value within half a unit of",
                 "its seventh digit plus the readme's %s relative, where Bourget's" % nstr(REL, 3),
                 "sum cancels as well."],
                cases)


if __name__ == "__main__" and sys.argv[1:] == ["--accuracy-only"]:
    accuracy_table()
elif __name__ == "__main__":
    with open(os.path.join(HERE, "bourget.txt"), "w") as out:
        out.write("\n".join(bourget_lines()) + "\n")
    with open(os.path.join(HERE, "cauchy.txt"), "w") as out:
        out.write("\n".join(cauchy_lines()) + "\n")
    save_j("save_j_en.expected.txt", "en", 1, 2, "3")
    save_j("save_j_ja.expected.txt", "ja", -3, 2, "5.25")
    save_n("save_n_en.expected.txt", "en", -2, 3, 5)
    save_n("save_n_ja.expected.txt", "ja", 0, 60, 60)
    tab_j("tab_j_en.expected.xls", "en", 0, 0, "0", "10", 10)
    tab_j("tab_j_ja.expected.xls", "ja", 0, 0, "0", "10", 10)
    tab_n("tab_n_en.expected.xls", "en", 0, 2, 0, 10)
    tab_n("tab_n_ja.expected.xls", "ja", 0, 2, 0, 10)
    tab_n("tab_n_wide_en.expected.xls", "en", -5, 100, 0, 100)
    # Esc held from the third poll on: the third row, in hand then, is the last.
    tab_n("tab_n_esc_en.expected.xls", "en", 1, 7, 0, 50, rows=3)
    tab_j("tab_j_esc_en.expected.xls", "en", 2, 3, "0", "20", 100, rows=3)
    accuracy_table()
