// The logarithmic integral li(x)
//
// Formula: li(x) = Ei(c), c = ln x: the principal value of the integral of
// dt / ln t over [0, x], for 0 < x <= 10000 (li(1) = -infinity).
//
// Method: c = ln x by the library's log, held in 80 bits; from x = 1/2 to 2
// the 80-bit log1p of x - 1 instead, x - 1 taken from the decimal x stands
// for (typed, or a tabulation row's, up to twelve places). A relative error
// e of c moves li by x e: next to the pole at 1, where c is as small as
// x - 1, the double x's 1e-16 is a large e (3.8e-11 of li at
// x = 1.0000001), and next to the zero of li at 1.4513692 the double log's
// e of 1e-16 is 4e-16 absolute, 2e-9 of li at x = 1.4513693.
// Series mode: the family's power series of Ei in c for |c| < 13 (every x
// above e^-13), the accelerated asymptotic sum A(c) times e^c / c below
// (x <= 2.26e-6). Next to the zero of li, gamma + ln c (about -0.41) and
// the sum cancel: gamma held as a double (4.9e-18 off), ln 2 held as a
// double in do_log_ext (2.3e-17 off for each power of two taken out of c)
// and the rounding leave 2.8e-17 absolute, 6e-7 of li at the row
// 1.4513692349. Where that error's bound (do_expint_series_error_bound,
// 8.7e-17 there) exceeds 1e-11 of li, within about 3e-6 of the zero, the
// same series is summed again at a higher working precision (the family's
// expint_precise.cpp through logint_precise.cpp, MPFR, with gamma and ln c
// at that precision). So is it from x = e^-13 to about 0.0016, where the
// terms alternate and grow to about e^|c| / |c| = 1 / (x |c|) while li is
// about x / c: the 80-bit sum left up to 5.1e-9 of li there (at the row
// 0.0000024464; 2.2e-9 at the typed 0.0000028), the bound 1.5e-12 absolute
// at c = -13.
// Integration mode: for x >= 0.01 gamma + ln|c| plus the trapezoid integral
// of (e^t - 1) / t over [0, c]; below, minus the trapezoid integral of
// e^-u / u over [|c|, 300]; both in 100000 intervals with the library's
// double exp. The value goes to the formatter as ln |v| (do_log_ext) times
// log10 e with its sign.
//
// Domain: 0 < x <= 10000; the tabulation starts at 1e-10 (c = -23).
//
// Accuracy: the error before rounding, measured against mpmath at the
// decimals typed and at those rows show by a search that maximizes it in
// each region (reference/search_worst.py: a coarse grid with the method's
// switches, then local refinement; the worst points held to these lines by
// the kernel test and the accuracy tables, rows.table at the decimals rows
// show): series mode within 1e-11 relative at every x: 7.8e-13 by the
// asymptotic sum (at the row 4.219e-8; 6.5e-13 at the typed 0.0000022),
// 5.7e-20 at the higher precision from e^-13 to about 0.0016 and 1.3e-12
// just above it (0.0016252), 3.24e-12 where the power series stops on its
// relative test (9278.4389), 3.1e-12 just outside the higher precision next
// to the zero of li (1.451365921098; 5.5e-20 within it). Integration mode
// within 1.3e-6 relative below x = 0.01 (1.05e-6 at 0.0099999, over every
// decimal typed there), 5.3e-8 from 0.01 on (4.40e-8 at 0.01 itself) and
// 2.1e-13 absolute next to the zero (1.67e-13 within 1e-3 of it). These are
// the trapezoid rule's own error, h^2/12 times the change of the integrand's
// slope over the range: from 0.01 on an absolute 8e-11 at x = 0.01, where li
// is only -1.83e-3, so 4.40e-8 of the value there (2.83e-8 at x = 0.013; the
// printed value at x = 0.0100085 is off by 4.29e-8 beyond the rounding).
#include "logint_kernel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "expint_series.h"
#include "format.h"
#include "input.h"
#include "logint_precise.h"
#include "numeric.h"
#include "quadrature.h"
#include "result_output.h"

namespace {

const long double kGamma = 0.5772156649015329;
constexpr int kSeriesCap = 2000;
constexpr int kIntervals = 100000;
// The relative error the power series stays within: where the 80-bit sum's
// error bound exceeds it, the sum is taken again at a higher precision.
const long double kSeriesBound = 1e-11;

}  // namespace

long double do_logint_asymptotic(long double c, int *bErrorLi)
{
    const long double A = do_expint_asymptotic(c, bErrorLi);
    if (*bErrorLi)
        return 0;
    return A * do_exp_ext(c) / c;
}

long double do_logint_series(long double c, int *bErrorLi)
{
    return do_expint_series(c, kSeriesCap, bErrorLi);
}

long double do_logint_ein_integral(long double c)
{
    const long double h = c / kIntervals;
    const long double integral = do_trapezoid(kIntervals, h, [&](int i) -> long double {
        if (i == 0)
            return 1;
        const long double t = i * h;
        return ((long double)std::exp((double)t) - 1) / t;
    });
    return do_log_ext(do_fabs_ext(c)) + kGamma + integral;
}

long double do_logint_e1_integral(long double c)
{
    const long double h = (c + 300) / kIntervals;
    return -do_trapezoid(kIntervals, h, [&](int i) -> long double {
        const long double u = i * h - c;
        return std::exp(-(double)u) / u;
    });
}

long double do_logint_c(double x)
{
    if (x < 0.5 || x > 2)
        return std::log(x);
    return std::log1p(do_decimal_difference(x, 1));
}

logint_value do_logint_value(double x, int bSeriesMode)
{
    logint_value r{0, 0};
    const long double c = do_logint_c(x);
    if (!bSeriesMode)
        r.v = x < 0.01 ? do_logint_e1_integral(c) : do_logint_ein_integral(c);
    else if (c > -13 && c < 13) {
        r.v = do_logint_series(c, &r.bErrorLi);
        // Next to the zero of li, gamma + ln c and the sum cancel below what
        // 80 bits and the two constants keep; below x of about 0.0016 the
        // terms alternate and grow to about 1 / (x |c|) while li falls to
        // about x / c. Where the error bound exceeds 1e-11 of li: the same
        // series again at a higher working precision.
        long double precise;
        if (!r.bErrorLi && do_expint_series_error_bound(c) > kSeriesBound * do_fabs_ext(r.v)
            && do_logint_series_precise(x, &precise))
            r.v = precise;
    }
    else
        r.v = do_logint_asymptotic(c, &r.bErrorLi);
    return r;
}

void do_calc_logint(double x, int bSeriesMode)
{
    if (x == 1) {
        std::strcpy(szResult, "-infinity");
        return;
    }
    const logint_value r = do_logint_value(x, bSeriesMode);
    do_write_result(szResult, r.bErrorLi ? SZ_ERROR : nullptr, r.v, LOG10_EXT_TIMES_LOG10E);
}
