// The Jacobi elliptic functions at a working precision above double
//
// Formula: as the double method (jacobi_kernel.cpp): sn = sin phi,
// cn = sqrt(1 - sn^2), dn = sqrt(1 - k^2 sn^2), where F(phi, k) = v, v the
// argument reduced by whole periods 4K and folded into [0, K]; k = 1 by
// sn = (P - M) / (P + M), cn = dn = 2 / (P + M), P = e^u, M = e^-u.
//
// Method: the double method's steps at P bits (MPFR through
// Boost.Multiprecision), u and k the decimals they stand for rounded once to
// P bits, pi and the exponential MPFR's own: K and F(phi) by Carlson's R_F,
// its duplication carried on until the arguments agree to 2^-(P+8)/6 so
// that the fifth-order series' truncation stays below 2^-P; the same
// reduction, fold and decimal step search from 0.1 pi, stopped at
// |v - F(phi)| <= v 2^-(P-16) (the double search stops at 1e-8 of v); below
// v = 1e-4 the same Taylor series, whose truncation (v^6) is below 2^-79.
// Where the double method cancels, so does this one: next to a zero of cn
// (sqrt(1 - sn^2) with sn next to 1, and v = K - small from the fold), next
// to a zero of sn (v = u - 2jK), dn where k is next to 1, tanh u from
// P - M next to u = 0. The bits lost are estimated from what was computed:
// the error of v (the search's tolerance, and some 64 units of the last
// place of u and of every K taken off it) times the derivative of each value
// over the value, and the rounding of 1 - sn^2 and 1 - k^2 sn^2 over cn^2
// and dn^2. P starts at 128 and rises until the values keep 67 bits beyond
// that loss (shell/rising_precision.h).
//
// Domain: 0 <= u <= 100, 0 <= k <= 1, as the calculator admits.
//
// Accuracy: the values keep 67 bits before they are rounded to doubles;
// measured against an independent reference at the decimals typed (the
// kernel test's 400 points, most next to the zeros of sn and cn, k next to
// 0 and 1), within the rounding of a double. A Calculation that comes here
// takes some 10 ms (tests/programs/DRUSKAVE/jacobi_benchmark.cpp).
#include "jacobi_precise.h"

#include <cmath>

#include "rising_precision.h"

namespace {

using real = precise_real;

// Carlson's R_F by duplication until the arguments agree with their mean to
// 2^-(bits+8)/6, then the fifth-order series.
real carlson_rf(real x, real y, real z, int bits)
{
    const real agree = boost::multiprecision::ldexp(real(1), -(bits + 8) / 6);
    for (int i = 0; i < 100 + bits; i++) {
        const real A = (x + y + z) / 3;
        const real dx = 1 - x / A, dy = 1 - y / A, dz = 1 - z / A;
        if (abs(dx) < agree && abs(dy) < agree && abs(dz) < agree) {
            const real E2 = dx * dy - dz * dz, E3 = dx * dy * dz;
            return (1 - E2 / 10 + E3 / 14 + E2 * E2 / 24 - 3 * E2 * E3 / 44) / sqrt(A);
        }
        const real sx = sqrt(x), sy = sqrt(y), sz = sqrt(z);
        const real lambda = sx * sy + sy * sz + sz * sx;
        x = (x + lambda) / 4;
        y = (y + lambda) / 4;
        z = (z + lambda) / 4;
    }
    return real(0);
}

struct precise_values {
    real sn, cn, dn;
    double loss;  // bits lost; negative where the search failed
};

// log2 a, and 1e9 bits (more than any precision tried) for a zero or an
// infinite ratio.
double log2_of(const real &a)
{
    const double l = a > 0 ? (double)boost::multiprecision::log2(a) : 1e9;
    return l < 1e9 ? l : 1e9;
}

precise_values values_at(double u_in, double k_in, int bits)
{
    real u, k;
    do_precise_decimal(u.backend().data(), u_in, 0);
    do_precise_decimal(k.backend().data(), k_in, 0);
    const real ulp = boost::multiprecision::ldexp(real(1), -bits);
    if (k_in == 1) {
        const real P = exp(u), M = exp(-u);
        const real cn = 2 / (P + M);
        return {(P - M) / (P + M), cn, cn, 4 + log2_of((P + M) / (P - M))};
    }
    const real pi = do_precise_pi();
    const real kp2 = (1 - k) * (1 + k);
    const real K = k_in == 0 ? pi / 2 : carlson_rf(0, kp2, 1, bits);
    // Whole periods and the fold's multiple of K taken off u.
    long nK = 0;
    if (u >= 4 * K) {
        for (long i = 1;; i++) {
            const real w = u - (i * 4) * K;
            if (w < 4 * K) {
                u = w;
                nK = 4 * i;
                break;
            }
        }
    }
    real v;
    if (u <= K) {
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
    // The error of v in units of 2^-bits: the roundings of u and of each K.
    real error_v = 64 * (nK + 2) * K + 64;
    real sn, cn, dn;
    const real m = k * k;
    if (v < real(1) / 10000) {
        const real v2 = v * v;
        sn = v * (1 - (1 + m) * v2 / 6 + (1 + 14 * m + m * m) * (v2 * v2) / 120);
        cn = 1 - v2 / 2 + (1 + 4 * m) * (v2 * v2) / 24;
        dn = 1 - m * v2 / 2 + m * (4 + m) * (v2 * v2) / 24;
        error_v += v2 * v2 * v2 * v / ulp;
    } else {
        const real tol = v * ldexp(real(1), 16 - bits);
        real lo = 0, phi = pi / 10, step = pi / 10;
        for (int count = 0;; count++) {
            if (count > 100 * bits)
                return {0, 0, 0, -1};
            // F(phi), past pi/2 by 2K - F(pi - phi), as the double search.
            const bool past = phi > pi / 2;
            const real p = past ? real(pi - phi) : phi;
            const real c = cos(p);
            const real F0 = sin(p) * carlson_rf(c * c, kp2 + m * c * c, 1, bits);
            const real F = past ? real(2 * K - F0) : F0;
            if (v - F > tol) {
                lo = phi;
                phi = step + phi;
            } else if (v - F < -tol) {
                step = step / 10;
                phi = lo + step;
            } else {
                break;
            }
        }
        sn = sin(phi);
        cn = sqrt(1 - sn * sn);
        dn = sqrt(1 - m * sn * sn);
        error_v += 65536 * v;
    }
    // Relative error of each value in units of 2^-bits: the error of v times
    // the derivative over the value, and the rounding of the square roots'
    // arguments next to zero.
    const real loss_sn = error_v * cn * dn / abs(sn);
    const real loss_cn = error_v * abs(sn) * dn / abs(cn) + 8 / (cn * cn);
    const real loss_dn = error_v * m * abs(sn * cn) / dn + 8 / (dn * dn);
    real worst = loss_sn;
    if (!(worst >= loss_cn))
        worst = loss_cn;
    if (!(worst >= loss_dn))
        worst = loss_dn;
    if (2 * K < u && u < 4 * K)
        sn = -sn;
    if (K < u && u < 3 * K)
        cn = -cn;
    return {sn, cn, dn, log2_of(worst + 1)};
}

}  // namespace

bool do_jacobi_values_precise(double u, double k, double *sn, double *cn, double *dn)
{
    double s = 0, c = 0, d = 0;
    const bool ok = do_at_rising_precision(jacobi_precise_max_bits, [&](int bits) {
        const precise_values r = values_at(u, k, bits);
        s = r.sn.convert_to<double>();
        c = r.cn.convert_to<double>();
        d = r.dn.convert_to<double>();
        return r.loss;
    });
    if (ok) {
        *sn = s;
        *cn = c;
        *dn = d;
    }
    return ok;
}

bool do_complete_k_precise(double k_in, double *K)
{
    double value = 0;
    const bool ok = do_at_rising_precision(jacobi_precise_max_bits, [&](int bits) {
        real k;
        do_precise_decimal(k.backend().data(), k_in, 0);
        const real kp2 = (1 - k) * (1 + k);
        const real pi = do_precise_pi();
        value = (k_in == 0 ? real(pi / 2) : carlson_rf(0, kp2, 1, bits)).convert_to<double>();
        // R_F's roundings, and the rounding of k carried to 1 - k^2.
        return log2_of(64 + 2 / kp2);
    });
    if (ok)
        *K = value;
    return ok;
}
