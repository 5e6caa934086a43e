// The Poisson distribution: one term and the upper tail.
#pragma once

#include "decade_sum.h"

// p(n,x) and the tail sum of p(i,x), i = n .. infinity, as outcomes
// (0 <= n <= 10000, 0 <= x <= 10000).
discrete_outcome do_poisson_term(int n, double x);
discrete_outcome do_poisson_tail(int n, double x);

// The same into szResult. The status words "ERROR", "NOT CONVERGED" and
// "Ans. <= 1E-100000" are shown like numbers, so the status is 0 always.
int do_calc_poisson_term(int n, double x);
int do_calc_poisson_tail(int n, double x);
