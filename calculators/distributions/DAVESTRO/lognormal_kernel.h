// Lognormal distribution integral Lq(s;x), the upper tail of the lognormal
// distribution with shape s, and its percentage point; both through the
// normal distribution integral of the shared kernel.
#pragma once

// log10 Lq(s;x) as a double: 0.0 at x = 0, log10 0.5 at x = 1,
// LQ_FAILURE_MARK where the normal kernel fails.
constexpr double LQ_FAILURE_MARK = 100.0;
double do_log10_lq(double s, double x);

// Lq(s;x) into szResult: E-notation, "1E+00" at x = 0 and "5E-01" at x = 1
// (six decimals while tabulating), or "ERROR".
void do_calc_lq(double s, double x);

// The x with Lq(s;x) = q into szResult: E-notation, "0E+00" at q = 1 and
// "1E+00" at q = 0.5 (six decimals while tabulating), "ERROR" or
// "NOT CONVERGED".
void do_calc_lq_percentage_point(double s, double q);
