// Upper orthant probability of the standard bivariate normal distribution
// with correlation coefficient r
//
// Formula: Nq(h,k;r) = 1/(2 pi sqrt(1 - r^2)) * integral from h to infinity
//                    integral from k to infinity of
//                    exp[(-x^2 + 2rxy - y^2) / (2(1 - r^2))] dx dy
//                  = 1/(2 pi) * integral from acos r to pi of
//                    exp(-(h^2 + k^2 - 2hk cos t) / (2 sin^2 t)) dt.
//
// Method: the angle integral after the substitution t = 2 arctan(e^s)
// (sin t = 1/cosh s, cos t = -tanh s, dt = ds / cosh s):
//
//     Nq(h,k;r) = 1/(2 pi) * integral from -atanh r to infinity of
//                 exp(-F(s)) / cosh s ds,
//     F(s) = A cosh^2 s + B e^s cosh s,  A = (h - k)^2 / 2,  B = h k,
//
// F(s) being the exponent of the angle integrand at t. The new integrand has
// no singular end any more (in t it vanishes to all orders at t = pi, and at
// t = 0 when r = 1), and its logarithm G(s) = F(s) + ln cosh s is convex
// (G'' = 2A cosh 2s + 2B e^2s + 1/cosh^2 s > 0), so it has one peak, at s0:
// the lower limit, or the zero of G'(s) = A sinh 2s + B e^2s + tanh s,
// which lies in [-atanh r, 0] (G'(0) = B >= 0) and is found by bisection.
// From s0 the integral is taken piece by piece to either side, each piece
// by 20-point Gauss-Legendre: a piece is at most 1 wide (the integrand's
// nearest complex singularities, the zeros of cosh s, are pi/2 off the real
// axis) and is halved until G rises by at most 8 across it; the pieces stop
// where G has risen by 80 over G(s0) (the rest is below e^-80 of the
// integral, the integrand being log-concave). The peak's exponent F(s0) is
// kept apart from the sum, which is of order 1, so that the far tails
// (Nq(100,100;0) = 1.8E-4348) are summed in full precision; the two are
// joined in 80 bits, where e^-11000 is still a normal number. As before,
// every integrand value whose exponent F exceeds 11000 counts as 0, so a
// probability below about 1E-4777 is 0 ("0E+00"), as is every r = -1.
//
// r = 1 is the one-variable tail: Nq(h,k;1) = P(X > max(h, k)), the family's
// normal integral Nq(max(h, k)) / 2 (1/2 at h = k = 0). h = k = r = 0 gives
// 1/4 without integration.
//
// Domain: 0 <= h <= 100, 0 <= k <= 100, -1 <= r <= 1.
//
// Accuracy: against mpmath at the decimals typed (tests/programs/UVARNELL/
// reference, two independent integrals agreeing to 1e-21), for |r| < 1
// within 1e-12 relative of the true probability before rounding, from 1/2
// down to 1E-4700 (worst measured 5.8e-13, over 960 points, among them 260
// with values from 1E-4250 to 1E-4700 and 130 with r next to -1 or 1 and
// the exponent from 100 to 10000; h - k, h k and 1 -+ r formed from the
// binaries were off by up to 1.1e-9 there): the error grows with the
// exponent F, as do_exp_ext and do_log_ext carry ln 2 as a double (F / ln 2
// times its 2.3e-17), and stays below 1e-15 for values above 1E-10 (7.3e-16). So the
// seven digits shown are the true value rounded. Between 1E-4700 and the
// cut-off the values dropped make the result fall short of the true
// probability as the least exponent nears 11000 (at Nq(100,100;-0.09) =
// 4.516054E-4778, 11 below it, 4.515987E-4778 is shown: 1.5e-5 short), and
// the pieces' rule meets the cut as a step: no bound is claimed there. r = 1
// carries the normal integral's accuracy: up to 1.2e-7 relative for
// max(h, k) below 3 (measured 1.03e-7 at 2.44), 2e-10 above (1.6e-10).
#include "bivariate_kernel.h"

#include <cmath>
#include <cstring>

#include "format.h"
#include "normal_kernel.h"
#include "numeric.h"
#include "input.h"

namespace {

const long double kOneOver4Pi = 0.07957747154594767;
// exp(-11000) is about 1E-4778: anything smaller counts as 0.
const long double kExponentCutoff = 11000;
// A piece's widest span in s, the rise of G allowed across one piece, and
// the rise of G from the peak after which the pieces stop.
const long double kMaxPieceWidth = 1;
const long double kMaxRise = 8;
const long double kDepth = 80;
// A bound on the pieces of one side; the rules above need fewer than 200.
const int kMaxPieces = 2000;

// Nodes and weights of the n-point Gauss-Legendre rule on [-1, 1], by
// Newton's method on the Legendre polynomial P_n in 80 bits.
struct gauss_legendre {
    static constexpr int N = 20;
    long double node[N], weight[N];

    gauss_legendre()
    {
        const long double pi = 3.141592653589793;
        for (int i = 0; i < N; i++) {
            long double z = std::cos(pi * (i + 0.75L) / (N + 0.5L));
            long double dp = 1;
            // Newton's method converges in about five steps from this start;
            // the further steps keep z at the root.
            for (int step = 0; step < 12; step++) {
                long double p0 = 1, p1 = z;
                for (int j = 2; j <= N; j++) {
                    long double p2 = ((2 * j - 1) * z * p1 - (j - 1) * p0) / j;
                    p0 = p1;
                    p1 = p2;
                }
                dp = N * (z * p1 - p0) / (z * z - 1);
                z -= p1 / dp;
            }
            node[i] = z;
            weight[i] = 2 / ((1 - z * z) * dp * dp);
        }
    }
};
const gauss_legendre rule;

// The integrand exp(-F(s)) / cosh s of the substituted angle integral.
struct orthant_integrand {
    long double A, B;

    // F(s) and cosh s.
    void at(long double s, long double *F, long double *c) const
    {
        const long double u = do_exp_ext(s);
        *c = (u + 1 / u) * 0.5L;
        *F = A * *c * *c + B * u * *c;
    }
    // G(s) = F(s) + ln cosh s, minus the logarithm of the integrand.
    long double G(long double s) const
    {
        long double F, c;
        at(s, &F, &c);
        return F + do_log_ext(c);
    }
    // G'(s) = A sinh 2s + B e^2s + tanh s, increasing in s.
    long double slope(long double s) const
    {
        const long double u = do_exp_ext(s);
        const long double v = 1 / u;
        return A * (u * u - v * v) * 0.5L + B * u * u + (u - v) / (u + v);
    }
};

// Gauss-Legendre on [x0, x1] of exp(-(F - F_ref)) / cosh s, with every
// value whose exponent F exceeds the cut-off counted as 0.
long double piece_sum(const orthant_integrand &f, long double F_ref, long double x0,
                      long double x1)
{
    const long double mid = (x0 + x1) * 0.5L, half = (x1 - x0) * 0.5L;
    long double sum = 0;
    for (int i = 0; i < gauss_legendre::N; i++) {
        long double F, c;
        f.at(mid + half * rule.node[i], &F, &c);
        if (F > kExponentCutoff)
            continue;
        sum += rule.weight[i] * (do_exp_ext(F_ref - F) / c);
    }
    return sum * half;
}

// The integral from the peak s0 (where G is G0) to one side: direction +1
// towards infinity, -1 down to the lower limit `limit`.
long double side_sum(const orthant_integrand &f, long double F_ref, long double s0,
                     long double G0, int direction, long double limit)
{
    long double total = 0;
    long double x = s0, Gx = G0, w = kMaxPieceWidth;
    for (int n = 0; n < kMaxPieces; n++) {
        if (direction < 0 && w > x - limit)
            w = x - limit;
        if (!(w > 0))
            break;
        long double y, Gy;
        for (;;) {
            y = x + direction * w;
            Gy = f.G(y);
            // A piece no wider than a few units of the last place of x
            // cannot be narrowed further.
            if (Gy - Gx <= kMaxRise || w <= do_ldexp_ext(std::fabs(x) + 1, -60))
                break;
            w *= 0.5L;
        }
        total += direction > 0 ? piece_sum(f, F_ref, x, y) : piece_sum(f, F_ref, y, x);
        x = y;
        Gx = Gy;
        if (Gx - G0 > kDepth)
            break;
        w = std::fmin(2 * w, kMaxPieceWidth);
    }
    return total;
}

// r strictly between -1 and 1. h - k, h k, 1 - r and 1 + r are formed
// from the decimals typed: the exponent F, up to 11000, magnifies their
// rounding in doubles (1 + r at r = -0.9999 is off by up to 5.5e-13, and
// F by up to 2 F 5.5e-17 / (1 - r^2), 5e-9 at h = k = 1).
long double angle_integral(double h, double k, double r)
{
    orthant_integrand f;
    const long double d = do_decimal_difference(h, k);
    f.A = d * d * 0.5L;
    f.B = do_decimal_difference(h, 0) * do_decimal_difference(k, 0);
    // The lower limit t = acos r becomes s = -atanh r.
    const long double lower = 0.5L * do_log_ext(do_decimal_difference(1, r) / do_decimal_difference(r, -1));
    long double s0 = lower;
    if (f.slope(lower) < 0) {
        // The peak lies inside: G' rises through 0 in [lower, 0].
        long double a = lower, b = 0;
        for (int i = 0; i < 200; i++) {
            const long double m = (a + b) * 0.5L;
            if (m <= a || m >= b)
                break;
            (f.slope(m) < 0 ? a : b) = m;
        }
        s0 = (a + b) * 0.5L;
    }
    long double F0, c0;
    f.at(s0, &F0, &c0);
    const long double G0 = F0 + do_log_ext(c0);
    // Every value that counts has F <= 11000, so exp(F_ref - F) stays in range.
    const long double F_ref = std::fmin(F0, kExponentCutoff);
    const long double sum = side_sum(f, F_ref, s0, G0, +1, 0) + side_sum(f, F_ref, s0, G0, -1, lower);
    return do_exp_ext(-F_ref) * (sum * (2 * kOneOver4Pi));
}

}  // namespace

bool do_nq_bivariate_value(double h, double k, double r, long double *value)
{
    if (h == 0 && k == 0 && r == 0) {
        *value = 0.25L;
        return true;
    }
    if (r == -1) {
        *value = 0;
        return true;
    }
    if (r == 1) {
        // Both variables coincide: the larger limit decides.
        const double x = h > k ? h : k;
        if (x == 0) {
            *value = 0.5L;
            return true;
        }
        long double ln_nq;
        if (!do_ln_nq_ext(x, &ln_nq))
            return false;
        *value = do_exp_ext(ln_nq) * 0.5L;
        return true;
    }
    *value = angle_integral(h, k, r);
    return true;
}

void do_calc_nq_bivariate(double h, double k, double r)
{
    if (h == 0 && k == 0 && r == 0) {
        do_make_szResult_string_mant_exp(2.5, -1);
        return;
    }
    long double P;
    if (!do_nq_bivariate_value(h, k, r, &P) || P < 0) {
        std::strcpy(szResult, SZ_ERROR);
        return;
    }
    do_make_szResult_string_scaled(P);
}
