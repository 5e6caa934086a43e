"""Texts and files of the calculators, as the reference scripts compute them
from mpmath values: the inputs as the program reads them, the E-notation of
a result, the trimmed real form of the files, the points of a tabulation and
the CR LF files themselves.

Imported by the scripts beside the fixtures (tests/programs/*/reference/,
tests/shell_files/fixtures/); it writes nothing of its own. The scripts put
this directory on sys.path:

    sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
"""
import math
import os
from decimal import Decimal

from mpmath import mp, mpf, floor, log, log10


def d(text):
    """The double the program gets from the text, exactly."""
    return mpf(float(text))


class Rounded:
    """10^L rounded to seven significant digits, the seventh rounded half up:
    digits (10^6 <= digits < 10^7) and the decimal exponent k, so that the
    value shown is digits * 10^(k - 6). frac is the part of the mantissa
    times 10^6 that the rounding drops, scaled that mantissa (10^6 <= scaled
    < 10^7)."""

    def __init__(self, L):
        k = int(floor(L))
        scaled = mpf(10) ** (L - k) * 10 ** 6
        frac = scaled - floor(scaled)
        digits = int(floor(scaled + mpf("0.5")))
        if digits >= 10 ** 7:
            digits //= 10
            k += 1
        self.digits, self.k, self.frac, self.scaled = digits, k, frac, scaled

    def off_boundary(self):
        """The value's relative distance from the nearest rounding boundary
        of its seventh digit."""
        return abs(self.frac - mpf("0.5")) / self.scaled

    def text(self, tab=False):
        """The E-notation: the mantissa with trailing zeros dropped (six
        decimals always while tabulating), E, and the signed exponent of two
        digits or more."""
        mant = "%d.%06d" % (self.digits // 10 ** 6, self.digits % 10 ** 6)
        if not tab:
            mant = mant.rstrip("0").rstrip(".")
        expo = ("+%02d" % self.k) if self.k >= 0 else ("-%02d" % -self.k)
        return mant + "E" + expo


def etext(L, tab=False, err=mpf(0)):
    """The E-notation of 10^L; err bounds the method's error in log10, and a
    value closer than that to a rounding boundary is refused."""
    r = Rounded(L)
    assert r.off_boundary() / log(10) > err, "too close to a rounding boundary: %s" % L
    return r.text(tab)


def value_texts(v, err=mpf(0)):
    """The E-notation of a value v, as shown and while tabulating, where a
    value that is not negative has a blank before it, written "_" so that a
    fixture row keeps it; zero is "0E+00". err as for etext."""
    if v == 0:
        return "0E+00", "_0.000000E+00"
    sign = "-" if v < 0 else ""
    L = log10(abs(v))
    return sign + etext(L, False, err), (sign or "_") + etext(L, True, err)


def signed_etext(v, tab=False, rel_err=mpf(0)):
    """The one text of value_texts that a program shows (tab False) or
    tabulates (tab True), the tabulated one with its blank; rel_err bounds the
    method's relative error, and a value closer than that to a rounding
    boundary is refused."""
    shown, tabulating = value_texts(v, rel_err / log(10) + mpf("1e-15"))
    return tabulating.replace("_", " ", 1) if tab else shown


def pinned_text(L, rel):
    """The E-notation of 10^L where the value lies farther than the relative
    distance rel from a rounding boundary of its seventh digit (a method
    whose error stays below rel shows exactly this text); "-" otherwise."""
    r = Rounded(L)
    return r.text() if r.off_boundary() > rel else "-"


def sure_text(y, rel):
    """The text a program shows for the true value y (0 as "0E+00"), or None
    where y lies within the relative distance rel of a rounding boundary of
    its seventh digit."""
    if y == 0:
        return "0E+00"
    r = Rounded(log10(abs(y)))
    if r.off_boundary() <= rel:
        return None
    return ("-" if y < 0 else "") + r.text()


def trimmed_real(v):
    """A value in the files' trimmed "%-24.11f" form: no trailing blanks or
    zeros, no point after a whole number."""
    if v == 0:
        return "0"
    field = "%-24.11f" % v
    if math.floor(v) == v:
        return field[:field.index(".")]
    return field.rstrip(" 0")


def tab_points(lo, hi, n):
    """The points of a tabulation of [lo, hi] in n divisions (doubles):
    j * step + lo in the 80-bit format, stored as doubles; the last point is
    the maximum itself and no point leaves [lo, hi]."""
    step = (hi - lo) / n
    points = []
    with mp.workprec(64):
        for j in range(n + 1):
            v = float(mpf(j) * mpf(step) + mpf(lo))
            points.append(hi if j == n else min(max(v, lo), hi))
    return points


def decimal_points(lo, hi, n):
    """The points of a tabulation of the typed limits lo and hi (texts) in n
    divisions at their exact decimals lo + j (hi - lo) / n, as the nearest
    doubles (the shell's do_tab_point_decimal)."""
    lo, hi = Decimal(lo), Decimal(hi)
    return [float(lo + j * (hi - lo) / n) for j in range(n + 1)]


def stood_for(v):
    """The decimal the double v stands for, as a kernel reads it
    (do_decimal12_of_double): the shortest with at most twelve places that
    reads as v, else v itself."""
    for places in range(13):
        t = "%.*f" % (places, v)
        if float(t) == v:
            return mpf(t)
    return mpf(v)


def crlf(lines):
    """The bytes of a file of these lines, each ended by CR LF; a text line
    in code page 932 (the same bytes as ASCII for English texts)."""
    return b"".join((line if isinstance(line, bytes) else line.encode("cp932")) + b"\r\n"
                    for line in lines)


def write_crlf(path, lines):
    """Writes crlf(lines) to path."""
    with open(path, "wb") as out:
        out.write(crlf(lines))


class FixtureLines(list):
    """The lines of a reference fixture file, one row of blank-separated
    fields a line."""

    def fixture(self, *fields):
        self.append(" ".join(str(f) for f in fields))

    def write(self, path):
        with open(path, "w") as out:
            out.write("\n".join(self) + "\n")


def shown_decimal(d, eformat=False):
    """The decimal a row label shows for the row point d (Decimal): d itself
    where the label keeps all its places, else the decimal of the label's
    text ("%-24.11f" trimmed, or "%14.6E"), which the row is computed at."""
    text = ("%.6E" % float(d)) if eformat else trimmed_real(float(d))
    shown = Decimal(text)
    return d if float(shown) == float(d) else shown


def row_decimals(lo, hi, n=1000, eformat=False):
    """The decimals the rows of a tabulation of the typed limits lo and hi
    (texts) in n divisions show: lo + j (hi - lo) / n, exactly (Decimal),
    as far as its label shows it (shown_decimal)."""
    lo, hi = Decimal(lo), Decimal(hi)
    return [shown_decimal(lo + j * (hi - lo) / n, eformat) for j in range(n + 1)]


def write_rows_file(path, heading, lo, hi, value_texts, n=1000):
    """A tabulation file of the typed limits lo and hi in n divisions: the
    heading lines, then a row a decimal x of row_decimals, its label as the
    file writes it and the texts value_texts(x) returns, tab-separated."""
    lines = list(heading)
    for x in row_decimals(lo, hi, n):
        lines.append("\t".join([trimmed_real(float(x))] + list(value_texts(x))))
    write_crlf(path, lines)


def write_rows_script(path, comment, cases):
    """A headless-calc table of tabulations whose files are compared with
    <name>_en.expected.xls: the comment lines, then a case a tuple (name,
    title, commands), the commands those that run the tabulation up to its
    save path and Tabulation click, each case expecting the success box."""
    out = list(comment)
    for name, title, commands in cases:
        out += ["", "=== " + title] + list(commands) + [
            "--- expected",
            "[Success] The result has been saved in the file\\n  %s_en.xls.\\n"
            "Double click the file, then you can read the result." % name]
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def write_rows_tables(scripts, comment, heading, tables, values, dialog_id, click_id, before=(), title=""):
    """The tabulations of tables, each a tuple (name, lo, hi, what) of typed
    limits in 1000 divisions: their files <name>_en.expected.xls in scripts
    (write_rows_file with heading and values) and the table rows.table that
    runs them (write_rows_script with comment): the commands before, the
    range dialog with the limits in edits dialog_id and dialog_id + 1 and
    1000 divisions (#6) in list dialog_id + 2, then Tabulation (click_id);
    each case titled title, the limits and what."""
    for name, lo, hi, _ in tables:
        write_rows_file(os.path.join(scripts, name + "_en.expected.xls"), heading, lo, hi, values)
    write_rows_script(os.path.join(scripts, "rows.table"), comment,
                      [(name, "%s%s to %s in 1000 divisions: %s" % (title, lo, hi, what),
                        list(before) + ["dialog %d=%s %d=%s %d=#6 ok" % (dialog_id, lo, dialog_id + 1, hi, dialog_id + 2),
                                        "save-path %s_en.xls" % name, "click %d" % click_id])
                       for name, lo, hi, what in tables])


def typed_text(x, dec):
    """x as a user types it: rounded to dec places, trailing zeros and point
    dropped ("0" for zero); None where that takes more than nine
    characters."""
    t = "%.*f" % (dec, x)
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    t = "0" if t in ("-0", "") else t
    return t if len(t) <= 9 else None
