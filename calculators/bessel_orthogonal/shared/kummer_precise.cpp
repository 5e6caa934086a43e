// Kummer's series at a higher working precision
//
// M(alpha, beta, z) = sum_i T_i, T_0 = 1,
//   T_i = T_(i-1) (alpha + i - 1) z / ((beta + i - 1) i),
// with MPFR numbers through Boost.Multiprecision at the precision the
// caller's do_at_rising_precision step sets. The factor alpha + i - 1 is
// formed as ((n0 + step (i - 1)) - d) / step, an exact integer less the
// typed rest d, so that it keeps d's digits where it passes zero (a degree
// next to an integer). The sum stops where the rest of the series is below
// 2^-bits of it: for alpha < beta, once alpha + i - 1 > 0 and i >= 2 z, every
// later ratio is positive and below z / i <= 1/2, so the rest is below the
// last term.
#include "kummer_precise.h"

#include <cmath>

#include "input.h"

namespace {

const long long unit = 1000000000000LL;  // do_decimal12_of_double's 1e-12
const int max_terms = 100000;

}  // namespace

exact_fraction do_exact_decimal(double x)
{
    long long scaled;
    if (do_decimal12_of_double(x, &scaled))
        return exact_fraction(scaled) / exact_fraction(unit);
    return exact_fraction(x);  // a double is a dyadic fraction, exactly
}

bool do_kummer_series_precise(const kummer_numerator &alpha, const precise_real &beta, const precise_real &z,
                              int bits, kummer_sum *out)
{
    precise_real term = 1, sum = 1, magnitude = 1;
    const precise_real tiny = ldexp(precise_real(1), -bits);
    for (int i = 1; i <= max_terms; i++) {
        const long k = alpha.n0 + (long)alpha.step * (i - 1);
        const precise_real factor = (precise_real(k) - alpha.d) / alpha.step;
        term = term * factor * z / ((beta + (i - 1)) * i);
        sum += term;
        magnitude += abs(term);
        if (term == 0 || (factor > 0 && i >= 2 * z && abs(term) <= tiny * abs(sum))) {
            out->sum = sum;
            out->magnitude = magnitude;
            out->terms = i;
            return true;
        }
    }
    return false;
}

double do_kummer_loss(const precise_real &magnitude, int terms, const precise_real &value)
{
    if (value == 0)
        return 1e9;
    return (double)boost::multiprecision::log2((magnitude * (4 * (terms + 2)) + abs(value)) / abs(value));
}
