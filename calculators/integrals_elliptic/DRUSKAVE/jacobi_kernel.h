// The Jacobi elliptic functions sn(u,k), cn(u,k), dn(u,k) and the period
// 4K(k), in double precision.
#pragma once

#include "carlson_rf.h"

struct jacobi_values {
    double sn, cn, dn;
    double K;  // the complete integral; 0 for k = 1, where there is none
    // Bounds of the absolute errors of sn, cn and dn against the functions
    // at the decimals u and k stand for: the search's tolerance, the
    // roundings of u, of k and of the K taken off u, and the roundings of
    // the formulas (infinite where cn or dn came out 0).
    double err_sn, err_cn, err_dn;
    double err_K;  // and of K, against K of the decimal k stands for
    // Where the higher precision starts from: u reduced and folded into
    // [0, K], its error bound, the multiple of K taken off u, and the
    // amplitude the search found (0 where the Taylor series gave the values,
    // and for k = 1 or u = 0).
    double v = 0, err_v = 0;
    int nK = 0;
    double phi = 0;
};

// F(phi, k) for 0 <= phi <= pi, increasing throughout: R_F up to pi/2,
// 2K - F(pi - phi) above.
double do_elliptic_f_amplitude(double phi, double k, double K);
jacobi_values do_jacobi_values(double u, double k);

// One value by the functions' output rule: from 1 up to 1 + 1e-6 "1E+00",
// from -1 down to -1 - 1e-6 "-1E+00", between them the signed E-notation,
// anything else (a NaN too) "ERROR".
void do_write_jacobi_value(char *buffer, double s);

// Kernel entry: sn, cn and dn into their 100-byte result strings, and the
// period 4K into szPeriod when k is not 1 and bPeriod is set (the first
// row of a tabulation, or a Calculation). Each double value is written as
// value - bound, value and value + bound; where the three texts of any of
// them differ, its seven digits are not sure, and the three values are
// computed again at a higher working precision (jacobi_precise.h).
void do_jacobi_sn_cn_dn(double u, double k, int bPeriod, char *szSn, char *szCn, char *szDn, char *szPeriod);
