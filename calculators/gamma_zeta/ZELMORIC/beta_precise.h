// The incomplete beta function as the complete one less the mirrored part,
// at a higher working precision, where that difference cancels.
#pragma once

// The most bits the difference is computed with.
constexpr int beta_precise_max_bits = 512;

// ln B(x,p,q) for 0 < x < 1 and 0 < p, q <= 500 as B(p,q) - B(1-x,q,p),
// with xc = 1 - x (one of x and xc a decimal typed, the other the caller's
// difference), at a working precision raised until the difference leaves
// the value enough bits, and ln B(p,q) at that precision into lnWhole;
// false (both untouched) where the fraction does not converge, the
// difference is not positive, or no precision up to the cap does.
bool do_beta_complement_precise(double x, double xc, double p, double q, long double *lnValue,
                                long double *lnWhole);
