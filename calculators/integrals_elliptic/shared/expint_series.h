// The two expansions of the exponential integral Ei(y) that the exponential,
// logarithmic and generalized exponential integral programs share, in 80 bits.
// Each program calls them with its own argument: y = -x for Ei(-x) = -E1(x),
// y = x for the principal value Ei(x), y = ln x for li(x).
#pragma once

// Ei(y) = gamma + ln|y| + sum over k >= 1 of y^k / (k k!), for y != 0.
// The sum stops once a term changes it by at most 1e-11 of its magnitude.
// The term index reaching cap is a failure (also when that last term met the
// tolerance): *failed is set to 1 and 0 returned; *failed is left alone on
// success.
long double do_expint_series(long double y, int cap, int *failed);

// A bound on the absolute error of do_expint_series at y != 0 beyond its
// stop test: gamma held as a double (4.95e-18), ln 2 held as a double in
// do_log_ext (2.32e-17 for each power of two it takes out of |y|) and the
// rounding of some 64 additions of terms no larger than
// gamma + |ln|y|| + e^|y|. Next to the zero of Ei at y = 0.3725074 it is
// 8.7e-17; at y = -13, 1.5e-12 against Ei(-13) = -1.6e-7. Where it exceeds
// the relative accuracy a caller needs, the caller sums the series again at
// a higher working precision (expint_precise.h).
long double do_expint_series_error_bound(long double y);

// The asymptotic sum sum over k >= 0 of k! / y^k, taken over 200 partial sums
// and accelerated by iterated Aitken delta-squared sweeps; y e^-y Ei(y) is
// close to the value A returned (for y = -x: x e^x E1(x) = A). A needs |y| of
// about 13 or more. No level passing the test within 200 sweeps is a failure:
// *failed is set to 1 and 0 returned.
long double do_expint_asymptotic(long double y, int *failed);
