// The standard normal quantile z(p), Phi(z) = p.
//
// Formula: with q = min(p, 1 - p) and y = -ln(4 q (1 - q)),
//     |z| = sqrt(y * sum from k = 0 to 10 of b_k y^k),
// z < 0 for p < 0.5; then Newton's method on the upper tail,
//     x := x + (Q(x) - q) / phi(x),  Q(x) = erfc(x / sqrt 2) / 2,
//     phi(x) = exp(-x^2 / 2) / sqrt(2 pi),
// twice from x = |z|.
//
// Method: the eleven coefficients are double literals widened to 80 bits;
// each power y^k is formed by k multiplications, ln and the square root by
// the 80-bit helpers. The approximation alone is off by up to 1.5e-8
// relative (z(0.025) = -1.9599639716, the true quantile -1.9599639845):
// enough to change the fifth digit of a Fisher bound next to a rounding
// midpoint, and the leading digits of a bound next to 0, where the limit
// is the small difference of Fisher's z and the quantile's share. Each
// Newton step, with the C library's 80-bit erfc, squares the relative
// error (to about 1e-15, then to the 80-bit rounding).
//
// Domain: 0 < p < 1 (the program passes 5e-5 <= p <= 0.1).
//
// Accuracy measured against mpmath -sqrt(2) erfinv(1 - 2p): within 2e-19
// relative for 5e-5 <= p <= 0.1 (3000 random p and the fixture's ten;
// tests/programs/PALVIRET, quantile rows of the fixture); for 0.9 <= p <
// 1 the tail 1 - p keeps the rounding of the 80-bit p, 3e-17 relative of
// the quantile at p = 0.99995.
#include "normal_quantile_kernel.h"

#include <cmath>

#include "numeric.h"

static const double kB[11] = {
    1.570796288,     0.03706987906,  -0.0008364353589, -0.0002250947176,
    6.841218299e-06, 5.824238515e-06, -1.04527497e-06, 8.360937017e-08,
    -3.231081277e-09, 3.657763036e-11, 6.936233982e-13,
};

// pi as a double: it only scales the Newton correction.
static const long double kPi = 3.141592653589793;

long double do_normal_quantile(long double p)
{
    if (p == 0.5L)
        return 0;
    const long double q = p > 0.5L ? 1 - p : p;
    const long double y = -do_log_ext(4 * q * (1 - q));
    long double S = kB[0];
    for (int k = 1; k <= 10; k++) {
        long double power = 1;
        for (int j = 0; j < k; j++)
            power *= y;
        S += (long double)kB[k] * power;
    }
    long double x = do_sqrt_ext(S * y);
    // The erfc argument needs sqrt(1/2) to 80 bits; the density only
    // scales the correction, some 1e-8 of x.
    const long double sqrt_half = do_sqrt_ext(0.5L);
    const long double inv_sqrt_2pi = 1 / do_sqrt_ext(2 * kPi);
    for (int step = 0; step < 2; step++) {
        const long double tail = std::erfc(x * sqrt_half) / 2;
        const long double density = inv_sqrt_2pi * do_exp_ext_guard4500(-x * x / 2);
        x += (tail - q) / density;
    }
    return p < 0.5L ? -x : x;
}
