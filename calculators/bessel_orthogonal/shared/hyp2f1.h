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

// The differences c - a, c - b and c - a - b of the parameters. Where they
// are known exactly (exact 1: parameters typed as decimals), whether each is
// an integer decides Euler's transformation, the limiting form of the
// linear transformation to 1 - z and Gauss's sum at 1, and the integer is
// used as it is; where c - a or c - b is a non-positive integer the value
// is then a finite sum times a power for every z < 1 (Euler's transformation
// from z = 0, Pfaff's below), and for z <= -1 both of Pfaff's series are
// tried, then the transformation to 1/z where b - a is not an integer.
// exact 0: the differences of the doubles, as do_hyp2f1 takes them.
struct hyp2f1_differences {
    long double ca, cb, cab;
    int exact;
    long double ba;  // b - a
    // 1 - z as typed (exact 1), for the sums in 1 - z; 0 where not given.
    long double y = 0;
};
hyp2f1_differences do_hyp2f1_differences(double a, double b, double c);

// do_hyp2f1 and do_hyp2f1_limit with the differences given.
long double do_hyp2f1_exact(double z, double a, double b, double c, const hyp2f1_differences &d);
long double do_hyp2f1_limit_exact(double z, double a, double b, double c, const hyp2f1_differences &d);
