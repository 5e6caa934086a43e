// The Weibull closed forms again at a working precision above 80 bits, for
// the points where the 80-bit route magnifies its last bits.
#pragma once

// The bits the rising precision may reach: (x/p)^q below 2.4e5 (beyond it
// the tail is below 1E-100000) and |log10 x| below 1e7 lose some 45 bits.
constexpr int weibull_precise_max_bits = 1024;

// A value as mantissa m in [1, 10) and decimal exponent e.
struct weibull_mant_exp {
    double m;
    long e;
};

// W(p,q;x) = exp(-(x/p)^q), x, p and q the decimals they stand for. False
// where the precision could not be reached; *tiny where W <= 1E-100000
// (then *value is unset).
bool do_weibull_tail_precise(double x, double p, double q, weibull_mant_exp *value, bool *tiny);

// x = p (-ln W)^(1/q), W, p and q the decimals they stand for (W the
// shortest decimal that gives its double, as typed with or without an
// exponent). *tiny where x <= 1E-100000.
bool do_weibull_point_precise(double W, double p, double q, weibull_mant_exp *value, bool *tiny);
