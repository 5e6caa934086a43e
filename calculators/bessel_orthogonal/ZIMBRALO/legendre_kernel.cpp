// Legendre functions on the cut (Ferrers' functions)
//
// Formula:
//   Q_v(x) = sqrt(pi) [ cos(v pi/2) / R(v) x F2 - sin(v pi/2) / 2 R(v) F1 ],
//   P_v(x) = [ cos(v pi/2) R(v) F1 + 2 sin(v pi/2) / R(v) x F2 ] / sqrt(pi),
//   F1 = 2F1(-v/2, (v+1)/2; 1/2; x^2), F2 = 2F1((1-v)/2, (v+2)/2; 3/2; x^2),
//   R(v) = Gamma((v+1)/2) / Gamma(v/2 + 1);
//   P_v(x) = 2F1(-v, v+1; 1; (1-x)/2) for x >= 0.5;
//   P_n(x) for an integer n by the three-term recurrence.
//
// Method: R(v) is the difference of two log-gamma polynomial doubles,
// exponentiated in 80 bits. pi is the double 3.141592653589793 and the
// trigonometric functions are the library's, except that an integer v takes
// cos(v pi/2) and sin(v pi/2) exactly from v mod 4 (sin(pi) is 1.2e-16 in
// double, which would leave Q_2(0) at -9.6e-17 instead of 0). P_n walks
// its recurrence with the factors k/(k+1) from (n-1)/n down to 1/2 on |x|.
// Above degree 20 the series' largest terms pass 10^13 (e^(v|x|) for the
// x^2 series, e^(2v sqrt((1-x)/2)) for the other) and lose every digit, so
// the value there comes from the series at mu = v - floor(v) and mu + 1 and
// the upward recurrence (n+1) F_(n+1) = (2n+1) x F_n - n F_(n-1) in 80
// bits, stable on the cut for both kinds. Q at x = -1 with a non-integer v
// is -sign(cos v pi) infinity, finite -(pi/2) sin(v pi) at a half-integer v.
//
// Domain: 0 <= v <= 100, -1 <= x <= 1. Next to x = -1 and 1 the family's
// 2F1 sums the x^2 series in 1 - x^2 (the limiting form of the linear
// transformation: c - a - b is 0 for both).
//
// Higher precision: do_legendre_estimate bounds what the 80-bit value may
// be off by (the P_n recurrence's rounding, the one series of P at x >= 0.5
// up to degree 20, elsewhere the log-gamma polynomial's error of up to
// 1.2e-6 in R(v), carried by two halves that cancel next to a zero and grow
// towards the ends). Where it passes 1e-10 of the value inside the cut, or
// a series failed, the value comes from do_assoc_legendre_precise at order
// 0: the same series in MPFR, R(v) by MPFR's gamma function at that
// precision, v and x the decimals typed, until the estimated error is
// below 2^-67 of the value.
//
// Accuracy, measured against an independent reference over the whole input
// ranges: the seven digits are right to within 4e-10 relative beyond the
// rounding of the seventh digit. Measured: 2700 random points (v up to
// 100, a fifth integers and a fifth half-integers, x uniform, dense at
// +-0.5, towards +-1, near 0 and on the 1000-division grid; the WUNDRAFE
// tests' reference/measure_texts.py ZIMBRALO 1 2700), every text the true
// value rounded; the 388 points of reference/legendre_decimals.txt
// (next to zeros, next to +-0.5 and the ends) within 3.7e-11 of the value
// (P_15.3(0.988442), kept from 80 bits: its estimate 8e-11).
#include "legendre_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "hyp2f1.h"
#include "legendre_precise.h"
#include "numeric.h"
#include "result_output.h"

namespace {

const double pi = 3.141592653589793;

// Degrees above this come from the recurrence.
const double kSeriesDegreeMax = 20;

// What the log-gamma polynomial's error may make of R(v), relative.
const long double kGammaRatioError = 1.2e-6L;

// The estimate, relative to the value, beyond which the value is computed
// again at a higher precision: a quarter of the bound the readme states.
const long double legendre_precise_threshold = 1e-10L;

// Gamma((v+1)/2) / Gamma(v/2 + 1).
long double gamma_ratio(double v)
{
    double d = do_log_gamma_poly((v + 1) / 2) - do_log_gamma_poly((v + 2) / 2);
    return do_exp_ext(d);
}

// cos(v pi/2) and sin(v pi/2): exact for an integer v.
void half_turn_trig(double v, double *c, double *s)
{
    if (std::floor(v) == v) {
        static const double kCos[4] = {1, 0, -1, 0};
        static const double kSin[4] = {0, 1, 0, -1};
        int k = (int)std::fmod(v, 4.0);
        *c = kCos[k];
        *s = kSin[k];
        return;
    }
    *c = std::cos(v * pi / 2);
    *s = std::sin(v * pi / 2);
}

// F_v from F_mu and F_(mu+1), v - mu a positive integer.
long double recur_degree(double v, double x, long double f_mu, long double f_mu1)
{
    double mu = v - std::floor(v);
    long double prev = f_mu, cur = f_mu1;
    long double lx = x;
    for (long double n = mu + 1; n < v; n += 1) {
        long double next = ((2 * n + 1) * lx * cur - n * prev) / (n + 1);
        prev = cur;
        cur = next;
    }
    return v == mu ? prev : cur;
}

// F1 = 2F1(-v/2, (v+1)/2; 1/2; x^2) and F2 = 2F1((1-v)/2, (v+2)/2; 3/2;
// x^2); false when one failed, *f1 then holding the failed call's value.
bool x2_series(double v, double x, long double *f1, long double *f2)
{
    const double z = x * x;
    *f1 = do_hyp2f1(z, -v / 2, (v + 1) / 2, 0.5);
    if (iCalcError)
        return false;
    *f2 = do_hyp2f1(z, (1 - v) / 2, (v + 2) / 2, 1.5);
    if (iCalcError)
        *f1 = *f2;
    return !iCalcError;
}

}  // namespace

long double do_legendre_q_series(double v, double x)
{
    long double f1, f2;
    if (!x2_series(v, x, &f1, &f2))
        return f1;
    double c, s;
    half_turn_trig(v, &c, &s);
    long double r = gamma_ratio(v);
    return std::sqrt(pi) * ((c / r) * x * f2 - s * 0.5 * r * f1);
}

long double do_legendre_p_series(double v, double x)
{
    if (x == 1)
        return 1;
    if (x >= 0.5)
        return do_hyp2f1((1 - x) * 0.5, -v, v + 1, 1);
    long double f1, f2;
    if (!x2_series(v, x, &f1, &f2))
        return f1;
    double c, s;
    half_turn_trig(v, &c, &s);
    long double r = gamma_ratio(v);
    return (c * r * f1 + (s * 2 / r) * x * f2) / std::sqrt(pi);
}

long double do_legendre_q(double v, double x)
{
    if (v <= kSeriesDegreeMax)
        return do_legendre_q_series(v, x);
    double mu = v - std::floor(v);
    long double f0 = do_legendre_q_series(mu, x);
    if (iCalcError)
        return f0;
    long double f1 = do_legendre_q_series(mu + 1, x);
    if (iCalcError)
        return f1;
    return recur_degree(v, x, f0, f1);
}

long double do_legendre_p(double v, double x)
{
    if (v <= kSeriesDegreeMax || x == 1)
        return do_legendre_p_series(v, x);
    double mu = v - std::floor(v);
    long double f0 = do_legendre_p_series(mu, x);
    if (iCalcError)
        return f0;
    long double f1 = do_legendre_p_series(mu + 1, x);
    if (iCalcError)
        return f1;
    return recur_degree(v, x, f0, f1);
}

double do_legendre_p_int(int n, double x)
{
    if (n == 0)
        return 1;
    if (n == 1)
        return x;
    if (x == 1)
        return 1;
    if (x <= -1 || x >= 1)
        return n % 2 == 0 ? 1 : -1;
    if (x == 0 && n % 2 == 1)
        return 0;
    double t = std::fabs(x);
    double p0 = 1, p1 = t;
    for (int k = n - 1; k >= 1; k--) {
        double p = (t * p1 - p0) * ((double)k / (k + 1)) + t * p1;
        p0 = p1;
        p1 = p;
    }
    return x < 0 && n % 2 == 1 ? -p1 : p1;
}

long double do_legendre_estimate(double v, double x, int q_mode, long double value)
{
    if (!q_mode && std::floor(v) == v) {
        // The recurrence's terms stay within 1 in size; each step rounds, and
        // x is the double next to the decimal typed, which moves P_n by up to
        // |P_n'| 1.1e-16 <= n^2 1.1e-16.
        if (value == 0)
            return x == 0 ? 0 : HUGE_VALL;
        return (v + 1) * (v + 1) * 2e-16L / std::fabs(value);
    }
    // The series' rounding, about 1e-19 of its spread, and the double x next
    // to the decimal typed: its 1.1e-16 moves term k by k 1.1e-16, k up to
    // about 2v + 2 where the terms matter.
    if (!q_mode && x >= 0.5 && v <= kSeriesDegreeMax)
        return (1e-18L + (2 * v + 2) * 1.1e-16L) * ldHyp2f1Spread + 1e-15L;
    // Every other value carries the log-gamma polynomial's error on R(v).
    return kGammaRatioError;
}

long double do_legendre_value(double v, double x, int q_mode, const char **status_out)
{
    iCalcError = 0;
    const char *status = nullptr;
    long double value = 0;
    bool integer = std::floor(v) == v;
    // (-1)^n with n = floor(v + 1): the sign of the pole at x = -1.
    bool n_even = std::fmod(std::floor(v + 1), 2.0) == 0;
    if (q_mode) {
        if (x == 1) {
            status = "+infinity";
        } else if (x == -1 && integer) {
            status = n_even ? "+infinity" : "-infinity";
        } else if (x == -1) {
            if (v - std::floor(v) == 0.5) {
                // sin(v pi) = (-1)^floor(v) at a half-integer.
                value = -(pi / 2) * (std::fmod(std::floor(v), 2.0) == 0 ? 1 : -1);
            } else {
                status = std::cos(v * pi) > 0 ? "-infinity" : "+infinity";
            }
        } else {
            value = do_legendre_q(v, x);
        }
    } else if (integer) {
        value = do_legendre_p_int((int)std::floor(v), x);
    } else if (x == -1) {
        status = n_even ? "+infinity" : "-infinity";
    } else {
        value = do_legendre_p(v, x);
    }
    // Inside the cut, where the 80-bit value may be off by more than seven
    // digits can show, or a series failed: the same function at a higher
    // precision.
    if (status == nullptr && x > -1 && x < 1 &&
        (iCalcError || do_legendre_estimate(v, x, q_mode, value) > legendre_precise_threshold)) {
        long double precise;
        if (do_assoc_legendre_precise(0, v, x, q_mode, &precise)) {
            iCalcError = 0;
            value = precise;
        }
    }
    if (iCalcError)
        status = SZ_NOT_CONVERGED;
    *status_out = status;
    return value;
}

void do_calc_legendre(double v, double x, int q_mode)
{
    const char *status;
    long double value = do_legendre_value(v, x, q_mode, &status);
    do_write_result(szResult, status, value, LOG10_EXT_TIMES_LOG10E);
}
