// The Weibull distribution integral and its percentage point.
#pragma once

// W(p,q;x) = exp(-(x/p)^q) into szResult (0 <= x <= 10000, 0 < p, q <= 100).
void do_calc_weibull(double x, double p, double q);
// The x with W(p,q;x) = W into szResult (1e-100 <= W <= 1, 0 < p, q <= 100).
void do_calc_weibull_percentage_point(double W, double p, double q);
