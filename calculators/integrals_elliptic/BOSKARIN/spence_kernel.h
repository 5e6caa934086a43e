// The Spence integral f(x) = -integral over [1, x] of ln t / (t - 1) dt,
// 0 <= x <= 10000, in 80-bit extended precision.
#pragma once

// The series sum (1 - x)^k / k^2 for 0 < x < 2, y = 1 - x; *iCalcError set
// to 1 (and 0 returned) when no term within 100000 fell to 1e-10 |y|.
long double do_spence_series(long double x, int *iCalcError);
// f(z) for 0 < z < 2: the series at z, or where z is below 0.5 the
// reflection pi^2/6 - ln z ln(1 - z) - f(1 - z) with the series at 1 - z.
long double do_spence_near_one(long double z, int *iCalcError);
// f(x) with its status.
long double do_spence_value(double x, int *iCalcError);

// Kernel entry: the signed text of f(x), or "NOT CONVERGED", in szResult.
void do_calc_spence(double x);
