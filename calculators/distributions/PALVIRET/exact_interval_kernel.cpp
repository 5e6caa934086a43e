// Exact confidence intervals of a correlation coefficient.
//
// Formula: with a = (100 - c)/200 and the upper tail P(R >= r | rho) of the
// exact distribution (exact_correlation_kernel.cpp),
//     interval of r given rho:  P(R >= r_upper) = a,  P(R >= r_lower) = 1 - a;
//     interval of rho given r:  P(R >= |r| | rho_lower) = a,
//                               P(R >= |r| | rho_upper) = 1 - a.
//
// Method: decimal searches with a relative tolerance 1e-9 on P, measured
// against the smaller of the target and its complement (against 1 - a the
// tolerance 1e-9 a; the tolerance 1e-5 (1 - a) left the bound searched
// against 1 - a off by up to 6e-3 relative). A search stops on a point of
// its decimal grid; at the tolerance 1e-6 that grid had about six digits,
// and a bound off by up to 9.3e-7 relative stood on a midpoint of the fifth
// (N = 10, c = 80, r = -0.2537: 0.200145 for 0.20014482). The tails are
// good to 3.4e-12 relative (exact_correlation_kernel.cpp), so the
// tolerance 1e-9 is met everywhere; it costs about a third more trials.
// For r the search runs on the angle X
// (r = sin X) from 0 with steps of pi/20, for rho on rho itself from 0 with
// steps of 0.1: while the first trial misses on the far side the start moves
// one step and the search restarts; afterwards each overshoot goes back to
// the last point before it and continues with a tenth of the step. A search
// is accepted without a mark once it has made more than 12 trials and stands
// above 1.5668693359779093 (the angle) or 0.99999 (rho, and then only
// inside the range: a step from 0.99 to 1 says only that the bound lies
// beyond 0.99); 2001 trials mark the bound with "* ". A search outside the
// range gives "ERROR", a second bound on the wrong side of the first too.
// A tail series that does not converge gives "NOT CONVERGED" on the angle
// (rho is fixed there, so it fails at every trial); on rho it fails only
// towards -1 and 1, so a trial where it fails counts as lying beyond the
// bound (P = 0 below 0, 1 above, as at the ends of the range), and the
// bound reads "NOT CONVERGED" only once the search has closed in on such a
// trial to a step below 1e-15 (the bound lies where the series fails). A
// negative input gives the mirrored interval of its size.
//
// Domain: 3 <= N <= 25, 80 <= c < 100, -1 < rho, r < 1.
//
// Accuracy measured against mpmath (the density of r integrated and
// inverted; tests/programs/PALVIRET/reference/gen_accuracy.py): every bound
// within 1e-7 relative beyond the rounding of its fifth digit, and a bound
// below 0.005 in size within 5e-10 absolute beyond it (the searches' error
// is absolute: up to 4.2e-10, at N = 3, c = 80.52, rho = -0.7927, whose
// upper bound is 0.0546). Measured at 240 random intervals (half of them at
// c 80 ... 81.5), 78 whose bounds lie next to a rounding midpoint, 90 whose
// bounds lie next to 0, and the tables' 234 random and edge intervals, 8
// next to the series' reach and 97 at small N and high c: worst 1.3e-8
// relative beyond the rounding (N = 6, c = 80.69, rho = -0.552: 9.6737E-03
// for 0.00967375013), 2.9e-10 absolute below 0.005 (N = 6, c = 81.18,
// rho = 0.563: 8.9201E-06 for 8.9197618e-6). Every bound of
// rho within 0.98 in size is found; beyond 0.995 the series fails and the
// bound reads "NOT CONVERGED". Where the early stop accepts an angle above
// 1.5668693359779093 the bound r lies in 0.99996 ... 1 and is printed from
// that angle: within 4e-5 of the true one.
#include "exact_interval_kernel.h"

#include <cmath>

#include "format.h"
#include "numeric.h"

namespace {

// The search variable and its step in 80 bits: the accumulated steps decide
// where a search just beyond the range ends.
using search_value = long double;

const long double kHalfPi = 1.5707963267948966;

enum search_outcome { SEARCH_STOPPED, SEARCH_EXHAUSTED, SEARCH_NOT_CONVERGED, SEARCH_ABORTED };

// What one search moves on: its start step (also the restart step), the
// direction in which a too small P is left behind, its early stop and the
// range a result must lie in.
struct search_plan {
    double step;
    int direction;  // -1: on the angle, P falls with X; +1: on rho, P grows
    double early_stop;
    long double range;  // results outside [-range, range] are "ERROR"
    // On rho the series fails only towards the ends of the range (|rho| near
    // 1), so a trial where it fails lies beyond the bound, as the end of the
    // range on its side does; on the angle it fails at every trial alike.
    bool failure_lies_beyond;
    // On rho the early stop accepts only a point inside the range: a step
    // from 0.99 to the end of the range says only that the bound lies
    // beyond 0.99, so the search goes on below the end (where P is 1).
    bool early_stop_inside_range;
};

const search_plan kAnglePlan = {0.15707963267948966, -1, 1.5668693359779093, kHalfPi, false, false};
const search_plan kRhoPlan = {0.1, +1, 0.99999, 1, true, true};

// A search that has met a failing series and closed in on it to a step this
// small cannot place its bound: the bound lies where the series fails.
const long double kFailureStep = 1e-15L;

struct search_end {
    search_value X;
    search_outcome outcome;
};

// The decimal search for P(X) = target from X = 0.
template <typename Tail>
search_end search(const Tail &P, long double target, const search_plan &plan, esc_poll *poll)
{
    // The mismatch is measured against the smaller of the two tails, so
    // the bound searched against 1 - a is as sharp as the one against a.
    const long double tolerance = 1e-9;
    const long double scale = target < 1 - target ? target : 1 - target;
    search_value X = 0, X_prev = 0, step = plan.step;
    bool failed = false;
    int k = 0;
    while (k < 2001) {
        long double p = P(X);
        if (poll && poll->stopped)
            return {X, SEARCH_ABORTED};
        if (p < -10) {
            // A bound on the far side of the starting point's neighbours
            // (rho from 0 outwards) passes trials beyond it, towards +-1,
            // where the series may fail although it converges at the
            // bound: such a trial counts as beyond the bound, like the end
            // of the range on its side (P = 0 below 0, 1 above).
            if (!plan.failure_lies_beyond || k == 0 || (failed && step < kFailureStep))
                return {X, SEARCH_NOT_CONVERGED};
            failed = true;
            p = X < 0 ? 0 : 1;
        }
        const long double G = (p - target) / scale;
        if (G < -tolerance) {
            X_prev = X;
            X += plan.direction * step;
        } else if (G > tolerance) {
            if (k == 0) {
                // The start lies on the wrong side: move it and begin again.
                X -= plan.direction * plan.step;
                step = plan.step;
                continue;
            }
            step *= 0.1;
            X = X_prev + plan.direction * step;
        } else {
            return {X, SEARCH_STOPPED};
        }
        if (k > 12 && X > plan.early_stop && !(plan.early_stop_inside_range && X >= plan.range))
            return {X, SEARCH_STOPPED};
        k++;
    }
    return {X, SEARCH_EXHAUSTED};
}

// The two searches of an interval and the texts they leave. The first
// search (target a) gives the bound on the far side of the direction in
// which P grows (the upper r, the lower rho), the second (target 1 - a) the
// other; a negative input mirrors both. value_of turns a search result into
// the bound's value (r = sin X, or rho itself).
template <typename Tail, typename Value>
void two_searches(correlation_bounds &bounds, const Tail &P, const Value &value_of, double c,
                  const search_plan &plan, bool negative, esc_poll *poll)
{
    const long double a = (100 - (long double)c) * (long double)0.005;
    const int far_side = plan.direction < 0 ? UPPER_BOUND : LOWER_BOUND;
    const int ids[2] = {negative ? 1 - far_side : far_side, negative ? far_side : 1 - far_side};
    const long double targets[2] = {a, 1 - a};
    const double sign = negative ? -1 : 1;
    bool first_has_value = false;
    double first_value = 0;  // unmirrored
    for (int s = 0; s < 2; s++) {
        const search_end e = search(P, targets[s], plan, poll);
        if (e.outcome == SEARCH_ABORTED)
            return;
        if (e.outcome == SEARCH_NOT_CONVERGED) {
            do_write_bound_text(bounds, SZ_NOT_CONVERGED, ids[s]);
            continue;
        }
        if (e.outcome == SEARCH_EXHAUSTED)
            do_bound_mark(bounds, ids[s]) = 1;
        if (e.X < -plan.range || e.X > plan.range) {
            do_write_bound_text(bounds, SZ_ERROR, ids[s]);
            continue;
        }
        const long double v = value_of(e.X);
        // The second bound must not pass the first.
        const bool passed = plan.direction < 0 ? v > first_value : v < first_value;
        if (s == 1 && first_has_value && passed) {
            do_write_bound_text(bounds, SZ_ERROR, ids[s]);
            continue;
        }
        do_write_bound(bounds, sign * v, ids[s]);
        first_has_value = true;
        first_value = (double)v;
    }
}

}  // namespace

void do_exact_r_interval(correlation_bounds &bounds, int N, double c, double rho, esc_poll *poll,
                         corr_tail_fn tail)
{
    const long double v = do_fabs_ext(rho);
    const double w = std::asin(1 - 1e-10);
    auto P = [&](search_value X) -> long double {
        if (X > w)
            return 0;
        if (X < -w)
            return 1;
        return tail(N, v, X, 1, poll);
    };
    auto r_of = [](search_value X) -> long double { return std::sin((double)X); };
    two_searches(bounds, P, r_of, c, kAnglePlan, rho < 0, poll);
}

void do_exact_rho_interval(correlation_bounds &bounds, int N, double c, double r, esc_poll *poll,
                           corr_tail_fn tail)
{
    const double l = std::asin(std::fabs(r));
    auto P = [&](search_value X) -> long double {
        if (X > 1 - 1e-10)
            return 1;
        if (X < 1e-10 - 1)
            return 0;
        return tail(N, X, l, 1, poll);
    };
    auto rho_of = [](search_value X) -> long double { return X; };
    two_searches(bounds, P, rho_of, c, kRhoPlan, r < 0, poll);
}
