// Generalised binomial coefficients mCn for a real m: exact on the decimal
// big numbers and approximate in decimal logarithms. binomial_kernel.cpp
// states the formula, the method and the accuracy.
#pragma once

#include <cstddef>

#include "decimal_number.h"
#include "exact_progress.h"

// The exact kernel's outcome: the value in szBigResult and its sign, or an
// overflow (no value: the command shows "ERROR"); cut when a step's cut
// after the 900th fraction digit dropped a non-zero remainder, so that the
// last places may differ from the true value.
struct binomial_exact {
    bool overflow;
    bool negative;
    bool cut;
};

// The product of (m - i + 1) / i for i = 1..k into szBigResult. Reports
// i / k after every factor; a zero factor ends it at once with the value 0.
// Esc is not read: the run cannot be stopped.
binomial_exact do_calc_binomial_exact(int k, double m, exact_progress *progress);

// The digits of an exact value as the command counts them: the integer
// digits from the first non-zero one, plus the fraction places up to the
// last non-zero one (for a value below 1 only those, the zeros after the
// point included); 0 for zero.
int do_count_exact_digits(const bignum &x);

// log10 |mCn| with k factors, and the sign: 1, -1, or 100 for an exact
// zero factor (the result then 0). 0 for k < 1.
double do_log10_binomial_signed(double m, int k, int &sign);

// mCn with k factors in E-notation into result (the shell's result size or
// more): an integer m gives 1 for k = m and 0 for k > m >= 0; zero is
// "0E+00" (" 0.000000E+00" while tabulating).
void do_calc_binomial_approx(int k, double m, char *result);
