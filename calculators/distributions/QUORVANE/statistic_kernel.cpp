// Upper-tail probabilities of the noncentral t, chi-square and F
// distributions, and their percentage points
//
//   P<upper>(x) = P(X > x), X noncentral t (N, lambda), chi-square
//   (N, lambda) or F (N1 = N, N2, lambda);
//   the percentage point: the x with P<upper>(x) = P.
//
// Method: the tail routines of this directory (the central t for t with
// lambda = 0, the Owen recurrence otherwise; the Poisson mixtures for
// chi-square and F). The percentage point is a decimal search upwards from
// x = 1e-10 with the first step 100: x grows by the step while the tail is
// above P by more than a relative 1e-8, and on each overshoot (a failing
// evaluation counts as one) goes back to the last x below and on with a
// tenth of the step. x and the step are 80-bit; x reaches the tail as a
// double. A stop at the first trial is "ERROR", 40001 trials "NOT
// CONVERGED".
//
// Domain: N, N2 1 ... 1000, x 0 ... 1000, lambda 0 ... 100; P in (0, 0.5)
// for t and (0, 1) for chi-square and F.
//
// Accuracy: that of the tail routines; the percentage point meets the tail
// within the search's relative 1e-8 in P (for t near P = 0.5 the point is
// then coarse: N = 1, P = 0.4999999 gives 3.001E-07 for 3.141593E-07).
#include "statistic_kernel.h"

#include <cstdio>

#include "beta_ratio_kernel.h"
#include "chi2_mixture_kernel.h"
#include "format.h"
#include "noncentral_t_kernel.h"

namespace {

const long double search_start = 1e-10;
const long double first_step = 100;
const long double step_factor = 0.1;
const long double tolerance = 1e-8;
const int last_trial = 40000;

void copy_status(const char *word) { std::snprintf(szResult, RESULT_SIZE, "%s", word); }

}  // namespace

long double do_statistic_upper_tail(int distribution, int N, int N2, double x, double lambda)
{
    switch (distribution) {
    case DIST_T:
        if (lambda == 0)
            return do_central_t_tail(N, x);
        return do_noncentral_t_tail(N, x, lambda);
    case DIST_CHI2:
        return do_noncentral_chi2_tail(N, x, lambda);
    default:
        return do_noncentral_f_tail(N, N2, x, lambda);
    }
}

void do_calc_statistic(int distribution, int N, int N2, double x, double lambda)
{
    const long double v = do_statistic_upper_tail(distribution, N, N2, x, lambda);
    if (v <= -1.5)
        copy_status(SZ_NOT_CONVERGED);
    else if (v < 0)
        copy_status(SZ_ERROR);
    else
        do_make_szResult_string_scaled(v);
}

void do_calc_statistic_percentage_point(int distribution, int N, int N2, double P, double lambda)
{
    do_calc_percentage_point_of(do_statistic_upper_tail, distribution, N, N2, P, lambda);
}

void do_calc_percentage_point_of(statistic_tail_fn tail, int distribution, int N, int N2, double P, double lambda)
{
    long double x = search_start, step = first_step, x_prev = x;
    const long double p = P;
    for (int k = 0; k <= last_trial; k++) {
        const long double v = tail(distribution, N, N2, (double)x, lambda);
        const long double r = (v - p) / p;
        if (r > tolerance) {
            x_prev = x;
            x = x + step;
        } else if (r < -tolerance && k > 0) {
            step = step * step_factor;
            x = x_prev + step;
        } else {
            if (k == 0)
                copy_status(SZ_ERROR);
            else
                do_make_szResult_string_scaled(x);
            return;
        }
    }
    copy_status(SZ_NOT_CONVERGED);
}
