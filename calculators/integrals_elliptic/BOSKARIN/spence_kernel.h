// The Spence integral f(x) = -integral over [1, x] of ln t / (t - 1) dt,
// 0 <= x <= 10000, in 80-bit extended precision.
#pragma once

// The series sum y^k / k^2 for y = 1 - x, 0 < x < 2; *iCalcError set to 1
// (and 0 returned) when no term within 100000 fell to 1e-10 |y|.
long double do_spence_sum(long double y, int *iCalcError);
// The same series at x: do_spence_sum(1 - x).
long double do_spence_series(long double x, int *iCalcError);
// f(z) for 0 < z < 2, y = 1 - z as the caller has it (of the decimal z
// stands for): the series in y, or where z is below 0.5 the reflection
// pi^2/6 - ln z ln y - f(y) with the series at y, which runs in z.
long double do_spence_near_one(long double z, long double y, int *iCalcError);
// f(x) with its status; 1 - x of the decimal x stands for (typed, or the
// decimal a table row shows).
long double do_spence_value(double x, int *iCalcError);

// Kernel entry: the signed text of f(x), or "NOT CONVERGED", in szResult.
void do_calc_spence(double x);
