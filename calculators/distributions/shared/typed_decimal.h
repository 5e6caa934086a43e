// Differences of typed decimals. A parameter is the decimal the user typed;
// its double differs from it by up to 1.1e-16 relative, and next to where a
// difference such as 1 - p, 1 + r or h - k cancels, that rounding is a
// large part of the difference (5e-10 of 1 - p at p = 0.9999999), magnified
// where the result depends on the difference sharply (a power (1 - p)^n, an
// exponent). These form the difference from the decimals themselves,
// exactly, rounded once.
#pragma once

// a - b for the decimals the doubles stand for (each the shortest of at
// most nine places that reads as it: the typed text, also when a
// tabulation's value is read back), exact and rounded once to 80 bits;
// where either stands for no such decimal, a - b in 80 bits.
long double do_typed_difference(double a, double b);

// The decimal a stands for, rounded to 80 bits.
inline long double do_typed_value(double a) { return do_typed_difference(a, 0); }

// 1 - p for the decimal p stands for.
inline long double do_one_minus_typed(double p) { return do_typed_difference(1, p); }
