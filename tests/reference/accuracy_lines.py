"""Lines of the accuracy tables: script tables whose expected lines are
numeric ("~ TRUE rel BOUND"), checked by headless_table_check against the
true values from mpmath.

A printed result has seven significant digits, so it lies within half a
unit of its seventh digit of the value the program computed. The readmes
state every bound in one wording, as what a result may be off beyond that
rounding ("within 1.6e-6 relative beyond the rounding of the seventh
digit"; "no error beyond the rounding of the seventh digit" is a bound of
0). The bound of a line is exactly that: the half unit, relative to the
true value, plus the relative error the readme allows the method there, so
a printed number passes when its digits are right up to the method's
stated error.

Imported by the generator scripts beside the tables
(tests/programs/*/reference/), which put this directory on sys.path.
"""
import math
import random
from decimal import Decimal

from mpmath import mp, mpf, floor, log10, nstr


def bound_text(b, step=None):
    """A bound rounded up to three significant digits, or to more where
    step (> 0) asks for it: the rounding then adds less than step, so that
    a small part of the bound (a method's 1e-10 beside the half unit of the
    seventh digit) is not lost in it."""
    b = float(b)
    e = math.floor(math.log10(b))
    digits = 3
    if step:
        while digits < 17 and 10.0 ** (e - digits + 1) > float(step):
            digits += 1
    m = math.ceil(b / 10 ** (e - digits + 1) * (1 + 1e-12))
    return "%de%d" % (m, e - digits + 1)


def shown_half_unit(v):
    """Half a unit of the seventh significant digit of |v|, relative to v."""
    v = abs(mpf(v))
    k = int(floor(log10(v)))
    return mpf(5) * mpf(10) ** (k - 7) / v


def expect_line(v, rel, abs_bound=None):
    """The expected line for a printed value whose true value is v (non-zero)
    and whose method is within rel of it beyond the rounding of the seventh
    digit (rel 0: the printed value is v rounded); abs_bound, where given,
    is an absolute error that suffices as well (next to a zero), taken as
    it is: a caller whose readme counts it beyond the rounding adds
    shown_half_unit(v) * |v| to it."""
    line = "~ %s rel %s" % (nstr(mpf(v), 17, min_fixed=1, max_fixed=0), bound_text(shown_half_unit(v) + rel, mpf(rel) / 10))
    if abs_bound is not None:
        # Rounded finely enough that the absolute alternative does not pass
        # what the relative bound refuses by more than a tenth of it.
        line += " abs %s" % bound_text(abs_bound, mpf(rel) * abs(mpf(v)) / 10)
    return line


def above_boundary(v, lo, hi):
    """Whether v (> 0) lies above a rounding boundary of its seventh digit
    by more than lo and less than hi of v: a value computed more than that
    too low shows the digit below."""
    scaled = mpf(10) ** (log10(v) - floor(log10(v)) + 6)
    above = scaled - floor(scaled) - mpf("0.5")
    return lo * scaled < above < hi * scaled


def typed(v, width, exponent=False):
    """The text of at most width characters, as a user types it, nearest to
    the positive value v: a decimal number, or (exponent True) with an
    exponent where that comes nearer ("3.41e-57"). None when nothing of
    that width is positive."""
    best = None
    for dec in range(width, -1, -1):
        s = "%.*f" % (dec, v)
        if len(s) <= width and float(s) > 0:
            best = s.rstrip("0").rstrip(".") if "." in s else s
            break
    if exponent:
        for dd in range(width, -1, -1):
            s = "%.*e" % (dd, v)
            mant, ex = s.split("e")
            s = mant + "e" + str(int(ex))
            if len(s) <= width:
                if best is None or abs(float(s) - v) < abs(float(best) - v):
                    best = s
                break
    return best


def decimal_text(v):
    """The double v as a plain decimal of at most nine characters, as the
    tables type it (no exponent, trailing zeros dropped)."""
    s = format(Decimal(repr(float(v))), "f")[:9]
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s or "0"


def fixed_text(v, decimals):
    """v with the given number of decimals, trailing zeros dropped, cut to
    the nine characters an edit takes ("0" for a zero of either sign)."""
    s = "%.*f" % (decimals, v)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s[:9]


def printed_half_unit(v):
    """Half a unit of the seventh significant digit of |v|, relative to the
    seven-digit mantissa v is printed with."""
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    return mpf("5e-7") / mpf(s.split("e")[0])


def log_uniform(rng, lo, hi):
    """A random value between lo and hi, uniform in its logarithm."""
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def write_table(path, header, cases):
    """Writes a script table: header comment lines, then each case (name,
    script lines, expected lines)."""
    with open(path, "w") as out:
        for line in header:
            out.write(("# " + line).rstrip() + "\n")
        for name, script, expected in cases:
            out.write("\n=== %s\n" % name)
            out.write("\n".join(script) + "\n")
            out.write("--- expected\n")
            out.write("\n".join(expected) + "\n")
