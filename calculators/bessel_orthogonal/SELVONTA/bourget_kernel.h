// Bourget's function J(n,k;x) = (1/pi) int_0^pi (2 cos t)^k cos(x sin t - n t) dt
// and its Cauchy numbers N(-n,k,m), the coefficients of its series in x.
#pragma once

// The program's two modes.
enum { BOURGET_FUNCTION = 0, BOURGET_CAUCHY = 1 };

// N(-n,k,m): the coefficient of z^n in (z + 1/z)^k (z - 1/z)^m, exactly
// (0 <= k, m <= 100; any n), as an 80-bit value.
long double do_cauchy_number(int n, int k, int m);

// The trapezoid rule for J(n,k;x) and, beside it, the same rule for
// S = (1/pi) int_0^pi |(2 cos t)^k cos(x sin t - n t)| dt, the scale of its
// error. The defining integral as the rule gives it; the value shown comes
// from Bourget's sum, which is the more accurate at every input (the
// kernel's header).
struct bourget_integral {
    long double J;
    long double S;
    int nPanels;
};
bourget_integral do_bourget_integral_with_scale(int n, int k, double x);
long double do_bourget_integral(int n, int k, double x);

// Bourget's sum J(n,k;x) = sum_p C(k,p) J_(n+k-2p)(x), x > 0, every J_m
// from one Miller run at the 80-bit x, and beside it
// T = sum_p C(k,p) |J_(n+k-2p)(x)|, the scale of its rounding, and the
// derivative dJ = sum_p C(k,p) J'_(n+k-2p)(x), that of the error x's
// rounding brings.
struct bourget_sum {
    long double J;
    long double T;
    long double dJ;
};
bourget_sum do_bourget_sum(int n, int k, long double x);

// The value the kernel prints: J(n,k;x) in the function mode, N(-n,k,m) in
// the Cauchy-number mode (x unused there, m unused in the function mode).
// For x > 0, Bourget's sum at the decimal x stands for, again at a higher
// precision where the 80-bit sum cancels or x's rounding moves it (next to
// a zero of the function); 0 for n = 0 and odd k. bRefused is set where
// even 1024 bits would not keep the value's digits, which no input within
// the limits comes near (240 bits at most are lost).
long double do_bourget_value(int nMode, int n, int k, int m, double x, int *bRefused);

// The kernel: the value into szResult ("0E+00" for an exact 0; "ERROR"
// only where bRefused would be set above).
void do_calc_bourget(int nMode, int n, int k, int m, double x);
