// li(x) by the power series at a working precision above 80 bits, for the
// points where the 80-bit sum cancels: next to the zero of li, and from
// x = e^-13 to about 0.0016, where its terms alternate.
#pragma once

// Ei(c) with c = ln x by the family's higher-precision series
// (expint_precise.h), c = log1p(x - 1) at the working precision with x - 1
// the decimal of at most twelve places x stands for (else the double x
// less 1); false where the precision needed exceeds expint_precise_max_bits.
bool do_logint_series_precise(double x, long double *value);
