// The generalized Fresnel integrals As(x) = integral of sin(pi t^p / 2) and
// Ac(x) = integral of cos(pi t^p / 2) over [0, x], p = s or p = 1/s, in
// 80-bit extended precision, and again at a higher working precision where
// the kernel's own error estimate passes 5e-11 of the value. Accuracy,
// measured against an independent reference over the whole input ranges:
// the seven digits are right to within 2e-10 relative beyond the rounding of
// the seventh digit (6.2e-11 measured; gen_fresnel_kernel.cpp tells where).
#pragma once

// The kinds of integrand.
enum gen_fresnel_kind { GF_COSINE = 0, GF_SINE = 1 };

// Kernel statuses (iCalcError).
enum { GF_OK = 0, GF_NOT_CONVERGED = 1, GF_ERROR = 2 };

// The integral over [0, x] of sin or cos(pi t^p / 2); *iCalcError set to 1
// when a series ran out of terms, 2 when a tail term left the range.
long double do_gen_fresnel_integral(long double p, double x, gen_fresnel_kind kind, int *iCalcError);
// J(e, d) = the integral over [0, d] of u^(e-1) sin u or cos u
// (0 < e <= 1): the power series below d = 16, Gamma(e) sin or cos(pi e / 2)
// minus the tail from 16 on.
long double do_gen_fresnel_j(long double e, long double d, gen_fresnel_kind kind, int *iCalcError);
// The integral over [d, infinity) of u^(e-1) sin u or cos u by its
// asymptotic expansion, d >= 16.
long double do_gen_fresnel_tail(long double e, long double d, gen_fresnel_kind kind, int *iCalcError);
// ln v + ln(v - 1) + ... + ln(v - count).
long double do_log_falling_product(long double v, int count);

// Both integrals with the status of each (ordinary mode) or of both (1/s
// mode, s one of 1.5, 2, ..., 5).
struct gen_fresnel_values {
    long double as, ac;
    int iErrorAs, iErrorAc;
};
gen_fresnel_values do_gen_fresnel_general_values(double s, double x);
gen_fresnel_values do_gen_fresnel_reciprocal_values(double s, double x);

// Kernel entries: both results into szAs and szAc (100-byte result
// strings), signed, or "NOT CONVERGED" / "ERROR". s = 1 takes the closed
// form in either mode.
void do_calc_gen_fresnel(double s, double x, int bReciprocalMode, char *szAs, char *szAc);
void do_gen_fresnel_general(double s, double x, char *szAs, char *szAc);
void do_gen_fresnel_reciprocal(double s, double x, char *szAs, char *szAc);
