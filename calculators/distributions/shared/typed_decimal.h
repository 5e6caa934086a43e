// Differences of typed decimals. A parameter is the decimal the user typed;
// its double differs from it by up to 1.1e-16 relative, and next to where a
// difference such as 1 - p or 1 + r cancels, that rounding is a large part
// of the difference (5e-10 of 1 - p at p = 0.9999999), magnified where the
// result depends on the difference sharply (a power (1 - p)^n, an
// exponent). These form the difference from the decimal itself, exactly,
// rounded once.
#pragma once

// The decimal the double d stands for (the shortest of at most nine places
// that reads as d: the typed text, also when a tabulation's value is read
// back) less c units of 1e-9, exact and rounded once to 80 bits; where d
// stands for no such decimal, d - c 1e-9 in 80 bits.
long double do_typed_minus(double d, long long c);

// 1 - p for the decimal p stands for.
inline long double do_one_minus_typed(double p) { return -do_typed_minus(p, 1000000000); }
