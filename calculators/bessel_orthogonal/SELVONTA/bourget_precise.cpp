// Bourget's sum at a higher working precision
//
// Method: x is the decimal it stands for, rounded once to the working
// precision P; Miller's backward recurrence F(m-1) = (2m/x) F(m) - F(m+1)
// (the factor 2m/x from 2/x by one multiplication, then one fused
// multiply-subtract a step) from an even start order N, seeded with
// F(N + 1) = 0, F(N) = 1, normalised by J_0 + 2 (J_2 + J_4 + ...) = 1; only
// F(0) ... F(top) are kept, top = |n| + k + 1.
//
// The start order: Miller's run gives J_m with the relative error
// J_N Y_m / (Y_N J_m). Debye's expansions give, for N > x,
// |J_N / Y_N| ~ e^(-2 g(N)) / 2 with g(N) = N (acosh(N/x) - sqrt(1 - (x/N)^2)),
// and for the orders m <= M = max(x, top) the error is largest at M, where
// |Y_M / J_M| ~ 2 e^(2 g(M)) (g(M) = 0 for M <= x, where both are of the
// local amplitude). N is the smallest even order from ceil(M) + 100 +
// ceil(20 M^(1/3)) on with g(N) - g(M) >= (P + 16) ln 2 / 2: at x = 1000,
// 1,300 up to 430 bits, 1,376 at 600 bits and 1,536 at 1,024 bits (the
// first order alone leaves 2^-440 there); at x = 500, 760 up to 500 bits
// and 930 at 1,024 bits.
//
// The sum: the binomial coefficients C(k,p) by C(k,p+1) = C(k,p) (k-p)/(p+1)
// at 128 bits, exactly (below 2^104 before the division); every term
// C(k,p) J_(n+k-2p), J_-m = (-1)^m J_m, rounded once. The value's error
// comes from x's rounding, about 2^-P x |J'|, and from the rounding of the
// terms, about 2^-P T with T = sum_p C(k,p) |J_(n+k-2p)|: the bits lost are
// log2((T + x |J'|) / |J|) and 12 more for the recurrence, with
// J' = sum_p C(k,p) (J_(m-1) - J_(m+1)) / 2 from the same run. The caller
// gives the loss it has measured in 80 bits, and P starts at it plus the
// 67 bits the value keeps and 13 more (do_at_rising_precision), so that one
// run serves wherever that estimate holds.
//
// Cost: at x = 1000 one run at 342 bits (1,300 steps of the recurrence and
// the sum of up to 101 terms) takes about 0.2 ms.
#include "bourget_precise.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bessel_precise.h"
#include "rising_precision.h"

namespace {

constexpr int MAX_BITS = 1024;
// Bits the recurrence may lose beyond the two sources above.
constexpr double RECURRENCE_BITS = 12;
// Bits of the start order's margin beyond the working precision.
constexpr int START_MARGIN_BITS = 16;
// The binomial coefficients' precision: C(100,50) (k - p) < 2^104.
constexpr int BINOMIAL_BITS = 128;

// Debye's exponent g(N) = N (acosh(N/x) - sqrt(1 - (x/N)^2)) of
// |J_N(x) / Y_N(x)| ~ e^(-2 g(N)) / 2, N > x; 0 for N <= x.
double debye_exponent(double order, double x)
{
    if (order <= x)
        return 0;
    const double s = x / order;
    return order * (std::acosh(1 / s) - std::sqrt((1 - s) * (1 + s)));
}

// The even start order that leaves J_0 ... J_top(x) within 2^-(bits + 16)
// of themselves (the header).
int miller_start(double x, int top, int bits)
{
    const double m = std::max(x, (double)top);
    const double need = debye_exponent(m, x) + 0.5 * (bits + START_MARGIN_BITS) * std::log(2.0);
    int start = do_bessel_miller_start(m);
    while (debye_exponent(start, x) < need)
        start += 2;
    return start;
}

// J_0(x) ... J_top(x) into j[0 .. top] at j's precision, from one Miller
// run started at start (even); x at that precision.
void integer_run(mpfr_srcptr x, int start, int top, mpfr_values &j, int bits)
{
    mpfr_values w(5, bits);
    mpfr_ptr two_over_x = w[0], factor = w[1], norm = w[2];
    mpfr_ptr next = w[3], cur = w[4];
    mpfr_ui_div(two_over_x, 2, x, MPFR_RNDN);
    mpfr_set_ui(next, 0, MPFR_RNDN);
    mpfr_set_ui(cur, 1, MPFR_RNDN);
    mpfr_set_ui(norm, 2, MPFR_RNDN);  // 2 F(start), start even
    if (start <= top)
        mpfr_set(j[start], cur, MPFR_RNDN);
    for (int m = start; m > 0; m--) {
        // F(m-1) = (2m/x) F(m) - F(m+1), into next, which then holds F(m-1)
        // and cur F(m).
        mpfr_mul_ui(factor, two_over_x, m, MPFR_RNDN);
        mpfr_fms(next, factor, cur, next, MPFR_RNDN);
        mpfr_swap(next, cur);
        const int order = m - 1;
        if (order <= top)
            mpfr_set(j[order], cur, MPFR_RNDN);
        if (order == 0) {
            mpfr_add(norm, norm, cur, MPFR_RNDN);
        } else if (order % 2 == 0) {
            mpfr_mul_2ui(factor, cur, 1, MPFR_RNDN);
            mpfr_add(norm, norm, factor, MPFR_RNDN);
        }
    }
    mpfr_ui_div(norm, 1, norm, MPFR_RNDN);
    for (int m = 0; m <= top; m++)
        mpfr_mul(j[m], j[m], norm, MPFR_RNDN);
}

// J_order from the run, J_-m = (-1)^m J_m, times c into out.
void times_order_value(mpfr_ptr out, mpfr_srcptr c, mpfr_values &j, int order)
{
    const int a = std::abs(order);
    mpfr_mul(out, c, j[a], MPFR_RNDN);
    if (order < 0 && a % 2)
        mpfr_neg(out, out, MPFR_RNDN);
}

}  // namespace

bool do_bourget_sum_precise(int n, int k, double x, double loss_80, long double *value)
{
    const int top = std::abs(n) + k + 1;
    const int start_bits =
        std::max(precise_start_bits, (int)std::ceil(loss_80 + RECURRENCE_BITS) + precise_kept_bits + 13);
    return do_at_rising_precision(
        MAX_BITS,
        [&](int bits) -> double {
            mpfr_values w(9, bits);
            mpfr_ptr xr = w[0], sum = w[1], size = w[2], slope = w[3], term = w[4], below = w[5], above = w[6],
                     scale = w[7], loss = w[8];
            do_precise_decimal(xr, x, 0);
            mpfr_values j(top + 1, bits);
            integer_run(xr, miller_start(x, top, bits), top, j, bits);
            mpfr_values c(1, BINOMIAL_BITS);
            mpfr_set_ui(c[0], 1, MPFR_RNDN);
            mpfr_set_ui(sum, 0, MPFR_RNDN);
            mpfr_set_ui(size, 0, MPFR_RNDN);
            mpfr_set_ui(slope, 0, MPFR_RNDN);
            for (int p = 0; p <= k; p++) {
                const int order = n + k - 2 * p;
                times_order_value(term, c[0], j, order);
                mpfr_add(sum, sum, term, MPFR_RNDN);
                mpfr_abs(term, term, MPFR_RNDN);
                mpfr_add(size, size, term, MPFR_RNDN);
                times_order_value(below, c[0], j, order - 1);
                times_order_value(above, c[0], j, order + 1);
                mpfr_sub(term, below, above, MPFR_RNDN);
                mpfr_add(slope, slope, term, MPFR_RNDN);
                mpfr_mul_ui(c[0], c[0], k - p, MPFR_RNDN);
                mpfr_div_ui(c[0], c[0], p + 1, MPFR_RNDN);
            }
            *value = mpfr_get_ld(sum, MPFR_RNDN);
            if (mpfr_zero_p(sum))
                return bits;  // every bit lost: once more with more
            // (T + x |J'|) / |J|, J' the half of slope.
            mpfr_abs(slope, slope, MPFR_RNDN);
            mpfr_mul(scale, slope, xr, MPFR_RNDN);
            mpfr_div_2ui(scale, scale, 1, MPFR_RNDN);
            mpfr_add(scale, scale, size, MPFR_RNDN);
            mpfr_abs(sum, sum, MPFR_RNDN);
            mpfr_div(loss, scale, sum, MPFR_RNDN);
            mpfr_log2(loss, loss, MPFR_RNDN);
            return mpfr_get_d(loss, MPFR_RNDN) + RECURRENCE_BITS;
        },
        start_bits);
}
