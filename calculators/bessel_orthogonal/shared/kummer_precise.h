// Kummer's series M(alpha, beta, z) = sum_i (alpha)_i / (beta)_i z^i / i!
// at a higher working precision, for the kernels whose 80-bit sums of it
// cancel (the Laguerre series of RUSKOVAN, the two Hermite series of
// GALPINEX), and the rational numbers a decimal input stands for, for their
// terminating sums.
#pragma once

#include <gmp.h>

#include <boost/multiprecision/gmp.hpp>

#include "rising_precision.h"

// An exact fraction (GMP), without expression templates.
using exact_fraction =
    boost::multiprecision::number<boost::multiprecision::gmp_rational, boost::multiprecision::et_off>;

// The decimal of at most twelve places the double x stands for
// (do_decimal12_of_double), exactly; a double with no such decimal as the
// double itself, exactly.
exact_fraction do_exact_decimal(double x);

// The numerator parameter, given so that every factor alpha + j keeps the
// digits of the typed value even next to zero:
//   alpha + j = (n0 + step j - d) / step,
// n0 an integer, step 1 or 2, d the (small) rest of the typed value, rounded
// once to the working precision (do_precise_decimal with the offset).
struct kummer_numerator {
    long n0;
    int step;
    precise_real d;
};

struct kummer_sum {
    precise_real sum;
    precise_real magnitude;  // the sum of the terms' magnitudes
    int terms;               // the terms summed after the first
};

// M(alpha, beta, z) at precise_real's current precision, for alpha < beta,
// beta > 0, z >= 0: the terms from one another by the ratio
// (alpha + i - 1) z / ((beta + i - 1) i), summed until a term is 0 or, past
// the last change of sign of alpha + j and past i = 2 z (where every later
// ratio is below 1/2, so the rest is below the last term), a term is within
// 2^-bits of the sum. false where 100000 terms do not reach that.
bool do_kummer_series_precise(const kummer_numerator &alpha, const precise_real &beta, const precise_real &z,
                              int bits, kummer_sum *out);

// The bits lost by a sum of the series at P bits, for do_at_rising_precision:
// log2 of (its terms' magnitudes times 4 (terms + 2), the rounding carried by
// the terms and the additions, plus the tail, in units of 2^-P) over |value|;
// 1e9 for a value of 0.
double do_kummer_loss(const precise_real &magnitude, int terms, const precise_real &value);
