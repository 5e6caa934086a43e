// The quadrature of E(s,x) for non-integer s > 1 as it was before its
// logarithms were taken four points at a time: every point's integrand by
// itself. The reference of the benchmark's before/after rows and of the test
// that the values are the same to the last bit.
#pragma once

long double do_gexpint_quadrature_before(double s, double x);
