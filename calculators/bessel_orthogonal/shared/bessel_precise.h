// N_v(x) of a non-integer order beyond 80 bits: the reflection formula from
// J_|v| and J_-|v| by the same recurrences at a higher working precision.
#pragma once

#include "rising_precision.h"

// N_v(x), x > 0, v not an integer, |v| <= 100, x <= 1000, from the decimals
// v and x stand for (do_decimal12_of_double; a double with no such decimal
// is taken as it is): Miller's backward recurrence for J_|v| and for J_w,
// J_(w+1), w = 1 - frac |v|, the recurrence up in |order| from them to
// J_-|v|, and (J_v cos v pi - J_-v) / sin v pi, all at 128 bits or more,
// raised until the estimated error is within 2^-67 of the value. false
// where that would pass precise_max_bits.
const int bessel_precise_max_bits = 2048;
bool do_bessel_n_precise(double v, double x, long double *value);

// A value a >= 0 as the integer part n and the fraction of the decimal it
// stands for (do_decimal12_of_double, units of 1e-12), exact until one
// rounding to the current default precision; with no such decimal the
// double's own fraction.
struct bessel_order_parts {
    long long n;
    precise_real frac;       // in [0, 1)
    precise_real frac_rest;  // 1 - frac
    bool over_half;          // frac > 1/2: the nearest integer is n + 1
    bool half;               // frac == 1/2
};
bessel_order_parts do_bessel_order_parts(double a);

// The order Miller's backward recurrence starts from at x: ceil(x) + 100 +
// ceil(20 x^(1/3)), made even (past the turning point the values fall off
// over about x^(1/3) orders; this start leaves less than 1e-60 of them).
int do_bessel_miller_start(double x);
