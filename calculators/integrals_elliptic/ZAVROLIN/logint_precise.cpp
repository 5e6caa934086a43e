// li(x) next to its zero at a working precision above 80 bits
//
// Formula: li(x) = Ei(c) = gamma + ln c + sum over k >= 1 of c^k / (k k!),
// c = ln x > 0.
//
// Method: the power series of the 80-bit kernel, term by term, at P bits
// (MPFR through Boost.Multiprecision): c = log1p(x - 1) with x - 1 the
// decimal x stands for (units of 1e-12 divided at P bits), ln c by MPFR's
// logarithm and gamma by MPFR's constant, both at P bits; the sum stops
// once a term is below 2^-P of the largest partial sum. Next to the zero
// (x = 1.4513692...) gamma + ln c is about -0.41 and the sum about +0.41,
// so that li keeps the bits of P less log2 of their ratio to li; P starts
// at 128 and is raised to that loss plus 80 until (terms + 4) units of the
// last place of the largest partial sum are within 2^-67 (about 7e-21) of
// the value.
//
// Domain: x > 1 (the kernel calls it only next to the zero).
#include "logint_precise.h"

#include <mpfr.h>

#include <boost/multiprecision/mpfr.hpp>
#include <cmath>

#include "input.h"

namespace {

using real = boost::multiprecision::number<boost::multiprecision::mpfr_float_backend<0>,
                                           boost::multiprecision::et_off>;

const int start_bits = 128;
// Bits the value must keep beyond those the sum loses: 2^-67 is about 7e-21.
const int kept_bits = 67;

real euler_gamma()
{
    real g;
    mpfr_const_euler(g.backend().data(), MPFR_RNDN);
    return g;
}

real log1p_of(const real &u)
{
    real r;
    mpfr_log1p(r.backend().data(), u.backend().data(), MPFR_RNDN);
    return r;
}

struct precise_sum {
    real sum;
    double loss;  // log2 of (terms + 4) times the largest partial sum over |sum|
};

precise_sum series_at(double x, int bits)
{
    // x - 1 at the decimal x stands for, or at the double itself.
    long long units;
    real u = do_decimal12_of_double(x, &units) ? real(units - 1000000000000LL) / real(1000000000000LL)
                                                : real(x) - 1;
    const real c = log1p_of(u);
    real sum = boost::multiprecision::log(c) + euler_gamma();
    real largest = abs(sum);
    real t = 1;
    const real eps = boost::multiprecision::ldexp(real(1), -bits);
    int i = 0;
    for (;;) {
        i++;
        t = t * (c / i);
        const real term = t / i;
        sum = sum + term;
        if (abs(sum) > largest)
            largest = abs(sum);
        if (term <= eps * largest)
            break;
    }
    const double loss = sum == 0 ? 1e9 : (double)boost::multiprecision::log2((i + 4) * largest / abs(sum));
    return {sum, loss};
}

}  // namespace

bool do_logint_series_precise(double x, long double *value)
{
    const unsigned saved = real::default_precision();
    int bits = start_bits;
    bool ok = false;
    for (;;) {
        real::default_precision((unsigned)std::ceil(bits * 0.30103) + 2);
        const precise_sum s = series_at(x, bits);
        if (s.loss + kept_bits <= bits) {
            *value = s.sum.convert_to<long double>();
            ok = true;
            break;
        }
        bits = (int)std::ceil(s.loss) + kept_bits + 13;
        if (bits > logint_precise_max_bits)
            break;
    }
    real::default_precision(saved);
    return ok;
}
