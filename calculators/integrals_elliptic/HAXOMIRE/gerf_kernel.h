// The generalized error function Gerf(s;x) = (1/Gamma(1+1/s)) times the
// integral of exp(-t^s) over [0, x], and its complement Gerfc(s;x), for
// 1 <= s <= 5 and 0 <= x <= 100.
#pragma once

// Status of an evaluation (the program's iCalcError).
enum {
    GERF_OK = 0,
    GERF_ERROR = 1,  // "ERROR": the continued fraction failed, or a value left (0, 1)
    GERF_TINY = 2,   // "Ans. <= 1E-10000": Gerfc below the smallest shown value
};

// The status word of GERF_TINY: four zeros, not the shell's five.
#define SZ_ANS_LE_1E_10000 "Ans. <= 1E-10000"

// Kernel entry of Calculation and of every tabulation row: Gerfc(s;x)
// (bGerfc 1) or Gerf(s;x) into szResult, or the status word.
void do_calc_gerf(double x, double s, int bGerfc);

// For x > 0 and s != 1: ln Gerf(s;x) or ln Gerfc(s;x) in 80 bits; 0 both
// when Gerf is 1 and, with *iCalcError set, on failure.
long double do_log_gerf(double x, double s, int bGerfc, int *iCalcError);

// Legendre's continued fraction F of the upper incomplete gamma function,
// Gamma(1/s, x^s) = exp(-x^s) x F; 0 when a denominator vanishes or the
// convergents have not settled within 9998 terms.
long double do_gamma_upper_cf(double x, double s);
