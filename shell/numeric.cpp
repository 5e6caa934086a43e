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

long double do_log_ext(long double x)
{
    const long double half_sqrt2 = 0.7071067811865476;
    const long double ln2 = 0.6931471805599453;
    if (!(x > 0))
        return 0;  // outside the domain (NaN too)
    if (std::isinf(x))
        return x;
    // Into [sqrt(2)/2, sqrt(2)) by a power of two: x = m 2^e with m in
    // [1/2, 1), doubled once more below sqrt(2)/2. Every halving or doubling
    // is exact, so this is the argument and k that halving or doubling step by
    // step would reach (the bound sqrt(2) is exactly twice sqrt(2)/2).
    int e;
    x = std::frexp(x, &e);
    int k = e;
    if (x < half_sqrt2) {
        x = x * 2;
        k--;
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
