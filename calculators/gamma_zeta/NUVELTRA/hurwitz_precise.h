// The Hurwitz zeta function and its derivative at a higher working
// precision, next to their zeros.
#pragma once

// The most bits these sums are computed with.
constexpr int hurwitz_precise_max_bits = 1024;

// Z(x, a) for 0 < x <= 100, x != 1, 0 < a <= 10, by the 80-bit route's sum
// (32 direct terms, the Euler-Maclaurin tail at a + 32, next to the pole the
// first term and the integral term as one piece) with x and a the decimals
// they stand for, at a working precision raised until the cancellation of
// its pieces leaves the value enough bits; false (value untouched) where no
// precision up to the cap does or the tail does not converge by B_200.
bool do_hurwitz_zeta_precise(double x, double a, long double *value);

// dZ(x, a)/dx, the term-by-term derivative of the same sum, the same way.
bool do_hurwitz_zeta_deriv_precise(double x, double a, long double *value);

// dZ(0, a)/dx = ln Gamma(a) - ln(2 pi)/2 for 0 < a <= 10 with MPFR's
// ln Gamma and pi, the same way.
bool do_hurwitz_deriv_at_0_precise(double a, long double *value);
