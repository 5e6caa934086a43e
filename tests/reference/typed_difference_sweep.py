#!/usr/bin/env python3
"""Printed text old against new where a program now forms a difference of
typed decimals (1 - p, 1 + r, 2p - 1, m - i) exactly: random points over
the program's whole range and random points next to the spot where the
difference cancels, run through two headless-calc binaries; every point
whose text differs is compared with mpmath at the decimals typed.

    /usr/bin/python3 tests/reference/typed_difference_sweep.py OLD NEW [PROGRAM...]

prints per program and region the number of points, how many texts differ,
and of those how many the new text has right (its seven digits the true
value rounded, or nearer to it than the old), with examples.
"""
import os
import random
import subprocess
import sys
import zlib

from mpmath import mp, mpf, binomial, exp, log, loggamma, nstr

mp.dps = 40


def run(exe, program, prelude, blocks):
    """The printed line of each block (one "print" each) after the prelude."""
    script = "\n".join(prelude + [c for block in blocks for c in block]) + "\n"
    out = subprocess.run([exe, program], input=script, capture_output=True, text=True).stdout
    lines = out.split("\n")
    assert len(lines) >= len(blocks), (program, len(lines))
    return lines[: len(blocks)]


def fixed(v, places):
    t = ("%.*f" % (places, v)).rstrip("0").rstrip(".")
    return t


# --- VORSAMIK: B(n,k,p) and its upper tail --------------------------------

def vorsamik_term(n, k, p):
    p = mpf(p)
    return exp(loggamma(n + 1) - loggamma(k + 1) - loggamma(n - k + 1) + k * log(p) + (n - k) * log(1 - p))


def vorsamik_points(rng, near):
    n = rng.randint(1, 10000)
    if near:
        p = "0.99999%02d" % rng.randint(1, 99)
        k = rng.randint(0, min(n, 30))
    else:
        p = fixed(rng.uniform(0.0000001, 0.9999999) if rng.random() < 0.5 else 10 ** rng.uniform(-7, -0.00001), 7)
        if not 0 < float(p) < 1:
            p = "0.5"
        k = min(n, max(0, int(round(n * float(p) + rng.gauss(0, 3 * (n * float(p) * (1 - float(p))) ** 0.5 + 1)))))
    cmds = ["select 101 %d" % (n - 1), "select 102 %d" % k, "paste 103 " + p, "click 108", "print 104"]
    return cmds, "n=%d k=%d p=%s" % (n, k, p), lambda: vorsamik_term(n, k, p)


# --- FENWORIC: N(x,n,p) ---------------------------------------------------

def fenworic_term(n, x, p):
    x, p = mpf(x), mpf(p)
    return exp(loggamma(x + n) - loggamma(x) - loggamma(n + 1) + x * log(p) + n * log(1 - p))


def fenworic_points(rng, near):
    n = rng.randint(0, 1000)
    x = fixed(10 ** rng.uniform(-3, 3), 6)[:8].rstrip(".")
    if float(x) <= 0 or float(x) > 1000:
        x = "1"
    if near:
        p = "0.9999%02d" % rng.randint(1, 99)
    else:
        p = fixed(rng.uniform(0.000001, 0.999999), 6)
        if not 0 < float(p) < 1:
            p = "0.5"
    cmds = ["paste 102 " + x, "select 101 %d" % n, "paste 103 " + p, "click 108", "print 104"]
    return cmds, "x=%s n=%d p=%s" % (x, n, p), lambda: fenworic_term(n, x, p)


# --- JUNTALVE: the percentage point x = p (-ln W)^(1/q) ---------------------

def typed8(v):
    """v as a text of at most eight characters (digits and the point)."""
    for places in range(7, -1, -1):
        t = fixed(v, places)
        if len(t) <= 8 and float(t) > 0:
            return t
    return "1"


def juntalve_point(W, p, q):
    return mpf(p) * (-log(mpf(W))) ** (1 / mpf(q))


def juntalve_points(rng, near):
    p = typed8(10 ** rng.uniform(-6, 2))
    if near:
        W = ("%.6f" % (1 - rng.randint(1, 10 ** rng.randint(1, 5)) * 1e-6)).rstrip("0")
        q = typed8(10 ** rng.uniform(-4.3, 2))
    else:
        W = typed8(rng.uniform(0.000001, 0.999999)) if rng.random() < 0.7 else "%.2e" % 10 ** rng.uniform(-100, -6)
        q = typed8(10 ** rng.uniform(-6, 2))
    cmds = ["paste 102 " + p, "paste 103 " + q, "paste 101 " + W, "click 108", "print 104"]
    return cmds, "W=%s p=%s q=%s" % (W, p, q), lambda: juntalve_point(W, p, q)


# --- XANTHEVO: the percentage point x = b ln(p / (1 - p)) ------------------

def xanthevo_points(rng, near):
    b = fixed(rng.uniform(0.1, 10), 7)[:9].rstrip(".")
    if near:
        k = rng.randint(1, 10 ** rng.randint(0, 2))
        p = "%.7f" % (0.5 + rng.choice([-1, 1]) * k * 1e-7 if rng.random() < 0.5 else 1 - k * 1e-7)
    else:
        p = fixed(rng.uniform(0.0000001, 0.9999999), 7)
    if float(p) <= 0 or float(p) >= 1:
        p = "0.25"
    cmds = ["paste 101 " + b, "paste 102 " + p, "click 107", "print 103"]
    return cmds, "b=%s p=%s" % (b, p), lambda: mpf(b) * log(mpf(p) / (1 - mpf(p)))


# --- KOSTRAVI: the approximate mCn ------------------------------------------

def kostravi_points(rng, near):
    n = rng.randint(1, 200)
    if near:
        j = rng.randint(0, 199)
        places = max(1, 8 - len(str(j)))
        m = "%.*f" % (places, j + rng.choice((-1, 1)) * rng.randint(1, 99) * 10 ** -places)
    else:
        m = fixed(rng.uniform(-200, 400), 5)
    if not -200 <= float(m) <= 400:
        m = "1.5"
    cmds = ["paste 102 " + m, "select 101 %d" % (n - 1), "click 107", "print 103"]
    return cmds, "m=%s n=%d" % (m, n), lambda: binomial(mpf(m), n)


# --- UVARNELL: Nq(h,k;r) -----------------------------------------------------

def uvarnell_reference():
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programs", "UVARNELL",
                                    "reference"))
    import gen_bivariate
    return gen_bivariate


def uvarnell_points(rng, near):
    def hk(v):
        return ("%.7f" % v)[:9].rstrip("0").rstrip(".") or "0"
    if near:
        # r next to -1 or 1 with the least exponent F from 100 to 10000,
        # drawn as the accuracy table's points there are
        point = None
        while point is None:
            point = uvarnell_reference().steep_point(rng)
        h, k, r = point
    else:
        top = 4 if rng.random() < 0.5 else 100
        h, k = hk(rng.uniform(0, top)), hk(rng.uniform(0, top))
        r = ("%.4f" % rng.uniform(-1, 1)).rstrip("0").rstrip(".")
        if r in ("-0", ""):
            r = "0"
    cmds = ["paste 101 " + h, "paste 102 " + k, "paste 103 " + r, "click 108", "print 104"]
    return cmds, "h=%s k=%s r=%s" % (h, k, r), lambda: uvarnell_reference().reference(mpf(h), mpf(k), mpf(r))[3]


PROGRAMS = {
    "VORSAMIK": ([], vorsamik_points),
    "FENWORIC": ([], fenworic_points),
    "JUNTALVE": (["click 109"], juntalve_points),
    "XANTHEVO": (["click 108"], xanthevo_points),
    "KOSTRAVI": (["click 108"], kostravi_points),
    "UVARNELL": ([], uvarnell_points),
}


def value(text):
    try:
        return mpf(text.strip().replace("E", "e"))
    except (ValueError, TypeError):
        return None


def sweep(old, new, program, count=1000):
    prelude, points = PROGRAMS[program]
    for region, near in (("whole range", False), ("next to the spot", True)):
        rng = random.Random(zlib.crc32((program + region).encode()))
        pts = [points(rng, near) for _ in range(count)]
        blocks = [c for c, _, _ in pts]
        a = run(old, program, prelude, blocks)
        b = run(new, program, prelude, blocks)
        differ = [(i, a[i], b[i]) for i in range(count) if a[i] != b[i]]
        new_right = 0
        examples = []
        for i, ta, tb in differ:
            truth = pts[i][2]()
            va, vb = value(ta), value(tb)
            shown = nstr(truth, 7)
            good = vb is not None and (va is None or abs(vb - truth) <= abs(va - truth))
            new_right += good
            if len(examples) < 4 or not good:
                examples.append("    %s: old %s new %s true %s%s" % (pts[i][1], ta.strip(), tb.strip(),
                                                                 nstr(truth, 10), "" if good else "  <-- old nearer"))
        print("%s, %s: %d points, %d texts differ, new nearer the true value at %d" % (
            program, region, count, len(differ), new_right))
        for e in examples[:12]:
            print(e)


def main():
    old, new = sys.argv[1], sys.argv[2]
    for program in sys.argv[3:] or PROGRAMS:
        sweep(old, new, program)


main()
