// The bivariate normal distribution integral (upper orthant probability).
#pragma once

// Nq(h,k;r) into szResult (0 <= h, k <= 100, -1 <= r <= 1).
void do_calc_nq_bivariate(double h, double k, double r);
