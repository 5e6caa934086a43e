// The Jacobi elliptic functions
//
// Formula: x = sn(u,k) inverts u = F(phi, k) = integral over [0, phi] of
// dt / sqrt(1 - k^2 sin^2 t) with x = sin phi; cn = cos phi and
// dn = sqrt(1 - k^2 sn^2); the period of sn and cn is 4K,
// K = F(pi/2, k).
//
// Method, in doubles with the library's sin, exp, log and sqrt, pi the
// double 3.141592653589793: k = 1 by sn = tanh u, cn = dn = sech u (from
// exp). Otherwise K and every F(phi) by Carlson's R_F (duplication until
// the arguments agree to 1e-3, then its fifth-order series):
// K = R_F(0, (1 - k)(1 + k), 1) (pi/2 at k = 0),
// F(phi) = sin phi R_F(cos^2 phi, (1 - k)(1 + k) + k^2 cos^2 phi, 1) up to
// pi/2 and 2K - F(pi - phi) above, so that F grows along the whole search.
// u is reduced by whole periods 4K, folded into the first quarter [0, K]
// as v, and phi found by a decimal step search from 0.1 pi in steps of
// 0.1 pi, each overshoot going back and dividing the step by 10, until
// |v - F(phi)| <= max(v 1e-8, 1e-12); sn = sin phi, cn = sqrt(1 - sn sn)
// and dn = sqrt(1 - k^2 sn^2). Below v = 1e-4, where that tolerance would
// be its absolute floor (up to 4e-7 of sn at u = 7e-7), sn, cn and dn come
// from their Taylor series in v to the fifth power instead. sn and cn take
// the signs of the quarter. Values within 1e-6
// beyond 1 or -1 are written as 1 or -1, others outside [-1, 1] as "ERROR".
//
// Domain: 0 <= u <= 100, 0 <= k <= 1.
//
// Accuracy: measured against mpmath (tests/programs/DRUSKAVE, whose accuracy
// table holds the program to these figures; 250000 values over the whole
// range, around v = 1e-4, next to the zeros of sn and cn for every k), beyond
// the rounding of the seventh digit: sn, cn and dn within 5e-8 relative or
// 2e-8 absolute, whichever is larger. The search's tolerance leaves an
// absolute error of up to v 1e-8 dn, and next to a zero of cn sn = sin phi
// is a double next to 1, so that cn = sqrt(1 - sn sn) takes the steps
// 1.5e-8 sqrt(n) and may be 0 within about 2e-8 of its zero: 1.73e-8 the most
// measured (u = 1.570836, k = 0.0100569), 1.05e-8 at k = 0.9999999. dn for k
// near 1 up to 6.4e-8 relative, below 1e-10 absolute. Up to u = 1 within
// 1e-8 relative; below v = 1e-4 (u next to 0 or to a zero of sn) within
// 1e-15 relative for k < 1, 5e-10 at k = 1 (tanh u from exponentials); the
// period within 1e-12 relative.
#include "jacobi_kernel.h"

#include <algorithm>
#include <cmath>

#include "format.h"

namespace {

const double kPi = 3.141592653589793;
const double kRelTolerance = 1e-8;
const double kAbsTolerance = 1e-12;
// Below this v the search's tolerance would be its absolute floor 1e-12,
// more than 1e-8 of v: sn, cn and dn come from their Taylor series instead.
const double kSeriesBound = 1e-4;
const double kMargin = 100 * 1e-8;

}  // namespace

void do_write_jacobi_value(char *buffer, double s)
{
    if (s >= 1 && s < 1 + kMargin)
        do_make_result_string_mant_exp(buffer, 1, 0, 6, 1, 0, 0);
    else if (s > 0 && s < 1)
        do_make_result_string_signed(buffer, std::log(s) * std::log10(std::exp(1.0)), 0);
    else if (s == 0)
        do_make_result_string_mant_exp(buffer, 0, 0, 6, 1, 0, 0);
    else if (s > -1 && s < 0)
        do_make_result_string_signed(buffer, std::log(-s) * std::log10(std::exp(1.0)), 1);
    else if (s > -1 - kMargin && s <= -1)
        do_make_result_string_mant_exp(buffer, 1, 0, 6, 1, 1, 0);
    else
        do_copy_exact_text(buffer, SZ_ERROR, SZ_ERROR);
}

double do_elliptic_f_amplitude(double phi, double k, double K)
{
    if (phi > kPi * 0.5)
        return 2 * K - do_elliptic_f_amplitude(kPi - phi, k, K);
    const double c = std::cos(phi);
    return std::sin(phi) * do_carlson_rf(c * c, (1 - k) * (1 + k) + k * k * c * c, 1);
}

jacobi_values do_jacobi_values(double u, double k)
{
    if (k == 1) {
        if (u == 0)
            return {0, 1, 1, 0};
        const double P = std::exp(u), M = std::exp(-u);
        const double cn = 2 / (P + M);
        return {(P - M) / (P + M), cn, cn, 0};
    }
    const double K = k == 0 ? kPi * 0.5 : do_carlson_rf(0, (1 - k) * (1 + k), 1);
    if (u == 0)
        return {0, 1, 1, K};
    if (u >= 4 * K) {
        for (int i = 1;; i++) {
            const double w = u - (i * 4) * K;
            if (w < 4 * K) {
                u = w;
                break;
            }
        }
    }
    if (!(u > 0))
        return {0, 1, 1, K};
    double v;
    if (u <= K)
        v = u;
    else if (u <= 2 * K)
        v = 2 * K - u;
    else if (u <= 3 * K)
        v = u - 2 * K;
    else
        v = 4 * K - u;

    double sn, cn, dn;
    if (v < kSeriesBound) {
        // Taylor series in v, m = k^2; the next terms are below 1e-17 of
        // the values.
        const double m = k * k, v2 = v * v;
        sn = v * (1 - (1 + m) * v2 / 6 + (1 + 14 * m + m * m) * (v2 * v2) / 120);
        cn = 1 - v2 / 2 + (1 + 4 * m) * (v2 * v2) / 24;
        dn = 1 - m * v2 / 2 + m * (4 + m) * (v2 * v2) / 24;
    } else {
        double lo = 0, phi = 0.1 * kPi, step = 0.1 * kPi;
        for (;;) {
            const double F = do_elliptic_f_amplitude(phi, k, K);
            const double tol = std::max(v * kRelTolerance, kAbsTolerance);
            if (v - F > tol) {
                lo = phi;
                phi = step + phi;
            } else if (v - F < -tol) {
                step = 0.1 * step;
                phi = lo + step;
            } else {
                break;
            }
        }
        sn = std::sin(phi);
        cn = std::sqrt(1 - sn * sn);
        dn = std::sqrt(1 - k * k * sn * sn);
    }
    if (2 * K < u && u < 4 * K)
        sn = -sn;
    if (K < u && u < 3 * K)
        cn = -cn;
    return {sn, cn, dn, K};
}

void do_jacobi_sn_cn_dn(double u, double k, int bPeriod, char *szSn, char *szCn, char *szDn, char *szPeriod)
{
    const jacobi_values r = do_jacobi_values(u, k);
    do_write_jacobi_value(szSn, r.sn);
    do_write_jacobi_value(szCn, r.cn);
    do_write_jacobi_value(szDn, r.dn);
    if (k == 1 || !bPeriod)
        return;
    const double p = 4 * r.K;
    if (p > 0)
        do_make_result_string_signed(szPeriod, std::log(p) * std::log10(std::exp(1.0)), 0);
    else if (p == 0)
        do_make_result_string_mant_exp(szPeriod, 0, 0, 6, 1, 0, 0);
    else
        do_copy_exact_text(szPeriod, SZ_ERROR, SZ_ERROR);
}
