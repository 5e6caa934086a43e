// The upper tail of the noncentral t distribution.
#pragma once

// P(T > t), T = (Z + lambda) / sqrt(V/n), Z standard normal, V chi-square
// with n >= 1 degrees of freedom, lambda != 0. -1 on failure.
long double do_noncentral_t_tail(int n, double t, double lambda);
