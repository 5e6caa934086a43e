// E(s,x) = x^(s-1) (Gamma(1-s) - gamma(1-s,x)) at a working precision above
// 80 bits, for s next to 1 from below, where the difference cancels.
#pragma once

// log10 E(s,x) for s < 1 and 0 < x < 2 - s (the lower incomplete gamma
// series' side), from the decimals s and x stand for (typed values or a
// tabulation row's): a = 1 - s by do_decimal_difference, x at the working
// precision P (MPFR); Gamma(a) by MPFR's gamma, gamma(a,x) by the kernel's
// series e^-x x^a sum x^k / (a (a+1) ... (a+k)) summed until a term is
// below 2^-P of the sum. P starts at 128 and is raised until the bits the
// difference loses, log2 of (terms + 4) Gamma(a) over the difference, leave
// 67; false where that needs more than gexpint_precise_max_bits or the
// difference is not positive.
const int gexpint_precise_max_bits = 1024;
bool do_gexpint_gamma_precise(double s, double x, double *log10_value);
