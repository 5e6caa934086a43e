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
// - J(n,k;x), x > 0: the trapezoid rule on [0, pi] with N = 2000 l panels,
//   l = max(|n| + 1, floor(x / pi)) capped at 200; sin and cos in double of
//   arguments rounded to double, (2 cos t)^k as exp(k ln |2 cos t|) in 80
//   bits with the sign of odd k, end points once, inner points twice, times
//   h / (2 pi). The same weights applied to |integrand| give S.
// - J(n,k;0): N(-n,k,0) by the same special cases of d = k - n.
// - Below 1e-8 S, where the rule's rounding (about 1e-16 S) reaches the
//   seventh digit: Bourget's sum J = sum_p C(k,p) J_(n+k-2p)(x), exact
//   binomials, every J_m (J_-m = (-1)^m J_m) from one integer-order Miller
//   run (do_bessel_j_integer_run) in 80 bits; beside it
//   T = sum_p C(k,p) |J_(n+k-2p)(x)|. Where |J| < 1e-9 T the sum cancels as
//   well and the value is refused ("ERROR").
// - The rule is not run where it would give way anyway: the bounds
//   |J_rule| <= j_high and S_rule >= s_low (do_bourget_rule_bounds, proof
//   there) come from Bourget's sums of J(n,k;x) and J(2n,k';2x) in a few
//   microseconds, and j_high < 0.5e-8 s_low decides for the sum. Where they
//   do not decide, the rule runs as above. The printed text is the same
//   either way; a tabulation of J(0,100;x) over x = 0 ... 1000 in 1000
//   divisions takes 0.3 s instead of 69 s in the kernel (measured), its
//   rows from x = 56 on never running the rule.
// - Output: L = do_log_ext(|value|) / ln 10, rounded to double.
//
// Domain: -100 <= n <= 100, 0 <= k <= 100, 0 <= m <= 100, 0 <= x <= 1000.
//
// Accuracy: N exact. J against mpmath (sum_p C(k,p) J_{n+k-2p}(x), 40 and
// 90 digits; tests/programs/SELVONTA): the rule within 1e-6 relative
// wherever |J| >= 1e-8 S (it converges spectrally; the rounding of up to
// 400,000 terms bounds it near 1e-16 S, so within 1e-8); Bourget's sum
// within 1e-17 T (measured over 900 random points of the whole domain and of
// the doubled arguments the bounds use; worst J_44(288)), so within 1e-8
// relative wherever it is shown (|J| >= 1e-9 T). Measured over the whole
// ranges, at the hand-over and next to zeros (tests/programs/SELVONTA/
// scripts/accuracy.table), every printed value within 3e-9 relative beyond
// the rounding of the seventh digit (worst J(-3,3;83.93581), 2e-9): the
// readme's bound.
#include "bourget_kernel.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "bessel_recurrence.h"
#include "format.h"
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

// Below this fraction of S the rule's rounding (about 1e-16 S) reaches the
// seventh digit, and Bourget's sum takes over; below this fraction of the
// sum of its terms' magnitudes that sum is refused as well.
constexpr long double RULE_FLOOR = 1e-8;
constexpr long double SUM_FLOOR = 1e-9;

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

// Bourget's sum as the value, refused where it cancels.
long double sum_value(const bourget_sum &b, int *bRefused)
{
    if (std::fabs(b.J) < SUM_FLOOR * b.T)
        *bRefused = 1;
    return b.J;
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

bourget_sum do_bourget_sum(int n, int k, double x)
{
    const int top = std::abs(n) + k;
    std::vector<long double> j(top + 1);
    do_bessel_j_integer_run(x, top, j.data());
    __int128 row[MAX_DEGREE + 1] = {};
    binomial_row(k, row);
    long double sum = 0, sum_abs = 0;
    for (int p = 0; p <= k; p++) {
        const int order = n + k - 2 * p;
        const int a = std::abs(order);
        const long double jm = order < 0 && a % 2 ? -j[a] : j[a];
        const long double term = (long double)row[p] * jm;
        sum += term;
        sum_abs += std::fabs(term);
    }
    return {sum, sum_abs};
}

long double do_bourget_integral(int n, int k, double x) { return do_bourget_integral_with_scale(n, k, x).J; }

// The proof behind do_bourget_rule_bounds. Write c_i = 2 cos t_i and
// g_i = x sin t_i - n t_i at the rule's nodes, w_i = c_i^k cos g_i their
// integrand, and trap(f) = (h / (2 pi)) (f_0 + 2 f_1 + ... + 2 f_(N-1) + f_N)
// the rule, so J_rule = trap(w) and S_rule = trap(|w|).
// 1. Pointwise |cos g| >= cos^2 g = (1 + cos 2g) / 2, and for odd k
//    |c|^k >= |c|^(k+1) / 2 since |c| <= 2. With k' = k rounded up to even
//    and f = 1 (k even) or 1/2 (k odd):
//      S_rule >= (f/2) (trap(c^k') + trap(c^k' cos 2g)).
// 2. The integrands are smooth and 2 pi-periodic once the interval is
//    doubled (t -> 2 pi - t leaves them unchanged), so the rule equals their
//    integrals up to their Fourier coefficients at multiples of 2N, sums of
//    C(k',p) J_M(x) or J_M(2x) with M >= 2N - 2|n| - k' >= 2N - 301. The
//    rule takes 2N = 4000 max(|n| + 1, min(floor(x / pi), 200)), so
//    M >= 3699, M >= 1273 x - 4301 and, from x = 200 pi, M >= 799699:
//    always M >= 20 (2x) and M >= 650, where J_M(2x) <= (2 e x / (2M))^M
//    <= (e/20)^M < 1e-560. Hence trap(c^k') = C(k', k'/2) = A,
//    trap(c^k' cos 2g) = J(2n,k';2x) and trap(w) = J(n,k;x).
// 3. Rounding: each node's argument g is rounded to a double (at most 3e-13
//    off for x <= 1000), c^k is formed as exp(k ln c) (about 1e-14
//    relative), and the sum of up to 800,001 terms in 80 bits adds at most
//    4.4e-14 of trap(|w|) <= trap(|c|^k) <= 1 + A. Together below
//    1e-11 (1 + A) in both J_rule and S_rule.
// 4. Bourget's sums of J(n,k;x) and J(2n,k';2x) are within 1e-17 of their
//    T (measured; 1e-15 T is allowed here).
// So |J_rule| <= |J| + 1e-15 T + 1e-11 (1 + A) = j_high and
// S_rule >= (f/2) (A + J2 - 1e-15 T2) - 1e-11 (1 + A) = s_low; when
// j_high < 0.5e-8 s_low the rule's own test |J_rule| >= 1e-8 S_rule fails,
// and the rule need not run.
bourget_rule_bounds do_bourget_rule_bounds(int n, int k, double x, const bourget_sum &sum)
{
    const int k2 = k + k % 2;
    const long double f = k % 2 ? 0.5L : 1;
    __int128 row[MAX_DEGREE + 1] = {};
    binomial_row(k2, row);
    const long double a = (long double)row[k2 / 2];
    const bourget_sum twice = do_bourget_sum(2 * n, k2, 2 * x);
    const long double rounding = 1e-11L * (1 + a);
    return {std::fabs(sum.J) + 1e-15L * sum.T + rounding,
            f / 2 * (a + twice.J - 1e-15L * twice.T) - rounding};
}

long double do_bourget_function_by_rule(int n, int k, double x, int *bRefused)
{
    *bRefused = 0;
    const bourget_integral r = do_bourget_integral_with_scale(n, k, x);
    if (std::fabs(r.J) >= RULE_FLOOR * r.S)
        return r.J;
    return sum_value(do_bourget_sum(n, k, x), bRefused);
}

long double do_bourget_value(int nMode, int n, int k, int m, double x, int *bRefused)
{
    *bRefused = 0;
    if (nMode == BOURGET_CAUCHY)
        return exact_or_special(n, k, m);
    if (x == 0)
        return exact_or_special(n, k, 0);
    const bourget_sum b = do_bourget_sum(n, k, x);
    const bourget_rule_bounds bounds = do_bourget_rule_bounds(n, k, x, b);
    if (!(bounds.j_high < 0.5L * RULE_FLOOR * bounds.s_low))
        return do_bourget_function_by_rule(n, k, x, bRefused);
    return sum_value(b, bRefused);
}

void do_calc_bourget(int nMode, int n, int k, int m, double x)
{
    int refused = 0;
    const long double v = do_bourget_value(nMode, n, k, m, x, &refused);
    do_write_result(szResult, refused ? SZ_ERROR : nullptr, v, LOG10_EXT_DIV_LN10);
}
