// The Kelvin functions at a higher working precision (MPFR through
// Boost.Multiprecision, shell/rising_precision.h).
//
// v and x are the decimals they stand for (do_precise_decimal), rounded
// once to the working precision P; pi, sqrt 2, the gamma function, exp,
// log, sin and cos are MPFR's at P bits.
//
// ber + i bei: the ascending series
//   (x/2)^v e^(3 v pi i / 4) S(v),  S(mu) = sum_k (i q)^k / (k! Gamma(mu + k + 1)),
// q = x^2/4, each term from the one before. Its terms grow to about
// e^x / x while the value is about e^(x / sqrt 2) / sqrt(2 pi x), and next
// to a zero of ber or bei the value is smaller still. The estimated error:
// each term within (4k + 2) units of P bits of itself, the rotation, the
// power and 1/Gamma within a few units of the modulus, and the inputs'
// rounding to P bits worth (x + v (|ln(x/2)| + ln(v + q + 2) + 2) + 16)
// units of the modulus.
//
// ker + i kei = e^(-v pi i / 2) K_v(x e^(pi i / 4)), from the ascending
// series of I_v (the same sums S, about as cheap as ber and bei, against
// the 10001 points of an integral):
// - a non-integer order: K_v = (pi / (2 sin v pi)) (I_-v - I_v), so
//   ker + i kei = (pi / (2 sin v pi)) ((x/2)^-v e^(-3 v pi i / 4) S(-v)
//                 - (x/2)^v e^(-v pi i / 4) S(v));
//   the two parts cancel to the value, by about e^(-x (1 + 1/sqrt 2)) and
//   by sin v pi next to an integer order (2^-23 at an order of seven
//   places);
// - an integer order n: the series with logarithmic terms (as the kernel's
//   own below x = 0.01), with ber_n and bei_n from S(n), the finite sum of
//   the negative powers and the psi sum, MPFR's Euler constant.
// The estimated error: each term within (4k + 2) units of itself (the psi
// sum's (4k + 2n + 8)), a few units of each part from the powers, the
// rotations, 1/Gamma and the logarithm, and the inputs' rounding as above.
// The cancellation is measured: the estimate against the value asks for
// the precision.
//
// P starts at 128 bits and is raised (do_at_rising_precision) until the
// estimate leaves 67 bits of each value asked for, up to 2048.
#include "kelvin_precise.h"

#include <mpfr.h>

#include <cmath>

#include "rising_precision.h"

namespace {

using real = precise_real;

const int max_bits = 2048;

// The bits lost: log2 of the estimated error, in units of 2^-bits, over
// the smaller of the values asked for; negative where one asked for is 0.
double bits_lost(const real &err_units, bool need_a, const real &a, bool need_b, const real &b)
{
    real smallest = -1;
    if (need_a)
        smallest = abs(a);
    if (need_b && (smallest < 0 || abs(b) < smallest))
        smallest = abs(b);
    if (smallest <= 0)
        return -1;
    const double lost = (double)log2(err_units / smallest);
    return lost > 0 ? lost : 0;
}

// sum_k (i q)^k / (k! Gamma(mu + k + 1)) as re + i im, each term from the
// one before, and the sum of the terms' sizes weighted by their roundings
// ((4k + 2) units of the working precision each). mu > -11.
void ascending_sum(const real &mu, const real &q, const real &unit, real &re, real &im, real &weighted)
{
    real term = 1 / tgamma(mu + 1);
    re = im = weighted = 0;
    for (int k = 0; term != 0; k++) {
        do_add_turned(k, term, re, im);
        weighted += abs(term) * (4 * k + 2);
        // Past the largest term (k > q + |mu|) the rest falls faster than a
        // geometric series of ratio 1/2.
        if (k > q + 11 && abs(term) < unit * unit * (abs(re) + abs(im)))
            break;
        term = term * q / ((k + 1) * (mu + k + 1));
    }
}

// What the inputs' rounding to the working precision can move a value by,
// in its units, relative to the modulus of its pair: x d/dx and v d/dv.
real input_units(const real &vv, const real &xx)
{
    return xx + vv * (abs(log(xx / 2)) + log(vv + xx * xx / 4 + 2) + 2) + 16;
}

// cos(m pi / 4) and sin(m pi / 4), exactly where they are 0 or +-1.
void eighth_turn(int m, const real &root_half, real &c, real &s)
{
    static const int signs[8] = {2, 1, 0, -1, -2, -1, 0, 1};  // 2: +-1, 1: +-root_half
    auto value = [&](int k) -> real {
        const int g = signs[((k % 8) + 8) % 8];
        return g == 2 ? real(1) : g == -2 ? real(-1) : g == 0 ? real(0) : g > 0 ? root_half : real(-root_half);
    };
    c = value(m);
    s = value(m + 6);
}

}  // namespace

bool do_kelvin_ber_bei_precise(double v, double x, bool need_ber, bool need_bei, double &ber, double &bei)
{
    double out_ber = 0, out_bei = 0;
    const bool ok = do_at_rising_precision(max_bits, [&](int bits) -> double {
        const real vv = do_precise_decimal_value(v), xx = do_precise_decimal_value(x);
        const real h = xx / 2, q = h * h;
        const real unit = ldexp(real(1), -bits);
        real re, im, weighted;
        ascending_sum(vv, q, unit, re, im, weighted);
        const real angle = 3 * vv * do_precise_pi() / 4;
        const real c = cos(angle), s = sin(angle);
        const real scale = pow(h, vv);
        const real b = scale * (c * re - s * im);
        const real i = scale * (s * re + c * im);
        const real modulus = scale * sqrt(re * re + im * im);
        out_ber = (double)b;
        out_bei = (double)i;
        return bits_lost(scale * weighted + modulus * input_units(vv, xx), need_ber, b, need_bei, i);
    });
    if (ok) {
        ber = out_ber;
        bei = out_bei;
    }
    return ok;
}

bool do_kelvin_ker_kei_precise(double v, double x, bool need_ker, bool need_kei, double &ker, double &kei)
{
    double out_ker = 0, out_kei = 0;
    const bool integer_order = std::floor(v) == v;
    const bool ok = do_at_rising_precision(max_bits, [&](int bits) -> double {
        const real vv = do_precise_decimal_value(v), xx = do_precise_decimal_value(x);
        const real h = xx / 2, q = h * h;
        const real unit = ldexp(real(1), -bits);
        const real pi = do_precise_pi();
        real k, ki, err;
        if (!integer_order) {
            // (pi / (2 sin v pi)) (h^-v e^(-3 v pi i / 4) S(-v) - h^v e^(-v pi i / 4) S(v)).
            real rm, im_m, wm, rp, im_p, wp;
            ascending_sum(-vv, q, unit, rm, im_m, wm);
            ascending_sum(vv, q, unit, rp, im_p, wp);
            const real lower = pow(h, -vv), upper = pow(h, vv);
            const real c3 = cos(3 * vv * pi / 4), s3 = sin(3 * vv * pi / 4);
            const real c1 = cos(vv * pi / 4), s1 = sin(vv * pi / 4);
            const real ar = lower * (c3 * rm + s3 * im_m), ai = lower * (c3 * im_m - s3 * rm);
            const real br = upper * (c1 * rp + s1 * im_p), bi = upper * (c1 * im_p - s1 * rp);
            const real factor = pi / (2 * sin(vv * pi));
            k = factor * (ar - br);
            ki = factor * (ai - bi);
            // The terms' roundings, and a few units of each part from the
            // powers, the rotations and 1/Gamma.
            err = abs(factor) * (lower * (wm + 16 * sqrt(rm * rm + im_m * im_m)) +
                                 upper * (wp + 16 * sqrt(rp * rp + im_p * im_p)));
        } else {
            // The logarithmic series of an integer order n, as the kernel
            // sums it in 80 bits.
            const int n = (int)v;
            const real root_half = sqrt(real(0.5));
            real re, im, weighted;
            ascending_sum(vv, q, unit, re, im, weighted);
            real c, s;
            eighth_turn(3 * n, root_half, c, s);
            const real hn = pow(h, n);
            const real ber_n = hn * (c * re - s * im), bei_n = hn * (s * re + c * im);
            const real ber_bei_size = hn * (weighted + 16 * sqrt(re * re + im * im));

            // The finite sum of negative powers: (n-k-1)!/k! q^k, k < n.
            real fr = 0, fi = 0, fsize = 0;
            real coef = n > 0 ? tgamma(real(n)) : real(0);
            for (int j = 0; j < n; j++) {
                eighth_turn(3 * n + 2 * j, root_half, c, s);
                fr += coef * c;
                fi += coef * s;
                fsize += coef * (4 * j + 8);
                if (j + 1 < n)
                    coef = coef * q / ((j + 1) * (n - j - 1));
            }

            // The psi sum: (psi(k+1) + psi(n+k+1)) q^k / (k! (n+k)!).
            real euler;
            mpfr_const_euler(euler.backend().data(), MPFR_RNDN);
            real psi_k = -euler, psi_nk = -euler;
            for (int m = 1; m <= n; m++)
                psi_nk += real(1) / m;
            real term = 1 / tgamma(real(n + 1));
            real sr = 0, si = 0, ssize = 0;
            for (int j = 0; term != 0; j++) {
                eighth_turn(3 * n + 2 * j, root_half, c, s);
                const real t = (psi_k + psi_nk) * term;
                sr += t * c;
                si += t * s;
                ssize += abs(t) * (4 * j + 2 * n + 8);
                if (j > q + 11 && abs(t) < unit * unit * (abs(sr) + abs(si)))
                    break;
                term = term * q / ((j + 1) * (n + j + 1));
                psi_k += real(1) / (j + 1);
                psi_nk += real(1) / (n + j + 1);
            }

            const real lower = n > 0 ? pow(h, -n) / 2 : real(0);
            const real upper = hn / 2;
            const real l = log(h), quarter_pi = pi / 4;
            k = lower * fr - l * ber_n + quarter_pi * bei_n + upper * sr;
            ki = -lower * fi - l * bei_n - quarter_pi * ber_n + upper * si;
            err = lower * fsize + (abs(l) + 1) * ber_bei_size + upper * ssize +
                  8 * (abs(l) + 1) * (abs(ber_n) + abs(bei_n));
        }
        const real modulus = sqrt(k * k + ki * ki);
        out_ker = (double)k;
        out_kei = (double)ki;
        return bits_lost(err + modulus * input_units(vv, xx), need_ker, k, need_kei, ki);
    });
    if (ok) {
        ker = out_ker;
        kei = out_kei;
    }
    return ok;
}
