// The polygamma functions psi(k; x) = d^(k+1)/dx^(k+1) ln Gamma(x).
#pragma once

// The kernel's statuses.
enum { POLYGAMMA_OK = 0, POLYGAMMA_NOT_CONVERGED = 2 };

// psi(x) = psi(0; x), x > 0.
long double do_digamma(double x);

// psi(k; x) for k >= 1 and x > 0 not an integer: the asymptotic series at x
// shifted to at least 100, and the recurrence back.
long double do_polygamma_asymptotic(int k, double x);

// sum over i >= n of i^-s (n >= 1, s > 1), or -1 when its tail did not
// converge by B_200.
long double do_hurwitz_zeta_int(double s, int n);

// zeta(s, x) for an integer x with its status (POLYGAMMA_NOT_CONVERGED when
// the tail failed).
struct zeta_at_integer {
    long double Z;
    int nStatus;
};
zeta_at_integer do_zeta_at_integer(double s, double x);

// The kernel, k = 0 ... 5 and 0 < x <= 1000: psi(k; x) into szResult (the
// signed E-notation, "0E+00" for 0, "NOT CONVERGED" on a failed tail);
// returns the status.
int do_calc_polygamma(int k, double x);
