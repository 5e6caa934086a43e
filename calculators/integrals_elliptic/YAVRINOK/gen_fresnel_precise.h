// The generalized Fresnel integrals at a working precision above 80 bits,
// where the 80-bit kernel's own error estimate says its cancellation (or its
// tail's truncation) leaves too few right digits.
#pragma once

#include "gen_fresnel_kernel.h"

// The highest working precision tried, in bits.
const int gen_fresnel_precise_max_bits = 1024;

// The integral over [0, x] of sin or cos(pi t^s / 2) (the exponent s), of
// the decimals s and x stand for (do_precise_decimal), at P bits (MPFR),
// P raised until the value keeps 2^-67 (do_at_rising_precision); false
// where that needs more than gen_fresnel_precise_max_bits or a series fails.
bool do_gen_fresnel_integral_precise(double s, double x, gen_fresnel_kind kind, long double *v);

// Both integrals with the exponent 1/s (s one of 1.5, 2, ..., 5) the same
// way: the integration by parts with pi, sin and cos at P bits.
bool do_gen_fresnel_reciprocal_precise(double s, double x, long double *as, long double *ac);
