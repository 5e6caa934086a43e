#!/usr/bin/env python3
"""Accuracy tables of YORMELAN: scripts/accuracy_exact.table and
scripts/accuracy_approximate.table.

Exact mode: every n whose value the result box shows (0 to 57; from 58 on
the value goes to a file, which save.table compares), against Python
integers from the recurrence sum_{k<=n/2} C(n, 2k) E_2k = 0 (n even),
digit for digit.

Approximate mode: every n from 0 to 200 against mpmath's eulernum at 40
digits (odd n: "0E+00"). The readme's bound is that every printed
digit is right: the value within half a unit of its seventh digit (plus
1e-15 for the reference's last digits).

    /usr/bin/python3 tests/programs/RAFTOMIN/reference/gen_accuracy.py [--measure RUNNER]
"""
import os
import subprocess
import sys
from math import comb

from mpmath import mp, mpf, eulernum, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
PROG, CALC, APPROX, EXACT_N = "YORMELAN", "click 106", "click 107", range(0, 58)


def exact_numbers(top):
    e = [1]
    for n in range(1, top + 1):
        e.append(0 if n % 2 else -sum(comb(n, k) * e[k] for k in range(0, n, 2)))
    return e


def half_unit(v):
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    return mpf("5e-7") / mpf(s.split("e")[0])


def main():
    b = exact_numbers(max(EXACT_N))
    ex_script, ex_expected = [], []
    for n in EXACT_N:
        ex_script += ["select 101 %d" % n, CALC, "print 102"]
        ex_expected.append(str(b[n]))
    ap_script, ap_expected = [APPROX], []
    for n in range(0, 201):
        ap_script += ["select 101 %d" % n, CALC, "print 102"]
        v = eulernum(n)
        ap_expected.append("0E+00" if v == 0 else "~ %s rel %s" % (nstr(v, 17), nstr(mpf("1e-15") + half_unit(v), 3)))
    if "--measure" in sys.argv:
        runner = sys.argv[sys.argv.index("--measure") + 1]
        out = subprocess.run([runner, PROG], input="\n".join(ex_script) + "\n", capture_output=True,
                             text=True).stdout.split("\n")
        print("exact:", len(EXACT_N), "n,", sum(1 for o, e in zip(out, ex_expected) if o != e), "texts differ")
        return
    with open(os.path.join(SCRIPTS, "accuracy_exact.table"), "w") as f:
        f.write("\n".join(["# %s: exact values against Python integers, written by" % PROG,
                           "# reference/gen_accuracy.py. Every digit must match.", "",
                           "=== exact n = 0 to %d" % max(EXACT_N)] + ex_script + ["--- expected"] + ex_expected) + "\n")
    with open(os.path.join(SCRIPTS, "accuracy_approximate.table"), "w") as f:
        f.write("\n".join(["# %s: the approximate value against mpmath, written by" % PROG,
                           "# reference/gen_accuracy.py. Every printed digit right: within half a",
                           "# unit of the seventh digit.", "",
                           "=== approximate n = 0 to 200"] + ap_script + ["--- expected"] + ap_expected) + "\n")


if __name__ == "__main__":
    main()
