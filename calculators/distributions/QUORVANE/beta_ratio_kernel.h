// The incomplete beta ratio for half-integer parameters and the central t
// and F upper tails built on it.
#pragma once

// I_x(A/2, B/2) for ints A, B >= 1 and 0 < x <= 1.
long double do_beta_ratio_int(int A, int B, long double x);

// The same, also giving c = x^(A/2) (1-x)^(B/2) / B(A/2, B/2), the factor
// of the next step I_x(A/2, B/2 + 1) = I_x(A/2, B/2) + c / (B/2).
long double do_beta_ratio_int_with_c(int A, int B, long double x, long double *c);

// The same with 1/pi the double nearest to it (0.3183098861837907) in place
// of the literal 0.318309886142228 (1.3e-10 low) for odd A with odd B.
long double do_beta_ratio_int_with_c_full_pi(int A, int B, long double x, long double *c);

// P(T > t), T central t with n >= 1 degrees of freedom; exactly 0.5 at 0.
long double do_central_t_tail(int n, double t);

// P(X > F), X central F with N1, N2 >= 1 degrees of freedom, F > 0.
long double do_central_f_tail(int N1, int N2, long double F);
