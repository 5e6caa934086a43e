// The Hurwitz zeta sum the gamma-zeta programs share: the Hurwitz zeta
// program's Z mode and the Dirichlet functions call the same summation.
#pragma once

// A sum and whether its Euler-Maclaurin tail fell below the tolerance.
struct zeta_sum {
    long double value;
    int bConverged;
};

// Z(s, a) = sum over n >= 0 of (n + a)^-s, for s > 0, s != 1 and a > 0:
// 32 direct terms, then the Euler-Maclaurin tail at N = a + 32 with at most
// 99 Bernoulli terms after the first (up to B_200). bConverged is 0 when the
// tail never fell below 1e-12 of the sum; the value is then meaningless.
zeta_sum do_hurwitz_zeta_value(double s, double a);

// A point of Z(s, a) as typed: s and a in 80 bits, and the two differences
// that cancel next to the pole s = 1, s - 1 and 1 - s - a, formed by the
// caller exactly from the decimals typed.
struct zeta_point {
    long double s;
    long double a;
    long double sm1;  // s - 1
    long double dma;  // 1 - s - a
};

// Z(s, a) at a typed point, the same sum as do_hurwitz_zeta_value but next
// to the pole (|s - 1| <= 1/2). There the first term a^-s and the tail's
// integral term N^(1-s)/(s - 1) are of the size of 1/a and 1/|s - 1|, and
// cancel along a = 1 - s: they are taken together, with d = 1 - s, as
// (d - a)/(a d) + expm1(d ln a)/a - expm1(d ln N)/d, each piece to the
// rounding of its own size.
zeta_sum do_hurwitz_zeta_typed(const zeta_point &p);

// The Euler-Maclaurin tail of sum over n >= 0 of (n + a)^-s from
// N = a + m on, added to the sum S of the first m terms: N^-s / 2 +
// N^(1-s) / (s - 1), then the Bernoulli terms up to B_200 with the stop at
// 1e-12 of the sum after the B_2 term (the stopping term not added).
zeta_sum do_hurwitz_zeta_tail(long double S, double s, long double N);

// One step of the tail's coefficient: from u = s(s+1)...(s+2k-4) N^(-s-2k+3)
// / (2k-2)! to s(s+1)...(s+2k-2) N^(-s-2k+1) / (2k)!.
inline long double do_hurwitz_tail_step(long double u, long double s, long double N, int k)
{
    return u * (s + 2 * k - 3) * (s + 2 * k - 2) / (N * N * (2 * k - 1) * (2 * k));
}

// The tolerance of the tail's stop test, relative to the sum after the first
// Bernoulli term.
inline bool do_hurwitz_tail_small(long double T, long double R)
{
    const long double eps = 1e-12;
    return -eps < T / R && T / R < eps;
}
