// Normal upper tail
//
//   Q(x) = (1/sqrt(2 pi)) integral from x to infinity of exp(-t^2/2) dt,
//   Q(-x) = 1 - Q(x), Q(0) = 1/2,
//
// and the decimal antilogarithm 10^L in 80 bits.
//
// Method: ln(2Q(|x|)) from the normal distribution kernel (the continued
// fraction of the tail factor above 3, the trapezoid on [|x|, 3] plus the
// tail beyond 3 below), rounded to a double, turned into a decimal logarithm
// with the double M = log10(e) and raised again by do_antilog10_ext, whose
// mantissa carries 16 decimals; Q is half of that. The antilogarithm splits
// L into n + f (0 <= f < 1), prints 10^f with "%-25.16f", reads it back and
// multiplies by 10 or 0.1 |n| times in 80 bits.
//
// Domain: any x; Q stays an 80-bit number down to about 1E-4900 (x near
// 150), far below the double range.
//
// Accuracy against mpmath erfc(x/sqrt 2)/2 (tests, 0.01 <= |x| <= 40): the
// trapezoid's for |x| <= 3, measured up to 1.03e-7 relative (worst near
// 2.44, where Q = 7.343632E-03 against 7.343631E-03); 1.6e-10 above 3 (the
// fraction stops at an absolute change of 1e-10). For x < 0 the error is
// that of Q(|x|), absolute. The antilogarithm's mantissa adds about 1e-16.
#include "normal_tail_kernel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "normal_kernel.h"

namespace {

const double tenth_double = 0.1;
const long double tenth = 0.1;

// m printed with "%-25.16f" and read back: trailing blanks and zeros go
// first, and an integral m is read up to its point.
double round_16_decimals(double m)
{
    char text[64];
    std::snprintf(text, sizeof text, "%-25.16f", m);
    if (std::floor(m) == m) {
        char *point = std::strchr(text, '.');
        if (point)
            *point = '\0';
    } else {
        size_t n = std::strlen(text);
        while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '0'))
            text[--n] = '\0';
    }
    return std::atof(text);
}

}  // namespace

long double do_antilog10_ext(double L)
{
    double n;
    double f = std::modf(L, &n);
    if (f < 0) {
        f = f + 1;
        n = n - 1;
    }
    double m = round_16_decimals(std::pow(10.0, f));
    if (m >= 10) {
        m = round_16_decimals(m * tenth_double);
        n = n + 1;
    }
    long double v = m;
    if (n > 0) {
        for (double i = 0; i < n; i++)
            v = v * 10;
    } else {
        for (double i = 0; i < -n; i++)
            v = v * tenth;
    }
    return v;
}

long double do_normal_upper_tail(long double x)
{
    if (x == 0)
        return 0.5;
    const long double u = x < 0 ? -x : x;
    long double ln_2q;
    if (!do_ln_nq_ext(u, &ln_2q))
        return -1;
    const double log10_e = std::log10(std::exp(1.0));
    const double L = (double)ln_2q * log10_e;
    const long double q = do_antilog10_ext(L) * 0.5;
    return x < 0 ? 1 - q : q;
}

bool do_normal_upper_tail_fails(long double x)
{
    // Only the continued fraction fails: at |x| > 3 the one at |x|, at
    // |x| <= 3 the one at 3 that gives the tail beyond the trapezoid (so
    // Q(3), which runs no trapezoid, fails exactly when they do).
    if (x == 0)
        return false;
    const long double u = x < 0 ? -x : x;
    return do_normal_upper_tail(u > 3 ? u : 3) < 0;
}
