#!/usr/bin/env python3
"""ZELMORIC's tabulations next to the ends, measured against mpmath.

B(x,p,q) from 0.9999999 and from 0.999999 to 1, and b(x,p,q) from 0 to
0.0000001 and to 0.000001, each in 1,000 divisions, for thirteen (p, q) with
p or q up to 500 and down to 0.0000001: rows whose mirrored part reaches
1E-5003 (1 - x = 1e-10, beyond the 80-bit range) next to rows computed
directly down to 1E-5003. Every row is compared with mpmath's integral at
the decimal the row shows (b(x,p,q) as B(p,q) less the integral from 0 to
x, B(x,p,q) next to 1 as B(p,q) less the integral from x to 1).

Prints the rows that show "ERROR", and the worst relative error of a
printed value beyond the rounding of its seventh digit, with its row.

    /usr/bin/python3 tests/programs/ZELMORIC/reference/measure_ends.py build/tools/headless_calc/headless-calc
"""
import os
import subprocess
import sys
import tempfile

from mpmath import mp, mpf, beta, betainc, nstr

mp.dps = 60

PQ = [("1", "500"), ("500", "500"), ("0.5", "500"), ("10", "500"), ("250", "400"), ("500", "1"), ("500", "0.5"),
      ("500", "10"), ("400", "250"), ("100", "100"), ("0.0000001", "500"), ("500", "0.0000001"), ("2", "300")]
RANGES = [("0.9999999", "1"), ("0.999999", "1"), ("0", "0.0000001"), ("0", "0.000001")]


def tabulate(runner, mode, p, q, lo, hi):
    """The rows (x, value, ratio) of a tabulation in 1,000 divisions."""
    with tempfile.TemporaryDirectory() as d:
        script = ["click 109"] + (["click 110"] if mode == 2 else []) + [
            "paste 102 " + p, "paste 103 " + q, "dialog 113=%s 114=%s 115=#6 ok" % (lo, hi), "save-path t.xls",
            "click 112"]
        subprocess.run([runner, "ZELMORIC"], input="\n".join(script) + "\n", capture_output=True, text=True, cwd=d,
                       check=True)
        with open(os.path.join(d, "t.xls"), encoding="ascii", newline="") as f:
            lines = f.read().split("\r\n")
    return [tuple(l.split("\t")) for l in lines if l[:1].isdigit() and l.count("\t") == 2]


def lower(P, Q, X):
    """The integral from 0 to X of t^(P-1) (1-t)^(Q-1)."""
    if X <= mpf(1) / 2:
        return betainc(P, Q, 0, X)
    return beta(P, Q) - betainc(Q, P, 0, 1 - X)


def main():
    runner = os.path.abspath(sys.argv[1])
    errors = rows = 0
    worst, at = mpf(0), None
    for mode in (1, 2):
        for p, q in PQ:
            for lo, hi in RANGES:
                for x, value, ratio in tabulate(runner, mode, p, q, lo, hi):
                    rows += 1
                    if "ERROR" in (value, ratio):
                        errors += 1
                        print("ERROR at", mode, x, p, q)
                        continue
                    X, P, Q = mpf(x), mpf(p), mpf(q)
                    v = lower(P, Q, X) if mode == 1 else lower(Q, P, 1 - X)
                    mant, exp10 = value.split("E")
                    shown = mpf(mant) * mpf(10) ** int(exp10)
                    if v == 0:
                        continue
                    beyond = abs(shown - v) / v - mpf("5e-7") / abs(mpf(mant))
                    if beyond > worst:
                        worst, at = beyond, (mode, x, p, q, value, nstr(v, 10))
    print("rows", rows, "ERROR", errors, "worst beyond the rounding", nstr(worst, 3), at)


if __name__ == "__main__":
    main()
