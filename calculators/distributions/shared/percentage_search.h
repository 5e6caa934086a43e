// The decimal search for a percentage point: the x >= 0 at which a
// decreasing tail probability Q(x), given by its decimal logarithm, equals p.
//
// Shared by the normal and lognormal percentage points: each passes its own
// log10 Q (with a context pointer for its fixed parameters, such as the
// lognormal shape s) and formats the point found itself.
#pragma once

// log10 Q(x); a value above 10 marks a failure of the method.
using log10_tail_fn = double (*)(double x, const void *ctx);
// A quicker estimate of the same log10 Q(x), off from it by at most *bound;
// *bound < 0: no estimate here.
using log10_tail_estimate_fn = double (*)(double x, const void *ctx, double *bound);

enum search_status {
    SEARCH_CONVERGED = 0,  // *px holds the point, > 0
    SEARCH_ERROR,          // failure mark met, or converged at x <= 0
    SEARCH_NOT_CONVERGED,  // 40001 trials without convergence
};

// Steps x = 0, 10, 20, ... while Q(x) is still too large, and on each
// overshoot goes back to the last point below and divides the step by ten,
// until Q(x) is within a relative 1e-8 of p. Requires Q(0) > p. *px receives
// the last x tried in every case.
//
// With an estimate, each trial asks it first and takes its verdict where
// every value within the bound gives the same one; only the others ask
// log10_tail. The steps, and so the point found, are the same.
search_status do_percentage_point_search(log10_tail_fn log10_tail, const void *ctx, double p,
                                         double *px, log10_tail_estimate_fn estimate = nullptr);

// szResult := the status word of a failed search ("ERROR" or "NOT CONVERGED").
void do_copy_search_status(search_status status);
