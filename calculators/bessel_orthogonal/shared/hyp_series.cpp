// Hypergeometric power series and their limit in g
//
//   S = sum_m T_m,  T_m / T_(m-1) = ((p_0 + m - 1) w) prod_i (p_i + m - 1) / ((q + m - 1) m);
//   lim_(g -> inf) of the same series with a further upper parameter g and
//   the argument w0 / g.
//
// Method: terms and sums in 80 bits, the ratio multiplied left to right in
// the order written; at most 2000 terms or passes. Before each term the
// decimal logarithm of its magnitude, (ln|r| + ln|T|) / ln 10 by do_log_ext,
// is checked: below -4500 the sum ends without the term, above 4500 it has
// overflowed. A series stops on two successive terms within 1e-10 of each
// other only when the new term also shrinks (or, for a limit pass, is
// itself at most 1e-10): the test on two terms alone ends a sum with ratio 1
// at any size, and reports a wrong value as converged; the limit needs two
// consecutive agreeing passes for the same reason. A power series also
// waits for a term within 1e-10 of its sum: on the absolute test alone a
// value below about 1e-6 kept few digits. No sum stops while a factor
// p + m - 1 of its ratio is still negative (unless the term is exactly 0):
// a factor close to 0 there makes one term tiny and the following ones
// large again (2F1(-0.08, 4.2; -14.03; 0.17) stopped at the tenth term,
// 1.2e-7 short of its value).
//
// Domain: real parameters whose lower parameter q is not a non-positive
// integer reached by the series (the callers keep it away).
//
// Accuracy: 1e-10 per series, absolute for a limit pass, relative to the
// sum (and at most 1e-10 absolute) for a power series, about 1e-21 relative
// for HYP_STOP_FULL; plus the rounding of the terms, about 1e-19 times the
// spread. The callers' tests measure each use against mpmath.
#include "hyp_series.h"

#include <cmath>
#include <limits>

#include "numeric.h"

namespace {

const long double tolerance = 1e-10;
const long double full_tolerance = 1e-21;
const long double shrink_margin = 1 - 1e-6;
const int cap = 2000;
const long double log_guard = 4500;

// Where the next term |r T| lies against 10^-4500 and 10^4500, for non-zero
// r and T: -1 below, 1 above, 0 between. Its decimal logarithm
// (ln|r| + ln|T|) / ln 10 is only computed near the bounds: the binary
// exponents put log2 |r T| in [e, e + 2), and 10^4500 = 2^14948.7, so far
// from +-14948 the answer is 0 without it. do_log_ext halves a large
// argument once per binary order, which made the guard the cost of a sum
// whose terms grow towards the bound.
int next_term_range(long double r, long double t)
{
    const int safe = 14940;
    int e = std::ilogb(r) + std::ilogb(t);
    if (e > -safe && e + 2 < safe)
        return 0;
    static const long double ln10 = do_log_ext(10);
    long double l = (do_log_ext(std::fabs(r)) + do_log_ext(std::fabs(t))) / ln10;
    return l < -log_guard ? -1 : l > log_guard ? 1 : 0;
}

bool converged(hyp_stop_rule rule, long double t, long double t_new, long double s)
{
    long double change = std::fabs(t - t_new), size = std::fabs(t_new);
    bool shrinks = t_new == 0 || size <= shrink_margin * std::fabs(t);
    switch (rule) {
    case HYP_STOP_SERIES:
        return change <= tolerance && shrinks && size <= tolerance * std::fabs(s);
    case HYP_STOP_PASS:
        return change <= tolerance && size <= tolerance;
    case HYP_STOP_RELATIVE:
        break;
    case HYP_STOP_FULL:
        return t_new == 0 || (shrinks && size <= full_tolerance * std::fabs(s));
    }
    long double scale = tolerance * std::fabs(s);
    return change <= scale && size <= scale && shrinks;
}

long double spread_of(long double largest, long double s)
{
    return s == 0 ? std::numeric_limits<long double>::infinity() : largest / std::fabs(s);
}

}  // namespace

// The first index after the one whose factor p + m - 1 is the first
// non-negative one (p a negative parameter, not an integer for an upper
// one, whose zero ends the series exactly): until then a factor near 0 can
// make a term small and the next ones large again, so no test of
// convergence is made.
int last_negative_factor(const long double *upper, int n_upper, long double lower)
{
    long double most = lower;
    for (int i = 0; i < n_upper; i++)
        if (!(upper[i] <= 0 && std::floor(upper[i]) == upper[i]))
            most = std::fmin(most, upper[i]);
    return most < 0 ? (int)std::fmin(std::ceil(-most) + 2, (long double)cap) : 0;
}

hyp_sum do_hyp_series(const long double *upper, int n_upper, long double lower, long double w,
                      hyp_stop_rule rule)
{
    long double s = 1, t = 1, largest = 1;
    const int m_free = last_negative_factor(upper, n_upper, lower);
    for (int m = 1; m <= cap; m++) {
        long double r = (upper[0] + m - 1) * w;
        for (int i = 1; i < n_upper; i++)
            r = r * (upper[i] + m - 1);
        r = r / ((lower + m - 1) * m);
        if (r != 0 && t != 0) {
            int range = next_term_range(r, t);
            if (range < 0)
                return {HYP_CONVERGED, s, spread_of(largest, s)};
            if (range > 0)
                return {HYP_OVERFLOW, s, spread_of(largest, s)};
        }
        long double t_new = t * r;
        s = s + t_new;
        if (std::fabs(t_new) > largest)
            largest = std::fabs(t_new);
        if ((t_new == 0 || m >= m_free) && converged(rule, t, t_new, s))
            return {m < cap ? HYP_CONVERGED : HYP_CAPPED, m < cap ? s : 0, spread_of(largest, s)};
        t = t_new;
    }
    return {HYP_CAPPED, 0, spread_of(largest, s)};
}

hyp_sum do_hyp_limit(const long double *upper, int n_upper, long double lower, long double w0,
                     long double g0)
{
    long double params[4];
    for (int i = 0; i < n_upper; i++)
        params[i] = upper[i];
    long double previous = 0, g = g0;
    int agreements = 0;
    for (int k = 1; k <= cap; k++) {
        g = g * 2;
        params[n_upper] = g;
        hyp_sum pass = do_hyp_series(params, n_upper + 1, lower, w0 / g, HYP_STOP_PASS);
        if (pass.status != HYP_CONVERGED)
            return pass;
        agreements = std::fabs(previous - pass.sum) <= tolerance ? agreements + 1 : 0;
        if (k == cap)
            return {HYP_CAPPED, 0, pass.spread};
        if (agreements == 2)
            return pass;
        previous = pass.sum;
    }
    return {HYP_CAPPED, 0, std::numeric_limits<long double>::infinity()};
}
