#!/usr/bin/env python3
"""The texts of WUNDRAFE or ZIMBRALO at random points against mpmath at the
decimals typed, for one headless-calc or two (an old build and a new one):

    /usr/bin/python3 tests/programs/WUNDRAFE/reference/measure_texts.py \\
        PROGRAM SEED COUNT HEADLESS_CALC [OTHER_HEADLESS_CALC]

Points (seeded): Q or P at random; orders u (WUNDRAFE) over [0, 50], a
third of them integers; degrees v over [0, 50] (ZIMBRALO [0, 100]), a fifth
integers and a fifth half-integers, with u < v + 1; x of up to nine
characters: uniform over (-1, 1), within 0.02 of -0.5 and 0.5, within 1e-6
to 1e-1 of -1 and 1, within 0.1 of 0, and on the rows of a 1000-division
tabulation. The true value is mpmath's legenp / legenq (type 2) at 40
digits, checked at 70 (a point where the two differ is counted unstable and
left out), with more working precision where mpmath's default cannot settle
a value.

Printed per binary: the points judged, the texts that are not the true
value rounded to seven digits, those off by more than 5e-4 (fewer than
four right digits), status words, and the worst error beyond the rounding
of the seventh digit; for two binaries, the changed texts and whether each
is nearer the true value. Writes nothing.
"""
import multiprocessing
import os
import random
import subprocess
import sys

from mpmath import mp, mpf, legenp, legenq, log10, fabs

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from calc_texts import Rounded, typed_text  # noqa: E402


def points(program, seed, count):
    rng = random.Random(seed)
    vmax = 50 if program == "WUNDRAFE" else 100

    def order_degree():
        while True:
            if program == "ZIMBRALO":
                u = "0"
            elif rng.random() < 0.3:
                u = str(rng.randint(0, 50))
            else:
                u = typed_text(rng.uniform(0, 50), rng.choice([1, 2, 3, 4]))
            r = rng.random()
            if r < 0.2:
                v = str(rng.randint(0, vmax))
            elif r < 0.4:
                v = typed_text(rng.randint(0, vmax - 1) + 0.5, 1)
            else:
                v = typed_text(rng.uniform(0, vmax), rng.choice([1, 2, 3, 4]))
            if float(v) > float(u) - 1:
                return u, v

    pts = []
    while len(pts) < count:
        q = rng.randint(0, 1)
        u, v = order_degree()
        kind = rng.random()
        if kind < 0.3:
            x = typed_text(rng.uniform(-1, 1), rng.choice([2, 3, 4, 6]))
        elif kind < 0.45:
            x = typed_text(rng.choice([-0.5, 0.5]) + rng.uniform(-0.02, 0.02), rng.choice([3, 4, 6]))
        elif kind < 0.6:
            x = typed_text(rng.choice([-1, 1]) * (1 - 10 ** rng.uniform(-6, -1)), 7)
            if x is None:
                x = typed_text(rng.choice([-1, 1]) * (1 - 10 ** rng.uniform(-6, -1)), 6)
        elif kind < 0.75:
            x = typed_text(rng.uniform(-0.1, 0.1), rng.choice([2, 3, 5]))
        else:
            x = typed_text(-1 + 2 * rng.randint(1, 999) / 1000, 3)
        if x is None or abs(float(x)) >= 1:
            continue
        pts.append((q, u, v, x))
    return pts


def truth(p):
    q, u, v, x = p
    vals = []
    for dps in (40, 70):
        with mp.workdps(dps):
            f = legenq if q else legenp
            try:
                vals.append(+f(mpf(v), mpf(u), mpf(x), type=2))
            except ValueError:
                # Cancellation beyond mpmath's default: more working precision.
                vals.append(+f(mpf(v), mpf(u), mpf(x), type=2, maxprec=200000))
    a, b = vals
    mp.dps = 70
    if b == 0:
        return ("ok", mpf(0)) if a == 0 else ("unstable", b)
    if fabs(a - b) > fabs(b) * mpf(10) ** -25:
        return ("unstable", b)
    return ("ok", b)


def run(binary, program, pts):
    lines, qmode = [], 0
    for q, u, v, x in pts:
        if program == "WUNDRAFE":
            if q != qmode:
                lines.append("click 109")
                qmode = q
            lines += ["paste 101 " + u, "paste 102 " + v, "paste 103 " + x, "click 108", "print 104"]
        else:
            if q != qmode:
                lines.append("click 108")
                qmode = q
            lines += ["paste 101 " + v, "paste 102 " + x, "click 107", "print 103"]
    r = subprocess.run([binary, program], input="\n".join(lines) + "\n", capture_output=True, text=True)
    out = r.stdout.split("\n")
    return [t.strip() for t in out[:len(pts)]]


def number(text):
    try:
        return mpf(text.replace("E", "e"))
    except (ValueError, TypeError):
        return None


def beyond_rounding(text, T):
    """The error of a shown text beyond half a unit of its seventh digit,
    relative to the true value T."""
    S = number(text)
    if T == 0:
        return mpf(0) if S == 0 else mpf(1)
    r = Rounded(log10(fabs(T)))
    half = mpf(10) ** (r.k - 6) / 2
    return max(mpf(0), fabs(S - T) - half) / fabs(T)


def main():
    program, seed, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    binaries = sys.argv[4:]
    pts = points(program, seed, count)
    with multiprocessing.Pool(2) as pool:
        truths = pool.map(truth, pts, chunksize=20)
    outs = [run(b, program, pts) for b in binaries]
    mp.dps = 70
    judged = [i for i, t in enumerate(truths) if t[0] == "ok"]
    for b, out in zip(binaries, outs):
        wrong = few = status = 0
        worst, where = mpf(0), None
        for i in judged:
            if number(out[i]) is None:
                status += 1
                continue
            e = beyond_rounding(out[i], truths[i][1])
            wrong += e > 0
            few += e > mpf("5e-4")
            if e > worst:
                worst, where = e, (pts[i], out[i], mp.nstr(truths[i][1], 12))
        print("%s: %d judged (%d unstable), %d not the true value rounded (%d with fewer than four right "
              "digits), %d status words, worst %s beyond the rounding%s"
              % (b, len(judged), len(pts) - len(judged), wrong, few, status, mp.nstr(worst, 3),
                 "" if where is None else " at %s" % (where,)))
    if len(binaries) == 2:
        changed = nearer = 0
        for i in judged:
            a, c = outs[0][i], outs[1][i]
            if a == c:
                continue
            changed += 1
            T = truths[i][1]
            da = fabs(number(a) - T) if number(a) is not None else mpf("inf")
            dc = fabs(number(c) - T) if number(c) is not None else mpf("inf")
            if dc < da:
                nearer += 1
            else:
                print("NOT NEARER", pts[i], a, c, mp.nstr(T, 12))
        print("changed %d, nearer the true value %d" % (changed, nearer))


if __name__ == "__main__":
    main()
