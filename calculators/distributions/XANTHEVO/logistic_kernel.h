// The logistic distribution integral L(b;x) = 1 / (1 + exp(-x/b)) and its
// percentage point x = b ln(p / (1 - p)), in double precision, closed form.
#pragma once

// What the kernel found: an exact text or a number given as the decimal
// logarithm of its magnitude with its sign.
enum logistic_kind {
    LOGISTIC_HALF = 0,  // L(b;0) = 1/2
    LOGISTIC_ONE,       // x/b >= 30: L(b;x) is 1 to the digits shown
    LOGISTIC_ZERO,      // the percentage point of p = 1/2
    LOGISTIC_NUMBER,    // log10 of |value| in L, negative value when bNeg
};

struct logistic_value {
    logistic_kind kind;
    double L;
    int bNeg;
};

// Mode 0 (bPercent 0): L(b;x) for v = x; mode 1: the x with L(b;x) = p for
// v = p. Meant for 0.1 <= b <= 10 and |x| <= 1000, or 0 < p < 1.
logistic_value do_logistic_log10(double b, double v, int bPercent);

// The kernel of both modes: writes the result of do_logistic_log10 into
// szResult: the signed E-notation, or
// "5E-01", "1E+00", "0E+00" (" 5.000000E-01", " 1.000000E+00",
// " 0.000000E+00" while tabulating).
void do_calc_logistic(double b, double v, int bPercent);
