#!/usr/bin/env python3
"""Lists the points of SOMBREVA's script tables that a headless-calc build
misses: for each table the count of printed values against its expected
lines, then every miss as the point typed (x, a, [b,] c), the printed text
and the expected line. The numeric lines are checked as the table check
does: relative or absolute distance from the true value within the bound.

    /usr/bin/python3 tests/programs/SOMBREVA/reference/table_failures.py \\
        HEADLESS-CALC tests/programs/SOMBREVA/scripts/accuracy_zeros.table ...
"""
import os
import subprocess
import sys

from mpmath import mp, mpf, fabs

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "reference"))
from accuracy_table import read_table  # noqa: E402

mp.dps = 30


def meets(expected, got):
    if not expected.startswith("~ "):
        return expected == got
    words = expected.split()
    truth = mpf(words[1])
    bounds = dict(zip(words[2::2], (mpf(b) for b in words[3::2])))
    try:
        have = mpf(got.replace("E", "e"))
    except (ValueError, TypeError):
        return False
    err = fabs(have - truth)
    return ("rel" in bounds and truth != 0 and err / fabs(truth) <= bounds["rel"]) or \
        ("abs" in bounds and err <= bounds["abs"])


def points_of(commands):
    """The inputs typed before each printed result."""
    edits, gauss, out = {}, False, []
    for line in commands:
        words = line.split()
        if words[0] in ("paste", "type") and len(words) == 3:
            edits[words[1]] = words[2]
        elif line == "click 110":
            gauss = not gauss
        elif words[0] == "print":
            ids = ["101", "102", "103", "104"] if gauss else ["101", "102", "104"]
            out.append(("2F1" if gauss else "1F1", tuple(edits.get(i, "") for i in ids)))
    return out


def main():
    exe = sys.argv[1]
    for path in sys.argv[2:]:
        total, misses = 0, []
        for case in read_table(path):
            got = subprocess.run([exe, "SOMBREVA"], input="\n".join(case["commands"]) + "\n",
                                 capture_output=True, text=True).stdout.split("\n")
            for (fn, p), want, have in zip(points_of(case["commands"]), case["expected"], got):
                total += 1
                if not meets(want, have):
                    misses.append((fn, p, have, want))
        print("%s: %d of %d missed" % (os.path.basename(path), len(misses), total))
        for fn, p, have, want in misses:
            print("  %s(x=%s; %s) printed %s, expected %s" % (fn, p[0], ", ".join(p[1:]), have, want))


if __name__ == "__main__":
    main()
