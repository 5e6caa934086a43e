"""The table of a discrete distribution's tail where its terms fall slowly
(../scripts/accuracy_slow_tail.table beside each program's reference/):
the cases the program's script lists, random band points, and band points
whose true value lies just above a rounding boundary of the seventh digit.

The band: upper tails 5 to 15 standard deviations above the mean of the
widest distributions, and the same with the first term's mantissa below
1.3, as the program's search_tail.py draws them (wide_point,
low_mantissa_point). "Just above a boundary": by 1.2 times the bound to
6e-9 of the value, so a sum that leaves out more than that shows the
digit below.

Imported by the gen_slow_tail.py scripts (tests/programs/VORSAMIK/reference/,
tests/programs/CAPRONEL/reference/), which put this directory on sys.path.
"""
import random

from mpmath import mpf

from accuracy_lines import above_boundary, expect_line
from accuracy_table import write_table


def near_boundary(v, bound):
    """Whether v lies above a rounding boundary of its seventh digit by
    1.2 times bound to 6e-9 of v."""
    return above_boundary(v, bound * mpf("1.2"), mpf("6e-9"))


def band_candidate(rng, wide_point, low_mantissa_point):
    """A band point (without its mode letter), of either kind at even odds."""
    return (low_mantissa_point(rng) if rng.random() < 0.5 else wide_point(rng, 5, 15))[1:]


def generate(path, header, listed, wide_point, low_mantissa_point, boundary_points, values, commands, bound):
    """Writes the table: listed (title, points) groups, then 100 band points
    and 50 of low mantissa, then boundary_points(rng, 100), all drawn from
    one generator seeded 96. values(points) gives the exact tails (checked
    again for the boundary points), commands(points, True) the script."""
    rng = random.Random(96)
    band = [wide_point(rng, 5, 15)[1:] for _ in range(100)] + [low_mantissa_point(rng)[1:] for _ in range(50)]
    near = boundary_points(rng, 100)
    groups = list(listed) + [("upper tails 5 to 15 standard deviations above the mean", band),
                             ("the same, just above a rounding boundary", near)]
    cases = []
    for title, pts in groups:
        vs = values(pts)
        if pts is near:  # as summed exactly too
            assert all(near_boundary(v, bound) for v in vs)
        cases.append((title, commands(pts, True), [expect_line(v, bound) for v in vs]))
    write_table(path, header, cases)
