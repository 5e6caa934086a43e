// Hurwitz zeta function and its derivative
//
// Formula:
//   Z(x, a)     = sum_{n=0}^inf (n + a)^-x,
//   dZ(x, a)/dx = -sum_{n=0}^inf ln(n + a) (n + a)^-x,
//   Z(0, a) = 1/2 - a,   dZ(0, a)/dx = ln Gamma(a) - ln(2 pi)/2.
//
// Method: Z by the shared summation (hurwitz_zeta.h). The derivative
// differentiates that sum term by term: 32 direct terms -L e^(-L x) with
// L = ln(a + n); the tail at N = a + 32 with m = ln N,
// -m N^-x / 2 - m N^(1-x) / (x - 1) - N^(1-x) / (x - 1)^2; then for each
// Euler-Maclaurin term W = u B_2k its derivative
// W (sum_{i=0}^{2k-2} 1/(x + i) - m). The sum after the first such term is
// the reference R; the tail stops at the first term below 1e-12 of R (not
// added), after at most 99 terms (B_200). ln Gamma is the shared
// do_log_gamma, taken as exactly 0 at a = 1 and a = 2 where it is 0.
//
// x and a are the decimals typed (do_hurwitz_point; a tabulation point the
// exact decimal of its row): next to the pole x - 1 and 1 - x - a enter
// exactly. The Z sum pairs a^-x with the pole term there (hurwitz_zeta.h);
// the derivative takes its first term as -ln a a^(1-x) / a from the exact
// 1 - x, since next to the pole it meets the tail's -1/(x - 1)^2 where dZ/dx
// crosses zero. For 3/4 < a < 5/4 that first term takes ln a as log1p of
// the exact a - 1 (do_decimal_difference): ln a of a rounded to 80 bits is
// off by up to 2.7e-20 below 1 (5.4e-20 above), 2.7e-13 of itself at
// a = 0.9999999, and next to the zeros of dZ/dx above 1 the first term
// cancels the direct terms to 5e-8 of them (dZ(19.403666, 0.999999)/dx).
// Elsewhere a rounded once moves each piece by less than 6e-18 of the
// largest: a^-x and (a + n)^-x by up to 5.4e-18 of themselves (x = 100),
// ln(a + n) for n >= 1 by up to 5.4e-20 (ln(1 + a), about a for a small,
// beside a first term of |ln a| and more); Z takes ln a only inside a^-x
// and, next to the pole, expm1((1 - x) ln a).
//
// Domain: 0 <= x <= 100, 0 < a <= 10; x = 1 is the pole ("infinity",
// "-infinity").
//
// Next to a zero the value is a small difference of the sum's pieces (the
// first term, the pole's terms, the direct terms), and the 80-bit sums keep
// it within 2e-17 of the largest below x = 1 and 3e-17 above (measured
// 1.2e-17 at Z(0.7079751, 0.1995262), pieces of 12; 2.95e-17 at
// dZ(2.5159363, 0.7943282)/dx; 2.2e-17 next to a = 1 over 841 points),
// for small x and a near 1/2 within 1e-16 absolute, pieces of about 30;
// at x = 0 the derivative within 5e-15 (do_log_gamma). The kernel
// estimates that error as (64 + 4x) units of the 64th bit of the pieces'
// size (5e-15 at x = 0), and where it passes 2.5e-13 of the value (a
// quarter of the bound below) sums the same terms again at a higher working
// precision from the decimals typed (hurwitz_precise.h).
//
// Accuracy, measured against mpmath zeta(x, a) and zeta(x, a, 1) at the
// decimals typed over the whole input ranges: the seven digits are right to
// within 1e-12 relative beyond the rounding of the seventh digit (the tail's
// tolerance), next to the zeros of Z and dZ/dx too (one for each a on each
// of three curves: below 1 for a <= 0.3553084 and for a >= 3.2333694, above
// 1 for every a < 1, up to x = 22.72 at a = 0.9999999), also next to x = 1:
// 5,000 points with |x - 1| from 1e-7 to 1/2, along a = 1 - x, at random
// and next to the zeros (measured 1.0e-12; with the binary x - 1
// Z(0.9999999, 0.0000001) was off by 3.4e-4), and rows of twelve places
// across the zeros. The sums at the higher precision matched mpmath to the
// last bit of 80 at all 5,025 points next to the pole and 3,327 next to the
// zeros of dZ/dx.
#include "hurwitz_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "hurwitz_precise.h"
#include "input.h"
#include "numeric.h"
#include "result_output.h"
#include "tab_points.h"

hurwitz_point do_hurwitz_point(double x, double a)
{
    // a - 1 from the decimal a stands for, the shell's rule (the doubles'
    // own difference, exact next to 1, where it stands for none).
    const long double am1 = do_decimal_difference(a, 1);
    long long sx, sa;
    if (!do_decimal12_of_double(x, &sx) || !do_decimal12_of_double(a, &sa))
        return {{x, a, (long double)x - 1, 1 - (long double)x - a}, am1};
    // Units of 1e-12, far inside 64 bits: each value is exact until its one
    // rounding by the division.
    const long double scale = 1e12;
    const long long one = 1000000000000LL;
    return {{sx / scale, sa / scale, (sx - one) / scale, (one - sx - sa) / scale}, am1};
}

zeta_sum do_hurwitz_zeta_deriv(const hurwitz_point &p, long double *pPieces)
{
    const long double x = p.s, a = p.a, xm1 = p.sm1;
    // ln a of the first term. Next to a = 1 it is about a - 1, and a rounded
    // to 80 bits (off by up to 2.7e-20 below 1) would move it by as much:
    // 2.7e-13 of ln a at a = 0.9999999. Above x = 1 the first term cancels
    // the direct terms next to the zeros of dZ/dx (at x = 19.403666 with
    // a = 0.999999 to 5e-8 of them), and that moved the seventh digit. There
    // ln a is log1p of the exact a - 1: for 3/4 < a < 5/4, where do_log_ext
    // takes no multiple of its double ln 2 either, so that the two differ
    // only by the rounding of a.
    const bool bNear1 = std::fabs(p.am1) < 0.25L;
    long double S = 0, pieces = 0;
    for (int n = 0; n <= 31; n++) {
        if (n == 0 && std::fabs(xm1) <= 0.5L) {
            // Next to the pole -ln a a^-x, 1.6e8 at a = 1e-7, meets the
            // tail's -1/(x - 1)^2 where dZ/dx crosses zero: it is taken as
            // -ln a a^(1-x) / a, from the exact 1 - x and the standard
            // library's 80-bit logarithm.
            const long double L = bNear1 ? std::log1p(p.am1) : std::log(a);
            S = -L * std::exp(-xm1 * L) / a;
            pieces = std::fabs(S);
            continue;
        }
        const long double L = (n == 0 && bNear1) ? std::log1p(p.am1) : do_log_ext(a + n);
        const long double t = -L * do_exp_ext(-(L * x));
        S = S + t;
        pieces = pieces + std::fabs(t);
    }

    const long double N = a + 32;
    const long double m = do_log_ext(N);
    const long double E = do_exp_ext(-(m * x));
    S = S - m * E / 2;
    S = S - m * N * E / xm1;
    S = S - N * E / (xm1 * xm1);
    pieces = pieces + m * E / 2 + std::fabs(m * N * E / xm1) + N * E / (xm1 * xm1);

    long double u = x * E / N / 2;
    long double W = u * do_bernoulli_number(2);
    S = S + (W / x - m * W);
    pieces = pieces + std::fabs(W / x - m * W);
    if (pPieces)
        *pPieces = pieces;
    const long double R = S;
    for (int k = 2; k <= 100; k++) {
        u = do_hurwitz_tail_step(u, x, N, k);
        W = u * do_bernoulli_number(2 * k);
        long double D = 0;
        for (int i = 0; i <= 2 * k - 2; i++)
            D = D + W / (x + i);
        const long double T = D - m * W;
        if (do_hurwitz_tail_small(T, R))
            return {S, 1};
        S = S + T;
    }
    return {S, 0};
}

void do_write_hurwitz_result(long double v, int bConverged)
{
    do_write_result(szResult, bConverged ? nullptr : SZ_NOT_CONVERGED, v, LOG10_EXT_TIMES_LOG10E);
}

void do_hurwitz_zeta(const zeta_point &p)
{
    const zeta_sum z = do_hurwitz_zeta_typed(p);
    do_write_hurwitz_result(z.value, z.bConverged);
}

namespace {

// What seven digits need of a value: a quarter of the readme's 1e-12.
const long double kSureRelative = 2.5e-13;

// The estimated error of an 80-bit sum whose pieces add up to pieces in
// size: 64 units of their 64th bit and x ln N (below 4x) more for the
// rounding of x and a to 80 bits. Where it passes kSureRelative of the
// value (next to a zero of Z or dZ/dx, within about 1.4e-5 of the pieces),
// seven digits are not sure.
bool is_unsure(long double value, long double pieces, long double x)
{
    return pieces * (64 + 4 * x) * 0x1p-64L > kSureRelative * std::fabs(value);
}

// The size of the pieces of the Z sum at p (value z): the direct terms,
// about z less the tail's N^-x / 2 and integral term, and that term; next to
// the pole the three parts of its pair instead of the integral term.
long double zeta_pieces(const zeta_point &p, long double z)
{
    const long double N = p.a + 32;
    const long double lnN = do_log_ext(N);
    const long double E = do_exp_ext(-(lnN * p.s));
    if (!(std::fabs(p.sm1) <= 0.5L)) {
        const long double I = N * E / p.sm1;
        return std::fabs(z - E / 2 - I) + std::fabs(I) + E / 2;
    }
    const long double d = -p.sm1;
    const long double p1 = p.dma / (p.a * d);
    const long double p2 = std::expm1(d * std::log(p.a)) / p.a;
    const long double p3 = std::expm1(d * lnN) / d;
    return std::fabs(z - (p1 + p2 - p3) - E / 2) + std::fabs(p1) + std::fabs(p2) + std::fabs(p3) + E / 2;
}

// Z(x, a): the 80-bit sum, and where its digits are not sure the same sum
// at a higher working precision from the decimals typed.
void do_hurwitz_zeta_sure(double x, double a)
{
    const zeta_point p = do_hurwitz_point(x, a);
    zeta_sum z = do_hurwitz_zeta_typed(p);
    long double precise;
    if (z.bConverged && is_unsure(z.value, zeta_pieces(p, z.value), p.s) && do_hurwitz_zeta_precise(x, a, &precise))
        z.value = precise;
    do_write_hurwitz_result(z.value, z.bConverged);
}

// dZ(x, a)/dx, the same way.
void do_hurwitz_zeta_deriv_sure(double x, double a)
{
    const hurwitz_point p = do_hurwitz_point(x, a);
    long double pieces = 0;
    zeta_sum z = do_hurwitz_zeta_deriv(p, &pieces);
    long double precise;
    if (z.bConverged && is_unsure(z.value, pieces, p.s) && do_hurwitz_zeta_deriv_precise(x, a, &precise))
        z.value = precise;
    do_write_hurwitz_result(z.value, z.bConverged);
}

// dZ(0, a)/dx = ln Gamma(a) - ln(2 pi)/2. do_log_gamma is within 5e-15
// of ln Gamma(a) (its rational Gamma within 4e-15 relative): where that
// passes kSureRelative of the value (within about 0.02 of its zeros
// a = 0.3553084 and 3.2333693) the same difference is taken at a higher
// working precision.
void do_hurwitz_deriv_at_0(double a)
{
    const long double L = (a == 1 || a == 2) ? 0.0L : do_log_gamma(a);
    long double v = L - do_log_ext(6.283185307179586) / 2;
    long double precise;
    if (5e-15L > kSureRelative * std::fabs(v) && do_hurwitz_deriv_at_0_precise(a, &precise))
        v = precise;
    do_write_hurwitz_result(v, 1);
}

}  // namespace

void do_calc_hurwitz(double x, double a, int bDerivMode)
{
    if (!bDerivMode) {
        if (x == 0)
            do_write_hurwitz_result(do_decimal_difference(0.5, a), 1);
        else if (x == 1)
            do_copy_exact_text("infinity", " infinity");
        else
            do_hurwitz_zeta_sure(x, a);
        return;
    }
    if (x == 0)
        do_hurwitz_deriv_at_0(a);
    else if (x == 1)
        do_copy_exact_text("-infinity", "-infinity");
    else
        do_hurwitz_zeta_deriv_sure(x, a);
}

double do_hurwitz_tab_point(int j, int nDiv, double dMin, double dMax)
{
    return do_tab_snap_integer(do_tab_point_decimal(j, nDiv, dMin, dMax), 1, 1);
}
