// Associated Legendre functions on the cut (Ferrers' functions)
//
// Formula, with s = u + v, w = 1 - x^2, E = 2F1((s+1)/2, (u-v)/2; 1/2; x^2),
// O = 2F1((s+2)/2, (u-v+1)/2; 3/2; x^2):
//   P^u_v(x) = 2^u w^(u/2) / sqrt(pi) [ cos(s pi/2) G((s+1)/2) / G((v-u+2)/2) E
//              + 2 x sin(s pi/2) G((s+2)/2) / G((v-u+1)/2) O ],
//   Q^u_v(x) = sqrt(pi) 2^u w^(u/2) [ -sin(s pi/2) / 2 G((s+1)/2) / G((v-u+2)/2) E
//              + x cos(s pi/2) G((s+2)/2) / G((v-u+1)/2) O ];
//   for x >= 0.5 and a non-integer u the expansions in z = (1 - x)/2:
//   P = ((1+x)/(1-x))^(u/2) F(-v, v+1; 1-u; z) / G(1-u),
//   Q = T1 + T2 (cos(u pi) G(u) / 2 and -pi G(v+u+1) / (2 sin(u pi)
//       G(v-u+1) G(u+1)) times their series), and for an integer u
//   P = (-1)^u w^(u/2) G(v+u+1) / (G(v-u+1) 2^u u!) F(u-v, u+v+1; u+1; z).
//
// Method: each half or term formed left to right in the order above, the
// double factors (library pow, sin, cos, sqrt) and the 80-bit series mixed
// as they come; the gamma ratios as differences of log-gamma polynomial
// doubles, exponentiated only when within e^(+-4500) ("TOO LARGE", "TOO
// SMALL" otherwise). The parity of an integer s from s truncated. cos(u
// pi) is exactly 0 at a half-integer u, where the library's 1e-15 would
// leave T1 huge. Each part p carries the estimate |p| (g + 2e-19 k +
// 1e-15): g the log-gamma polynomial's error on its gamma factor, the sum
// of a bound per argument (2.6e-7 up to 2, 1.2e-6 up to 2.5, where
// Stirling's first omitted term peaks, 1.8e-7, 4e-8 and 1e-8 beyond), k the
// spread of its series (its rounding over 1e-19, the sums in 1 - z
// included). Where the first branch for x (the x^2 series below 0.5, the
// expansion in (1 - x)/2 from 0.5) may be off by more than 1e-5, or fails,
// the other one is evaluated too and the one with the smaller estimate
// kept: near x = 0.5 at high degree the series in (1 - x)/2 cancels by
// up to 1e14 while the x^2 halves do not, and the reverse. Where the
// estimate of the value kept passes 1e-10 of it (which the log-gamma
// polynomial's error alone does wherever a gamma factor enters), or a
// series failed, the value is computed again at a higher precision
// (do_assoc_legendre_precise: the same expansions in MPFR, the gamma
// factors at that precision, u, v and x the decimals typed) until its
// estimated error is below 2^-67 of it. A value whose estimates add up to
// more than 1e-4 of it is "ERROR", as is 0 from non-zero parts: only where
// the higher precision fails as well (not met within the limits).
//
// Domain: u, v <= 50, u < v + 1, -1 < x < 1. The series in x^2 next to
// |x| = 1 are summed in 1 - x^2 (the family's 2F1).
//
// Q below x = 0: where the expansions may be off by more than 1e-5, the
// reflection to t = -x, Q(x) = -cos(pi s) Q(t) - pi/2 sin(pi s) P(t), is
// computed as well (for a non-integer order through P(t) and the term R
// regular at x = -1, so their singular parts do not cancel); at a
// half-integer v it is one term: -pi/2 sin(pi s) P(t) for an integer order
// (taken at every x < 0), -pi/2 sin(v pi) R otherwise.
//
// Accuracy, measured against an independent reference over the whole input
// ranges: the seven digits are right to within 1e-13 relative beyond the
// rounding of the seventh digit. Measured: 2700 random points (u, v over
// their ranges with integer and half-integer values, x uniform, dense at
// x = +-0.5, towards +-1, near 0, and on the 1000-division grid;
// reference/measure_texts.py WUNDRAFE 1 2700), every text the true value
// rounded; the 390 points of
// reference/assoc_legendre_decimals.txt (next to zeros at high degree, the
// order next to the degree near x = 0, high degree above x = 0.5, Q below 0
// next to a half-integer degree, next to the ends) within 1.1e-19 of the
// value; the rest of the bound is the double decimal logarithm the
// formatter takes the digits from (exponents up to E+230).
#include "assoc_legendre_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "hyp2f1.h"
#include "legendre_precise.h"
#include "numeric.h"
#include "result_output.h"

namespace {

const double pi = 3.141592653589793;
const long double pi_ext = 3.141592653589793;
const long double inv_pi_ext = 1 / pi_ext;
// The estimate, relative to the value, beyond which the value is computed
// again at a higher precision: a quarter of the bound the readme states.
const long double assoc_precise_threshold = 1e-10L;

// e^D, or 0 with iCalcError set when D lies beyond +-4500.
long double gamma_guard(double D)
{
    if (D > 4500) {
        iCalcError = ASSOC_TOO_LARGE;
        return 0;
    }
    if (D < -4500) {
        iCalcError = ASSOC_TOO_SMALL;
        return 0;
    }
    return do_exp_ext(D);
}

// The error of the log-gamma polynomial at x (measured against an
// accurate ln Gamma over 0 < x <= 101, with a margin): the polynomial up to
// 2, Stirling's four terms above, whose first omitted term is largest just
// above 2.
double lgp_error(double x)
{
    if (x <= 2)
        return 2.6e-7;
    if (x <= 2.5)
        return 1.2e-6;
    if (x <= 3)
        return 1.8e-7;
    if (x <= 4)
        return 4e-8;
    return 1e-8;
}

// A part of exactly 0 adds nothing (its spread may be infinite). gamma_error
// is what its gamma factor may be off by, relative; the rounding of a
// series is about 1e-19 times its spread, taken twice for the roundings of
// its many terms.
void add_part(assoc_guard &g, long double p, long double spread, double gamma_error)
{
    if (p == 0)
        return;
    g.estimate += std::fabs(p) * (gamma_error + 2e-19L * spread + 1e-15L);
    g.nonzero = true;
}

double lgp(double x) { return do_log_gamma_poly(x); }

// The halves of the x^2 series: even (E) or odd (O), of P or Q.
long double series_half(double u, double v, double x, bool odd, bool q, assoc_guard &g)
{
    const double s = u + v, w = 1 - x * x, z = x * x;
    long double F;
    if (!odd)
        F = do_hyp2f1(z, (s + 1) / 2, (u - v) / 2, 0.5);
    else
        F = do_hyp2f1(z, (s + 2) / 2, (u - v + 1) / 2, 1.5);
    const long double spread = ldHyp2f1Spread;
    if (iCalcError)
        return F;
    const double D = odd ? lgp((s + 2) / 2) - lgp((v - u + 1) / 2) : lgp((s + 1) / 2) - lgp((v - u + 2) / 2);
    const long double G = gamma_guard(D);
    if (iCalcError)
        return 0;
    long double h;
    if (!q && !odd)
        h = F * std::pow(w, u / 2) * std::pow(2.0, u) / std::sqrt(pi) * std::cos(s * pi / 2) * G;
    else if (!q)
        h = F * x * std::pow(w, u / 2) * std::pow(2.0, u + 1) / std::sqrt(pi) * std::sin(s * pi / 2) * G;
    else if (!odd)
        h = F * std::pow(w, u / 2) * (-(std::pow(2.0, u - 1))) * std::sqrt(pi) * std::sin(s * pi / 2) * G;
    else
        h = F * x * std::pow(w, u / 2) * std::pow(2.0, u) * std::sqrt(pi) * std::cos(s * pi / 2) * G;
    add_part(g, h, spread,
             odd ? lgp_error((s + 2) / 2) + lgp_error((v - u + 1) / 2)
                 : lgp_error((s + 1) / 2) + lgp_error((v - u + 2) / 2));
    return h;
}

long double series(double u, double v, double x, bool q, assoc_guard &g)
{
    const double s = u + v;
    if (std::floor(s) == s) {
        const bool even = (int)s % 2 == 0;
        // P: the half of the parity of s; Q: the other one.
        return series_half(u, v, x, q ? even : !even, q, g);
    }
    long double e = series_half(u, v, x, false, q, g);
    if (iCalcError)
        return e;
    long double o = series_half(u, v, x, true, q, g);
    if (iCalcError)
        return o;
    return e + o;
}

}  // namespace

double do_log_factorial(double u)
{
    double s = 0;
    for (int i = 1; i <= (int)std::floor(u); i++)
        s += std::log((double)i);
    return s;
}

long double do_assoc_legendre_p_series(double u, double v, double x, assoc_guard &g)
{
    return series(u, v, x, false, g);
}

long double do_assoc_legendre_q_series(double u, double v, double x, assoc_guard &g)
{
    return series(u, v, x, true, g);
}

namespace {

// f times a value with its guard, added to the value and guard of the sum.
long double add_scaled(long double f, long double value, const assoc_guard &part, assoc_guard &g)
{
    g.estimate += part.estimate * std::fabs(f);
    g.nonzero = g.nonzero || part.nonzero;
    return f * value;
}

// R = G(v+u+1) / (G(v-u+1) G(u+1)) ((1+x)/(1-x))^(u/2) F(-v, v+1; 1+u; (1+x)/2),
// G(v+u+1) / G(v-u+1) P^-u_v(-x), regular at x = -1.
long double regular_term(double u, double v, double x, assoc_guard &g)
{
    const double z = (1 + x) * 0.5;
    long double B = do_hyp2f1(z, -v, v + 1, 1 + u);
    const long double spread = ldHyp2f1Spread;
    if (iCalcError)
        return B;
    long double G = gamma_guard(lgp(v + u + 1) - lgp(v - u + 1) - lgp(u + 1));
    if (iCalcError)
        return 0;
    long double r = B * std::pow((1 + x) / (1 - x), u / 2) * G;
    add_part(g, r, spread, lgp_error(v + u + 1) + lgp_error(v - u + 1) + lgp_error(u + 1));
    return r;
}

}  // namespace

long double do_assoc_legendre_q_near1(double u, double v, double x, assoc_guard &g)
{
    const double z = (1 - x) * 0.5;
    long double A = do_hyp2f1(z, -v, v + 1, 1 - u);
    const long double spreadA = ldHyp2f1Spread;
    if (iCalcError)
        return A;
    long double G1 = gamma_guard(lgp(u));
    if (iCalcError)
        return 0;
    // cos(u pi) is 0 at a half-integer u.
    const double c = u - std::floor(u) == 0.5 ? 0.0 : std::cos(u * pi);
    long double T1 = A * std::pow((1 + x) / (1 - x), u / 2) * 0.5 * c * G1;
    // The second term is the one regular at x = 1: R at -x.
    assoc_guard g2;
    long double R = regular_term(u, v, -x, g2);
    if (iCalcError)
        return R;
    add_part(g, T1, spreadA, lgp_error(u));
    return T1 + add_scaled(-0.5L * pi_ext / std::sin(u * pi), R, g2, g);
}

long double do_assoc_legendre_p_near1(double u, double v, double x, assoc_guard &g)
{
    const double z = (1 - x) * 0.5;
    long double A = do_hyp2f1(z, -v, v + 1, 1 - u);
    const long double spread = ldHyp2f1Spread;
    if (iCalcError)
        return A;
    A = A * std::pow((1 + x) / (1 - x), u / 2);
    long double p;
    if (u < 1) {
        long double G = gamma_guard(lgp(1 - u));
        if (iCalcError)
            return 0;
        p = A / G;
    } else {
        long double G = gamma_guard(lgp(u));
        if (iCalcError)
            return 0;
        p = A * inv_pi_ext * std::sin(u * pi) * G;
    }
    add_part(g, p, spread, lgp_error(u < 1 ? 1 - u : u));
    return p;
}

long double do_assoc_legendre_p_int_order(double u, double v, double x, assoc_guard &g)
{
    const double z = (1 - x) * 0.5, w = 1 - x * x;
    long double A = do_hyp2f1(z, u - v, u + v + 1, u + 1);
    const long double spread = ldHyp2f1Spread;
    if (iCalcError)
        return A;
    A = A * std::pow(w, u / 2) * std::pow(-1.0, u);
    double D = lgp(v + u + 1) - lgp(v - u + 1) - u * std::log(2.0) - do_log_factorial(u);
    long double G = gamma_guard(D);
    if (iCalcError)
        return 0;
    long double p = A * G;
    add_part(g, p, spread, lgp_error(v + u + 1) + lgp_error(v - u + 1));
    return p;
}

namespace {

using branch = long double (*)(double u, double v, double x, assoc_guard &g);

// The estimate relative to the value: +infinity for 0 from non-zero parts.
long double relative_estimate(long double value, const assoc_guard &g)
{
    if (value == 0)
        return g.nonzero ? HUGE_VALL : 0;
    return g.estimate / std::fabs(value);
}

// The value of the first branch, unless it failed or may be off by more
// than 1e-5: then the other expansion is tried as well, and the one with
// the smaller estimate is kept. Near x = 0.5 at high degree both the x^2
// series and the one in (1 - x)/2 cancel, each by its own amount.
long double first_or_other(branch first, branch other, double u, double v, double x, assoc_guard &g)
{
    long double value = first(u, v, x, g);
    if (iCalcError != 1 && relative_estimate(value, g) <= 1e-5L)
        return value;
    const int first_error = iCalcError;
    iCalcError = 0;
    assoc_guard g2;
    long double value2 = other(u, v, x, g2);
    if (iCalcError == 0 && (first_error != 0 || relative_estimate(value2, g2) < relative_estimate(value, g))) {
        g = g2;
        return value2;
    }
    iCalcError = first_error;
    return value;
}

// cos(pi a) and sin(pi a) from a = m + 1/2 + d, d in [-1/2, 1/2):
// cos(pi a) = -(-1)^m sin(pi d), sin(pi a) = (-1)^m cos(pi d), without the
// rounding of pi a (cos(pi a) exactly 0 at a half-integer).
void cos_sin_pi(double a, long double &c, long double &sn)
{
    const double m = std::floor(a - 0.5);
    const double d = a - 0.5 - m;
    const double sign_m = std::fmod(m, 2.0) == 0 ? 1.0 : -1.0;
    c = d == 0 ? 0.0L : -sign_m * std::sin(pi * d);
    sn = sign_m * std::cos(pi * d);
}

}  // namespace

long double do_assoc_legendre_q_half_degree(double u, double v, double x, assoc_guard &g)
{
    // sin(v pi) = (-1)^floor(v) at a half-integer v.
    const long double sin_v = std::fmod(std::floor(v), 2.0) == 0 ? 1.0L : -1.0L;
    assoc_guard gr;
    long double r = regular_term(u, v, x, gr);
    if (iCalcError)
        return r;
    return add_scaled(-0.5L * pi_ext * sin_v, r, gr, g);
}

long double do_assoc_legendre_q_reflected(double u, double v, double x, assoc_guard &g)
{
    const double t = -x;
    long double cos_s, sin_s;
    cos_sin_pi(u + v, cos_s, sin_s);
    if (std::floor(u) == u) {
        // Q(x) = -cos(pi s) Q(t) - pi/2 sin(pi s) P(t); the Q term vanishes
        // where s is a half-integer.
        assoc_guard gp;
        long double p = do_assoc_legendre_p(u, v, t, gp);
        if (iCalcError)
            return p;
        long double value = add_scaled(-0.5L * pi_ext * sin_s, p, gp, g);
        if (cos_s == 0)
            return value;
        assoc_guard gq;
        long double q = do_assoc_legendre_q(u, v, t, gq);
        if (iCalcError)
            return q;
        return value + add_scaled(-cos_s, q, gq, g);
    }
    // A non-integer order: with Q(t) written through P(t) and P^-u(t),
    // Q(x) = pi / (2 sin(u pi)) [cos(pi s) R - cos(v pi) P(t)], R the term
    // regular at x = -1 (do_assoc_legendre_q_half_degree over its factor
    // -pi/2 sin(v pi)), so the parts singular at x = -1 do not cancel.
    long double cos_v, sin_v;
    cos_sin_pi(v, cos_v, sin_v);
    const long double f = 0.5L * pi_ext / std::sin(u * pi);
    long double value = 0;
    if (cos_s != 0) {
        assoc_guard gr;
        long double r = regular_term(u, v, x, gr);
        if (iCalcError)
            return r;
        value = add_scaled(f * cos_s, r, gr, g);
    }
    if (cos_v != 0) {
        assoc_guard gp;
        long double p = do_assoc_legendre_p(u, v, t, gp);
        if (iCalcError)
            return p;
        value += add_scaled(-f * cos_v, p, gp, g);
    }
    return value;
}

namespace {

// Q by its own expansions: the x^2 series for an integer order, else the
// first branch for x and, where needed, the other one.
long double q_by_expansions(double u, double v, double x, assoc_guard &g)
{
    if (std::floor(u) == u)
        return do_assoc_legendre_q_series(u, v, x, g);
    if (x < 0.5)
        return first_or_other(do_assoc_legendre_q_series, do_assoc_legendre_q_near1, u, v, x, g);
    return first_or_other(do_assoc_legendre_q_near1, do_assoc_legendre_q_series, u, v, x, g);
}

}  // namespace

// Below x = 0 the halves of the x^2 series, and the terms of the expansion
// in (1 - x)/2, cancel where Q is small beside Q(-x): where they may be off
// by more than 1e-5, the reflection to -x > 0 is tried as well. Where u + v
// is a half-integer and u an integer, the reflection is exact in one term
// and taken at once; at another half-integer v its one term, regular at
// x = -1, is tried.
long double do_assoc_legendre_q(double u, double v, double x, assoc_guard &g)
{
    if (x >= 0)
        return q_by_expansions(u, v, x, g);
    const double s = u + v;
    if (std::floor(u) == u && s - std::floor(s) == 0.5)
        return do_assoc_legendre_q_reflected(u, v, x, g);
    if (v - std::floor(v) == 0.5)
        return first_or_other(q_by_expansions, do_assoc_legendre_q_half_degree, u, v, x, g);
    return first_or_other(q_by_expansions, do_assoc_legendre_q_reflected, u, v, x, g);
}

long double do_assoc_legendre_p(double u, double v, double x, assoc_guard &g)
{
    branch near1 = std::floor(u) == u ? do_assoc_legendre_p_int_order : do_assoc_legendre_p_near1;
    if (x < 0.5)
        return first_or_other(do_assoc_legendre_p_series, near1, u, v, x, g);
    return first_or_other(near1, do_assoc_legendre_p_series, u, v, x, g);
}

int do_assoc_guard_refuses(long double value, const assoc_guard &g)
{
    if (value == 0)
        return g.nonzero;
    return g.estimate > 1e-4L * std::fabs(value);
}

long double do_assoc_legendre_value(double u, double v, double x, int q_mode, assoc_guard &g)
{
    iCalcError = 0;
    g = assoc_guard{};
    long double value = q_mode ? do_assoc_legendre_q(u, v, x, g) : do_assoc_legendre_p(u, v, x, g);
    // Where the 80-bit value may be off by more than seven digits can show,
    // or its series failed, the same expansions at a higher precision.
    if (iCalcError == 1 || (iCalcError == 0 && relative_estimate(value, g) > assoc_precise_threshold)) {
        long double precise;
        if (do_assoc_legendre_precise(u, v, x, q_mode, &precise)) {
            iCalcError = 0;
            value = precise;
            g = assoc_guard{};
        }
    }
    return value;
}

void do_calc_assoc_legendre(double u, double v, double x, int q_mode)
{
    assoc_guard g;
    long double value = do_assoc_legendre_value(u, v, x, q_mode, g);
    const char *status = nullptr;
    if (iCalcError == 1)
        status = SZ_NOT_CONVERGED;
    else if (iCalcError == ASSOC_TOO_LARGE)
        status = SZ_TOO_LARGE;
    else if (iCalcError)
        status = SZ_TOO_SMALL;
    else if (do_assoc_guard_refuses(value, g))
        status = SZ_ERROR;
    do_write_result(szResult, status, value, LOG10_EXT_TIMES_LOG10E);
}
