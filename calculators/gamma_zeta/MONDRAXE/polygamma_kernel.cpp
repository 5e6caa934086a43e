// Polygamma functions
//
// Formula:
//   psi(k; x) = d^(k+1)/dx^(k+1) ln Gamma(x),   k = 0 ... 5, 0 < x <= 1000.
//
// Method, by branch:
// - k = 0 at an integer: psi(n) = sum_{i<n} 1/i - gamma; at a half-integer:
//   psi(m - 1/2) = sum_{i<m} 2/(2i - 1) - 2 ln 2 - gamma.
// - k = 0 elsewhere: x shifted by d = 100 - floor(x) to g in [100, 101);
//   psi(g) = ln g - 1/(2g) - sum_{i=1}^9 B_2i / (2i g^2i); then
//   psi(x) = psi(g) - sum_{j<d} 1/(x + j).
// - k >= 1 at a non-integer: the same shift; psi(k; g) =
//   (-1)^(k+1) [(k-1)!/g^k + k!/(2 g^(k+1))
//   + sum_{i=1}^9 B_2i (2i+k-1)!/((2i)! g^(2i+k))]; then
//   psi(k; x) = psi(k; g) - (-1)^k k! sum_{j<d} (x + j)^-(k+1).
// - k >= 1 at an integer n: (-1)^(k+1) k! zeta(k + 1, n), the zeta sum
//   sum_{i>=n} i^-s by 15 direct terms and the shared Euler-Maclaurin tail at
//   N = n + 15 (stop at 1e-12 of the sum; at most to B_200, after which the
//   tail reports no convergence). k! zeta is formed as
//   exp(ln zeta + sum ln i).
// Logarithms and exponentials are do_log_ext and do_exp_ext in 80 bits;
// gamma is the double 0.5772156649015329.
//
// Domain: k = 0 ... 5 and 0 < x <= 1000.
//
// Next to the digamma's zero x0 = 1.4616321449683623... the recurrence
// cancels two sums of about 4.6 to psi = 0.97 (x - x0), and the double x
// moves psi by up to 2^-53 (1 + 1/x) from its value at the decimal typed:
// where (d + 20) units of the 64th bit of the sums plus that pass 2.5e-12
// of psi (a quarter of the bound below; within about 1e-4 of x0), the same
// series and recurrence run again at a higher working precision from the
// decimal (digamma_precise.h).
//
// Accuracy, measured against mpmath psi(k, x) at the decimals typed over the
// whole input ranges: the seven digits are right to within 1e-11 relative
// beyond the rounding of the seventh digit (the zeta tail's tolerance; the
// other branches within about 1e-15), next to the digamma's zero too (rows
// of twelve places across it, down to psi(1.461632144968) = -3.5e-13; the
// sum at the higher precision matched mpmath to the last bit of 80 at 285
// decimals of seven to twelve places there).
// Checked over every k with random x in (0, 1000], integers, half-integers,
// x next to 100 and next to the zero.
#include "polygamma_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "digamma_precise.h"
#include "hurwitz_zeta.h"
#include "numeric.h"
#include "result_output.h"

namespace {

const long double kEulerGamma = 0.5772156649015329;

// The shift of the asymptotic branches: g = x + d in [100, 101) with d
// recurrence steps, or x itself from 100 on.
struct shifted {
    double g;
    int n;
};

shifted do_shift(double x)
{
    const double d = 100 - std::floor(x);
    if (d > 0)
        return {x + d, (int)d};
    return {x, 0};
}

long double do_factorial(int k)
{
    long double f = 1;
    for (int i = 2; i <= k; i++)
        f = f * i;
    return f;
}

}  // namespace

namespace {

// psi(x) off the closed sums, by the series at the shifted g and the
// recurrence back, with the size of the two sums (psi(g) and the
// recurrence's) that cancel next to the zero, and the recurrence's length.
struct digamma_sum {
    long double value;
    long double pieces;
    int n;
};

digamma_sum do_digamma_shifted(double x)
{
    const shifted sh = do_shift(x);
    const long double lng = do_log_ext(sh.g);
    long double S = 0;
    for (int i = 1; i <= 9; i++)
        S = S + do_bernoulli_number(2 * i) * do_exp_ext(-(do_log_ext(2) + do_log_ext(i) + 2 * i * lng));
    S = -(S + 0.5L / sh.g - lng);
    long double R = 0;
    for (int j = 0; j < sh.n; j++)
        R = R + do_exp_ext(-do_log_ext((long double)x + j));
    return {S - R, std::fabs(S) + R, sh.n};
}

bool is_closed_sum_point(double x)
{
    return std::floor(x) == x || std::floor(2 * x) == 2 * x;
}

// What seven digits need of a value: a quarter of the readme's 1e-11.
const long double kSureRelative = 2.5e-12;

// psi(x) for the kernel. Next to the zero x0 = 1.4616321... the two sums
// of the recurrence, about 4.6, cancel to 0.97 (x - x0), and the double x
// differs from the decimal typed by up to 2^-53 x, which moves psi by up to
// 2^-53 x psi'(x) < 2^-53 (1 + 1/x). Where the 80-bit estimate of those
// two, (n + 20) units of the 64th bit of the sums plus that, passes
// kSureRelative of psi (within about 1e-4 of x0), the same series and
// recurrence run again at a higher working precision from the decimal
// typed (digamma_precise.h).
long double do_digamma_sure(double x)
{
    if (is_closed_sum_point(x))
        return do_digamma(x);
    const digamma_sum d = do_digamma_shifted(x);
    const long double err = d.pieces * (d.n + 20) * 0x1p-64L + 0x1p-53L * (1 + 1 / (long double)x);
    long double precise;
    if (err > kSureRelative * std::fabs(d.value) && do_digamma_precise(x, &precise))
        return precise;
    return d.value;
}

}  // namespace

long double do_digamma(double x)
{
    if (std::floor(x) == x) {
        long double S = 0;
        for (int i = 1; i <= (int)x - 1; i++)
            S = S + 1.0L / i;
        return S - kEulerGamma;
    }
    if (std::floor(2 * x) == 2 * x) {
        const int m = (int)std::ceil(x);
        long double S = 0;
        for (int i = 1; i <= m - 1; i++)
            S = S + 2.0L / (2 * i - 1);
        return S - (do_log_ext(4) + kEulerGamma);
    }
    return do_digamma_shifted(x).value;
}

long double do_polygamma_asymptotic(int k, double x)
{
    const shifted sh = do_shift(x);
    const long double lng = do_log_ext(sh.g);
    long double S = 0;
    for (int i = 1; i <= 9; i++) {
        long double A = 0;
        for (int j = 2 * i + 1; j <= k + 2 * i - 1; j++)
            A = A + do_log_ext(j);
        A = A - 2 * i * lng;
        S = S + do_exp_ext(A) * do_bernoulli_number(2 * i);
    }
    const long double kFact = do_factorial(k);
    S = S + kFact / (2 * (long double)sh.g);
    S = S + do_factorial(k - 1);
    S = S * do_exp_ext(-k * lng);
    if (k % 2 == 0)
        S = -S;
    if (sh.n > 0) {
        long double R = 0;
        for (int j = 0; j < sh.n; j++)
            R = R + do_exp_ext(-(k + 1) * do_log_ext((long double)x + j));
        R = kFact * R;
        if (k % 2 == 1)
            R = -R;
        S = S - R;
    }
    return S;
}

long double do_hurwitz_zeta_int(double s, int n)
{
    long double S = 0;
    for (int i = n; i <= n + 14; i++)
        S = S + ((i == 1) ? 1.0L : do_exp_ext(-s * do_log_ext(i)));
    const zeta_sum z = do_hurwitz_zeta_tail(S, s, (long double)n + 15);
    return z.bConverged ? z.value : -1;
}

zeta_at_integer do_zeta_at_integer(double s, double x)
{
    const long double Z = do_hurwitz_zeta_int(s, (int)x);
    return {Z, Z == -1 ? POLYGAMMA_NOT_CONVERGED : POLYGAMMA_OK};
}

int do_calc_polygamma(int k, double x)
{
    long double v;
    if (k == 0) {
        v = do_digamma_sure(x);
    } else if (std::floor(x) != x) {
        v = do_polygamma_asymptotic(k, x);
    } else {
        const zeta_at_integer z = do_zeta_at_integer(k + 1, x);
        if (z.nStatus != POLYGAMMA_OK) {
            do_write_result(szResult, SZ_NOT_CONVERGED, 0, LOG10_EXT_TIMES_LOG10E);
            return z.nStatus;
        }
        long double L = do_log_ext(z.Z);
        for (int i = 2; i <= k; i++)
            L = L + do_log_ext(i);
        v = do_exp_ext(L);
        if (k % 2 == 0)
            v = -v;
    }
    do_write_result(szResult, nullptr, v, LOG10_EXT_TIMES_LOG10E);
    return POLYGAMMA_OK;
}
