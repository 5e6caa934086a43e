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
    long double result;
    do_log_ext_lanes<1>(&x, &result);
    return result;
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
