// Ei(y) by its power series and by its accelerated asymptotic series
//
// Formula: Ei(y) = gamma + ln|y| + sum over k >= 1 of y^k / (k k!), and
// y e^-y Ei(y) ~ sum over k >= 0 of k! / y^k for large |y|.
//
// Method: the power series gamma + ln|y| + sum y^k / (k k!) is summed term by
// term, t_k = t_(k-1) (y / k), until a term changes the sum by at most 1e-11
// of it (relative, so that small values near x = 13 for Ei(-x), or near the
// zero of Ei at y = 0.3725, keep their digits). The asymptotic sum keeps the
// 200 partial sums s_n = sum_{k<=n} k!/y^k in one table and runs sweeps
// j = 0 .. 199 of iterated Aitken delta-squared in place: after sweep j the
// slot j - 2m holds the m-times accelerated A_m(j) and slot j - 1 - 2m holds
// A_m(j - 1); sweep j tests the levels m = 0, 1, ... on the triple A_m(j - 2),
// A_m(j - 1), A_m(j) and returns A_m(j) at the first level whose second
// difference lies within +-1e-11 (an absolute test: A is close to 1), else
// overwrites A_m(j - 2) with A_(m+1)(j) and goes one level up.
//
// Domain: the power series any y != 0 (its terms grow to about e^|y| before
// they fall, so the callers keep |y| < 13, or |y| < 18 for positive y); the
// asymptotic sum |y| >= 13.
//
// Accuracy: measured against mpmath (tests/programs/VENTORIK): the power series
// within 5e-9 of Ei(y) relative for -13 < y < 18 away from the zero of Ei
// (4.2e-9 at y = -12.9778, where the alternating terms of up to e^|y| / |y|
// cancel to e^y / |y|; VENTORIK sums it again there at a higher working
// precision), within 3e-17 absolute next to the zero (the error of ln 2
// and gamma held as doubles; the callers sum it again there at a higher
// working precision, expint_precise.cpp, where do_expint_series_error_bound
// exceeds their bound); the asymptotic sum within 1e-12 of y e^-y Ei(y) for y <= -13 and
// y >= 25; for positive y the sum of positive terms is cut near its smallest
// term, and the error jumps from one y to the next: up to 2e-5 for
// 18 <= y < 19 (1.4e-5 at y = 18.416933), 3e-6 up to 21.5, 1e-8 up to 25.
#include "expint_series.h"

#include <cmath>

#include "numeric.h"

long double do_expint_series(long double y, int cap, int *failed)
{
    const long double gamma = 0.5772156649015329;
    const long double tolerance = 1e-11;
    long double sum = do_log_ext(do_fabs_ext(y)) + gamma;
    long double t = 1;
    long double old;
    int i = 0;
    do {
        i++;
        t = t * (y / i);
        old = sum;
        sum = sum + t / i;
    } while (!(do_fabs_ext(sum - old) <= tolerance * do_fabs_ext(sum)) && i < cap);
    if (i >= cap) {
        *failed = 1;
        return 0;
    }
    return sum;
}

long double do_expint_series_error_bound(long double y)
{
    const long double powers = std::abs(std::ilogb(y)) + 1;
    const long double size = do_fabs_ext(y);
    return 5e-18L + powers * 2.4e-17L + 64 * std::ldexp(1.0L, -64) * (do_fabs_ext(do_log_ext(size)) + 1 + std::exp(size));
}

long double do_expint_asymptotic(long double y, int *failed)
{
    constexpr int N = 200;
    const long double tolerance = 1e-11;
    long double S[N];
    S[0] = 1;
    long double t = 1;
    for (int i = 1; i < N; i++) {
        t = (i / y) * t;
        S[i] = S[i - 1] + t;
    }
    for (int j = 0; j < N; j++) {
        for (int n = j; n >= 2; n -= 2) {
            const long double d = S[n] - 2 * S[n - 1] + S[n - 2];
            if (-tolerance <= d && d <= tolerance)
                return S[n];
            const long double step = S[n] - S[n - 1];
            S[n - 2] = S[n] - step * step / d;
        }
    }
    *failed = 1;
    return 0;
}
