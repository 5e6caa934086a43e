// The Hermite (Weber) function H(v;x) = He_v(x), the probabilists' Hermite
// function of real order, 0 <= v <= 20, 0 <= x <= 100.
#pragma once

#include "small_term_series.h"

// Kernel statuses.
enum hermite_status {
    HERMITE_OK = SMALL_TERM_OK,
    HERMITE_ERROR = SMALL_TERM_OVERFLOW,                 // "ERROR": a series term overflowed
    HERMITE_NOT_CONVERGED = SMALL_TERM_NOT_CONVERGED,    // "NOT CONVERGED": 1000 terms
};

// The value or status of He_v(x) into szResult: the E-notation, "0E+00"
// (" 0.000000E+00" while tabulating), "ERROR" or "NOT CONVERGED".
void do_calc_hermite(double v, double x);

// He_n(x) for an integer 0 <= n <= 20: coefficients and Horner's rule.
long double do_hermite_poly(int n, double x);
// (2j - 1)!! as exp of a sum of logarithms, in double; 1 for j = 0.
double do_odd_double_factorial(int j);
// C(a, c) for integers 0 <= c <= a, as exp of sums of logarithms, in double.
double do_binomial_coef(int a, int c);
// Kummer's series M(a, b, z); *status set to 1 (a term overflowed) or 2
// (1000 terms) and 0 returned on failure.
long double do_kummer_series(double a, double b, double z, int *status);
// He_v(x) from two Kummer series, x <= 6.3.
long double do_hermite_kummer(double v, double x, int *status);
// He_v(x) by the asymptotic series, x > 6.3.
long double do_hermite_asymptotic(double v, double x, int *status);
// He_v(x), x > 0, as the kernel takes it: the polynomial, the Kummer form
// or the asymptotic series in 80 bits where its estimated error is within
// 1e-10 of the value; else the same sum again from the decimals typed
// (hermite_precise.h): an integer order exactly as a fraction, any other at
// a higher working precision (the 80-bit value kept where that fails).
long double do_hermite_value(double v, double x, int *status);
