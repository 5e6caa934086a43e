// The digamma function at a working precision above 80 bits
//
// Formula: psi(x) = psi(g) - sum_{j<n} 1/(x + j), with g = x + n,
//   psi(g) = ln g - 1/(2g) - sum_{i=1}^{9} B_2i / (2i g^2i).
//
// Method: the 80-bit route's series and recurrence (polygamma_kernel.cpp),
// term by term, at P bits (MPFR through Boost.Multiprecision): x is the
// decimal it stands for (do_precise_decimal), the shift n = 100 - floor(x)
// the 80-bit route's, g = x + n exact but for one rounding, ln g by MPFR's
// logarithm and B_2i exact fractions rounded to P bits
// (bernoulli_precise.h). Next to the zero x0 = 1.4616321449683623...,
// psi(g) and the recurrence's sum are both about 4.6 while psi is about
// 0.97 (x - x0), so psi keeps the bits of P less log2 of their ratio to it.
// P starts at 128 and is raised until (n + 20) units of the last place of
// the two sums are within 2^-67 (about 7e-21) of psi: one pass at 128 bits
// for every decimal of up to twelve places (the nearest, 1.461632144968,
// has psi = -3.5e-13, 45 bits lost).
//
// The series stops at B_18 as the 80-bit one does: the first term left
// out, B_20 / (20 g^20), is below 2.7e-39 for g >= 100, less than 1e-26 of
// psi at any decimal of up to twelve places.
//
// Domain: x > 0 not an integer or half-integer (those have closed sums).
#include "digamma_precise.h"

#include <cmath>

#include "bernoulli_precise.h"
#include "rising_precision.h"

namespace {

using real = precise_real;

struct precise_digamma {
    real value;
    double loss;  // log2 of (n + 20) times the larger sum over |value|
};

precise_digamma digamma_at(double xd)
{
    real x;
    do_precise_decimal(x.backend().data(), xd, 0);
    const double d = 100 - std::floor(xd);
    const int n = d > 0 ? (int)d : 0;
    const real g = x + n;
    const real lng = boost::multiprecision::log(g);
    real S = 0;
    real g2i = 1;
    for (int i = 1; i <= 9; i++) {
        g2i = g2i * g * g;
        S = S + do_bernoulli_precise(2 * i) / (2 * i * g2i);
    }
    const real psi_g = -(S + real(0.5) / g - lng);
    real R = 0;
    for (int j = 0; j < n; j++)
        R = R + 1 / (x + j);
    precise_digamma out;
    out.value = psi_g - R;
    if (out.value == 0) {
        out.loss = 1e9;
        return out;
    }
    out.loss = (double)boost::multiprecision::log2((abs(psi_g) + R) * (n + 20) / abs(out.value));
    return out;
}

}  // namespace

bool do_digamma_precise(double x, long double *value)
{
    long double v = 0;
    const bool ok = do_at_rising_precision(digamma_precise_max_bits, [&](int) {
        const precise_digamma p = digamma_at(x);
        v = p.value.convert_to<long double>();
        return p.loss;
    });
    if (ok)
        *value = v;
    return ok;
}
