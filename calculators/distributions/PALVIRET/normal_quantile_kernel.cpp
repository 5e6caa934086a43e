// The standard normal quantile z(p), Phi(z) = p.
//
// Formula: with q = min(p, 1 - p) and y = -ln(4 q (1 - q)),
//     |z| = sqrt(y * sum from k = 0 to 10 of b_k y^k),
// z < 0 for p < 0.5.
//
// Method: the eleven coefficients are double literals widened to 80 bits;
// each power y^k is formed by k multiplications, ln and the square root by
// the 80-bit helpers. The approximation's own error is kept: the interval
// figures of the program depend on it.
//
// Domain: 0 < p < 1 (the program passes 5e-5 <= p <= 0.1).
//
// Accuracy measured against mpmath -sqrt(2) erfinv(1 - 2p): within 1.5e-8
// relative for 5e-5 <= p <= 0.1 and 0.9 <= p <= 1 - 5e-5; z(0.025) =
// -1.9599639716 where the true quantile is -1.9599639845
// (tests/programs/PALVIRET, quantile rows of the fixture).
#include "normal_quantile_kernel.h"

#include "numeric.h"

static const double kB[11] = {
    1.570796288,     0.03706987906,  -0.0008364353589, -0.0002250947176,
    6.841218299e-06, 5.824238515e-06, -1.04527497e-06, 8.360937017e-08,
    -3.231081277e-09, 3.657763036e-11, 6.936233982e-13,
};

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
    const long double z = do_sqrt_ext(S * y);
    return p < 0.5L ? -z : z;
}
