"""Is(u;x), the Sievert integral, by mpmath: the integrand over t in pieces
([0, b] in 20 pieces and [b, pi/2] in 40, b = acos(x / (x + 2.3)), cut at
u), with the factor exp(-x) taken out so that quad's tolerance is relative
also where Is is as small as 1e-45. The reference of gen_sievert.py and
search_sievert.py, at the caller's mp.dps."""
from mpmath import acos, cos, exp, mpf, pi, quad


def sievert(x, u):
    theta = u * pi / 180
    if u == 0:
        return mpf(0)
    if x == 0:
        return theta
    b = acos(x / (x + mpf("2.3")))
    # [0, b] in 20 pieces and [b, pi/2] in 40, cut at theta.
    cuts = [b * i / 20 for i in range(21)] + [b + (pi / 2 - b) * i / 40 for i in range(1, 41)]
    points = [c for c in cuts if c < theta] + [theta]

    def f(t):
        c = cos(t)
        return mpf(0) if c <= 0 else exp(x - x / c)
    return quad(f, points) * exp(-x)
