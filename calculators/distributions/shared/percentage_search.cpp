// Decimal search for a percentage point
//
// Formula: the x >= 0 with Q(x) = p, Q a decreasing tail probability given
// by log10 Q.
//
// Method: x = 0, 10, 20, ... while Q(x) exceeds p by more than a relative
// 1e-8; on an overshoot (Q below p by more than 1e-8) back to the last x
// that was too large and on with a tenth of the step. Each trial costs one
// log10 Q; at most 40001 trials. The tolerance 1e-8 and the factor 0.1 are
// doubles, as are x and the step.
//
// Domain: Q(0) > p > 0.
//
// Accuracy: |Q(x) - p| <= 1e-8 p at the point returned, whatever the
// accuracy of x itself (near p = 1 the tolerance stops the search at x = 0,
// which counts as an error).
#include "percentage_search.h"

#include <cmath>
#include <cstdio>

#include "format.h"

search_status do_percentage_point_search(log10_tail_fn log10_tail, const void *ctx, double p,
                                         double *px)
{
    const double tolerance = 1e-8;
    const double step_factor = 0.1;
    double x = 0.0, step = 10.0;
    double x_prev = 0.0;  // last x at which Q was still too large
    for (int k = 0; k <= 40000; k++) {
        double L = log10_tail(x, ctx);
        // Only a failure mark exceeds 10: a probability's log10 is <= 0.
        if (L > 10) {
            *px = x;
            return SEARCH_ERROR;
        }
        double r = (std::pow(10.0, L) - p) / p;
        if (r > tolerance) {
            x_prev = x;
            x = x + step;
        } else if (r < -tolerance) {
            step = step * step_factor;
            x = x_prev + step;
        } else {
            *px = x;
            return x <= 0 ? SEARCH_ERROR : SEARCH_CONVERGED;
        }
    }
    *px = x;
    return SEARCH_NOT_CONVERGED;
}

void do_copy_search_status(search_status status)
{
    std::snprintf(szResult, RESULT_SIZE, "%s",
                  status == SEARCH_NOT_CONVERGED ? SZ_NOT_CONVERGED : SZ_ERROR);
}
