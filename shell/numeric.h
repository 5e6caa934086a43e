// 80-bit extended-precision helpers shared by the kernels.
//
// Scaling by a power of two, exp, log, guarded exp, square root and absolute
// value on `long double` (the x87 80-bit format: 64-bit significand). The
// constants are double-precision values widened to 80 bits, so results carry
// the relative error of those doubles (about 1e-17) and match digit for digit
// only with these same constants.
#pragma once

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

// x * 2^n by binary powering of 2 (of 0.5 for a negative n).
long double do_ldexp_ext(long double x, int n);
// e^x: nearest multiple of ln 2 split off, continued fraction of depth 5.
// Unguarded: the caller keeps |x| inside the 80-bit range.
long double do_exp_ext(long double x);
// ln x for x > 0: halving or doubling into [sqrt(2)/2, sqrt(2)), then a
// continued fraction of depth 9. Returns 0 for x <= 0 (callers never pass it).
long double do_log_ext(long double x);
// e^x with x clamped to at most 4500 (11000), exactly 0 below -4500 (-11000);
// a negative argument is reduced as 1 / e^-x.
long double do_exp_ext_guard4500(long double x);
long double do_exp_ext_guard11000(long double x);
// Heron's iteration; 0 for 0, -1 (the error value) for a negative x.
long double do_sqrt_ext(long double x);
long double do_fabs_ext(long double x);
