// The Legendre functions of the first and second kind on the cut, P_v(x)
// and Q_v(x) (Ferrers' functions), 0 <= v <= 100, -1 <= x <= 1.
#pragma once

// The value or status of P_v(x) (q_mode 0) or Q_v(x) (q_mode 1) into
// szResult: the E-notation, "0E+00" (" 0.000000E+00" while tabulating),
// "+infinity", "-infinity" or "NOT CONVERGED". Zeroes iCalcError first.
void do_calc_legendre(double v, double x, int q_mode);
// The value do_calc_legendre shows, or its status word in *status (else
// nullptr); zeroes iCalcError first.
long double do_legendre_value(double v, double x, int q_mode, const char **status);

// What the 80-bit value of P_v(x) or Q_v(x) (q_mode) may be off by,
// relative to it, the function taken at the decimals typed: for P_n the
// recurrence's rounding and the double x, (n + 1)^2 2e-16 absolute; for P
// of a non-integer degree up to 20 at x >= 0.5 the rounding of its one
// series and the double x, (1e-18 + (2v + 2) 1.1e-16) ldHyp2f1Spread (after
// that series); every other value carries the log-gamma polynomial's error
// on R(v), 1.2e-6. Where it passes 1e-10 inside the cut, do_calc_legendre
// takes the value from do_assoc_legendre_precise (order 0) instead.
long double do_legendre_estimate(double v, double x, int q_mode, long double value);

// Q_v(x), -1 < x < 1, from the two hypergeometric series in x^2; above
// degree 20 by the recurrence in degree from v - floor(v) and v - floor(v) + 1.
// Sets iCalcError when a series fails.
long double do_legendre_q(double v, double x);
// P_v(x) for a non-integer v, -1 < x <= 1: the (1 - x)/2 series for
// x >= 0.5, the series in x^2 below; above degree 20 by the recurrence.
long double do_legendre_p(double v, double x);
// P_n(x) for an integer n >= 0, -1 <= x <= 1, by the downward-factor
// recurrence in doubles.
double do_legendre_p_int(int n, double x);

// The series forms themselves, without the recurrence: what the two above
// compute for v <= 20 and the starting values of the recurrence.
long double do_legendre_q_series(double v, double x);
long double do_legendre_p_series(double v, double x);
