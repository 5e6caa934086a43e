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
// Method: the integrals by Gauss-Legendre quadrature over the angle, 16
// points a panel: panels graded geometrically towards x, where the cosine's
// power falls steeply (it falls like exp(-(N-3) tan x (t - x))), over the
// first 0.25 (six halvings), then panels at most 0.125 wide, narrow
// enough for the sine's power near +-pi/2. The points are passed to the C
// library's cos and sin as doubles, the powers formed by repeated
// multiplication in 80 bits. The series terms are built in the log domain
// (ln Gamma of integers and half-integers by sums of logarithms) and summed
// until the last two terms, continued as a geometric series, fall below
// 1e-14 of the sum (or below 1e-20 of the sum of the terms' sizes, what its
// rounding blurs); a series still falling steadily at its 2000th term is
// finished by its geometric remainder when that is below 1e-7 of the sum,
// otherwise the tail gives up with -100
// ("NOT CONVERGED": for |rho| near 1 the terms fall like |rho|^i after a
// peak near i = (N - 2)/(2(1 - |rho|)), too slowly). Esc is polled at every
// quadrature point. The terms of one series share the points: the cosine
// powers and sines are taken once per series, sin^i carried from term to
// term, and the log-gamma sums from the previous term of the same parity
// (the same products and sums in the same order, so the same values as
// evaluating every term afresh).
//
// Domain: 3 <= N <= 25, -1 < rho < 1, -pi/2 <= x <= pi/2.
//
// Accuracy measured against mpmath (quad of the hypergeometric density of r,
// tests/programs/PALVIRET, tail rows of exact.txt, 128 tails N = 3 ... 25,
// rho -0.6 ... 0.9, both tails): within 3.4e-12 relative for tails >= 1e-5,
// and within 4e-17 absolute below (a small lower tail is the difference of
// terms near 1 and keeps their 80-bit rounding: 2.6e-9 relative at 1.4e-8).
// Lower and upper tails add up to 1 within 1e-14. (The trapezoid with
// about 1000 points per pi that this replaced erred by up to 7.6e-4
// relative for N = 25, and the series' absolute stop at a change of 1e-6
// left small tails only that absolute accuracy.)

#include "exact_correlation_kernel.h"

#include <cmath>
#include <functional>
#include <vector>

#include "numeric.h"

static const long double kHalfPi = 1.5707963267948966;
static const long double kOneOverPi = 0.3183098861837907;
static const long double kPi = 3.141592653589793;
// The series stops where the rest of it, estimated geometrically, falls
// below this fraction of the sum.
static const long double kSeriesTolerance = 1e-14L;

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

// Gauss-Legendre nodes and weights on [-1, 1], kGaussPoints of them: the
// roots of the Legendre polynomial by Newton's method from Chebyshev's
// approximation, in 80 bits, once.
constexpr int kGaussPoints = 16;

struct gauss_rule {
    long double node[kGaussPoints], weight[kGaussPoints];
    gauss_rule()
    {
        const int n = kGaussPoints;
        for (int j = 0; j < n; j++) {
            long double z = std::cos(3.141592653589793 * (j + 0.75) / (n + 0.5));
            long double dp = 1;
            for (int it = 0; it < 100; it++) {
                long double p0 = 1, p1 = z;
                for (int k = 2; k <= n; k++) {
                    const long double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = n * (z * p1 - p0) / (z * z - 1);
                const long double dz = p1 / dp;
                z -= dz;
                if (std::fabs((double)dz) < 1e-19)
                    break;
            }
            node[j] = z;
            weight[j] = 2 / ((1 - z * z) * dp * dp);
        }
    }
};

const gauss_rule &gauss() {
    static const gauss_rule rule;
    return rule;
}

// The quadrature's points on the angle interval [x, pi/2] (upper) or
// [-pi/2, x]: Gauss-Legendre panels, graded geometrically towards x (where
// the integrand is steepest: cos^(N-3) t falls like exp(-(N-3) tan x (t - x))
// there) over the first kGradedSpan, halving six times, then panels at
// most kPanelWidth wide to the other end (narrow enough for the sine's
// power, whose peak near +-pi/2 is about 1/sqrt(i) wide). At each point t
// its weight, the power cos^(N-3) t (repeated multiplication from 1) and
// sin t, the cosine and sine from the C library at the point rounded to a
// double. The same at every term of a series, so the series takes them once.
const long double kGradedSpan = 0.25;
const int kGradedLevels = 6;
const long double kPanelWidth = 0.125;

struct angle_points {
    int n = 0;  // the number of points
    std::vector<long double> weight, cos_power, sine;
};

angle_points make_angle_points(int N, long double x, int upper)
{
    angle_points p;
    const long double L = upper ? kHalfPi - x : x + kHalfPi;
    if (!(L > 0))
        return p;
    // Panel ends as distances from x.
    std::vector<long double> ends;
    const long double d = L < kGradedSpan ? L : kGradedSpan;
    ends.push_back(0);
    for (int j = kGradedLevels; j >= 0; j--)
        ends.push_back(std::ldexp(d, -j));
    const int rest = (int)std::ceil((double)((L - d) / kPanelWidth));
    for (int j = 1; j <= rest; j++)
        ends.push_back(j == rest ? L : d + j * ((L - d) / rest));
    const gauss_rule &g = gauss();
    for (size_t q = 0; q + 1 < ends.size(); q++) {
        const long double mid = (ends[q] + ends[q + 1]) / 2, half = (ends[q + 1] - ends[q]) / 2;
        for (int j = 0; j < kGaussPoints; j++) {
            const long double dist = mid + half * g.node[j];
            const long double t = upper ? x + dist : x - dist;
            const long double c = std::cos((double)t);
            long double cos_power = 1;
            for (int k = 0; k < N - 3; k++)
                cos_power *= c;
            p.weight.push_back(half * g.weight[j]);
            p.cos_power.push_back(cos_power);
            p.sine.push_back(std::sin((double)t));
        }
    }
    p.n = (int)p.weight.size();
    return p;
}

// The quadrature of cos^(N-3) t sin^i t over the points, sin_power[k]
// holding sin^i at point k; Esc polled at every point (0 with poll->stopped
// set).
long double angle_quadrature(const angle_points &p, const std::vector<long double> &sin_power, esc_poll *poll)
{
    long double sum = 0;
    for (int k = 0; k < p.n; k++) {
        // Read before the point is used, looked at once it is summed.
        const bool esc = poll && poll->read();
        sum += p.weight[k] * (p.cos_power[k] * sin_power[k]);
        if (esc) {
            poll->stopped = true;
            return 0;
        }
    }
    return sum;
}

// sin^i at every point, i multiplications from 1: the power of the next
// term is this one times the sine, the same products in the same order.
void raise_sine(const angle_points &p, std::vector<long double> &sin_power)
{
    for (int k = 0; k < p.n; k++)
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
    std::vector<long double> sin_power(p.n, 1.0L);
    for (int j = 0; j < i; j++)
        raise_sine(p, sin_power);
    return angle_quadrature(p, sin_power, poll);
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
    long double S = 0, T_prev = 0;
    long double magnitudes = 0;  // sum of |T|: the scale of S's rounding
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
        S += T;
        magnitudes += do_fabs_ext(T);
        // Past their peak the terms fall about geometrically, by q = |T /
        // T_prev| a term: once the last two, continued as a geometric
        // series (their size over 1 - q), stay below 1e-14 of the sum, or
        // below what the sum's rounding already blurs, the sum is complete.
        const long double last_two = do_fabs_ext(T) + do_fabs_ext(T_prev);
        const long double q = T_prev != 0 ? do_fabs_ext(T / T_prev) : 1;
        if (i > 0 && ((q < 1 && last_two <= kSeriesTolerance * (1 - q) * do_fabs_ext(S)) ||
                      last_two <= 1e-20L * magnitudes))
            return C * S;
        if (i == 1999 && T_prev != 0) {
            // At the last term, a series still falling steadily is finished
            // by its geometric remainder T q / (1 - q), q the last ratio,
            // when that is below 1e-7 of the sum (its error then some 1e-8).
            const long double ratio = T / T_prev;
            if (do_fabs_ext(ratio) < 1) {
                const long double rest = T * ratio / (1 - ratio);
                if (do_fabs_ext(rest) <= 1e-7L * do_fabs_ext(S))
                    return C * (S + rest);
            }
        }
        T_prev = T;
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
    std::vector<long double> sin_power(points.n, 1.0L);
    log_gamma_halves_run log_gamma_halves;
    auto integral = [&](int i) {
        if (i > 0)
            raise_sine(points, sin_power);
        return angle_quadrature(points, sin_power, poll);
    };
    return do_corr_tail_series(N, rho, integral, log_gamma_halves, poll);
}
