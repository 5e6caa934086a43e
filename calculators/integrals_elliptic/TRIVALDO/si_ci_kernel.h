// The sine and cosine integrals Si(x) and Ci(x) for 0 < x <= 10000, in
// double precision (the series again at a higher working precision where the
// doubles leave too few right digits, si_ci_precise.h).
#pragma once

// Si and Ci of one x, with each series' failure flag.
struct si_ci_values {
    double si, ci;
    int bErrorSi, bErrorCi;
};

// The bounds of the auxiliary functions f and g: the least partial sums of
// their asymptotic series ending on an added term (upper) and the greatest
// ending on a subtracted term (lower).
struct si_ci_bounds {
    double dFUpper, dFLower, dGUpper, dGLower;
};

// Series mode: power series below 18, the auxiliary functions from 18 on.
si_ci_values do_si_ci_by_series(double x);
// Integration mode: Simpson's rule over pieces of length pi.
si_ci_values do_si_ci_by_integration(double x);

// Kernel entries: Si(x) into szSi, Ci(x) into szCi (100-byte result
// strings), "ERROR" on the side whose series ran out.
void do_calc_si_ci_series(double x, char *szSi, char *szCi);
void do_calc_si_ci_integration(double x, char *szSi, char *szCi);

si_ci_bounds do_si_ci_aux_bounds(double x);
// The power series; the flag set and 0 returned when one runs out.
double do_si_series(double x, int *bErrorSi);
double do_ci_series(double x, int *bErrorCi);
