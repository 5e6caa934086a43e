// Upper tail of the Weibull distribution with scale p and shape q
//
// Formula: W(p,q;x) = integral from x to infinity of (q/p) (t/p)^(q-1) exp(-(t/p)^q) dt
//                   = exp(-(x/p)^q),
// and its inverse, the percentage point x(W) = p (-ln W)^(1/q).
//
// Method: both directions work with decimal logarithms, so that tails far
// below the range of a double are shown. The tail forms (x/p)^q as
// exp(q ln(x/p)) in 80 bits (exp guarded at 4500) and hands -(x/p)^q / ln 10
// to the formatter; at or below 1E-100000 it answers "Ans. <= 1E-100000".
// The percentage point solves exp(-g) = W for g = (x/p)^q by the shared
// decimal search (steps 10, 1, 0.1, ... refined at each overshoot, relative
// tolerance 1e-8 on W) and forms log10 x = log10 p + log10(g) / q.
//
// Domain: 0 <= x <= 10000; 1e-100 <= W <= 1; 0 < p, q <= 100.
//
// Accuracy: measured against mpmath (tests/programs/JUNTALVE): the tail's
// decimal logarithm lies within 3e-11 of the true one over the domain (a
// relative 7e-11 in W, far inside the seven digits shown); the percentage
// point within the search's tolerance, a relative 1e-8 / (q (-ln W)) in x.
#include "weibull_kernel.h"

#include <cmath>
#include <cstring>

#include "format.h"
#include "numeric.h"
#include "percentage_search.h"

void do_calc_weibull(double x, double p, double q)
{
    if (x == 0) {
        do_make_szResult_string_mant_exp(1, 0);
        return;
    }
    const double t = std::log(x / p) * q;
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

// log10 exp(-g) for the decimal search; past g = 705, where exp(-g) leaves
// the range of a double, the search's failure mark.
static double log10_exp_minus(double g, const void *)
{
    if (g > 705)
        return 100.0;
    const double M = std::log10(std::exp(1.0));
    return -g * M;
}

void do_calc_weibull_percentage_point(double W, double p, double q)
{
    if (W == 1) {
        do_make_szResult_string_mant_exp(0, 0);
        return;
    }
    double g;  // (x/p)^q = -ln W
    const search_status status = do_percentage_point_search(log10_exp_minus, nullptr, W, &g);
    if (status != SEARCH_CONVERGED) {
        do_copy_search_status(status);
        return;
    }
    const double L = std::log10(p) + std::log10(g) / q;
    if (L <= -100000) {
        std::strcpy(szResult, SZ_ANS_TINY);
        return;
    }
    do_make_szResult_string(L);
}
