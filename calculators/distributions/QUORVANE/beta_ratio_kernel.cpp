// Incomplete beta ratio for integer A, B and the central t and F tails
//
//   I_x(p, q) = (1/B(p, q)) integral from 0 to x of u^(p-1) (1-u)^(q-1) du,
//   p = A/2, q = B/2;
//   P(T > t | n)    = I_x(n/2, 1/2) / 2,  x = n / (n + t^2)  (t >= 0);
//   P(X > F | N1, N2) = I_x(N2/2, N1/2),   x = N2 / (N1 F + N2).
//
// Method: the closed form at p0, q0 in {1/2, 1} (an arctangent, a square
// root or x itself), then the exact recurrences
//   I_x(p+1, q) = I_x(p, q) - c/p,  I_x(p, q+1) = I_x(p, q) + c/q,
// with c = x^p (1-x)^q / B(p, q) carried along: (A + B)/2 steps.
// Raising p subtracts: where it leaves I_x(A/2, q0) below 1/20 of the start
// value, that value is a small difference of numbers near the start value
// and is formed instead by the same step carried on to infinity,
//   I_x(p, q0) = sum_{i >= 0} c(p + i) / (p + i),  p = A/2,
// positive terms falling at least by the factor x, summed until a term is
// below 1e-20 of the sum. Raising q only adds.
// The constants 2/pi = 0.6366197723675814 and 1/pi = 0.318309886142228 are
// kept as written; the second is wrong from its 11th digit (1.306e-10
// relative) and enters only the start value c of odd A with odd B. The
// noncentral t's series, which sums thousands of these ratios for a tail
// that the recurrence gave to about 1e-11 where no trapezoid enters, takes
// them with the double nearest 1/pi instead (0.3183098861837907, 1e-17).
//
// Domain: A, B >= 1 (the calculator: up to 1000 and, in the noncentral F
// mixture, up to 40000), 0 < x <= 1; t any double; F > 0.
//
// Accuracy against mpmath betainc (tests, A and B up to 1000, values down
// to 1e-300 and below): within 1e-14 relative plus an absolute 2e-18 of the
// subtractions where raising p keeps at least 1/20 of the start value; the
// series within 1e-14 relative at any size. For odd A with odd B the 1/pi
// literal scales c and with it the whole sum of the steps: up to 1.31e-10
// absolute where the subtractions serve (at most 2.7e-9 relative there,
// since the value is then at least 1/20 of a start value near 1; measured
// F(N1 = 5, N2 = 5, F = 2) = 0.2325113191512 for 0.2325113191300) and
// 1.31e-10 relative where the series serves. Central t and F tails: within
// 5e-9 relative at any size.
#include "beta_ratio_kernel.h"

#include "numeric.h"
#include "owen_t_kernel.h"

namespace {

const long double two_over_pi = 0.6366197723675814;
const long double one_over_pi = 0.318309886142228;
// 1/pi as the double nearest to it, for the noncentral t's series.
const long double one_over_pi_full = 0.3183098861837907;
// The series of I_x(A/2, q0) stops at a term below this part of its sum.
const long double series_tolerance = 1e-20;

long double beta_ratio(int A, int B, long double x, long double one_over_pi_value, long double *c_out)
{
    const long double s = do_sqrt_ext(1 - x);
    const long double r = do_sqrt_ext(x);
    const bool odd_a = A % 2 == 1, odd_b = B % 2 == 1;
    long double P, c;
    if (odd_a && odd_b) {
        P = 1 - two_over_pi * do_atan_ext(s / r);
        c = one_over_pi_value * s * r;
    } else if (odd_b) {
        P = 1 - s;
        c = s * x * 0.5;
    } else if (odd_a) {
        P = r;
        c = (1 - x) * r * 0.5;
    } else {
        P = x;
        c = (1 - x) * x;
    }
    const int two_p0 = odd_a ? 1 : 2, two_q0 = odd_b ? 1 : 2;
    const long double P_start = P;
    // Raise p to A/2: j is 2p.
    for (int j = two_p0; j < A; j += 2) {
        P = P - c * ((long double)2 / j);
        c = c * x * (two_q0 + j) / j;
    }
    if (P < P_start / 20) {
        // I_x(A/2, q0) as the sum of the steps from A/2 on: each term is
        // the previous one times x (j + q0)/(j + 2) < x, so the sum ends.
        long double sum = 0, cj = c;
        for (int j = A;; j += 2) {
            const long double term = cj * ((long double)2 / j);
            sum = sum + term;
            if (term < series_tolerance * sum || term == 0)
                break;
            cj = cj * x * (two_q0 + j) / j;
        }
        P = sum;
    }
    // Raise q to B/2: i is 2q, and p stands at A/2.
    for (int i = two_q0; i < B; i += 2) {
        P = P + c * ((long double)2 / i);
        c = c * (1 - x) * (i + A) / i;
    }
    if (c_out)
        *c_out = c;
    return P;
}

}  // namespace

long double do_beta_ratio_int_with_c(int A, int B, long double x, long double *c)
{
    return beta_ratio(A, B, x, one_over_pi, c);
}

long double do_beta_ratio_int_with_c_full_pi(int A, int B, long double x, long double *c)
{
    return beta_ratio(A, B, x, one_over_pi_full, c);
}

long double do_beta_ratio_int(int A, int B, long double x) { return do_beta_ratio_int_with_c(A, B, x, nullptr); }

long double do_central_t_tail(int n, double t)
{
    const long double x = n / (n + (long double)t * t);
    const long double q = do_beta_ratio_int(n, 1, x) * 0.5;
    return t >= 0 ? q : 1 - q;
}

long double do_central_f_tail(int N1, int N2, long double F)
{
    const long double x = N2 / (N1 * F + N2);
    return do_beta_ratio_int(N2, N1, x);
}
