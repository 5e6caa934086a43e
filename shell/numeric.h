// 80-bit extended-precision helpers shared by the kernels.
//
// Scaling by a power of two, exp, log, guarded exp, square root and absolute
// value on `long double` (the x87 80-bit format: 64-bit significand). The
// constants are double-precision values widened to 80 bits, so results carry
// the relative error of those doubles (about 1e-17) and match digit for digit
// only with these same constants.
#pragma once

#include <cfloat>
#include <cmath>

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

// x * 2^n by binary powering of 2 (of 0.5 for a negative n).
long double do_ldexp_ext(long double x, int n);
// e^x: nearest multiple of ln 2 split off, continued fraction of depth 5.
// Unguarded: the caller keeps |x| inside the 80-bit range. Inline (below):
// the kernels call it in their innermost loops.
inline long double do_exp_ext(long double x);
// ln x for x > 0: halving or doubling into [sqrt(2)/2, sqrt(2)), then a
// continued fraction of depth 9. Returns 0 for x <= 0 (callers never pass it).
long double do_log_ext(long double x);
// e^x with x clamped to at most 4500 (11000), exactly 0 below -4500 (-11000);
// a negative argument is reduced as 1 / e^-x.
long double do_exp_ext_guard4500(long double x);
long double do_exp_ext_guard11000(long double x);
// Heron's iteration; 0 for 0, -1 (the error value) for a negative x.
long double do_sqrt_ext(long double x);
long double do_fabs_ext(long double x);

// ---------------------------------------------------------------------------
// do_exp_ext

namespace numeric_detail {

// t truncated toward zero, for |t| < 2^31: rounded to the nearest integer by
// adding and taking away 1.5 * 2^63 (whose unit in the last place is 1), then
// stepped toward zero where that went past t. The same value as the
// conversion (int)t, without switching the x87 rounding mode for it.
inline int truncate_to_int(long double t)
{
    const long double round_magic = 0x1.8p63L;
    long double n = (t + round_magic) - round_magic;
    if (t >= 0 && n > t)
        n -= 1;
    else if (t < 0 && n < t)
        n += 1;
    return (int)(double)n;  // exact: an integer below 2^31
}

// 2^k for |k| <= POW2_RANGE, exact.
constexpr int POW2_RANGE = 1024;
struct pow2_table {
    long double v[2 * POW2_RANGE + 1] = {};
    constexpr pow2_table()
    {
        v[POW2_RANGE] = 1;
        for (int k = 1; k <= POW2_RANGE; k++) {
            v[POW2_RANGE + k] = v[POW2_RANGE + k - 1] * 2;
            v[POW2_RANGE - k] = v[POW2_RANGE - k + 1] * 0.5L;
        }
    }
};
inline constexpr pow2_table pow2;

}  // namespace numeric_detail

inline long double do_exp_ext(long double x)
{
    using namespace numeric_detail;
    const long double log2e = 1.4426950408889634;
    const long double ln2 = 0.6931471805599453;
    if (std::isnan(x))
        return x;
    long double t = x >= 0 ? x * log2e + 0.5 : x * log2e - 0.5;
    // Far outside the 80-bit range the multiple of ln 2 does not fit an int;
    // the result is then an overflow or an underflow anyway.
    if (t >= 2147483647.0L)
        return HUGE_VALL;
    if (t <= -2147483648.0L)
        return 0;
    int a = truncate_to_int(t);  // nearest integer, halves away from zero
    long double r = x - a * ln2;
    long double s = r * r;
    long double c = s / 22;
    c = s / (c + 18);
    c = s / (c + 14);
    c = s / (c + 10);
    c = s / (c + 6);
    long double q = (2 + c + r) / (2 + c - r);
    // Within the table every step of do_ldexp_ext is exact, so one product
    // with 2^a is the same number.
    if (a >= -POW2_RANGE && a <= POW2_RANGE)
        return q * pow2.v[POW2_RANGE + a];
    return do_ldexp_ext(q, a);
}
