#!/usr/bin/env python3
"""Accuracy tables of ZELMORIC against mpmath: scripts/accuracy_complete.table
(B(p,q)), accuracy_lower.table (B(x,p,q)) and accuracy_upper.table
(b(x,p,q) = B(p,q) - B(x,p,q)).

Points: random over the whole input range (0 < p, q <= 500, 0 <= x <= 1,
log-uniform and uniform), and dense points where a method switches or
cancels: p, q and p + q next to 1, 2 and 2.5 (the log-gamma polynomial's
ends), x next to (p+1)/(p+q+2) (direct fraction / complement), x near 1 with
a small q and near 0 with a small p (where the complement cancels), and x
where the mirrored part is half the program's B(p,q) (from there on the
complement is taken at a higher working precision), and the deepest
cancellation: q (or p) at its smallest, 0.0000001, with p (or q) in the
hundreds and x just past the switch. Last, the worst points of each region
that search_worst.py found. p, q and x are typed as the edits take
them (nine characters, no exponent); the reference is mpmath's beta and
incomplete beta at 40 digits at exactly those decimals (b(x,p,q) as the
lower integral B(1-x,q,p), 1 - x exact: mpmath's upper integral loses its
digits for large p and q).

Each printed value must lie within the readme's bound for its region plus
half a unit of its seventh digit (BOUNDS below, the same figures as the
readme and the kernel's header comment); the ratio beside an incomplete
value within the same bound plus that of B(p,q) (the program divides by its
own B(p,q)), but beside a complement taken at a higher working precision,
whose ratio is to the B(p,q) of that precision, within the value's bound.

    /usr/bin/python3 tests/programs/ZELMORIC/reference/gen_accuracy.py [--measure RUNNER]

With --measure it runs the program instead and prints the worst relative
error per region beyond the rounding (how the bounds were chosen); without,
it writes the tables.
"""
import math
import os
import random
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

from mpmath import mp, mpf, beta, betainc, exp, nstr

mp.dps = 40
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "reference"))
from accuracy_lines import bound_text  # noqa: E402
from log_gamma_poly_replay import log_gamma_poly  # noqa: E402

# Relative bounds per region; the readme states the same figures.
BOUNDS = {
    "B(p,q), p, q or p+q between 2 and 2.5": 2.7e-6,
    "B(p,q), otherwise": 8.5e-7,
    "direct": 1e-9,
    "complement, mirrored part at least half": 1e-9,
    "complement, mirrored part below half": 5.5e-6,
}

# The worst points of search_worst.py, each region's largest error of the
# value and of the ratio, on this build and on the one before, whose
# complement cancelled in doubles (and b(0.001952,0.0000001,500), where that
# showed 2.284362E-01, true 2.2843794E-01): kept here at the bounds above.
# (p, q) in the complete mode, (x, p, q) as typed in the others.
WORST = {
    "complete": [("0.1000969", "1.112"), ("0.5546303", "0.5546285"), ("2.0001531", "2.00001"),
                 ("2.0000001", "2.0000001")],
    "lower": [("0.9980134", "499.999", "0.0000001"), ("0.9980193", "499.99982", "0.0000001"),
              ("0.7468893", "2.0001", "0.0170325"), ("0.5000016", "2.0000001", "2.0000105"),
              ("0.5000082", "2.0000617", "2.0000001"), ("0.5000082", "2.0000238", "2.0000001"),
              ("0.1985402", "0.0000173", "0.5183882"), ("0.4999982", "2.000096", "2.0000001"),
              ("0.50005", "0.5546", "0.5545403"), ("0.5000101", "0.5546", "0.5546"),
              ("0.5000005", "2.0000001", "2.0000019"), ("0.5000001", "2.0000019", "2.0000001"),
              ("0.5000001", "2.0000001", "2.0000001")],
    "upper": [("0.0019904", "0.0000001", "499.96253"), ("0.0019904", "0.0000001", "499.99341"),
              ("0.001952", "0.0000001", "500"), ("0.4839066", "2.0000001", "2.19947"),
              ("0.4999984", "2.0000105", "2.0000001"), ("0.4999982", "2.0000001", "2.0000107"),
              ("0.4999809", "2.0000007", "2.0000666"), ("0.5000083", "1.9671", "2.0000001"),
              ("0.9499553", "2.0000001", "2.0000001"), ("0.4999899", "0.5546417", "0.5546"),
              ("0.4999899", "0.5546", "0.5546"), ("0.4999995", "2.0000019", "2.0000001"),
              ("0.4999999", "2.0000001", "2.0000001")],
}


def decimal_of(v):
    """The exact decimal a text, a Fraction or a double stands for (a double: the
    shortest of at most twelve places that reads as it, as the kernel takes
    it), as a Fraction; a double with no such decimal as itself."""
    if isinstance(v, (str, Fraction)):
        return Fraction(v)
    for places in range(13):
        t = "%.*f" % (places, v)
        if float(t) == v:
            return Fraction(t)
    return Fraction(v)


def direct_side(x, p, q):
    """The program's split: B(x,p,q) by the fraction directly where
    x (p+q+2) <= p+1 for the decimals x, p and q stand for (texts, or the
    doubles the kernel gets), else as B(p,q) less B(1-x,q,p). b(x,p,q) is
    B(1-x,q,p): direct_side(1 - x, q, p), 1 - x exact."""
    X, P, Q = decimal_of(x), decimal_of(p), decimal_of(q)
    return X * (P + Q + 2) <= P + 1


def text(v):
    """v as typed into an edit of nine characters: positional, cut to nine."""
    s = format(Decimal(repr(float(v))), "f")[:9]
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s or "0"


def loguni(rng, lo, hi):
    return 10 ** rng.uniform(math.log10(lo), math.log10(hi))


def program_beta(p, q):
    """B(p,q) as the program takes it, from the log-gamma polynomial in
    doubles: half of it decides where the complement is taken at a higher
    working precision."""
    return exp(mpf(log_gamma_poly(p) + log_gamma_poly(q) - log_gamma_poly(p + q)))


def complete_region(p, q):
    if any(2 < a < 2.5 for a in (p, q, p + q)):
        return "B(p,q), p, q or p+q between 2 and 2.5"
    return "B(p,q), otherwise"


def some_pq(rng):
    r = rng.random()
    if r < 0.5:
        return loguni(rng, 1e-7, 500), loguni(rng, 1e-7, 500)
    if r < 0.7:
        return rng.uniform(0, 500), rng.uniform(0, 500)
    return loguni(rng, 1e-7, 5), loguni(rng, 1e-7, 5)


def complete_points(rng):
    pts = [some_pq(rng) for _ in range(200)]
    for c in (1, 2, 2.5):
        for d in (-1e-6, -1e-3, 1e-7, 1e-6, 1e-3, 0.1):
            pts.append((c + d, rng.uniform(0.1, 10)))
            pts.append((rng.uniform(0.1, 10), c + d))
            pts.append((c + d - 0.5, 0.5))  # p + q next to c
    pts.append((2.0031354, 4.8296589))
    pts += [(2.0000001, 2.0000001), (2.0001, 2.0001), (2.0000001, 0.0000001), (2.0001, 300)]
    pts += WORST["complete"]
    return pts


def incomplete_points(rng, upper):
    pts = []
    for _ in range(250):
        p, q = some_pq(rng)
        pts.append((rng.random(), p, q))
    for _ in range(60):  # the switch between the direct fraction and the complement
        p, q = some_pq(rng)
        s = (p + 1) / (p + q + 2)
        pts.append((s * (1 + rng.choice((-1, 1)) * 10 ** rng.uniform(-7, -1)), p, q))
    for _ in range(80):  # small q and x near 1; small p and x near 0
        p, q = loguni(rng, 0.1, 500), loguni(rng, 1e-7, 0.1)
        pts.append((1 - loguni(rng, 1e-7, 0.3), p, q))
        pts.append((loguni(rng, 1e-7, 0.3), q, p))
    for p, q in ((45.582211, 0.000051), (0.000051, 45.582211), (3, 0.01), (0.01, 3), (100, 0.5), (0.5, 100),
                 (2, 2), (0.5, 0.5), (500, 0.0000001), (0.0000001, 500)):
        # the mirrored part next to half B(p,q), both ways round
        lo, hi = mpf(0), mpf(1)
        for _ in range(60):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if betainc(p, q, 0, mid) < beta(p, q) / 2 else (lo, mid)
        for f in (-1e-3, -1e-5, 1e-5, 1e-3):
            pts.append((float(lo) + f * float(min(lo, 1 - lo)), p, q))
    for _ in range(40):
        # The deepest cancellation: q (p for the mirror) at its smallest,
        # where B(p,q) is about 1/q and the result below 1: the rounding of
        # p + q in the log-gamma is multiplied by B(p,q)/result, up to 5e7.
        p, q = rng.uniform(100, 500), rng.choice((1e-7, 1e-7, 2e-7, 5e-7, 1e-6))
        s = (p + 1) / (p + q + 2)
        x = s + (1 - s) * loguni(rng, 1e-5, 0.5)
        pts.append((x, p, q))
        pts.append((1 - x, q, p))
    pts += [(0.9979884, 495.10612, 0.0000001), (0.0020622, 0.0000001, 481.58486), (0.997874, 468.36576, 0.0000001)]
    for _ in range(40):
        # The complement with the polynomial's B(p,q) where p, q or p + q
        # lies between 2 and 2.5 (B(p,q) off by up to 2.5e-6): its error at
        # most doubled where the mirrored part nears half, B(p,q)'s own where
        # the result is nearly B(p,q).
        a, b = rng.uniform(2, 2.5), loguni(rng, 1e-3, 500)
        k = rng.random()
        p, q = (a, b) if k < 0.33 else (b, a) if k < 0.66 else (a * 0.4, a * 0.6)
        s = (p + 1) / (p + q + 2)
        x = s + (1 - s) * rng.random()
        pts.append((x, p, q))
        pts.append((1 - x, q, p))
    pts += [(0.6907433, 1.2533463, 0.7620768), (0.6480493, 1.1787599, 0.8668938), (0.657833, 2.0032192, 329.44458),
            (0.9845454, 2.0903456, 2.0734722)]
    pts.append((0.9813601, 45.582211, 0.000051))
    pts.append((0.0186399, 0.000051, 45.582211))
    pts += WORST["upper" if upper else "lower"]
    cases = []
    for x, p, q in pts:
        tx, tp, tq = text(x), text(p), text(q)
        xf, pf, qf = float(tx), float(tp), float(tq)
        if not (0 < xf < 1 and 0 < pf <= 500 and 0 < qf <= 500):
            continue
        # The program's own split: B(x,p,q) directly for x <= (p+1)/(p+q+2);
        # b(x,p,q) is B(1-x,q,p).
        X, P, Q = (xf, pf, qf) if not upper else (1 - xf, qf, pf)
        if direct_side(tx, tp, tq) if not upper else direct_side(1 - Fraction(tx), tq, tp):
            reg = "direct"
        elif betainc(Q, P, 0, 1 - mpf(X)) >= program_beta(P, Q) / 2:
            reg = "complement, mirrored part at least half"
        else:
            reg = "complement, mirrored part below half"
        cases.append((reg, tx, tp, tq))
    return cases


def true_values(mode, tx, tp, tq):
    p, q = mpf(tp), mpf(tq)
    if mode == "complete":
        return beta(p, q), None
    x = mpf(tx)
    v = betainc(p, q, 0, x) if mode == "lower" else betainc(q, p, 0, 1 - x)
    return v, v / beta(p, q)


def half_unit(v):
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    return mpf("5e-7") / mpf(s.split("e")[0])


def script_lines(mode, cases):
    lines = []
    if mode != "complete":
        lines.append("click 109")
        if mode == "upper":
            lines.append("click 110")
    for _, tx, tp, tq in cases:
        if mode != "complete":
            lines.append("paste 101 " + tx)
        lines.append("paste 102 " + tp)
        lines.append("paste 103 " + tq)
        lines.append("click 108")
        lines.append("print 104")
        if mode != "complete":
            lines.append("print 116")
    return lines


def rel_err(printed, true):
    if printed in ("ERROR", "0E+00") or true == 0:
        return None
    return abs(mpf(printed.replace("E", "e")) / true - 1) - half_unit(true)


def main():
    rng = random.Random(71)
    modes = {
        "complete": [(complete_region(float(text(p)), float(text(q))), None, text(p), text(q))
                     for p, q in complete_points(rng) if 0 < float(text(p)) <= 500 and 0 < float(text(q)) <= 500],
        "lower": incomplete_points(rng, False),
        "upper": incomplete_points(rng, True),
    }
    measure = "--measure" in sys.argv
    for mode, cases in modes.items():
        by_region = {}
        for c in cases:
            by_region.setdefault(c[0], []).append(c)
        if measure:
            runner = sys.argv[sys.argv.index("--measure") + 1]
            step = 1 if mode == "complete" else 2
            for reg, cs in by_region.items():
                out = subprocess.run([runner, "ZELMORIC"], input="\n".join(script_lines(mode, cs)) + "\n",
                                     capture_output=True, text=True).stdout.split("\n")
                worst, worst_r, at = 0, 0, None
                for i, (_, tx, tp, tq) in enumerate(cs):
                    v, r = true_values(mode, tx, tp, tq)
                    e = rel_err(out[i * step], v)
                    if e is None:
                        print("  odd", reg, tx, tp, tq, out[i * step])
                        continue
                    if e > worst:
                        worst, at = e, (tx, tp, tq, out[i * step], nstr(v, 8))
                    if r is not None:
                        er = rel_err(out[i * step + 1], r)
                        if er is not None and er > worst_r:
                            worst_r = er
                print("%s / %s: %d points, worst %.3g beyond the rounding at %s, ratio %.3g"
                      % (mode, reg, len(cs), worst, at, worst_r))
            continue
        out = ["# ZELMORIC: %s mode against mpmath, written by reference/gen_accuracy.py." % mode,
               "# Each printed value within half a unit of its seventh digit plus the",
               "# readme's bound for its region, relative:"]
        for reg in by_region:
            out.append("#   %s: %g" % (reg, BOUNDS[reg]))
        for reg, cs in by_region.items():
            out.append("")
            out.append("=== %s (%d points)" % (reg, len(cs)))
            out.extend(script_lines(mode, cs))
            out.append("--- expected")
            for _, tx, tp, tq in cs:
                v, r = true_values(mode, tx, tp, tq)
                out.append("~ %s rel %s" % (nstr(v, 17), bound_text(BOUNDS[reg] + half_unit(v), BOUNDS[reg] / 10)))
                if r is not None:
                    # Beside a complement taken at a higher working
                    # precision the ratio is to the B(p,q) of that
                    # precision, within the value's bound.
                    extra = 0 if reg == "complement, mirrored part at least half" else \
                        BOUNDS[complete_region(float(tp), float(tq))]
                    out.append("~ %s rel %s" % (nstr(r, 17), bound_text(BOUNDS[reg] + extra + half_unit(r), (BOUNDS[reg] + extra) / 10)))
        with open(os.path.join(SCRIPTS, "accuracy_%s.table" % mode), "w") as f:
            f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
