// The upper tail of the noncentral t distribution.
#pragma once

// P(T > t), T = (Z + lambda) / sqrt(V/n), Z standard normal, V chi-square
// with n >= 1 degrees of freedom, lambda != 0. -1 on failure.
long double do_noncentral_t_tail(int n, double t, double lambda);

// The same tail by Owen's recurrence alone, also for t > 0 and lambda > 0
// where the program sums the series (tests compare the two within the
// recurrence's error).
long double do_noncentral_t_tail_by_recurrence(int n, double t, double lambda);

// P(0 < T <= t) for t > 0 and lambda >= 0 (lambda = 0: the central t), by
// a series of positive terms, for the percentage points near P<upper> = 1/2
// where the upper tail, near Phi(lambda), leaves too few digits of this
// difference. *elasticity receives t f(t) / P(0 < T <= t), f the density.
long double do_noncentral_t_central_part(int n, long double t, double lambda, long double *elasticity);

// Phi(lambda) - 1/2 for lambda >= 0, as the sum of the same series'
// weights (P(T > 0) = Phi(lambda)).
long double do_noncentral_t_half_weight(double lambda);
