// Tails of the exact distribution of the sample correlation coefficient R of
// N pairs from a bivariate normal population with correlation rho.
//
// Formula (Fisher's series), with r = sin x:
//     P(R <= r) = C * sum over i >= 0 of Gamma^2((N + i - 1)/2) (2 rho)^i / i!
//                     * integral from -pi/2 to x of cos^(N-3) t sin^i t dt,
//     C = (1 - rho^2)^((N-1)/2) / (sqrt(pi) Gamma((N-1)/2) Gamma((N-2)/2));
// the upper tail integrates from x to pi/2. For rho = 0 only the term i = 0
// is left, Gamma((N-1)/2) / (sqrt(pi) Gamma((N-2)/2)) times the integral.
//
// Method: the integrals by the trapezoidal rule over the angle with
// max(100, trunc(L * 1000 / pi)) panels on an interval of length L, the
// points passed to the C library's cos and sin as doubles, the powers by
// repeated multiplication in 80 bits. The series terms are built in the
// log domain (ln Gamma of integers and half-integers by sums of logarithms)
// and summed until a term falls below 1e-6 of the first or the sum moves by
// less than 1e-6; after 2000 terms the tail gives up with -100. Esc is polled
// at every quadrature point. The terms of one series share the points: the
// cosine powers and sines are taken once per series, sin^i carried from
// term to term, and the log-gamma sums from the previous term of the same
// parity (the same products and sums in the same order, so the same values
// as evaluating every term afresh).
//
// Domain: 3 <= N <= 25, -1 < rho < 1, -pi/2 <= x <= pi/2.
//
// Accuracy measured against mpmath (quad of the hypergeometric density of r,
// tests/programs/PALVIRET, tail rows of exact.txt): the trapezoid's error in
// the angle grows with the power of the cosine. For tails >= 1e-9 the
// relative error reached 1.7e-5 for N <= 5, 1.5e-4 for N = 10 and 7.6e-4
// for N = 25 (e.g. 0.0705580 against the true 0.0705566 for N = 10,
// rho = 0, r = 0.5); smaller tails keep an absolute error of about 1e-15.
// Lower and upper tails add up to 1 within 5e-5.

#include "exact_correlation_kernel.h"

#include <cmath>
#include <functional>
#include <vector>

#include "numeric.h"

static const long double kHalfPi = 1.5707963267948966;
static const long double kOneOverPi = 0.3183098861837907;
static const long double kPi = 3.141592653589793;

long double do_log_gamma_int(int n)
{
    long double sum = 0;
    for (int i = 2; i <= n - 1; i++)
        sum += do_log_ext(i);
    return sum;
}

long double do_log_gamma_half(long double x)
{
    long double sum = do_log_ext(do_sqrt_ext(kPi));
    for (int k = 1; x > k * 0.5L; k += 2)
        sum += do_log_ext(k * 0.5L);
    return sum;
}

namespace {

// The trapezoid's points on the angle interval [x, pi/2] (upper) or
// [-pi/2, x]: their count n + 1, the step h, and at each point t the power
// cos^(N-3) t (repeated multiplication from 1) and sin t, the cosine and sine
// from the C library at the point rounded to a double. The same at every
// term of a series, so the series takes them once.
struct angle_points {
    int n = 0;
    long double h = 0;
    std::vector<long double> cos_power, sine;
};

angle_points make_angle_points(int N, long double x, int upper)
{
    angle_points p;
    const long double L = upper ? kHalfPi - x : x + kHalfPi;
    p.n = (int)(L * 1000 * kOneOverPi);
    if (p.n < 100)
        p.n = 100;
    p.h = L / p.n;
    if (p.h == 0)
        return p;
    p.cos_power.resize(p.n + 1);
    p.sine.resize(p.n + 1);
    for (int k = 0; k <= p.n; k++) {
        const long double t = upper ? x + k * p.h : k * p.h - kHalfPi;
        const long double c = std::cos((double)t);
        long double cos_power = 1;
        for (int j = 0; j < N - 3; j++)
            cos_power *= c;
        p.cos_power[k] = cos_power;
        p.sine[k] = std::sin((double)t);
    }
    return p;
}

// The trapezoid of cos^(N-3) t sin^i t over the points, sin_power[k] holding
// sin^i at point k; Esc polled at every point (0 with poll->stopped set).
long double angle_trapezoid(const angle_points &p, const std::vector<long double> &sin_power, esc_poll *poll)
{
    if (p.h == 0)
        return 0;
    long double sum = 0;
    for (int k = 0; k <= p.n; k++) {
        // Read before the point is used, looked at once it is summed.
        const bool esc = poll && poll->read();
        const long double g = p.cos_power[k] * sin_power[k];
        sum += (k == 0 || k == p.n) ? g : 2 * g;
        if (esc) {
            poll->stopped = true;
            return 0;
        }
    }
    return p.h * sum * 0.5L;
}

// sin^i at every point, i multiplications from 1: the power of the next
// term is this one times the sine, the same products in the same order.
void raise_sine(const angle_points &p, std::vector<long double> &sin_power)
{
    for (int k = 0; k <= p.n && p.h != 0; k++)
        sin_power[k] *= p.sine[k];
}

// ln Gamma(m/2) for m = m0, m0 + 1, ...: the sums of do_log_gamma_halves
// carried from one m to the next of its parity, the same additions in the
// same order (do_log_gamma_int and do_log_gamma_half redo them from the
// start at every m).
class log_gamma_halves_run {
public:
    long double operator()(int m)
    {
        if (m % 2 == 0) {
            while (int_top < m / 2 - 1)
                int_sum += do_log_ext(++int_top);
            return int_sum;
        }
        const long double x = m * 0.5L;
        while (x > half_k * 0.5L) {
            half_sum += do_log_ext(half_k * 0.5L);
            half_k += 2;
        }
        return half_sum;
    }

private:
    long double int_sum = 0;
    int int_top = 1;
    long double half_sum = do_log_ext(do_sqrt_ext(kPi));
    int half_k = 1;
};

}  // namespace

long double do_quad_cos_sin_power(int N, int i, long double x, int upper, esc_poll *poll)
{
    const angle_points p = make_angle_points(N, x, upper);
    std::vector<long double> sin_power(p.n + 1, 1.0L);
    for (int j = 0; j < i; j++)
        raise_sine(p, sin_power);
    return angle_trapezoid(p, sin_power, poll);
}

long double do_quad_cos_power(int N, long double x, int upper, esc_poll *poll)
{
    return do_quad_cos_sin_power(N, 0, x, upper, poll);
}

long double do_log_gamma_halves(int m)
{
    return m % 2 == 0 ? do_log_gamma_int(m / 2) : do_log_gamma_half(m * 0.5L);
}

long double do_corr_tail_series(int N, long double rho, const std::function<long double(int)> &integral,
                                const std::function<long double(int)> &log_gamma_halves, esc_poll *poll)
{
    const long double l1 = do_log_gamma_halves(N - 1);
    const long double l2 = do_log_gamma_halves(N - 2);
    const long double half_ln_pi = do_log_ext(kPi) / 2;
    const long double C =
        do_exp_ext_guard4500((N - 1) * 0.5L * do_log_ext(1 - rho * rho) - half_ln_pi - l1 - l2);
    const long double b = do_log_ext(do_fabs_ext(2 * rho));
    const long double tolerance = 0.1 * 1e-5;
    long double S = 0, T0 = 0;
    long double powers = 0;  // sum from j = 1 to i of (b - ln j): ln((2|rho|)^i / i!)
    for (int i = 0; i < 2000; i++) {
        const long double u = integral(i);
        if (poll && poll->stopped)
            return 0;
        if (i > 0)
            powers += b - do_log_ext(i);
        const long double lambda = 2 * log_gamma_halves(i + N - 1) + powers;
        long double T = 0;
        if (u > 0)
            T = do_exp_ext_guard4500(lambda + do_log_ext(u));
        else if (u < 0)
            T = -do_exp_ext_guard4500(lambda + do_log_ext(-u));
        if (rho < 0 && i % 2 == 1)
            T = -T;
        const long double S_before = S;
        S += T;
        if (i == 0)
            T0 = T;
        if ((T0 != 0 && do_fabs_ext(T / T0) < tolerance) || do_fabs_ext(S_before - S) < tolerance)
            return C * S;
    }
    return CORR_TAIL_NOT_CONVERGED;
}

long double do_corr_tail_exact(int N, long double rho, long double x, int upper, esc_poll *poll)
{
    if (rho == 0) {
        const long double l1 = do_log_gamma_halves(N - 1);
        const long double l2 = do_log_gamma_halves(N - 2);
        const long double half_ln_pi = do_log_ext(kPi) / 2;
        const long double u = do_quad_cos_power(N, x, upper, poll);
        if (poll && poll->stopped)
            return 0;
        return do_exp_ext_guard4500(l1 - half_ln_pi - l2) * u;
    }
    // Every term integrates over the same points: their cosine powers and
    // sines once, sin^i carried from term to term, and the log-gamma sums
    // from the term before of the same parity.
    const angle_points points = make_angle_points(N, x, upper);
    std::vector<long double> sin_power(points.n + 1, 1.0L);
    log_gamma_halves_run log_gamma_halves;
    auto integral = [&](int i) {
        if (i > 0)
            raise_sine(points, sin_power);
        return angle_trapezoid(points, sin_power, poll);
    };
    return do_corr_tail_series(N, rho, integral, log_gamma_halves, poll);
}
