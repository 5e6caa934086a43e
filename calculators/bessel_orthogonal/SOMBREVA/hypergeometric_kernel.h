// Kummer's confluent hypergeometric function 1F1(a; c; x) and the Gauss
// function 2F1(a, b; c; x) of real arguments.
#pragma once

// The value or status into szResult: 1F1(a; c; x) (gauss 0) or
// 2F1(a, b; c; x) (gauss 1): the E-notation, "0E+00", "+infinity" (a
// closed form at x = 1), "ERROR" (no real value) or "NOT CONVERGED".
// Zeroes iCalcError first. c is neither 0 nor a negative integer.
void do_calc_hypergeometric(double x, double a, double b, double c, int gauss);

// 1F1(a; c; x): e^x for a = c, the limit for |x| >= 1, else the power
// series (the limit where it fails). Sets iCalcError when the limit fails.
long double do_hyp1f1(double x, double a, double c);
// 1F1(a; c; x) as the limit in g of 2F1(A, g; C; w0/g), after Kummer's
// transformation for x <= -1; sets iCalcError to 1 on failure.
long double do_hyp1f1_limit(double x, double a, double c);
