// Dirichlet's beta, eta and lambda functions
//
// Formula:
//   Beta(x)   = sum_{n>=0} (-1)^n / (2n + 1)^x = 4^-x (Z(x, 1/4) - Z(x, 3/4)),
//   Eta(x)    = sum_{n>=0} (-1)^n / (n + 1)^x  = (1 - 2^(1-x)) zeta(x),
//   Lambda(x) = sum_{n>=0} 1 / (2n + 1)^x      = (1 - 2^-x) zeta(x),
//
// with Z the Hurwitz zeta function, zeta(x) = Z(x, 1).
//
// Method: for x > 0 the Hurwitz sum of the shared summation (hurwitz_zeta.h)
// for zeta at s = x, and Z(s, 1/4) - Z(s, 3/4) as one sum whose
// Euler-Maclaurin tail is taken term by term as differences and stopped at
// 1e-12 of the difference (next to s = 1 the two sums are each about
// 1/|s - 1|, and a tail stopped at 1e-12 of either left 2e-9 of Beta at
// x = 1.0001311). For x < 0 the functional equations at m = 1 - x:
//   Beta(1 - m) = (2/pi)^m sin(m pi/2) Gamma(m) Beta(m),
//   zeta(1 - m) = 2 (2 pi)^-m cos(m pi/2) Gamma(m) zeta(m),
// with Gamma(m) kept apart as its logarithm (do_log_gamma) and added to the
// logarithm of each result; at integer m the values the sine or cosine only
// approximate are set to their exact 0. The sine and cosine are taken of
// the distance d of m from its nearest integer k, exact, by quarter turns:
// next to a zero the value is as small as d, which m pi/2 in double would
// leave with an absolute error of up to 1e-14 (1.5e-9 relative at
// x = -8.000001). x stands for the decimal of at most twelve places it
// reads from (do_decimal12_of_double): a typed x, or a tabulation row of
// typed limits (up to three places more than they). d and the pole term
// 1/(s - 1) of zeta(s) (s - 1 = x - 1, or -x for s = 1 - x) are taken from
// that decimal exactly, so that next to x = 1 (Lambda's pole), next to x = 0
// from below and next to the negative integers the results are the
// functions at the decimal and not at its double (5.8e-10 apart at
// x = 1.0000001, 2.4e-8 at the row 1.0000000046). A point that is no such
// decimal is taken as the double it is. pow, sin and cos are the
// double library functions; pi/4, ln 2, pi/2 and 2 pi are double constants.
// The factors 1 - 2^y are formed as -expm1(y ln 2) with y in 80 bits, which
// keeps their digits next to x = 1 (Eta) and x = 0 (Lambda), where
// 1 - pow(2, y) cancels entirely. x = 0 and x = 1 take their exact values
// (1/2, 1/2, 0 and pi/4, ln 2, Lambda's pole).
//
// Domain: -100 <= x <= 100.
//
// Accuracy against mpmath dirichlet(x, [0,1,0,-1]), altzeta(x) and
// (1 - 2^-x) zeta(x) at the typed decimals and at the decimals rows show:
// within 1e-12 relative at every x, the zeta sums' stop test (measured
// worst 9.99e-13, at x = 1.0001423, where the first term the sum for zeta
// leaves out is just below 1e-12 of it; over 45,000 points: every decimal
// of seven places within 1e-3 of x = 1 and of 0 from above, of six places
// within 1e-3 of 0 from below, 4,800 within 1e-3 of the negative integers
// and 9,000 over the whole range; at 1,624 rows of ten to twelve places in
// tabulations of 1,000 divisions next to 1, 0 and 12 negative integers,
// 9.84e-13 at 1.0001402).
#include "dirichlet_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "hurwitz_zeta.h"
#include "input.h"
#include "numeric.h"
#include "result_output.h"
#include "tab_points.h"

namespace {

const long double kLn2 = 0.6931471805599453;
const double kHalfPi = 1.5707963267948966;

// 1 - 2^y without the cancellation of 1 - pow(2, y) next to y = 0.
long double do_one_minus_pow2(long double y) { return -std::expm1(y * kLn2); }

// Z(s, 1/4) - Z(s, 3/4) as one sum: the 32 direct terms of each, then the
// Euler-Maclaurin tails at N = 32.25 and 32.75 term by term as differences,
// the stop test taken against the difference itself. Next to s = 1 each sum
// is about 1/|s - 1| while the difference stays near pi: a tail stopped at
// 1e-12 of either sum leaves an error of that order in the difference (2e-9
// relative at s = 1.0001). The pole parts N^(1-s) / (s - 1) are taken
// together as N2^(1-s) expm1((1 - s) ln(N1/N2)) / (s - 1), which keeps its
// digits as s approaches 1.
zeta_sum do_quarter_difference(double s)
{
    const long double a1 = 0.25L, a2 = 0.75L;
    long double S = 0;
    for (int n = 0; n <= 31; n++)
        S = S + (do_exp_ext(-(do_log_ext(a1 + n) * s)) - do_exp_ext(-(do_log_ext(a2 + n) * s)));

    const long double N1 = a1 + 32, N2 = a2 + 32;
    const long double E1 = do_exp_ext(-(do_log_ext(N1) * s)), E2 = do_exp_ext(-(do_log_ext(N2) * s));
    const long double sm1 = (long double)s - 1;
    S = S + (E1 - E2) / 2;
    S = S + N2 * E2 * std::expm1(-sm1 * do_log_ext(N1 / N2)) / sm1;

    long double u1 = s * E1 / N1 / 2, u2 = s * E2 / N2 / 2;
    S = S + (u1 - u2) * do_bernoulli_number(2);
    const long double R = S;
    for (int k = 2; k <= 100; k++) {
        u1 = do_hurwitz_tail_step(u1, s, N1, k);
        u2 = do_hurwitz_tail_step(u2, s, N2, k);
        const long double T = (u1 - u2) * do_bernoulli_number(2 * k);
        if (do_hurwitz_tail_small(T, R))
            return {S, 1};
        S = S + T;
    }
    return {S, 0};
}

// zeta(s) = Z(s, 1) with its pole term 1/(s - 1) taken at the decimal x
// stands for: s - 1 = sm1, the sum's own term at the double s replaced by
// the exact 1/(x - 1) (or 1/(-x) for s = 1 - x), so that next to the pole
// the result is the function at the typed decimal and not at its double,
// whose difference from 1 carries a relative error of up to 1e-16 divided
// by the distance.
long double do_zeta_at_decimal(long double z1, double s, long double sm1)
{
    return z1 - 1 / ((long double)s - 1) + 1 / sm1;
}

// sin(m pi/2) and cos(m pi/2) from m = k + d, k the nearest integer and d
// exact (taken from the typed decimal, or from the double m itself, whose
// distance to an integer is exact): next to a zero the value is as small as
// d, and d pi/2 keeps the relative digits that m pi/2 in double loses (an
// absolute 1e-14 at m = 100).
void do_quarter_turns(long long k, double d, double *sine, double *cosine)
{
    const double sd = std::sin(d * kHalfPi), cd = std::cos(d * kHalfPi);
    switch (k % 4) {
    case 0: *sine = sd; *cosine = cd; break;
    case 1: *sine = cd; *cosine = -sd; break;
    case 2: *sine = -sd; *cosine = -cd; break;
    default: *sine = -cd; *cosine = sd; break;
    }
}

}  // namespace

dirichlet_values do_dirichlet_values(double x)
{
    if (x == 0)
        return {0.5, 0.5, 0, 0, DIRICHLET_OK};
    if (x == 1)
        return {0.7853981633974483, 0.6931471805599453, 0, 0, DIRICHLET_POLE};

    // x as the decimal it stands for, in units of 1e-12, when it is one of
    // at most twelve places (a typed x always is, and so is a tabulation row
    // of typed limits); differences from it are exact.
    const long long kUnit = 1000000000000LL;
    long long scaled = 0;
    const bool bDecimal = do_decimal12_of_double(x, &scaled);

    const double s = x > 0 ? x : 1 - x;
    const zeta_sum z1 = do_hurwitz_zeta_value(s, 1);
    const zeta_sum zd = do_quarter_difference(s);
    if (!z1.bConverged || !zd.bConverged)
        return {0, 0, 0, 0, DIRICHLET_NOT_CONVERGED};

    // zeta(s) with its pole at the decimal: s - 1 is x - 1 or -x.
    const long double zeta =
        bDecimal ? do_zeta_at_decimal(z1.value, s, (x > 0 ? scaled - kUnit : -scaled) / 1e12L) : z1.value;

    if (x > 0) {
        return {std::pow(4.0, -x) * zd.value, do_one_minus_pow2(1 - (long double)x) * z1.value,
                do_one_minus_pow2(-(long double)x) * zeta, 0, DIRICHLET_OK};
    }
    const double m = s;
    const double twoPi = 6.283185307179586;
    // m = k + d with k the nearest integer; d exact.
    long long k;
    double d;
    if (bDecimal) {
        const long long ms = kUnit - scaled;
        k = (ms + kUnit / 2) / kUnit;
        d = (double)((ms - k * kUnit) / 1e12L);
    } else {
        k = (long long)std::nearbyint(m);
        d = m - (double)k;
    }
    double sine, cosine;
    do_quarter_turns(k, d, &sine, &cosine);
    dirichlet_values v;
    v.B = std::pow(twoPi, x - 1) * sine * zd.value;
    const long double Z = std::pow(twoPi, x - 1) * 2 * cosine * zeta;
    v.E = do_one_minus_pow2(1 - (long double)x) * Z;
    v.L = do_one_minus_pow2(-(long double)x) * Z;
    v.G = do_log_gamma(m);
    v.nStatus = DIRICHLET_OK;
    if (std::floor(m) == m) {
        if (std::fmod(m, 2) == 1) {
            v.E = 0;
            v.L = 0;
        } else {
            v.B = 0;
        }
    }
    return v;
}

int do_calc_dirichlet(double x, char *szBeta, char *szEta, char *szLambda)
{
    const dirichlet_values v = do_dirichlet_values(x);
    const char *status = v.nStatus == DIRICHLET_NOT_CONVERGED ? SZ_NOT_CONVERGED : nullptr;
    do_write_result(szBeta, status, v.B, LOG10_EXT_TIMES_LOG10E, v.G);
    do_write_result(szEta, status, v.E, LOG10_EXT_TIMES_LOG10E, v.G);
    if (v.nStatus == DIRICHLET_POLE)
        do_copy_exact_text(szLambda, "undefined", " undefined");
    else
        do_write_result(szLambda, status, v.L, LOG10_EXT_TIMES_LOG10E, v.G);
    return v.nStatus;
}

double do_dirichlet_tab_point(double point, double step)
{
    point = do_tab_snap_zero(point, step);
    point = do_tab_snap_integer(point, -100, -1);
    return do_tab_snap_integer(point, 1, 1);
}
