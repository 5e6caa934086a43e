// The generalized exponential integral E(s,x) = integral over t >= 1 of
// exp(-x t) / t^s dt, for 0 <= x <= 1000 and -10 <= s <= 10.
#pragma once

// Status of an evaluation (the program's iCalcError).
enum {
    GEXPINT_OK = 0,
    GEXPINT_ERROR = 1,     // "ERROR": a sum or a search did not converge
    GEXPINT_INFINITY = 2,  // "+infinity": x = 0 with s <= 1
};

// Kernel entry of Calculation and of every tabulation row: E(s,x) into
// szResult, or the status word.
void do_calc_gexpint(double s, double x);

// s < 1: log10 E(s,x) from the incomplete gamma function, with the status in
// *iCalcError (the returned value means something only while it is 0).
double do_gexpint_gamma(double s, double x, int *iCalcError);
// s >= 1: E(s,x) itself, with the status in *iCalcError.
long double do_gexpint_integral(double s, double x, int *iCalcError);

// E_n(x) for an integer n >= 1 and x > 0.
long double do_expint_n(int n, double x, int *iCalcError);
// Ei(-x) by the power series; 0 and the error status on failure.
long double do_e1_series(double x, int *iCalcError);
// The accelerated asymptotic sum A(x), E1(x) = e^-x A(x) / x; 0 and the error
// status on failure.
long double do_e1_asymptotic(double x, int *iCalcError);
// The sum of the convergent differences of Legendre's continued fraction,
// e^x x^-a Gamma(a,x), for x > 0 and any real a (a <= 0 too); 0 and the error
// status when it has not settled within 9999 terms.
long double do_gexpint_cf_sum(double a, double x, int *iCalcError);
// The u at which u + s ln((x + u)/x) reaches T, by a decimal search; -1 when
// 1000000 steps do not settle it.
double do_gexpint_cutoff(double s, double x, double T);
// E(s,x) for non-integer s > 1 and x > 0 by three trapezoid rules.
long double do_gexpint_quadrature(double s, double x, int *iCalcError);
