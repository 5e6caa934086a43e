// Bourget's function J(n,k;x) = (1/pi) int_0^pi (2 cos t)^k cos(x sin t - n t) dt
// and its Cauchy numbers N(-n,k,m), the coefficients of its series in x.
#pragma once

// The program's two modes.
enum { BOURGET_FUNCTION = 0, BOURGET_CAUCHY = 1 };

// N(-n,k,m): the coefficient of z^n in (z + 1/z)^k (z - 1/z)^m, exactly
// (0 <= k, m <= 100; any n), as an 80-bit value.
long double do_cauchy_number(int n, int k, int m);

// The trapezoid rule for J(n,k;x) and, beside it, the same rule for
// S = (1/pi) int_0^pi |(2 cos t)^k cos(x sin t - n t)| dt, the scale of the
// rounding noise in J.
struct bourget_integral {
    long double J;
    long double S;
    int nPanels;
};
bourget_integral do_bourget_integral_with_scale(int n, int k, double x);
long double do_bourget_integral(int n, int k, double x);

// Bourget's sum J(n,k;x) = sum_p C(k,p) J_(n+k-2p)(x), x > 0, every J_m
// from one Miller run, and beside it T = sum_p C(k,p) |J_(n+k-2p)(x)|.
struct bourget_sum {
    long double J;
    long double T;
};
bourget_sum do_bourget_sum(int n, int k, double x);

// Bounds of the rule's result from Bourget's sums alone (proof in the
// kernel): |J_rule| <= j_high and S_rule >= s_low. Where
// j_high < 0.5e-8 s_low the rule would give way to Bourget's sum, so it is
// not run: the same value at a few microseconds instead of up to 400,000
// panels.
struct bourget_rule_bounds {
    long double j_high;
    long double s_low;
};
bourget_rule_bounds do_bourget_rule_bounds(int n, int k, double x, const bourget_sum &sum);

// The function's value the plain way, x > 0: the rule, and Bourget's sum
// where the rule's value is below 1e-8 S (bRefused where the sum cancels).
long double do_bourget_function_by_rule(int n, int k, double x, int *bRefused);

// The value the kernel prints: J(n,k;x) in the function mode, N(-n,k,m) in
// the Cauchy-number mode (x unused there, m unused in the function mode).
// Where |J| < 1e-8 S the rule gives way to Bourget's sum; bRefused is set
// where that sum cancels too (|sum| < 1e-9 T).
long double do_bourget_value(int nMode, int n, int k, int m, double x, int *bRefused);

// The kernel: the value into szResult ("0E+00" for an exact 0, "ERROR"
// where both the rule and Bourget's sum are below their accuracy).
void do_calc_bourget(int nMode, int n, int k, int m, double x);
