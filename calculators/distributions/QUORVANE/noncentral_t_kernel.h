// The upper tail of the noncentral t distribution.
#pragma once

// P(T > t), T = (Z + lambda) / sqrt(V/n), Z standard normal, V chi-square
// with n >= 1 degrees of freedom, lambda != 0. -1 on failure.
long double do_noncentral_t_tail(int n, double t, double lambda);

// The same tail with the recurrence always run first and the series only
// where it falls below 0.01: the order of the work before the series was
// summed first; the same values (tests compare the two).
long double do_noncentral_t_tail_recurrence_first(int n, double t, double lambda);
