// I of a negative non-integer order and K below x = 11 beyond 80 bits: the
// recursion method's own recurrences and series again at a higher working
// precision, where the 80-bit values cancel.
#pragma once

// The highest working precision tried, in bits.
const int modified_bessel_precise_max_bits = 2048;

// Each routine takes v and x as the decimals they stand for
// (do_decimal12_of_double; a double with no such decimal as it is), x > 0,
// |v| <= 100, x <= 100, and computes at 128 bits or more, raised until its
// estimated error is within 2^-67 of the value; false (and *value
// untouched) where that would pass modified_bessel_precise_max_bits.

// I_-a(x), a = |v| not an integer: Miller's run for I_w and I_(w+1),
// w = 1 - frac a, then the three-term recurrence to the order -a.
bool do_bessel_i_negative_precise(double v, double x, long double *value);
// K_|n|(x), n an integer: I_0, I_1 and the two series of one Miller run,
// then the upward recurrence.
bool do_bessel_k_integer_precise(double n, double x, long double *value);
// K_a(x), a = |v| not an integer: pi (I_-a - I_a) / (2 sin a pi).
bool do_bessel_k_nonint_precise(double v, double x, long double *value);
