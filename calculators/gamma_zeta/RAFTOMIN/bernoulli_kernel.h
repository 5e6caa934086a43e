// Bernoulli numbers Br(n) with B1 = -1/2, from the tangent numbers:
//     Br(n) = (-1)^(n/2 + 1) n T(n-1) / (2^n (2^n - 1))   for even n >= 2,
// where T(n-1), the (n-1)-th derivative of tan x at 0, is built by the
// triangle of the derivative polynomials of tan x in t = tan x: each step
// differentiates (coefficient k t^k -> k t^(k-1)) and multiplies by 1 + t^2.
//
// Exact kernel, n = 0..100: the triangle in decimal big integers, the
// fraction n T(n-1) / (2^n (2^n - 1)) reduced by Euclid's greatest common
// divisor; a / b as texts, the sign on a. Every digit exact (both terms stay
// below 10^140, the triangle below 10^170).
//
// Approximate kernel, n = 0..200: the same triangle in 80 bits, written in
// E-notation through the 80-bit logarithm; Br(200) is about -3.647077E+215.
//
// This is not the zeta family's Bernoulli routine (B1 = +1/2 there).
//
// Tested: every digit of a and b for n = 0..100 against Python fractions
// from the classical recurrence, an independent method; the E-notation for
// n = 0..200 against mpmath's bernoulli; the progress counts and the Esc
// stop.
#pragma once

#include <cstddef>

#include "decimal_number.h"
#include "exact_feedback.h"

// 1 when Esc stopped the exact run.
extern int bInterrupted;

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
// and addition step, stops the run after that step with both texts empty:
// then false, else true.
bool do_calc_bernoulli_exact(int n, const exact_feedback &feedback, char *a, char *b,
                             std::size_t size);

// Br(n) for n = 0..200 in E-notation into result (the shell's result size):
// "1E+00", "-5E-01" and "0E+00" for n = 0, 1 and odd n (" 1.000000E+00",
// "-5.000000E-01", " 0.000000E+00" while tabulating).
void do_calc_bernoulli_approx(int n, char *result);
