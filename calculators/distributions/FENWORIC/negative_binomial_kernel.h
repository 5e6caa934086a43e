// The negative binomial distribution: one term and the upper tail.
#pragma once

#include "decade_sum.h"

// log10 of x(x+1)...(x+n-1) / n! by its two sums on double counters; 0 for
// n < 1.
double do_log10_nb_coefficient(double x, double n);

// N(x,n,p) and the tail sum of N(x,i,p), i = n .. infinity, as outcomes
// (0 < x <= 1000, 0 <= n <= 1000, 0 < p < 1).
discrete_outcome do_nb_term(double x, int n, double p);
discrete_outcome do_nb_tail(double x, int n, double p);

// The upper pass of the tail from n (n at or above the split): "NOT
// CONVERGED" when none of its first 20001 terms falls below 1e-8 of the
// first; else the terms after that one too, until what still follows is
// below 1e-12 of the sum.
discrete_outcome do_nb_upper_pass(double x, int n, double p);
// True where no term of the upper pass from n can fall below 1e-8 of its
// first within the 20001 terms, whatever x (n >= 1 and
// log10(n / (n + 20000)) + 20000 log10(1 - p) > -7): the pass would end in
// "NOT CONVERGED", which do_nb_tail then answers at once.
bool do_nb_upper_pass_cannot_stop(int n, double p);

// The same into szResult. The status words "NOT CONVERGED", "ERROR" and
// "Ans. <= 1E-100000" are shown like numbers, so the status is 0 always.
int do_calc_nb_term(double x, int n, double p);
int do_calc_nb_tail(double x, int n, double p);
