// N_v(x) of a non-integer order beyond 80 bits: the reflection formula from
// J_|v| and J_-|v| by the same recurrences at a higher working precision.
#pragma once

// N_v(x), x > 0, v not an integer, |v| <= 100, x <= 1000, from the decimals
// v and x stand for (do_decimal12_of_double; a double with no such decimal
// is taken as it is): Miller's backward recurrence for J_|v| and for J_w,
// J_(w+1), w = 1 - frac |v|, the recurrence up in |order| from them to
// J_-|v|, and (J_v cos v pi - J_-v) / sin v pi, all at 128 bits or more,
// raised until the estimated error is within 2^-67 of the value. false
// where that would pass precise_max_bits.
const int bessel_precise_max_bits = 2048;
bool do_bessel_n_precise(double v, double x, long double *value);
