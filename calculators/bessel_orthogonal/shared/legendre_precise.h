// Ferrers' associated Legendre functions P^u_v(x) and Q^u_v(x) on the cut at
// a higher working precision, for the Legendre programs where their 80-bit
// sums (and the log-gamma polynomial's gamma factors) cannot keep seven
// digits.
#pragma once

// The most bits a value is computed with before the routine gives up.
const int legendre_precise_max_bits = 3072;

// P^u_v(x) (q 0) or Q^u_v(x) (q 1), u >= 0, v >= 0, u < v + 1, -1 < x < 1,
// from the decimals u, v and x stand for (do_decimal12_of_double; a double
// with no such decimal is taken as it is), by the Gauss hypergeometric
// series at 128 bits or more with the gamma factors at that precision:
//   |x| <= 1/2: the two halves of the series in x^2;
//   x > 1/2: the series in (1 - x)/2 (for Q of an integer order their limit,
//   the order moved off the integer by 2^-(P/2));
//   x < -1/2: the reflection of x > 1/2 to -x.
// The precision is raised until the estimated error is within 2^-67 of the
// value. false where that would pass legendre_precise_max_bits; value is
// then left as it was.
bool do_assoc_legendre_precise(double u, double v, double x, int q, long double *value);
