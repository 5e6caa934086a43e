/*
 * Computes K_v(x) as the sum of two trapezoid halves, one for the order +v and one for -v, each
 * over t from 0 to a searched cut. Every point of each half costs three exponentials. A failed
 * limit search sets the status, and calc_k_integral_before then writes the error text into
 * szResult.
 */
#include "k_integral_before.h"

#include <algorithm>
#include <cmath>

#include "format.h"
#include "limit_search.h"
#include "modified_bessel_kernel.h"
#include "numeric.h"
#include "result_output.h"
#include "trapezoid.h"

namespace {

long double half_before(double c, double x, int *status)
{
    const double t_limit = do_bessel_t_limit_cosh(-c, x);
    // -1 is the search's failure mark; status is set and the caller skips the other half.
    if (t_limit == -1) {
        *status = MODIFIED_BESSEL_ERROR;
        return 0;
    }
    // Panels grow with max(|c|, |x|) + 1, capped at 200: c = 7 and x = 100 give 2000 × 101 =
    // 202000 panels; c = 0 and x = 0.5 give 2000.
    const int panels = 2000 * std::min(std::max((int)(std::fabs(c) + 1), (int)(std::fabs(x) + 1)), 200);
    const long double h = (long double)do_t_limit_cut(t_limit) / panels;
    const long double sum = do_trapezoid_sum(panels, [&](int i) -> long double {
        const long double t = i * h;
        const long double cosh_t = (do_exp_ext(t) + do_exp_ext(-t)) / 2;
        return do_exp_ext(-(x * cosh_t + c * t));
    });
    // The same term at t = 0 as the kernel's, so that the two differ by
    // their sums alone.
    return h * sum / 4 - h * h * c * do_exp_ext(-(long double)x) / 24;
}

}  // namespace

long double k_integral_before(double v, double x, int *status)
{
    const long double a = half_before(v, x, status);
    if (*status)
        return 0;
    const long double b = half_before(-v, x, status);
    if (*status)
        return 0;
    return a + b;
}

void calc_k_integral_before(double v, double x, int *status)
{
    if (x == 0) {
        do_calc_modified_bessel(v, x, 1, 0, status);
        return;
    }
    // K_v = K_-v, so passing |v| meets the header's v >= 0.
    const long double r = k_integral_before(std::fabs(v), x, status);
    do_write_result(szResult, *status ? SZ_ERROR : nullptr, r, LOG10_EXT_TIMES_LOG10E);
}
