// Carlson's symmetric elliptic integral of the first kind, in double
// precision, shared by the elliptic integral and the Jacobi elliptic
// function programs.
#pragma once

// R_F(x, y, z) = (1/2) integral over [0, inf) of
// dt / sqrt((t + x)(t + y)(t + z)), for x, y, z >= 0, at most one of them
// zero. F(phi, k) = sin phi R_F(cos^2 phi, 1 - k^2 sin^2 phi, 1) and
// K(k) = R_F(0, 1 - k^2, 1).
//
// Method: Carlson's duplication, each step replacing every argument a by
// (a + lambda) / 4, lambda = sqrt(x y) + sqrt(y z) + sqrt(z x), until all
// three agree with their mean A to 1e-3; then the fifth-order series
// (1 - E2/10 + E3/14 + E2^2/24 - 3 E2 E3/44) / sqrt(A) in the deviations
// from A. The series' truncation is below 1e-17; the arguments are
// well-conditioned, so the result carries the rounding of some thirty
// duplication steps at most (a few units in 1e-16). NaN when 100 steps do
// not converge (not reached for arguments in [0, 1]).
double do_carlson_rf(double x, double y, double z);
