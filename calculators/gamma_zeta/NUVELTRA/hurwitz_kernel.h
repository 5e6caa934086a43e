// The Hurwitz zeta function Z(x, a) and its derivative dZ(x, a)/dx.
#pragma once

#include "hurwitz_zeta.h"

// A point of the program: the sum's point, and a - 1 from the decimal
// typed, from which the derivative takes ln a next to a = 1.
struct hurwitz_point : zeta_point {
    long double am1;  // a - 1
};

// The point (x, a) as the decimals they stand for (typed, or a tabulation
// point of typed limits, do_decimal12_of_double), with x - 1, 1 - x - a and
// a - 1 exact but for one rounding; a point that stands for no such decimal
// is taken as the doubles are.
hurwitz_point do_hurwitz_point(double x, double a);

// dZ(x, a)/dx = -sum over n >= 0 of ln(n + a) (n + a)^-x, for x > 0,
// x != 1 and 0 < a <= 10: the term-by-term derivative of the Z sum, at the
// point's x and a with its exact x - 1, and ln a next to 1 from its exact
// a - 1. Where pPieces is given it receives the size of the sum's pieces
// (direct terms, the tail's terms and its first Euler-Maclaurin term), whose
// cancellation leaves the value next to a zero of dZ/dx.
zeta_sum do_hurwitz_zeta_deriv(const hurwitz_point &p, long double *pPieces = nullptr);

// A sum into szResult: "NOT CONVERGED" when it did not converge, "0E+00"
// (" 0.000000E+00" while tabulating) for 0, else the signed E-notation.
void do_write_hurwitz_result(long double v, int bConverged);

// Z(x, a) into szResult, at the point's decimals.
void do_hurwitz_zeta(const zeta_point &p);

// The kernel of both modes, 0 <= x <= 100 and 0 < a <= 10: Z(x, a) when
// bDerivMode is 0, dZ(x, a)/dx when it is 1. The poles at x = 1 show
// "infinity" (" infinity" while tabulating) and "-infinity"; x = 0 takes the
// closed forms 1/2 - a and ln Gamma(a) - ln(2 pi)/2.
void do_calc_hurwitz(double x, double a, int bDerivMode);

// The point j of a tabulation at the exact decimal of the typed limits
// (do_tab_point_decimal), so that next to the pole the kernel reads the x
// the row shows; where the limits stand for no decimal the shell's point,
// moved to exactly 1 within 5e-12 of it (a point that is 1 but for the
// step's rounding). The pole's row reads "infinity" or "-infinity".
double do_hurwitz_tab_point(int j, int nDiv, double dMin, double dMax);
