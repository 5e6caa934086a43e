// The standard normal upper tail Q(x) as an 80-bit number, and the decimal
// antilogarithm it is built with.
#pragma once

// 10^L as an 80-bit number from a double L, also far outside the double
// range (down to about 1E-4900): the mantissa 10^frac(L) rounded to 16
// decimals, then multiplied up or down one decade at a time.
long double do_antilog10_ext(double L);

// Q(x) = (1/sqrt(2 pi)) integral from x to infinity of exp(-t^2/2) dt for
// any x; exactly 0.5 at 0. -1 when the continued fraction fails.
long double do_normal_upper_tail(long double x);

// Whether do_normal_upper_tail (x) returns -1, without running a trapezoid.
bool do_normal_upper_tail_fails(long double x);
