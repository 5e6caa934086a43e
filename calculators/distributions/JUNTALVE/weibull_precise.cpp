// The Weibull tail and its percentage point at a working precision above 80
// bits
//
// Formula: W(p,q;x) = exp(-(x/p)^q), x(W) = p (-ln W)^(1/q).
//
// Method: the closed forms of the 80-bit routines, formed at P bits (MPFR
// through Boost.Multiprecision) from the decimals x, p and q stand for, W as
// the shortest decimal that gives its double; ln, exp, log10 and the power
// of ten are MPFR's at P bits. The tail: u = (x/p)^q / ln 10 = -log10 W,
// whose absolute error must stay far below a unit of the seventh digit; u
// reaches 1e5 and q ln(x/p) some 12, so that about log2|u| + log2|q ln(x/p)|
// bits are lost to the magnification. The percentage point: L = log10 p +
// log10(-ln W) / q = log10 x, |L| up to some 2.4e6 at q = 5e-5; log2|L|
// bits are lost. P starts at 128 and rises by do_at_rising_precision until
// 67 bits beyond the loss remain. The value goes out as mantissa 10^(L - k)
// in [1, 10) and exponent k = floor(L), so that no double logarithm of
// magnitude 1e5 to 1e6 rounds away its last digits.
//
// Domain: 0 < x <= 10000, 1e-100 <= W < 1, 0 < p, q <= 100.
#include "weibull_precise.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "rising_precision.h"

namespace {

using real = precise_real;

// The shortest decimal (up to 17 significant digits) whose double is v,
// rounded once to the current precision.
real from_shortest_decimal(double v)
{
    char text[40];
    for (int digits = 1; digits <= 17; digits++) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
        if (std::strtod(text, nullptr) == v)
            break;
    }
    real r;
    mpfr_set_str(r.backend().data(), text, 10, MPFR_RNDN);
    return r;
}

double log2_at_least_1(const real &v)
{
    const real a = abs(v);
    return a > 1 ? (double)boost::multiprecision::log2(a) : 0.0;
}

// L into 10^(L - k) and k = floor(L).
weibull_mant_exp split(const real &L)
{
    const real k = floor(L);
    const real m = boost::multiprecision::pow(real(10), L - k);
    return {m.convert_to<double>(), k.convert_to<long>()};
}

real ln10()
{
    return boost::multiprecision::log(real(10));
}

}  // namespace

bool do_weibull_tail_precise(double x, double p, double q, weibull_mant_exp *value, bool *tiny)
{
    weibull_mant_exp v{0, 0};
    bool small = false;
    const bool ok = do_at_rising_precision(weibull_precise_max_bits, [&](int) {
        const real t = boost::multiprecision::log(do_precise_decimal_value(x) / do_precise_decimal_value(p)) * do_precise_decimal_value(q);
        const real u = boost::multiprecision::exp(t) / ln10();  // -log10 W
        small = u >= 100000;
        // Far below 1E-100000 no digit of u matters.
        if (u >= 200000)
            return 0.0;
        if (!small)
            v = split(-u);
        // q and x/p are rounded at P bits: their errors reach u through t.
        return log2_at_least_1(u) + log2_at_least_1(t) + log2_at_least_1(do_precise_decimal_value(q)) + 4;
    });
    if (ok) {
        *tiny = small;
        *value = v;
    }
    return ok;
}

bool do_weibull_point_precise(double W, double p, double q, weibull_mant_exp *value, bool *tiny)
{
    weibull_mant_exp v{0, 0};
    bool small = false;
    const bool ok = do_at_rising_precision(weibull_precise_max_bits, [&](int) {
        const real w = from_shortest_decimal(W);
        // -ln W; from W = 0.5 up from 1 - W, exact at this precision.
        const real g = W >= 0.5 ? real(-boost::multiprecision::log1p(-(1 - w))) : real(-boost::multiprecision::log(w));
        if (!(g > 0) || !isfinite(g))
            return -1.0;
        const real lg = boost::multiprecision::log10(g) / do_precise_decimal_value(q);
        const real L = boost::multiprecision::log10(do_precise_decimal_value(p)) + lg;
        small = L <= -100000;
        if (!small)
            v = split(L);
        // W rounded at P bits: g = -ln W keeps that error over 1 - W.
        return log2_at_least_1(L) + log2_at_least_1(lg) + log2_at_least_1(1 / g) + 4;
    });
    if (ok) {
        *tiny = small;
        *value = v;
    }
    return ok;
}
