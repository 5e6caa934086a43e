// Hermite (Weber) function of real order
//
// Formula:
//   He_v(0) = cos(v pi/2) 2^(v/2) Gamma((v+1)/2) / sqrt(pi);
//   He_n(x) = sum_j (-1)^j C(n, 2j) (2j-1)!! x^(n-2j) for an integer n;
//   He_v(x) = 2^(v/2) / sqrt(pi) [ cos(v pi/2) Gamma((v+1)/2) M(-v/2, 1/2, x^2/2)
//             + sqrt(2) x sin(v pi/2) Gamma(v/2+1) M((1-v)/2, 3/2, x^2/2) ];
//   He_v(x) ~ x^v sum_i (-1)^i v(v-1)...(v-2i+1) / (i! 2^i x^(2i)), large x.
//
// Method: at x = 0 the closed form with the gamma factor kept as its
// logarithm; an integer order by the 23-entry coefficient table (binomials
// and double factorials as exp of sums of library logs, in double) and
// Horner's rule in 80 bits; a non-integer order by the two Kummer series
// up to x = 6.3 (stopped when two successive terms are below 1e-10 in
// magnitude) and by the asymptotic series above (stopped when two
// successive terms are within 1e-10 of the sum). pi is the double
// 3.141592653589793 and ln 2 the double 0.693147180559945286; the sines
// and the cosine are the library's.
//
// Domain: 0 <= v <= 20, 0 <= x <= 100. Within it no series overflows or
// runs out of its 1000 terms (the Kummer series need about a hundred at
// z = 19.845, the asymptotic one a few dozen).
//
// Accuracy against mpmath 2^(-v/2) hermite(v, x/sqrt(2)), measured over
// 0 <= v <= 20, 0 <= x <= 100 (tests/programs/GALPINEX/scripts/
// accuracy.table): within 1e-9 relative beyond the rounding of the seventh
// printed digit, on both sides of 6.3. Next to a zero the error is
// absolute: for a non-integer order up to 6.3 at most 4e-12 of
// 2^(v/2) (Gamma((v+1)/2) + sqrt(2) x Gamma(v/2+1)) / sqrt(pi), the Kummer
// series' stop at terms below 1e-10; elsewhere 2e-15 of the sum of the
// sizes of the terms (the double coefficients of an integer order).
#include "hermite_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "numeric.h"
#include "result_output.h"
#include "small_term_series.h"

namespace {

const double pi = 3.141592653589793;
const double ln2 = 0.693147180559945286;
const long double kBound = 1e-10;
const double kSwitch = 6.3;
const int kMaxTerms = 1000;

}  // namespace

double do_odd_double_factorial(int j)
{
    double s = 0;
    for (int i = 1; i <= j; i++)
        s += std::log(2.0 * i - 1);
    return std::exp(s);
}

double do_binomial_coef(int a, int c)
{
    if (c == 0)
        return 1;
    if (c == 1)
        return a;
    if (a == c)
        return 1;
    double s = 0;
    for (int i = 0; i < c; i++)
        s += std::log((double)(a - i));
    for (int j = 1; j <= c; j++)
        s -= std::log((double)j);
    return std::exp(s);
}

long double do_hermite_poly(int n, double x)
{
    long double coef[23] = {};
    int m = (int)(n * 0.5);
    for (int j = 0; j <= m; j++) {
        if (j == 0) {
            coef[n] = 1;
            continue;
        }
        coef[n - 2 * j] = (long double)do_binomial_coef(n, 2 * j) * do_odd_double_factorial(j);
        if (j % 2 == 1)
            coef[n - 2 * j] = -coef[n - 2 * j];
    }
    long double p = coef[n];
    for (int k = n - 1; k >= 0; k--)
        p = p * x + coef[k];
    return p;
}

long double do_kummer_series(double a, double b, double z, int *status)
{
    return do_sum_small_terms(
        [&](int i, long double term) { return ((a + (i - 1)) / (b + (i - 1))) * (z / i) * term; }, status);
}

long double do_hermite_kummer(double v, double x, int *status)
{
    double z = 0.5 * x * x;
    long double s1 = do_kummer_series(-0.5 * v, 0.5, z, status);
    if (*status)
        return 0;
    long double s2 = do_kummer_series((1 - v) * 0.5, 1.5, z, status);
    if (*status)
        return 0;
    s1 = s1 * do_exp_ext(do_log_gamma((1 + v) * 0.5)) * std::sin((1 - v) * 0.5 * pi);
    s2 = s2 * do_exp_ext(do_log_gamma((2 + v) * 0.5)) * std::sin(-0.5 * v * pi) * x * std::sqrt(2.0);
    return (s1 - s2) * do_exp_ext((v * ln2 - do_log_ext(pi)) * 0.5);
}

long double do_hermite_asymptotic(double v, double x, int *status)
{
    long double lv = v, lx = x;
    long double term = 1, sum = 1, previous = 1;
    for (int i = 1; i <= kMaxTerms; i++) {
        term = term * ((lv - (2 * i - 2)) * (lv - (2 * i - 1))) / ((-2 * i * lx) * lx);
        if (!std::isfinite(term)) {
            *status = HERMITE_ERROR;
            return 0;
        }
        sum += term;
        long double A = std::fabs(sum);
        if (-kBound * A <= previous && previous <= kBound * A && -kBound * A <= term && term <= kBound * A)
            return do_exp_ext(lv * do_log_ext(lx)) * sum;
        previous = term;
    }
    *status = HERMITE_NOT_CONVERGED;
    return 0;
}

void do_calc_hermite(double v, double x)
{
    int status = HERMITE_OK;
    long double y, f = 0;
    bool integer = std::floor(v) == v;
    if (x == 0) {
        if (integer && std::fmod(v, 2.0) == 1) {
            y = 0;
        } else {
            y = std::cos(0.5 * v * pi);
            f = do_log_gamma(0.5 * v + 0.5) + 0.5 * v * ln2 - 0.5 * do_log_ext(pi);
        }
    } else if (integer) {
        y = do_hermite_poly((int)v, x);
    } else if (x > kSwitch) {
        y = do_hermite_asymptotic(v, x, &status);
    } else {
        y = do_hermite_kummer(v, x, &status);
    }
    const char *word = status == HERMITE_ERROR ? SZ_ERROR : status ? SZ_NOT_CONVERGED : nullptr;
    do_write_result(szResult, word, y, LOG10_EXT_TIMES_LOG10E, f);
}
