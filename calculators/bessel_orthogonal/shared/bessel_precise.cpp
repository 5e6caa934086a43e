// N_v(x) of a non-integer order at a higher working precision
//
// The reflection formula N_v = (J_v cos v pi - J_-v) / sin v pi divides the
// error of the two J values by sin v pi and, next to a zero of N_v, loses
// the ratio of their size to the value as well. Where the 80-bit estimate
// says that this passes the readme's bound (LUMBRISK's N, TORMIVEX's zeros
// of N), the same recurrences run again here at P bits (MPFR through
// Boost.Multiprecision):
//
// The order and x are the decimals they stand for (do_decimal12_of_double,
// units of 1e-12), so a = |v|, its fractional part mu, w = 1 - mu and the
// distance d of a to its nearest integer m are exact before one rounding
// to P bits. Miller's backward recurrence
//   F(n-1) = 2 (n + mu)/x F(n) - F(n+1),  F(start+1) = 0, F(start) = 1,
// over the orders mu + n from start = ceil(x) + 100 + ceil(20 x^(1/3)),
// made even (past the turning point J falls off over about x^(1/3)
// orders; this start leaves less than 1e-60 of the value), normalised by
// sum_k (mu + 2k) Gamma(mu + k)/k! J_(mu+2k)(x) = (x/2)^mu with the
// weights by their own recurrence Gamma(mu + k + 1)/(k + 1)! =
// Gamma(mu + k)/k! (mu + k)/(k + 1) from Gamma(mu); gives J_a. The same
// run of the orders w + n gives J_w and J_(w+1), and floor(a) + 1 steps of
// J_(u-1) = 2u/x J_u - J_(u+1) take them to J_-a. sin v pi and cos v pi are
// (-1)^m sin(d pi) and (-1)^m cos(d pi) with pi at P bits (cos 0 for a
// half-integer order, as in the 80-bit route).
//
// The estimated error: each J within (start + 64) units of P bits of the
// size of the values around it, J_a and J_-a of the local amplitude
// sqrt(J_a^2 + N_a^2) + |J_-a|, divided by |sin v pi|. P starts at 128 and
// is raised to the bits that estimate loses plus 80 until the estimate is
// within 2^-67 (about 7e-21) of the value.
#include "bessel_precise.h"

#include <mpfr.h>

#include <cmath>
#include <vector>

#include "input.h"
#include "rising_precision.h"

namespace {

using real = precise_real;

// J_(mu+n0)(x) and J_(mu+n0+1)(x), 0 < mu < 1, by one Miller run.
void miller(const real &mu, int n0, const real &x, int start, real *j, real *j_next)
{
    std::vector<real> f(start + 2);
    f[start + 1] = 0;
    f[start] = 1;
    for (int n = start; n > 0; n--)
        f[n - 1] = 2 * (n + mu) / x * f[n] - f[n + 1];
    real gamma_mu;
    mpfr_gamma(gamma_mu.backend().data(), mu.backend().data(), MPFR_RNDN);
    real weight = gamma_mu, sum = 0;
    for (int k = 0; 2 * k <= start; k++) {
        sum += (mu + 2 * k) * weight * f[2 * k];
        weight = weight * (mu + k) / (k + 1);
    }
    const real scale = pow(x / 2, mu) / sum;
    *j = f[n0] * scale;
    *j_next = f[n0 + 1] * scale;
}

struct precise_n {
    real value;
    real j_a, j_minus_a;
    double loss;  // log2 of the estimated error over |value|, in units of 2^-P
};

// J_a and J_-a of a = |v| at the current precision.
void j_pair(const bessel_order_parts &p, const real &x, int start, real *j_a, real *j_minus_a)
{
    real next;
    miller(p.frac, (int)p.n, x, start, j_a, &next);
    real pw, qw;  // J_w, J_(w+1)
    miller(p.frac_rest, 0, x, start, &pw, &qw);
    const real w = p.frac_rest;
    for (long long i = 0; i <= p.n; i++) {
        real r = 2 * (w - i) / x * pw - qw;
        qw = pw;
        pw = r;
    }
    *j_minus_a = pw;
}

precise_n n_at_precision(double v, double xd)
{
    const bessel_order_parts p = do_bessel_order_parts(std::fabs(v));
    const real x = do_precise_decimal_value(xd);
    const int start = do_bessel_miller_start(xd);
    precise_n out;
    j_pair(p, x, start, &out.j_a, &out.j_minus_a);
    // sin a pi and cos a pi from the distance d to the nearest integer m.
    const real pi = do_precise_pi();
    const long long m = p.over_half ? p.n + 1 : p.n;
    const real d = p.over_half ? real(-p.frac_rest) : p.frac;
    const int sign = m % 2 ? -1 : 1;
    const real s = sign * sin(d * pi);
    const real c = p.half ? real(0) : real(sign * cos(d * pi));
    out.value = v > 0 ? (out.j_a * c - out.j_minus_a) / s : (out.j_a - out.j_minus_a * c) / s;
    const real amplitude = sqrt(out.j_a * out.j_a + out.value * out.value) + abs(out.j_minus_a);
    if (out.value == 0) {
        out.loss = 1e9;
        return out;
    }
    out.loss = (double)boost::multiprecision::log2(amplitude * (start + 64) / (abs(s) * abs(out.value)));
    return out;
}

}  // namespace

bessel_order_parts do_bessel_order_parts(double a)
{
    const long long unit = 1000000000000LL;  // do_decimal12_of_double's 1e-12
    bessel_order_parts p;
    long long scaled;
    if (do_decimal12_of_double(a, &scaled) && scaled >= 0) {
        p.n = scaled / unit;
        const long long r = scaled % unit;
        p.frac = precise_real(r) / precise_real(unit);
        p.frac_rest = precise_real(unit - r) / precise_real(unit);
        p.over_half = 2 * r > unit;
        p.half = 2 * r == unit;
        return p;
    }
    const double fl = std::floor(a);
    p.n = (long long)fl;
    p.frac = precise_real(a) - precise_real(fl);  // exact: the double's own digits
    p.frac_rest = 1 - p.frac;
    p.over_half = p.frac > precise_real(0.5);
    p.half = p.frac == precise_real(0.5);
    return p;
}

int do_bessel_miller_start(double x)
{
    int n = (int)std::ceil(x) + 100 + (int)std::ceil(20 * std::cbrt(x));
    return n % 2 ? n + 1 : n;
}

bool do_bessel_n_precise(double v, double x, long double *value)
{
    long double n_value = 0;
    const bool ok = do_at_rising_precision(bessel_precise_max_bits, [&](int) {
        const precise_n n = n_at_precision(v, x);
        n_value = n.value.convert_to<long double>();
        return n.loss;
    });
    if (ok)
        *value = n_value;
    return ok;
}
