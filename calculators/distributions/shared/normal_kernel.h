// Normal distribution integral Nq(x) = erfc(x / sqrt 2) and its percentage
// point, computed with logarithms in 80-bit extended precision.
//
// The lognormal program calls do_log10_nq, and the decimal search of
// percentage_search.h with its own log10 function; QUORVANE's normal upper
// tail calls do_ln_nq_ext.
#pragma once

// The tail factor f(x) = (sqrt(pi)/2) exp(z^2) erfc(z), z = x / sqrt 2, by
// its continued fraction; x > 0. Returns 0 on failure (no convergence in
// 9998 steps, or a zero denominator).
long double do_nq_tail_cf(double x);
// The same fraction at an 80-bit argument (the double form widens its x).
long double do_nq_tail_cf_ext(long double x);

// ln Nq(x) = ln(2 Q(x)), Q the standard normal upper tail, for an 80-bit
// x > 0: the continued fraction alone above 3, the trapezoid on [x, 3] plus
// the tail beyond 3 up to 3. False where the continued fraction fails.
bool do_ln_nq_ext(long double x, long double *ln_value);

// Nq(x) for 0 <= x <= 100 into szResult: E-notation, "1E+00" at x = 0
// ("1.000000E+00" while tabulating), or "ERROR".
void do_calc_nq(double x);

// log10 Nq(x) for x >= 0: 0.0 at x = 0; NQ_FAILURE_MARK where do_calc_nq
// writes "ERROR".
// The last few thousand values are kept by x and given again when x
// comes again (a percentage-point search tries the same x in many rows).
constexpr double NQ_FAILURE_MARK = 100.0;
double do_log10_nq(double x);
// log10 Nq(x) for x >= 0 quickly: off from do_log10_nq(x) by at most
// *bound (0 where it is do_log10_nq's own value); *bound < 0: no estimate.
// Below 3 it carries exp(-t^2/2) along the trapezoid by products instead of
// computing each.
double do_log10_nq_estimate(double x, double *bound);
// Forgets the kept values: the next call of each x computes it (the
// benchmarks time a cold tabulation).
void do_forget_nq_values();

// The x >= 0 with Nq(x) = p, for 1e-100 <= p <= 1, into szResult:
// E-notation, "0E+00" at p = 1 ("0.000000E+00" while tabulating), "ERROR" or
// "NOT CONVERGED".
void do_calc_nq_percentage_point(double p);
// The percentage point above 0.9, solved on 1 - p by Newton's steps on the
// power series of erf (x below 0.126 there), to 1e-12 of x.
long double do_nq_point_near_one(double p);
