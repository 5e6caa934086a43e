#!/usr/bin/env python3
"""The 800th-place note of KOSTRAVI's exact mode against Python fractions:
scripts/cut_note.table and the files it saves (scripts/cut_*.expected.txt).

A non-integral m gives each step of the exact product a cut after the
900th fraction digit. The true value m(m-1)...(m-n+1)/n!, m the decimal
typed, always ends (its denominator holds only 2s and 5s), but for n from
120 on often beyond 900 places. Whenever a cut dropped a non-zero remainder
the saved file must carry the note "The 800th decimal place and on may not
be correct."; where nothing was dropped the value is exact and the note
stands only when the fraction fills all 900 places.

Cases: random m typed with one to seven decimals (at most nine characters)
over -200 ... 400 and n from 120 to 199 (seed 75), m = -9.222186 with
n = 175 (a cut value whose 900th place is 0), further cut values whose
900th place is 0 (seed 76), values of 898, 900 and 901 places (seed 77),
and the ends. For each, the expected file is
the big numbers' integer model of gen_binomial.py run step by step; the
generator checks that

  - the note appears exactly when the true value has more than 900 places,
    or when it ends at the 900th place (a fraction that fills all 900
    places carries the note whether cut or not);
  - the first 799 places of the model are those of the true value cut
    there, and a value that ends within 900 places is exact to the digit.

Each case saves its result (after "Yes" to the question when the value has
more than 64 digits); the table checker compares the file byte for byte.

Rerun from the repository root:
    /usr/bin/python3 tests/programs/KOSTRAVI/reference/gen_cut_note.py
"""
import math
import os
import random
import sys
from decimal import Decimal
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import trimmed_real, write_crlf  # noqa: E402
from gen_binomial import GRID, HEADING, NOTE_800, QUESTION, cut_product, k_of, text_of  # noqa: E402

INFO = "[Information] The result has been saved in the file\\n  %s."


def places(v):
    """The decimal places of the terminating fraction v."""
    d, twos, fives = v.denominator, 0, 0
    while d % 2 == 0:
        d, twos = d // 2, twos + 1
    while d % 5 == 0:
        d, fives = d // 5, fives + 1
    assert d == 1, v
    return max(twos, fives)


def model(m_text, k):
    """Grid units, sign and whether a cut dropped a non-zero remainder, by
    the big numbers' rules (each non-zero digit of the factor a partial
    product of its own, cut to the grid; the quotient the floor)."""
    md = float(m_text)
    p, negative, cut = GRID, False, False
    for i in range(1, k + 1):
        t = md - (i - 1)
        if t == 0:
            return 0, False, cut
        if t < 0:
            negative = not negative
        ip, fp = ("%-24.11f" % abs(t)).strip().split(".")
        f = int(ip + fp) * 10 ** (900 - 11)
        product = cut_product(p, f)
        if product * GRID != p * f:
            cut = True
        p, rest = divmod(product, i)
        if rest:
            cut = True
    return p, negative, cut


def true_value(m_text, k):
    m = Fraction(Decimal(m_text))
    v = Fraction(1)
    for i in range(1, k + 1):
        v *= (m - i + 1) / i
    return v


def case(m_text, n):
    k = k_of(m_text, n)
    units, negative, cut = model(m_text, k)
    text, digits = text_of(units, negative)
    v = true_value(m_text, k)
    fills = units % 10 != 0
    note = cut or fills
    # The note exactly when the true value runs past 900 places, or ends at
    # the 900th.
    assert note == (places(v) >= 900), (m_text, n)
    true_units = abs(v) * GRID
    if true_units.denominator == 1:
        assert units == true_units and not cut, (m_text, n)
    # The first 799 places: the model and the truth cut after the 799th.
    scale = 10 ** (900 - 799)
    assert units // scale == math.floor(true_units / scale), (m_text, n)
    return text, digits, note, fills, places(v)


def typed_m(rng):
    while True:
        s = "%.*f" % (rng.randint(1, 7), rng.uniform(-200, 400))
        s = s[:9].rstrip("0")
        if s.endswith("."):
            continue
        if -200 <= float(s) <= 400:
            return s


def main():
    rng = random.Random(75)
    cases = [(typed_m(rng), rng.randint(120, 199)) for _ in range(48)]
    cases.append(("-9.222186", 175))
    # Cut values whose 900th place is 0: the ones that lacked the note.
    search = random.Random(76)
    found = 0
    while found < 6:
        m, n = typed_m(search), search.randint(120, 199)
        units, _, cut = model(m, k_of(m, n))
        if cut and units % 10 == 0:
            cases.append((m, n))
            found += 1
    # The edge: values of 898, 900 and 901 places (899 is rare: the places
    # of C(m, n) step by the decimals of m); the rule gives the note to a
    # value that ends at the 900th place, cut or not.
    edge = random.Random(77)
    wanted = {898: None, 900: None, 901: None}
    while None in wanted.values():
        m = typed_m(edge)
        if float(m) == math.floor(float(m)):
            continue
        # the places of every C(m, n), n = 1 ... 199, in one pass (k = n)
        v, value = Fraction(Decimal(m)), Fraction(1)
        for n in range(1, 200):
            value *= (v - n + 1) / n
            pl = places(value) if n >= 120 else 0
            if pl in wanted and wanted[pl] is None:
                wanted[pl] = (m, n)
    cases += [wanted[898], wanted[900], wanted[901]]
    cases += [("0.3333333", 200), ("0.5", 200), ("-199.9999", 199), ("399.99999", 199),
              ("-0.000001", 199), ("123.4567", 150)]

    table = ["# KOSTRAVI, exact mode: the 800th-place note whenever a cut dropped a",
             "# non-zero remainder (m 102, n 101: item i is n = i + 1, Save 105,",
             "# Calculation 107). Written by reference/gen_cut_note.py from Python",
             "# fractions and the big numbers' integer model; each case's saved file",
             "# cut_NN.expected.txt is compared byte for byte.", ""]
    stats = {"cases": 0, "note": 0, "cut, 900th place 0": 0}
    for j, (m_text, n) in enumerate(cases):
        text, digits, note, fills, pl = case(m_text, n)
        stats["cases"] += 1
        stats["note"] += note
        name = "cut_%02d" % j
        assert len(m_text) <= 9, m_text   # the edit takes nine characters
        table += ["=== m = %s, n = %d: %d places, %s" % (m_text, n, pl, "the note" if note else "no note"),
                  "paste 102 " + m_text, "select 101 %d" % (n - 1)]
        if digits > 64:
            table += ["answer yes", "save-path %s.txt" % name, "click 107", "--- expected", QUESTION]
        else:
            table += ["click 107", "save-path %s.txt" % name, "click 105", "--- expected"]
        table += [INFO % (name + ".txt"), ""]
        lines = [HEADING[0], "   m = " + trimmed_real(float(m_text)), "   n = %d" % n, "   mCn = " + text]
        if note:
            lines.append(NOTE_800[0])
            if not fills:
                stats["cut, 900th place 0"] += 1
        write_crlf(os.path.join(SCRIPTS, name + ".expected.txt"), lines)
    with open(os.path.join(SCRIPTS, "cut_note.table"), "w") as out:
        out.write("\n".join(table))
    print(stats)


if __name__ == "__main__":
    main()
