// The binomial distribution: one term and the upper tail.
#pragma once

#include "decade_sum.h"

// log10 B(n,k,p) = log10 C(n,k) + k log10 p + (n - k) log10(1 - p).
double do_log10_binomial_term(int n, int k, double p);

// B(n,k,p) and the tail sum of B(n,i,p), i = k .. n, as outcomes
// (1 <= n, 0 <= k <= n, 0 < p < 1; k outside [0, n] gives DISCRETE_ERROR).
discrete_outcome do_binomial_term(int n, int k, double p);
discrete_outcome do_binomial_tail(int n, int k, double p);

// B(n,j+step,p) / B(n,j,p) for step +1 or -1, q = 1 - p as the tail forms
// it: (n - j) p / ((j + 1) q) upward, j q / ((n - j + 1) p) downward. Each
// shrinks as j moves away from the mode, so the ratio is also the bound of
// every later ratio of a pass in its direction.
term_ratio do_binomial_ratio(int n, double p, double q, int j, int step);

// The same into szResult; each returns its status: 0 when a number or an
// exact text was written, 1 for "ERROR".
int do_calc_binomial_term(int n, int k, double p);
int do_calc_binomial_tail(int n, int k, double p);
