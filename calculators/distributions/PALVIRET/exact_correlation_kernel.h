// The exact distribution of the sample correlation coefficient of N pairs
// from a bivariate normal population (3 <= N <= 25).
#pragma once

#include <functional>

#include "esc_poll.h"

// ln Gamma(n) of an integer n as the sum of ln i for 2 <= i <= n - 1.
long double do_log_gamma_int(int n);
// ln Gamma(x) of a half-integer x: ln sqrt(pi) plus ln(k/2) for k = 1, 3, ...
// while x > k/2.
long double do_log_gamma_half(long double x);

// ln Gamma(m/2): of an integer or a half-integer as m is even or odd.
long double do_log_gamma_halves(int m);

// Gauss-Legendre quadrature of cos^(N-3) t sin^i t over [x, pi/2] (upper) or
// [-pi/2, x], on panels graded towards x.
// Esc is polled at every point (esc_poll.h); after a stop the routine returns
// 0 with poll->stopped set.
long double do_quad_cos_sin_power(int N, int i, long double x, int upper, esc_poll *poll);
// The same without the sine factor.
long double do_quad_cos_power(int N, long double x, int upper, esc_poll *poll);

// Marks the tail returns when its series needs more than 2000 terms.
constexpr long double CORR_TAIL_NOT_CONVERGED = -100;

// P(R >= sin x) (upper) or P(R <= sin x) for the population correlation rho;
// 0 when Esc stops it, CORR_TAIL_NOT_CONVERGED when the series does not
// converge.
long double do_corr_tail_exact(int N, long double rho, long double x, int upper, esc_poll *poll);

// Fisher's series of a tail for rho != 0 (do_corr_tail_exact) from its
// pieces: integral(i) the i-th term's integral of cos^(N-3) t sin^i t over
// the tail's angles (poll->stopped set when Esc stopped it), and
// log_gamma_halves(m) ln Gamma(m/2) for m = N - 1, N, N + 1, ... in turn.
long double do_corr_tail_series(int N, long double rho, const std::function<long double(int)> &integral,
                                const std::function<long double(int)> &log_gamma_halves, esc_poll *poll);

// The signature of do_corr_tail_exact, for the interval searches.
using corr_tail_fn = long double (*)(int N, long double rho, long double x, int upper, esc_poll *poll);
