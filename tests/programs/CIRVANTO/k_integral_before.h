// The K integral as it was before its sums learnt to skip what cannot change
// them: every point of both halves with three exponentials each (each half
// less its sum's error at t = 0, as in the kernel). Kept for the benchmark,
// which times it beside the kernel and compares their texts.
#pragma once

// K_v(x), v >= 0, x > 0: the two halves of the integral of
// exp(-x cosh t) cosh v t summed point by point.
long double k_integral_before(double v, double x, int *status);

// do_calc_modified_bessel's text for K_v(x) by integrals, computed so.
void calc_k_integral_before(double v, double x, int *status);
