// Ei(y) by its power series at a working precision above 80 bits, for the
// points where the 80-bit sum cancels: next to the zero of Ei (y =
// 0.3725074), for the principal value Ei(x) and li(x) = Ei(ln x), and for
// y = -x up to 13, where the terms alternate, for Ei(-x).
#pragma once

#include <mpfr.h>

#include "rising_precision.h"  // do_precise_decimal, for the callers' arguments

// Sets y, at the precision it was made with, to the argument of Ei that the
// caller's x stands for (y = x, -x or ln x), computed at that precision.
using expint_precise_argument = void (*)(mpfr_ptr y, double x);

// Ei(y) = gamma + ln|y| + sum y^k / (k k!) at a working precision of P bits
// (MPFR), y given by argument(., x) at P bits. P starts at 128 and is raised
// until the rounding, (terms + 4) units of the last place of the largest
// partial sum, is within 2^-67 of the value; false where that needs more
// than expint_precise_max_bits.
const int expint_precise_max_bits = 1024;
bool do_expint_series_precise(double x, expint_precise_argument argument, long double *value);

