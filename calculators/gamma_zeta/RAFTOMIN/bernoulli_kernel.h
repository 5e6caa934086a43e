// Bernoulli numbers Br(n), B1 = -1/2: exact fractions a / b on the decimal
// big numbers (n = 0..100) and E-notation on 80-bit values (n = 0..200).
// Not the zeta family's Bernoulli routine (B1 = +1/2 there).
// bernoulli_kernel.cpp states the formula, the method and the accuracy.
#pragma once

#include <cstddef>

#include "decimal_number.h"
#include "esc_poll.h"
#include "exact_progress.h"

// The greatest common divisor of two big integers (x >= y > 0) by Euclid
// into szBigResult: Q = X / Y with its fraction cut, R = X - Y Q, X = Y,
// Y = R while Y is not zero. 0, or -1 (szBigResult zero) when an operation
// fails or 1000 steps do not end it.
int do_bignum_gcd(const bignum &x, const bignum &y, int base);

// "ERROR" into both result texts.
void do_set_error_ab(char *a, char *b, std::size_t size);

// Br(n) = a / b for n = 0..100 into a and b (size bytes each), or "ERROR" in
// both. Reports the fraction of the planned n(n + 4) + n/2 steps after each
// step (n(n - 1) + n/2 of them are done); Esc, read before each derivative
// and addition step, stops the run after that step (poll->stopped) with
// both texts empty.
void do_calc_bernoulli_exact(int n, esc_poll *poll, exact_progress *progress, char *a, char *b,
                             std::size_t size);

// Br(n) for n = 0..200 in E-notation into result (the shell's result size):
// "1E+00", "-5E-01" and "0E+00" for n = 0, 1 and odd n (" 1.000000E+00",
// "-5.000000E-01", " 0.000000E+00" while tabulating).
void do_calc_bernoulli_approx(int n, char *result);
