"""The texts of a calculator of an incomplete function (the gamma and the
beta calculator): a value and its ratio to the complete function, and the
refusal of a case the program's method may print either way.

Imported by the reference scripts, which put this directory on sys.path.
"""
from mpmath import mpf

import calc_texts


class Doubtful(Exception):
    """A case the program's method may print either way: a seventh digit
    too close to a rounding boundary, or a value too close to a threshold of
    the method."""


def etext(V, tab, err):
    """The E-notation of 10^V; Doubtful within err (log10) of a boundary."""
    try:
        return calc_texts.etext(V, tab, err)
    except AssertionError:
        raise Doubtful()


def exact(mant, tab):
    """"1E+00" or "0E+00" (mant "1" or "0"), six decimals while tabulating."""
    return (mant + ".000000E+00") if tab else (mant + "E+00")


def poly_err(V):
    """The error of log10(e) times a double, rounded once."""
    return mpf("1e-14") * (1 + abs(V))


def value_and_ratio(V, ML, tab, err):
    """The value 10^V and its ratio to the complete function 10^ML: the
    ratio's logarithm R = V - ML, "ERROR" from 1e-10 up, the unit text from
    0 up; Doubtful near 0."""
    R = V - ML
    if abs(R) < mpf("1e-8") or abs(R - mpf("1e-10")) < mpf("1e-8"):
        raise Doubtful()
    if R >= mpf("1e-10"):
        return etext(V, tab, err), "ERROR"
    return etext(V, tab, err), etext(R, tab, err)


def write_fixture_rows(path, heading, cases, fixture_row):
    """The fixture file at path: the heading line, then fixture_row(*case)
    of each case that is not refused (None)."""
    rows = [heading]
    for c in cases:
        row = fixture_row(*c)
        if row:
            rows.append(row)
    with open(path, "w") as out:
        out.write("\n".join(rows) + "\n")
