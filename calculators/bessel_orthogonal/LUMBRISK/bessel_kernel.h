// The Bessel function J_v(x) and the Neumann function N_v(x),
// -100 <= v <= 100, 0 <= x <= 1000, by recurrences or by integrals.
#pragma once

// Kernel statuses (the program's iCalcError).
enum bessel_status {
    BESSEL_OK = 0,
    BESSEL_ERROR = 1,      // "ERROR": the integral method failed
    BESSEL_PLUS_INF = 2,   // "+infinity"
    BESSEL_MINUS_INF = 3,  // "-infinity"
};

// The value or status into szResult: J_v(x) (neumann 0) or N_v(x) (neumann 1),
// by recursion (recursion 1) or by integrals. The routines only set
// *status (never clear it); its final value picks the status word.
void do_calc_bessel(double v, double x, int neumann, int recursion, int *status);

// x > 0: the value by the method, *status set on failure.
long double do_bessel_by_recursion(double v, double x, int neumann);
long double do_bessel_by_integrals(double v, double x, int neumann, int *status);

// The pieces of the integral method.
// (1/pi) times the trapezoid integral over [0, pi] of cos(v th - x sin th)
// (f 0) or sin(x sin th - v th) (f 1).
// *magnitude, when given: (1/pi) times the same trapezoid integral of
// the integrand's absolute value.
long double do_bessel_theta_integral(double v, double x, int f, long double *magnitude = nullptr);
// The upper limit T where a t + b sinh t reaches 700; -1 when the exponent
// falls below -4000 first. passes: the search's cap.
double do_bessel_t_limit(double a, double b, int passes = 500);
// -(sin v pi (f 0) or cos v pi (f 1)) / pi times the integral of
// exp(-x sinh t - v t) up to the limit; 0 with *status = 1 on failure.
long double do_bessel_tail_minus(double v, double x, int f, int *status);
// -(1/pi) times the integral of exp(v t - x sinh t) up to the limit.
long double do_bessel_tail_plus(double v, double x, int *status);
