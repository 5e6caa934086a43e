// The incomplete beta function as a complement, at a working precision
// above 80 bits
//
// Formula: B(x,p,q) = B(p,q) - B(1-x,q,p), with
//   B(p,q) = exp(ln Gamma(p) + ln Gamma(q) - ln Gamma(p+q)) and
//   B(1-x,q,p) = (1-x)^q x^p F / q, F the continued fraction of
//   (1-x, q, p) (beta_kernel.cpp).
//
// Method: at P bits (MPFR through Boost.Multiprecision). p, q and the one
// of x and 1 - x that stands for a decimal of at most twelve places are
// those decimals (do_precise_decimal), the other of x and 1 - x is 1 less
// it, exactly; ln Gamma is MPFR's; the fraction runs the kernel's forward
// recurrence until a convergent changes by at most 2^-(P-8) of itself. The
// difference loses log2(B(p,q)/B(x,p,q)) bits, up to about 26 with q at
// 1e-7 and x just past the switch point, where the route in doubles and 80
// bits (an 80-bit log-gamma of p + q rounded to a double, the double x next
// to 1 raised to the p-th, the fraction stopped at a change of 1e-11, the
// double logarithms) left up to 7.9e-6 of the result
// (b(0.0019904, 0.0000001, 499.96253)). P starts at 128 and rises until 67
// bits remain: one pass over the domain, the loss at most about 34 bits
// with the 8 added for the fraction's last convergents.
//
// Domain: 0 < x < 1, 0 < p, q <= 500.
#include "beta_precise.h"

#include <cmath>

#include "input.h"
#include "rising_precision.h"

namespace {

using real = precise_real;

// x and 1 - x as decimals: that of x where it stands for one, else 1 less
// that of xc (the caller's difference may miss its decimal's nearest
// double by a unit, and then stands for none), else the doubles.
void decimals_of_x(double x, double xc, real &X, real &XC)
{
    long long units;
    if (do_decimal12_of_double(x, &units)) {
        do_precise_decimal(X.backend().data(), x, 0);
        XC = 1 - X;
    } else if (do_decimal12_of_double(xc, &units)) {
        do_precise_decimal(XC.backend().data(), xc, 0);
        X = 1 - XC;
    } else {
        X = x;
        XC = xc;
    }
}

real log_gamma(const real &x)
{
    real r;
    mpfr_lngamma(r.backend().data(), x.backend().data(), MPFR_RNDN);
    return r;
}

// The fraction of (x, p, q) as in do_beta_cf, to 2^-(bits-8) of itself;
// false where it does not converge within 10000 steps or meets a zero
// denominator.
bool fraction(const real &x, const real &p, const real &q, int bits, real &F)
{
    real X1 = 0, Y1 = 1, X2 = 1, Y2 = 1;
    const real tol = ldexp(real(1), -(bits - 8));
    for (int m = 0; m < 10000;) {
        const real previous = X2;
        const real d = -(p + m) * (p + q + m) * x / ((p + 2 * m) * (p + 2 * m + 1));
        X1 = d * X1 + X2;
        Y1 = d * Y1 + Y2;
        m++;
        const real e = m * (q - m) * x / ((p + 2 * m - 1) * (p + 2 * m));
        X2 = e * X2 + X1;
        Y2 = e * Y2 + Y1;
        if (Y2 == 0)
            return false;
        X1 = X1 / Y2;
        Y1 = Y1 / Y2;
        X2 = X2 / Y2;
        Y2 = 1;
        if (abs(X2 - previous) <= tol * abs(X2)) {
            F = X2;
            return true;
        }
    }
    return false;
}

}  // namespace

bool do_beta_complement_precise(double x, double xc, double p, double q, long double *lnValue,
                                long double *lnWhole)
{
    long double v = 0, w = 0;
    const bool ok = do_at_rising_precision(beta_precise_max_bits, [&](int bits) {
        real X, XC, P, Q, F;
        decimals_of_x(x, xc, X, XC);
        do_precise_decimal(P.backend().data(), p, 0);
        do_precise_decimal(Q.backend().data(), q, 0);
        if (!(X > 0 && XC > 0) || !fraction(XC, Q, P, bits, F) || !(F > 0))
            return -1.0;
        const real lnB = log_gamma(P) + log_gamma(Q) - log_gamma(P + Q);
        const real B = exp(lnB);
        const real mirrored = exp(Q * log(XC) + P * log(X) - log(Q)) * F;
        const real value = B - mirrored;
        if (!(value > 0))
            return -1.0;
        v = log(value).convert_to<long double>();
        w = lnB.convert_to<long double>();
        return (double)log2(B / value) + 8;
    });
    if (ok) {
        *lnValue = v;
        *lnWhole = w;
    }
    return ok;
}
