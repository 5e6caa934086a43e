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
// Each value carries a bound of its error against the functions at the
// decimals u and k stand for: the search's residual |v - F(phi)| (up to
// 1e-8 of v) and the roundings of R_F, of u and of the K taken off u (with
// the change of K with the rounding of k, up to 1e-16 / (1 - k^2)), carried
// to sn, cn and dn by their derivatives, and the rounding of 1 - sn^2 and
// 1 - k^2 sn^2 over cn and dn. Where the value less or plus its bound shows
// other digits than the value (next to a rounding boundary; next to the
// zeros of cn, where sqrt(1 - sn^2) cancels and the residual is most of
// cn; next to the zeros of sn far out, where v = u - 2jK cancels; dn for k
// next to 1; tanh u from P - M next to u = 0), the three values are
// computed again at a higher working precision (jacobi_precise.cpp), u and
// k the decimals they stand for, the amplitude found from this one, at the
// precision these values and bounds ask for. The period 4K likewise: where
// 4K less or plus its bound shows other digits, K again by R_F at a higher
// precision of the decimal k.
//
// Domain: 0 <= u <= 100, 0 <= k <= 1.
//
// Accuracy, measured against an independent reference over the whole input
// ranges (tests/programs/DRUSKAVE: random points, next to u = 0 and the
// switch to the Taylor series, next to the zeros of sn and cn for every k and
// at k = 0.9999999, k = 0 and k = 1; the sweep script
// reference/sweep_jacobi.py, and the accuracy and zeros tables that hold the
// program to it): the seven digits are right to within 1e-12 relative beyond
// the rounding of the seventh digit: no printed digit wrong in 107,793
// values, against 11,318 of the double method alone. The values of the double
// method alone: sn within 1e-8 relative, cn and dn within 2e-8 absolute; the
// values at the higher precision keep some 67 bits before they are rounded to
// doubles. The period of the double method within 1e-12 relative (6e-11 of
// the decimal k = 0.9999999, whose rounding to a double moves K by up to
// 1.1e-16 / (1 - k^2)).
#include "jacobi_kernel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "format.h"
#include "jacobi_precise.h"
#include "result_output.h"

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
    // The unit roundoff of a double; the typed u and k are within it (as a
    // fraction) of the decimals they stand for.
    const double eps = DBL_EPSILON / 2;
    const double inf = HUGE_VAL;
    if (k == 1) {
        if (u == 0)
            return {0, 1, 1, 0, 0, 0, 0, 0};
        const double P = std::exp(u), M = std::exp(-u);
        const double cn = 2 / (P + M);
        const double sn = (P - M) / (P + M);
        // P - M keeps the roundings of P and M (and of u, times u): next to
        // u = 0 a large part of sn.
        const double rel_sn = 2 * eps * (P + M) * (2 + u) / (P - M) + 4 * eps;
        const double rel_cn = (6 + 2 * u) * eps;
        return {sn, cn, cn, 0, rel_sn * std::fabs(sn), rel_cn * cn, rel_cn * cn, 0};
    }
    const double K = k == 0 ? kPi * 0.5 : do_carlson_rf(0, (1 - k) * (1 + k), 1);
    // The error of K: the rounding of R_F and of (1 - k)(1 + k), and its
    // change with the rounding of k (dK/dk below 1 / (1 - k^2)).
    const double kp2 = (1 - k) * (1 + k);
    const double error_K = 16 * eps * K + 2 * eps * k / kp2;
    if (u == 0)
        return {0, 1, 1, K, 0, 0, 0, error_K};
    const double u_typed = u;
    int nK = 0;  // the multiple of K taken off u by the reduction and the fold
    if (u >= 4 * K) {
        for (int i = 1;; i++) {
            const double w = u - (i * 4) * K;
            if (w < 4 * K) {
                u = w;
                nK = 4 * i;
                break;
            }
        }
    }
    double v = 0;
    if (!(u > 0)) {
        v = 0;
    } else if (u <= K) {
        v = u;
    } else if (u <= 2 * K) {
        v = 2 * K - u;
        nK += 2;
    } else if (u <= 3 * K) {
        v = u - 2 * K;
        nK += 2;
    } else {
        v = 4 * K - u;
        nK += 4;
    }
    // The error of v: that of K times the multiple taken off u, and the
    // roundings of u and of the subtractions.
    double error_v = nK * error_K + 8 * eps * (u_typed + nK * K);

    double sn, cn, dn, phi = 0;
    if (!(u > 0)) {
        sn = 0;
        cn = 1;
        dn = 1;
    } else if (v < kSeriesBound) {
        // Taylor series in v, m = k^2; the next terms are below 1e-17 of
        // the values.
        const double m = k * k, v2 = v * v;
        sn = v * (1 - (1 + m) * v2 / 6 + (1 + 14 * m + m * m) * (v2 * v2) / 120);
        cn = 1 - v2 / 2 + (1 + 4 * m) * (v2 * v2) / 24;
        dn = 1 - m * v2 / 2 + m * (4 + m) * (v2 * v2) / 24;
        error_v += 4 * eps * v;
    } else {
        double lo = 0, step = 0.1 * kPi, F = 0;
        phi = 0.1 * kPi;
        for (;;) {
            F = do_elliptic_f_amplitude(phi, k, K);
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
        // phi is the amplitude of F(phi), which is within the search's
        // residual and the rounding of R_F (and of 2K past pi/2) of v.
        error_v += std::fabs(v - F) + 16 * eps * (F + 2 * K);
    }
    // In terms of the amplitude (dphi/dv = dn <= 1), with the change of the
    // amplitude with the rounding of k at fixed v, below k^2 sn^2 v / dn.
    const double E = error_v + 2 * eps * k * k * sn * sn * v / dn;
    // The derivatives in phi (cn, sn, k^2 sn cn / dn) times E, the second
    // order (|dn''| <= 2 / dn), and the roundings of sin and of the square
    // roots' arguments, over cn and dn.
    const double err_sn = std::fabs(cn) * E + E * E + 2 * eps * std::fabs(sn);
    const double err_cn = cn > 0 ? std::fabs(sn) * E + E * E + 4 * eps / cn + eps : inf;
    const double err_dn = dn > 0 ? (k * k * std::fabs(sn * cn) * E + 2 * E * E + 8 * eps) / dn + eps : inf;
    if (2 * K < u && u < 4 * K)
        sn = -sn;
    if (K < u && u < 3 * K)
        cn = -cn;
    return {sn, cn, dn, K, err_sn, err_cn, err_dn, error_K, v, error_v, nK, phi};
}

namespace {

// The period's output rule.
void do_write_period(char *buffer, double p)
{
    if (p > 0)
        do_make_result_string_signed(buffer, std::log(p) * std::log10(std::exp(1.0)), 0);
    else if (p == 0)
        do_make_result_string_mant_exp(buffer, 0, 0, 6, 1, 0, 0);
    else
        do_copy_exact_text(buffer, SZ_ERROR, SZ_ERROR);
}

// Whether the seven digits of s are sure: s - error and s + error give the
// text of s.
bool is_sure(double s, double error) { return do_text_is_sure(do_write_jacobi_value, s, error); }

}  // namespace

void do_jacobi_sn_cn_dn(double u, double k, int bPeriod, char *szSn, char *szCn, char *szDn, char *szPeriod)
{
    jacobi_values r = do_jacobi_values(u, k);
    if (!(is_sure(r.sn, r.err_sn) && is_sure(r.cn, r.err_cn) && is_sure(r.dn, r.err_dn)))
        do_jacobi_values_precise(u, k, r, &r.sn, &r.cn, &r.dn);
    do_write_jacobi_value(szSn, r.sn);
    do_write_jacobi_value(szCn, r.cn);
    do_write_jacobi_value(szDn, r.dn);
    if (k == 1 || !bPeriod)
        return;
    double p = 4 * r.K;
    if (!do_text_is_sure(do_write_period, p, 4 * r.err_K)) {
        double K = r.K;
        if (do_complete_k_precise(k, &K))
            p = 4 * K;
    }
    do_write_period(szPeriod, p);
}
