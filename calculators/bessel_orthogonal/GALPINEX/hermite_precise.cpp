// The Hermite function at a higher working precision
//
// Next to a zero of He_v the 80-bit sums lose digits: the polynomial of an
// integer order adds terms far above the value (its coefficients formed in
// double), the two Kummer series of a non-integer order cancel each other
// (and stop at terms below 1e-10 of their own size), and the asymptotic
// series cancels within itself. Where the kernel's estimate says so, the
// same sums are formed again here from the decimals v and x stand for
// (do_precise_decimal; a double without such a decimal as it is):
//
// - an integer order exactly, as a fraction (GMP);
// - the Kummer form
//     He_v(x) = 2^(v/2) / sqrt(pi) [ cos(v pi/2) Gamma((v+1)/2) M(-v/2, 1/2, x^2/2)
//               + sqrt(2) x sin(v pi/2) Gamma(v/2+1) M((1-v)/2, 3/2, x^2/2) ]
//   with MPFR's pi and gamma function at P bits; v = m + d, m the nearest
//   integer, so that cos and sin of v pi/2 come from m mod 4 and d pi/2, and
//   each factor -v/2 + j and (1-v)/2 + j keeps d's digits next to zero
//   (kummer_precise.h);
// - the asymptotic series x^v sum_i (-1)^i v(v-1)...(v-2i+1) / (i! 2^i x^(2i))
//   with the factors v - k formed as (m - k) + d, summed until a term is
//   within 2^-P of the sum or to its smallest term (the series diverges
//   beyond; within x > 6.3 and v <= 20 the smallest term is below 1e-12 of
//   the value even next to a zero).
//
// At x = 0 the closed form's cos(v pi / 2) next to an odd order comes from
// the same split of v, at 128 bits.
//
// P starts at 128 bits and rises (do_at_rising_precision) until the
// rounding estimate, 4 (terms + 2) units of 2^-P of the terms' magnitudes
// (and 16 units of each half of the Kummer form), is within 2^-67 of the
// value.
#include "hermite_precise.h"

#include <mpfr.h>

#include <cmath>

#include "kummer_precise.h"

namespace {

using real = precise_real;

long double to_ext(const real &r)
{
    return mpfr_get_ld(r.backend().data(), MPFR_RNDN);
}

// cos and sin of v pi / 2 = m pi / 2 + d pi / 2 at the current precision.
void cos_sin_half_pi(long m, const real &d, real *c, real *s)
{
    const real pi = do_precise_pi();
    const real cd = cos(d * pi / 2), sd = sin(d * pi / 2);
    switch (((m % 4) + 4) % 4) {
    case 0: *c = cd; *s = sd; break;
    case 1: *c = -sd; *s = cd; break;
    case 2: *c = -cd; *s = -sd; break;
    default: *c = sd; *s = -cd; break;
    }
}

}  // namespace

long double do_cos_half_pi_precise(double v)
{
    const unsigned saved = real::default_precision();
    real::default_precision(45);  // decimal digits: above 128 bits
    const long m = std::lround(v);
    real c, s;
    cos_sin_half_pi(m, do_precise_decimal_value(v, m), &c, &s);
    const long double value = to_ext(c);
    real::default_precision(saved);
    return value;
}

long double do_hermite_poly_exact(int n, double x)
{
    const exact_fraction ex = do_exact_decimal(x);
    // Horner's rule in x^2 from the highest power x^n down, coefficients
    // c_j = (-1)^j n! / ((n - 2j)! j! 2^j), c_j = -c_(j-1) (n-2j+2)(n-2j+1) / (2j).
    const int m = n / 2;
    exact_fraction coef[11];
    coef[0] = 1;
    for (int j = 1; j <= m; j++)
        coef[j] = -coef[j - 1] * ((n - 2 * j + 2) * (n - 2 * j + 1)) / (2 * j);
    const exact_fraction x2 = ex * ex;
    exact_fraction p = coef[0];
    for (int j = 1; j <= m; j++)
        p = p * x2 + coef[j];
    if (n % 2)
        p *= ex;
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_set_q(r, p.backend().data(), MPFR_RNDN);
    const long double value = mpfr_get_ld(r, MPFR_RNDN);
    mpfr_clear(r);
    return value;
}

bool do_hermite_kummer_precise(double v, double x, long double *value)
{
    const long m = std::lround(v);
    long double result = 0;
    const bool ok = do_at_rising_precision(hermite_max_bits, [&](int bits) -> double {
        const real d = do_precise_decimal_value(v, m), xr = do_precise_decimal_value(x, 0);
        const real z = xr * xr / 2;
        kummer_sum s1, s2;
        if (!do_kummer_series_precise(kummer_numerator{-m, 2, d}, real(0.5), z, bits, &s1) ||
            !do_kummer_series_precise(kummer_numerator{1 - m, 2, d}, real(1.5), z, bits, &s2))
            return -1;
        const real pi = do_precise_pi();
        real c, s;
        cos_sin_half_pi(m, d, &c, &s);
        const real vv = m + d;
        const real g1 = tgamma((vv + 1) / 2), g2 = tgamma(vv / 2 + 1);
        const real root2x = sqrt(real(2)) * xr;
        const real h1 = c * g1 * s1.sum, h2 = root2x * s * g2 * s2.sum;
        const real sum = h1 + h2;
        result = to_ext(sum * exp2(vv / 2) / sqrt(pi));
        if (sum == 0)
            return 1e9;
        const real err = abs(c * g1) * s1.magnitude * (4 * (s1.terms + 2)) +
                         abs(root2x * s * g2) * s2.magnitude * (4 * (s2.terms + 2)) + 16 * (abs(h1) + abs(h2));
        return (double)boost::multiprecision::log2((err + abs(sum)) / abs(sum));
    });
    if (ok)
        *value = result;
    return ok;
}

bool do_hermite_asymptotic_precise(double v, double x, long double *value)
{
    const long m = std::lround(v);
    long double result = 0;
    const bool ok = do_at_rising_precision(hermite_max_bits, [&](int bits) -> double {
        const real d = do_precise_decimal_value(v, m), xr = do_precise_decimal_value(x, 0);
        const real x2 = xr * xr;
        const real tiny = ldexp(real(1), -bits);
        real term = 1, sum = 1, magnitude = 1, omitted = 0;
        int i = 1;
        for (;; i++) {
            if (i > 100000)
                return -1;
            const real next = term * ((m - (2 * i - 2)) + d) * ((m - (2 * i - 1)) + d) / (-2 * i * x2);
            if (i > v / 2 + 2 && abs(next) >= abs(term)) {
                omitted = abs(next);  // the smallest term reached: stop before the series grows
                break;
            }
            term = next;
            sum += term;
            magnitude += abs(term);
            if (term == 0 || abs(term) <= tiny * abs(sum))
                break;
        }
        if (sum == 0 || omitted > abs(sum) * real(1e-12))
            return -1;
        result = to_ext(pow(xr, m + d) * sum);
        return (double)boost::multiprecision::log2((magnitude * (4 * (i + 2)) + abs(sum)) / abs(sum));
    });
    if (ok)
        *value = result;
    return ok;
}
