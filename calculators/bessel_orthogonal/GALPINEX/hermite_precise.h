// He_v(x) where the 80-bit sums cancel: the same sums again from the
// decimals typed, exactly or at a higher working precision.
#pragma once

// He_n(x) of an integer order 0 <= n <= 20 exactly: the polynomial's integer
// coefficients n! / ((n - 2j)! j! 2^j) and the decimal x stands for, as a
// fraction, rounded once to 80 bits.
long double do_hermite_poly_exact(int n, double x);

// He_v(x) of a non-integer order from the two Kummer series at a higher
// working precision (v, x <= 6.3 as the decimals typed), raised until the
// estimated rounding is within 2^-67 of the value. false where that passes
// hermite_max_bits.
bool do_hermite_kummer_precise(double v, double x, long double *value);

// He_v(x) of a non-integer order by the asymptotic series at a higher
// working precision (x > 6.3), summed until a term is within 2^-P of the sum
// or, the terms growing again, to the smallest one; false where that
// leaves more than 1e-12 of the value or the precision would pass
// hermite_max_bits.
bool do_hermite_asymptotic_precise(double v, double x, long double *value);

// cos(v pi / 2) of the decimal v stands for, at 128 bits, rounded to 80:
// from v = m + d, m the nearest integer, as +-cos(d pi / 2) or
// +-sin(d pi / 2) by m mod 4, so that it keeps d's digits next to an odd
// order, where the cosine passes zero.
long double do_cos_half_pi_precise(double v);

const int hermite_max_bits = 4096;
