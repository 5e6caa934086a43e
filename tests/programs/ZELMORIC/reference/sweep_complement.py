#!/usr/bin/env python3
"""ZELMORIC's printed texts old against new where the complement B(p,q) -
B(1-x,q,p) cancels (the mirrored part at least half of B(p,q), where the
program computes the difference at a higher working precision), and over
the whole input range: two headless-calc builds on the same points, every
text that differs compared with mpmath at the decimals typed.

    /usr/bin/python3 tests/programs/ZELMORIC/reference/sweep_complement.py OLD NEW [--points N]

Sets, each in the B and the b mode (b(x,p,q) is the kernel's B(1-x,q,p), so
each set is drawn for the kernel's arguments and typed for the mode):
  deep     q (the kernel's) from 1e-7 to 1e-5, p from 1 to 500, x just past
           the switch point (p+1)/(p+q+2), where B(p,q) is about 1/q and the
           result about 0.2: the deepest cancellation;
  half     p and q log-uniform from 1e-7 to 500, x from the switch point to
           where the mirrored part is half of B(p,q);
  whole    x, p and q over the whole range.
For each it prints the number of points and of texts that changed (values
and ratios apart) and how many new texts are the true value rounded, nearer
the truth than the old ones, as near, or farther; each text that is not
nearer is printed with its point. Then the worst error beyond the rounding
of the seventh digit of each build's values in the set.
"""
import argparse
import math
import os
import random
import sys
from fractions import Fraction

from mpmath import mpf, nstr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import decimal_text  # noqa: E402
from search_worst import examine, modes  # noqa: E402
from worst_search import WORKERS, beyond, run  # noqa: E402
from concurrent.futures import ProcessPoolExecutor  # noqa: E402


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def kernel_triples(rng, kind, n):
    """n kernel arguments (x, p, q) of the set, as floats."""
    out = []
    while len(out) < n:
        if kind == "deep":
            p, q = rng.uniform(1, 500), log_uniform(rng, 1e-7, 1e-5)
            sw = (p + 1) / (p + q + 2)
            x = sw + (1 - sw) * log_uniform(rng, 1e-6, 0.3)
        elif kind == "half":
            p, q = log_uniform(rng, 1e-7, 500), log_uniform(rng, 1e-7, 500)
            sw = (p + 1) / (p + q + 2)
            x = sw + (1 - sw) * rng.random() * 0.5
        else:
            p = log_uniform(rng, 1e-7, 500) if rng.random() < 0.6 else rng.uniform(0, 500)
            q = log_uniform(rng, 1e-7, 500) if rng.random() < 0.6 else rng.uniform(0, 500)
            x = rng.random()
        out.append((x, p, q))
    return out


def typed_points(mode, triples):
    pts = []
    for x, p, q in triples:
        tp, tq = decimal_text(p), decimal_text(q)
        tx = decimal_text(x if mode == "B" else 1 - x)
        pt = (tx, tp, tq) if mode == "B" else (tx, tq, tp)
        if 0 < float(tx) < 1 and all(0 < float(t) <= 500 for t in pt[1:]):
            pts.append(pt)
    return pts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--points", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=97)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    for kind in ("deep", "half", "whole"):
        triples = kernel_triples(rng, kind, a.points)
        for mode in ("B", "b"):
            pts = typed_points(mode, triples)
            m = modes[mode]
            old = run(a.old, "ZELMORIC", m["prefix"], m["commands"], m["lines"], pts)
            new = run(a.new, "ZELMORIC", m["prefix"], m["commands"], m["lines"], pts)
            with ProcessPoolExecutor(WORKERS) as ex:
                found = list(ex.map(examine, [mode] * len(pts), pts, chunksize=64))
            counts = {}
            worst = {"old": (0, None), "new": (0, None)}
            for p, o, n, (reg, v, r) in zip(pts, old, new, found):
                if reg is None:
                    continue
                for which, texts in (("old", o), ("new", n)):
                    e = beyond(texts[0], v)
                    if e is not None and e > worst[which][0]:
                        worst[which] = (e, (p, texts[0], nstr(v, 9)))
                for i, t in enumerate((v, r)):
                    if o[i] == n[i]:
                        continue
                    eo, en = beyond(o[i], t), beyond(n[i], t)
                    do = abs(mpf(o[i].replace("E", "e")) / t - 1) if eo is not None else mpf("inf")
                    dn = abs(mpf(n[i].replace("E", "e")) / t - 1) if en is not None else mpf("inf")
                    kind_ = "rounded" if en is not None and en <= 0 else "nearer" if dn < do else \
                        "farther" if dn > do else "as near"
                    key = "%s %s" % (("value", "ratio")[i], kind_)
                    counts[key] = counts.get(key, 0) + 1
                    if kind_ in ("farther", "as near"):
                        print("   %s %s (%s): %s %s -> %s, true %s" % (kind_, ", ".join(p), reg,
                                                                    ("value", "ratio")[i], o[i], n[i], nstr(t, 10)))
            print("%s, %s mode: %d points; changed texts: %s" % (
                kind, mode, len(pts), ", ".join("%s %d" % kv for kv in sorted(counts.items())) or "none"))
            for which in ("old", "new"):
                e, at = worst[which]
                print("   %s build: worst value %s beyond the rounding at %s" % (which, nstr(e, 3), at))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
