#!/usr/bin/env python3
"""Reference values of the beta and incomplete beta functions as ZELMORIC
prints them, and the expected files of its Save and Tabulation scripts.

The program takes ln B(p,q) = ln Gamma(p) + ln Gamma(q) - ln Gamma(p+q) from
the log-gamma polynomial, whose digits it keeps (up to about 3e-7 relative
when an argument is at most 2): the reference replays that routine in
Python doubles (tests/reference/log_gamma_poly_replay.py). B(x,p,q) comes
from mpmath's incomplete beta at 50 digits, directly for
x <= (p+1)/(p+q+2) (decided exactly for the decimals x, p and q stand for)
and otherwise as exp(L)
minus the mirrored integral B(1-x,q,p), L the replayed ln B(p,q); where
that integral is at least half of exp(L) the program takes the difference
at a higher working precision, and the value is mpmath's B(p,q) minus the
integral. The
ratio is the value over exp(L), or over mpmath's B(p,q) beside a difference
taken at the higher precision. Values are at the decimals typed (a
tabulation point at the exact decimal of its typed limits); b(x,p,q) is
B(1-x,q,p) with 1 - x that exact decimal, the program's double of it
deciding the branch.

The continued fraction stops at a change of 1e-11 in its value F, and the
logarithms are doubles: a value carries up to about 1e-11/F plus a few
units of 1e-16 of its logarithms, relative, and a complement that much of
the mirrored integral times its cancellation B(p,q)/value (below 2, as the
mirrored integral is below half of B(p,q) there; where it cancels more, the
program's higher working precision leaves only the double decimal logarithm
of the value). The reference bounds that
error per case, at least 1e-8 relative; a case whose seventh digit lies
within it of a rounding boundary is left out of the fixture, and the files'
cases are chosen clear of them.

Rows of beta.txt (x, p, q as typed; V and R decimal logarithms, "-" where
the text is exact):
    MODE X P Q V R VALUE_TEXT RATIO_TEXT BRANCH ERR
ERR bounds the method's error in the decimal logarithm V.
MODE 0 complete, 1 B(x,p,q), 2 b(x,p,q); BRANCH "direct", "complement" or
"none" (the complete mode, x = 0 or 1, after the swap of the b mode).

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/ZELMORIC/reference/gen_beta.py
"""
import os
import sys

from mpmath import mp, mpf, beta, betainc, exp, log, log10, nstr

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import decimal_points, stood_for, trimmed_real, write_crlf  # noqa: E402
from incomplete_texts import Doubtful, etext, exact, poly_err, value_and_ratio, write_fixture_rows  # noqa: E402
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402
sys.path.insert(0, HERE)
from gen_accuracy import decimal_of, direct_side  # noqa: E402

# The least error a case is granted, relative.
FLOOR = mpf("1e-8")


def method_err(F, logs, amplification):
    """The method's error bound in log10: the fraction's tolerance on F, the
    double rounding of the logarithms (their sum of magnitudes), times the
    cancellation of a complement."""
    rel = (mpf("1e-11") / abs(F) + (logs + 1) * mpf("2.3e-16")) * amplification
    return max(rel, FLOOR) / log(10)


def ln_beta(p, q):
    return log_gamma_poly(p) + log_gamma_poly(q) - log_gamma_poly(p + q)


def beta_case(mode, x, p, q, tab=False):
    """(V, R, value text, ratio text, branch, err) for the doubles x, p, q,
    at the decimals they stand for; err bounds the method's error in
    log10."""
    X1, Xd = stood_for(x), decimal_of(x)
    if mode == 2:
        X1, Xd = 1 - X1, 1 - Xd
        x, p, q = float(X1), q, p
    L = ln_beta(p, q)
    ML = mpf(L) / log(10)
    if mode == 0 or x == 1:
        err = poly_err(ML)
        return ML, None, etext(ML, tab, err), exact("1", tab), "none", err
    if x == 0:
        return None, None, exact("0", tab), exact("0", tab), "none", 0
    X, P, Q = X1, stood_for(p), stood_for(q)
    MW = ML  # the B(p,q) the ratio divides by
    if direct_side(Xd, p, q):
        value = betainc(P, Q, 0, X)
        lp = P * log(X) + Q * log(1 - X) - log(P)
        err = method_err(value / exp(lp), abs(lp) + abs(log(value)), 1)
        V = log10(value)
        branch = "direct"
    else:
        branch = "complement"
        y = 1 - X
        part = betainc(Q, P, 0, y)
        s = log(part)
        # A part below e^-10000 leaves B(p,q) (at least 1.4E-302) as it is;
        # only a part too large is refused.
        if not s < 10000:
            return None, None, "ERROR", "ERROR", branch, 0
        if abs(s - L) < mpf("1e-8"):
            raise Doubtful()
        if not s < L:
            return None, None, "ERROR", "ERROR", branch, 0
        if abs(part / exp(mpf(L)) - mpf(1) / 2) < mpf("1e-8"):
            raise Doubtful()
        lp = Q * log(y) + P * log(1 - y) - log(Q)
        if part >= exp(mpf(L)) / 2:
            # The program takes the difference at a higher working precision
            # here: the true value, its decimal logarithm a double, and its
            # ratio to the true B(p,q).
            value = beta(P, Q) - part
            err = FLOOR / log(10)
            MW = log10(beta(P, Q))
        else:
            value = exp(mpf(L)) - part
            err = method_err(part / exp(lp), abs(lp) + abs(s) + abs(L), part / value)
        V = log10(value)
        if V - ML - err > mpf("-2e-8") and part < exp(mpf(L)) / 2:
            # A part below about 4e-8 of B(p,q): the program's B(p,q) less it
            # is not above its B(p,q), and its ratio's logarithm lies within
            # 2e-8 below 0 (10^R above 1 - 5e-8), the unit text whichever
            # side of 0 it rounds to.
            return V, V - ML, etext(V, tab, err), exact("1", tab), branch, err
    return (V, V - MW) + value_and_ratio(V, MW, tab, err) + (branch, err)


def texts(mode, x, p, q, tab=False):
    return beta_case(mode, float(x), float(p), float(q), tab)[2:4]


# ---------------------------------------------------------------------------
# The fixture

PQ_ARGS = ["0.0000001", "0.01", "0.3", "0.5", "1", "2", "2.5", "3", "10", "77.7", "500"]
X_ARGS = ["0", "0.0000001", "0.01", "0.1", "0.3", "0.5", "0.7", "0.9", "0.99", "0.9999999", "1"]
# x exactly (p+1)/(p+q+2) (direct), the cases of the scripts and decisions.
EXTRA = [(1, "0.5", "1", "1"), (2, "0.5", "1", "1"), (1, "0.4", "3", "5"), (1, "0.4000001", "3", "5"),
         (1, "0.3", "2", "3"), (2, "0.3", "2", "3"), (1, "0.01", "500", "500"),
         (1, "0.5", "500", "500"), (1, "0.99", "500", "0.0000001"),
         # Mirrored parts about e^-10000 and below, past the 80-bit range at
         # 1 - x = 1e-10 (tabulation points): B(p,q) itself.
         (1, "0.999999997", "1", "500"), (1, "0.999999998", "1", "500"), (1, "0.9999999999", "1", "500"),
         (1, "0.999999998", "500", "500"), (1, "0.999999999", "500", "500"),
         (2, "0.000000002", "500", "1"), (2, "0.0000000001", "500", "10"), (2, "0.000000001", "500", "0.5")]


def fixture_row(mode, x, p, q):
    try:
        V, R, vt, rt, branch, err = beta_case(mode, float(x), float(p), float(q))
    except Doubtful:
        return None
    num = lambda v: "-" if v is None else nstr(v, 25)  # noqa: E731
    return " ".join([str(mode), x, p, q, num(V), num(R), vt, rt, branch, nstr(err, 3)])


def write_fixture():
    cases = [(0, "1", p, q) for p in PQ_ARGS for q in PQ_ARGS]
    cases += [(m, x, p, q) for m in (1, 2) for p in PQ_ARGS for q in PQ_ARGS for x in X_ARGS]
    cases += EXTRA
    write_fixture_rows(os.path.join(HERE, "beta.txt"), "# mode x p q V R value ratio branch err (see gen_beta.py)",
                       cases, fixture_row)


# ---------------------------------------------------------------------------
# The expected files of the scripts

HEADING = {
    0: {"en": "BETA FUNCTION B(p,q)", "ja": "ベータ関数 B(p,q)"},
    1: {"en": "INCOMPLETE BETA FUNCTION B(x,p,q)", "ja": "不完全ベータ関数 B(x,p,q)"},
    2: {"en": "INCOMPLETE BETA FUNCTION b(x,p,q)", "ja": "不完全ベータ関数 b(x,p,q)"},
}
NOTE_TXT = {"en": "   Note: B(p,q) = ", "ja": "   注: B(p,q) = "}
NOTE_XLS = {"en": " Note: B(p,q) =", "ja": " 注: B(p,q) ="}
DEFINITION = "b(x,p,q) = B(p,q) - B(x,p,q)"
F = {1: "B", 2: "b"}


def beta_pq_text(p, q, tab=False):
    return texts(0, "1", p, q, tab)[0]


def save_file(name, lang, mode, x, p, q):
    lines = [HEADING[mode][lang]]
    if mode != 0:
        lines.append("   x = " + trimmed_real(float(x)))
    lines += ["   p = " + trimmed_real(float(p)), "   q = " + trimmed_real(float(q))]
    value, ratio = texts(mode, x, p, q)
    if mode == 0:
        lines.append("   B(p,q) = " + value)
    else:
        f = F[mode]
        lines += ["   %s(x,p,q) = " % f + value, "   %s(x,p,q)/B(p,q) = " % f + ratio, "",
                  NOTE_TXT[lang] + beta_pq_text(p, q)]
        if mode == 2:
            lines.append("   " + DEFINITION)
    write_crlf(os.path.join(SCRIPTS, name), lines)


def tab_complete(name, lang, variable, fixed, lo, hi, n):
    """Mode 0 over p (variable "p", q = fixed) or over q (p = fixed)."""
    other = "q" if variable == "p" else "p"
    lines = [HEADING[0][lang], "", " %s = %s" % (other, trimmed_real(float(fixed))), "",
             " %s\t B(p,q)" % variable]
    for v in decimal_points(lo, hi, n):
        p, q = (v, float(fixed)) if variable == "p" else (float(fixed), v)
        lines.append(trimmed_real(v) + "\t" + beta_case(0, 1.0, p, q, True)[2])
    write_crlf(os.path.join(SCRIPTS, name), lines)


def tab_incomplete(name, lang, mode, p, q, lo, hi, n, rows=None, note=True, row_texts=None):
    """An incomplete mode's tabulation file; row_texts(mode, x, p, q), where
    given, gives a row's value and ratio texts in place of beta_case's."""
    f = F[mode]
    lines = [HEADING[mode][lang], "", " p = " + trimmed_real(float(p)), " q = " + trimmed_real(float(q)), "",
             " x\t %s(x,p,q)\t %s(x,p,q)/B(p,q)" % (f, f)]
    for x in decimal_points(lo, hi, n)[:rows]:
        c = (row_texts or (lambda *a: beta_case(*a, True)[2:4]))(mode, min(x, 1.0), float(p), float(q))
        lines.append(trimmed_real(x) + "\t" + c[0] + "\t" + c[1])
    if note:
        lines += ["", NOTE_XLS[lang] + beta_pq_text(p, q, True)]
        if mode == 2:
            lines.append(" " + DEFINITION)
    write_crlf(os.path.join(SCRIPTS, name), lines)


NEGLIGIBLE_TABLES = [
    ("tab_negligible_1_500_en.expected.xls", 1, "1", "500", "0.9999999", "1", 1000),
    ("tab_negligible_500_500_en.expected.xls", 1, "500", "500", "0.9999999", "1", 100),
    ("tab_negligible_upper_500_1_en.expected.xls", 2, "500", "1", "0", "0.0000001", 100),
    ("tab_negligible_upper_500_10_en.expected.xls", 2, "500", "10", "0", "0.0000001", 1000),
]


def check_rounded_truth(name, mode, p, q, lo, hi, n):
    """Each row of these tables is the true value at the decimal the row
    shows, rounded to seven digits, with its true ratio: mpmath's integral
    (b(x,p,q) as B(p,q) less the integral from 0 to x) beside B(p,q), with
    no replay of the program's method."""
    P, Q = mpf(p), mpf(q)
    whole = beta(P, Q)
    for x in decimal_points(lo, hi, n):
        X = stood_for(x)
        if mode == 1:
            value = whole - betainc(Q, P, 0, 1 - X) if X > mpf(1) / 2 else betainc(P, Q, 0, X)
        else:
            value = whole - betainc(P, Q, 0, X)
        want = (etext(log10(value), True, 0) + "\t" + etext(log10(value / whole), True, 0)
                if value > 0 else exact("0", True) + "\t" + exact("0", True))
        got = beta_case(mode, min(x, 1.0), float(p), float(q), True)[2:4]
        assert "\t".join(got) == want, (name, x, got, want)


if __name__ == "__main__":
    write_fixture()
    save_file("save_complete_en.expected.txt", "en", 0, "1", "2", "3")
    save_file("save_complete_ja.expected.txt", "ja", 0, "1", "500", "500")
    save_file("save_lower_en.expected.txt", "en", 1, "0.3", "2", "3")
    save_file("save_lower_ja.expected.txt", "ja", 1, "0.45", "500", "500")
    save_file("save_upper_en.expected.txt", "en", 2, "0.3", "2", "3")
    save_file("save_upper_ja.expected.txt", "ja", 2, "0.7", "2.5", "3")
    tab_complete("tab_p_en.expected.xls", "en", "p", "3", "0.1", "10.1", 100)
    tab_complete("tab_q_en.expected.xls", "en", "q", "2", "0.5", "5", 10)
    tab_complete("tab_p_ja.expected.xls", "ja", "p", "0.5", "0.1", "500", 20)
    tab_complete("tab_q_ja.expected.xls", "ja", "q", "500", "1", "500", 10)
    tab_incomplete("tab_lower_en.expected.xls", "en", 1, "2", "3", "0", "1", 10)
    tab_incomplete("tab_lower_ja.expected.xls", "ja", 1, "0.3", "0.3", "0.2", "0.8", 10)
    tab_incomplete("tab_upper_en.expected.xls", "en", 2, "2", "3", "0", "1", 10)
    tab_incomplete("tab_upper_ja.expected.xls", "ja", 2, "3", "5", "0", "1", 10)
    # Esc from the start: one row, no note; Esc during the last row: all
    # rows and the notes.
    tab_incomplete("tab_esc_first_en.expected.xls", "en", 1, "2", "3", "0", "1", 10, rows=1, note=False)
    tab_incomplete("tab_esc_last_en.expected.xls", "en", 2, "2", "3", "0", "1", 10)
    # Rows whose mirrored part is negligible, e^-10000 (1E-4343) and below,
    # down past the 80-bit range (1E-5003 at 1 - x = 1e-10, p or q 500),
    # and the rows beside them: each value is B(p,q).
    for name, mode, p, q, lo, hi, n in NEGLIGIBLE_TABLES:
        tab_incomplete(name, "en", mode, p, q, lo, hi, n)
        check_rounded_truth(name, mode, p, q, lo, hi, n)
