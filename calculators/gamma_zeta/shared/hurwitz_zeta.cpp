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
// Next to the pole (do_hurwitz_zeta_typed, |s - 1| <= 1/2) the first term
// and the integral term are one piece: with d = 1 - s exact,
//   a^-s + N^(1-s)/(s - 1) = (d - a)/(a d) + expm1(d ln a)/a - expm1(d ln N)/d,
// the standard library's 80-bit logarithm and expm1 keeping each part to its
// own rounding. Computed apart, each is about 1/a or 1/|d| and their sum
// along a = d about ln a: at a = 1 - s = 1e-7 the rounding of either alone
// (1e-12 absolute) is 1e-13 of Z, and the 1e-16 of a binary 1 - s was 3e-4.
//
// Domain: 0 < s <= 101, s != 1 and 0 < a <= 10 (the callers' ranges). An
// exactly zero R runs the loop to its cap and reports no convergence.
//
// Accuracy against mpmath zeta(s, a): within 1e-12 relative on the callers'
// ranges away from the zeros of Z (0 < s < 1 with a < 1/2), the tail's
// tolerance; the tail stops within a few terms. Next to a zero about 1e-17
// absolute (8.4e-10 relative at Z(9e-7, 0.4999997) = -1.2e-8).
#include "hurwitz_zeta.h"

#include <cmath>

#include "gamma_routines.h"
#include "numeric.h"

namespace {

// The direct terms a^-s, (a + 1)^-s, ..., (a + 31)^-s, each from the
// previous by the ratio ((a + i)/(a + i + 1))^s; the first left out when
// bSkipFirst.
long double direct_terms(long double s, long double a, int bSkipFirst)
{
    long double t = (a == 1) ? 1.0L : do_exp_ext(-(do_log_ext(a) * s));
    long double S = bSkipFirst ? 0 : t;
    for (int i = 0; i <= 30; i++) {
        t = t * do_exp_ext(do_log_ext((a + i) / (a + i + 1)) * s);
        S = S + t;
    }
    return S;
}

// The tail from N on added to S, the integral term N^(1-s)/(s - 1) left out
// when the caller has it in S already.
zeta_sum tail(long double S, long double s, long double sm1, long double N, int bWithIntegral)
{
    const long double E = do_exp_ext(-(do_log_ext(N) * s));
    S = S + E / 2;
    // s - 1 in 80 bits: in double it would lose the low bits of a small s,
    // and next to the zeros of Z (s near 0, a near 1/2) the sum is a small
    // difference of this term and the direct ones.
    if (bWithIntegral)
        S = S + N * E / sm1;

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

}  // namespace

zeta_sum do_hurwitz_zeta_value(double s, double a)
{
    return tail(direct_terms(s, a, 0), s, (long double)s - 1, (long double)a + 32, 1);
}

zeta_sum do_hurwitz_zeta_typed(const zeta_point &p)
{
    const long double N = p.a + 32;
    if (!(std::fabs(p.sm1) <= 0.5L))
        return tail(direct_terms(p.s, p.a, 0), p.s, p.sm1, N, 1);
    const long double d = -p.sm1;
    const long double pair =
        p.dma / (p.a * d) + std::expm1(d * std::log(p.a)) / p.a - std::expm1(d * std::log(N)) / d;
    return tail(direct_terms(p.s, p.a, 1) + pair, p.s, p.sm1, N, 0);
}

zeta_sum do_hurwitz_zeta_tail(long double S, double s, long double N)
{
    return tail(S, s, (long double)s - 1, N, 1);
}
