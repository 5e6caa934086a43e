"""Random draws shared by the accuracy generators and the searches of the
discrete distributions (tests/programs/VORSAMIK/reference/,
tests/programs/CAPRONEL/reference/): a count spread around the mean and
into both far tails, and a probability spread uniformly and by its
logarithm. Each draws from the given random.Random in one fixed order, so
a generator's points stay the same whichever script calls it.

Imported by those scripts, which put this directory on sys.path.
"""


def count_near(rng, mean, sd, lo, hi):
    """A count around mean: half the time normal with three times sd, a
    quarter uniform in lo ... hi, a quarter 3 to 40 sd to either side
    (not clamped)."""
    r = rng.random()
    if r < 0.5:
        return int(round(mean + rng.gauss(0, 3 * sd)))
    if r < 0.75:
        return rng.randint(lo, hi)
    return int(round(mean + rng.choice([-1, 1]) * rng.uniform(3, 40) * sd))


def probability(rng, lo, hi, low_exponent):
    """Half the time uniform in lo ... hi, else 10^u with u uniform from
    low_exponent to just below 0, and then 1 minus that three times in ten."""
    if rng.random() < 0.5:
        return rng.uniform(lo, hi)
    v = 10 ** rng.uniform(low_exponent, -0.0001)
    if rng.random() < 0.3:
        v = 1 - v
    return v
