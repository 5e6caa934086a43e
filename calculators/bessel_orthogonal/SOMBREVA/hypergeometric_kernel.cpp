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
// with a negative exponent is "+infinity", and a power of a negative base
// without a real value is "ERROR".
//
// The parameters are the decimals typed: their texts are read as integers
// in units of 1e-9, so c - a, c - b and c - a - b are exact, and an integer
// among them is used as that integer (Kummer's transformation ending in a
// polynomial, Euler's and Pfaff's, the limiting form, Gauss's sum). Where
// the limit's 1e-10 is more than 1e-9 of its sum (next to a zero) the power
// series of the same function takes over when its rounding is smaller.
//
// Domain: |x| <= 100, |a|, |b|, |c| <= 10, c neither 0 nor a negative
// integer. "NOT CONVERGED" where no sum settles: 2F1 at x > 1 that does
// not terminate, and at x = 1 where c - a - b <= 0 as typed.
//
// Accuracy against mpmath at the typed decimals
// (tests/programs/SOMBREVA/scripts/accuracy_*.table and sweeps of 36000
// random points), beyond the rounding to seven digits: 2F1 on 0 <= x <= 1
// within 2e-9 relative, on -1 < x < 0 within 1e-10, for x <= -1 within
// 1e-8; 1F1 within 1e-9 relative, next to a zero within 2e-14 of the largest
// term of its series.
#include "hypergeometric_kernel.h"

#include <cmath>

#include "format.h"
#include "hyp2f1.h"
#include "hyp_series.h"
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

}  // namespace

hyp2f1_differences do_typed_differences(double a, double b, double c, const char *ta, const char *tb,
                                        const char *tc)
{
    long long sa, sb, sc;
    const bool ok = (ta && do_parse_decimal(ta, &sa) ? do_atof_c(ta) == a : do_decimal_of_double(a, &sa)) &&
                    (tb && do_parse_decimal(tb, &sb) ? do_atof_c(tb) == b : do_decimal_of_double(b, &sb)) &&
                    (tc && do_parse_decimal(tc, &sc) ? do_atof_c(tc) == c : do_decimal_of_double(c, &sc));
    if (!ok)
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
        return prefactor * limit.sum;
    }
    // The passes agree to 1e-10 absolute: next to a zero of the sum that is
    // few digits. There the power series of the same function, summed to
    // the working precision, is taken when its rounding is smaller.
    const long double doubt = 1e-10L / std::fabs(limit.sum);
    if (!(doubt > limit_doubt))
        return prefactor * limit.sum;
    hyp_sum series = do_hyp_series(upper, 1, c, w0, HYP_STOP_FULL);
    if (series.status == HYP_CONVERGED && 4 * unit * series.spread < doubt)
        return prefactor * series.sum;
    return prefactor * limit.sum;
}

long double do_hyp1f1(double x, double a, double c) { return do_hyp1f1_exact(x, a, c, (long double)c - a, 0); }

long double do_hyp1f1_exact(double x, double a, double c, long double ca, int exact)
{
    if (a == c)
        return std::exp(x);
    if (exact && non_positive_integer(ca)) {
        // Kummer's transformation ends: e^x 1F1(c - a; c; -x) is e^x times a
        // polynomial of degree a - c, whatever the sign of x.
        const long double upper[1] = {ca};
        hyp_sum poly = do_hyp_series(upper, 1, c, -(long double)x, HYP_STOP_FULL);
        if (poly.status == HYP_CONVERGED && poly.spread <= 1e8L)
            return std::exp((long double)x) * poly.sum;
    }
    if (x <= -1 || x >= 1)
        return do_hyp1f1_limit_exact(x, a, c, ca);
    const long double upper[1] = {a};
    hyp_sum series = do_hyp_series(upper, 1, c, x, HYP_STOP_SERIES);
    if (series.status == HYP_CONVERGED)
        return series.sum;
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
    const hyp2f1_differences d = do_typed_differences(a, gauss ? b : 0, c, ta, gauss ? tb : "0", tc);
    long double value = gauss ? do_hyp2f1_exact(x, a, b, c, d) : do_hyp1f1_exact(x, a, c, d.ca, d.exact);
    const char *status = nullptr;
    // On 0 <= x <= 1 the Gauss value comes with its rounding (1e-19 times
    // its spread): one that may be off by more than 1e-7 is not shown. A
    // terminating series that sums to exactly 0 shows "0E+00" as before.
    const bool unsure = gauss && x >= 0 && x <= 1 && value != 0 && ldHyp2f1Spread * 1.1e-19L > 1e-7L;
    if (iCalcError || unsure)
        status = SZ_NOT_CONVERGED;
    else if (value == HUGE_VALL)
        status = "+infinity";
    do_write_result(szResult, status, value, LOG10_EXT_TIMES_LOG10E);
}
