// li(x) by the power series at a working precision above 80 bits, for the
// points next to the zero of li where the 80-bit sum cancels.
#pragma once

// Ei(c) = gamma + ln c + sum c^k / (k k!) with c = ln x for x > 1, at a
// working precision of P bits (MPFR), x taken as the decimal of at most
// twelve places it stands for (else as the double itself). P starts at 128
// and is raised until the rounding, (terms + 4) units of the last place of
// the largest partial sum, is within 2^-67 of the value; false where that
// needs more than logint_precise_max_bits.
const int logint_precise_max_bits = 1024;
bool do_logint_series_precise(double x, long double *value);
