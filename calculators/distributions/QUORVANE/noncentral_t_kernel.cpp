// Noncentral t distribution, upper tail
//
//   P(T > t; n, lambda),  T = (Z + lambda) / sqrt(V / n),
//   Z standard normal, V chi-square with n degrees of freedom.
//
// Method: Owen's finite recurrence for integer n, in a scaled form that
// carries a running factor f. With u = |t|, d = +-lambda (the sign of t),
// a = u/sqrt n, b = n/(n + u^2), e = d sqrt b, the lower tail P(T <= u; d) is
//   odd n:  2 T(e, a) + 2 (N_1 + N_3 + ...) + 1 - Q(-e),
//   even n: sqrt(2 pi) (M_0 + M_2 + ...) + 1 - Q(-d),
// with the terms M and N of the recurrence, T Owen's function and Q the
// normal upper tail; P(T > t) = 1 - P(T <= t; lambda) for t > 0 and
// P(T <= -t; -lambda) for t <= 0.
//
// Only Owen's failure mark (T <= -0.5) counts as a failure of T: a tiny
// true T comes back from its series as noise about +-1e-16, and a negative
// noise value is taken as 0.
//
// Domain: 1 <= n, lambda != 0 (lambda = 0 is the central t). The calculator
// passes n <= 1000, 0 <= t <= 1000, |lambda| <= 100.
//
// Accuracy against mpmath (the integral of the chi-square density of v
// times Q(t sqrt(v/n) - lambda), tests): within 1.3e-14 relative of the
// method replayed in mpmath. Against the true tail the normal tails' error
// (1.2e-7 of Q at arguments up to 3) comes in absolutely through 1 - L, up
// to about 5e-9: 1e-8 relative at 0.19, 7.7e-7 at 7e-4, 2.5e-5 at 2e-8.
// Far out the terms no longer cancel to the tail but to a floor near 1e-12
// (t = 100, n = 10, lambda = 1: 2.381669E-12 for a true 2.45E-15), or to a
// value below 0, reported as -1.
#include "noncentral_t_kernel.h"

#include "normal_tail_kernel.h"
#include "numeric.h"
#include "owen_t_kernel.h"

namespace {

const long double one_over_sqrt_2pi = 0.3989422804014327;
const long double one_over_2pi = 0.15915494309189535;
const long double sqrt_2pi = 2.5066282746310007;

}  // namespace

long double do_noncentral_t_tail(int n, double t, double lambda)
{
    long double u, d;
    if (t > 0) {
        u = t;
        d = lambda;
    } else {
        u = -(long double)t;
        d = -(long double)lambda;
    }
    const long double a = u / do_sqrt_ext(n);
    const long double b = n / (n + u * u);
    const long double e = d * do_sqrt_ext(b);

    const long double q = do_normal_upper_tail(e * a);
    if (q < 0)
        return -1;
    long double M = do_exp_ext_guard4500(-(e * e) * 0.5) * (a * e / d) * (1 - q) * one_over_sqrt_2pi;
    long double s_even = M, s_odd = 0;
    long double N = b * (a * do_exp_ext_guard4500(-(d * d) * 0.5) * one_over_2pi + d * a * M);
    M = b * (d * a * N + M) * 0.5;
    long double f = 1;
    for (int k = 3; k <= n; k += 2) {
        s_even = s_even + M;
        s_odd = s_odd + N;
        N = ((long double)(k - 1) / k) * b * (f * a * d * M + N);
        f = 1 / ((k - 1) * f);
        M = ((long double)k / (k + 1)) * b * (f * a * d * N + M);
        f = 1 / (k * f);
    }

    long double L;
    if (n % 2 == 1) {
        const long double q2 = do_normal_upper_tail(-e);
        if (q2 < 0)
            return -1;
        long double T = do_owen_t(e, a);
        if (T <= -0.5)
            return -1;
        if (T < 0)
            T = 0;
        L = 2 * T + 2 * s_odd + 1 - q2;
    } else {
        const long double q2 = do_normal_upper_tail(-d);
        if (q2 < 0)
            return -1;
        L = sqrt_2pi * s_even + 1 - q2;
    }
    const long double R = t > 0 ? 1 - L : L;
    if (R < 0)
        return -1;
    return R;
}
