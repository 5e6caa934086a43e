// The bivariate normal distribution integral (upper orthant probability).
#pragma once

// Nq(h,k;r) into szResult (0 <= h, k <= 100, -1 <= r <= 1).
void do_calc_nq_bivariate(double h, double k, double r);

// The same probability as an 80-bit number (0 where every integrand value
// is cut off, and for r = -1); false where the normal tail taken for r = 1
// fails (the kernel then writes "ERROR").
bool do_nq_bivariate_value(double h, double k, double r, long double *value);
