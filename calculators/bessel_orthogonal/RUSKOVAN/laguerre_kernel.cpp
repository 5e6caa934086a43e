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
// Where the terms cancel (next to a zero; large a and v, where the largest
// term exceeds the sum by up to 1e11) the absolute stop and the roundings
// can leave few right digits. The sum therefore estimates its own error
// (series_80: the roundings, the doubles against the decimals typed, the
// rest after the stop); where that passes 1e-10 of the sum, the sum is
// formed again from the decimals: an integer degree exactly as a fraction
// (GMP), any other degree by the same series at a higher working precision
// (kummer_precise.h, MPFR), the factor -v + j formed as (j - m) - (v - m)
// so that it keeps the typed digits next to an integer degree.
//
// Domain: 0 <= x <= 100, 0 <= v <= 20, 0 <= a <= 20; no series overflows
// or runs out of terms within it.
//
// Accuracy against mpmath laguerre(v, a, x) at the decimals typed, measured
// over the whole domain (random points, the cancelling region, x next to
// zeros, degrees next to an integer; tests/programs/RUSKOVAN/scripts/
// accuracy.table and near_zeros.table): within 1e-10 relative beyond the
// rounding of the seventh printed digit (worst measured 9.4e-11 over 19,000
// points, an 80-bit sum just within its estimate's bound at a degree next
// to an integer and x near 98; the gamma ratio's logarithm adds at most
// 4e-15).
#include "laguerre_kernel.h"

#include <mpfr.h>

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "input.h"
#include "kummer_precise.h"
#include "result_output.h"
#include "small_term_series.h"

namespace {

// The 80-bit sum is taken where its estimated error (an upper bound) is
// within this share of the value, the readme's bound; else the sum is formed
// again exactly (an integer degree) or at a higher working precision.
const long double retry_bound = 1e-10;
// 2^-64, a unit of the 80-bit format's last place relative to the value.
const long double unit_80 = std::ldexp(1.0, -64);
// The highest working precision of the series, in bits.
const int laguerre_max_bits = 4096;

// ln [Gamma(a+v+1) / (Gamma(a+1) Gamma(v+1))].
long double log_prefactor(double v, double a)
{
    return do_log_gamma(a + v + 1) - do_log_gamma(a + 1) - do_log_gamma(v + 1);
}

// M(-v, a+1, x) in 80 bits with the estimate of its error against the
// series of the decimals typed. Each term carries a relative error that
// grows from the term before by the factors' own: 4 roundings, and the
// doubles x, a and v against their decimals (|x - decimal| / x, |a -
// decimal| / (a + i) and |v - decimal| / |i - 1 - v|, the last large where
// a factor passes next to zero); the sum adds the terms' errors and one
// rounding of at most the sum of the terms' magnitudes per addition. For a
// non-integer degree the rest the stop leaves counts as well: past i = v + 1
// every later ratio is positive and below q = x / (i + 1), so the rest is
// below |T_i| q / (1 - q); a stop before that (q >= 1, or i <= v + 1, where
// a ratio can still pass 1) leaves it unbounded.
long double series_80(double v, double a, double x, int *status, long double *error)
{
    // x, a and v in 80 bits: a factor rounded to a double (x (i - 1 - v),
    // (a + i) i) would carry 1e-16 of the largest term into the sum, and
    // the largest term can exceed the sum by 1e11 (a = v = 20, x = 77.7) or
    // more (a = 18.722, v = 20, x = 52.03: 5e11), which left 3e-5 of it.
    const long double lx = x, la = a, lv = v;
    const long double dx = std::fabs(do_decimal_difference(x, 0) - lx) / lx;
    const long double da = std::fabs(do_decimal_difference(a, 0) - la);
    const long double dv = std::fabs(do_decimal_difference(v, 0) - lv);
    long double term = 1, sum = 1, magnitude = 1;
    long double carried = 0, term_errors = 0;  // relative error of T_i; sum of |T_i| times it
    auto track = [&](int i, long double t) {
        carried += 4 * unit_80 + dx + da / (la + i) + dv / std::fabs(i - 1 - lv);
        term_errors += std::fabs(t) * carried;
        magnitude += std::fabs(t);
    };
    if (std::floor(v) == v) {
        int n = (int)v;
        for (int i = 1;; i++) {
            term = term * ((i - 1 - n) * lx) / ((la + i) * i);
            if (!std::isfinite(term)) {
                *status = LAGUERRE_ERROR;
                return 0;
            }
            if (i - 1 - n == 0) {
                *error = term_errors + magnitude * (n + 1) * unit_80;
                return sum;
            }
            sum += term;
            track(i, term);
        }
    }
    int last = 0;
    long double last_term = 1;
    sum = do_sum_small_terms(
        [&](int i, long double t) {
            t = t * ((i - 1 - lv) * lx) / ((la + i) * i);
            last = i;
            last_term = t;
            track(i, t);
            return t;
        },
        status);
    const long double q = lx / (last + 1);
    const long double rest = last > lv + 1 && q < 1 ? std::fabs(last_term) * q / (1 - q) : INFINITY;
    *error = term_errors + magnitude * (last + 1) * unit_80 + rest;
    return sum;
}

// M(-n, a+1, x) of an integer degree n exactly, as the fraction of the
// decimals x and a stand for, rounded once to 80 bits.
long double series_exact(int n, double a, double x)
{
    const exact_fraction ex = do_exact_decimal(x), ea = do_exact_decimal(a);
    exact_fraction term = 1, sum = 1;
    for (int i = 1; i <= n; i++) {
        term = term * ((i - 1 - n) * ex) / ((ea + i) * i);
        sum += term;
    }
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_set_q(r, sum.backend().data(), MPFR_RNDN);
    const long double value = mpfr_get_ld(r, MPFR_RNDN);
    mpfr_clear(r);
    return value;
}

// M(-v, a+1, x) of a non-integer degree at a higher working precision
// (kummer_precise.h) from the decimals v, a and x stand for: -v + j formed
// as (j - m) - d, m the integer nearest v and d = v - m, so that a factor
// next to zero keeps d's digits; raised until the series' rounding is
// within 2^-67 of the value. false where that passes laguerre_max_bits.
bool series_precise(double v, double a, double x, long double *value)
{
    const long m = std::lround(v);
    long double result = 0;
    const bool ok = do_at_rising_precision(laguerre_max_bits, [&](int bits) -> double {
        kummer_numerator alpha{-m, 1, 0};
        precise_real beta, z;
        do_precise_decimal(alpha.d.backend().data(), v, m);
        do_precise_decimal(beta.backend().data(), a, -1);
        do_precise_decimal(z.backend().data(), x, 0);
        kummer_sum s;
        if (!do_kummer_series_precise(alpha, beta, z, bits, &s))
            return -1;
        result = s.sum.convert_to<long double>();
        return do_kummer_loss(s.magnitude, s.terms, s.sum);
    });
    if (ok)
        *value = result;
    return ok;
}

}  // namespace

long double do_laguerre_series(double v, double a, double x, int *status)
{
    long double error;
    return series_80(v, a, x, status, &error);
}

long double do_laguerre_value(double v, double a, double x, int *status)
{
    long double error;
    const long double g = series_80(v, a, x, status, &error);
    if (*status || !(error > retry_bound * std::fabs(g)))
        return g;
    if (std::floor(v) == v)
        return series_exact((int)v, a, x);
    long double precise;
    return series_precise(v, a, x, &precise) ? precise : g;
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
        g = do_laguerre_value(v, a, x, &status);
        if (status == LAGUERRE_OK)
            f = log_prefactor(v, a);
    }
    const char *word = status == LAGUERRE_ERROR ? SZ_ERROR : status ? SZ_NOT_CONVERGED : nullptr;
    do_write_result(szResult, word, g, LOG10_EXT_TIMES_LOG10E, f);
}
