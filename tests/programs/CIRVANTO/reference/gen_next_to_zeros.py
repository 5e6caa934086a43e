#!/usr/bin/env python3
"""Where CIRVANTO's formulas cancel: ../scripts/next_to_zeros.table (single
results) and ../scripts/rows_zero.table with its rows_*_en.expected.xls
(tabulation rows), every expected text the true value rounded to seven
digits.

The points:
 - I of a negative non-integer order next to its zeros, below x = 11 (the
   recurrence towards -|v| magnifies its start errors, and the value is the
   difference of I_|v| and (2/pi) sin(|v| pi) K_|v|) and from x = 11 (the
   same two terms, the second by the asymptotic series), by recursion and
   by integrals: each zero found by mpmath, x typed at the decimals of nine
   characters nearest to it (three units of the last place either side);
 - I of orders next to a negative integer from x = 7 to 11, where the
   recurrence magnifies its start errors by about e^(2x) / |sin v pi|;
 - K of an integer order from x = 7 to 11 (the K_0 and K_1 series cancel),
   and K of a non-integer order there (the reflection formula's difference
   I_-v - I_v cancels, or the recurrence magnifies).
Orders and x are the decimals typed; the values are mpmath's besseli and
besselk at 40 digits. A point whose true value lies within 2e-10 relative of
a rounding boundary of its seventh digit (the asymptotic series of K is
good to 1e-10), a row within 3e-11 (below x = 11 the recursion is good to
2.5e-11), is refused: it has no text (calc_texts.etext).

The tabulations: 1,000 divisions between limits of nine characters, each row
at the decimal it shows (lo + j (hi - lo) / 1000, exactly), across a zero of
I_-19.99999 and just below x = 11 for I_-96.99999.

Rerun from the repository root (needs Debian's python3-mpmath):
    /usr/bin/python3 tests/programs/CIRVANTO/reference/gen_next_to_zeros.py
"""
import os
import random
import sys

from mpmath import mp, mpf, besseli, besselk, findroot

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import signed_etext, write_rows_file, write_rows_script  # noqa: E402

REL = mpf("2e-10")
# The rows lie below x = 11, where the recursion is good to 2.5e-11.
REL_ROWS = mpf("3e-11")


def value(k_mode, v, x):
    f = besselk if k_mode else besseli
    return f(mpf(v), mpf(x), maxprec=100000)


def shown(k_mode, v, x):
    try:
        return signed_etext(value(k_mode, v, x), False, REL)
    except AssertionError:
        return None


def zeros(a, lo, hi, steps):
    """The zeros of I_-a(x) on (lo, hi), a sign change on a grid each."""
    f = lambda x: besseli(-a, x)
    xs = [mpf(lo) + (mpf(hi) - mpf(lo)) * i / steps for i in range(steps + 1)]
    fv = [f(x) for x in xs]
    return [findroot(f, (xs[i], xs[i + 1]), solver="anderson")
            for i in range(steps) if fv[i] * fv[i + 1] < 0]


def typed_near(z, k):
    """The decimal of nine characters k units of its last place from z."""
    places = 9 - len(str(int(z))) - 1
    return "%.*f" % (places, z + k * mpf(10) ** -places)


def next_to_integer(rng):
    n = rng.randint(1, 99)
    k = rng.randint(1, 99) * rng.choice([-1, 1])
    return "%.6f" % (n + k * 1e-6) if n < 10 else "%.5f" % (n + k * 1e-5)


def zero_points(rng, lo, hi, count, steps):
    """Orders -v with zeros in (lo, hi) and the typed x next to them."""
    pts = []
    while len(pts) < count:
        v = "-" + (next_to_integer(rng) if rng.random() < 0.5 else "%.3f" % rng.uniform(1.001, 99.9))
        for z in zeros(-mpf(v), lo, hi, steps)[:2]:
            pts += [(v, typed_near(z, k)) for k in (-3, -1, 0, 1, 3)]
    return pts[:count]


def points():
    rng = random.Random(84)
    named = [("-19.99999", "10.772172"), ("-17.00067", "9.8277926"), ("-35.00061", "21.695359"),
             ("-80.99999", "10.367699"), ("-96.99999", "10.99"), ("-19.99999", "10.99"),
             ("-37.99999", "10.36789"), ("-73.00001", "9.93484"), ("-17.0116", "10.567678"),
             ("-21.99994", "10.7863"), ("-95.00015", "10.69193"), ("-50.99999", "10.7933")]
    i_rec = named + zero_points(rng, 0.5, 11, 60, 120) + zero_points(rng, 11, 100, 40, 200)
    i_rec += [("-" + next_to_integer(rng), "%.4f" % rng.uniform(7, 11)) for _ in range(60)]
    i_int = named[:3] + zero_points(rng, 0.5, 11, 20, 120) + zero_points(rng, 11, 40, 10, 120)
    k_rec = [(str(rng.randint(-100, 100)), "%.5f" % rng.uniform(7, 11)) for _ in range(50)]
    k_rec += [("0", "10.99"), ("1", "10.99"), ("0", "6.9544292"), ("1", "6.9544292"), ("0", "10.979702"),
              ("0", "10.940131"), ("2", "10.947505"), ("1", "10.805901"), ("-1", "10.817907"),
              ("1", "10.750652"), ("1", "10.976436"), ("-1", "10.900565")]
    k_rec += [(v, "10.99") for v in ("0.3", "2.5", "2.01", "50.5", "99.000001")]
    k_rec += [(next_to_integer(rng), "%.4f" % rng.uniform(7, 11)) for _ in range(30)]
    k_rec += [("%.3f" % rng.uniform(0.001, 0.999), "%.4f" % rng.uniform(7, 11)) for _ in range(20)]
    return [(0, 1, i_rec), (0, 0, i_int), (1, 1, k_rec)]


def cases():
    out = []
    for k_mode, recursion, pts in points():
        title = ("K" if k_mode else "I") + (" by recursion" if recursion else " by integrals")
        commands = (["click 108"] if k_mode else []) + ([] if recursion else ["click 109"])
        expected = []
        for v, x in pts:
            text = shown(k_mode, v, x)
            if text is None:
                continue
            commands += ["paste 101 " + v, "paste 102 " + x, "click 107", "print 103"]
            expected.append(text)
        out.append((title, commands, expected))
    return out


def write_points_table():
    lines = ["# CIRVANTO: where the formulas cancel, each result the true value rounded",
             "# to seven digits: I of a negative non-integer order next to its zeros",
             "# (by recursion and by integrals) and next to a negative integer order",
             "# from x = 7 to 11, K of an integer order and of a non-integer one from",
             "# x = 7 to 11 (written by reference/gen_next_to_zeros.py, mpmath at the",
             "# decimals typed)."]
    for title, commands, expected in cases():
        lines += ["", "=== " + title] + commands + ["--- expected"] + expected
    with open(os.path.join(SCRIPTS, "next_to_zeros.table"), "w") as f:
        f.write("\n".join(lines) + "\n")


# (file name, v, minimum, maximum, what lies there); 1,000 divisions each.
TABLES = [
    ("rows_zero", "-19.99999", "10.7705", "10.7735", "I_-19.99999 across its zero next to 10.7722"),
    ("rows_switch", "-96.99999", "10.99", "10.999", "I_-96.99999 next to x = 11"),
]


def write_tabulations():
    for name, v, lo, hi, _ in TABLES:
        heading = ["MODIFIED BESSEL FUNCTION Iv(x)", " - calculation by recursion -", "", " v = " + v, "",
                   " x\t Iv(x)"]
        write_rows_file(os.path.join(SCRIPTS, name + "_en.expected.xls"), heading, lo, hi,
                        lambda x, v=v: [signed_etext(besseli(mpf(v), mpf(str(x))), True, REL_ROWS)])
    comment = ["# CIRVANTO: tabulation rows of I by recursion next to a zero and next to",
               "# x = 11, each value at the decimal the row shows. The files' bytes:",
               "# rows_*_en.expected.xls, written by reference/gen_next_to_zeros.py",
               "# (mpmath at each row's decimal, rounded to seven digits)."]
    write_rows_script(os.path.join(SCRIPTS, "rows_zero.table"), comment,
                      [(name, "%s from %s to %s in 1000 divisions: %s" % (v, lo, hi, what),
                        ["paste 101 " + v, "dialog 112=%s 113=%s 114=#6 ok" % (lo, hi),
                         "save-path %s_en.xls" % name, "click 111"])
                       for name, v, lo, hi, what in TABLES])


if __name__ == "__main__":
    write_points_table()
    write_tabulations()
