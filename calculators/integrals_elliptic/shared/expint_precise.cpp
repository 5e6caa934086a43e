// Ei(y) at a working precision above 80 bits: next to its zero, and for
// y = -x where the alternating power series cancels
//
// Formula: Ei(y) = gamma + ln|y| + sum over k >= 1 of y^k / (k k!), y != 0.
//
// Method: the power series of the 80-bit routine (expint_series.cpp), term by
// term, at P bits (MPFR through Boost.Multiprecision): y from the caller at P
// bits (from the decimal its x stands for), ln|y| by MPFR's logarithm and
// gamma by MPFR's constant, both at P bits; the sum stops once a term is
// below 2^-P of the largest partial sum. Next to the zero (y = 0.3725074...)
// gamma + ln y is about -0.41 and the sum about +0.41, so that Ei keeps the
// bits of P less log2 of their ratio to Ei; P starts at 128 and is raised to
// that loss plus 80 until (terms + 4) units of the last place of the largest
// partial sum are within 2^-67 (about 7e-21) of the value. For y = -x the
// terms alternate and grow to about e^x / x before they fall, while Ei(-x)
// is about -e^-x / x: the loss is some 2x / ln 2 bits (38 at x = 13), which
// the same test measures.
//
// Domain: y != 0 (the callers use it next to the zero of Ei, y = 0.3725,
// and for Ei(-x) with x below 13).
#include "expint_precise.h"

#include <cmath>

#include "rising_precision.h"

namespace {

using real = precise_real;


real euler_gamma()
{
    real g;
    mpfr_const_euler(g.backend().data(), MPFR_RNDN);
    return g;
}

struct precise_sum {
    real sum;
    double loss;  // log2 of (terms + 4) times the largest partial sum over |sum|
};

precise_sum series_at(double x, expint_precise_argument argument, int bits)
{
    real y;
    argument(y.backend().data(), x);
    real sum = boost::multiprecision::log(abs(y)) + euler_gamma();
    real largest = abs(sum);
    real t = 1;
    const real eps = boost::multiprecision::ldexp(real(1), -bits);
    int i = 0;
    for (;;) {
        i++;
        t = t * (y / i);
        const real term = t / i;
        sum = sum + term;
        if (abs(sum) > largest)
            largest = abs(sum);
        if (abs(term) <= eps * largest)
            break;
    }
    const double loss = sum == 0 ? 1e9 : (double)boost::multiprecision::log2((i + 4) * largest / abs(sum));
    return {sum, loss};
}

}  // namespace

bool do_expint_series_precise(double x, expint_precise_argument argument, long double *value)
{
    long double sum = 0;
    const bool ok = do_at_rising_precision(expint_precise_max_bits, [&](int bits) {
        const precise_sum s = series_at(x, argument, bits);
        sum = s.sum.convert_to<long double>();
        return s.loss;
    });
    if (ok)
        *value = sum;
    return ok;
}
