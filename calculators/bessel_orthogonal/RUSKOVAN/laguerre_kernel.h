// The Laguerre (Sonine) function L(a,v;x), the generalized Laguerre
// function of real degree v and parameter a, 0 <= x <= 100,
// 0 <= v <= 20, 0 <= a <= 20.
#pragma once

#include "small_term_series.h"

// Kernel statuses.
enum laguerre_status {
    LAGUERRE_OK = SMALL_TERM_OK,
    LAGUERRE_ERROR = SMALL_TERM_OVERFLOW,               // "ERROR": a series term overflowed
    LAGUERRE_NOT_CONVERGED = SMALL_TERM_NOT_CONVERGED,  // "NOT CONVERGED": 1000 terms
};

// The value or status of L(a,v;x) into szResult: "1E+00" for v = 0
// (" 1.000000E+00" while tabulating), the E-notation, "0E+00"
// (" 0.000000E+00"), "ERROR" or "NOT CONVERGED".
void do_calc_laguerre(double v, double a, double x);

// Kummer's series M(-v, a+1, x): terminating for an integer v, else
// summed until two successive terms are below 1e-10 in magnitude;
// *status set and 0 returned on failure.
long double do_laguerre_series(double v, double a, double x, int *status);
// M(-v, a+1, x) as the kernel takes it: the 80-bit series where its
// estimated error (rounding and the rest after the stop) is within 1e-10 of
// it; else, for an integer degree, the terminating sum exactly as a fraction
// of the decimals typed, and for any other degree the same series at a
// higher working precision (the 80-bit sum kept where that fails).
long double do_laguerre_value(double v, double a, double x, int *status);
