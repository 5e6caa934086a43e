// Si(x) and Ci(x) again at a working precision above double, for the points
// where the double sums leave too few right digits.
#pragma once

// The bits the rising precision may reach (the power series at x = 10000
// loses some 14400).
constexpr int si_ci_precise_max_bits = 20000;

// Si(x) and Ci(x) of the decimal x stands for, as doubles, each with an
// error far below a unit of its seventh digit. bSi / bCi: the values the
// caller needs (the precision rises until those keep their bits). False
// where the precision could not be reached.
bool do_si_ci_precise(double x, bool bSi, bool bCi, double *si, double *ci);
