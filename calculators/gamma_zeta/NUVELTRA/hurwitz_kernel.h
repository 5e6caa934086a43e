// The Hurwitz zeta function Z(x, a) and its derivative dZ(x, a)/dx.
#pragma once

#include "hurwitz_zeta.h"

// dZ(x, a)/dx = -sum over n >= 0 of ln(n + a) (n + a)^-x, for x > 0,
// x != 1 and 0 < a <= 10: the term-by-term derivative of the Z sum.
zeta_sum do_hurwitz_zeta_deriv(double x, double a);

// A sum into szResult: "NOT CONVERGED" when it did not converge, "0E+00"
// (" 0.000000E+00" while tabulating) for 0, else the signed E-notation.
void do_write_hurwitz_result(long double v, int bConverged);

// Z(x, a) into szResult.
void do_hurwitz_zeta(double x, double a);

// The kernel of both modes, 0 <= x <= 100 and 0 < a <= 10: Z(x, a) when
// bDerivMode is 0, dZ(x, a)/dx when it is 1. The poles at x = 1 show
// "infinity" (" infinity" while tabulating) and "-infinity"; x = 0 takes the
// closed forms 1/2 - a and ln Gamma(a) - ln(2 pi)/2.
void do_calc_hurwitz(double x, double a, int bDerivMode);

// The point j of a tabulation (the shell's point rule), moved to exactly 1
// within 5e-12 of it (a point that is 1 but for the step's rounding), so
// that the pole's row reads "infinity" or "-infinity".
double do_hurwitz_tab_point(int j, int nDiv, double dMin, double dMax);
