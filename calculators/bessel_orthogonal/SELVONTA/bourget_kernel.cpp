// Bourget's function and its Cauchy numbers
//
// Formula:
//   J(n,k;x) = (1/pi) int_0^pi (2 cos t)^k cos(x sin t - n t) dt
//            = sum_{m>=0} (x/2)^m / m! N(-n,k,m),
//   N(-n,k,m) = coefficient of z^n in (z + 1/z)^k (z - 1/z)^m.
//
// Method:
// - N(-n,k,m): d = k - n + m; d < 0 or odd gives 0, d = 0 gives 1; otherwise
//   the row of binomial coefficients C(k, j) (the coefficients of
//   (z + 1/z)^k) by additions, then m multiplications by (z - 1/z)
//   (new[p] = old[p-1] - old[p+1]), all in signed 128-bit integers. For
//   k, m <= 100 no coefficient exceeds about 1.01e29.
// - J(n,k;x), x > 0: Bourget's sum J = sum_p C(k,p) J_(n+k-2p)(x), exact
//   binomials, every J_m (J_-m = (-1)^m J_m) from one integer-order Miller
//   run (do_bessel_j_integer_run) in 80 bits, at the decimal x stands for
//   (a typed value, or the decimal a tabulation row shows) rounded once to
//   80 bits; beside it T = sum_p C(k,p) |J_(n+k-2p)(x)| and
//   J' = sum_p C(k,p) J'_(n+k-2p)(x) from the same run.
// - J(0,k;x) = 0 for odd k, exactly: the integrand changes its sign under
//   t -> pi - t (in the sum C(k,p) J_(k-2p) and C(k,k-p) J_-(k-2p) cancel),
//   where the sums would leave their rounding.
// - The defining integral by the trapezoid rule (do_bourget_integral): on
//   [0, pi] with N = 2000 l panels, l = max(|n| + 1, floor(x / pi)) capped
//   at 200; sin and cos in double of arguments rounded to double,
//   (2 cos t)^k as exp(k ln |2 cos t|) in 80 bits with the sign of odd k,
//   end points once, inner points twice, times h / (2 pi). The same weights
//   applied to |integrand| give S. It converges spectrally, but what it
//   leaves is the rounding of every node's integrand: measured against
//   mpmath over 800 random points, 5.3e-16 S at the median and up to
//   9.3e-16 S (J(-45,100;185.0567)), mostly the logarithm's error carried
//   k-fold into (2 cos t)^k, beside the doubles' rounding of the phase.
//   That reaches the seventh digit (3e-9 relative) wherever |J| is below
//   about 3e-7 S, and costs up to 400,000 panels (0.1 s) a value.
//   The 80-bit Bourget sum is within 7e-20 T (measured over 9,000 points
//   with |J| < 1e-6 T), and T never came above 3.1 S (20,000 random
//   points; it is largest for large k at x of 10 to 20): the sum is the more
//   accurate by more than two orders at every input, and takes 3 to 30
//   microseconds. It gives every value; the rule serves as the integral's
//   own evaluation beside it (the tests hold the two together).
// - The 80-bit sum's error: its terms' rounding, 1e-19 T, and x's rounding
//   to 80 bits (2^-64 relative) with the recurrence's own, which move it by
//   about 1.1e-19 x |J'| (2.4e-8 relative at J_1(861.58135) = -2.9e-11,
//   1.1e-9 from a zero). Where that passes 3e-10 |J|, a tenth of the
//   readme's bound, the sum is computed again at a higher precision
//   (do_bourget_sum_precise, bourget_precise.cpp): where the sum cancels
//   (2,341 of 3,000 random inputs over the whole ranges, nearly all with
//   k >= 10; T reaches 3e28 against J(0,100;1000) = -1.2e-44) and next to
//   zeros of the function. Its
//   working precision starts at the bits the 80-bit sum shows lost,
//   log2((T + x |J'|) / (|J| - error)), plus 92 (the 67 the value keeps,
//   12 for the recurrence, 13 spare); where the 80-bit value lies within
//   twice its error it shows only that some 62 bits or more are lost, and
//   the precision starts at a loss of 250 bits (342 bits), above the most
//   any input loses, so that one run serves there too. The run measures
//   its own loss and runs again, higher, wherever that passes what it had
//   (up to 1024 bits, far beyond the largest loss found, below).
//   Largest loss, log2(T / |J|) over every n and k at every integer x from
//   1 to 1000 (MPFR, 900 bits): 241.5 bits at x = 1000 (J(-2,100;1000);
//   240.6 at J(0,100;1000)), where it is largest away from zeros; next to
//   a zero of the function in x it adds log2 of the amplitude over the
//   distance, 245.0 bits at J(-3,99;1000) on that grid.
// - Cost: 3 to 30 microseconds in 80 bits; 0.06 to 0.23 ms at a higher
//   precision (0.23 ms at J(100,100;1000), 0.21 ms at J(0,100;1000)); a
//   table of 1001 rows where the sum cancels at every row, 0.15 to 0.24 s.
// - J(n,k;0): N(-n,k,0) by the same special cases of d = k - n.
// - Output: L = do_log_ext(|value|) / ln 10, rounded to double.
//
// Domain: -100 <= n <= 100, 0 <= k <= 100, 0 <= m <= 100, 0 <= x <= 1000.
//
// Accuracy: N exact. J against mpmath at the decimals typed
// (sum_p C(k,p) J_{n+k-2p}(x), 40 to 130 digits; tests/programs/SELVONTA):
// 5,000 points (2,000 over the whole ranges, 1,500 at k >= 10, 1,500 with
// |J| from 1e-11 to 1e-8 of T, around the hand-over): at a higher
// precision (3,574 points) within 5.3e-20 relative (J(27,53;883.206));
// the 80-bit sum within 7.7e-11 relative next to the hand-over
// (J(51,16;243.1664), |J| a few 1e-10 T) and 3.0e-12 elsewhere; within
// 3e-10 next to zeros (reference/near_zeros.txt); 0 exactly for n = 0 and
// odd k. 3,000 random inputs (three decimals) all print mpmath's text.
// Measured over the whole ranges, values of 1e-8 to 1e-6 of S, where the
// sum cancels and next to zeros (scripts/accuracy*.table,
// scripts/cancelling.table), every printed value within 3e-9 relative
// beyond the rounding of the seventh digit: the readme's bound.
#include "bourget_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bessel_recurrence.h"
#include "bourget_precise.h"
#include "format.h"
#include "input.h"
#include "numeric.h"
#include "result_output.h"
#include "shell_state.h"

namespace {

// pi, 1/pi and 1/(2 pi) as doubles held in 80 bits.
constexpr long double PI = 3.141592653589793;
constexpr long double ONE_OVER_PI = 0.318309886183790691;
constexpr long double ONE_OVER_2PI = 0.159154943091895346;

// Panels per unit of the panel factor, and the factor's cap.
constexpr int PANELS_PER_UNIT = 2000;
constexpr int PANEL_FACTOR_CAP = 200;

// The 80-bit sum's error: x rounded once to 80 bits (2^-64 relative) and the
// recurrence's own rounding, which acts as much again, times |J'|; and
// the terms' rounding, within 7e-20 T measured. Where that exceeds this
// fraction of |J| (a tenth of the readme's 3e-9) the value is computed
// again at a higher precision.
constexpr long double X_ROUNDING = 1.1e-19;
constexpr long double SUM_ROUNDING = 1e-19;
constexpr long double PRECISE_BELOW = 3e-10;
// Where the 80-bit value lies within twice its error it shows only that the
// sum lost more than some 62 bits; the higher precision then starts at the
// most any input loses (measured over the whole ranges, the kernel's
// header), so that one run serves there too.
constexpr double LARGEST_LOSS_BITS = 250;

constexpr int MAX_DEGREE = 200;  // k + m

// The special cases of d = k - n + m: 0 for d < 0 or odd, 1 for d = 0; -1
// where the coefficient must be formed.
int special_case(int d)
{
    if (d < 0 || d % 2 != 0)
        return 0;
    if (d == 0)
        return 1;
    return -1;
}

// C(k, 0) ... C(k, k) into row, built by additions, exactly.
void binomial_row(int k, __int128 *row)
{
    row[0] = 1;
    for (int r = 1; r <= k; r++) {
        row[r] = 0;
        for (int j = r; j >= 1; j--)
            row[j] += row[j - 1];
    }
}

long double exact_or_special(int n, int k, int m)
{
    const int s = special_case(k - n + m);
    return s >= 0 ? (long double)s : do_cauchy_number(n, k, m);
}

}  // namespace

long double do_cauchy_number(int n, int k, int m)
{
    // coef[p + MAX_DEGREE] is the coefficient of z^p.
    __int128 coef[2 * MAX_DEGREE + 3] = {};
    __int128 next[2 * MAX_DEGREE + 3] = {};
    const int o = MAX_DEGREE + 1;
    if (k < 0 || m < 0 || k + m > MAX_DEGREE)
        return 0;
    // (z + 1/z)^k: C(k, j) at z^(k - 2j).
    __int128 row[MAX_DEGREE + 1] = {};
    binomial_row(k, row);
    for (int j = 0; j <= k; j++)
        coef[o + k - 2 * j] = row[j];
    // m multiplications by (z - 1/z).
    for (int step = 0, deg = k; step < m; step++, deg++) {
        for (int p = -deg - 1; p <= deg + 1; p++)
            next[o + p] = coef[o + p - 1] - coef[o + p + 1];
        for (int p = -deg - 1; p <= deg + 1; p++)
            coef[o + p] = next[o + p];
    }
    if (n < -(k + m) || n > k + m)
        return 0;
    return (long double)coef[o + n];
}

bourget_integral do_bourget_integral_with_scale(int n, int k, double x)
{
    const int p = (int)(std::fabs((double)n) + 1);
    const int q = (int)(std::fabs(x) * ONE_OVER_PI);
    int l = p > q ? p : q;
    if (l >= PANEL_FACTOR_CAP)
        l = PANEL_FACTOR_CAP;
    const int N = PANELS_PER_UNIT * l;
    const long double h = PI / N;
    long double sum = 0, sum_abs = 0;
    for (int i = 0; i <= N; i++) {
        const long double t = i * h;
        const double s = std::sin((double)t);
        long double w = std::cos((double)(s * x - n * t));
        if (k > 0) {
            const double c = 2 * std::cos((double)t);
            if (c > 0) {
                w = w * do_exp_ext(k * do_log_ext(c));
            } else if (c == 0) {
                w = 0;
            } else {
                w = w * do_exp_ext(k * do_log_ext(-c));
                if (k % 2 != 0)
                    w = -w;
            }
        }
        const long double a = std::fabs(w);
        sum += w;
        sum_abs += a;
        if (i >= 1 && i <= N - 1) {
            sum += w;
            sum_abs += a;
        }
    }
    return {h * ONE_OVER_2PI * sum, h * ONE_OVER_2PI * sum_abs, N};
}

bourget_sum do_bourget_sum(int n, int k, long double x)
{
    // J_1 as well where n = k = 0, for the derivative J_0' = -J_1 (the run
    // starts at the same order for top 1 as for top 0).
    const int top = std::max(std::abs(n) + k, 1);
    std::vector<long double> j(top + 1);
    do_bessel_j_integer_run(x, top, j.data());
    auto order_value = [&j](int order) {
        const int a = std::abs(order);
        return order < 0 && a % 2 ? -j[a] : j[a];
    };
    __int128 row[MAX_DEGREE + 1] = {};
    binomial_row(k, row);
    long double sum = 0, sum_abs = 0, slope = 0;
    for (int p = 0; p <= k; p++) {
        const int order = n + k - 2 * p;
        const long double jm = order_value(order);
        const long double term = (long double)row[p] * jm;
        sum += term;
        sum_abs += std::fabs(term);
        // J'_m = J_(m-1) - (m/x) J_m = (m/x) J_m - J_(m+1), whichever
        // neighbour the run holds (|m| <= top, top >= 1, so one of them is).
        const long double d = std::abs(order - 1) <= top ? order_value(order - 1) - order / x * jm
                                                         : order / x * jm - order_value(order + 1);
        slope += (long double)row[p] * d;
    }
    return {sum, sum_abs, slope};
}

long double do_bourget_integral(int n, int k, double x) { return do_bourget_integral_with_scale(n, k, x).J; }

long double do_bourget_value(int nMode, int n, int k, int m, double x, int *bRefused)
{
    *bRefused = 0;
    if (nMode == BOURGET_CAUCHY)
        return exact_or_special(n, k, m);
    if (x == 0)
        return exact_or_special(n, k, 0);
    // J(0,k;x) = 0 for odd k: the integrand changes its sign under
    // t -> pi - t (in the sum, C(k,p) J_(k-2p) and C(k,k-p) J_-(k-2p) cancel).
    if (n == 0 && k % 2 != 0)
        return 0;
    // The decimal x stands for (a typed value, or the decimal a row shows),
    // not its double: next to a zero of the function the double's rounding
    // (up to 5.7e-14 next to x = 1000) moves the value by as much of its
    // amplitude.
    const long double xt = do_decimal_difference(x, 0);
    const bourget_sum b = do_bourget_sum(n, k, xt);
    // Where the sum cancels, or next to a zero even the 80-bit x moves the
    // value, the sum again at the precision it needs: from the bits the
    // 80-bit sum shows lost, (T + x |J'|) against |J| less its error.
    const long double error = X_ROUNDING * xt * std::fabs(b.dJ) + SUM_ROUNDING * b.T;
    if (error <= PRECISE_BELOW * std::fabs(b.J))
        return b.J;
    const long double shown = std::fabs(b.J) - error;
    const double loss = shown > error ? (double)std::log2((b.T + xt * std::fabs(b.dJ)) / shown) : LARGEST_LOSS_BITS;
    long double precise = 0;
    if (!do_bourget_sum_precise(n, k, x, loss, &precise))
        *bRefused = 1;
    return precise;
}

void do_calc_bourget(int nMode, int n, int k, int m, double x)
{
    int refused = 0;
    const long double v = do_bourget_value(nMode, n, k, m, x, &refused);
    do_write_result(szResult, refused ? SZ_ERROR : nullptr, v, LOG10_EXT_DIV_LN10);
}
