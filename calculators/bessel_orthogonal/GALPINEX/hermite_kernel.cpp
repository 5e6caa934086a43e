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
// Next to a zero of He_v these sums cancel: the polynomial's terms (with
// coefficients good to about 1e-14) far above the value, the two halves of
// the Kummer form against each other (each series stopped at terms below
// 1e-10), the asymptotic series within itself; and at x = 0
// the cosine next to an odd order. Each 80-bit value therefore comes with
// an estimate of its error against the function of the decimals typed (the
// roundings, the doubles against their decimals, the stops, the double
// coefficients and sines); where that passes 1e-10 of the value the same
// sum is formed again from the decimals (hermite_precise.h): the polynomial
// exactly as a fraction (GMP), the Kummer form and the asymptotic series
// (to its smallest term) at a higher working precision (MPFR, with its pi
// and gamma function), the cosine at 128 bits.
//
// Domain: 0 <= v <= 20, 0 <= x <= 100. Within it no series overflows or
// runs out of its 1000 terms (the Kummer series need about a hundred at
// z = 19.845, the asymptotic one a few dozen).
//
// Accuracy against mpmath 2^(-v/2) hermite(v, x/sqrt(2)) at the decimals
// typed, measured over 0 <= v <= 20, 0 <= x <= 100 (random points, both
// sides of 6.3, x next to zeros, orders next to an integer, x = 0;
// tests/programs/GALPINEX/scripts/accuracy.table and near_zeros.table):
// within 1e-10 relative beyond the rounding of the seventh printed digit
// (worst measured 7.2e-11 over 26,000 points, an 80-bit Kummer form just
// within its estimate's bound).
#include "hermite_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "hermite_precise.h"
#include "input.h"
#include "numeric.h"
#include "result_output.h"
#include "small_term_series.h"

namespace {

const double pi = 3.141592653589793;
const double ln2 = 0.693147180559945286;
const long double kBound = 1e-10;
const double kSwitch = 6.3;
const int kMaxTerms = 1000;

// An 80-bit value is taken where its estimated error is within this share
// of it; else the same sum is formed again exactly or at a higher working
// precision (hermite_precise.h).
const long double kRetryBound = 1e-10;
// Units of the last place: 2^-64 (80 bits) and 2^-53 (double).
const long double kUnit80 = std::ldexp(1.0, -64);
const long double kUnit53 = std::ldexp(1.0, -53);
// The relative error of a polynomial coefficient formed as exp of a sum of
// library logarithms in double (up to 1e-14 at n = 20; a wide margin).
const long double kCoefError = 1e-13;
// The relative error of a half of the Kummer form beside its series: the
// gamma function as exp of do_log_gamma, sqrt(2) in double, the products.
const long double kHalfError = 1e-14;

// The relative difference of a double and the decimal it stands for.
long double typed_error(double t)
{
    if (t == 0)
        return 0;
    return std::fabs((do_decimal_difference(t, 0) - (long double)t) / t);
}

// The 80-bit polynomial's estimated error: each term c_k x^k off by the
// coefficient's error, k times x's own against its decimal, and the
// roundings of Horner's rule.
long double poly_error(int n, double x)
{
    const long double dx = typed_error(x);
    long double err = 0;
    const long double lx = x;
    for (int j = 0; 2 * j <= n; j++) {
        const long double c = (long double)do_binomial_coef(n, 2 * j) * do_odd_double_factorial(j);
        const int k = n - 2 * j;
        err += c * std::pow(lx, k) * (kCoefError + k * dx + 2 * (n + 1) * kUnit80);
    }
    return err;
}

// M(a, b, z) by do_kummer_series with the estimate of its absolute error
// against the series of the decimals typed: each term carries the relative
// error of the one before plus its factor's own (4 roundings in double, 1 in
// 80 bits, z's against its decimal dz, and the numerator's shift da, the
// typed v's and the double 1 - v's, over |a + i - 1|); the sum adds them,
// one rounding of at most the terms' magnitudes per addition, and the rest
// after the stop (past the last sign change every later ratio is below
// q = z / (i + 1): the rest is below |T_i| q / (1 - q); before that, or
// with q >= 1, unbounded).
long double kummer_80(double a, double b, double z, long double da, long double dz, int *status, long double *error)
{
    long double magnitude = 1, carried = 0, term_errors = 0, last_term = 1;
    int last = 0;
    const long double sum = do_sum_small_terms(
        [&](int i, long double term) {
            term = ((a + (i - 1)) / (b + (i - 1))) * (z / i) * term;
            carried += 4 * kUnit53 + kUnit80 + dz + da / std::fabs((long double)a + (i - 1));
            term_errors += std::fabs(term) * carried;
            magnitude += std::fabs(term);
            last = i;
            last_term = term;
            return term;
        },
        status);
    const long double q = (long double)z / (last + 1);
    const long double rest = a + last > 0 && q < 1 ? std::fabs(last_term) * q / (1 - q) : INFINITY;
    *error = term_errors + magnitude * (last + 1) * kUnit80 + rest;
    return sum;
}

// The absolute error of the library sine of the double argument
// factor * pi (factor rounded in double) against sin of the decimal's
// argument: the argument's roundings and pi's, v's against its decimal
// (dv pi / 2), and the sine's own.
long double sine_error(double factor, long double dv)
{
    return std::fabs(factor * pi) * 3 * kUnit53 + dv * (pi / 2) + 2 * kUnit53;
}

// He_v(x) from the two Kummer series in 80 bits (do_hermite_kummer's
// steps), with the estimate of its error.
long double kummer_form_80(double v, double x, int *status, long double *error)
{
    const long double dv = std::fabs(do_decimal_difference(v, 0) - (long double)v);
    const long double dx = typed_error(x);
    double z = 0.5 * x * x;
    const long double dz = kUnit53 + 2 * dx;
    long double e1, e2;
    long double m1 = kummer_80(-0.5 * v, 0.5, z, dv / 2, dz, status, &e1);
    if (*status)
        return 0;
    long double m2 = kummer_80((1 - v) * 0.5, 1.5, z, dv / 2 + std::fabs(1 - v) * kUnit53, dz, status, &e2);
    if (*status)
        return 0;
    const long double g1 = do_exp_ext(do_log_gamma((1 + v) * 0.5)), g2 = do_exp_ext(do_log_gamma((2 + v) * 0.5));
    const long double sin1 = std::sin((1 - v) * 0.5 * pi), sin2 = std::sin(-0.5 * v * pi);
    const long double root2x = (long double)x * std::sqrt(2.0);
    const long double s1 = m1 * g1 * sin1;
    const long double s2 = m2 * g2 * sin2 * x * std::sqrt(2.0);
    const long double e_half1 = std::fabs(g1 * sin1) * e1 + std::fabs(m1 * g1) * sine_error((1 - v) * 0.5, dv) +
                                std::fabs(s1) * kHalfError;
    const long double e_half2 = std::fabs(g2 * sin2 * root2x) * e2 +
                                std::fabs(m2 * g2 * root2x) * sine_error(-0.5 * v, dv) +
                                std::fabs(s2) * (kHalfError + dx);
    *error = (e_half1 + e_half2) / std::fabs(s1 - s2);
    return (s1 - s2) * do_exp_ext((v * ln2 - do_log_ext(pi)) * 0.5);
}

// do_hermite_asymptotic's steps with the estimate of the sum's error
// against the series of the decimals typed (as kummer_80: the factors'
// roundings, 2 dx for x^2, dv over |v - k| for each factor v - k), the rest
// taken as the first omitted term.
long double asymptotic_80(double v, double x, int *status, long double *error)
{
    const long double lv = v, lx = x;
    const long double dv = std::fabs(do_decimal_difference(v, 0) - lv);
    const long double dx = typed_error(x);
    long double term = 1, sum = 1, previous = 1, magnitude = 1, carried = 0, term_errors = 0;
    for (int i = 1; i <= kMaxTerms; i++) {
        term = term * ((lv - (2 * i - 2)) * (lv - (2 * i - 1))) / ((-2 * i * lx) * lx);
        if (!std::isfinite(term)) {
            *status = HERMITE_ERROR;
            return 0;
        }
        sum += term;
        carried += 6 * kUnit80 + 2 * dx + dv / std::fabs(lv - (2 * i - 2)) + dv / std::fabs(lv - (2 * i - 1));
        term_errors += std::fabs(term) * carried;
        magnitude += std::fabs(term);
        long double A = std::fabs(sum);
        if (-kBound * A <= previous && previous <= kBound * A && -kBound * A <= term && term <= kBound * A) {
            const long double next = term * ((lv - 2 * i) * (lv - (2 * i + 1))) / ((-2 * (i + 1) * lx) * lx);
            *error = (term_errors + magnitude * (i + 1) * kUnit80 + std::fabs(next)) / A;
            return do_exp_ext(lv * do_log_ext(lx)) * sum;
        }
        previous = term;
    }
    *status = HERMITE_NOT_CONVERGED;
    return 0;
}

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

long double do_hermite_value(double v, double x, int *status)
{
    long double relative_error, precise;
    if (std::floor(v) == v) {
        const int n = (int)v;
        const long double p = do_hermite_poly(n, x);
        if (poly_error(n, x) > kRetryBound * std::fabs(p))
            return do_hermite_poly_exact(n, x);
        return p;
    }
    if (x > kSwitch) {
        const long double y = asymptotic_80(v, x, status, &relative_error);
        if (*status || !(relative_error > kRetryBound))
            return y;
        return do_hermite_asymptotic_precise(v, x, &precise) ? precise : y;
    }
    const long double y = kummer_form_80(v, x, status, &relative_error);
    if (*status || !(relative_error > kRetryBound))
        return y;
    return do_hermite_kummer_precise(v, x, &precise) ? precise : y;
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
            // Next to an odd order the cosine passes zero: its argument's
            // roundings and v's against its decimal can then pass 1e-10 of
            // it, and it is taken again from the decimal.
            const long double dv = std::fabs(do_decimal_difference(v, 0) - (long double)v);
            if (sine_error(0.5 * v, dv) > kRetryBound * std::fabs(y))
                y = do_cos_half_pi_precise(v);
            f = do_log_gamma(0.5 * v + 0.5) + 0.5 * v * ln2 - 0.5 * do_log_ext(pi);
        }
    } else {
        y = do_hermite_value(v, x, &status);
    }
    const char *word = status == HERMITE_ERROR ? SZ_ERROR : status ? SZ_NOT_CONVERGED : nullptr;
    do_write_result(szResult, word, y, LOG10_EXT_TIMES_LOG10E, f);
}
