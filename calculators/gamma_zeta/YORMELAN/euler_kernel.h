// Euler numbers Er(n): exact on the decimal big numbers (n = 0..100) and in
// E-notation on 80-bit values (n = 0..200). euler_kernel.cpp states the
// formula, the method and the accuracy.
#pragma once

#include <cstddef>

#include "decimal_number.h"
#include "esc_poll.h"
#include "exact_progress.h"

// C(a, b) of two integers into szBigResult, for b = a or 1 <= b < a: the
// running value a, then for i = 1..b-1 times a - i and divided by i + 1
// (exact at every step). Esc is read at the start of each step and stops
// the run after it (poll->stopped). false when an operation failed.
bool do_bignum_binomial(int a, int b, esc_poll *poll);

// E(n) for n = 0..100 into result (size bytes): its digits with "-" when n
// leaves 2 on division by 4, or "ERROR". Reports the fraction of terms done
// after every term; Esc, read at every term and every binomial step, stops
// the run after the step in hand (poll->stopped), result left empty.
void do_calc_euler_exact(int n, esc_poll *poll, exact_progress *progress, char *result,
                         std::size_t size);

// C(a, b) in 80 bits: c = a, then c = c (a - i), c = c / (i + 1) for
// i = 1..b-1.
long double do_binomial_ext(int a, int b);

// E(n) for n = 0..200 in E-notation into result (the shell's result size):
// "1E+00" for n = 0, "0E+00" for odd n (" 1.000000E+00", " 0.000000E+00"
// while tabulating).
void do_calc_euler_approx(int n, char *result);
