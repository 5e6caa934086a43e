// Dirichlet's beta, eta and lambda functions
//
// Formula:
//   Beta(x)   = sum_{n>=0} (-1)^n / (2n + 1)^x = 4^-x (Z(x, 1/4) - Z(x, 3/4)),
//   Eta(x)    = sum_{n>=0} (-1)^n / (n + 1)^x  = (1 - 2^(1-x)) zeta(x),
//   Lambda(x) = sum_{n>=0} 1 / (2n + 1)^x      = (1 - 2^-x) zeta(x),
//
// with Z the Hurwitz zeta function, zeta(x) = Z(x, 1).
//
// Method: for x > 0 the three Hurwitz sums of the shared summation
// (hurwitz_zeta.h) at s = x. For x < 0 the functional equations at
// m = 1 - x:
//   Beta(1 - m) = (2/pi)^m sin(m pi/2) Gamma(m) Beta(m),
//   zeta(1 - m) = 2 (2 pi)^-m cos(m pi/2) Gamma(m) zeta(m),
// with Gamma(m) kept apart as its logarithm (do_log_gamma) and added to the
// logarithm of each result; at integer m the values the sine or cosine only
// approximate are set to their exact 0. pow, sin and cos are the double
// library functions; pi/4, ln 2, pi/2 and 2 pi are double constants. The
// factors 1 - 2^y are formed as -expm1(y ln 2) with y in 80 bits, which
// keeps their digits next to x = 1 (Eta) and x = 0 (Lambda), where
// 1 - pow(2, y) cancels entirely. x = 0 and x = 1 take their exact values
// (1/2, 1/2, 0 and pi/4, ln 2, Lambda's pole).
//
// Domain: -100 <= x <= 100.
//
// Accuracy against mpmath dirichlet(x, [0,1,0,-1]), altzeta(x) and
// (1 - 2^-x) zeta(x): within 1e-11 relative for x >= 0 and for x < 0 at
// the negative integers and at least 1e-3 away from them; at a distance d
// below 1e-3 the double sine and cosine of m pi/2 next to their zeros leave
// about 1e-14 / d relative (the tabulation's point rule takes a point within
// 5e-12 of a negative integer to the integer itself), and
// within 1e-3 of x = 1 Beta is the difference of two sums of about
// 1/|x - 1|: within 2e-17 / |x - 1| (1.5e-10 relative at x = 1 +- 1e-7).
#include "dirichlet_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "hurwitz_zeta.h"
#include "result_output.h"
#include "tab_points.h"

namespace {

const long double kLn2 = 0.6931471805599453;

// 1 - 2^y without the cancellation of 1 - pow(2, y) next to y = 0.
long double do_one_minus_pow2(long double y) { return -std::expm1(y * kLn2); }

}  // namespace

dirichlet_values do_dirichlet_values(double x)
{
    if (x == 0)
        return {0.5, 0.5, 0, 0, DIRICHLET_OK};
    if (x == 1)
        return {0.7853981633974483, 0.6931471805599453, 0, 0, DIRICHLET_POLE};

    const double s = x > 0 ? x : 1 - x;
    const zeta_sum z1 = do_hurwitz_zeta_value(s, 1);
    const zeta_sum z14 = do_hurwitz_zeta_value(s, 0.25);
    const zeta_sum z34 = do_hurwitz_zeta_value(s, 0.75);
    if (!z1.bConverged || !z14.bConverged || !z34.bConverged)
        return {0, 0, 0, 0, DIRICHLET_NOT_CONVERGED};

    if (x > 0) {
        return {std::pow(4.0, -x) * (z14.value - z34.value),
                do_one_minus_pow2(1 - (long double)x) * z1.value,
                do_one_minus_pow2(-(long double)x) * z1.value, 0, DIRICHLET_OK};
    }
    const double m = s;
    const double halfPi = 1.5707963267948966, twoPi = 6.283185307179586;
    dirichlet_values v;
    v.B = std::pow(twoPi, x - 1) * std::sin(m * halfPi) * (z14.value - z34.value);
    const long double Z = std::pow(twoPi, x - 1) * 2 * std::cos(m * halfPi) * z1.value;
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
