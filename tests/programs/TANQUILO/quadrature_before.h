// The quadrature of E(s,x) for non-integer s > 1 as it was before the
// integrand was carried along blocks of points: every point's integrand by
// itself, a logarithm and an exponential. The reference of the benchmark's
// before/after rows and of the test that the integral and its text are the
// same.
#pragma once

long double do_gexpint_quadrature_before(double s, double x);
