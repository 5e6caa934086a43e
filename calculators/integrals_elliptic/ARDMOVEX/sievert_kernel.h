// The Sievert integral Is(u;x) = integral over [0, u] of exp(-x / cos t) dt,
// u in degrees, in 80-bit extended precision.
#pragma once

// The two-piece trapezoid rule, x > 0, 0 < u <= 90.
long double do_sievert_quadrature(double x, double u);
// Is(u;x): 0 for u = 0, u in radians for x = 0, else the quadrature.
long double do_sievert_value(double x, double u);

// Kernel entry: the text of Is(u;x) in szResult.
void do_sievert_integral(double x, double u);
