// The Kelvin functions at a higher working precision (MPFR through
// Boost.Multiprecision, shell/rising_precision.h).
//
// v and x are the decimals they stand for (do_precise_decimal), rounded
// once to the working precision P; pi, sqrt 2, the gamma function, exp,
// log, sin and cos are MPFR's at P bits.
//
// ber + i bei: the ascending series
//   (x/2)^v e^(3 v pi i / 4) sum_k (i x^2/4)^k / (k! Gamma(v + k + 1)),
// each term from the one before. Its terms grow to about e^x / x while
// the value is about e^(x / sqrt 2) / sqrt(2 pi x), and next to a zero of
// ber or bei the value is smaller still. The estimated error: each term
// within (4k + 2) units of P bits of itself, the rotation, the power and
// 1/Gamma within a few units of the modulus, and the inputs' rounding to
// P bits worth (x + v (|ln(x/2)| + ln(v + q + 2)) + 16) units of the
// modulus.
//
// ker + i kei: the kernel's own trapezoid integral, the same 10001 points
// t_j = j T / 10000 of the same cut limit T,
//   ker = h/2 sum_j w_j (c cos a_j - d sin a_j),
//   kei = -h/2 sum_j w_j (c sin a_j + d cos a_j),
// with a_j = x cosh t_j / sqrt 2, w_j = e^(-a_j) cosh(v t_j) (the inner
// points twice), c = cos(v pi / 2), d = sin(v pi / 2). The rule's own
// error is far below the value: the integrand is analytic in a strip of
// half-width pi/4 about the real axis and even in t, so the error of the
// 10000 panels is about exp(-pi^2 / (2 h)), and the integrand at T is
// about e^-700. The estimated error: each point within (|a_j| + v t_j + 8)
// units of P bits of w_j, and the inputs' rounding as above.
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
// The most panels of the ker and kei integral at a higher precision.
const int max_panels = 1 << 16;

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

}  // namespace

bool do_kelvin_ber_bei_precise(double v, double x, bool need_ber, bool need_bei, double &ber, double &bei)
{
    double out_ber = 0, out_bei = 0;
    const bool ok = do_at_rising_precision(max_bits, [&](int bits) -> double {
        const real vv = do_precise_decimal_value(v), xx = do_precise_decimal_value(x);
        const real h = xx / 2, q = h * h;
        const real unit = ldexp(real(1), -bits);
        real term = 1 / tgamma(vv + 1);
        real re = 0, im = 0, weighted = 0;
        for (int k = 0; term != 0; k++) {
            switch (k % 4) {
            case 0: re += term; break;
            case 1: im += term; break;
            case 2: re -= term; break;
            default: im -= term; break;
            }
            weighted += abs(term) * (4 * k + 2);
            // Past the largest term (k > q) the rest falls faster than a
            // geometric series of ratio 1/2.
            if (k > q && abs(term) < unit * unit * (abs(re) + abs(im)))
                break;
            term = term * q / ((k + 1) * (vv + k + 1));
        }
        const real angle = 3 * vv * do_precise_pi() / 4;
        const real c = cos(angle), s = sin(angle);
        const real scale = pow(h, vv);
        const real b = scale * (c * re - s * im);
        const real i = scale * (s * re + c * im);
        const real modulus = scale * sqrt(re * re + im * im);
        const real inputs = xx + vv * (abs(log(h)) + log(vv + q + 2)) + 16;
        out_ber = (double)b;
        out_bei = (double)i;
        return bits_lost(scale * weighted + modulus * inputs, need_ber, b, need_bei, i);
    });
    if (ok) {
        ber = out_ber;
        bei = out_bei;
    }
    return ok;
}

namespace {

// The integrand of ker and kei at t: w = e^(-a) cosh(v t) and a = y cosh t,
// with w cos a and w sin a added to the sums (halved at an end point), and
// w (4a + 2vt + 16) to the weighted size (what the point's rounding at the
// working precision can be, in its units).
struct ker_kei_sums {
    real sc = 0, ss = 0, weighted = 0, size = 0;
};

void add_ker_kei_point(ker_kei_sums &sums, const real &t, const real &y, const real &vv, bool end)
{
    real e = exp(t);
    const real a = y * (e + 1 / e) / 2;
    e = exp(vv * t);
    real w = exp(-a) * (e + 1 / e) / 2;
    if (end)
        w /= 2;
    real sa, ca;
    mpfr_sin_cos(sa.backend().data(), ca.backend().data(), a.backend().data(), MPFR_RNDN);
    sums.sc += w * ca;
    sums.ss += w * sa;
    sums.size += w;
    sums.weighted += w * (4 * a + 2 * vv * t + 16);
}

}  // namespace

bool do_kelvin_ker_kei_precise(double v, double x, double t_cut, bool need_ker, bool need_kei, double &ker,
                               double &kei)
{
    double out_ker = 0, out_kei = 0;
    const bool ok = do_at_rising_precision(max_bits, [&](int bits) -> double {
        const real vv = do_precise_decimal_value(v), xx = do_precise_decimal_value(x);
        const real y = xx / sqrt(real(2));
        const real big_t = real(t_cut);
        const real pi = do_precise_pi();
        const real c = cos(vv * pi / 2), d = sin(vv * pi / 2);
        const real unit = ldexp(real(1), -bits);
        // Panels of about 0.2 to start with, then halved: each halving adds
        // the midpoints of the panels before it.
        int n = (int)std::ceil(t_cut / 0.2);
        if (n < 8)
            n = 8;
        ker_kei_sums sums;
        add_ker_kei_point(sums, real(0), y, vv, true);
        add_ker_kei_point(sums, big_t, y, vv, true);
        for (int j = 1; j < n; j++)
            add_ker_kei_point(sums, big_t * j / n, y, vv, false);
        real h = big_t / n;
        real k = (c * sums.sc - d * sums.ss) * h;
        real ki = (-c * sums.ss - d * sums.sc) * h;
        for (;;) {
            if (n > max_panels)
                return -1.0;
            for (int j = 1; j < 2 * n; j += 2)
                add_ker_kei_point(sums, big_t * j / (2 * n), y, vv, false);
            n *= 2;
            h = big_t / n;
            const real k2 = (c * sums.sc - d * sums.ss) * h;
            const real ki2 = (-c * sums.ss - d * sums.sc) * h;
            // The rule converges like exp(-const / h) (the integrand is
            // analytic in a strip about the real axis and even in t), so
            // the change of a halving bounds the error of the coarser sum,
            // and the finer one's is about its square: the halvings stop
            // where the change is below the rounding of the points.
            const real change = abs(k2 - k) + abs(ki2 - ki);
            k = k2;
            ki = ki2;
            if (change <= unit * sums.size * h) {
                const real modulus = sqrt(k * k + ki * ki);
                const real inputs = xx + vv * (abs(log(xx)) + log(vv + 2) + 2) + 16;
                const real rounding = (sums.weighted + n * sums.size) * h;
                out_ker = (double)k;
                out_kei = (double)ki;
                return bits_lost(rounding + change / unit + modulus * inputs, need_ker, k, need_kei, ki);
            }
        }
    });
    if (ok) {
        ker = out_ker;
        kei = out_kei;
    }
    return ok;
}
