// Confidence intervals of a correlation coefficient from the exact
// distribution of r (sample sizes 3 <= N <= 25).
#pragma once

#include "correlation_bounds_kernel.h"
#include "exact_correlation_kernel.h"

// The interval of r for the population correlation rho, written into the
// bounds (3 <= N <= 25, 80 <= c < 100, -1 < rho < 1). Esc (poll) stops it at
// once: the bounds not yet written stay empty and poll->stopped is set.
// tail is the tail routine the searches evaluate (another one only where a
// benchmark or test sets one beside it).
void do_exact_r_interval(correlation_bounds &bounds, int N, double c, double rho, esc_poll *poll,
                         corr_tail_fn tail = do_corr_tail_exact);

// The interval of rho for the observed r, likewise.
void do_exact_rho_interval(correlation_bounds &bounds, int N, double c, double r, esc_poll *poll,
                           corr_tail_fn tail = do_corr_tail_exact);
