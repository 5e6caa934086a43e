// Log-gamma and Bernoulli-number routines shared by the gamma-zeta programs
// and by programs of the other families. Pure functions: no global state, no
// allocation, no platform call. Each source file states its formula, method,
// domain and measured accuracy.
#pragma once

// ln Gamma(x) for x > 0 in double precision: a degree-8 polynomial up to 2,
// four terms of Stirling's series above. Returns a double everywhere, and
// callers combine its results in double arithmetic. A quiet NaN for x <= 0
// and for a NaN.
double do_log_gamma_poly(double x);

// B_n in 80 bits for 0 <= n <= 200, with B_1 = +1/2. 0 for every odd n
// (also beyond 200 and below 0); a quiet NaN for an even n above 200 or below
// 0, so that a series asking past the table cannot stop as if converged.
long double do_bernoulli_number(int n);

// Gamma(x) for x > 0 from a rational approximation of Gamma(2 + t),
// 0 <= t < 1, and the recurrence. Its one caller evaluates it on [1, 2].
long double do_gamma_rational(double x);

// ln Gamma(x) in 80 bits for 0 < x <= 2147483647; exactly -1 for x <= 0,
// x > 2147483647 and NaN. Costs one logarithm per unit of x.
// do_log_gamma(1) = do_log_gamma(2) = ln 0.9999999999999963, not 0: callers
// that need an exact 0 there test for those arguments themselves.
long double do_log_gamma(double x);
