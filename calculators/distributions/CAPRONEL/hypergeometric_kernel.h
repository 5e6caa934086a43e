// The hypergeometric distribution: one term and the upper tail.
#pragma once

#include "decade_sum.h"

// log10 H(M,N,s,i) into *L, false when an index is out of range (i outside
// 0 .. N, s - i outside 0 .. M, or s outside 0 .. M + N).
bool do_log10_hypergeometric_term(int M, int N, int s, int i, double *L);

// H(M,N,s,n) and the tail sum of H(M,N,s,i), i = n .. s, as outcomes.
discrete_outcome do_hypergeometric_term(int M, int N, int s, int n);
discrete_outcome do_hypergeometric_tail(int M, int N, int s, int n);

// H(M,N,s,j+step) / H(M,N,s,j) for step +1 or -1 and a valid j:
// (N - j)(s - j) / ((j + 1)(M - s + j + 1)) upward, j (M - s + j) /
// ((N - j + 1)(s - j + 1)) downward, 0 at the last valid index. Each shrinks
// as j moves away from the mode, so the ratio is also the bound of every
// later ratio of a pass in its direction.
term_ratio do_hypergeometric_ratio(int M, int N, int s, int j, int step);

// The same into szResult; each returns its status: 0 when a number or an
// exact text was written, 1 for "ERROR".
int do_calc_hypergeometric_term(int M, int N, int s, int n);
int do_calc_hypergeometric_tail(int M, int N, int s, int n);
