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
// whose terms are not small, a power series stops only on a term within
// 1e-10 of its sum as well, and no sum stops while a factor of its ratio is
// still negative. The Gauss mode is the family's do_hyp2f1 (from x = 0.9 to
// 1 the transformations to 1 - x, Gauss's sum at x = 1), whose failure
// shows as "NOT CONVERGED" rather than +infinity; so does a value on
// 0 <= x <= 1 whose estimated error passes 1e-7. Its closed form at x = 1
// with a negative exponent is "+infinity", and its power of a negative
// base without a real value (x > 1) is "ERROR". Above 1 the Gauss mode
// shows only terminating sums (below) and the closed form.
//
// The parameters are the decimals typed: their texts are read as integers
// in units of 1e-9, so c - a, c - b and c - a - b are exact, and an integer
// among them is used as that integer (Kummer's transformation ending in a
// polynomial, Euler's and Pfaff's, the limiting form, Gauss's sum). Where
// the limit's 1e-10 is more than 1e-9 of its sum (next to a zero) the power
// series of the same function takes over when its rounding is smaller.
//
// Before all this, a terminating sum (a, b, c - a or c - b 0 or a negative
// integer as typed) is summed exactly as a fraction and rounded once
// (hypergeometric_precise.cpp), for 2F1 at every x but 1 where the value is
// real. After it, the 80-bit value's estimated relative error - its sum's
// rounding (ldHyp2f1Spread, or the confluent sum's spread and its limit's
// 1e-10), plus the spread times the doubles' distance from the typed
// decimals (representation_error) - is held against a fifth of the readme's
// bound of its region; past it, or where no sum settled, the same sums run
// again at 128 to 2048 bits from the typed decimals. Where that reaches no
// value, the 80-bit one is shown if its estimate is within the bound, else
// NOT CONVERGED.
//
// Domain: |x| <= 100, |a|, |b|, |c| <= 10, c neither 0 nor a negative
// integer. "NOT CONVERGED" where no real value or no settled sum exists:
// 2F1 at x > 1 whose sum does not end as typed (a complex value, however
// small its imaginary part: the limit is not tried there), and at x = 1
// where c - a - b <= 0 as typed.
//
// Accuracy against mpmath at the typed decimals
// (tests/programs/SOMBREVA/scripts/accuracy_*.table, a sweep of 88,000
// random points over every region and 157,000 more next to poles of c,
// next to zeros, with integer differences, below -40 and just above 1),
// beyond the rounding to seven digits: 2F1 on 0 <= x <= 1 within 2e-9
// relative (measured worst 9.4e-13), on -1 < x < 0 within 1e-10
// (7.2e-12), for x <= -1 within 1e-8 (none beyond the rounding), above 1
// (terminating sums only) exact before the rounding; 1F1 within 1e-9 relative, next to its
// zeros as well (8.5e-11). Slowest Calculation measured: 6.3 ms, 2F1(9.9999,
// 9.9999; -9.5; -100) by Pfaff's series at a higher precision (benchmark).
#include "hypergeometric_kernel.h"

#include <cmath>

#include "format.h"
#include "hyp2f1.h"
#include "hyp_series.h"
#include "hypergeometric_precise.h"
#include "input.h"
#include "result_output.h"

namespace {

// Decimals are held as integers in units of 1e-9: an edit's nine characters
// carry at most eight places, and |value| <= 10 keeps them far inside 64 bits.
const long long scale = 1000000000;

bool non_positive_integer(long double p) { return p <= 0 && std::floor(p) == p; }

// The limit's passes end within 1e-10 of the sum in g: a value whose
// relative doubt from that passes this is checked against the power series.
const long double limit_doubt = 1e-9L;
const long double unit = 1.1e-19L;
const long double inf = HUGE_VALL;
// The share of the readme's bound an 80-bit value's estimated error may
// take before the value is computed again at a higher precision.
const long double retry_share = 0.2L;

}  // namespace

namespace {

// a, b, c as the decimals typed (units of 1e-9); false where a text is not
// such a decimal of its double and the double has no short decimal.
bool typed_decimals(double a, double b, double c, const char *ta, const char *tb, const char *tc,
                    long long *sa, long long *sb, long long *sc)
{
    return (ta && do_parse_decimal(ta, sa) ? do_atof_c(ta) == a : do_decimal_of_double(a, sa)) &&
           (tb && do_parse_decimal(tb, sb) ? do_atof_c(tb) == b : do_decimal_of_double(b, sb)) &&
           (tc && do_parse_decimal(tc, sc) ? do_atof_c(tc) == c : do_decimal_of_double(c, sc));
}

// The estimated relative error of the last do_hyp1f1_exact value: the
// rounding of its sum (four units of its spread) and, for the limit, the
// passes' 1e-10 over the sum in g; +infinity after a failure.
long double confluent_error;
// The spread of the sum that gave it (1 for e^x).
long double confluent_spread;

// How far the doubles the 80-bit sums take stand from the decimals typed,
// as a relative error per unit of spread: a parameter p off by dp moves
// each factor (p + k) of the terms by dp / |p + k|, summed over the factors
// about dp (1/|p + k|_min + 8); x off by dx moves the m-th term by
// m dx / |x|, m up to about |x| + 20. (The sums in 1 - x take 1 - x as
// typed.)
long double representation_error(double x, double a, double b, double c, const hyp_decimals &typed, int gauss)
{
    auto part = [](double p, long long scaled) {
        const long double dp = std::fabs((long double)p - (long double)scaled / (long double)scale);
        long double nearest = p >= 0 ? std::fabs((long double)p) : std::fabs(p - std::nearbyint((long double)p));
        if (p < 0 && p > -0.5)
            nearest = std::fabs((long double)p);
        return nearest == 0 ? 0 : dp * (1 / nearest + 8);
    };
    long double e = part(a, typed.a) + part(c, typed.c) + (gauss ? part(b, typed.b) : 0);
    if (x != 0) {
        const long double dx = std::fabs((long double)x - (long double)typed.x / (long double)scale);
        e += dx / std::fabs((long double)x) * (std::fabs((long double)x) + 20);
    }
    return e;
}

}  // namespace

hyp2f1_differences do_typed_differences(double a, double b, double c, const char *ta, const char *tb,
                                        const char *tc)
{
    long long sa, sb, sc;
    if (!typed_decimals(a, b, c, ta, tb, tc, &sa, &sb, &sc))
        return do_hyp2f1_differences(a, b, c);
    auto value = [](long long v) {
        return v % scale == 0 ? (long double)(v / scale) : (long double)v / (long double)scale;
    };
    return {value(sc - sa), value(sc - sb), value(sc - sa - sb), 1, value(sb - sa)};
}

long double do_hyp1f1_limit(double x, double a, double c)
{
    return do_hyp1f1_limit_exact(x, a, c, (long double)c - a);
}

long double do_hyp1f1_limit_exact(double x, double a, double c, long double ca)
{
    long double g0 = std::fabs((long double)x);
    if (x <= 0 && std::floor(x) == x)
        g0 = g0 * 1.5;
    long double prefactor = 1, w0 = x;
    long double upper[1] = {a};
    if (x <= -1) {
        prefactor = std::exp(x);
        upper[0] = ca;
        w0 = -(long double)x;
    }
    hyp_sum limit = do_hyp_limit(upper, 1, c, w0, g0);
    if (limit.status != HYP_CONVERGED) {
        iCalcError = 1;
        confluent_error = inf;
        confluent_spread = inf;
        return prefactor * limit.sum;
    }
    confluent_error = 1e-10L / std::fabs(limit.sum) + 4 * unit * limit.spread;
    confluent_spread = limit.spread;
    // The passes agree to 1e-10 absolute: next to a zero of the sum that is
    // few digits. There the power series of the same function, summed to
    // the working precision, is taken when its rounding is smaller.
    const long double doubt = 1e-10L / std::fabs(limit.sum);
    if (!(doubt > limit_doubt))
        return prefactor * limit.sum;
    hyp_sum series = do_hyp_series(upper, 1, c, w0, HYP_STOP_FULL);
    if (series.status == HYP_CONVERGED && 4 * unit * series.spread < doubt) {
        confluent_error = 4 * unit * series.spread;
        confluent_spread = series.spread;
        return prefactor * series.sum;
    }
    return prefactor * limit.sum;
}

long double do_hyp1f1(double x, double a, double c) { return do_hyp1f1_exact(x, a, c, (long double)c - a, 0); }

long double do_hyp1f1_exact(double x, double a, double c, long double ca, int exact)
{
    confluent_error = 0;
    confluent_spread = 1;
    if (a == c)
        return std::exp(x);
    if (exact && non_positive_integer(ca)) {
        // Kummer's transformation ends: e^x 1F1(c - a; c; -x) is e^x times a
        // polynomial of degree a - c, whatever the sign of x.
        const long double upper[1] = {ca};
        hyp_sum poly = do_hyp_series(upper, 1, c, -(long double)x, HYP_STOP_FULL);
        if (poly.status == HYP_CONVERGED && poly.spread <= 1e8L) {
            confluent_error = 4 * unit * poly.spread;
            confluent_spread = poly.spread;
            return std::exp((long double)x) * poly.sum;
        }
    }
    if (x <= -1 || x >= 1)
        return do_hyp1f1_limit_exact(x, a, c, ca);
    const long double upper[1] = {a};
    hyp_sum series = do_hyp_series(upper, 1, c, x, HYP_STOP_SERIES);
    if (series.status == HYP_CONVERGED) {
        confluent_error = 4 * unit * series.spread;
        confluent_spread = series.spread;
        return series.sum;
    }
    return do_hyp1f1_limit_exact(x, a, c, ca);
}

void do_calc_hypergeometric(double x, double a, double b, double c, int gauss)
{
    do_calc_hypergeometric_typed(x, a, b, c, gauss, nullptr, nullptr, nullptr);
}

void do_calc_hypergeometric_typed(double x, double a, double b, double c, int gauss, const char *ta,
                                  const char *tb, const char *tc)
{
    iCalcError = 0;
    if (!gauss) {
        b = 0;
        tb = "0";
    }
    hyp2f1_differences d = do_typed_differences(a, b, c, ta, tb, tc);
    hyp_decimals typed;
    const bool decimals =
        typed_decimals(a, b, c, ta, tb, tc, &typed.a, &typed.b, &typed.c) && do_decimal_of_double(x, &typed.x);
    if (decimals && d.exact)
        d.y = (long double)(scale - typed.x) / (long double)scale;
    const bool closed = a == c || (gauss && b == c);
    long double value;
    const char *status = nullptr;
    if (!closed && decimals && do_hyp_terminating_exact(typed, gauss, &value)) {
        // A terminating sum, exact before its one rounding.
    } else if (gauss && !closed && decimals && typed.x > scale) {
        // Above 1 a sum that does not end has a complex value: its imaginary
        // part goes as (x - 1)^(c-a-b) / (Gamma(a) Gamma(b)), which is tiny
        // but not 0 next to 1 or with a or b next to a non-positive integer,
        // where the limit in g may still settle on the real part.
        value = 0;
        iCalcError = 1;
    } else {
        value = gauss ? do_hyp2f1_exact(x, a, b, c, d) : do_hyp1f1_exact(x, a, c, d.ca, d.exact);
        // The estimated relative error against the readme's bound of the
        // region: where 80 bits may miss it (or no sum settled), the same
        // sums again at a higher working precision; where that reaches no
        // value, the 80-bit one is shown only within the bound.
        const long double spread = gauss ? ldHyp2f1Spread : confluent_spread;
        long double error = iCalcError ? inf : gauss ? ldHyp2f1Spread * unit : confluent_error;
        if (decimals)
            error += std::fmax(spread, 1) * representation_error(x, a, b, c, typed, gauss);
        const long double bound = !gauss ? 1e-9L : x >= 0 ? 2e-9L : x > -1 ? 1e-10L : 1e-8L;
        const bool reachable = !closed && decimals && !(gauss && x >= 1);
        if (reachable && !(error <= bound * retry_share)) {
            long double precise;
            if (do_hyp_precise(typed, gauss, &precise)) {
                iCalcError = 0;
                value = precise;
            } else if (!(error <= bound)) {
                iCalcError = 1;
            }
        } else if (gauss && x == 1 && value != 0 && error > 1e-7L) {
            // Gauss's sum at 1 whose estimated error passes 1e-7.
            iCalcError = 1;
        }
    }
    // A terminating series that sums to exactly 0 shows "0E+00".
    if (iCalcError)
        status = SZ_NOT_CONVERGED;
    else if (value == HUGE_VALL)
        status = "+infinity";
    do_write_result(szResult, status, value, LOG10_EXT_TIMES_LOG10E);
}
