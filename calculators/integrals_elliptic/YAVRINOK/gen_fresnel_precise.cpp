// The generalized Fresnel integrals at a working precision above 80 bits
//
// Formula: as in the 80-bit kernel: with e = 1/p and d = pi x^p / 2 the
// integral is e (2/pi)^e J(e, d), J the integral of u^(e-1) sin u or cos u
// over [0, d]; the exponent 1/s by the integration by parts of the integral
// of u^a sin u or cos u over [0, h], a = s - 1, h = pi x^(1/s) / 2.
//
// Method: the 80-bit kernel's formulas term by term at P bits (MPFR through
// Boost.Multiprecision), from the decimals s and x stand for, each rounded
// once to P bits; pi, Gamma, pow, sin and cos are MPFR's at P bits, and the
// sine and cosine of h = pi y / 2 are taken of y = x^(1/s) (mpfr_sinu), so
// that they are exact where y is a whole number (the integrals of the
// exponent 1/2 are exactly 0 at x = 16, 64, 144, ...). J below d = 16 is the
// power series, from 16 on Gamma(e) sin or cos(pi e / 2) less the
// asymptotic tail; the series end at 2^-P of their sums, and where a tail
// series begins to grow before that (its smallest term, about e^-d, is its
// error) J is the power series instead, whose terms, growing to about e^d,
// cost some 1.44 d bits. The bits lost are measured from the sizes of what
// is added against the value: log2((terms + 4) times the largest term over
// the sum) for a series, the parts H and T (those of T times 1 + d, the
// argument of their sine and cosine) over H - T, and the parts of the
// integration by parts (times 1 + h, with the bits their J lost) over their
// sum; P starts at 128 and is raised until the value keeps 2^-67 (at most
// 1024 bits; where that fails the 80-bit value stands). A sum that is
// exactly 0 at two precisions is 0. The tail's and the power series' own
// ends (the switch at d = 16 and the tolerance 1e-10 of the 80-bit kernel)
// are thus tightened at the higher precision: what limits the 80-bit values
// there is partly that truncation, not only their rounding.
#include "gen_fresnel_precise.h"

#include <cmath>

#include "rising_precision.h"

namespace {

using real = precise_real;

// Bits counted as lost where a value is exactly 0 at the first precision:
// enough to take it again at a higher one.
constexpr double kZeroLoss = 100;
constexpr long kTermLimit = 100000;

real gamma_of(const real &e)
{
    real g;
    mpfr_gamma(g.backend().data(), e.backend().data(), MPFR_RNDN);
    return g;
}

double log2_of(const real &v)
{
    const double l = static_cast<double>(boost::multiprecision::log2(v));
    return l > 1e6 ? 1e6 : l;
}

// J with the bits it lost; ok false where a series ran out of terms.
struct precise_j {
    real v;
    double loss;
    bool ok;
};

// The power series of J, ended at 2^-bits of its sum.
precise_j j_series(const real &e, const real &d, gen_fresnel_kind kind, int bits)
{
    const bool sine = kind == GF_SINE;
    const real tolerance = ldexp(real(1), -bits);
    const real dd = d * d;
    real sum = 1 / (sine ? e + 1 : e);
    real term = 1;
    real largest = abs(sum);
    long count = 1;
    for (long i = 1;; i++) {
        const long o = sine ? 2 * i + 1 : 2 * i;
        term = -dd / ((o - 1) * o) * term;
        const real added = term / (o + e);
        sum = sum + added;
        if (abs(added) > largest)
            largest = abs(added);
        count++;
        if (abs(term) < abs(sum) * tolerance)
            break;
        if (i >= kTermLimit)
            return {real(0), -1, false};
    }
    real q = pow(d, e);
    if (sine)
        q = q * d;
    const double loss = sum == 0 ? 1e6 : std::log2(count + 4.0) + log2_of(largest / abs(sum));
    return {q * sum, std::fmax(loss, 0.0), true};
}

// One series of the tail, 1 + the terms g ((i - 1) - e) (i - e) times the
// previous, ended at 2^-bits of its sum; false where its terms begin to
// grow first.
bool tail_series(const real &e, const real &g, long first, int bits, real &sum)
{
    const real tolerance = ldexp(real(1), -bits);
    sum = 1;
    real term = 1;
    for (long i = first; i < kTermLimit; i += 2) {
        const real previous = term;
        term = g * ((i - 1) - e) * (i - e) * term;
        if (term == 0)
            return true;
        if (abs(previous) < abs(term))
            return false;
        sum = sum + term;
        if (abs(term) < abs(sum) * tolerance)
            return true;
    }
    return false;
}

precise_j j_precise(const real &e, const real &d, gen_fresnel_kind kind, int bits)
{
    if (d < 16)
        return j_series(e, d, kind, bits);
    const real g = -1 / (d * d);
    real A, B;
    if (!tail_series(e, g, 2, bits, A) || !tail_series(e, g, 3, bits, B))
        return j_series(e, d, kind, bits);
    const real pi = do_precise_pi();
    const real cd = cos(d), sd = sin(d);
    const real w = pow(d, e - 2);
    const real H = gamma_of(e) * (kind == GF_SINE ? sin(e * pi / 2) : cos(e * pi / 2));
    const real T = kind == GF_SINE ? w * (d * cd * A + (1 - e) * sd * B) : -w * (d * sd * A - (1 - e) * cd * B);
    const real J = H - T;
    // The sine and cosine of d err by d units of the last place, times the
    // parts they multiply.
    const real parts = w * (d * abs(A) + abs((1 - e) * B));
    const double loss = J == 0 ? 1e6 : 2 + log2_of((abs(H) + parts * (1 + d)) / abs(J));
    return {J, std::fmax(loss, 0.0), true};
}

}  // namespace

bool do_gen_fresnel_integral_precise(double s, double x, gen_fresnel_kind kind, long double *v)
{
    long double value = 0;
    const bool ok = do_at_rising_precision(gen_fresnel_precise_max_bits, [&](int bits) {
        real sp, xp;
        do_precise_decimal(sp.backend().data(), s, 0);
        do_precise_decimal(xp.backend().data(), x, 0);
        const real pi = do_precise_pi();
        const real e = 1 / sp;
        const real d = pow(xp, sp) * pi / 2;
        const precise_j J = j_precise(e, d, kind, bits);
        if (!J.ok)
            return -1.0;
        value = (e * J.v * pow(2 / pi, e)).convert_to<long double>();
        return J.loss;
    });
    if (ok)
        *v = value;
    return ok;
}

bool do_gen_fresnel_reciprocal_precise(double s, double x, long double *as, long double *ac)
{
    long double vs = 0, vc = 0;
    const bool ok = do_at_rising_precision(gen_fresnel_precise_max_bits, [&](int bits) {
        real sp, xp;
        do_precise_decimal(sp.backend().data(), s, 0);
        do_precise_decimal(xp.backend().data(), x, 0);
        const real pi = do_precise_pi();
        const real a = sp - 1;
        const long n = static_cast<long>(std::floor(static_cast<double>(a.convert_to<long double>()) + 1e-10));
        const bool whole = a == n;
        // y = x^(1/s), exact where it is a whole number: the root of x, or
        // of x^2 for a half-integral s.
        real y;
        if (whole)
            mpfr_rootn_ui(y.backend().data(), xp.backend().data(), n + 1, MPFR_RNDN);
        else {
            const real x2 = xp * xp;
            mpfr_rootn_ui(y.backend().data(), x2.backend().data(), 2 * n + 3, MPFR_RNDN);
        }
        const real h = y * pi / 2;
        real sh, ch;
        mpfr_sinu(sh.backend().data(), y.backend().data(), 4, MPFR_RNDN);
        mpfr_cosu(ch.backend().data(), y.backend().data(), 4, MPFR_RNDN);

        // The boundary terms of the integration by parts, with the sum of
        // their sizes.
        real P = pow(h, a);
        real Q = n >= 1 ? a * pow(h, a - 1) : real(0);
        real p = P, q = Q;
        real size = abs(P) + abs(Q);
        for (long i = 0; i < n; i += 2) {
            if (i + 2 <= n) {
                p = p * (-(a - i)) * (a - i - 1) / (h * h);
                P = P + p;
                size = size + abs(p);
            }
            if (i + 3 <= n) {
                q = q * (-(a - i - 1)) * (a - i - 2) / (h * h);
                Q = Q + q;
                size = size + abs(q);
            }
        }
        real S = Q * sh - P * ch;
        real C = Q * ch + P * sh;
        // What the sum's rounding is measured against: the parts times
        // 1 + h (the argument of sin and cos), the constant and the parts
        // of the half-integral case with the bits their J lost.
        real error = size * (1 + h) * (n + 4);
        if (whole) {
            real F = 1;
            for (long i = 0; i <= n - 1; i++)
                F = F * (a - i);
            if (n % 2 == 0)
                S = (n / 2) % 2 == 0 ? S + F : S - F;
            else
                C = ((n - 1) / 2) % 2 == 0 ? C - F : C + F;
            error = error + F;
        } else {
            real F = 1;
            for (long i = 0; i <= n; i++)
                F = F * (a - i);
            const real c = a - n;
            const precise_j Rc = j_precise(c, h, GF_COSINE, bits);
            const precise_j Rs = j_precise(c, h, GF_SINE, bits);
            if (!Rc.ok || !Rs.ok)
                return -1.0;
            const long k1 = (n + 1) / 2, k2 = n / 2;
            const real Rfirst = n % 2 == 0 ? Rc.v : Rs.v;
            const real Rsecond = n % 2 == 0 ? Rs.v : Rc.v;
            S = k1 % 2 == 0 ? S + F * Rfirst : S - F * Rfirst;
            C = k2 % 2 == 0 ? C - F * Rsecond : C + F * Rsecond;
            error = error + F + F * (abs(Rc.v) * pow(real(2), Rc.loss) + abs(Rs.v) * pow(real(2), Rs.loss));
        }
        const real K = pow(2 / pi, a + 1);
        vs = (S * (a + 1) * K).convert_to<long double>();
        vc = (C * (a + 1) * K).convert_to<long double>();
        // An exact 0 (sin or cos of h exactly 0 or 1 and the parts
        // cancelling exactly) is taken once more at a higher precision, and
        // is the value where it is 0 again.
        double loss = 0;
        for (const real *v : {&S, &C}) {
            if (*v == 0) {
                if (bits == precise_start_bits)
                    loss = std::fmax(loss, kZeroLoss);
            } else
                loss = std::fmax(loss, std::fmax(0.0, log2_of(error / abs(*v))));
        }
        return loss;
    });
    if (ok) {
        *as = vs;
        *ac = vc;
    }
    return ok;
}
