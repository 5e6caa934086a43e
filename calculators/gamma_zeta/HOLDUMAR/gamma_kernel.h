// The gamma function Gamma(z) and the incomplete gamma functions: the upper
// G(x,z) = integral from x to infinity of exp(-t) t^(z-1) dt and the lower
// g(x,z) = Gamma(z) - G(x,z), carried as logarithms so that values far beyond
// the double range print.
#pragma once

// The mode of the calculation.
enum gamma_mode {
    GAMMA_COMPLETE = 0,  // Gamma(z)
    GAMMA_UPPER,         // G(x,z) and G(x,z)/Gamma(z)
    GAMMA_LOWER,         // g(x,z) and g(x,z)/Gamma(z)
};

// How a part of the incomplete gamma function came out.
enum gamma_part_kind {
    GAMMA_PART_LOG = 0,  // V holds its decimal logarithm
    GAMMA_PART_ZERO,     // exactly 0 (g at x = 0)
    GAMMA_PART_ERROR,    // no convergence in 10000 steps, or the part not below Gamma(z)
};

struct gamma_part {
    gamma_part_kind kind;
    double V;
    int nSteps;   // steps of the series or the continued fraction (0 where none ran)
    int bSeries;  // 1: the series gave the lower part; 0: the fraction the upper one (or none ran)
    // ln of the Gamma(z) the ratio divides by: the run's dLnGammaZ, but the
    // true Gamma(z) beside an upper part from its own formula, whose ratio
    // then keeps that formula's accuracy.
    double dLnWhole;
};

// G(x,z) (bLower 0) or g(x,z) (bLower 1) for 0 <= x <= 10000 and
// 0 < z <= 2000, with dLnGammaZ the ln Gamma(z) the run keeps (the value at
// x = 0 of G). Pure.
gamma_part do_gamma_incomplete_log10(double x, double z, int bLower, double dLnGammaZ);

// The kernel entry of every mode: the value into szValue and its ratio to
// Gamma(z) into szRatio. In the incomplete modes on the first row
// (bFirstRow 1: a Calculation or a tabulation's first row) it computes
// ln Gamma(z) into dLnGammaZ and writes Gamma(z) into szGammaZ; later rows
// keep both. In the complete mode szRatio is written on the first row only,
// and dLnGammaZ and szGammaZ are left alone. Buffers of 100 bytes.
void do_calc_gamma(double x, double z, gamma_mode nMode, int bFirstRow, double &dLnGammaZ,
                   char *szValue, char *szRatio, char *szGammaZ);
