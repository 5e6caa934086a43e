"""The 80-bit helpers' algorithms replayed in mpmath at a 64-bit significand.

Inside mp.workprec(64) mpmath rounds every operation to a 64-bit
significand, as the x87 extended format does, so replaying the helpers'
steps with the same double constants gives the exact 80-bit result each step
sequence must produce. Every function here works at 64 bits whatever the
caller's precision; its arguments should already be 80-bit values (doubles,
or results of these functions).

Imported by the reference scripts; it writes nothing of its own. Scripts in
other directories put this directory on sys.path.
"""
import functools

from mpmath import mp, mpf, floor, ldexp

LOG2E = mpf(1.4426950408889634)   # double constants, exact in 64 bits
LN2 = mpf(0.6931471805599453)
SQRT2 = mpf(1.4142135623730951)
HALF_SQRT2 = mpf(0.7071067811865476)


def at_64_bits(f):
    """Runs f with every operation rounded to a 64-bit significand."""
    @functools.wraps(f)
    def wrapped(*args):
        with mp.workprec(64):
            return f(*args)
    return wrapped


def trunc(v):
    return floor(v) if v >= 0 else -floor(-v)


@at_64_bits
def exp_ext(x):
    t = x * LOG2E + mpf(0.5) if x >= 0 else x * LOG2E - mpf(0.5)
    a = int(trunc(t))
    r = x - mpf(a) * LN2
    s = r * r
    c = s / 22
    for k in (18, 14, 10, 6):
        c = s / (c + k)
    num = (2 + c) + r
    den = (2 + c) - r
    return ldexp(num / den, a)


@at_64_bits
def log_ext(x):
    x = +x
    k = 0
    if x >= SQRT2:
        while x >= SQRT2:
            x = x * mpf(0.5)
            k += 1
    elif x < HALF_SQRT2:
        while x < HALF_SQRT2:
            x = x * 2
            k -= 1
    u = x - 1
    d = mpf(0)
    for j in range(9, 0, -1):
        ju = j * u
        d = ju / (2 + ju / ((2 * j + 1) + d))
    return mpf(k) * LN2 + u / (1 + d)
