// The exponential integrals Ei(-x) = -E1(x) and the principal value Ei(x)
// (shown as Ei_bar(x)) for 0 < x <= 1000.
#pragma once

// Both values of one x by the series, with each side's failure flag.
struct expint_values {
    long double ei_minus;  // Ei(-x)
    long double ei_bar;    // Ei(x)
    int bErrorEiMinus;
    int bErrorEiBar;
};

// Series mode: the power series below the switch points (13 for Ei(-x), 30
// for Ei(x)), the accelerated asymptotic sum from them on.
expint_values do_expint_by_series(double x);

// Series-mode kernel entry: Ei(-x) into szEiMinus, Ei(x) into szEiBar
// (100-byte result strings), "ERROR" on the side whose expansion failed.
void do_calc_expint_series(double x, char *szEiMinus, char *szEiBar);
// Integration-mode kernel entry: the two integrals below, into the same
// strings.
void do_calc_expint_integration(double x, char *szEiMinus, char *szEiBar);

// The integral of e^-t / (t + x) over 0 <= t <= 500, close to e^x E1(x).
long double do_expint_e1_integral(double x);
// Ein(x) = integral of (e^t - 1) / t over 0 <= t <= x, so that
// Ei(x) = gamma + ln x + Ein(x).
long double do_expint_ein_integral(double x);
