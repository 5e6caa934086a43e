// Confidence intervals of a correlation coefficient by Fisher's z.
//
// Formula: for N pairs, confidence c percent, a = (100 - c) / 200 and
// q = z(a) < 0 the normal quantile,
//     z = (ln((1 + v)/(1 - v)) + v/(N - 1)) / 2   (v = |rho|, with the bias term)
//     limits of r = T(z +- q / sqrt(N - 3)),  T(u) = (e^2u - 1)/(e^2u + 1).
// The interval of rho for an observed r holds the rho whose lower r-limit
// (upper bound) or upper r-limit (lower bound) equals |r|.
//
// Method: everything in 80 bits with the helpers' exp, ln and square root;
// e^2u is evaluated apart for the numerator and the denominator. The rho
// interval is found by two decimal searches on rho in doubles: from rho = 1
// downwards with steps 0.1, refined by 0.1 at every overshoot, until the
// limit lies within 1e-13 of |r|, at most 2001 trials (the tolerance 1e-7
// left the bound on a grid of about seven decimals, up to 1e-7 off, and
// decided the fifth digit of a bound next to a midpoint: N = 586, c = 93.26,
// r = -0.0629 gave 0.0127545 for 0.01275459; the limits move by at most
// about 5 times the step of rho near 1, so 1e-13 is met well above the
// doubles' spacing: the two searches of an interval take 135 limits on
// average and at most 201 at 100,000 random points, against 69 and 110 at
// 1e-7); the lower bound starts
// at the upper one (from -1 upwards when the upper search failed). A search
// that lands on or beyond +-1 gives "ERROR"; one that uses all its trials
// marks its bound with "* ". Limits of a negative rho are the mirrored
// limits of |rho|.
//
// Domain: N > 25, 80 <= c < 100, -1 < rho, r < 1.
//
// Accuracy measured against mpmath (the same formula with the true
// quantile, at the typed decimals; tests/programs/PALVIRET, fisher rows of
// the fixture and reference/gen_accuracy.py --fisher): every bound within
// 2e-7 relative beyond the rounding of the fifth digit, and a bound below
// 1e-6 in size within 2e-13 absolute beyond it. The limits of r are within
// 2e-15 absolute (3.3e-13 relative at 0.006: the binary c's 100 - c at
// c = 99.82), the bounds of rho within 1.1e-13 absolute (the search's
// tolerance). 4,000 random intervals print the true values rounded, and so
// do the 13 bounds within 2e-11 relative of a rounding midpoint among
// 3,000,000 scanned; bounds of rho next to 0 carry that absolute error
// into their digits: of 486 bounds of 1.2e-12 ... 1e-5 in size (the
// correlation on the grid of four decimals next to where the lower bound
// crosses 0), 290 print the other side of a rounding midpoint, within
// 9.9e-14 absolute and, from 1e-6 in size, 4.7e-8 relative beyond it.
#include "fisher_interval_kernel.h"

#include "format.h"
#include "normal_quantile_kernel.h"
#include "numeric.h"

// T(u) = tanh u as the method forms it.
static long double inverse_z(long double u)
{
    return (do_exp_ext_guard4500(2 * u) - 1) / (do_exp_ext_guard4500(2 * u) + 1);
}

fisher_limits do_fisher_r_limits(int N, double c, double rho)
{
    const long double v = do_fabs_ext(rho);
    const long double a = (100 - (long double)c) * (long double)0.005;
    const long double z = (do_log_ext((1 + v) / (1 - v)) + v / (N - 1)) * (long double)0.5;
    const long double s = 1 / do_sqrt_ext((long double)(N - 3));
    const long double q = do_normal_quantile(a);
    return {inverse_z(z + q * s), inverse_z(z - q * s)};
}

void do_write_fisher_bounds(correlation_bounds &bounds, const fisher_limits &limits, double rho)
{
    if (rho >= 0) {
        do_write_bound(bounds, limits.lower, LOWER_BOUND);
        do_write_bound(bounds, limits.upper, UPPER_BOUND);
    } else {
        do_write_bound(bounds, -limits.lower, UPPER_BOUND);
        do_write_bound(bounds, -limits.upper, LOWER_BOUND);
    }
}

void do_fisher_r_interval(correlation_bounds &bounds, int N, double c, double rho)
{
    do_write_fisher_bounds(bounds, do_fisher_r_limits(N, c, rho), rho);
}

namespace {

// The lower and upper r-limits for rho = g, a negative g mirrored.
long double lower_limit(int N, double c, double g)
{
    const fisher_limits l = do_fisher_r_limits(N, c, g);
    return g < 0 ? -l.upper : l.lower;
}

long double upper_limit(int N, double c, double g)
{
    const fisher_limits l = do_fisher_r_limits(N, c, g);
    return g < 0 ? -l.lower : l.upper;
}

constexpr int kTrials = 2001;

struct search_end {
    double g;
    bool in_range;   // stopped inside (-1, 1)
    bool exhausted;  // all trials used
};

// The decimal search for the g whose limit (limit(N, c, g)) is a. It starts
// at start (the first trial takes the limit first_v there without a call
// when first_free) and moves by `direction` (-1 down, +1 up) while the limit
// has not reached a; past it, it goes back to the last point before and
// moves on with a tenth of the step.
template <typename Limit>
search_end search_rho(Limit limit, int N, double c, long double a, double start, bool first_free,
                      long double first_v, int direction)
{
    const double h = 1e-13;
    double g = start, g_prev = start, step = 0.1;
    for (int k = 0; k < kTrials; k++) {
        const long double V = (k == 0 && first_free) ? first_v : limit(N, c, g);
        // Positive while the limit has not yet been passed.
        const long double D = (V - a) * -direction;
        if (D > (long double)h) {
            g_prev = g;
            g += direction * step;
        } else if (D >= -(long double)h) {
            return {g, g > -1 && g < 1, false};
        } else {
            step *= 0.1;
            g = g_prev + direction * step;
        }
        // The range is tested after each move: the searches start on +-1.
        if (g <= -1 || g >= 1)
            return {g, false, false};
    }
    return {g, g > -1 && g < 1, true};
}

// A search's bound: marked when it used all its trials, "ERROR" outside
// (-1, 1), else sign * g.
void write_search_end(correlation_bounds &bounds, const search_end &end, double sign, int which)
{
    if (end.exhausted)
        do_bound_mark(bounds, which) = 1;
    if (end.in_range)
        do_write_bound(bounds, sign * end.g, which);
    else
        do_write_bound_text(bounds, SZ_ERROR, which);
}

}  // namespace

void do_fisher_rho_interval(correlation_bounds &bounds, int N, double c, double r)
{
    const long double a = do_fabs_ext(r);
    const int first = r >= 0 ? UPPER_BOUND : LOWER_BOUND;
    const int second = r >= 0 ? LOWER_BOUND : UPPER_BOUND;
    const double sign = r >= 0 ? 1 : -1;

    // Upper bound of rho: the lower r-limit meets |r|, from rho = 1 down.
    const search_end upper = search_rho(lower_limit, N, c, a, 1.0, true, 1, -1);
    write_search_end(bounds, upper, sign, first);

    // Lower bound of rho: the upper r-limit meets |r|, down from the upper
    // bound, or up from -1 when that search failed.
    const search_end lower = upper.in_range
                                 ? search_rho(upper_limit, N, c, a, upper.g, false, 0, -1)
                                 : search_rho(upper_limit, N, c, a, -1.0, true, -1, +1);
    write_search_end(bounds, lower, sign, second);
}
