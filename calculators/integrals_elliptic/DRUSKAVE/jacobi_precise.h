// sn, cn and dn again at a working precision above double, where the double
// method cannot make its seven digits sure (jacobi_precise.cpp).
#pragma once

#include "jacobi_kernel.h"

// The highest working precision tried, in bits.
constexpr int jacobi_precise_max_bits = 2048;

// The working precision, in bits, that the higher-precision values at u, k
// ask for: the bits their computation would lose there, estimated from the
// double method's values and bounds (start, do_jacobi_values(u, k)), plus
// the bits they must keep.
int do_jacobi_precise_bits(const jacobi_values &start, double k);

// sn(u,k), cn(u,k) and dn(u,k), u and k taken as the decimals they stand
// for, by the double method's formulas at the precision
// do_jacobi_precise_bits asks for, rising from there until the values keep
// some 67 bits; the amplitude is found from the double method's (start).
// False (the values untouched) where even jacobi_precise_max_bits do not.
bool do_jacobi_values_precise(double u, double k, const jacobi_values &start, double *sn, double *cn, double *dn);

// K(k), k taken as the decimal it stands for, by the double method's R_F at
// the precision the rounding of 1 - k^2 asks for; false (K untouched) where
// that fails.
bool do_complete_k_precise(double k, double *K);
