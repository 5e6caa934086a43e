// Dirichlet's beta, eta and lambda functions of one real x.
#pragma once

// The kernel's statuses.
enum { DIRICHLET_OK = 0, DIRICHLET_NOT_CONVERGED = 1, DIRICHLET_POLE = 2 };

// The three values, each times e^G (G carries Gamma(1 - x) for x < 0 in
// the logarithm), and the status: DIRICHLET_POLE at x = 1, where Lambda has
// no value, DIRICHLET_NOT_CONVERGED when a zeta sum failed.
struct dirichlet_values {
    long double B, E, L, G;
    int nStatus;
};

// -100 <= x <= 100.
dirichlet_values do_dirichlet_values(double x);

// The kernel: Beta(x), Eta(x), Lambda(x) into the three 100-byte strings
// ("NOT CONVERGED" in all three when a sum failed; Lambda "undefined", or
// " undefined" while tabulating, at x = 1); returns the status.
int do_calc_dirichlet(double x, char *szBeta, char *szEta, char *szLambda);

// The point a tabulation evaluates: exactly 0 within a tenth of the step of
// 0, exactly 1 or a negative integer n within 5e-12 of it (a point that is
// that integer but for the step's rounding, where the exact zeros and the
// pole apply), else the point itself; positive integers above 1 keep their
// points.
double do_dirichlet_tab_point(double point, double step);
