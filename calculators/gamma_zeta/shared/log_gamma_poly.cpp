// Log-gamma polynomial
//
//   do_log_gamma_poly(x) = ln Gamma(x),  x > 0, in double precision.
//
// Method: up to 2 the eight-coefficient polynomial Gamma(1 + t) ~ P(t),
// 0 <= t <= 1 (Abramowitz and Stegun 6.1.36, error at most 3e-7), as
// ln(P(x) / x) for x <= 1 and ln P(x - 1) for 1 < x <= 2. Above 2 Stirling's
// series with four correction terms and ln sqrt(2 pi) cut to nine decimals.
// Every step is stored as a double, and the logarithm is the C library's.
// The branches do not meet at 2: just above 2 the series gives -1.06e-6
// where the true value is about +4e-8.
//
// Domain: x > 0. A quiet NaN for x <= 0 and for a NaN.
//
// Accuracy against mpmath loggamma: the polynomial's absolute error, up to
// 2.4e-7 on (0, 2] (P(1) is exactly 1, so 1 and 2 give exactly 0); above 2
// the series' truncation, 1.1e-6 just above 2 and below 2.2e-7 from 2.5 on,
// and the short ln sqrt(2 pi), which leaves about 2e-10 for large x. The result matches a
// replay of these double steps in Python within 2 ulps over (0, 2000].
#include "gamma_routines.h"

#include <cmath>
#include <limits>

namespace {

// Gamma(1 + t) ~ P(t), highest power first.
const double b[9] = {
    0.035868343, -0.193527818, 0.482199394, -0.756704078, 0.918206857,
    -0.897056937, 0.988205891, -0.577191652, 1.0,
};

double poly(double t)
{
    double p = b[0];
    for (int i = 1; i < 9; i++)
        p = p * t + b[i];
    return p;
}

}  // namespace

double do_log_gamma_poly(double x)
{
    const double logsr2pi = 0.918938533;
    const double c12 = 0.08333333333333333;        // 1/12
    const double c360 = -0.002777777777777778;     // -1/360
    const double c1260 = 0.0007936507936507937;    // 1/1260
    const double c1680 = 0.0005952380952380953;    // 1/1680

    if (!(x > 0))
        return std::numeric_limits<double>::quiet_NaN();
    if (x <= 1)
        return std::log(poly(x) / x);
    if (x <= 2) {
        double t = x - 1;
        return std::log(poly(t));
    }
    double r = 1 / x;
    double r2 = r * r;
    double s = r * (c12 + r2 * (c360 + r2 * (c1260 - r2 * c1680)));
    double result = (x - 0.5) * std::log(x) + (logsr2pi - x) + s;
    return result;
}
