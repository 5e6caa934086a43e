// The exponential integrals Ei(-x) and Ei(x)
//
// Formula: Ei(-x) = -E1(x) = -integral from x to infinity of e^-t / t dt and
// the principal value Ei(x) = gamma + ln x + Ein(x), for 0 < x <= 1000.
//
// Method, series mode (also every tabulation row): Ei(-x) by the power series
// for x < 13, else by the accelerated asymptotic sum A(-x) times -e^-x / x;
// the power series' terms alternate and grow to about e^x / x while Ei(-x)
// is about -e^-x / x, so that where its error bound
// (do_expint_series_error_bound, 1.5e-12 at x = 13) exceeds 1e-11 of the
// value, from x of about 6.5, it is summed again at a higher working
// precision (expint_precise.cpp, from the decimal x stands for);
// Ei(x) by the power series for x < 30, else A(x) e^x / x (the shared routines
// of expint_series.h, in 80 bits). For positive x every term of the power
// series is positive, so it keeps its digits at any x, except next to the
// zero of Ei at 0.3725074, where gamma + ln x (about -0.41) and the sum
// cancel: gamma held as a double (4.9e-18 off), ln 2 held as a double in
// do_log_ext (2.3e-17) and the double x (up to 2^-53 x off the decimal it
// stands for, 8e-17 of Ei there) left up to 9e-5 of Ei at the row
// 0.372507410781. Where that error's bound (do_expint_series_error_bound
// plus 2^-53 e^x, 2.5e-16 there) exceeds 1e-11 of Ei, within about 6e-6
// of the zero, the same series is summed again at a higher working
// precision (the family's expint_precise.cpp, MPFR, from the decimal x
// stands for, with gamma and ln x at that precision). The asymptotic sum of
// positive terms can only be cut near its smallest term, about e^-x, and its
// Aitken stop test passes early at single points just above 18 (x =
// 18.415801 came out 1.09e-4 off, three right digits), so it serves only
// from 30, where it is within 1e-11. Integration mode: e^x E1(x) as the
// integral of e^-t / (t + x) over [0, 500], taken in v = ln(1 + t/x), where
// the integrand becomes exp(-x (e^v - 1)) and the peak of 1/(t + x) at small
// x is spread evenly over v; 100000 trapezoid intervals. Ei(-x) is then
// written from its logarithm ln c - x, so e^-1000 is no trouble. Ei(x) as
// gamma + ln x plus the trapezoid integral of (e^t - 1) / t over [0, x] in
// 100000 intervals. Each value goes to the formatter as ln |v| (do_log_ext)
// times log10 e with its sign.
//
// Domain: 0 < x <= 1000; the tabulation runs from 1e-10 on.
//
// Accuracy: measured against mpmath at the decimals typed and at those
// rows show (tests/programs/VENTORIK: reference/search_worst.py maximizes
// the error of the decimal logarithm handed to the formatter region by
// region, around the stop tests, the switches and the ends; the accuracy
// tables hold the program to these figures), beyond the rounding of the
// seventh digit: series mode Ei(-x) within 2e-12 relative below 13 (1.6e-12
// at 5.9603302, where the power series' stop test is about to take one
// term more, just below the higher precision; 2.1e-15 within it, the
// double decimal logarithm's rounding; 5.6e-13 below 1, at 0.88845; the
// 80-bit sum alone was 4.2e-9 off at 12.9778), 1e-12 from 13 (7.9e-13 at
// 16.98109); Ei(x) within 1e-11 relative at every x, next to its zero at
// 0.3725 as well (5.5e-12 at 0.37250098928, just outside the higher
// precision, and 3e-15 within it), 6.7e-12 by the power series (at
// 29.774464) and 7.3e-12 by the asymptotic sum (at 30.000071).
// Integration mode: Ei(-x) within 3.5e-7 relative below x = 90 (2.5e-7 at
// 89.999997), 1.8e-6 from 90 (1.4e-6 at x = 1000, the trapezoid's end
// error h^2 x^2 / 12 in v); Ei(x) within 3e-7 relative below x = 160
// (2.2e-7 at 159.99999), 1.1e-5 from 160 (8.4e-6 at x = 1000), and from
// 0.36 to 0.385, next to its zero at 0.3725, where the value comes to 0,
// within 2.5e-13 absolute (1.9e-13 measured at 0.385, 1.7e-13 at
// 0.3725074).
#include "expint_kernel.h"

#include <cmath>
#include <cstdio>

#include "expint_precise.h"
#include "expint_series.h"
#include "format.h"
#include "numeric.h"
#include "quadrature.h"
#include "result_output.h"

namespace {

const long double kGamma = 0.5772156649015329;
constexpr int kSeriesCap = 2000;
constexpr int kIntervals = 100000;
// Ei(x) by the power series below this x, by the asymptotic sum from it on.
constexpr double kEiBarAsymptoticFrom = 30;
// The relative error the power series of Ei(x) and Ei(-x) stay within.
const long double kSeriesBound = 1e-11;

// A bound on the absolute error of Ei(x) by the 80-bit power series at the
// decimal x stands for: the series' own (do_expint_series_error_bound) and
// the double's rounding of that decimal, at most 2^-53 x, times Ei'(x) =
// e^x / x. Next to the zero of Ei at 0.3725074 it is 2.5e-16, above 1e-11
// of Ei within about 6e-6 of the zero.
long double do_ei_bar_error_bound(long double x)
{
    return do_expint_series_error_bound(x) + std::ldexp(std::exp(x), -53);
}

// y = x at the working precision, from the decimal x stands for.
void ei_bar_argument(mpfr_ptr y, double x)
{
    do_precise_decimal(y, x, 0);
}

// y = -x at the working precision, from the decimal x stands for.
void ei_minus_argument(mpfr_ptr y, double x)
{
    do_precise_decimal(y, x, 0);
    mpfr_neg(y, y, MPFR_RNDN);
}

}  // namespace

expint_values do_expint_by_series(double x)
{
    expint_values r{0, 0, 0, 0};
    const long double X = x;
    if (x < 13) {
        r.ei_minus = do_expint_series(-X, kSeriesCap, &r.bErrorEiMinus);
        // The terms alternate and grow to about e^x / x while Ei(-x) falls
        // to about e^-x / x: where the 80-bit sum's error bound exceeds
        // 1e-11 of the value (from x of about 6.5), the same series again at
        // a higher working precision.
        long double precise;
        if (!r.bErrorEiMinus && do_expint_series_error_bound(-X) > kSeriesBound * do_fabs_ext(r.ei_minus)
            && do_expint_series_precise(x, ei_minus_argument, &precise))
            r.ei_minus = precise;
    } else {
        const long double A = do_expint_asymptotic(-X, &r.bErrorEiMinus);
        r.ei_minus = A * (-do_exp_ext(-X) / X);
    }
    if (x < kEiBarAsymptoticFrom) {
        r.ei_bar = do_expint_series(X, kSeriesCap, &r.bErrorEiBar);
        // Next to the zero of Ei, gamma + ln x and the sum cancel below what
        // 80 bits, the two constants and the double x keep: the same series
        // again at a higher working precision, from the decimal x stands for.
        long double precise;
        if (!r.bErrorEiBar && do_ei_bar_error_bound(X) > kSeriesBound * do_fabs_ext(r.ei_bar)
            && do_expint_series_precise(x, ei_bar_argument, &precise))
            r.ei_bar = precise;
    } else {
        const long double A = do_expint_asymptotic(X, &r.bErrorEiBar);
        r.ei_bar = A * (do_exp_ext(X) / X);
    }
    return r;
}

void do_calc_expint_series(double x, char *szEiMinus, char *szEiBar)
{
    const expint_values r = do_expint_by_series(x);
    do_write_result(szEiMinus, r.bErrorEiMinus ? SZ_ERROR : nullptr, r.ei_minus, LOG10_EXT_TIMES_LOG10E);
    do_write_result(szEiBar, r.bErrorEiBar ? SZ_ERROR : nullptr, r.ei_bar, LOG10_EXT_TIMES_LOG10E);
}

long double do_expint_e1_integral(double x)
{
    const long double X = x;
    const long double V = do_log_ext(1 + 500 / X);
    const long double h = V / kIntervals;
    return do_trapezoid(kIntervals, h, [&](int i) { return do_exp_ext(-X * (do_exp_ext(i * h) - 1)); });
}

long double do_expint_ein_integral(double x)
{
    const long double h = (long double)x / kIntervals;
    return do_trapezoid(kIntervals, h, [&](int i) -> long double {
        if (i == 0)
            return 1;
        const long double t = i * h;
        return (do_exp_ext(t) - 1) / t;
    });
}

void do_calc_expint_integration(double x, char *szEiMinus, char *szEiBar)
{
    const long double X = x;
    const long double c = do_expint_e1_integral(x);
    // Ei(-x) = -e^-x c, written from its logarithm ln c - x.
    const double log10_e = std::log10(std::exp(1.0));
    if (c == 0 || !std::isfinite(c))
        do_write_result(szEiMinus, nullptr, c, LOG10_EXT_TIMES_LOG10E);  // the zero text, or ERROR
    else
        do_make_result_string_signed(szEiMinus, (double)((do_log_ext(do_fabs_ext(c)) - X) * log10_e), c > 0);
    const long double v = (do_log_ext(X) + kGamma) + do_expint_ein_integral(x);
    do_write_result(szEiBar, nullptr, v, LOG10_EXT_TIMES_LOG10E);
}
