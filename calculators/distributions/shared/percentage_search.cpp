// Decimal search for a percentage point
//
// Formula: the x >= 0 with Q(x) = p, Q a decreasing tail probability given
// by log10 Q.
//
// Method: x = 0, 10, 20, ... while Q(x) exceeds p by more than a relative
// 1e-8; on an overshoot (Q below p by more than 1e-8) back to the last x
// that was too large and on with a tenth of the step. Each trial costs one
// log10 Q, or only its quick estimate where the estimate's bound leaves no
// doubt about the verdict; at most 40001 trials. The tolerance 1e-8 and the
// factor 0.1 are doubles, as are x and the step.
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

namespace {

const double tolerance = 1e-8;

enum verdict { STEP_ON, STEP_BACK, STEP_FOUND, STEP_FAILED };

// What a trial with log10 Q = L decides.
verdict judge(double L, double p)
{
    // Only a failure mark exceeds 10: a probability's log10 is <= 0.
    if (L > 10)
        return STEP_FAILED;
    double r = (std::pow(10.0, L) - p) / p;
    if (r > tolerance)
        return STEP_ON;
    if (r < -tolerance)
        return STEP_BACK;
    return STEP_FOUND;
}

verdict trial(log10_tail_fn log10_tail, log10_tail_estimate_fn estimate, const void *ctx, double x,
              double p)
{
    if (estimate) {
        double bound = -1;
        double L = estimate(x, ctx, &bound);
        // Both ends of the bound, widened by far more than pow's last-place
        // error, must give the same verdict.
        if (bound >= 0 && std::isfinite(L) && L <= 10) {
            double spread = bound + 1e-13 * (1 + std::fabs(L));
            verdict low = judge(L - spread, p);
            if (low != STEP_FAILED && low == judge(L + spread, p))
                return low;
        }
    }
    return judge(log10_tail(x, ctx), p);
}

}  // namespace

search_status do_percentage_point_search(log10_tail_fn log10_tail, const void *ctx, double p,
                                         double *px, log10_tail_estimate_fn estimate)
{
    const double step_factor = 0.1;
    double x = 0.0, step = 10.0;
    double x_prev = 0.0;  // last x at which Q was still too large
    for (int k = 0; k <= 40000; k++) {
        switch (trial(log10_tail, estimate, ctx, x, p)) {
        case STEP_FAILED:
            *px = x;
            return SEARCH_ERROR;
        case STEP_ON:
            x_prev = x;
            x = x + step;
            break;
        case STEP_BACK:
            step = step * step_factor;
            x = x_prev + step;
            break;
        case STEP_FOUND:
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
