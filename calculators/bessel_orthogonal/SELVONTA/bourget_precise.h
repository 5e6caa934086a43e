// Bourget's sum beyond 80 bits, for a value next to a zero of the function,
// where the 80-bit x (the decimal rounded once) and the recurrence's
// rounding move the value by more of it than the seventh digit allows.
#pragma once

// J(n,k;x) = sum_p C(k,p) J_(n+k-2p)(x), x > 0, at the decimal x stands for
// (do_precise_decimal), from one integer-order Miller run at 128 bits or
// more, raised until the estimated error is within 2^-67 of the value.
// false where the value is 0 or that would pass 1024 bits.
bool do_bourget_sum_precise(int n, int k, double x, long double *value);
