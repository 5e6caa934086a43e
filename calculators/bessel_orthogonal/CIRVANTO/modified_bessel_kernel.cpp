// Modified Bessel functions I_v(x) and K_v(x)
//
// Formula:
//   I_v(x) = (x/2)^v / (sqrt(pi) Gamma(v + 1/2)) int_0^pi exp(x cos th) sin^(2v) th dth,
//   I_-v = I_v + (2/pi) sin(v pi) K_v,
//   K_v(x) = int_0^inf exp(-x cosh t) cosh(v t) dt = pi (I_-v - I_v) / (2 sin v pi),
//   K_v(x) ~ sqrt(pi / (2x)) e^-x sum_k prod_(j<=k) (4v^2 - (2j-1)^2) / (8 j x).
//
// Method: x = 0 writes the limits directly. By recursion: Miller's backward
// recurrence F(k-1) = 2 (k + mu)/x F(k) + F(k+1) from ceil(x) + 100 (made
// even), normalised by e^x = I_0 + 2 sum I_k for an integer order and by
// Gegenbauer's sum_k (mu + k) Gamma(2mu + k)/(k! Gamma(2mu)) I_(mu+k) =
// e^x (x/2)^mu / Gamma(mu) otherwise; negative non-integer orders by the
// three-term recurrence from I_w, I_(w+1), w = 1 - frac |v| of the typed
// decimal (both from one Miller run at that exact w), below x = 11,
// and from x = 11 by I_-|v| = I_|v| + (2/pi) sin(|v| pi) K_|v| (the sine
// of the typed decimal's distance to its nearest integer) with the
// asymptotic K (the recurrence towards -|v| multiplies its start errors by
// about e^(2x)/2 there); K of an integer order below x = 11 from I_0, I_1
// and the series sum I_2k/k and sum (2j+1) I_(2j+1)/(j(j+1)) of one Miller
// run, then upward recurrence; K of another order below x = 11 by the
// reflection formula, with sin((v - m) pi) for the nearest integer m when
// v lies within 0.1 of it; from x = 11 the asymptotic series in mu and
// mu + 1 to |term| <= 1e-10, then upward recurrence. Each of these
// estimates its own error from what it computed (the recurrence towards
// -|v| carries its start errors and roundings along in absolute values,
// magnified by about e^(2x)/|sin v pi|; the K_0 and K_1 series and the
// difference I_-v - I_v the sizes of their terms, and the double literals
// gamma and ln 2; next to a zero of I_-|v| the two terms), and where that
// passes 2.5e-11 of the value (from x = 11, 1.5e-10 with the asymptotic
// series' 1e-10) computes the same formulas again at a higher working
// precision (modified_bessel_precise.cpp). By integrals:
// the trapezoid rule, 2000 min(max(int(|v| + 1), int(x + 1)), 200) panels;
// K as two halves each cut at its own 0.001-grid limit where the exponent
// reaches 700 (the stepping search on b cosh t -+ a t, 1000 passes, failing
// below -4000), each sum ended where no later point can change it (to the
// bit) and cosh t from a table of exponentials, each half less its sum's
// error at t = 0 (h^2 c e^-x / 12 for the exponent x cosh t + c t, c = +-v,
// which the halves' different steps do not cancel); I by Poisson's
// integral over [0, pi/2] summed with cosh(x cos th) and sin^(2v) th,
// scaled in logarithms; for 0 < |v| < 1/2,
// where sin^(2|v|) th has an infinite slope at th = 0, by one step of the
// recurrence, I_a = 2 (a + 1)/x I_(a+1) + I_(a+2) with a = |v|, both by
// Poisson's integral; a negative non-integer order whose two terms cancel
// to less than half their size (next to a zero) again at a higher working
// precision by the recurrences. The value goes to the formatter as
// L = do_log_ext(|R|) x log10 e.
//
// Domain: -100 <= v <= 100, 0 <= x <= 100.
//
// Accuracy, measured against an independent reference over the whole
// input ranges (mpmath besseli and besselk at the decimals typed; random
// points, dense ones at x = 11, next to the zeros of I of negative orders,
// next to integer orders, at x from 1e-7 to 100): the seven digits are
// right to within 1e-10 relative beyond the rounding of the seventh digit
// by recursion (4e-11 measured, K from x = 11 by its asymptotic series;
// below x = 11 3.1e-12, K_0(6.1676056); I of a negative order 1.5e-13
// below x = 11 and 4.2e-12 from it, next to its zeros as elsewhere); by
// integrals K within 1e-9 (3.8e-13 measured, K_89.94191(0.0000002), where
// K passes 1E+700 and the doubles of the order and of the value's
// logarithm decide; searched at the panel-count steps of x and v, the
// limits' 0.001 grid, x just below 1 and the ends of the ranges; without
// the halves' terms at t = 0 K would lie up to 2.76e-9 low, K_0.9999999(0.994559),
// where the two halves have the limits 7.23 and 7.26 for 2000 panels), I of
// an integer order and of 0 < |v| < 1/2 within 3e-10 (I_-0.45(0.29)), of
// other orders within 8.5e-8 (6.75e-8 measured, at the order 1/2 and just
// above it with x just below 1, where the rule has 2000 panels:
// sin^(2|v|) th keeps a slope or an infinite second derivative at th = 0
// for 1/2 <= |v| < 1, and the rule's error, h^2/12 x coth x of I at the
// order 1/2, is largest as x reaches the step to 4000 panels at 1;
// I_0.5(0.9999999) is 6.75e-8 low, 5.1e-8 as x goes to 0), of a negative
// non-integer order within twice the bound of its larger term (1.2e-10
// measured) and next to its zeros as by recursion. The readme states these,
// and tests/programs/CIRVANTO/scripts/accuracy_*.table and
// next_to_zeros.table hold the program to them.
#include "modified_bessel_kernel.h"

#include <algorithm>
#include <cmath>

#include "bessel_recurrence.h"
#include "format.h"
#include "gamma_routines.h"
#include "limit_search.h"
#include "modified_bessel_precise.h"
#include "numeric.h"
#include "result_output.h"
#include "trapezoid.h"

namespace {

const long double seed = 1e-10;
const long double window = 10000 * seed;  // capture of the wanted order
const long double pi = 3.141592653589793;
const long double half_pi = 1.5707963267948966;
const long double euler_gamma = 0.5772156649015329;
const long double one_over_pi = 0.3183098861837907;
const long double two_over_pi = 0.6366197723675814;
const double pi_double = 3.141592653589793;

bool is_integer(double v) { return std::floor(v) == v; }

int miller_start(double x)
{
    int n = (int)std::ceil(x) + 100;
    return n % 2 ? n + 1 : n;
}

int panel_count(double a, double x)
{
    return 2000 * std::min(std::max((int)(a + 1), (int)(std::fabs(x) + 1)), 200);
}

// (e^c + e^-c) / 2 in 80 bits.
long double cosh_ext(long double c) { return (do_exp_ext(c) + do_exp_ext(-c)) / 2; }

// The limits of I at x = 0, and K's.
void write_at_zero(double v, int k_mode)
{
    if (k_mode || (v < 0 && !is_integer(v))) {
        const bool minus = !k_mode && std::fmod(std::fabs(std::ceil(v)), 2.0) == 1;
        do_write_result(szResult, minus ? "-infinity" : "+infinity", 0, LOG10_EXT_TIMES_LOG10E);
    } else if (v == 0) {
        do_write_result(szResult, nullptr, 1, LOG10_EXT_TIMES_LOG10E);
    } else {
        do_write_result(szResult, nullptr, 0, LOG10_EXT_TIMES_LOG10E);
    }
}

// cosh(i h) for i = 0, 1, 2, ... in turn: e^(+-i h) as e^(+-k B h) e^(+-j h),
// i = k B + j, from a table of e^(+-j h), j < B, and two exponentials at the
// start of each block of B points; at i = k B it is the exponentials
// themselves. A product differs from do_exp_ext(i h) by a few units in the
// last place, and by at most 2.3e-17 of itself where its two factors split
// the reduction by the double ln 2 differently (one multiple more or less).
class cosh_steps {
public:
    explicit cosh_steps(long double h) : h_(h)
    {
        for (int j = 0; j < block; j++) {
            up_[j] = do_exp_ext(j * h);
            down_[j] = do_exp_ext(-(j * h));
        }
    }
    long double at(int i)
    {
        const int j = i % block;
        if (j == 0) {
            const long double t = i * h_;
            block_up_ = do_exp_ext(t);
            block_down_ = do_exp_ext(-t);
        }
        return (block_up_ * up_[j] + block_down_ * down_[j]) / 2;
    }

private:
    static constexpr int block = 64;
    long double h_;
    long double up_[block], down_[block];
    long double block_up_ = 1, block_down_ = 1;
};

// Half of the K integral: exp(-(x cosh t + c t)) up to its own limit,
// h S / 4 less the sum's error at t = 0.
//
// The trapezoid sum S runs from t = 0 and ends early where no later point
// can change it: once a point g_i is below S 2^-68, S + 2 g_i rounds to S,
// and so does every later point. Proof: S >= 2^e, its unit in the last
// place (64-bit significand) 2^(e-63), so 2 g_i < S 2^-67 < 2^(e-66), an
// eighth of that unit. Such a point lies past the peak of the integrand:
// before it the points rise, S <= 2 (i + 1) g_i with i <= 400000, and
// g_i >= S 2^-20. Past the peak the exponent x cosh t + c t is convex and
// rising, so every later point is below g_i (but for rounding, far inside
// the margin of four) and under half that unit; S is positive and never
// falls, and a positive addend below half a unit rounds back to S. The
// ended sum is therefore the full sum to the bit: at x = 100 the points past
// t of about 0.8 of a limit of 2.6 are skipped.
//
// The trapezoid value h S / 2 of a smooth integrand that vanishes at the
// far end exceeds the integral by h^2/12 times minus its slope at t = 0
// (Euler-Maclaurin), here h^2 c e^-x / 12, then by terms in h^4 c (3 x -
// c^2) e^-x / 720 and beyond. In the whole integral the two halves' terms
// would cancel (c and -c) if their steps were equal; each half's own limit
// gives it its own step, and the difference of the two terms would stay in
// K: 1.8e-9 of it at orders just below 1 with x just below 1, where the
// rule has 2000 panels and the two limits are 7.23 or 7.24 and 7.25 or
// 7.26, and 2.76e-9 where they are 7.23 and 7.26 (K_0.9999999(0.994559),
// 7.24 and 7.27 near x = 0.984 and so on). Each half takes
// its own term off; the h^4 terms, each under 2e-13 of K, largely cancel
// in the same way.
long double k_half(double c, double x, int *status)
{
    const double t_limit = do_bessel_t_limit_cosh(-c, x);
    if (t_limit == -1) {
        *status = MODIFIED_BESSEL_ERROR;
        return 0;
    }
    const int panels = panel_count(std::fabs(c), x);
    const long double h = (long double)do_t_limit_cut(t_limit) / panels;
    cosh_steps cosh_t(h);
    const long double negligible = 0x1p-68L;
    long double sum = 0;
    for (int i = 0; i <= panels; i++) {
        const long double t = i * h;
        const long double g = do_exp_ext(-(x * cosh_t.at(i) + c * t));
        if (g < sum * negligible)
            break;
        sum = sum + ((i == 0 || i == panels) ? g : 2 * g);
    }
    return h * sum / 4 - h * h * c * do_exp_ext(-(long double)x) / 24;
}

}  // namespace

namespace {

// I_order(x) by Miller's run, and into *next (when given) I_(order+1)(x)
// from the same run: the two start values of the recurrence to a negative
// order, whose fractional part must be the same exact mu in both.
long double i_miller(long double order, double x, long double *next)
{
    const long double mu = order - std::floor(order);
    const bool integer_order = mu == 0;
    const long double log_gamma_2mu = integer_order ? 0 : do_log_gamma((double)(2 * mu));
    const int start = miller_start(x);

    // Gegenbauer's term of order mu + k (or 2 F(k) for an integer order).
    auto term = [&](int k, long double f) -> long double {
        if (integer_order)
            return 2 * f;
        const long double l = do_log_gamma((double)(k + 2 * mu)) - do_log_gamma(k + 1) - log_gamma_2mu;
        return l >= -700 ? do_exp_ext(l) * (k + mu) * f : 0;
    };

    long double above = 0, f = seed;  // F(n+1), F(n)
    long double sum = 0, captured = 0, captured_next = 0;
    for (int n = start; n > 0; n -= 2) {
        sum = sum + term(n, f);
        const long double below = 2 * (n + mu) * f / x + above;  // F(n-1)
        if (std::fabs((n - 1) + mu - order) <= window)
            captured = below;
        if (std::fabs((n - 2) + mu - order) <= window)
            captured_next = below;
        sum = sum + term(n - 1, below);
        const long double below2 = 2 * (n - 1 + mu) * below / x + f;  // F(n-2)
        if (std::fabs((n - 2) + mu - order) <= window)
            captured = below2;
        if (std::fabs((n - 3) + mu - order) <= window)
            captured_next = below2;
        above = below;
        f = below2;
    }
    if (integer_order) {
        if (next)
            *next = do_exp_ext(x) * captured_next / (sum + f);
        return do_exp_ext(x) * captured / (sum + f);
    }

    sum = sum + mu * f;
    long double i = captured / sum, i_next = captured_next / sum;
    const long double e = mu * do_log_ext(2 / (long double)x) - x + do_log_gamma((double)mu);
    if (e > 700) {
        i = 0;
        i_next = 0;
    } else if (e > -700 && e < 700) {
        i = i / do_exp_ext(e);
        i_next = i_next / do_exp_ext(e);
    }
    if (next)
        *next = i_next;
    return i;
}

}  // namespace

long double do_bessel_i_miller(double v, double x) { return i_miller(std::fabs(do_typed_order(v)), x, nullptr); }

namespace {

// The 80-bit recurrence's units: a term within a few units of 2^-64 of
// itself (64 of them are allowed), and the double x's rounding from its
// decimal (half a unit of 2^-52).
const long double ext_units = 0x1p-58L;
const long double double_rounding = 0x1p-53L;
// An estimate above this part of the value sends the recursion to the
// higher working precision.
const long double precise_need = 2.5e-11L;
// The same for I of a negative order from x = 11, whose K term by the
// asymptotic series is within 1e-10 of itself.
const long double asymptotic_need = 1.5e-10L;

// I_-|v|(x) by the recurrence from I_w, I_(w+1), and into *error the bound
// of its error: the start values' errors and each step's rounding carried
// along in absolute values (magnified by about e^(2x) / |sin v pi| where the
// value is mostly (2/pi) sin(|v| pi) K_|v|), plus x's rounding times the
// slope I_(-a+1) - (a/x) I_-a.
long double i_negative_estimated(double v, double x, long double *error)
{
    const double a = std::fabs(v);
    long double frac, wl;
    do_order_fraction(a, &frac, &wl);
    long double q;
    long double p = i_miller(wl, x, &q);
    long double pe = ext_units * std::fabs(p), qe = ext_units * std::fabs(q);
    const int steps = (int)std::floor(a);
    for (int i = 0; i <= steps; i++) {
        const long double c = 2 * (wl - i) / x;
        const long double r = c * p + q;
        const long double re = std::fabs(c) * pe + qe + ext_units * (std::fabs(c * p) + std::fabs(q));
        q = p;
        p = r;
        qe = pe;
        pe = re;
    }
    *error = pe + double_rounding * (x * std::fabs(q) + a * std::fabs(p));
    return p;
}

}  // namespace

long double do_bessel_i_negative(double v, double x)
{
    long double error;
    return i_negative_estimated(v, x, &error);
}

namespace {

// K_|n|(x) as do_bessel_k_integer, and into *relative the bound of its
// error over its value: K_0 and K_1 are differences of terms of the size of
// I_0 and I_1, each within a few units of 2^-64, and ln(x/2) + gamma
// within half a unit of 2^-53 for the constant gamma, a double literal,
// and as many for each power of two that do_log_ext takes out with its
// double literal ln 2; the upward recurrence adds positive terms and keeps
// the larger of the two relative errors.
long double k_integer_estimated(double n, double x, long double *relative)
{
    const int start = miller_start(x);
    long double above = 0, f = seed;  // F(m+1), F(m)
    long double sum = 0, t = 0, u = 0;
    for (int m = start; m > 0; m -= 2) {
        sum = sum + f;
        t = t + f / (m / 2);
        const long double below = 2 * m * f / x + above;  // F(m-1)
        sum = sum + below;
        if (m - 1 > 2) {
            const int j = m / 2 - 1;
            u = u + (m - 1) * below / (j * (j + 1));
        }
        const long double below2 = 2 * (m - 1) * below / x + f;  // F(m-2)
        above = below;
        f = below2;
    }
    sum = (2 * sum + f) * do_exp_ext(-x);
    const long double i0 = f / sum, i1 = above / sum;
    t = t / sum;
    u = u / sum;

    const long double l = do_log_ext((long double)x / 2);
    const long double k0 = 2 * t - (l + euler_gamma) * i0;
    const long double constants_rounding = 0x1p-54L * (2 + std::fabs(std::log2(x / 2)));
    *relative = (ext_units * (std::fabs(2 * t) + std::fabs((l + euler_gamma) * i0)) + constants_rounding * std::fabs(i0)) /
                std::fabs(k0);
    const int order = (int)std::fabs(n);
    if (order == 0)
        return k0;
    long double prev = k0;
    long double cur = (l + euler_gamma - 1) * i1 - u + i0 / x;
    *relative = std::max(*relative, (ext_units * (std::fabs((l + euler_gamma - 1) * i1) + std::fabs(u) +
                                                  std::fabs(i0 / x)) +
                                     constants_rounding * std::fabs(i1)) /
                                        std::fabs(cur));
    for (int i = 1; i < order; i++) {
        const long double next = 2 * i * cur / x + prev;
        prev = cur;
        cur = next;
    }
    return cur;
}

}  // namespace

long double do_bessel_k_integer(double n, double x)
{
    long double relative;
    return k_integer_estimated(n, x, &relative);
}

namespace {

// The reflection formula's K and the bound of its error over K: I_v and
// I_-v each within do_bessel_recurrence_error(x) of themselves (their
// normalisations differ) and a few units of 2^-64, I_-v's recurrence
// error carried as i_negative_estimated does, over the difference
// I_-v - I_v, which the sine divides without adding more than 2^-50.
struct k_reflection {
    long double k, relative;
};

k_reflection reflect(double v, double x)
{
    const long double a = do_bessel_i_miller(v, x);
    long double b_error;
    const long double b = i_negative_estimated(-v, x, &b_error);
    const long double normalisation = do_bessel_recurrence_error(x) + ext_units;
    const long double relative =
        (normalisation * (std::fabs(a) + std::fabs(b)) + b_error) / std::fabs(b - a) + 0x1p-50L;
    // Near an integer m the sine of the small difference d = v - m keeps its
    // digits, d taken from the typed decimal as I_-v's recurrence takes it;
    // (-1)^m carries the sign of sin v pi.
    long double frac, complement;
    do_order_fraction(v, &frac, &complement);
    double m = 0, d = 0;
    if (frac < 0.1L) {
        m = std::floor(v);
        d = (double)frac;
    } else if (complement < 0.1L) {
        m = std::floor(v) + 1;
        d = -(double)complement;
    } else {
        const double sine = std::sin(v * pi_double);
        return {pi * (b - a) / (2 * sine), relative};
    }
    const double sine = std::sin(d * pi_double);
    const long double k = pi * (b - a) / (2 * sine);
    return {std::fmod(m, 2.0) == 1 ? -k : k, relative};
}

// sin(a pi), a > 0 not an integer, from the typed decimal's distance to
// its nearest integer.
double sin_pi_typed(double a)
{
    double s, c;
    do_sin_cos_pi_typed(a, &s, &c);
    return s;
}

// K_v(x), v > 0 not an integer, x < 11: the reflection formula, again at
// a higher working precision where its estimate passes precise_need (the
// difference cancels, as at K_0.3(10.99), or the recurrence down to -v
// magnifies its start errors, as at K_2.01(10.99)).
long double k_nonint_checked(double v, double x)
{
    const k_reflection r = reflect(v, x);
    long double precise;
    if (r.relative > precise_need && do_bessel_k_nonint_precise(v, x, &precise))
        return precise;
    return r.k;
}

}  // namespace

long double do_bessel_k_nonint(double v, double x) { return reflect(v, x).k; }

long double do_bessel_k_asymptotic(double v, double x, int *status)
{
    const double a = std::fabs(v);
    const double mu = a - std::floor(a), mu1 = mu + 1;
    const double m0 = 4 * mu * mu, m1 = 4 * mu1 * mu1;
    long double t0 = 1, t1 = 1, s0 = 1, s1 = 1;
    bool converged = false;
    for (int k = 1; k < 1000; k++) {
        const double q = (double)(2 * k - 1) * (2 * k - 1);
        t0 = t0 * (m0 - q) / (8 * k * (long double)x);
        t1 = t1 * (m1 - q) / (8 * k * (long double)x);
        s0 = s0 + t0;
        s1 = s1 + t1;
        if (std::fabs(t0) <= 1e-10 && std::fabs(t1) <= 1e-10) {
            converged = true;
            break;
        }
    }
    if (!converged) {
        *status = MODIFIED_BESSEL_ERROR;
        return 0;
    }
    const long double p = do_exp_ext(0.5L * do_log_ext(half_pi / x) - x);
    long double k_prev = s0 * p, k_cur = s1 * p;  // K_mu, K_(mu+1)
    const int n = (int)std::floor(a);
    if (n == 0)
        return k_prev;
    for (int i = 0; i <= n - 2; i++) {
        const long double next = 2 * (i + (long double)mu1) / x * k_cur + k_prev;
        k_prev = k_cur;
        k_cur = next;
    }
    return k_cur;
}

double do_bessel_t_limit_cosh(double a, double b)
{
    auto exponent = [a, b](double t) -> long double {
        return b * ((std::exp(t) + std::exp(-t)) / 2) - a * t;
    };
    t_limit_search search = make_t_limit_search(exponent, 1000);
    search.has_failure_level = true;
    search.failure_level = -4000;
    return do_t_limit_search(search);
}

long double do_bessel_k_integral(double v, double x, int *status)
{
    const long double a = k_half(v, x, status);
    if (*status)
        return 0;
    const long double b = k_half(-v, x, status);
    if (*status)
        return 0;
    return a + b;
}

namespace {

// I_a(x), a >= 0, by Poisson's integral: twice the trapezoid sum of
// cosh(x cos th) sin^(2a) th over [0, pi/2], scaled in logarithms.
long double poisson_integral(double a, double x, int *status)
{
    const int panels = panel_count(a, x);
    const long double h = half_pi / panels;
    const long double sum = do_trapezoid_sum(panels, [&](int i) -> long double {
        const long double th = i * h;
        const double c = x * std::cos((double)th);
        const long double g = c == 0 ? 1 : cosh_ext(c);
        if (a == 0)
            return g;
        const double s = std::sin((double)th);
        if (s == 0)
            return 0;
        const long double power = do_exp_ext(2 * a * do_log_ext(std::fabs(s)));
        return s > 0 ? g * power : -g * power;
    });
    const long double s = h * sum;
    if (s < 0) {
        *status = MODIFIED_BESSEL_ERROR;
        return 0;
    }
    if (s == 0)
        return 0;
    long double l = do_log_ext(s);
    if (a == 0)
        l = l - do_log_ext(pi);
    else
        l = l + a * do_log_ext((long double)x / 2) - do_log_gamma(a + 0.5) - do_log_ext(do_sqrt_ext(pi));
    return do_exp_ext(l);
}

}  // namespace

long double do_bessel_i_integral(double v, double x, int *status)
{
    const double a = std::fabs(v);
    long double i;
    if (a > 0 && a < 0.5) {
        // sin^(2a) th has an infinite slope at th = 0, which the trapezoid
        // rule misses (by up to 3e-4 of I); one step of the recurrence,
        // I_a = 2 (a + 1) / x I_(a+1) + I_(a+2), takes two orders whose
        // integrands are smooth there and adds two positive terms.
        const long double a1 = (long double)a + 1;
        i = 2 * a1 / x * poisson_integral((double)a1, x, status) + poisson_integral(a + 2, x, status);
    } else {
        i = poisson_integral(a, x, status);
    }
    if (v < 0 && !is_integer(v)) {
        const long double k_term = 2 * do_bessel_k_integral(a, x, status) * sin_pi_typed(a) * one_over_pi;
        // Next to a zero of I_-a the two terms cancel, and their own errors
        // (the trapezoid rule's, up to 6.75e-8 of I_a, far less in the K
        // term) become errors of the difference magnified: where they cancel to
        // less than half their size, the two terms are formed again at a
        // higher working precision, by the recurrences.
        long double precise;
        if (!*status && std::fabs(i) + std::fabs(k_term) > 2 * std::fabs(i + k_term) &&
            do_bessel_i_negative_precise(v, x, &precise))
            return precise;
        i = i + k_term;
    }
    return i;
}

long double do_modified_bessel_by_recursion(double v, double x, int k_mode, int *status)
{
    const double a = std::fabs(v);
    long double precise;
    if (!k_mode) {
        if (v >= 0 || is_integer(v))
            return do_bessel_i_miller(v, x);
        if (x < 11) {
            long double error;
            const long double i = i_negative_estimated(v, x, &error);
            if (error > precise_need * std::fabs(i) && do_bessel_i_negative_precise(v, x, &precise))
                return precise;
            return i;
        }
        // From x = 11 the recurrence towards -|v| would lose the leading
        // digits: I_|v| plus the K term, K by its asymptotic series (within
        // 1e-10 of itself). Where the two cancel, next to a zero of I_-|v|,
        // the recurrence again at a higher working precision.
        const long double k = do_bessel_k_asymptotic(a, x, status);
        const long double i_a = do_bessel_i_miller(a, x);
        const long double k_term = two_over_pi * sin_pi_typed(a) * k;
        const long double i = i_a + k_term;
        const long double terms = std::fabs(i_a) + std::fabs(k_term);
        const long double error = 1e-10L * std::fabs(k_term) +
                                  (do_bessel_recurrence_error(x) + ext_units + double_rounding * (x + a)) * terms;
        if (!*status && error > asymptotic_need * std::fabs(i) && do_bessel_i_negative_precise(v, x, &precise))
            return precise;
        return i;
    }
    if (x >= 11)
        return do_bessel_k_asymptotic(v, x, status);
    if (!is_integer(a))
        return k_nonint_checked(a, x);
    long double relative;
    const long double k = k_integer_estimated(a, x, &relative);
    if (relative > precise_need && do_bessel_k_integer_precise(a, x, &precise))
        return precise;
    return k;
}

long double do_modified_bessel_by_integrals(double v, double x, int k_mode, int *status)
{
    return k_mode ? do_bessel_k_integral(std::fabs(v), x, status) : do_bessel_i_integral(v, x, status);
}

void do_calc_modified_bessel(double v, double x, int k_mode, int recursion, int *status)
{
    if (x == 0) {
        write_at_zero(v, k_mode);
        return;
    }
    const long double r = recursion ? do_modified_bessel_by_recursion(v, x, k_mode, status)
                                    : do_modified_bessel_by_integrals(v, x, k_mode, status);
    do_write_result(szResult, *status ? SZ_ERROR : nullptr, r, LOG10_EXT_TIMES_LOG10E);
}
