// The power series of the Fresnel integrals at a working precision above
// double, for 3 <= x < 3.9 where the double sum cancels.
#pragma once

// As and Ac of the decimal x stands for (do_decimal12_of_double; else the
// double x), the series of the double routine summed term by term at P bits
// (MPFR) with pi at P bits, ended by the same rule (the term added to Ac
// below 1e-10). P starts at 128 and is raised until (terms + 4) times the
// largest term leaves 2^-67 of the smaller sum; false where that needs more
// than fresnel_precise_max_bits.
const int fresnel_precise_max_bits = 512;
bool do_fresnel_series_precise(double x, double *as, double *ac);
