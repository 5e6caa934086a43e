#!/usr/bin/env python3
"""Reference values of the gamma and incomplete gamma functions as HOLDUMAR
prints them, and the expected files of its Save and Tabulation scripts.

The program takes ln Gamma(z) from the log-gamma polynomial, whose digits it
keeps (a few times 1e-7 off for z <= 2): the reference replays that routine
in Python doubles (tests/reference/log_gamma_poly_replay.py). The part the
program computes directly (the lower part by its series for x < z + 1, the
upper part by its continued fraction otherwise) comes from mpmath's
incomplete gamma at 50 digits, at the decimals x and z stand for; the
series serves where x - z of those decimals is below 1. The other part is
exp(L) minus it, L the replayed ln Gamma(z), or exp(L) itself where the
direct part is below 1e-10 of it (L - lp > 10 ln 10). The upper part for
z <= 2.2 where the lower one is at least half of Gamma(z) (of the true one,
or of exp(L) where that is lower) is mpmath's own value (the program
computes it without the subtraction there), and its ratio is the true one.
Any other ratio is the value over exp(L): "1E+00" where the value is exp(L),
else 10^R with R = log10(value) - L log10(e).

The sums stop at a change of 1e-11, so the program's values agree to about
2e-8 relative at worst: a case whose seventh digit lies within 3e-8 of a
rounding boundary is left out of the fixture (the files' cases are chosen
clear of them), as is one within 1e-8 of the negligible-part threshold.

Rows of gamma.txt (x and z as typed; V and R decimal logarithms, "-" where
the text is exact):
    MODE X Z V R VALUE_TEXT RATIO_TEXT BRANCH
MODE 0 complete, 1 upper G(x,z), 2 lower g(x,z); BRANCH "series",
"fraction" or "none" (x = 0 or the complete mode).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/HOLDUMAR/reference/gen_gamma.py
"""
import math
import os
import sys
from decimal import Decimal

from mpmath import mp, mpf, exp, gamma, gammainc, inf, log, log10, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import stood_for, tab_points, trimmed_real, write_crlf  # noqa: E402
from incomplete_texts import Doubtful, etext, exact, poly_err, value_and_ratio, write_fixture_rows  # noqa: E402
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402

# What the sums keep, as a relative error of the value in log10: they stop
# at an absolute change of 1e-11 (1.5e-8 relative on the smallest sums), and
# a complement loses the double rounding of ln part times its cancellation.
ERR = mpf("3e-8") / log(10)
GAP = 10 * math.log(10.0)


def gamma_case(mode, x, z, tab=False, err=ERR):
    """(V, R, value text, ratio text, branch) for the doubles x and z; a text
    within err (log10) of a rounding boundary is refused."""
    L = log_gamma_poly(z)
    ML = mpf(L) / log(10)
    if mode == 0:
        return ML, None, etext(ML, tab, poly_err(ML)), exact("1", tab), "none"
    if x == 0:
        if mode == 1:
            return ML, None, etext(ML, tab, poly_err(ML)), exact("1", tab), "none"
        return None, None, exact("0", tab), exact("0", tab), "none"
    series = decimal_of(x) - decimal_of(z) < 1
    X, Z = stood_for(x), stood_for(z)
    part = gammainc(Z, 0, X) if series else gammainc(Z, X, inf)
    lp = log(part)
    if abs(lp - L) < mpf("1e-8"):
        raise Doubtful()
    if not L > lp:
        return None, None, "ERROR", "ERROR", "series" if series else "fraction"
    branch = "series" if series else "fraction"
    if series == (mode == 2):
        V = lp / log(10)
    else:
        if abs((L - lp) - GAP) < mpf("1e-8"):
            raise Doubtful()
        if L - lp > GAP:
            return ML, None, etext(ML, tab, poly_err(ML)), exact("1", tab), branch
        if mode == 1 and z <= 2.2:
            # The upper part by its own formula, not as a complement, where
            # the lower part is at least half of the true Gamma(z) or of
            # exp(L), less 1e-9 in ln: the true value and the true ratio.
            true_L = log(gamma(Z))
            threshold = min(mpf(L), true_L) - log(2) - mpf("1e-9")
            if abs(lp - threshold) < mpf("5e-10"):
                raise Doubtful()
            if lp > threshold:
                V = log10(gammainc(Z, X, inf))
                return (V, V - true_L / log(10)) + value_and_ratio(V, true_L / log(10), tab, err) + (branch,)
        V = log10(exp(mpf(L)) - part)
    return (V, V - ML) + value_and_ratio(V, ML, tab, err) + (branch,)


def decimal_of(v):
    """The decimal the double v stands for, as the program's switch reads
    it: the shortest with at most twelve places that reads as v."""
    for places in range(13):
        t = "%.*f" % (places, v)
        if float(t) == v:
            return Decimal(t)
    return Decimal(v)


def value_text(mode, x, z, tab=False):
    return gamma_case(mode, float(x), float(z), tab)[2]


def ratio_text(mode, x, z, tab=False):
    return gamma_case(mode, float(x), float(z), tab)[3]


# ---------------------------------------------------------------------------
# The fixture

Z_ARGS = ["0.0000001", "0.001", "0.1", "0.5", "1", "1.5", "1.9999999", "2", "2.0000001", "2.5",
          "3", "7.5", "10", "33.3", "50", "100", "170.5", "500", "1000", "1999.5", "2000"]
X_ARGS = ["0", "0.0000001", "0.01", "0.5", "1", "2", "3", "5", "9.75", "10", "30", "100",
          "999", "1000", "1500", "2000", "2001", "2500", "5000", "10000"]
# x exactly z + 1 (the fraction) and just below it (the series), and the
# cases the scripts and the decisions name.
EXTRA = [(1, "4", "3"), (2, "4", "3"), (1, "3.9999999", "3"), (2, "3.9999999", "3"),
         (1, "2.0000001", "1.0000001"), (2, "2.0000001", "1.0000001"),
         (1, "2", "1.0000001"), (2, "2", "1.0000001"),
         (1, "1001", "1000"), (2, "1001", "1000"), (1, "1000.9999", "1000"), (2, "1000.9999", "1000"),
         (1, "0.5", "0.0000001"), (2, "3.0000001", "2.0000001"), (0, "0", "2.0000001")]


def fixture_row(mode, x, z):
    try:
        V, R, vt, rt, branch = gamma_case(mode, float(x), float(z))
    except Doubtful:
        return None
    num = lambda v: "-" if v is None else nstr(v, 25)  # noqa: E731
    return " ".join([str(mode), x, z, num(V), num(R), vt, rt, branch])


def write_fixture():
    cases = [(0, "0", z) for z in Z_ARGS]
    cases += [(m, x, z) for m in (1, 2) for z in Z_ARGS for x in X_ARGS]
    cases += EXTRA
    write_fixture_rows(os.path.join(HERE, "gamma.txt"), "# mode x z V R value ratio branch (see gen_gamma.py)",
                       cases, fixture_row)


# ---------------------------------------------------------------------------
# The expected files of the scripts

HEADING = {
    0: {"en": "GAMMA FUNCTION G(z)", "ja": "ガンマ関数 G(z)"},
    1: {"en": "INCOMPLETE GAMMA FUNCTION G(x,z)", "ja": "不完全ガンマ関数 G(x,z)"},
    2: {"en": "INCOMPLETE GAMMA FUNCTION g(x,z)", "ja": "不完全ガンマ関数 g(x,z)"},
}
NOTE_TXT = {"en": "   Note: G(z) = ", "ja": "   注: G(z) = "}
NOTE_XLS = {"en": " Note: G(z) =", "ja": " 注: G(z) ="}
F = {1: "G", 2: "g"}


def gamma_z_text(z, tab=False):
    return gamma_case(0, 0.0, float(z), tab)[2]


def save_file(name, lang, mode, x, z):
    xv, zv = float(x), float(z)
    lines = [HEADING[mode][lang]]
    if mode == 0:
        lines += ["   z = " + trimmed_real(zv), "   G(z) = " + value_text(0, x, z)]
    else:
        f = F[mode]
        lines += ["   x = " + trimmed_real(xv), "   z = " + trimmed_real(zv),
                  "   %s(x,z) = " % f + value_text(mode, x, z),
                  "   %s(x,z)/G(z) = " % f + ratio_text(mode, x, z),
                  "", NOTE_TXT[lang] + gamma_z_text(z)]
    write_crlf(os.path.join(SCRIPTS, name), lines)


def tab_file(name, lang, mode, fixed, lo, hi, n, rows=None, note=True):
    """A tabulation over z (mode 0, x = 0) or over x with z = fixed; rows
    cuts the run (Esc) after that many rows; note: the last row's note."""
    lines = [HEADING[mode][lang], ""]
    if mode == 0:
        lines.append(" z\t G(z)")
    else:
        f = F[mode]
        lines += [" z = " + trimmed_real(float(fixed)), "",
                  " x\t %s(x,z)\t %s(x,z)/G(z)" % (f, f)]
    for p in tab_points(float(lo), float(hi), n)[:rows]:
        if mode == 0:
            lines.append(trimmed_real(p) + "\t" + gamma_case(0, 0.0, p, True)[2])
        else:
            c = gamma_case(mode, p, float(fixed), True)
            lines.append(trimmed_real(p) + "\t" + c[2] + "\t" + c[3])
    if mode != 0 and note:
        lines += ["", NOTE_XLS[lang] + gamma_z_text(fixed, True)]
    write_crlf(os.path.join(SCRIPTS, name), lines)


if __name__ == "__main__":
    write_fixture()
    save_file("save_complete_en.expected.txt", "en", 0, "0", "0.5")
    save_file("save_complete_ja.expected.txt", "ja", 0, "0", "2000")
    save_file("save_upper_en.expected.txt", "en", 1, "2", "3")
    save_file("save_upper_ja.expected.txt", "ja", 1, "10000", "2000")
    save_file("save_lower_en.expected.txt", "en", 2, "12.5", "10")
    save_file("save_lower_ja.expected.txt", "ja", 2, "4", "3")
    tab_file("tab_complete_en.expected.xls", "en", 0, None, "1", "101", 100)
    tab_file("tab_complete_ja.expected.xls", "ja", 0, None, "0.5", "2000", 50)
    tab_file("tab_upper_en.expected.xls", "en", 1, "2", "1", "21", 10)
    tab_file("tab_upper_ja.expected.xls", "ja", 1, "2", "0", "10000", 10)
    tab_file("tab_lower_en.expected.xls", "en", 2, "20", "5", "15", 10)
    tab_file("tab_lower_ja.expected.xls", "ja", 2, "0.25", "0", "100", 10)
    # Esc from the start: one row, no note; Esc during the last row: all
    # rows and the note.
    tab_file("tab_esc_first_en.expected.xls", "en", 1, "2", "1", "21", 10, rows=1, note=False)
    tab_file("tab_esc_last_en.expected.xls", "en", 2, "20", "5", "15", 10)
