// Bourget's sum beyond 80 bits, where the 80-bit sum cancels or, next to a
// zero of the function, the 80-bit x (the decimal rounded once) and the
// recurrence's rounding move the value by more of it than the seventh digit
// allows.
#pragma once

// J(n,k;x) = sum_p C(k,p) J_(n+k-2p)(x), x > 0, at the decimal x stands for
// (do_precise_decimal), from one integer-order Miller run at a working
// precision that starts at the bits loss_80 the 80-bit sum showed lost, plus
// what the value keeps, and rises until the estimated error is within 2^-67
// of the value. false where that would pass 1024 bits.
bool do_bourget_sum_precise(int n, int k, double x, double loss_80, long double *value);
