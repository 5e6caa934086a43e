// The Hurwitz zeta function and its derivative at a working precision
// above 80 bits
//
// Formula:
//   Z(x, a)     = sum_{n=0}^inf (n + a)^-x,
//   dZ(x, a)/dx = -sum_{n=0}^inf ln(n + a) (n + a)^-x,
//   dZ(0, a)/dx = ln Gamma(a) - ln(2 pi)/2.
//
// Method: the 80-bit routes' sums (hurwitz_zeta.h, hurwitz_kernel.cpp),
// term by term, at P bits (MPFR through Boost.Multiprecision): x and a are
// the decimals they stand for (units of 1e-12, do_decimal12_of_double), so
// that x - 1 and 1 - x - a are exact before one rounding to P bits; 32
// direct terms (a + n)^-x (and -ln(a + n) (a + n)^-x), each by MPFR's
// logarithm and exponential; the tail at N = a + 32: N^-x / 2 and the
// integral term N^(1-x)/(x - 1) (their derivatives), next to the pole
// (|x - 1| <= 1/2) Z taking a^-x + N^(1-x)/(x - 1) as
// (d - a)/(a d) + expm1(d ln a)/a - expm1(d ln N)/d with d = 1 - x; then
// the Euler-Maclaurin terms with B_2k as exact fractions rounded to P bits
// (bernoulli_precise.h) until a term falls below 2^-P of the sum's pieces
// (at most to B_200, else no value). At x = 0 the derivative is MPFR's
// ln Gamma(a) less ln(2 pi)/2 from MPFR's pi.
//
// Next to a zero the value is a small difference of pieces (the direct
// terms, the pole's terms) of up to about 30 (and much more next to the
// pole with a small), so it keeps the bits of P less log2 of their sum's
// ratio to it. P starts at 128 and is raised until 64 units of the last
// place of that sum are within 2^-67 (about 7e-21) of the value.
//
// Domain: 0 < x <= 100, x != 1, 0 < a <= 10; at x = 0 the derivative only.
#include "hurwitz_precise.h"

#include <cmath>

#include "bernoulli_precise.h"
#include "input.h"
#include "rising_precision.h"

namespace {

using real = precise_real;

// The point (x, a) at the current precision with x - 1 and 1 - x - a
// exact but for one rounding each.
struct precise_point {
    real x, a, xm1, dma;
};

precise_point point_of(double xd, double ad)
{
    precise_point p;
    long long ux, ua;
    if (do_decimal12_of_double(xd, &ux) && do_decimal12_of_double(ad, &ua)) {
        const long long one = 1000000000000LL;
        const real unit = real(one);
        p.x = real(ux) / unit;
        p.a = real(ua) / unit;
        p.xm1 = real(ux - one) / unit;
        p.dma = real(one - ux - ua) / unit;
        return p;
    }
    p.x = real(xd);
    p.a = real(ad);
    p.xm1 = p.x - 1;
    p.dma = 1 - p.x - p.a;
    return p;
}

struct precise_sum {
    real value;
    double loss;  // log2 of 64 times the pieces over |value|; < 0: no value
};

double loss_of(const real &pieces, const real &value)
{
    if (value == 0)
        return 1e9;
    return (double)boost::multiprecision::log2(64 * pieces / abs(value));
}

// The tail's coefficient step, as the 80-bit do_hurwitz_tail_step.
real tail_step(const real &u, const real &x, const real &N, int k)
{
    return u * (x + 2 * k - 3) * (x + 2 * k - 2) / (N * N * (2 * k - 1) * (2 * k));
}

precise_sum zeta_at(double xd, double ad, int bits)
{
    const precise_point p = point_of(xd, ad);
    const real N = p.a + 32;
    const real lnN = boost::multiprecision::log(N);
    const real E = boost::multiprecision::exp(-lnN * p.x);
    const bool bNearPole = abs(p.xm1) <= real(0.5);
    real S = 0, pieces = 0;
    for (int n = bNearPole ? 1 : 0; n <= 31; n++) {
        const real t = boost::multiprecision::exp(-boost::multiprecision::log(p.a + n) * p.x);
        S += t;
        pieces += t;
    }
    S += E / 2;
    pieces += E / 2;
    if (bNearPole) {
        const real d = -p.xm1;
        const real p1 = p.dma / (p.a * d);
        const real p2 = boost::multiprecision::expm1(d * boost::multiprecision::log(p.a)) / p.a;
        const real p3 = boost::multiprecision::expm1(d * lnN) / d;
        S += p1 + p2 - p3;
        pieces += abs(p1) + abs(p2) + abs(p3);
    } else {
        const real I = N * E / p.xm1;
        S += I;
        pieces += abs(I);
    }
    const real eps = boost::multiprecision::ldexp(real(1), -bits);
    real u = p.x * E / N / 2;
    S += u * do_bernoulli_precise(2);
    for (int k = 2; k <= 100; k++) {
        u = tail_step(u, p.x, N, k);
        const real T = u * do_bernoulli_precise(2 * k);
        if (abs(T) < eps * pieces)
            return {S, loss_of(pieces, S)};
        S += T;
    }
    return {S, -1};
}

precise_sum deriv_at(double xd, double ad, int bits)
{
    const precise_point p = point_of(xd, ad);
    real S = 0, pieces = 0;
    for (int n = 0; n <= 31; n++) {
        const real L = boost::multiprecision::log(p.a + n);
        const real t = -L * boost::multiprecision::exp(-L * p.x);
        S += t;
        pieces += abs(t);
    }
    const real N = p.a + 32;
    const real m = boost::multiprecision::log(N);
    const real E = boost::multiprecision::exp(-m * p.x);
    const real t1 = m * E / 2, t2 = m * N * E / p.xm1, t3 = N * E / (p.xm1 * p.xm1);
    S -= t1 + t2 + t3;
    pieces += abs(t1) + abs(t2) + abs(t3);
    real u = p.x * E / N / 2;
    real W = u * do_bernoulli_precise(2);
    const real T1 = W / p.x - m * W;
    S += T1;
    pieces += abs(T1);
    const real eps = boost::multiprecision::ldexp(real(1), -bits);
    for (int k = 2; k <= 100; k++) {
        u = tail_step(u, p.x, N, k);
        W = u * do_bernoulli_precise(2 * k);
        real D = 0;
        for (int i = 0; i <= 2 * k - 2; i++)
            D += W / (p.x + i);
        const real T = D - m * W;
        if (abs(T) < eps * pieces)
            return {S, loss_of(pieces, S)};
        S += T;
    }
    return {S, -1};
}

precise_sum deriv_at_0(double ad)
{
    const precise_point p = point_of(0, ad);
    real lg, pi;
    mpfr_lngamma(lg.backend().data(), p.a.backend().data(), MPFR_RNDN);
    mpfr_const_pi(pi.backend().data(), MPFR_RNDN);
    const real half_ln_2pi = boost::multiprecision::log(2 * pi) / 2;
    const real v = lg - half_ln_2pi;
    return {v, loss_of(abs(lg) + half_ln_2pi, v)};
}

template <class Sum>
bool at_rising_precision(Sum sum, long double *value)
{
    long double v = 0;
    const bool ok = do_at_rising_precision(hurwitz_precise_max_bits, [&](int bits) {
        const precise_sum s = sum(bits);
        v = s.value.template convert_to<long double>();
        return s.loss;
    });
    if (ok)
        *value = v;
    return ok;
}

}  // namespace

bool do_hurwitz_zeta_precise(double x, double a, long double *value)
{
    return at_rising_precision([&](int bits) { return zeta_at(x, a, bits); }, value);
}

bool do_hurwitz_zeta_deriv_precise(double x, double a, long double *value)
{
    return at_rising_precision([&](int bits) { return deriv_at(x, a, bits); }, value);
}

bool do_hurwitz_deriv_at_0_precise(double a, long double *value)
{
    return at_rising_precision([&](int) { return deriv_at_0(a); }, value);
}
