"""Old against new for a discrete distribution's calculator: the printed
texts of two headless-calc binaries at the same points, the terms' texts
compared byte for byte, every changed tail text compared with the exact
tail (exact_tails.py), and the worst error of each build's tail texts
beyond the rounding of the seventh digit.

Imported by the old_new_sweep.py scripts beside the tests
(tests/programs/VORSAMIK/reference/, tests/programs/CAPRONEL/reference/,
tests/programs/FENWORIC/reference/), which put this directory on sys.path.
"""
import argparse
import random
import subprocess
import sys
from multiprocessing import Pool

from mpmath import mp, mpf, nstr

from accuracy_lines import shown_half_unit

mp.dps = 50


def arguments(count=3000):
    """The command line of an old_new_sweep.py: OLD NEW [--count]
    [--seed] [--jobs]."""
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--count", type=int, default=count)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=3)
    return ap.parse_args()


def texts(exe, program, cmds, count, check=True):
    out = subprocess.run([exe, program], input="\n".join(cmds) + "\n", capture_output=True,
                         text=True, check=check).stdout.split("\n")
    assert len(out) >= count
    return out[:count]


def excess(text, v):
    """The relative error of a printed text beyond the rounding of its
    seventh digit (None for a status word)."""
    try:
        got = mpf(text.replace("E", "e"))
    except ValueError:
        return None
    return abs(got - v) / v - shown_half_unit(v)


def sweep(program, old, new, regions, commands, true_value, jobs=3):
    """regions: (title, tail_mode, points); commands(points, tail_mode) the
    script printing one text a point; true_value(point) the exact tail.
    Prints, per region, the points, how many texts changed, and for a
    tail how each change went (nearer the truth, or farther) and the worst
    error of each build beyond the rounding; returns the count of changed
    term texts plus changed tail texts that did not move nearer."""
    bad = 0
    with Pool(jobs) as pool:
        for title, tail_mode, pts in regions:
            cmds = commands(pts, tail_mode)
            o, w = texts(old, program, cmds, len(pts)), texts(new, program, cmds, len(pts))
            changed = [i for i in range(len(pts)) if o[i] != w[i]]
            if not tail_mode:
                print("%s: %d points, %d texts changed" % (title, len(pts), len(changed)))
                for i in changed[:20]:
                    print("  %s: %s -> %s" % (pts[i], o[i], w[i]))
                bad += len(changed)
                continue
            values = pool.map(true_value, pts, chunksize=8)
            nearer = farther = 0
            worst = {"old": (mpf(-1), None), "new": (mpf(-1), None)}
            for i, (pt, v) in enumerate(zip(pts, values)):
                e_old, e_new = excess(o[i], v), excess(w[i], v)
                for name, e, t in (("old", e_old, o[i]), ("new", e_new, w[i])):
                    if e is not None and e > worst[name][0]:
                        worst[name] = (e, (pt, t, nstr(v, 12)))
                if o[i] != w[i]:
                    if e_old is not None and e_new is not None and e_new < e_old:
                        nearer += 1
                    else:
                        farther += 1
                        print("  not nearer: %s: %s -> %s, true %s" % (pt, o[i], w[i], nstr(v, 12)))
            bad += farther
            print("%s: %d points, %d texts changed, %d nearer the true value, %d not; beyond the rounding:"
                  " old worst %s at %s, new worst %s at %s"
                  % (title, len(pts), len(changed), nearer, farther, nstr(worst["old"][0], 3), worst["old"][1],
                     nstr(worst["new"][0], 3), worst["new"][1]), flush=True)
    return bad


def main(program, draw_regions, commands, true_value):
    """The command line (arguments()), regions from draw_regions(rng,
    count) seeded by --seed, then the sweep; exit status 1 when a term text
    changed or a tail text moved no nearer."""
    a = arguments()
    regions = draw_regions(random.Random(a.seed), a.count)
    sys.exit(1 if sweep(program, a.old, a.new, regions, commands, true_value, a.jobs) else 0)
