// The Spence integral
//
// Formula: f(x) = -integral over [1, x] of ln t / (t - 1) dt
// = sum over k >= 1 of (1 - x)^k / k^2 for 0 < x < 2; f(0) = pi^2/6,
// f(1) = 0.
//
// Method, in 80 bits (the library's log in double for the logarithms of the
// reflection and the inversion): x = 0 the constant 1.6449340668; the series
// in y = 1 - x, each term tested against 1e-10 |y| before it is added (100000
// terms at most, else "NOT CONVERGED"), for 0.5 <= x < 2, y the difference
// of the decimal x stands for (typed, or the decimal a table row shows), so
// that rows of eleven places next to x = 1 keep their digits; below 0.5 the
// reflection f(x) = pi^2/6 - ln x ln(1 - x) - f(1 - x), whose series at
// 1 - x settles within a few dozen terms (the series at x itself converges
// like 1/k^2 there and would drop a tail of about 1e-10 / x); from x = 2 on
// the inversion f(x) = -(f(1/x) + (ln(1/x))^2 / 2), f(1/x) the same way.
// The value goes to the formatter as do_log_ext |v| / ln 10 with its sign.
//
// Domain: 0 <= x <= 10000.
//
// Accuracy: measured against mpmath (tests/programs/BOSKARIN, whose accuracy
// and rows tables hold the program to it): within 1e-9 relative beyond the
// rounding of the seventh digit everywhere, also next to the zero at x = 1
// (the series' bound 1e-10 |y| on its last term; the longest series, about
// 99500 alternating terms just below x = 2). At the 4,004 rows of ten to
// twelve places within 3e-7 of x = 1 and 19,998 typed decimals of seven
// places within 1e-3 of it every text is the true value rounded but one
// that lies 3e-11 from a rounding boundary.
#include "spence_kernel.h"

#include <cmath>

#include "format.h"
#include "input.h"
#include "numeric.h"
#include "result_output.h"

namespace {

const long double kTolerance = 1e-10;
constexpr int kMaxTerms = 100000;
const long double kZeta2Rounded = 1.6449340668;   // f(0), ten decimals
const long double kPiSquaredOver6 = 1.6449340668482264;

}  // namespace

long double do_spence_sum(long double y, int *iCalcError)
{
    long double term = y, sum = y;
    for (int k = 2; k <= kMaxTerms; k++) {
        const long double km1 = k - 1;
        term = term * (km1 * km1) * y / ((long double)k * k);
        // The bound scales with y: near the zero of f at x = 1, where
        // f is about y, an absolute 1e-10 would drop a term as large as the
        // sixth digit (x = 1.00002 would show -2E-05, true -1.99999E-05).
        if (do_fabs_ext(term) <= kTolerance * do_fabs_ext(y))
            return sum;
        sum = sum + term;
    }
    *iCalcError = 1;
    return 0;
}

long double do_spence_series(long double x, int *iCalcError) { return do_spence_sum(1 - x, iCalcError); }

long double do_spence_near_one(long double z, long double y, int *iCalcError)
{
    if (z >= 0.5L)
        return do_spence_sum(y, iCalcError);
    // The series at 1 - z runs in 1 - (1 - z) = z itself.
    const long double rest = do_spence_sum(z, iCalcError);
    return kPiSquaredOver6 -
           static_cast<long double>(std::log(static_cast<double>(z))) * std::log(static_cast<double>(y)) - rest;
}

long double do_spence_value(double x, int *iCalcError)
{
    if (x == 0)
        return kZeta2Rounded;
    if (x == 1)
        return 0;
    // 1 - x of the decimal x stands for (the typed value, or the decimal a
    // table row shows): next to x = 1 the double's own 1 - x would be off
    // by up to 1.1e-16 absolute, 1.8e-7 of f at a row 1.00000000061.
    if (x < 2)
        return do_spence_near_one(x, do_decimal_difference(1, x), iCalcError);
    const long double z = 1 / static_cast<long double>(x);
    const long double v = do_spence_near_one(z, 1 - z, iCalcError);
    if (*iCalcError)
        return 0;
    const double l = std::log(1 / x);
    return -(v + 0.5L * l * l);
}

void do_calc_spence(double x)
{
    int iCalcError = 0;
    const long double v = do_spence_value(x, &iCalcError);
    do_write_result(szResult, iCalcError ? SZ_NOT_CONVERGED : nullptr, v, LOG10_EXT_DIV_LN10);
}
