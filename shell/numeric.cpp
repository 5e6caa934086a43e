#include "numeric.h"

#include <cmath>

long double do_ldexp_ext(long double x, int n)
{
    long double b = 2.0;
    // Work on the magnitude as unsigned so that n = INT_MIN terminates too.
    unsigned int m = (unsigned int)n;
    if (n < 0) {
        b = 0.5;
        m = 0u - m;
    }
    while (m != 0) {
        if (m & 1u)
            x = x * b;
        b = b * b;
        m >>= 1;
    }
    return x;
}

long double do_exp_ext(long double x)
{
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
    int a = (int)t;  // truncation toward zero: nearest integer, halves away from zero
    long double r = x - a * ln2;
    long double s = r * r;
    long double c = s / 22;
    c = s / (c + 18);
    c = s / (c + 14);
    c = s / (c + 10);
    c = s / (c + 6);
    return do_ldexp_ext((2 + c + r) / (2 + c - r), a);
}

long double do_log_ext(long double x)
{
    const long double sqrt2 = 1.4142135623730951;
    const long double half_sqrt2 = 0.7071067811865476;
    const long double ln2 = 0.6931471805599453;
    if (!(x > 0))
        return 0;  // outside the domain (NaN too); the doubling loop would never end
    if (std::isinf(x))
        return x;  // halving infinity never ends
    int k = 0;
    if (x >= sqrt2) {
        while (x >= sqrt2) {
            x = x * 0.5;
            k++;
        }
    } else if (x < half_sqrt2) {
        while (x < half_sqrt2) {
            x = x * 2;
            k--;
        }
    }
    long double u = x - 1;
    long double d = 0;
    for (int j = 9; j >= 1; j--)
        d = j * u / (2 + j * u / (2 * j + 1 + d));
    return k * ln2 + u / (1 + d);
}

static long double exp_guarded(long double x, long double limit)
{
    if (x > limit)
        return do_exp_ext(limit);
    if (x > 0)
        return do_exp_ext(x);
    if (x == 0)
        return 1;
    if (x < -limit)
        return 0;
    return 1 / do_exp_ext(-x);
}

long double do_exp_ext_guard4500(long double x) { return exp_guarded(x, 4500); }
long double do_exp_ext_guard11000(long double x) { return exp_guarded(x, 11000); }

long double do_sqrt_ext(long double x)
{
    if (x == 0)
        return 0;
    if (x < 0)
        return -1;
    long double y = x > 1 ? x : 1;
    long double p;
    do {
        p = y;
        y = (x / p + p) * 0.5;
    } while (y < p);
    return y;
}

// -0.0 goes through the negation and comes out as +0.0.
long double do_fabs_ext(long double x) { return x > 0 ? x : -x; }
