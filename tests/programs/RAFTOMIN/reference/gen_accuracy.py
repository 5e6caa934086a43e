#!/usr/bin/env python3
"""Accuracy tables of RAFTOMIN: scripts/accuracy_exact.table and
scripts/accuracy_approximate.table.

Exact mode: every n whose a and b the result boxes show (0 to 83; from 84 on
the value goes to a file, which save.table compares), a and b against the
reduced Python fraction from the classical recurrence
sum_{k<=n} C(n+1, k) B_k = 0, digit for digit.

Approximate mode: every n from 0 to 200 against mpmath's bernoulli at 40
digits (odd n from 3 on: "0E+00"). The readme's bound is that every printed
digit is right: the value within half a unit of its seventh digit (plus
1e-15 for the reference's last digits).

    /usr/bin/python3 tests/programs/RAFTOMIN/reference/gen_accuracy.py [--measure RUNNER]
"""
import os
import subprocess
import sys
from fractions import Fraction
from math import comb

from mpmath import mp, mpf, bernoulli, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
PROG, CALC, APPROX, EXACT_N = "RAFTOMIN", "click 107", "click 108", range(0, 84)


def exact_numbers(top):
    b = [Fraction(1)]
    for n in range(1, top + 1):
        b.append(-sum(comb(n + 1, k) * b[k] for k in range(n)) / (n + 1))
    return b


def half_unit(v):
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    return mpf("5e-7") / mpf(s.split("e")[0])


def main():
    b = exact_numbers(max(EXACT_N))
    ex_script, ex_expected = [], []
    for n in EXACT_N:
        ex_script += ["select 101 %d" % n, CALC, "print 102", "print 103"]
        ex_expected += [str(b[n].numerator), str(b[n].denominator)]
    ap_script, ap_expected = [APPROX], []
    for n in range(0, 201):
        ap_script += ["select 101 %d" % n, CALC, "print 102"]
        v = bernoulli(n)
        if n == 1:
            v = -v if v > 0 else v  # the convention B1 = -1/2
        ap_expected.append("0E+00" if v == 0 else "~ %s rel %s" % (nstr(v, 17), nstr(mpf("1e-15") + half_unit(v), 3)))
    if "--measure" in sys.argv:
        runner = sys.argv[sys.argv.index("--measure") + 1]
        out = subprocess.run([runner, PROG], input="\n".join(ex_script) + "\n", capture_output=True,
                             text=True).stdout.split("\n")
        print("exact:", len(EXACT_N), "n,", sum(1 for o, e in zip(out, ex_expected) if o != e), "texts differ")
        return
    with open(os.path.join(SCRIPTS, "accuracy_exact.table"), "w") as f:
        f.write("\n".join(["# %s: exact a and b against Python fractions, written by" % PROG,
                           "# reference/gen_accuracy.py. Every digit must match.", "",
                           "=== exact n = 0 to %d" % max(EXACT_N)] + ex_script + ["--- expected"] + ex_expected) + "\n")
    with open(os.path.join(SCRIPTS, "accuracy_approximate.table"), "w") as f:
        f.write("\n".join(["# %s: the approximate value against mpmath, written by" % PROG,
                           "# reference/gen_accuracy.py. Every printed digit right: within half a",
                           "# unit of the seventh digit.", "",
                           "=== approximate n = 0 to 200"] + ap_script + ["--- expected"] + ap_expected) + "\n")


if __name__ == "__main__":
    main()
