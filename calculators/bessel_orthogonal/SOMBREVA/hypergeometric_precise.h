// SOMBREVA's values beyond 80 bits: terminating sums summed exactly as
// fractions, and the power series and transformations again at a higher
// working precision where the 80-bit sum cancels more than it keeps.
#pragma once

// The decimals typed, in units of 1e-9 (b 0 for the confluent function).
struct hyp_decimals {
    long long x, a, b, c;
};

// Where the value is a terminating sum: 1F1 with a, or c - a (Kummer's
// transformation, e^x times a polynomial), 0 or a negative integer; 2F1 with
// a or b 0 or a negative integer (a polynomial for every x), or with c - a
// or c - b 0 or a negative integer (Euler's transformation, (1 - x)^(c-a-b)
// times a polynomial) for x < 1, and for x > 1 where c - a - b is an
// integer. The polynomial is summed exactly and the value rounded once into
// *value; false elsewhere (and at x = 1 for Euler's transformation).
bool do_hyp_terminating_exact(const hyp_decimals &d, int gauss, long double *value);

// The value again at a working precision of 128 bits or more, raised until
// the estimated error of the sum, its largest term (for the transformation
// to 1 - x its two terms) over its value times the unit of the precision,
// is below 1e-20: 1F1 by its power series; 2F1 for x < 0 by Pfaff's
// transformation (1 - x)^-a 2F1(a, c - b; c; x/(x - 1)) when a <= b, else
// (1 - x)^-b 2F1(c - a, b; c; x/(x - 1)); for 0 <= x < 0.9 by the power
// series; for 0.9 <= x < 1 by the linear transformation to 1 - x, or
// where c - a - b is an integer its limiting form. false where no sum
// settles or the precision would pass max_bits (2F1 at x >= 1 always).
const int precise_max_bits = 2048;
bool do_hyp_precise(const hyp_decimals &d, int gauss, long double *value);
