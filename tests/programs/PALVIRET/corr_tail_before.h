// The exact tail as it was before its series shared the quadrature points:
// every term's integral by do_quad_cos_sin_power afresh (cosine and sine at
// each point, the powers by i and N - 3 multiplications) and ln Gamma of each
// term from the start. The reference of the benchmark's before/after rows and
// of the test that the shared points give the same values.
#pragma once

#include "exact_correlation_kernel.h"

long double do_corr_tail_exact_before(int N, long double rho, long double x, int upper, esc_poll *poll);
