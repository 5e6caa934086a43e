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

#include <boost/multiprecision/mpfr.hpp>
#include <cmath>

#include "expint_precise.h"
#include "input.h"

namespace {

using real = boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<0>,
                                           boost::multiprecision::et_off>;

const int start_bits = 128;
// Bits the value must keep beyond those the difference loses.
const int kept_bits = 67;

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
    const unsigned saved = real::default_precision();
    int bits = start_bits;
    bool ok = false;
    for (;;) {
        real::default_precision((unsigned)std::ceil(bits * 0.30103) + 2);
        const precise_difference r = difference_at(s, x, bits);
        if (r.loss >= 1e9)
            break;
        if (r.loss + kept_bits <= bits) {
            *log10_value = boost::multiprecision::log10(r.value).convert_to<double>();
            ok = true;
            break;
        }
        bits = (int)std::ceil(r.loss) + kept_bits + 13;
        if (bits > gexpint_precise_max_bits)
            break;
    }
    real::default_precision(saved);
    return ok;
}
