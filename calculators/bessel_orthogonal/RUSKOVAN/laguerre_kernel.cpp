// Laguerre (Sonine) function of real degree
//
// Formula:
//   L(a,v;x) = Gamma(a+v+1) / (Gamma(a+1) Gamma(v+1)) M(-v, a+1, x),
//   M(-v, a+1, x) = sum_i (-v)_i / (a+1)_i x^i / i!.
//
// Method: v = 0 is exactly 1; x = 0 the gamma ratio alone. Otherwise the
// series with the term ratio x (i - 1 - v) / (i (a + i)) in 80 bits (x
// widened before the product):
// terminating after n + 1 terms for an integer degree n, and for any other
// degree summed at every x until two successive terms are below 1e-10 in
// magnitude (at most 1000 terms; about 350 at x = 100). The gamma ratio is
// kept as its logarithm from three do_log_gamma calls and joins the value
// only in the decimal logarithm of the result text. (An asymptotic series
// of the algebraic part alone would miss the e^x x^(-v-a-1) / Gamma(-v)
// growth of a non-integer degree, and the full expansion diverges from its
// first term for large v + a just above x = 20.)
//
// Domain: 0 <= x <= 100, 0 <= v <= 20, 0 <= a <= 20; no series overflows
// or runs out of terms within it.
//
// Accuracy against mpmath laguerre(v, a, x), measured over the whole domain
// (tests/programs/RUSKOVAN/scripts/accuracy.table): within 1e-9 relative
// beyond the rounding of the seventh printed digit, except where the
// largest term of the series exceeds the value by 1e6 or more (large a and
// v, x from about 17 to 62): up to 8e-8 relative there. Where the value is
// small against the gamma ratio (next to a zero above all) the error is
// absolute: at most 6e-11 times the gamma ratio (the stop at terms below
// 1e-10) plus 1e-19 times the gamma ratio times the largest term.
#include "laguerre_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "result_output.h"
#include "small_term_series.h"

namespace {

// ln [Gamma(a+v+1) / (Gamma(a+1) Gamma(v+1))].
long double log_prefactor(double v, double a)
{
    return do_log_gamma(a + v + 1) - do_log_gamma(a + 1) - do_log_gamma(v + 1);
}

}  // namespace

long double do_laguerre_series(double v, double a, double x, int *status)
{
    // x, a and v in 80 bits: a factor rounded to a double (x (i - 1 - v),
    // (a + i) i) would carry 1e-16 of the largest term into the sum, and
    // the largest term can exceed the sum by 1e11 (a = v = 20, x = 77.7) or
    // more (a = 18.722, v = 20, x = 52.03: 5e11), which left 3e-5 of it.
    const long double lx = x, la = a, lv = v;
    long double term = 1, sum = 1;
    if (std::floor(v) == v) {
        int n = (int)v;
        for (int i = 1;; i++) {
            term = term * ((i - 1 - n) * lx) / ((la + i) * i);
            if (!std::isfinite(term)) {
                *status = LAGUERRE_ERROR;
                return 0;
            }
            if (i - 1 - n == 0)
                return sum;
            sum += term;
        }
    }
    return do_sum_small_terms(
        [&](int i, long double t) { return t * ((i - 1 - lv) * lx) / ((la + i) * i); }, status);
}

void do_calc_laguerre(double v, double a, double x)
{
    if (v == 0) {
        do_copy_exact_text(szResult, "1E+00", " 1.000000E+00");
        return;
    }
    int status = LAGUERRE_OK;
    long double g, f = 0;
    if (x == 0) {
        g = 1;
        f = log_prefactor(v, a);
    } else {
        g = do_laguerre_series(v, a, x, &status);
        if (status == LAGUERRE_OK)
            f = log_prefactor(v, a);
    }
    const char *word = status == LAGUERRE_ERROR ? SZ_ERROR : status ? SZ_NOT_CONVERGED : nullptr;
    do_write_result(szResult, word, g, LOG10_EXT_TIMES_LOG10E, f);
}
