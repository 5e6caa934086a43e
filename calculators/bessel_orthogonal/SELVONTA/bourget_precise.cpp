// Bourget's sum at a higher working precision
//
// Method: x is the decimal it stands for, rounded once to the working
// precision; Miller's backward recurrence F(m-1) = (2m/x) F(m) - F(m+1) from
// the order ceil(y) + 100 + ceil(20 y^(1/3)) (made even), y = max(x, top),
// top = |n| + k + 1, seeded with F(start + 1) = 0, F(start) = 1, normalised by
// J_0 + 2 (J_2 + J_4 + ...) = 1 (past the turning point the values fall off
// over about x^(1/3) orders; this start leaves less than 1e-60 of them). The
// binomial coefficients are built by additions, exactly (below 2^97). The
// value's error comes from x's rounding, about 2^-p x |J'|, and from the
// rounding of the terms, about 2^-p T with T = sum_p C(k,p) |J_(n+k-2p)|:
// the bits lost are log2((T + x |J'|) / |J|) and a few more for the
// recurrence, with J' = sum_p C(k,p) (J_(m-1) - J_(m+1)) / 2 from the same
// run.
//
// Cost: at 128 bits about 0.3 ms at x = 1000 (1,300 steps of the
// recurrence).
#include "bourget_precise.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bessel_precise.h"
#include "rising_precision.h"

namespace {

using real = precise_real;

constexpr int MAX_BITS = 1024;
// Bits the recurrence may lose beyond the two sources above.
constexpr double RECURRENCE_BITS = 12;

// J_0(x) ... J_top(x) at the current default precision, the run started
// where it would be for an x as large as top, so that J_top too lies well
// below the start.
std::vector<real> integer_run(const real &x, double xd, int top)
{
    const int start = do_bessel_miller_start(std::max(xd, (double)top));
    std::vector<real> f(start + 2);
    f[start + 1] = 0;
    f[start] = 1;
    const real two_over_x = 2 / x;
    for (int m = start; m > 0; m--)
        f[m - 1] = m * two_over_x * f[m] - f[m + 1];
    real sum = f[0];
    for (int m = 2; m <= start; m += 2)
        sum += 2 * f[m];
    std::vector<real> out(top + 1);
    for (int m = 0; m <= top; m++)
        out[m] = f[m] / sum;
    return out;
}

// J_order from the run, J_-m = (-1)^m J_m.
real order_value(const std::vector<real> &j, int order)
{
    const int a = std::abs(order);
    return order < 0 && a % 2 ? real(-j[a]) : j[a];
}

}  // namespace

bool do_bourget_sum_precise(int n, int k, double x, long double *value)
{
    const int top = std::abs(n) + k + 1;
    bool nonzero = true;
    const bool ok = do_at_rising_precision(MAX_BITS, [&](int) -> double {
        const real xr = do_precise_decimal_value(x);
        const std::vector<real> j = integer_run(xr, x, top);
        std::vector<real> binomial(k + 1);
        binomial[0] = 1;
        for (int r = 1; r <= k; r++) {
            binomial[r] = 0;
            for (int i = r; i >= 1; i--)
                binomial[i] += binomial[i - 1];
        }
        real sum = 0, size = 0, slope = 0;
        for (int p = 0; p <= k; p++) {
            const int order = n + k - 2 * p;
            const real term = binomial[p] * order_value(j, order);
            sum += term;
            size += abs(term);
            slope += binomial[p] * (order_value(j, order - 1) - order_value(j, order + 1)) / 2;
        }
        *value = sum.convert_to<long double>();
        if (sum == 0) {
            nonzero = false;
            return -1;
        }
        const real scale = size + xr * abs(slope);
        return log2(scale / abs(sum)).convert_to<double>() + RECURRENCE_BITS;
    });
    return ok && nonzero;
}
