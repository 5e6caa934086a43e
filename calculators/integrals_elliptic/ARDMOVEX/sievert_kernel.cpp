// The Sievert integral
//
// Formula: Is(u;x) = integral over [0, u] of exp(-x / cos t) dt, u in
// degrees.
//
// Method, sums and steps in 80 bits, the library's acos, cos and exp on
// doubles: the split b = acos(x / (x + 2.3)), where the integrand has fallen
// to exp(-x - 2.3), a tenth of its value at 0; the trapezoid rule of 10000
// intervals over [0, min(u, b)] and, when u lies beyond b, another 10000
// over [b, u], every interior point added twice. The integrand is 0 where
// x / cos t exceeds 700 and, in the second piece, within 1e-5 of pi/2.
// u = 0 gives 0, x = 0 the angle u in radians. The value, rounded to a
// double, goes to the formatter as ln v (library log) times log10 e.
//
// Domain: 0 <= x <= 100, 0 <= u <= 90.
//
// Accuracy: measured against mpmath at the decimals typed, the worst error
// searched for by maximizing it around the split b, next to 90 degrees and
// at the ends of each range of x (tests/programs/ARDMOVEX/reference/
// search_sievert.py; the accuracy table holds the program to these
// figures): within 2.5e-9 relative beyond the rounding of the seventh digit
// for 1 <= x <= 11 below 85 degrees (1.67e-9 measured, at x = 1,
// u = 68.534309, the first piece alone, ending on the steep slope before
// b); 3.5e-8 for the rest of x >= 0.1 (2.66e-8 measured, at x = 100,
// u = 90, the second piece's wide intervals after the steep slope at b);
// 1e-7 for 0.01 <= x < 0.1 (7.31e-8 measured, at x = 0.01, u = 89.714385);
// 1e-6 for 0.001 <= x < 0.01 (7.14e-7 measured, at x = 0.001,
// u = 89.971548; x = 0.001, u = 89.9751 gives 1.56276E+00, true 1.5627616).
// Below, with u at or near 90 degrees, the first piece's last interval
// cannot follow the drop of the integrand just before b: within 6e-5
// (4.46e-5 measured, at x = 1e-7, u = 90: 1.570725E+00, true 1.570795E+00).
#include "sievert_kernel.h"

#include <cmath>

#include "format.h"
#include "result_output.h"

namespace {

const long double kPi = 3.141592653589793;
const long double kDegree = 0.005555555555555556;
const long double kHalfPi = 1.5707963267948966;
const long double kNearHalfPi = 1e-5;
constexpr int kIntervals = 10000;

double integrand(double x, double t)
{
    const double w = x / std::cos(t);
    return w > 700 ? 0.0 : std::exp(-w);
}

}  // namespace

long double do_sievert_quadrature(double x, double u)
{
    const long double theta = (kPi * u) * kDegree;
    const double b = std::acos(x / (x + 2.3));
    const double m = static_cast<double>(theta) < b ? static_cast<double>(theta) : b;

    const long double h = static_cast<long double>(m) / kIntervals;
    long double S = 0;
    for (int i = 0; i <= kIntervals; i++) {
        const long double t = i * h;
        const double f = integrand(x, static_cast<double>(t));
        S = S + f;
        if (i >= 1 && i <= kIntervals - 1)
            S = S + f;
    }
    const long double I1 = (h * 0.5L) * S;
    if (!(theta > b))
        return I1;

    const long double h2 = (theta - b) / kIntervals;
    long double S2 = 0;
    for (int i = 0; i <= kIntervals; i++) {
        const long double t = i * h2 + b;
        double f = 0;
        if (!(kHalfPi - kNearHalfPi <= t && t <= kHalfPi + kNearHalfPi))
            f = integrand(x, static_cast<double>(t));
        S2 = S2 + f;
        if (i >= 1 && i <= kIntervals - 1)
            S2 = S2 + f;
    }
    return I1 + (h2 * 0.5L) * S2;
}

long double do_sievert_value(double x, double u)
{
    if (u == 0)
        return 0;
    if (x == 0)
        return (kPi * u) * kDegree;
    return do_sievert_quadrature(x, u);
}

void do_sievert_integral(double x, double u)
{
    const double I = static_cast<double>(do_sievert_value(x, u));
    do_write_result(szResult, nullptr, I, LOG10_LIB_TIMES_LOG10E);
}
