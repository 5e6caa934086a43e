// Confidence intervals of a correlation coefficient by Fisher's z
// transformation (sample sizes N > 25).
#pragma once

#include "correlation_bounds_kernel.h"

// The two r-limits for a population correlation |rho|.
struct fisher_limits {
    long double lower;
    long double upper;
};

// The limits within which the sample correlation of N pairs falls with
// confidence c percent, for the population correlation |rho| (the interval of
// |rho|; the caller mirrors it for a negative rho).
fisher_limits do_fisher_r_limits(int N, double c, double rho);

// The limits into the bounds, mirrored for rho < 0.
void do_write_fisher_bounds(correlation_bounds &bounds, const fisher_limits &limits, double rho);

// The interval of r for the population correlation rho, written into the
// bounds (N > 25, 80 <= c < 100, -1 < rho < 1).
void do_fisher_r_interval(correlation_bounds &bounds, int N, double c, double rho);

// The interval of rho for the observed r, written into the bounds: two
// decimal searches on rho for the r-limits that meet |r|.
void do_fisher_rho_interval(correlation_bounds &bounds, int N, double c, double r);
