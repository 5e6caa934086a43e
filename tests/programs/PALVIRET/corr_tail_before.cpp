/*
 * Computes the exact tail by giving do_corr_tail_series a separate do_quad_cos_sin_power
 * quadrature for each term index.
 */
#include "corr_tail_before.h"

long double do_corr_tail_exact_before(int N, long double rho, long double x, int upper, esc_poll *poll)
{
    if (rho == 0)
        return do_corr_tail_exact(N, rho, x, upper, poll);  // one integral: unchanged
    // The lambda captures N, x, upper and poll by reference, so it is only valid during this call.
    auto integral = [&](int i) { return do_quad_cos_sin_power(N, i, x, upper, poll); };
    return do_corr_tail_series(N, rho, integral, do_log_gamma_halves, poll);
}
