"""The texts of a correlation bound as the program prints them, for the
reference scripts beside this file: the scaling into a mantissa and a decimal
exponent (repeated multiplication by 10 at a 64-bit significand, the 80-bit
format's) and the four-decimal E-notation, with the seven-character mantissa
while tabulating and the "* " mark of a search that used all its trials."""
import math

from mpmath import mp, mpf, floor


def scale(v):
    """(m, e) from v: 0 < |v| < 1 multiplied by 10 at 64-bit precision until
    |v| >= 1; m the double nearest the result."""
    e = 0
    with mp.workprec(64):
        x = mpf(v)
        if 0 < abs(x) < 1:
            while abs(x) < 1:
                x = x * 10
                e -= 1
    return float(x), e


def mant_exp_text(m, e, tab=False, marked=False):
    """The four-decimal text of the double m (|m| in [1, 10) or 0) and e."""
    if m == 0:
        mant = "0"
    else:
        field = "%-15.4f" % m
        mant = field[:field.index(".")] if math.floor(m) == m else field.rstrip(" 0")
    if float(mant) in (10.0, -10.0):
        mant = "-1" if float(mant) < 0 else "1"
        e += 1
    if len(mant) >= 2 and mant.endswith("."):
        mant = mant[:-1]
    if tab:
        if float(mant) >= 0:
            mant = " " + mant
        mant = mant + ".0000" if len(mant) == 2 else mant.ljust(7, "0")
    expo = ("+%02d" % e) if e >= 0 else ("-%02d" % -e)
    return ("* " if marked else "") + mant + "E" + expo


def bound_text(v, tab=False, marked=False, err=mpf(0)):
    """The text of the value v; err bounds the method's relative error in v,
    and a v closer than that to a rounding boundary of the fourth decimal is
    refused."""
    m, e = scale(v)
    if m != 0 and err > 0:
        scaled = abs(mpf(v)) * mpf(10) ** (-e) * 10 ** 4
        frac = scaled - floor(scaled)
        assert abs(frac - mpf("0.5")) / scaled > err, "too close to a rounding boundary: %s" % v
    return mant_exp_text(m, e, tab, marked)
