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
// Each route estimates the error it leaves from what it computed: a large
// (x/p)^q magnifies the exp's double ln 2, the double ln 10 and -log10 W
// handed over as a double (some 1e-10 of W next to 1E-100000); a large
// |log10 x| (2.4e6 at q = 5e-5) loses its last digits as a double. Where
// the estimate passes 1e-15 relative, the same closed form is formed again
// at a higher working precision from the decimals typed
// (weibull_precise.cpp) and handed over as mantissa and exponent.
//
// Domain: 0 <= x <= 10000; 1e-100 <= W <= 1; 0 < p, q <= 100.
//
// Accuracy, measured against an independent reference over the whole input
// ranges: the seven digits are right to within 2e-15 relative beyond the
// rounding of the seventh digit (tests/programs/JUNTALVE; worst in 40000
// random points, a third of them next to 1E-100000 or with q down to 5e-5:
// the tail 5.0e-16, the percentage point 1.2e-15, both on the 80-bit route;
// 1.6e-16 at the higher precision). From the doubles of x and p instead of
// their decimals the tail's error reached 5.8e-9, and before the higher
// precision 9.2e-11 next to 1E-100000 and 6.3e-10 for the percentage point
// at q = 5e-5.

#include "weibull_kernel.h"

#include <cmath>
#include <cstring>

#include "format.h"
#include "numeric.h"
#include "input.h"
#include "weibull_precise.h"

namespace {

// What the seven digits need of the value: within this relative error, a
// printed digit differs from the true one's only where the true value lies
// that close to a rounding boundary.
const long double kNeed = 1e-15;

}  // namespace

weibull_shown do_weibull_tail(double x, double p, double q)
{
    if (x == 0)
        return {weibull_shown::one, 0, {1, 0}};
    // (x/p)^q = exp(q ln(x/p)), with x/p and q formed from the decimals
    // they stand for (a typed value, or a tabulation point of typed
    // limits): each scaled decimal is an exact integer, so x/p and q are
    // rounded once, to 80 bits. The doubles of x and p alone are off by up
    // to 1.1e-16 each, which q near 100 and (x/p)^q turned into up to
    // 5.8e-9 of W.
    long double r = (long double)x / p;
    long long sx, sp;
    if (do_decimal12_of_double(x, &sx) && do_decimal12_of_double(p, &sp) && sp > 0)
        r = (long double)sx / (long double)sp;
    const long double t = std::log(r) * do_decimal_difference(q, 0);
    const long double d = do_exp_ext_guard4500(t);  // (x/p)^q
    const long double ln10 = std::log(10.0);
    const long double u = d / ln10;  // -log10 W
    // The error of W this route leaves, relative: u = -log10 W carries the
    // exp's reduction by the double ln 2 (some 3.4e-17 of t), the double
    // ln 10 (9.4e-17) and its own rounding to a double (1.1e-16), each
    // times u, and ln 10 times that is the error of W; next to 1E-100000 u
    // is 1e5 and this is some 1e-10. Where it passes what the seven digits
    // need, (x/p)^q is formed again at a higher precision (not where u
    // lies so far beyond 1E-100000 that no error of it matters).
    const long double est = ln10 * u * (std::fabs(t) * 4e-17L + 2.5e-16L) + 2e-16L;
    if (est > kNeed && u < 100001) {
        weibull_shown s{weibull_shown::mant_exp, 0, {0, 0}};
        bool tiny = false;
        if (!do_weibull_tail_precise(x, p, q, &s.me, &tiny))
            s.kind = weibull_shown::error;
        else if (tiny)
            s.kind = weibull_shown::tiny;
        return s;
    }
    if (u >= 100000)
        return {weibull_shown::tiny, 0, {0, 0}};
    // Nothing left of (x/p)^q: the logarithm of exactly 1, passed as +0.0 so
    // that its exponent reads +00.
    const double L = (double)-u;
    return {weibull_shown::log, L == 0 ? 0.0 : L, {0, 0}};
}

weibull_shown do_weibull_point(double W, double p, double q)
{
    if (W == 1)
        return {weibull_shown::one, 0, {0, 0}};
    // A W within a relative 1e-8 of 1 (closer than an eight-character edit
    // can type) stays "ERROR", as the readme says.
    if ((1.0 - W) / W <= 1e-8)
        return {weibull_shown::error, 0, {0, 0}};
    // g = (x/p)^q = -ln W. From W = 0.5 up, -log1p(W - 1) keeps every digit
    // of a small g, W - 1 taken from the decimal typed: the double W is off
    // by up to 5.5e-11 of 1 - W at 0.999999, which x = p g^(1/q) raises to
    // the power 1/q (10^4 at q = 0.0001); below, ln W does not cancel.
    const bool nearOne = W >= 0.5;
    const long double g = nearOne ? -std::log1p(-do_decimal_difference(1, W)) : -std::log((long double)W);
    // exp(-g) below the double range: beyond the limits (W >= 1e-100 keeps
    // g below 231).
    if (g > 705)
        return {weibull_shown::error, 0, {0, 0}};
    const long double lg = std::log10(g) / q;
    const long double L = std::log10((long double)p) + lg;
    // The error of x this route leaves, relative: ln 10 times that of
    // L = log10 x, which is handed over as a double (1.1e-16 of L; L reaches
    // 2.4e6 at q = 5e-5), and below W = 0.5 the double W's 1.1e-16, which
    // g = -ln W carries as 1.1e-16 / g and x = p g^(1/q) raises to 1/q.
    // Where it passes what the seven digits need, L is formed again at a
    // higher precision.
    const long double ln10 = 2.302585092994046L;
    long double est = ln10 * (std::fabs(L) * 1.2e-16L + std::fabs(lg) * 3e-19L) + 2e-16L;
    if (!nearOne)
        est += 1.2e-16L / (g * q);
    if (est > kNeed) {
        weibull_shown s{weibull_shown::mant_exp, 0, {0, 0}};
        bool tiny = false;
        if (!do_weibull_point_precise(W, p, q, &s.me, &tiny))
            s.kind = weibull_shown::error;
        else if (tiny)
            s.kind = weibull_shown::tiny;
        return s;
    }
    if (L <= -100000)
        return {weibull_shown::tiny, 0, {0, 0}};
    return {weibull_shown::log, (double)L, {0, 0}};
}

static void write_shown(const weibull_shown &s, double one_mantissa)
{
    switch (s.kind) {
    case weibull_shown::one:
        do_make_szResult_string_mant_exp(one_mantissa, 0);
        break;
    case weibull_shown::error:
        std::strcpy(szResult, SZ_ERROR);
        break;
    case weibull_shown::tiny:
        std::strcpy(szResult, SZ_ANS_TINY);
        break;
    case weibull_shown::mant_exp:
        do_make_szResult_string_mant_exp(s.me.m, (int)s.me.e);
        break;
    case weibull_shown::log:
        do_make_szResult_string(s.L);
        break;
    }
}

void do_calc_weibull(double x, double p, double q) { write_shown(do_weibull_tail(x, p, q), 1); }

void do_calc_weibull_percentage_point(double W, double p, double q)
{
    write_shown(do_weibull_point(W, p, q), 0);
}
