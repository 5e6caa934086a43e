// The modified Bessel functions I_v(x) and K_v(x), -100 <= v <= 100,
// 0 <= x <= 100, by recursion or by integrals.
#pragma once

// Kernel status (the program's iCalcError): 0 none, 1 "ERROR".
enum { MODIFIED_BESSEL_ERROR = 1 };

// The value or status into szResult: I_v(x) (k_mode 0) or K_v(x) (k_mode 1),
// by recursion (recursion 1) or by integrals. The routines only set
// *status.
void do_calc_modified_bessel(double v, double x, int k_mode, int recursion, int *status);

// x > 0: the value by the method. Where the recursion's own estimate of
// what its recurrences and series lost passes what seven digits need (and,
// by integrals, next to a zero of I of a negative non-integer order), the
// value is computed again at a higher working precision
// (modified_bessel_precise.h).
long double do_modified_bessel_by_recursion(double v, double x, int k_mode, int *status);
long double do_modified_bessel_by_integrals(double v, double x, int k_mode, int *status);

// The routines of the recursion.
// I_|v|(x) by Miller's recurrence.
long double do_bessel_i_miller(double v, double x);
// I_-|v|(x), |v| not an integer, by the three-term recurrence from I_w and
// I_(w+1), w = 1 - frac |v| (the 80-bit route alone).
long double do_bessel_i_negative(double v, double x);
// K_|n|(x) from I_0, I_1 and two series of one Miller run (80 bits).
long double do_bessel_k_integer(double n, double x);
// K_v(x), v > 0 not an integer: pi (I_-v - I_v) / (2 sin v pi) (80 bits).
long double do_bessel_k_nonint(double v, double x);
// K_|v|(x), x >= 11, by the asymptotic series; 0 with *status = 1 when it
// has not converged by its 999th term.
long double do_bessel_k_asymptotic(double v, double x, int *status);

// The routines of the integrals.
// The upper limit T where b cosh t - a t reaches 700; -1 below -4000.
double do_bessel_t_limit_cosh(double a, double b);
// K_v(x), v >= 0: the integral of exp(-x cosh t) cosh v t as two halves.
long double do_bessel_k_integral(double v, double x, int *status);
// I_v(x): Poisson's integral (for 0 < |v| < 1/2 that of the orders |v| + 1
// and |v| + 2 and one recurrence step), and for a negative non-integer order
// the K term (next to a zero, where the two cancel, the recurrences at a
// higher working precision).
long double do_bessel_i_integral(double v, double x, int *status);
