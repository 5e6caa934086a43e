// The incomplete elliptic integrals of the first and second kind,
// F(t,p) and E(t,p), modular angle t and amplitude p in degrees, in double
// precision.
#pragma once

// F(t,p); bError set where it is infinite (t = 90 with p at 90 or above
// 89.99999999).
struct elliptic_f_value {
    double f;
    int bError;
};
elliptic_f_value do_elliptic_f_value(double t, double p);
double do_elliptic_e_value(double t, double p);

// Kernel entries: the text of each value (or "ERROR") in a 100-byte result
// string.
void do_elliptic_f(double t, double p, char *szF);
void do_elliptic_e(double t, double p, char *szE);
