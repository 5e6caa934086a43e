// Kummer's confluent hypergeometric function 1F1(a; c; x) and the Gauss
// function 2F1(a, b; c; x) of real arguments.
#pragma once

#include "hyp2f1.h"

// The value or status into szResult: 1F1(a; c; x) (gauss 0) or
// 2F1(a, b; c; x) (gauss 1): the E-notation, "0E+00", "+infinity" (a
// closed form at x = 1), "ERROR" (no real value) or "NOT CONVERGED".
// Zeroes iCalcError first. c is neither 0 nor a negative integer. The
// parameters are the decimals they were typed as: ta, tb, tc are their
// texts (null: the shortest decimal that reads as the double). A
// terminating sum is exact before its one rounding; an 80-bit value whose
// estimated error passes a fifth of the readme's bound is summed again at
// a higher precision (hypergeometric_precise.h).
void do_calc_hypergeometric_typed(double x, double a, double b, double c, int gauss, const char *ta,
                                  const char *tb, const char *tc);
// The same with each parameter the shortest decimal that reads as its double.
void do_calc_hypergeometric(double x, double a, double b, double c, int gauss);

// c - a, c - b and c - a - b of the decimals typed (exact 1), integers
// exactly. A null text, or one that is not such a decimal, stands for the
// shortest decimal of its double; where a double has none, the doubles'
// differences (exact 0).
hyp2f1_differences do_typed_differences(double a, double b, double c, const char *ta, const char *tb,
                                        const char *tc);

// 1F1(a; c; x): e^x for a = c, the limit for |x| >= 1, else the power
// series (the limit where it fails). Sets iCalcError when the limit fails.
// The differences as the doubles have them.
long double do_hyp1f1(double x, double a, double c);
// The same with c - a given (exact 1: as typed, where a non-positive
// integer ends Kummer's transformation: e^x times a polynomial).
long double do_hyp1f1_exact(double x, double a, double c, long double ca, int exact);
// 1F1(a; c; x) as the limit in g of 2F1(A, g; C; w0/g), after Kummer's
// transformation for x <= -1 (A = c - a); sets iCalcError to 1 on failure.
// Where the limit's 1e-10 is a doubt of more than 1e-9 of the value (next
// to a zero), the power series of 1F1(A; C; w0) when it rounds less.
long double do_hyp1f1_limit(double x, double a, double c);
long double do_hyp1f1_limit_exact(double x, double a, double c, long double ca);
