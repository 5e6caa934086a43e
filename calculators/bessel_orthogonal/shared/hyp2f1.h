// The Gauss hypergeometric function 2F1(a, b; c; z) of real arguments, in
// 80 bits, for the Legendre and hypergeometric programs.
#pragma once

// The calling program's error code (defined here, zeroed by the program
// before each evaluation): the routines set it to 1 when they fail
// (a term beyond 10^4500, or no convergence in 2000 terms or passes) and
// never clear it.
extern int iCalcError;

// After each do_hyp2f1 or do_hyp2f1_limit call: the largest term magnitude
// of the power series whose sum gave the value (for a limit, of its last
// pass) over the magnitude of that sum; for the sums in 1 - z (from
// z = 0.9 to 1, or where the series in z cancels) their estimated relative
// error over 1e-19. 1 for a closed form; +infinity for a series sum of
// exactly 0 and after a failure. A value whose spread is k carries a
// rounding error of about 1e-19 k relative.
extern long double ldHyp2f1Spread;

// 2F1(a, b; c; z): closed forms for a = c or b = c; from z = 0.9 to 1 the
// transformations to 1 - z (Gauss's sum at 1); the power series (also for a
// terminating series at any z); the limit for |z| > 1 or a failed series.
// +infinity whenever iCalcError is 1 on return.
long double do_hyp2f1(double z, double a, double b, double c);

// 2F1 for |z| >= 1 (Pfaff's transformation for z outside (-1, 2]) as the
// limit in g of 2F1(A, B, g; C; w/g); where that fails and z < 0, Pfaff's
// transformation summed as a power series. Sets iCalcError to 1 when both
// fail, or when the limit fails and z >= 0.
long double do_hyp2f1_limit(double z, double a, double b, double c);
