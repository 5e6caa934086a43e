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
// For t > 0 and lambda > 0 the difference R = 1 - L carries the error of
// the normal tails Q(-e), Q(-d) and Q(e a) (their trapezoid, up to 1.03e-7
// of Q at arguments up to 3) as up to about 1e-8 absolute: up to 8.7e-7 of
// a tail of 0.01 (measured: 314 of 3756 random tails from 0.01 up showed a
// seventh digit off by one). So for t > 0 and lambda > 0 the tail is summed
// directly, as the complement of Lenth's series (Applied Statistics 38,
// 1989, AS 243):
//   P(T > t) = 1/2 sum_j [p_j I_y(n/2, j + 1/2) + q_j I_y(n/2, j + 1)],
//   y = n / (n + t^2), p_j = e^(-lambda^2/2) (lambda^2/2)^j / j!,
//   q_j = (lambda/sqrt 2) e^(-lambda^2/2) (lambda^2/2)^j / Gamma(j + 3/2),
// all terms positive. The two ratios at j = 0 come from the beta ratio
// routine (its series where raising p would cancel), with the double
// nearest 1/pi for odd n where the central tails keep the literal
// 0.318309886142228 (1.3e-10 low, which would otherwise come through: a
// tail of 0.99999545003 printed 9.999954E-01), later ones from its step
// I(p, q+1) = I(p, q) + c/q; the sum runs past j = lambda^2/2 until a
// term is below 1e-17 of the sum, in 80 bits. Of the recurrence only its
// failures are asked for there (Owen's series and the continued fractions
// of the normal tails, none of which runs a trapezoid), so that a tail the
// recurrence cannot give stays "ERROR". The recurrence itself gives t = 0
// (the calculator's t <= 0), where L = 1 - Q(lambda) = Phi(lambda) is at
// least 1/2 and keeps the normal tail's error small against it.
// do_noncentral_t_tail_by_recurrence gives the recurrence's R also for
// t > 0 (tests compare the two). The weights p_j, q_j and the factors 2/i
// depend on lambda alone and are kept from call to call (a search or a
// tabulation keeps lambda): the same numbers, formed once. At lambda = 100
// the series takes about 5600 terms, 0.1 ms.
//
// Only Owen's failure mark (T <= -0.5) counts as a failure of T: a tiny
// true T comes back from its series as noise about +-1e-16, and a negative
// noise value is taken as 0. Owen's series gives up (1000 terms) only where
// its s = h'^2/2 is above about 700 with a' near 1, that is for odd n with
// lambda above about 55 and t near sqrt n. There T(e, a) is below
// exp(-e^2/2)/4 < 1e-300, which moves no bit of L's 80-bit value (L is
// either below one unit of 1 - L's last place or at least 1e-20 against
// T's 1e-300), so T is taken as 0 wherever exp(-e^2/2) < 1e-43 (e^2/2 >
// 100). Before, the tail was -1 ("ERROR") there, where it is about 1, and
// a percentage-point search whose trials met that band took it for an
// overshoot and ended "NOT CONVERGED" below its point (N = 99, lambda =
// 64.91351, P = 0.324548 first met it at t = 10). A failure of a normal
// tail, or of T where T is not that small (none in the calculator's
// domain), gives -1, also where the series serves.
//
// Domain: 1 <= n, lambda != 0 (lambda = 0 is the central t). The calculator
// passes n <= 1000, 0 <= t <= 1000, 0 < lambda <= 100. The series serves
// t > 0 with lambda > 0 only (for lambda < 0 its terms alternate in sign).
//
// Accuracy against mpmath (the Poisson mixture of beta ratios at 30 digits,
// checked by the integral of the chi-square density of v times
// Q(t sqrt(v/n) - lambda); tests): for t > 0 the series within 1e-12
// relative at any size (measured 1.7e-13 over 3756 random tails from 0.01
// up and 1500 below, worst near lambda = 100): t = 100, n = 10, lambda = 1
// gives 2.454101E-15, where the recurrence left a floor near 2.4e-12. At
// t = 0, Phi(lambda) = 1 - Q(lambda) within 6e-9 relative (the normal
// tail's trapezoid; measured 5.8e-9 at lambda = 0.849).
#include "noncentral_t_kernel.h"

#include <vector>

#include "beta_ratio_kernel.h"
#include "normal_tail_kernel.h"
#include "numeric.h"
#include "owen_t_kernel.h"

namespace {

const long double one_over_sqrt_2pi = 0.3989422804014327;
const long double one_over_2pi = 0.15915494309189535;
const long double sqrt_2pi = 2.5066282746310007;
const long double sqrt_2_over_pi = 0.7978845608028654;  // (1/sqrt 2) / Gamma(3/2)
const long double series_tolerance = 1e-17;
// Where e^2/2 is above this, T(e, a) <= exp(-e^2/2)/4 is below 1e-44 and
// cannot move the lower tail's 80-bit value.
const long double owen_negligible_exponent = 100;

bool owen_t_negligible(long double e) { return e * e * 0.5 > owen_negligible_exponent; }

// The weights p_j, q_j of the series depend on lambda alone: a search or a
// tabulation at one lambda forms them once and reads them again (the same
// products in the same order, so the same numbers). Likewise 2/i.
struct series_weights {
    double lambda = 0;
    long double half_l2 = 0;
    std::vector<long double> p, q;  // p_j, q_j for j < p.size()
    std::vector<long double> two_over;  // two_over[i] = 2/i, i >= 1

    void reset(double l)
    {
        lambda = l;
        half_l2 = (long double)l * l * 0.5;
        const long double e = do_exp_ext(-half_l2);
        p.assign(1, e);                             // j = 0
        q.assign(1, sqrt_2_over_pi * l * e);        // (lambda/sqrt 2) e / Gamma(3/2)
    }
    // Makes p_j, q_j and 2/(2j + 2) available.
    void reach(int j)
    {
        while ((int)p.size() <= j) {
            const int k = (int)p.size() - 1;
            p.push_back(p[k] * half_l2 / (k + 1));
            q.push_back(q[k] * half_l2 / (k + 1.5L));
        }
        if (two_over.empty())
            two_over.push_back(0);
        while ((int)two_over.size() <= 2 * j + 2)
            two_over.push_back((long double)2 / (int)two_over.size());
    }
};

thread_local series_weights weights;

// P(T > t) for t > 0, lambda > 0 by the complement of Lenth's series.
long double upper_tail_series(int n, double t, double lambda)
{
    const long double tt = t;
    const long double y = n / (n + tt * tt);
    const long double one_minus_y = 1 - y;
    if (weights.p.empty() || weights.lambda != lambda)
        weights.reset(lambda);
    const long double half_l2 = weights.half_l2;
    // I_y(n/2, q) and its step factor c for q = j + 1/2 and q = j + 1.
    long double c_half, c_one;
    long double I_half = do_beta_ratio_int_with_c_full_pi(n, 1, y, &c_half);
    long double I_one = do_beta_ratio_int_with_c_full_pi(n, 2, y, &c_one);
    // The tables are read through plain pointers, refreshed whenever they
    // grow (about lambda^2/2 + 10 lambda entries suffice).
    int reached = (int)(half_l2 + 10 * lambda) + 64;
    weights.reach(reached);
    const long double *p_w = weights.p.data(), *q_w = weights.q.data(), *two_over = weights.two_over.data();
    const int past_mode = (int)half_l2;  // j > lambda^2/2 as integers
    long double sum = 0;
    for (int j = 0;; j++) {
        if (j >= reached) {
            reached = 2 * reached;
            weights.reach(reached);
            p_w = weights.p.data();
            q_w = weights.q.data();
            two_over = weights.two_over.data();
        }
        const long double term = p_w[j] * I_half + q_w[j] * I_one;
        sum = sum + term;
        if (j > past_mode && term < series_tolerance * sum)
            break;
        // i = 2q: I(p, q + 1) = I(p, q) + c 2/i, c := c (1 - y)(i + n)/i.
        const int i_half = 2 * j + 1, i_one = 2 * j + 2;
        I_half = I_half + c_half * two_over[i_half];
        c_half = c_half * one_minus_y * (i_half + n) / i_half;
        I_one = I_one + c_one * two_over[i_one];
        c_one = c_one * one_minus_y * (i_one + n) / i_one;
    }
    return sum * 0.5;
}

}  // namespace

namespace {

long double noncentral_t_tail(int n, double t, double lambda, bool recurrence_only)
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

    // For t > 0 and lambda > 0 the series gives the value; of the recurrence
    // only its failures are asked for, which need no trapezoid of a normal
    // tail.
    if (t > 0 && lambda > 0 && !recurrence_only) {
        const bool fails = do_normal_upper_tail_fails(e * a) ||
                           (n % 2 == 1 ? do_normal_upper_tail_fails(-e) || (!owen_t_negligible(e) && do_owen_t_fails(e, a))
                                       : do_normal_upper_tail_fails(-d));
        return fails ? -1 : upper_tail_series(n, t, lambda);
    }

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
        if (T <= -0.5) {
            if (!owen_t_negligible(e))
                return -1;
            T = 0;
        }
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

}  // namespace

long double do_noncentral_t_tail(int n, double t, double lambda) { return noncentral_t_tail(n, t, lambda, false); }

long double do_noncentral_t_tail_by_recurrence(int n, double t, double lambda)
{
    return noncentral_t_tail(n, t, lambda, true);
}

// ------------------------------------------------ the part between 0 and t
//
// With w = t^2/(n + t^2) and the weights p_j, q_j of Lenth's series,
//   P(0 < T <= t) = 1/2 sum_j [p_j I_w(j + 1/2, n/2) + q_j I_w(j + 1, n/2)],
//   P(T > 0) = 1/2 + 1/2 sum_j q_j = Phi(lambda).
// For w <= 1/2 (t^2 <= n): raising the first parameter of I_w would
// subtract, so each ratio is the sum of its steps from there on,
// I_w(p, q) = sum_{i >= 0} c_{p+i}/(p + i), c_p = w^p (1 - w)^q / B(p, q),
// c_{p+1} = c_p w (p + q)/p, and the double sum is taken in the other order:
//   P(0 < T <= t) = 1/2 sum_i [c_{1/2+i}/(1/2 + i) P_i + c_{1+i}/(1 + i) Q_i],
// P_i, Q_i the sums of p_j, q_j over j <= i: positive terms throughout. The
// start factors c_{1/2}, c_1 come from the beta ratio routine's steps in q
// (for odd n through its 1/pi literal, 1.3e-10 relative). The sum stops
// where the factors fall (c_{p+1}/c_p < 1) and their remainder, a bound of
// the terms' remainder, is below 1e-21 of the sum. For w > 1/2 that sum
// would need about 50/(1 - w) terms; there the part is Phi(lambda) minus
// the upper tail of Lenth's series, a difference that keeps its digits:
// P(0 < T <= t) is then at least min(1/4, Phi(lambda) - 1/2) wherever a
// percentage point with P<upper> in (0.49, 0.5) can lie. t f(t) is
// sum_j [p_j c_{1/2+j} + q_j c_{1+j}] (t dI_w/dt = 2 c_p), summed over the
// weights alone.

namespace {

const long double part_tolerance = 1e-21;

}  // namespace

long double do_noncentral_t_half_weight(double lambda)
{
    if (lambda == 0)
        return 0;
    if (weights.p.empty() || weights.lambda != lambda)
        weights.reset(lambda);
    int reached = (int)(weights.half_l2 + 10 * lambda) + 64;
    weights.reach(reached);
    long double sum = 0;
    for (int j = 0;; j++) {
        if (j >= reached) {
            reached = 2 * reached;
            weights.reach(reached);
        }
        sum = sum + weights.q[j];
        if (j > weights.half_l2 && weights.q[j] < part_tolerance * sum)
            break;
    }
    return sum * 0.5;
}

long double do_noncentral_t_central_part(int n, long double t, double lambda, long double *elasticity)
{
    *elasticity = 0;
    if (t <= 0)
        return 0;
    const long double tt = t * t;
    const long double w = tt / (n + tt);
    if (weights.p.empty() || weights.lambda != lambda)
        weights.reset(lambda);
    long double c_half0, c_one0;
    do_beta_ratio_int_with_c(1, n, w, &c_half0);
    do_beta_ratio_int_with_c(2, n, w, &c_one0);
    const long double q_half = n * 0.5L;
    int reached = (int)(weights.half_l2 + 10 * lambda) + 64;
    weights.reach(reached);

    // t f(t): the weights times the factors c, until past the weights' peak
    // a term is below 1e-21 of the sum.
    long double density = 0;
    long double c_half = c_half0, c_one = c_one0;
    for (int i = 0;; i++) {
        if (i >= reached) {
            reached = 2 * reached;
            weights.reach(reached);
        }
        const long double term = weights.p[i] * c_half + weights.q[i] * c_one;
        density = density + term;
        if (lambda == 0 || (i > weights.half_l2 && term <= part_tolerance * density))
            break;
        c_half = c_half * w * (i + 0.5L + q_half) / (i + 0.5L);
        c_one = c_one * w * (i + 1 + q_half) / (i + 1);
    }

    long double part;
    if (w > 0.5) {
        const long double upper = lambda == 0 ? do_beta_ratio_int(n, 1, 1 - w) * 0.5
                                              : upper_tail_series(n, (double)t, lambda);
        part = do_noncentral_t_half_weight(lambda) + (0.5L - upper);
    } else {
        long double P_sum = 0, Q_sum = 0, sum = 0;
        c_half = c_half0;
        c_one = c_one0;
        for (int i = 0; i < 10000000; i++) {
            if (i >= reached) {
                reached = 2 * reached;
                weights.reach(reached);
            }
            P_sum = P_sum + weights.p[i];
            Q_sum = Q_sum + weights.q[i];
            const long double p_half = i + 0.5L, p_one = i + 1;
            const long double u = c_half / p_half, v = c_one / p_one;
            sum = sum + u * P_sum + v * Q_sum;
            const long double r_half = w * (p_half + q_half) / p_half;
            const long double r_one = w * (p_one + q_half) / p_one;
            c_half = c_half * r_half;
            c_one = c_one * r_one;
            const long double r = r_half > r_one ? r_half : r_one;
            if (r < 1 && (u + v) * r <= part_tolerance * sum * (1 - r))
                break;
        }
        part = sum * 0.5;
    }
    if (part > 0)
        *elasticity = density / part;
    return part;
}
