// E(s,x) for s next to 1 from below, at a working precision above 80 bits
//
// Formula: E(s,x) = x^(s-1) Gamma(a, x) = x^-a (Gamma(a) - gamma(a,x)),
// a = 1 - s, with gamma(a,x) = e^-x x^a sum over k >= 0 of
// x^k / (a (a+1) ... (a+k)).
//
// Method: the kernel's formula (gexpint_kernel.cpp, x < a + 1) term by term
// at P bits (MPFR through Boost.Multiprecision): a = 1 - s from the decimal s
// stands for (do_decimal_difference, exact but for one rounding to 80 bits,
// which moves E by far less than 1e-18 of itself since E is smooth in s
// through s = 1), x from its decimal at P bits (do_precise_decimal), Gamma(a)
// by MPFR's gamma, the series until a term is below 2^-P of the sum. For a
// small Gamma(a) and gamma(a,x) are both about 1/a while their difference
// tends to E1(x): the difference keeps P less log2 of their ratio bits. P
// starts at 128 and is raised to that loss plus 80 until (terms + 4) units
// of the last place of Gamma(a) are within 2^-67 (about 7e-21) of the
// difference.
//
// Domain: s < 1, 0 < x < 2 - s; the kernel calls it where its own error
// estimate for the 80-bit difference exceeds 1e-11 relative.
#include "gexpint_precise.h"

#include <cmath>

#include "input.h"
#include "rising_precision.h"

namespace {

using real = precise_real;


struct precise_difference {
    real value;    // E = x^-a (Gamma(a) - gamma(a,x))
    double loss;   // log2 of (terms + 4) Gamma(a) over the difference
};

precise_difference difference_at(double s, double x, int bits)
{
    real a;
    mpfr_set_ld(a.backend().data(), do_decimal_difference(1, s), MPFR_RNDN);
    real X;
    do_precise_decimal(X.backend().data(), x, 0);
    const real eps = boost::multiprecision::ldexp(real(1), -bits);
    real term = 1 / a;
    real sum = term;
    int k = 0;
    for (;;) {
        k++;
        term = term * X / (k + a);
        sum = sum + term;
        if (term <= eps * sum)
            break;
    }
    real g;
    mpfr_gamma(g.backend().data(), a.backend().data(), MPFR_RNDN);
    const real lower = boost::multiprecision::exp(-X) * boost::multiprecision::pow(X, a) * sum;
    const real d = g - lower;
    if (d <= 0)
        return {d, 1e9};
    const double loss = (double)boost::multiprecision::log2((k + 4) * abs(g) / d);
    return {d * boost::multiprecision::pow(X, -a), loss};
}

}  // namespace

bool do_gexpint_gamma_precise(double s, double x, double *log10_value)
{
    double log10_d = 0;
    const bool ok = do_at_rising_precision(gexpint_precise_max_bits, [&](int bits) {
        const precise_difference r = difference_at(s, x, bits);
        if (r.loss >= 1e9)
            return -1.0;  // the difference is not positive
        log10_d = boost::multiprecision::log10(r.value).convert_to<double>();
        return r.loss;
    });
    if (ok)
        *log10_value = log10_d;
    return ok;
}
