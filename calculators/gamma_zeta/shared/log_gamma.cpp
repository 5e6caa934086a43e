// Gamma function and its logarithm in 80 bits
//
//   do_gamma_rational(x) = Gamma(x),     x > 0,
//   do_log_gamma(x)      = ln Gamma(x),  0 < x <= 2147483647.
//
// Method: Gamma(2 + t) ~ P4(t) / Q7(t) on 0 <= t < 1 (a rational
// approximation of relative error about 4e-15; P(0)/Q(0) = 0.9999999999999963,
// not 1), times the factors of the recurrence Gamma(x + 1) = x Gamma(x) that
// carry x to 2 + t. The logarithm adds ln(x - 1) + ln(x - 2) + ... + ln(f + 1)
// to ln Gamma(f + 1), f the fraction of x, with do_log_ext for every
// logarithm, so do_gamma_rational is only evaluated on [1, 2]. There is no
// Stirling branch: the cost is one logarithm per unit of x.
//
// Domain: do_gamma_rational for x > 0 (its one caller stays on [1, 2]);
// do_log_gamma gives exactly -1 for x <= 0, x > 2147483647 and NaN, a value
// no ln Gamma of a positive x takes (its minimum is about -0.1215).
//
// Accuracy against mpmath: do_gamma_rational within 3.6e-15 relative on
// [1, 2]; do_log_gamma within 5e-15 + 5e-17 |ln Gamma(x)| for x up to 1000
// (3.6e-15 low at 1 and 3 from the rational; 2e-13 low at 1000, where the
// double ln 2 inside do_log_ext adds up over the sum). Both are digit for
// digit the same as a replay of their steps at a 64-bit significand.
#include "gamma_routines.h"

#include <cmath>

#include "numeric.h"

long double do_gamma_rational(double x)
{
    const long double p4 = -45.30104765151624, p3 = -261.0284950616458,
                      p2 = -1817.799191156434, p1 = -4954.768972677267,
                      p0 = -13572.650111036857;
    const long double q6 = -16.16160629773462, q5 = 93.7769173224393,
                      q4 = -124.79472562273833, q3 = -931.1785045593484,
                      q2 = 3440.699241346454, q1 = 783.5348800559551,
                      q0 = -13572.650111036906;

    long double w = 1 / (((long double)x + 1) * x);
    for (long double k = (long double)x - 1; k >= 0; k = k - 1)
        w = w * (k + 2);
    long double t = x - std::floor(x);
    long double p = (((p4 * t + p3) * t + p2) * t + p1) * t + p0;
    long double q = ((((((t + q6) * t + q5) * t + q4) * t + q3) * t + q2) * t + q1) * t + q0;
    return w * p / q;
}

long double do_log_gamma(double x)
{
    if (!(x <= 2147483647))
        return -1;
    if (x > 2) {
        int n = (int)x;
        double f = x - n;
        long double s = 0;
        for (int k = n - 1; k >= 1; k--)
            s = s + do_log_ext((double)(f + k));
        return s + do_log_ext(do_gamma_rational((double)(f + 1)));
    }
    if (x >= 1)
        return do_log_ext(do_gamma_rational(x));
    if (x > 0)
        return do_log_ext(do_gamma_rational((double)(x + 1)) / x);
    return -1;
}
