// The Fresnel integrals As(x) = integral of sin(pi t^2 / 2) and
// Ac(x) = integral of cos(pi t^2 / 2) over [0, x], in double precision (the
// power series summed again at a higher precision where the double sum
// cancels, from about x = 2.7 to 3.9).
#pragma once

// Both integrals of one x by series; bError set when a sum did not settle
// within its cap.
struct fresnel_values {
    double as, ac;
    int bError;
};
fresnel_values do_fresnel_by_series(double x);

// One integral by the trapezoid rule over the pieces between the zeros of
// its integrand.
double do_fresnel_as_by_trapezoid(double x);
double do_fresnel_ac_by_trapezoid(double x);

// Kernel entries: the text of each value (or "ERROR") in a 100-byte result
// string; x = 0 gives the zero text at once.
void do_fresnel_series(double x, char *szAs, char *szAc);
void do_fresnel_as_trapezoid(double x, char *szAs);
void do_fresnel_ac_trapezoid(double x, char *szAc);
