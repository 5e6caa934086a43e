// The Pearson function F(a, x) and the complex log-gamma it is built on.
#pragma once

// The argument of x + iy in [-pi, pi]: atan2(y, x), and for x = 0 exactly
// pi/2, -pi/2 or 0 by the sign of y.
double do_arg_complex(double y, double x);

// ln Gamma(x + iy) for x > 0: both parts, and 0 when the Stirling series did
// not converge (both parts then 0). The imaginary part is the sum of the
// principal arguments of the back-shift, not reduced modulo 2 pi.
struct complex_log_gamma {
    long double re, im;
    int bConverged;
};
complex_log_gamma do_complex_log_gamma(double x, double y);

// ln F(a, x) for 0 <= a <= 100 and 0 <= x <= 100 (bConverged 0 when a
// Stirling series failed).
struct pearson_log {
    long double L;
    int bConverged;
};
pearson_log do_pearson_log(double a, double x);

// The kernel: F(a, x) into szResult, "1E+00" (" 1.000000E+00" while
// tabulating) when ln F is exactly 0, "NOT CONVERGED" on a failed series.
void do_calc_pearson(double a, double x);
