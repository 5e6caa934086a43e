// J and N of real order by recurrences, in 80 bits: Miller's backward
// recurrence for J_|v|, the three-term recurrence down to J_-|v|, and N of an
// integer order from one Miller run. Every routine takes an optional Esc poll
// (esc_poll.h); after a stop it returns 0 with poll->stopped set.
#pragma once

#include "esc_poll.h"

// J_|v|(x), x > 0, |v| <= 100.
long double do_bessel_j_miller(double v, double x, esc_poll *poll = nullptr);
// J_-|v|(x), x > 0, |v| <= 100 not an integer, the recurrence started at
// the order w = 1 - frac |v| of the decimal |v| stands for
// (do_order_fraction).
long double do_bessel_j_negative(double v, double x, esc_poll *poll = nullptr);

// The fractional part of the decimal a (>= 0, not an integer) stands for, and
// its distance 1 - frac to the next integer, each rounded once from the
// exact decimal (do_decimal_of_double). Next to an integer order a result
// such as J_-a ~ sin(a pi) N_a depends on that distance to its own
// relative accuracy, which the double a (a rounding error of up to 7e-15
// below 100) would spoil: 7e-10 of it at 99.99999. A double with no such
// decimal (at most nine places) gives its own fraction.
void do_order_fraction(double a, long double *frac, long double *complement);
// The decimal the double v stands for (do_decimal_difference from 0),
// rounded once to 80 bits: the order the Miller runs take, so
// that J_v, J_-v and the sine and cosine below belong to one order.
long double do_typed_order(double v);
// sin(v pi) and cos(v pi) from the distance d of the decimal v stands for
// to its nearest integer m: (-1)^m sin(d pi) and (-1)^m cos(d pi), whose
// argument keeps its digits next to m (the double product v pi would carry
// a rounding of up to 3e-14 there, and the double v its own).
void do_sin_cos_pi_typed(double v, double *s, double *c);
// N_|n|(x), x > 0, n integral, |n| <= 100.
long double do_bessel_n_integer(double n, double x, esc_poll *poll = nullptr);
// The same three at an 80-bit x: the decimal a typed x stands for, rounded
// once (do_decimal_difference(x, 0)), rather than its double, whose
// rounding (up to 5.7e-14 next to x = 1000) moves a value next to a zero by
// as much of the amplitude. At x = (long double) of a double they give the
// double versions' values bit for bit.
long double do_bessel_j_miller_ext(double v, long double x, esc_poll *poll = nullptr);
long double do_bessel_j_negative_ext(double v, long double x, esc_poll *poll = nullptr);
long double do_bessel_n_integer_ext(double n, long double x, esc_poll *poll = nullptr);
// The relative error of J of a non-integer order by these routines, against
// the local amplitude, at most (an estimate): the normalisation weights
// Gamma(k + mu)/k! come from do_log_gamma at the double k + mu, whose
// rounding (up to half a unit of k + mu) moves a weight by psi(k) times it,
// and the weights that matter reach about k = x/2 (past it J_(mu+2k) falls
// off): K ln K units of 2^-53 with K = x/2 + 10 (3.5e-13 at x = 1000, where
// 1.3e-13 was measured; 2.8e-15 at x = 1, where the doubles sin v pi and
// cos v pi add about 1e-16).
long double do_bessel_recurrence_error(double x);
// The normalisation weights of non-integer orders are kept between calls
// (the calling thread's last eight fractional parts). keep false drops them
// and has every later call of this thread compute them afresh, as each call
// did before they were kept (for timing that cost); true, the default, keeps
// them again. The values never depend on it.
void do_bessel_recurrence_keep_weights(bool keep);
// J_0(x) ... J_top(x), x > 0, top >= 0, into out[0 .. top], from one
// Miller run of integer orders started at max(ceil(x), top) + 100 +
// ceil(10 x^(1/3)) (made even, from x rounded to a double) and normalised by
// J_0 + 2 (J_2 + J_4 + ...) = 1. x is 80 bits, so that a caller may pass the
// decimal a typed x stands for; a double's values are those of the double.
void do_bessel_j_integer_run(long double x, int top, long double *out);
