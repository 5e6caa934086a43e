// The Jacobi elliptic functions at a working precision above double
//
// Formula: as the double method (jacobi_kernel.cpp): sn = sin phi, where
// F(phi, k) = v, v the argument reduced by whole periods 4K and folded into
// [0, K], cn = cos phi (the double method's sqrt(1 - sn^2)) and
// dn = sqrt(1 - k^2 + k^2 cn^2) (its sqrt(1 - k^2 sn^2)); k = 1 by
// sn = (P - M) / (P + M), cn = dn = 2 / (P + M), P = e^u, M = e^-u.
//
// Method: the double method's steps at P bits (MPFR through
// Boost.Multiprecision), u and k the decimals they stand for rounded once to
// P bits, pi, sin, cos and the exponential MPFR's own: K and F(phi) by
// Carlson's R_F, its duplication carried on until the arguments agree to
// 2^-(P+8)/6 so that the fifth-order series' truncation stays below 2^-P;
// the same reduction and fold; the amplitude by Newton's steps
// phi + (v - F(phi)) dn(phi) from the double search's amplitude (within
// 1e-8 of v), which double its bits each step (the double method's decimal
// step search from 0.1 pi where they would not converge), stopped at
// |v - F(phi)| <= v 2^-(P-16); below v = 1e-4 the same Taylor series, whose
// truncation (v^6) is below 2^-79. K is kept for the last k at each
// precision computed, so that the rows of a tabulation (k held) and the
// period compute R_F for K once. Where the double method cancels, so does
// this one in part: next to a zero of cn v = K - small from the fold (cos
// phi and 1 - k^2 + k^2 cn^2 do not cancel as 1 - sn^2 and 1 - k^2 sn^2
// would), next to a zero of sn v = u - 2jK, tanh u from P - M next to
// u = 0. The bits lost are estimated from what was computed: the error of v
// (the search's tolerance, some 64 units of the last place of u and of every
// K taken off it, and the change of K and F with the rounding of k, up to
// 2 / (1 - k^2) units each) times the derivative of each value over the
// value, and the rounding of k carried to 1 - k^2 over dn^2. P starts at
// the loss that estimate gives with the double method's values and their
// bounds, plus the 67 bits kept and 13 to spare, and rises where the
// values computed show a larger loss (shell/rising_precision.h; next to a
// zero whose side the double bounds leave open, from 128 bits).
//
// Domain: 0 <= u <= 100, 0 <= k <= 1, as the calculator admits.
//
// Accuracy: the values keep 67 bits before they are rounded to doubles;
// measured against an independent reference at the decimals typed (the
// kernel test's 400 points, most next to the zeros of sn and cn, k next to
// 0 and 1), within the rounding of a double. A Calculation that comes here
// takes 0.1 to 0.2 ms, the slowest of some 46,000 points next to the zeros
// of cn and sn 0.2 ms, and a tabulation of 1000 divisions whose rows all
// come here 0.2 to 0.25 s (tests/programs/DRUSKAVE/jacobi_benchmark.cpp).
#include "jacobi_precise.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// K = R_F(0, 1 - k^2, 1) of one modulus at each precision asked for, kept
// until another modulus is asked for: the rows of a tabulation hold k, so
// that each row costs only its own steps, and the period takes the same K.
// Each precision keeps its own value, so that a result does not depend on
// what was computed before it.
class kept_complete_k {
public:
    ~kept_complete_k() { clear(); }

    // K at the current default precision, kp2 = 1 - k^2 of the decimal k.
    real get(double k, const real &kp2, int bits)
    {
        if (k != k_)
            clear();
        k_ = k;
        real K;
        mpfr_ptr out = K.backend().data();
        for (const auto &entry : kept_) {
            if (entry.bits == bits && mpfr_get_prec(entry) == mpfr_get_prec(out)) {
                mpfr_set(out, entry, MPFR_RNDN);
                return K;
            }
        }
        K = carlson_rf(0, kp2, 1, bits);
        kept_.emplace_back();
        kept_.back().bits = bits;
        mpfr_init2(kept_.back(), mpfr_get_prec(out));
        mpfr_set(kept_.back(), out, MPFR_RNDN);
        return K;
    }

private:
    void clear()
    {
        for (auto &entry : kept_)
            mpfr_clear(entry);
        kept_.clear();
    }

    // A value and the bits its R_F ran to (its stop test), beside the
    // precision it is held at.
    struct entry_t {
        __mpfr_struct value[1];
        int bits;
        operator mpfr_ptr() { return value; }
        operator mpfr_srcptr() const { return value; }
    };
    double k_ = -1;
    std::vector<entry_t> kept_;
};

real complete_k(double k, const real &kp2, int bits)
{
    static kept_complete_k kept;
    return kept.get(k, kp2, bits);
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

// The amplitude phi with |v - F(phi)| <= tol, F(phi) = sin phi
// R_F(cos^2 phi, 1 - k^2 + k^2 cos^2 phi, 1), past pi/2 2K - F(pi - phi):
// Newton's steps phi + (v - F) dn(phi) from the double method's amplitude,
// which doubles the bits each step; where they do not converge (no start,
// or one too far off), the double method's decimal step search from 0.1 pi.
// False where neither finds it.
bool amplitude(const real &v, const real &K, const real &kp2, const real &m, const real &tol, double start, int bits,
               real *phi_out)
{
    const real pi = do_precise_pi();
    auto F_at = [&](const real &phi, real *dn) {
        const bool past = phi > pi / 2;
        const real p = past ? real(pi - phi) : phi;
        const real c = cos(p);
        *dn = sqrt(kp2 + m * c * c);
        const real F0 = sin(p) * carlson_rf(c * c, kp2 + m * c * c, 1, bits);
        return past ? real(2 * K - F0) : F0;
    };
    real dn;
    real phi = start > 0 ? real(start) : real(v);
    for (int step = 0; step < 40 && phi > 0 && phi < pi; step++) {
        const real diff = v - F_at(phi, &dn);
        if (abs(diff) <= tol) {
            *phi_out = phi;
            return true;
        }
        phi += diff * dn;
    }
    real lo = 0, step = pi / 10;
    phi = pi / 10;
    for (int count = 0; count <= 100 * bits; count++) {
        const real F = F_at(phi, &dn);
        if (v - F > tol) {
            lo = phi;
            phi = step + phi;
        } else if (v - F < -tol) {
            step = step / 10;
            phi = lo + step;
        } else {
            *phi_out = phi;
            return true;
        }
    }
    return false;
}

precise_values values_at(double u_in, double k_in, double start_phi, int bits)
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
    const real K = k_in == 0 ? real(pi / 2) : complete_k(k_in, kp2, bits);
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
    // The error of v in units of 2^-bits: the roundings of u and of each K
    // (and of F, below 2K), and the change of K and F with the rounding of
    // k (dK/dk below 1 / (k (1 - k^2))).
    real error_v = 64 * (nK + 2) * K + 64 + 2 * (nK + 2) / kp2;
    real sn, cn, dn;
    const real m = k * k;
    if (v < real(1) / 10000) {
        const real v2 = v * v;
        sn = v * (1 - (1 + m) * v2 / 6 + (1 + 14 * m + m * m) * (v2 * v2) / 120);
        cn = 1 - v2 / 2 + (1 + 4 * m) * (v2 * v2) / 24;
        dn = 1 - m * v2 / 2 + m * (4 + m) * (v2 * v2) / 24;
        error_v += v2 * v2 * v2 * v / ulp;
    } else {
        real phi;
        if (!amplitude(v, K, kp2, m, v * ldexp(real(1), 16 - bits), start_phi, bits, &phi))
            return {0, 0, 0, -1};
        // cn from cos phi and dn^2 as 1 - k^2 + k^2 cn^2: next to a zero of
        // cn neither cancels as 1 - sn^2 and 1 - k^2 sn^2 would.
        sn = sin(phi);
        cn = cos(phi);
        dn = sqrt(kp2 + m * cn * cn);
        error_v += 65536 * v;
    }
    // Relative error of each value in units of 2^-bits: the error of v times
    // the derivative over the value, the rounding of cos, and the rounding
    // of k carried to 1 - k^2 over dn^2.
    const real loss_sn = error_v * abs(cn) * dn / abs(sn);
    const real loss_cn = error_v * abs(sn) * dn / abs(cn) + 8;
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

// The bits a loss (in units of 2^-bits) asks for, as the rising precision
// computes them.
int bits_for_loss(double loss)
{
    return (int)std::ceil(std::log2(loss + 1)) + precise_kept_bits + 13;
}

}  // namespace

int do_jacobi_precise_bits(const jacobi_values &start, double k)
{
    const double sn = std::fabs(start.sn), cn = std::fabs(start.cn), dn = start.dn;
    if (k == 1)
        return bits_for_loss(16 / sn);
    // The losses of values_at with the double method's values, each value
    // taken at the end of its bound that gives the larger loss. Where the
    // bound of sn or cn leaves the value's size open (next to a zero), the
    // rising precision starts where it always did.
    const double kp2 = (1 - k) * (1 + k), v = start.v;
    const double error_v =
        64 * (start.nK + 2) * start.K + 64 + 2 * (start.nK + 2) / kp2 + (v < 1e-4 ? 0 : 65536 * v);
    double sn_lo = sn - start.err_sn;
    double cn_lo = cn - start.err_cn;
    if (!(cn_lo > 0)) {
        // Next to a zero of cn, v = K - t: cn = k' sn(t) / dn(t), above
        // k' t / 2 for t up to 1.
        const double t = (start.K - v) - (start.err_v + start.err_K);
        cn_lo = t > 0 && t < 1 ? 0.5 * std::sqrt(kp2) * t : 0;
    }
    if (!(sn_lo > 0 && cn_lo > 0))
        return precise_start_bits;
    const double cn_hi = std::min(1.0, cn + start.err_cn);
    const double dn_lo = std::max(dn - start.err_dn, std::sqrt(kp2));
    const double loss_sn = error_v * cn_hi / sn_lo;
    const double loss_cn = error_v / cn_lo + 8;
    const double loss_dn = error_v * k * k * cn_hi / dn_lo + 8 / (dn_lo * dn_lo);
    return bits_for_loss(std::max(loss_sn, std::max(loss_cn, loss_dn)));
}

bool do_jacobi_values_precise(double u, double k, const jacobi_values &start, double *sn, double *cn, double *dn)
{
    double s = 0, c = 0, d = 0;
    const bool ok = do_at_rising_precision(
        jacobi_precise_max_bits,
        [&](int bits) {
            const precise_values r = values_at(u, k, start.phi, bits);
            s = r.sn.convert_to<double>();
            c = r.cn.convert_to<double>();
            d = r.dn.convert_to<double>();
            return r.loss;
        },
        std::min(do_jacobi_precise_bits(start, k), jacobi_precise_max_bits));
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
    // R_F's roundings, and the rounding of k carried to 1 - k^2.
    const double kp2_double = (1 - k_in) * (1 + k_in);
    const bool ok = do_at_rising_precision(
        jacobi_precise_max_bits,
        [&](int bits) {
            real k;
            do_precise_decimal(k.backend().data(), k_in, 0);
            const real kp2 = (1 - k) * (1 + k);
            value = (k_in == 0 ? real(do_precise_pi() / 2) : complete_k(k_in, kp2, bits)).convert_to<double>();
            return log2_of(64 + 2 / kp2);
        },
        bits_for_loss(64 + 2 / kp2_double));
    if (ok)
        *K = value;
    return ok;
}
