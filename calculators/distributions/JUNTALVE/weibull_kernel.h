// The Weibull distribution integral and its percentage point.
#pragma once

// W(p,q;x) = exp(-(x/p)^q) into szResult (0 <= x <= 10000, 0 < p, q <= 100).
void do_calc_weibull(double x, double p, double q);
// The x with W(p,q;x) = W into szResult (1e-100 <= W <= 1, 0 < p, q <= 100).
void do_calc_weibull_percentage_point(double W, double p, double q);

#include "weibull_precise.h"

// A result as the kernels hand it to the formatter: exactly 1 (the tail at
// x = 0) or 0 (the point of W = 1), a status word, the decimal logarithm L
// (the 80-bit route), or a mantissa and exponent (the higher-precision
// route).
struct weibull_shown {
    enum { one, error, tiny, log, mant_exp } kind;
    double L;
    weibull_mant_exp me;
};
weibull_shown do_weibull_tail(double x, double p, double q);
weibull_shown do_weibull_point(double W, double p, double q);
