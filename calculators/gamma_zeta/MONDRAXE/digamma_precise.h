// The digamma function at a higher working precision, next to its zero.
#pragma once

// The most bits the digamma's sum is computed with.
constexpr int digamma_precise_max_bits = 1024;

// psi(x) for x > 0, not an integer or a half-integer, by the asymptotic
// series at x shifted to at least 100 and the recurrence back, with x the
// decimal it stands for, at a working precision raised until the
// recurrence's cancellation leaves the value enough bits; false (value
// untouched) where no precision up to the cap does.
bool do_digamma_precise(double x, long double *value);
