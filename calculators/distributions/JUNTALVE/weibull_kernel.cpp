// Upper tail of the Weibull distribution with scale p and shape q
//
// Formula: W(p,q;x) = integral from x to infinity of (q/p) (t/p)^(q-1) exp(-(t/p)^q) dt
//                   = exp(-(x/p)^q),
// and its inverse, the percentage point x(W) = p (-ln W)^(1/q).
//
// Method: both directions work with decimal logarithms, so that tails far
// below the range of a double are shown. The tail forms (x/p)^q as
// exp(q ln(x/p)) in 80 bits (exp guarded at 4500), x/p and q from the
// decimals x, p and q stand for, and hands -(x/p)^q / ln 10
// to the formatter; at or below 1E-100000 it answers "Ans. <= 1E-100000".
// The percentage point is closed too: g = (x/p)^q = -ln W (as
// -log1p(W - 1) from W = 0.5 up, W - 1 exact from the decimal typed), then
// log10 x = log10 p + log10(g) / q, all in 80 bits, to the formatter as the
// logarithm; "Ans. <= 1E-100000" at or below 1E-100000.
//
// Domain: 0 <= x <= 10000; 1e-100 <= W <= 1; 0 < p, q <= 100.
//
// Accuracy: measured against mpmath at the decimals typed
// (tests/programs/JUNTALVE): the tail within 1e-10 relative beyond the
// rounding of the seventh digit (worst 9.2e-11 in 72000 random points and
// points next to 1E-100000, where (x/p)^q near 2.3e5 magnifies the double
// constants ln 2 of the 80-bit exp and ln 10, and log10 W handed over as a
// double; from the doubles of x and p it reached 5.8e-9). The percentage
// point within 1e-9 relative beyond the rounding of the seventh digit, with
// W next to 1 and q down to 5e-5 (worst 6.3e-10, at the smallest q, where
// log10 x near 2.4e6 is handed over as a double); 1e-14 for q above 0.05.
#include "weibull_kernel.h"

#include <cmath>
#include <cstring>

#include "format.h"
#include "numeric.h"
#include "input.h"

void do_calc_weibull(double x, double p, double q)
{
    if (x == 0) {
        do_make_szResult_string_mant_exp(1, 0);
        return;
    }
    // (x/p)^q = exp(q ln(x/p)), with x/p and q formed from the decimals
    // they stand for (a typed value, or a tabulation point of typed
    // limits): each scaled decimal is an exact integer, so x/p and q are
    // rounded once, to 80 bits. Next to 1E-100000, (x/p)^q near 2.3e5
    // magnifies an error of q ln(x/p); the doubles of x and p alone are off
    // by up to 1.1e-16 each, which q near 100 and (x/p)^q turned into up to
    // 5.8e-9 of W.
    long double r = (long double)x / p;
    long long sx, sp;
    if (do_decimal12_of_double(x, &sx) && do_decimal12_of_double(p, &sp) && sp > 0)
        r = (long double)sx / (long double)sp;
    const long double t = std::log(r) * do_decimal_difference(q, 0);
    const long double d = do_exp_ext_guard4500(t);  // (x/p)^q
    const long double ln10 = std::log(10.0);
    const long double u = d / ln10;  // -log10 W
    if (u >= 100000) {
        std::strcpy(szResult, SZ_ANS_TINY);
        return;
    }
    // Nothing left of (x/p)^q: the logarithm of exactly 1, passed as +0.0 so
    // that its exponent reads +00.
    const double L = (double)-u;
    do_make_szResult_string(L == 0 ? 0.0 : L);
}

void do_calc_weibull_percentage_point(double W, double p, double q)
{
    if (W == 1) {
        do_make_szResult_string_mant_exp(0, 0);
        return;
    }
    // A W within a relative 1e-8 of 1 (closer than an eight-character edit
    // can type) stays "ERROR", as the readme says.
    if ((1.0 - W) / W <= 1e-8) {
        std::strcpy(szResult, SZ_ERROR);
        return;
    }
    // g = (x/p)^q = -ln W. From W = 0.5 up, -log1p(W - 1) keeps every digit
    // of a small g, W - 1 taken from the decimal typed: the double W is off
    // by up to 5.5e-11 of 1 - W at 0.999999, which x = p g^(1/q) raises to
    // the power 1/q (10^4 at q = 0.0001); below, ln W does not cancel.
    const long double g = W >= 0.5 ? -std::log1p(-do_decimal_difference(1, W)) : -std::log((long double)W);
    // exp(-g) below the double range: beyond the limits (W >= 1e-100 keeps
    // g below 231).
    if (g > 705) {
        std::strcpy(szResult, SZ_ERROR);
        return;
    }
    const long double L = std::log10((long double)p) + std::log10(g) / q;
    if (L <= -100000) {
        std::strcpy(szResult, SZ_ANS_TINY);
        return;
    }
    do_make_szResult_string((double)L);
}
