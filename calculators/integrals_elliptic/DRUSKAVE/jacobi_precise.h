// sn, cn and dn again at a working precision above double, where the double
// method cannot make its seven digits sure (jacobi_precise.cpp).
#pragma once

// The highest working precision tried, in bits.
constexpr int jacobi_precise_max_bits = 2048;

// sn(u,k), cn(u,k) and dn(u,k), u and k taken as the decimals they stand
// for, by the double method's formulas at a rising precision until the
// values keep some 67 bits; false (the values untouched) where even
// jacobi_precise_max_bits do not.
bool do_jacobi_values_precise(double u, double k, double *sn, double *cn, double *dn);

// K(k), k taken as the decimal it stands for, by the double method's R_F at
// a rising precision; false (K untouched) where that fails.
bool do_complete_k_precise(double k, double *K);
