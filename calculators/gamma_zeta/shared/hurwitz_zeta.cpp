// Hurwitz zeta function
//
// Formula:
//   Z(s, a) = sum_{n=0}^inf (n + a)^-s,   s > 0, s != 1, a > 0.
//
// Method: the terms n = 0 ... 31 directly, each from the previous by the
// ratio ((a + n)/(a + n + 1))^s (a^-s itself exactly 1 when a = 1); then the
// Euler-Maclaurin tail at N = a + 32: N^-s / 2 + N^(1-s) / (s - 1) and the
// terms s(s+1)...(s+2k-2) N^(-s-2k+1) B_2k / (2k)!, k = 1, 2, ... The sum
// after the B_2 term is the reference R; the tail stops at the first term T
// with |T / R| < 1e-12 (that term not added). At most 99 terms follow B_2,
// the last with B_200, the end of the Bernoulli table: a tail still running
// then reports no convergence. Logarithms and exponentials are do_log_ext
// and do_exp_ext in 80 bits, and so is s - 1.
//
// Domain: 0 < s <= 101, s != 1 and 0 < a <= 10 (the callers' ranges). An
// exactly zero R runs the loop to its cap and reports no convergence.
//
// Accuracy against mpmath zeta(s, a): within 1e-12 relative on the callers'
// ranges away from the zeros of Z (0 < s < 1 with a < 1/2), the tail's
// tolerance; the tail stops within a few terms. Next to a zero about 1e-17
// absolute (8.4e-10 relative at Z(9e-7, 0.4999997) = -1.2e-8).
#include "hurwitz_zeta.h"

#include "gamma_routines.h"
#include "numeric.h"

zeta_sum do_hurwitz_zeta_value(double s, double a)
{
    long double t = (a == 1) ? 1.0L : do_exp_ext(-(do_log_ext(a) * s));
    long double S = t;
    for (int i = 0; i <= 30; i++) {
        t = t * do_exp_ext(do_log_ext(((long double)a + i) / ((long double)a + i + 1)) * s);
        S = S + t;
    }
    return do_hurwitz_zeta_tail(S, s, (long double)a + 32);
}

zeta_sum do_hurwitz_zeta_tail(long double S, double s, long double N)
{
    const long double E = do_exp_ext(-(do_log_ext(N) * s));
    S = S + E / 2;
    // s - 1 in 80 bits: in double it would lose the low bits of a small s,
    // and next to the zeros of Z (s near 0, a near 1/2) the sum is a small
    // difference of this term and the direct ones.
    S = S + N * E / ((long double)s - 1);

    long double u = s * E / N / 2;
    S = S + u * do_bernoulli_number(2);
    const long double R = S;
    for (int k = 2; k <= 100; k++) {
        u = do_hurwitz_tail_step(u, s, N, k);
        const long double T = u * do_bernoulli_number(2 * k);
        if (do_hurwitz_tail_small(T, R))
            return {S, 1};
        S = S + T;
    }
    return {S, 0};
}
