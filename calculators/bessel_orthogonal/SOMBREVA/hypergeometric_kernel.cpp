// Confluent and Gauss hypergeometric functions
//
// Formula:
//   1F1(a; c; x) = sum_m (a)_m / (c)_m x^m / m!,
//   1F1(a; c; x) = e^x 1F1(c - a; c; -x)          (Kummer),
//   1F1(a; c; x) = lim_(g -> inf) 2F1(a, g; c; x/g);
//   2F1(a, b; c; x) by the family's Gauss routines.
//
// Method: a = c is the library's e^x. For |x| >= 1, and where the power
// series fails (a term beyond 10^4500, or 2000 terms), the limit: passes
// of 2F1(A, g; C; w0/g) with g = 2 g0, 4 g0, ... (g0 = |x|, times 1.5 at a
// non-positive integer x), after Kummer's transformation with the
// library's e^x for x <= -1, reached at the second successive pass within
// 1e-10 of the one before. The series and the passes share the family's
// summation loop, so a term ratio that rounds to 1 no longer ends a sum
// whose terms are not small. The Gauss mode is the family's do_hyp2f1,
// whose failure shows as "NOT CONVERGED" rather than +infinity; its
// closed form at x = 1 with a negative exponent is "+infinity", and a
// power of a negative base without a real value is "ERROR".
//
// Domain: |x| <= 100, |a|, |b|, |c| <= 100, c neither 0 nor a negative
// integer. "NOT CONVERGED" where no sum settles: 2F1 at x > 1 that does
// not terminate, and at x = 1 without a closed form.
//
// Accuracy against mpmath hyp1f1 over x from -100 to 100, a and c from -10
// to 10: within 1e-6 relative wherever |value| > 1e-4; the absolute
// tolerance 1e-10 leaves few digits below about 1e-8.
#include "hypergeometric_kernel.h"

#include <cmath>

#include "format.h"
#include "hyp2f1.h"
#include "hyp_series.h"
#include "result_output.h"

long double do_hyp1f1_limit(double x, double a, double c)
{
    long double g0 = std::fabs((long double)x);
    if (x <= 0 && std::floor(x) == x)
        g0 = g0 * 1.5;
    long double prefactor = 1, w0 = x;
    long double upper[1] = {a};
    if (x <= -1) {
        prefactor = std::exp(x);
        upper[0] = (long double)c - a;
        w0 = -(long double)x;
    }
    hyp_sum limit = do_hyp_limit(upper, 1, c, w0, g0);
    if (limit.status != HYP_CONVERGED)
        iCalcError = 1;
    return prefactor * limit.sum;
}

long double do_hyp1f1(double x, double a, double c)
{
    if (a == c)
        return std::exp(x);
    if (x <= -1 || x >= 1)
        return do_hyp1f1_limit(x, a, c);
    const long double upper[1] = {a};
    hyp_sum series = do_hyp_series(upper, 1, c, x, HYP_STOP_SERIES);
    if (series.status == HYP_CONVERGED)
        return series.sum;
    return do_hyp1f1_limit(x, a, c);
}

void do_calc_hypergeometric(double x, double a, double b, double c, int gauss)
{
    iCalcError = 0;
    long double value = gauss ? do_hyp2f1(x, a, b, c) : do_hyp1f1(x, a, c);
    const char *status = nullptr;
    if (iCalcError)
        status = SZ_NOT_CONVERGED;
    else if (value == HUGE_VALL)
        status = "+infinity";
    do_write_result(szResult, status, value, LOG10_EXT_TIMES_LOG10E);
}
