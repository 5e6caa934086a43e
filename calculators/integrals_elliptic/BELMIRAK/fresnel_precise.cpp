// The Fresnel power series at a working precision above double
//
// Formula: As = x sum (-1)^m z^(2m+1) / ((2m+1)! (4m+3)),
// Ac = x sum (-1)^m z^(2m) / ((2m)! (4m+1)), z = pi x^2 / 2.
//
// Method: the double routine's recurrence term by term at P bits (MPFR
// through Boost.Multiprecision), x the decimal it stands for rounded once to
// P bits, pi MPFR's constant at P bits; the sum ends where the double one
// does, once the term added to Ac is below 1e-10, so that the value is the
// double routine's sum without its rounding. From x = 3 to 3.9 the terms
// grow to about e^z / sqrt(2 pi z) (2e9 at x = 3.9) against sums near 0.5:
// some 37 bits are lost, which 128 bits keep with room; the loss is measured
// as log2((terms + 4) times the largest term over the smaller |sum|).
#include "fresnel_precise.h"

#include "rising_precision.h"

namespace {

using real = precise_real;

struct precise_sums {
    real as, ac;
    double loss;
};

precise_sums series_at(double x)
{
    real xp;
    do_precise_decimal(xp.backend().data(), x, 0);
    const real pi = do_precise_pi();
    const real z = pi * xp * xp / 2;
    const real tolerance = real(1) / 10000000000LL;
    real S = 0, C = 1, term = 1, largest = 1;
    long k = 1;
    int terms = 1;
    for (int count = 0; count < 100000; count++) {
        term = term * z / k;
        S = S + term / (2 * k + 1);
        if (abs(term) > largest)
            largest = abs(term);
        k++;
        term = -term * z / k;
        C = C + term / (2 * k + 1);
        k++;
        terms += 2;
        if (abs(term) > largest)
            largest = abs(term);
        if (abs(term) < tolerance)
            break;
    }
    const real smaller = abs(S) < abs(C) ? abs(S) : abs(C);
    const double loss = smaller == 0 ? 1e9 : (double)boost::multiprecision::log2((terms + 4) * largest / smaller);
    return {xp * S, xp * C, loss};
}

}  // namespace

bool do_fresnel_series_precise(double x, double *as, double *ac)
{
    double s = 0, c = 0;
    const bool ok = do_at_rising_precision(fresnel_precise_max_bits, [&](int) {
        const precise_sums r = series_at(x);
        s = r.as.convert_to<double>();
        c = r.ac.convert_to<double>();
        return r.loss;
    });
    if (ok) {
        *as = s;
        *ac = c;
    }
    return ok;
}
