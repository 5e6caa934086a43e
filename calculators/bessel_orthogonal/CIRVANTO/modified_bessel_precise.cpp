// I of a negative non-integer order and K by the recursion method at a
// higher working precision
//
// Formulas (those of the 80-bit kernel, modified_bessel_kernel.cpp):
//   Miller's backward recurrence F(n-1) = 2 (n + mu)/x F(n) + F(n+1),
//   F(start+1) = 0, F(start) = 1, over the orders mu + n, normalised by
//   e^x = I_0 + 2 sum_k I_k (mu = 0) or by Gegenbauer's
//   sum_k (mu + k) Gamma(2mu + k)/(k! Gamma(2mu)) I_(mu+k) = e^x (x/2)^mu / Gamma(mu),
//   the weights by their own recurrence g(k+1) = g(k) (2mu + k)/(k + 1);
//   I_-a from I_w, I_(w+1), w = 1 - frac a, by floor(a) + 1 steps of
//   I_(u-1) = 2u/x I_u + I_(u+1);
//   K_0 = 2 sum_k I_2k/k - (ln(x/2) + gamma) I_0,
//   K_1 = (ln(x/2) + gamma - 1) I_1 - sum_j (2j + 1) I_(2j+1)/(j (j + 1)) + I_0/x,
//   K_(i+1) = 2i/x K_i + K_(i-1);
//   K_a = pi (I_-a - I_a) / (2 sin a pi).
//
// Why: the recurrence towards -a carries the start errors of I_w and
// I_(w+1) into the order -a magnified by about e^(2x)/|sin a pi| (the
// value is mostly (2/pi) sin(a pi) K_a, the start values mostly I_w); next
// to a zero of I_-a the value is the difference of I_a and that term; the
// K_0 and K_1 series are differences of terms of the size of I_0 e^(2x)
// times the value; and I_-a - I_a cancels where sin(a pi) K_a is small
// beside I_a. The 80-bit kernel estimates what it lost and calls these
// where that passes what the seven digits need.
//
// Method: the order and x are the decimals they stand for
// (do_decimal12_of_double), so frac a, w and the distance d of a to its
// nearest integer m are exact before one rounding to P bits; sin a pi is
// (-1)^m sin(d pi); pi, gamma, the logarithm, e^x and Gamma(mu) are MPFR's
// at P bits. The run starts at ceil(x) + 100 + ceil(20 x^(1/3)), made even.
//
// The estimated error: every term within (start + 64) units of 2^-P of
// itself; the recurrence's error carried along in absolute values (the
// same steps with |2u/x|), plus x's rounding times |dI/dx|; the series'
// and the reflection's error the sum of the absolute values of their
// terms. P starts at 128 bits and is raised to the estimate's loss plus 80
// until the estimate is within 2^-67 (about 7e-21) of the value.
#include "modified_bessel_precise.h"

#include <mpfr.h>

#include <cmath>
#include <vector>

#include "bessel_precise.h"
#include "input.h"
#include "rising_precision.h"

namespace {

using real = precise_real;

double loss_of(const real &error_units, const real &value)
{
    if (value == 0)
        return 1e9;
    return (double)boost::multiprecision::log2(error_units / abs(value));
}

// I_(mu+n0)(x) and I_(mu+n0+1)(x), 0 < mu < 1, from one Miller run.
void miller_i(const real &mu, long long n0, const real &x, int start, real *i, real *i_next)
{
    std::vector<real> f(start + 2);
    f[start + 1] = 0;
    f[start] = 1;
    for (int n = start; n > 0; n--)
        f[n - 1] = 2 * (n + mu) / x * f[n] + f[n + 1];
    real weight = 1, sum = 0;  // Gamma(2mu + k)/(k! Gamma(2mu))
    for (int k = 0; k <= start; k++) {
        sum += (mu + k) * weight * f[k];
        weight = weight * (2 * mu + k) / (k + 1);
    }
    real gamma_mu;
    mpfr_gamma(gamma_mu.backend().data(), mu.backend().data(), MPFR_RNDN);
    const real scale = exp(x) * pow(x / 2, mu) / (gamma_mu * sum);
    *i = f[n0] * scale;
    *i_next = f[n0 + 1] * scale;
}

// I_-a(x) and the bound of its error in units of 2^-P (|I_-a| times the
// (start + 64) units of the terms, carried along).
void i_negative(const bessel_order_parts &p, const real &x, int start, real *value, real *error_units)
{
    real pw, qw;  // I_w, I_(w+1)
    const real &w = p.frac_rest;
    miller_i(w, 0, x, start, &pw, &qw);
    // The errors in units of 2^-P: the start values' own, then each step's
    // carried in absolute values plus its rounding.
    real pe = (start + 64) * abs(pw), qe = (start + 64) * abs(qw);
    for (long long i = 0; i <= p.n; i++) {
        const real c = 2 * (w - i) / x;
        const real r = c * pw + qw;
        const real re = abs(c) * pe + qe + 2 * (abs(c * pw) + abs(qw));
        qw = pw;
        pw = r;
        qe = pe;
        pe = re;
    }
    *value = pw;
    // x's rounding moves I_-a by its slope I_(-a+1) - (a/x) I_-a times x 2^-P.
    const real a = p.n + p.frac;
    *error_units = pe + x * abs(qw) + a * abs(pw);
}

}  // namespace

bool do_bessel_i_negative_precise(double v, double x, long double *value)
{
    long double out = 0;
    const bool ok = do_at_rising_precision(modified_bessel_precise_max_bits, [&](int) {
        const bessel_order_parts p = do_bessel_order_parts(std::fabs(v));
        const int start = do_bessel_miller_start(x);
        real i, error_units;
        i_negative(p, do_precise_decimal_value(x), start, &i, &error_units);
        out = i.convert_to<long double>();
        return loss_of(error_units, i);
    });
    if (ok)
        *value = out;
    return ok;
}

bool do_bessel_k_integer_precise(double n, double xd, long double *value)
{
    long double out = 0;
    const int order = (int)std::fabs(n);
    const bool ok = do_at_rising_precision(modified_bessel_precise_max_bits, [&](int) {
        const real x = do_precise_decimal_value(xd);
        const int start = do_bessel_miller_start(xd);
        std::vector<real> f(start + 2);
        f[start + 1] = 0;
        f[start] = 1;
        for (int k = start; k > 0; k--)
            f[k - 1] = 2 * k / x * f[k] + f[k + 1];
        real sum = f[0], t = 0, u = 0;
        for (int k = 1; k <= start; k++)
            sum += 2 * f[k];
        for (int k = 1; 2 * k <= start; k++)
            t += f[2 * k] / k;
        for (int j = 1; 2 * j + 1 <= start; j++)
            u += (2 * j + 1) * f[2 * j + 1] / (j * (j + 1));
        const real scale = exp(x) / sum;
        const real i0 = f[0] * scale, i1 = f[1] * scale;
        t *= scale;
        u *= scale;
        real euler;
        mpfr_const_euler(euler.backend().data(), MPFR_RNDN);
        const real l = log(x / 2) + euler;
        const real k0 = 2 * t - l * i0;
        const real k1 = (l - 1) * i1 - u + i0 / x;
        const double loss0 = loss_of((start + 64) * (2 * abs(t) + abs(l * i0)), k0);
        const double loss1 = loss_of((start + 64) * (abs((l - 1) * i1) + abs(u) + abs(i0 / x)), k1);
        if (order == 0) {
            out = k0.convert_to<long double>();
            return loss0;
        }
        real prev = k0, cur = k1;
        for (int i = 1; i < order; i++) {
            const real next = 2 * i / x * cur + prev;
            prev = cur;
            cur = next;
        }
        out = cur.convert_to<long double>();
        return std::max(loss0, loss1);
    });
    if (ok)
        *value = out;
    return ok;
}

bool do_bessel_k_nonint_precise(double v, double xd, long double *value)
{
    long double out = 0;
    const bool ok = do_at_rising_precision(modified_bessel_precise_max_bits, [&](int) {
        const bessel_order_parts p = do_bessel_order_parts(std::fabs(v));
        const real x = do_precise_decimal_value(xd);
        const int start = do_bessel_miller_start(xd);
        real i_a, i_a_next;
        miller_i(p.frac, p.n, x, start, &i_a, &i_a_next);
        real i_minus, error_units;
        i_negative(p, x, start, &i_minus, &error_units);
        // sin a pi = (-1)^m sin(d pi), d = a - m for the nearest integer m.
        const long long m = p.over_half ? p.n + 1 : p.n;
        const real d = p.over_half ? real(-p.frac_rest) : p.frac;
        const real pi = do_precise_pi();
        const real s = (m % 2 ? -1 : 1) * sin(d * pi);
        const real difference = i_minus - i_a;
        out = (pi * difference / (2 * s)).convert_to<long double>();
        return loss_of(error_units + (start + 64) * abs(i_a) + x * abs(i_a_next) + (p.n + p.frac) * abs(i_a), difference);
    });
    if (ok)
        *value = out;
    return ok;
}
