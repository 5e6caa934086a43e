// The chi-square upper tail and the noncentral chi-square and F upper tails
// as Poisson mixtures of central tails.
#pragma once

// Q_chi2(x | n) for n >= 1, x >= 0; -1 when the normal tail fails (odd n).
long double do_chi2_tail(int n, long double x);

// P(X > x), X noncentral chi-square (n, lambda), x >= 0, lambda >= 0;
// -2 when the mixture needs degrees of freedom beyond 40000, -1 when a
// central tail fails.
long double do_noncentral_chi2_tail(int n, double x, double lambda);

// P(X > F), X noncentral F (N1, N2, lambda), F >= 0, lambda >= 0; -2 when
// the mixture needs degrees of freedom beyond 40000.
long double do_noncentral_f_tail(int N1, int N2, double F, double lambda);

// The lower tails P(X <= x) of the same distributions, each summed from its
// own series of positive terms (not as 1 minus the upper tail), for the
// percentage points near P<upper> = 1. *elasticity receives x f(x) / P(X <=
// x), f the density. A value below the 80-bit range comes back as 0 (or a
// number without all its digits), with no elasticity.
long double do_noncentral_chi2_lower_tail(int n, long double x, double lambda, long double *elasticity);
long double do_noncentral_f_lower_tail(int N1, int N2, long double F, double lambda, long double *elasticity);
