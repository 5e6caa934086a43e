#!/usr/bin/env python3
"""ZELMORIC where its complement cancels, against mpmath at the decimals
typed: the kernel's B(x,p,q) as B(p,q) less the mirrored part B(1-x,q,p)
where that part is at least half of the program's B(p,q), so that the
difference multiplies every error of either by B(p,q)/B(x,p,q), up to 5e7
with q at 1e-7 and x just past the switch point (p+1)/(p+q+2).

Points (the kernel's x, p, q; each typed in the B mode as it is and in the
b mode as b(1-x,q,p)):
  - deep: q from 1e-7 to 1e-5 log-uniform, p from 1 to 500 (half of them
    from 256 to 500, where the double p + q is off by the most), x just past
    the switch, (1 - switch) times 1e-6 to 0.3 beyond it;
  - half: p and q log-uniform from 1e-7 to 500, x from the switch point to
    half the way to where the mirrored part is half of B(p,q);
  - the readme's figures, B(0.997874,468.36576,0.0000001) and
    b(0.001952,0.0000001,500).
Only points on the program's side of the switch and of the half are kept
(gen_accuracy.direct_side, program_beta).

Writes cancel.txt, the kernel test's fixture: mode x p q V (mode 1 B(x,p,q),
2 b(x,p,q); V the decimal logarithm of the value, b as the lower integral
B(1-x,q,p) with 1 - x exact).

    /usr/bin/python3 tests/programs/ZELMORIC/reference/gen_cancel.py
"""
import math
import os
import random
import sys
from fractions import Fraction

from mpmath import mp, mpf, betainc, log10, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import decimal_text  # noqa: E402
from gen_accuracy import direct_side, program_beta  # noqa: E402


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def kernel_points(rng):
    pts = []
    for k in range(300):
        p = rng.uniform(256, 500) if k % 2 else rng.uniform(1, 500)
        q = log_uniform(rng, 1e-7, 1e-5)
        s = (p + 1) / (p + q + 2)
        pts.append((s + (1 - s) * log_uniform(rng, 1e-6, 0.3), p, q))
    for _ in range(300):
        p, q = log_uniform(rng, 1e-7, 500), log_uniform(rng, 1e-7, 500)
        s = (p + 1) / (p + q + 2)
        pts.append((s + (1 - s) * rng.random() * 0.5, p, q))
    out = []
    for x, p, q in pts:
        tx, tp, tq = decimal_text(x), decimal_text(p), decimal_text(q)
        if 0 < float(tx) < 1 and 0 < float(tp) <= 500 and 0 < float(tq) <= 500:
            out.append((tx, tp, tq))
    return out


def cancels(X, P, Q):
    """The kernel's arguments (decimal texts, X as a Fraction) lie on the
    complement side with the mirrored part at least half the program's
    B(p,q)."""
    if direct_side(X, P, Q):
        return False
    part = betainc(mpf(Q), mpf(P), 0, 1 - mpf(X.numerator) / X.denominator)
    return part >= program_beta(float(P), float(Q)) / 2


def main():
    rng = random.Random(9710)
    rows = []
    for tx, tp, tq in kernel_points(rng):
        X = Fraction(tx)
        if not cancels(X, tp, tq):
            continue
        v = betainc(mpf(tp), mpf(tq), 0, mpf(tx))
        rows.append((1, tx, tp, tq, v))
        ux = decimal_text(float(1 - X))
        if Fraction(ux) == 1 - X:
            rows.append((2, ux, tq, tp, v))
    for mode, tx, tp, tq in ((1, "0.997874", "468.36576", "0.0000001"), (2, "0.001952", "0.0000001", "500")):
        x, p, q = mpf(tx), mpf(tp), mpf(tq)
        rows.append((mode, tx, tp, tq, betainc(p, q, 0, x) if mode == 1 else betainc(q, p, 0, 1 - x)))
    with open(os.path.join(HERE, "cancel.txt"), "w") as out:
        out.write("# mode x p q V (log10 of the value; mpmath at the decimals, 40 digits)\n")
        for mode, tx, tp, tq, v in rows:
            out.write("%d %s %s %s %s\n" % (mode, tx, tp, tq, nstr(log10(v), 25)))


if __name__ == "__main__":
    main()
