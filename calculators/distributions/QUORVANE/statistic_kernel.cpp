// Upper-tail probabilities of the noncentral t, chi-square and F
// distributions, and their percentage points
//
//   P<upper>(x) = P(X > x), X noncentral t (N, lambda), chi-square
//   (N, lambda) or F (N1 = N, N2, lambda);
//   the percentage point: the x with P<upper>(x) = P.
//
// Method: the tail routines of this directory (the central t for t with
// lambda = 0, Lenth's series otherwise, the Owen recurrence at t = 0; the
// Poisson mixtures for chi-square and F). The percentage point is a decimal search upwards from
// x = 1e-10 with the first step 100: x grows by the step while the tail is
// above P by more than a relative 1e-8, and on each overshoot (a failing
// evaluation counts as one) goes back to the last x below and on with a
// tenth of the step. x and the step are 80-bit; x reaches the tail as a
// double. A stop at the first trial is "ERROR", 40001 trials "NOT
// CONVERGED". For the noncentral t (lambda > 0), whose tail is right to
// about 1e-12, a converged search's point is carried on to the root of the
// tail by secant steps (the search's tolerance alone leaves the point up to
// about 1e-6 off where the tail changes slowly), so its seven digits are
// the root's.
//
// Near the ends a relative 1e-8 in P leaves only a few digits of the point
// (the tail barely moves with x there: the search's point is off by up to
// 1e-8 P / (x f(x)) relative, for chi-square and F about 2e-8 P / (1 - P)
// with N1 = 1, 2e-6 at P = 0.99), so the point is solved instead on the
// part of the distribution that fixes it: for chi-square and F with
// P > 0.98 on the lower tail, P(X <= x) = 1 - P; for t with P > 0.49 on
// P(0 < T <= x) = Phi(lambda) - P = (Phi(lambda) - 1/2) + (1/2 - P). The
// targets are formed exactly (1 - P and 1/2 - P of a double P in those
// ranges are exact), the parts are sums of positive terms (the lower-tail
// routines of the mixture and t kernels), and the point comes from Newton
// steps in ln x with the elasticity x f(x)/part(x), kept inside the bracket
// the values give, until the part is within a relative 1e-10 of its target,
// and one step more. The point is "ERROR" where the part at 1e-10 already
// reaches the target (the point is not above 1e-10), or where the tail
// fails at 1e-10, as the search's first trial would say.
//
// Domain: N, N2 1 ... 1000, x 0 ... 1000, lambda 0 ... 100; P in (0, 0.5)
// for t and (0, 1) for chi-square and F.
//
// Accuracy of the percentage point against mpmath's root of the upper tail
// (at 60 digits; tests: the unrounded point at the ends' fixture points,
// the printed point at random points of the three distributions, near the
// ends, just below them and anywhere): near the ends within 1e-9 relative
// (measured 1.3e-10, the beta ratio's 1/pi literal of odd n; the part's
// own error over an elasticity of at least about 1/2), so the seven printed
// digits are right; elsewhere the search stops where the tail is within
// 1e-8 of P, and the printed point is within 1e-6 beyond the rounding of
// its seventh digit (measured 8.8e-7 just below P = 0.98: chi-square,
// N = 1, lambda = 0, P = 0.9799 gives 6.347511E-04 for 6.3475171E-04);
// for the noncentral t the root within 1e-9 (the tail's 1e-12 over an
// elasticity x f(x)/P of at least about 0.01 below P = 0.49).
#include "statistic_kernel.h"

#include <cstdio>

#include "beta_ratio_kernel.h"
#include "chi2_mixture_kernel.h"
#include "format.h"
#include "noncentral_t_kernel.h"
#include "numeric.h"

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

namespace {

// The part of the distribution that fixes a point near the ends, as a
// function of x: for chi-square and F the lower tail P(X <= x), for t the
// part P(0 < T <= x); with x f(x) / part(x) into *elasticity.
long double end_part(int distribution, int N, int N2, long double x, double lambda, long double *elasticity)
{
    switch (distribution) {
    case DIST_T:
        return do_noncentral_t_central_part(N, x, lambda, elasticity);
    case DIST_CHI2:
        return do_noncentral_chi2_lower_tail(N, x, lambda, elasticity);
    default:
        return do_noncentral_f_lower_tail(N, N2, x, lambda, elasticity);
    }
}

// A part below this has lost its digits to the 80-bit range: it only says
// that x is too small.
const long double part_floor = 1e-4000L;
const long double part_tolerance = 1e-10;
const int last_step = 400;

// Solves end_part(x) = target for x > 1e-10 in u = ln x: Newton steps
// u := u + (ln target - ln part)/elasticity, kept inside the bracket that
// the values met so far give and halving it (in u) where a step would leave
// it; until the part is within a relative 1e-10 of the target, followed by
// one more Newton step. false when the part at 1e-10 already reaches the
// target (the point is not above 1e-10).
bool solve_end_part(int distribution, int N, int N2, double lambda, long double target, long double *px)
{
    const long double ln_target = do_log_ext(target);
    long double lo = do_log_ext(search_start), hi = 0;
    bool hi_known = false;
    long double u = lo, x = search_start;
    for (int step = 0; step < last_step; step++) {
        long double E;
        const long double v = end_part(distribution, N, N2, x, lambda, &E);
        const bool usable = v > part_floor && E > 0;
        if (step == 0 && v >= target)
            return false;
        long double next;
        if (usable) {
            const long double gap = ln_target - do_log_ext(v);
            const long double newton = u + gap / E;
            if (gap > -part_tolerance && gap < part_tolerance) {
                *px = do_exp_ext(newton);
                return true;
            }
            next = newton;
        } else {
            next = u + 2;
        }
        if (v < target)
            lo = u;
        else {
            hi = u;
            hi_known = true;
        }
        if (!hi_known && next > u + 10)
            next = u + 10;
        if (next <= lo || (hi_known && next >= hi))
            next = hi_known ? (lo + hi) * 0.5L : u + 2;
        u = next;
        x = do_exp_ext(u);
    }
    *px = x;
    return true;
}

}  // namespace

// Where the search's relative 1e-8 in P would leave too few digits of the
// point: chi-square and F with P > 0.98 (the lower tail 1 - P fixes the
// point), t with P > 0.49 (P(0 < T <= x) = Phi(lambda) - P does).
bool do_percentage_point_near_end(int distribution, double P)
{
    return distribution == DIST_T ? P > 0.49 : P > 0.98;
}

bool do_solve_percentage_point_near_end(int distribution, int N, int N2, double P, double lambda, long double *px)
{
    // 1 - P and 1/2 - P are exact for a double P in these ranges.
    const long double p = P;
    const long double target = distribution == DIST_T ? do_noncentral_t_half_weight(lambda) + (0.5L - p) : 1 - p;
    return solve_end_part(distribution, N, N2, lambda, target, px);
}

namespace {

const long double root_tolerance = 1e-14;
const int last_root_step = 40;
// How far (relative) the root may lie from the search's point: the search
// leaves at most about 1e-6 where the tail changes slowly.
const long double root_reach = 1e-3;

// The noncentral t's tail is right to about 1e-12, so the root of
// tail(x) = P is carried on from the point x where the search stopped (its
// tail within a relative 1e-8 of P, which leaves x up to about 1e-6 from
// the root where the tail changes slowly) by secant steps on
// ln tail - ln P in ln x, until that difference is below 1e-14. The
// search's own point is kept wherever a step fails (a tail below 0), the
// steps do not settle, or the root would lie 1e-3 from it.
long double root_from_search_point(statistic_tail_fn tail, int N, double P, double lambda, long double x)
{
    const long double ln_p = do_log_ext((long double)P);
    long double u0 = do_log_ext(x);
    long double v = tail(DIST_T, N, 1, (double)x, lambda);
    if (v <= 0)
        return x;
    long double g0 = do_log_ext(v) - ln_p;
    long double u1 = u0 + 1e-7L;
    bool settled = false;
    for (int step = 0; step < last_root_step && !settled; step++) {
        v = tail(DIST_T, N, 1, (double)do_exp_ext(u1), lambda);
        if (v <= 0)
            return x;
        const long double g1 = do_log_ext(v) - ln_p;
        // Within the tolerance, or no change left to step on.
        settled = (g1 > -root_tolerance && g1 < root_tolerance) || g1 == g0;
        if (!settled) {
            const long double u2 = u1 - g1 * (u1 - u0) / (g1 - g0);
            u0 = u1;
            g0 = g1;
            u1 = u2;
        }
    }
    if (!settled)
        return x;
    const long double root = do_exp_ext(u1);
    const long double off = (root - x) / x;
    return off > -root_reach && off < root_reach ? root : x;
}

}  // namespace

void do_calc_percentage_point_of(statistic_tail_fn tail, int distribution, int N, int N2, double P, double lambda)
{
    if (do_percentage_point_near_end(distribution, P)) {
        // A tail that fails at 1e-10 is an error there, as in the search's
        // first trial; otherwise the point is solved on the part near the
        // end.
        long double x;
        if (tail(distribution, N, N2, (double)search_start, lambda) < 0 ||
            !do_solve_percentage_point_near_end(distribution, N, N2, P, lambda, &x))
            copy_status(SZ_ERROR);
        else
            do_make_szResult_string_scaled(x);
        return;
    }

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
            else if (distribution == DIST_T && lambda > 0)
                do_make_szResult_string_scaled(root_from_search_point(tail, N, P, lambda, x));
            else
                do_make_szResult_string_scaled(x);
            return;
        }
    }
    copy_status(SZ_NOT_CONVERGED);
}
