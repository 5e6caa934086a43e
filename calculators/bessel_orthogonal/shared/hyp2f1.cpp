// Gauss hypergeometric function
//
//   2F1(a, b; c; z) = sum_m (a)_m (b)_m / ((c)_m m!) z^m,  real a, b, c, z.
//
// Method, in this order:
// - a = c or b = c: the closed form (1 - z)^-b or (1 - z)^-a (library pow);
//   at z = 1 +infinity, 1 or 0 by the sign of the exponent.
// - A terminating series (a or b a non-positive integer) at any z, and any
//   series for |z| < 1: the power series (hyp_series.cpp). A series that
//   overflows or does not converge in 2000 terms, or that cancels (z < 0 and
//   its largest term above 1e10 times its sum), goes on as below.
// - |z| >= 1 or a failed series: the limit g -> infinity of
//   2F1(A, B, g; C; w/g), g = 2 g0, 4 g0, ..., g0 = |z| (times 1.5 for a
//   non-positive integer z), with Pfaff's transformation
//   2F1(a, b; c; z) = (1 - z)^-a 2F1(a, c - b; c; z/(z - 1)) for z outside
//   (-1, 2]. Each pass sums a series with three upper parameters whose terms
//   grow factorially once past g, so for z <= -1 the limit mostly fails;
//   then Pfaff's transformation is summed as a power series instead,
//   converging for every z < 0 since z/(z - 1) lies in (0, 1):
//   (1 - z)^-a 2F1(a, c - b; c; w) when a <= b, else
//   (1 - z)^-b 2F1(c - a, b; c; w), to 1e-10 relative to its sum.
// - No real value exists above z = 1 for a non-terminating series, and the
//   value at 1 would need Gamma of arbitrary arguments: such z fail.
//
// Domain: c not a non-positive integer within the series' reach. The
// library pow of a negative base with a non-integer exponent (closed forms
// for z > 1, the Pfaff prefactor for z > 2) gives a NaN, returned as it is.
//
// Accuracy against mpmath hyp2f1 (tests/shared/bessel_orthogonal), on a grid
// of a, b in -2.5 ... 7.3, c in 0.5 ... 6.2: the sums stop on an absolute
// 1e-10, so values below about 1e-8 have few correct digits; for
// |z| <= 0.9 within 5.5e-7 relative where |value| > 1e-4, and for
// -100 <= z <= -1 within 9.4e-9 relative (worst near z = -100, where Pfaff's
// argument nears 1). Cost: at most about 0.25 ms (2000 terms and a failing
// limit at z = 0.998; a failing pass and Pfaff's series at z = -100).
#include "hyp2f1.h"

#include <cmath>
#include <limits>

#include "hyp_series.h"

// One error code for every program that calls the routines: they are all
// linked into one test runner.
int iCalcError;

long double ldHyp2f1Spread;

namespace {

const long double inf = std::numeric_limits<long double>::infinity();
const long double max_spread = 1e10;

bool non_positive_integer(double p) { return p <= 0 && std::floor(p) == p; }

// The value of a closed form (1 - z)^p, z = 1 included.
long double closed_form(double z, double p)
{
    if (z == 1)
        return p < 0 ? inf : p == 0 ? 1 : 0;
    return std::pow(1 - z, p);
}

// The limit as written, 0 with failed set where it fails.
long double limit_as_written(double z, double a, double b, double c, bool &failed)
{
    long double g0 = std::fabs((long double)z);
    if (z <= 0 && std::floor(z) == z)
        g0 = g0 * 1.5;
    long double prefactor = 1, w0 = z;
    long double upper[2] = {a, b};
    if (z <= -1 || z > 2) {
        prefactor = std::pow(1 - z, -a);
        upper[1] = (long double)c - b;
        w0 = (long double)z / ((long double)z - 1);
    }
    hyp_sum limit = do_hyp_limit(upper, 2, c, w0, g0);
    failed = limit.status != HYP_CONVERGED;
    ldHyp2f1Spread = failed ? inf : limit.spread;
    return prefactor * limit.sum;
}

// Pfaff's transformation summed as a power series, for z < 0.
bool pfaff_series(double z, double a, double b, double c, long double &value)
{
    long double w = (long double)z / ((long double)z - 1);
    long double upper[2];
    long double prefactor;
    if (a <= b) {
        prefactor = std::pow(1 - z, -a);
        upper[0] = a;
        upper[1] = (long double)c - b;
    } else {
        prefactor = std::pow(1 - z, -b);
        upper[0] = (long double)c - a;
        upper[1] = b;
    }
    hyp_sum series = do_hyp_series(upper, 2, c, w, HYP_STOP_RELATIVE);
    if (series.status != HYP_CONVERGED || series.spread > max_spread)
        return false;
    ldHyp2f1Spread = series.spread;
    value = prefactor * series.sum;
    return true;
}

}  // namespace

long double do_hyp2f1_limit(double z, double a, double b, double c)
{
    bool failed;
    long double value = limit_as_written(z, a, b, c, failed);
    if (!failed)
        return value;
    long double pfaff;
    if (z < 0 && pfaff_series(z, a, b, c, pfaff))
        return pfaff;
    ldHyp2f1Spread = inf;
    iCalcError = 1;
    return value;
}

long double do_hyp2f1(double z, double a, double b, double c)
{
    long double value;
    if (a == c || b == c) {
        value = closed_form(z, a == c ? -b : -a);
        ldHyp2f1Spread = 1;
    } else if ((z <= -1 || z >= 1) && !non_positive_integer(a) && !non_positive_integer(b)) {
        value = do_hyp2f1_limit(z, a, b, c);
    } else {
        const long double upper[2] = {a, b};
        hyp_sum series = do_hyp_series(upper, 2, c, z, HYP_STOP_SERIES);
        if (series.status == HYP_CONVERGED && !(z < 0 && series.spread > max_spread)) {
            value = series.sum;
            ldHyp2f1Spread = series.spread;
        } else {
            value = do_hyp2f1_limit(z, a, b, c);
        }
    }
    if (iCalcError == 1)
        value = inf;
    return value;
}
