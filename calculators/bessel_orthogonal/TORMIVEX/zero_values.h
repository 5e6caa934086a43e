// J_v(x) and N_v(x) by integrals for the zero search, in double precision,
// with an Esc poll in every loop. (By recursion the search calls the
// family's shared routines, bessel_recurrence.h, with the same poll.)
#pragma once

#include "esc_poll.h"

// The status a failed integral sets (the program's iCalcError).
constexpr int ZERO_ERROR = 1;

// (1/pi) times the trapezoid integral over [0, pi] of cos(x sin th - v th)
// (f 0) or sin(x sin th - v th) (f 1); 0 after an Esc stop.
double do_zero_theta_integral(double v, double x, int f, esc_poll *poll);
// The upper limit where |b sinh t + a t| reaches 700 (200 passes); 0 after
// an Esc stop.
double do_zero_t_limit(double a, double b, esc_poll *poll);
// -(sin v pi) (f 0) or -(cos v pi) (f 1) times (1/pi) int_0^T
// exp(-x sinh t - v t) dt; 0 after an Esc stop, or with *status = 1 when
// an exponent reaches 703 or the sum leaves (1e-308, 1e308).
double do_zero_tail_minus(double v, double x, int f, int *status, esc_poll *poll);
// -(1/pi) int_0^T exp(v t - x sinh t) dt; as do_zero_tail_minus.
double do_zero_tail_plus(double v, double x, int *status, esc_poll *poll);
