"""The log-gamma polynomial's steps replayed in Python doubles (the same C
library log as the program's), for the references of the routine itself and
of the programs whose printed digits carry its error (the gamma and beta
calculators).

    log_gamma_poly(x)   ln Gamma(x), x > 0: the degree-8 polynomial up to 2,
                        four terms of Stirling's series above

Imported by the reference scripts, which put this directory on sys.path.
"""
import math

# Gamma(1 + t) ~ P(t), highest power first.
B = [0.035868343, -0.193527818, 0.482199394, -0.756704078, 0.918206857,
     -0.897056937, 0.988205891, -0.577191652, 1.0]


def poly(t):
    p = B[0]
    for c in B[1:]:
        p = p * t + c
    return p


def log_gamma_poly(x):
    if x <= 1:
        return math.log(poly(x) / x)
    if x <= 2:
        return math.log(poly(x - 1))
    r = 1 / x
    r2 = r * r
    s = r * (0.08333333333333333 + r2 * (-0.002777777777777778
                                         + r2 * (0.0007936507936507937 - r2 * 0.0005952380952380953)))
    return (x - 0.5) * math.log(x) + (0.918938533 - x) + s
