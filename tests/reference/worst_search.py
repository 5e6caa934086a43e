"""A search for the largest error of a program's printed values, region by
region of its method: a coarse grid of typed points over each region, then
neighbourhoods of the largest errors found: first each coordinate moved in
steps of 1, 100 and 10000 units of its last typed place (towards where the
method's error is largest), then by every unit up to 1000 next to the
largest errors of that, each point run through
headless-calc and compared with mpmath at the decimals typed.

The error of a printed value is what the readmes state: its relative error
beyond half a unit of its seventh digit (accuracy_lines.py). A method whose
value is off by e shows e beyond the rounding where its value lies next to a
rounding boundary, on the side the error leaves; the neighbourhoods find
such points where e is largest.

A program's script gives a Program: the modes (the clicks that choose each,
the commands of a point and how many lines it prints), examine(mode,
point) -> (the region of the method the program takes there, or None; the
true value and ratio, or None, from mpmath), the limits of each typed
coordinate and the coarse points of each mode. Points are tuples of texts as typed.

Imported by the search scripts beside the fixtures (search_worst.py), which
put this directory on sys.path; main(program) runs such a script.
"""
import subprocess
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from decimal import Decimal

from mpmath import mpf, nstr

from accuracy_lines import decimal_text

WORKERS = 3


def half_unit(v):
    """Half a unit of the seventh printed digit of |v|, relative to v."""
    s = nstr(abs(v), 7, min_fixed=1, max_fixed=0)
    return mpf("5e-7") / mpf(s.split("e")[0])


def beyond(printed, true):
    """The relative error of a printed text beyond the rounding of its
    seventh digit; None for a text that is no number or a true value 0."""
    try:
        have = mpf(printed.replace("E", "e"))
    except (ValueError, TypeError, AttributeError):
        return None
    if true == 0:
        return None
    return abs(have / true - 1) - half_unit(true)


def last_place(text):
    """The unit of the last place a nine-character edit leaves the text."""
    whole = text.split(".")[0]
    places = 9 - len(whole) - 1
    return Decimal(1).scaleb(-places) if places > 0 else Decimal(1)


def shifted(text, k, lo=None, hi=None):
    """The text moved by k units of its last typed place, as typed (nine
    characters at most, trailing zeros dropped); None outside [lo, hi] or
    where it is no longer positive."""
    unit = last_place(text)
    v = Decimal(text) + k * unit
    if v <= 0 or (lo is not None and v < Decimal(str(lo))) or (hi is not None and v > Decimal(str(hi))):
        return None
    places = max(0, -unit.as_tuple().exponent)
    t = "%.*f" % (places, v)
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return t[:9]


def run(exe, program, prefix, commands, lines_per_point, pts, chunk=4000):
    """The printed lines of each point, lines_per_point of them, from
    headless-calc runs of up to chunk points, WORKERS at a time."""
    def one(part):
        script = list(prefix)
        for p in part:
            script += commands(p)
        out = subprocess.run([exe, program], input="\n".join(script) + "\n",
                             capture_output=True, text=True).stdout.split("\n")
        return [tuple(out[i * lines_per_point:(i + 1) * lines_per_point]) for i in range(len(part))]
    parts = [pts[i:i + chunk] for i in range(0, len(pts), chunk)]
    with ThreadPoolExecutor(WORKERS) as ex:
        return [r for res in ex.map(one, parts) for r in res]


class Searcher:
    """Runs the coarse and the refined stages for one Program against one
    headless-calc binary and keeps every point's errors."""

    def __init__(self, prog, exe, stages=((12, 60, (1, 100, 10000)), (4, 1000, (1,)))):
        self.prog, self.exe, self.stages = prog, exe, stages
        self.seen = {}   # (mode, point) -> (region, value error, ratio error, printed, true value, true ratio)

    def evaluate(self, mode, pts):
        pts = [p for p in dict.fromkeys(pts) if (mode, p) not in self.seen]
        with ProcessPoolExecutor(WORKERS) as ex:
            found = list(ex.map(self.prog.examine, [mode] * len(pts), pts, chunksize=64))
        kept = [(p, f) for p, f in zip(pts, found) if f[0] is not None]
        if not kept:
            return
        m = self.prog.modes[mode]
        printed = run(self.exe, self.prog.name, m["prefix"], m["commands"], m["lines"], [p for p, _ in kept])
        for (p, (reg, v, r)), out in zip(kept, printed):
            ev = beyond(out[0], v)
            er = beyond(out[1], r) if r is not None and len(out) > 1 else None
            self.seen[(mode, p)] = (reg, ev, er, out, v, r)

    def worst(self, mode, region, n, ratio=False):
        k = 2 if ratio else 1
        rows = [(rec[k], p) for (md, p), rec in self.seen.items()
                if md == mode and rec[0] == region and rec[k] is not None]
        rows.sort(key=lambda t: t[0], reverse=True)
        return rows[:n]

    def refine(self, mode, top, reach, scales):
        """Every coordinate of the top worst points of each region (and of
        the top third by the ratio's error) moved by up to reach steps of
        each scale (in units of its last place), one coordinate at a time:
        the large scales climb towards where the method's error is largest,
        the unit scale finds the values next to a rounding boundary there."""
        regions = {rec[0] for (md, _), rec in self.seen.items() if md == mode}
        pts = []
        for reg in regions:
            for _, p in self.worst(mode, reg, top) + self.worst(mode, reg, max(1, top // 3), ratio=True):
                for i in range(len(p)):
                    for scale in scales:
                        for k in range(-reach, reach + 1):
                            t = shifted(p[i], k * scale, *self.prog.limits[mode][i])
                            if t is not None:
                                pts.append(p[:i] + (t,) + p[i + 1:])
        self.evaluate(mode, pts)

    def search(self, mode):
        self.evaluate(mode, self.prog.coarse(mode))
        for top, reach, scales in self.stages:
            self.refine(mode, top, reach, scales)

    def report(self, mode, out=print):
        regions = sorted({rec[0] for (md, _), rec in self.seen.items() if md == mode})
        for reg in regions:
            n = sum(1 for (md, _), rec in self.seen.items() if md == mode and rec[0] == reg)
            line = "%s / %s: %d points" % (mode, reg, n)
            for ratio in (False, True):
                w = self.worst(mode, reg, 1, ratio)
                if w:
                    e, p = w[0]
                    rec = self.seen[(mode, p)]
                    true = rec[5] if ratio else rec[4]
                    line += "; %s worst %s at %s: %s, true %s" % (
                        "ratio" if ratio else "value", nstr(e, 3), ", ".join(p),
                        rec[3][1 if ratio else 0], nstr(true, 9))
            out(line)


def typed(v):
    """The decimal a user types for v > 0, or None where none of its width
    is positive."""
    t = decimal_text(v)
    return t if float(t) > 0 else None


def main(prog):
    """A search script's command line: --models prints prog.models(); else
    the headless-calc given first is searched in the modes named after it
    (every mode without), each region's worst point recomputed by
    prog.second_way(mode, point)."""
    import sys
    if sys.argv[1] == "--models":
        prog.models()
        return
    exe = sys.argv[1]
    chosen = sys.argv[2:] or list(prog.modes)
    s = Searcher(prog, exe)
    for mode in chosen:
        s.search(mode)
        s.report(mode)
        for reg in sorted({rec[0] for (md, _), rec in s.seen.items() if md == mode}):
            for e, p in s.worst(mode, reg, 1):
                v2 = prog.second_way(mode, p)
                v = s.seen[(mode, p)][4]
                print("  %s %s: second way agrees to %s" % (reg, ", ".join(p), nstr(abs(v2 / v - 1), 3)))
        sys.stdout.flush()
