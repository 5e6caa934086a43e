// Ferrers' associated Legendre functions P^u_v(x) and Q^u_v(x) on the cut,
// 0 <= u, 0 <= v, u < v + 1, -1 < x < 1.
#pragma once

// What the parts of a value may be off by: each branch ends with one part
// or two (the halves of the x^2 series, T1 and T2, or one product), and
// each part p adds |p| (g + 2e-19 k + 1e-15) to the estimate, g the
// log-gamma polynomial's measured error on its gamma factor and k the
// spread of its hypergeometric series; nonzero records a part that is not
// 0.
struct assoc_guard {
    long double estimate = 0;
    bool nonzero = false;
};

// Statuses in iCalcError beside the hypergeometric routines' 1.
enum { ASSOC_TOO_LARGE = 2, ASSOC_TOO_SMALL = 3 };

// The value or status of P^u_v(x) (q_mode 0) or Q^u_v(x) (q_mode 1) into
// szResult: "NOT CONVERGED", "TOO LARGE", "TOO SMALL", then "ERROR" where
// the estimate exceeds 1e-4 of |value| (or the value is 0 while a part is
// not), then the E-notation, "0E+00" (" 0.000000E+00" while tabulating).
// Zeroes iCalcError first.
void do_calc_assoc_legendre(double u, double v, double x, int q_mode);
// The value do_calc_assoc_legendre shows, with its estimate in g (zeroed
// where it comes from the higher precision) and iCalcError set: the 80-bit
// branches first, and where their estimate passes 1e-10 of the value or a
// series failed, do_assoc_legendre_precise.
long double do_assoc_legendre_value(double u, double v, double x, int q_mode, assoc_guard &g);

// The dispatchers and branches; each adds its parts to g and returns at once
// (the value unused) when iCalcError is set. The dispatchers take the
// first branch for x and, where it fails or its estimate passes 1e-5 of
// the value, also the other expansion, keeping the one with the smaller
// estimate (Q of an integer order has only the x^2 series at x >= 0; below
// 0, Q also the reflection to -x).
long double do_assoc_legendre_p(double u, double v, double x, assoc_guard &g);
long double do_assoc_legendre_q(double u, double v, double x, assoc_guard &g);
long double do_assoc_legendre_p_series(double u, double v, double x, assoc_guard &g);
long double do_assoc_legendre_q_series(double u, double v, double x, assoc_guard &g);
long double do_assoc_legendre_p_near1(double u, double v, double x, assoc_guard &g);
long double do_assoc_legendre_q_near1(double u, double v, double x, assoc_guard &g);
long double do_assoc_legendre_p_int_order(double u, double v, double x, assoc_guard &g);
// Q of an integer order at x < 0 from the reflection to t = -x:
// Q(x) = -cos(pi s) Q(t) - pi/2 sin(pi s) P(t), s = u + v; where s is a
// half-integer the Q term vanishes and P(t) alone is computed.
long double do_assoc_legendre_q_reflected(double u, double v, double x, assoc_guard &g);
// Q at x < 0 for a half-integer v, where the reflection's terms in Q(-x)
// and P(-x) leave the one regular at x = -1:
// Q(x) = -pi/2 sin(v pi) G(v+u+1) / (G(v-u+1) G(u+1)) ((1+x)/(1-x))^(u/2)
//        F(-v, v+1; 1+u; (1+x)/2).
long double do_assoc_legendre_q_half_degree(double u, double v, double x, assoc_guard &g);
// ln floor(u)!, the library logarithms summed in double; 0 for u < 1.
double do_log_factorial(double u);
// 1 when the guard refuses the value.
int do_assoc_guard_refuses(long double value, const assoc_guard &g);
