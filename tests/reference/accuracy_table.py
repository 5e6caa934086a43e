"""Accuracy tables of the calculators: headless-calc cases whose expected
lines are "~ TRUE rel B" (or "abs A", or both), written from mpmath values,
and a measurement of how far a program's printed numbers lie from them.

Imported by the gen_accuracy.py scripts beside the fixtures; run directly it
measures a table:

    python3 tests/reference/accuracy_table.py build/tools/headless_calc/headless-calc \\
        PROGRAM tests/programs/PROGRAM/scripts/accuracy.table

prints, per case, the largest relative error of the printed numbers (and the
largest absolute error where the expected line allows one), with the point.
"""
import subprocess
import sys

from mpmath import mpf, nstr


def approx(v, rel=None, absolute=None):
    """The expected line of the true value v."""
    line = "~ " + nstr(mpf(v), 17, min_fixed=-1, max_fixed=-1)
    if rel is not None:
        line += " rel %s" % rel
    if absolute is not None:
        line += " abs %s" % absolute
    return line


def write_table(path, comment, cases):
    """comment: lines (without "# "); cases: (title, commands, expected)."""
    lines = ["# " + c if c else "#" for c in comment]
    for title, commands, expected in cases:
        lines += ["", "=== " + title] + commands + ["--- expected"] + expected
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def point_cases(title, pts, commands, expected, size=100):
    """Cases of at most size points each, titled "title, points i to j":
    commands(point) gives a point's command lines, expected(point) its
    expected line."""
    cases = []
    for i in range(0, len(pts), size):
        chunk = pts[i:i + size]
        cases.append(("%s, points %d to %d" % (title, i + 1, i + len(chunk)),
                      [c for p in chunk for c in commands(p)], [expected(p) for p in chunk]))
    return cases


def negative_order_next_to_integer(rng):
    """The text of a random order -(n -+ k 1e-6) (n < 10) or -(n -+ k 1e-5)
    (n from 10 to 99), k from 1 to 99: nine characters at most."""
    n = rng.randint(1, 99)
    k = rng.randint(1, 99) * rng.choice([-1, 1])
    return "-" + ("%.6f" % (n + k * 1e-6) if n < 10 else "%.5f" % (n + k * 1e-5))


def read_table(path):
    cases, case, part = [], None, None
    for line in open(path):
        line = line.rstrip("\n")
        if line.startswith("=== "):
            case = {"title": line[4:], "commands": [], "expected": []}
            cases.append(case)
            part = "commands"
        elif line == "--- expected":
            part = "expected"
        elif case is not None and not line.startswith("#"):
            if part == "commands" and line:
                case["commands"].append(line)
            elif part == "expected":
                case["expected"].append(line)
    return cases


def measure(exe, program, path):
    for case in read_table(path):
        out = subprocess.run([exe, program], input="\n".join(case["commands"]) + "\n",
                             capture_output=True, text=True).stdout.split("\n")
        worst_rel = (mpf(0), None)
        worst_abs = (mpf(0), None)
        bad = 0
        for k, want in enumerate(case["expected"]):
            if not want.startswith("~ "):
                continue
            words = want.split()
            truth = mpf(words[1])
            got = out[k] if k < len(out) else ""
            try:
                have = mpf(got.replace("E", "e"))
            except (ValueError, TypeError):
                print("  line %d: %r for %s" % (k + 1, got, words[1]))
                bad += 1
                continue
            err = abs(have - truth)
            rel = err / abs(truth) if truth != 0 else mpf("inf")
            if rel > worst_rel[0] and truth != 0:
                worst_rel = (rel, (k + 1, got, words[1]))
            if "abs" in words and err > worst_abs[0]:
                worst_abs = (err, (k + 1, got, words[1]))
        print("%s: worst relative %s at %s; worst absolute %s at %s; %d not numbers"
              % (case["title"], nstr(worst_rel[0], 3), worst_rel[1], nstr(worst_abs[0], 3),
                 worst_abs[1], bad))


if __name__ == "__main__":
    measure(*sys.argv[1:4])
