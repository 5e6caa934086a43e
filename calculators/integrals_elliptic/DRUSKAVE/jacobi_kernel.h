// The Jacobi elliptic functions sn(u,k), cn(u,k), dn(u,k) and the period
// 4K(k), in double precision.
#pragma once

#include "carlson_rf.h"

struct jacobi_values {
    double sn, cn, dn;
    double K;  // the complete integral; 0 for k = 1, where there is none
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
// row of a tabulation, or a Calculation).
void do_jacobi_sn_cn_dn(double u, double k, int bPeriod, char *szSn, char *szCn, char *szDn, char *szPeriod);
