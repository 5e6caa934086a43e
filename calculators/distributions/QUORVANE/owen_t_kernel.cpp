// Owen's T function
//
//   T(h, a) = (1/(2 pi)) integral from 0 to a of
//             exp(-h^2 (1 + x^2) / 2) / (1 + x^2) dx,
//
// and arctan x, in 80 bits.
//
// Method: for a <= 1 the series
//   T = (1/(2 pi)) (arctan a - sum_{i>=0} (-1)^i a^(2i+1) (1 - g_i) / (2i + 1)),
// g_i = e^(-s) sum_{k<=i} s^k/k! with s = h^2/2, each Poisson sum built from
// the last by one term exp(ln(s^i/i!) - s); it stops after the first term
// below 2e-15 in size and fails after 1000 terms. For a > 1 the reflection
//   T(h, a) = (Q(h) + Q(ah))/2 - Q(h) Q(ah) - T(ah, 1/a).
// arctan: the continued fraction y^2 k^2 / (2k + 1 + ...) of 24 levels,
// reflected through pi/2 = 1.5707963267948966 for |x| > 1.
//
// Domain: h != 0 (T is even in h), a >= 0. The series needs about h^2
// terms: T(60/sqrt 2, 1) runs past 1000 and returns -1, T(55/sqrt 2, 1)
// converges after 952.
//
// Accuracy against mpmath (tests): arctan measured within 1.4e-19 relative
// over |x| <= 1e6 of the same fraction with the double pi/2, which lies
// 6e-17 below the true pi/2 and shifts every reflected value by that much;
// T within 4.7e-17 absolute for a <= 1 (bounded by the term tolerance), and
// for a > 1 plus the error of the two normal tails (up to 1.2e-7 of Q where
// its argument is at most 3: T(0.5, 2) = 0.1415806057 for 0.1415806037). A
// tiny true T can come out as a small negative number near -1e-16.
#include "owen_t_kernel.h"

#include "normal_tail_kernel.h"
#include "numeric.h"

namespace {

const long double half_pi = 1.5707963267948966;
const long double one_over_2pi = 0.15915494309189535;
const long double term_tolerance = 2e-15;

}  // namespace

long double do_atan_ext(long double x)
{
    long double y = x;
    if (x > 1 || x < -1)
        y = 1 / x;
    long double c = 0;
    for (int k = 24; k >= 1; k--)
        c = (y * y * k * k) / (2 * k + 1 + c);
    const long double atan_y = y / (1 + c);
    if (x > 1)
        return half_pi - atan_y;
    if (x < -1)
        return -half_pi - atan_y;
    return atan_y;
}

namespace {

// The series of T(hr, ar), ar <= 1: the sum of its terms into *sum; false
// when 1000 terms pass without one inside the tolerance.
bool owen_series(long double hr, long double ar, long double *sum_out)
{
    const long double s = hr * hr * 0.5;
    const long double ls = do_log_ext(s);
    long double g = do_exp_ext_guard4500(-s);
    long double sum = 1 - g;
    long double acc = 0;  // ln(s^i / i!)
    const long double ar2 = ar * ar;
    long double p = -ar2;
    for (int i = 1; i <= 1000; i++) {
        acc = acc - (do_log_ext(i) - ls);
        g = g + do_exp_ext_guard4500(acc - s);
        const long double term = p * (1 - g) / (2 * i + 1);
        sum = sum + term;
        if (term > -term_tolerance && term < term_tolerance) {
            *sum_out = sum;
            return true;
        }
        p = p * -ar2;
    }
    return false;
}

}  // namespace

long double do_owen_t(long double h, long double a)
{
    long double hr = h, ar = a;
    if (a > 1) {
        hr = a * h;
        ar = 1 / a;
    }
    long double sum;
    if (!owen_series(hr, ar, &sum))
        return -1;
    const long double t = (do_atan_ext(ar) - ar * sum) * one_over_2pi;
    if (a <= 1)
        return t;
    const long double qa = do_normal_upper_tail(h);
    if (qa < 0)
        return -1;
    const long double qb = do_normal_upper_tail(a * h);
    if (qb < 0)
        return -1;
    return (qa + qb) * 0.5 - qa * qb - t;
}

bool do_owen_t_fails(long double h, long double a)
{
    long double hr = h, ar = a, sum;
    if (a > 1) {
        hr = a * h;
        ar = 1 / a;
    }
    if (!owen_series(hr, ar, &sum))
        return true;
    return a > 1 && (do_normal_upper_tail_fails(h) || do_normal_upper_tail_fails(a * h));
}
