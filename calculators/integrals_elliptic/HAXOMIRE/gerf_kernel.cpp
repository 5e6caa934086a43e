// The generalized error function Gerf(s;x) and its complement Gerfc(s;x)
//
// Formula: Gerf(s;x) = (1/Gamma(1+1/s)) integral over [0, x] of exp(-t^s) dt
// = P(1/s, x^s), Gerfc(s;x) = 1 - Gerf(s;x) = Q(1/s, x^s), the regularised
// incomplete gamma functions.
//
// Method: x = 0 and s = 1 in closed form (Gerf(1;x) = 1 - e^-x, Gerfc(1;x) =
// e^-x). Otherwise, with z = x^s: for z <= 4.5 (x <= 4.5^(1/s)) the trapezoid
// rule of 10000 intervals on [0, x] divided by Gamma(1+1/s) gives Gerf, and
// 1 - Gerf gives Gerfc; above it Legendre's continued fraction of
// Gamma(1/s, z) = exp(-z) x F, F by the forward three-term recurrences
// normalised after every term (tolerance 1e-10 on F, 9998 terms), gives
// ln Gerfc = ln(F x / s) - z - ln Gamma(1+1/s) and Gerf = 1 - Gerfc. Gerf is
// exactly 1 from z >= 23 on; Gerfc is below 1E-10000 from z >= 25000 on and
// wherever its logarithm reaches -10000 ln 10. The natural logarithm of the
// value goes to the formatter as L log10(e).
//
// Domain: 1 <= s <= 5, 0 <= x <= 100.
//
// Accuracy, relative, beyond the rounding of the seventh digit: measured
// against mpmath's regularised incomplete gamma functions at the decimals
// typed (tests/programs/HAXOMIRE; random points over the whole range, and a
// search that maximizes the error over a grid of 57,000 points and from its
// largest errors on, around z = 4.5, z = 23, z = 25000, the stop test and
// the ends of the limits): Gerf within 2.2e-8 (1.69e-8 measured, the
// trapezoid's h^2/12 error at s = 1.0000001, x = 4.4999993; the continued
// fraction's part of Gerf = 1 - Gerfc is far smaller); Gerfc within 1e-9
// from the continued fraction (3.09e-10 measured, at s = 4.9945474,
// x = 1.845367, the most the stop test leaves); Gerfc = 1 - Gerf from the
// trapezoid loses digits as Gerfc shrinks towards z = 4.5: within 2e-6 for
// s below 1.2 (1.50e-6 measured at s = 1.0000001, x = 4.4999993, the same
// error over Gerfc = e^-4.5) and 6.5e-7 from s = 1.2 on (4.86e-7 measured
// at s = 5, x = 1.35096).
#include "gerf_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "numeric.h"
#include "quadrature.h"

namespace {

constexpr int kIntervals = 10000;
const long double kTolerance = 1e-10;
constexpr int kMaxTerms = 9998;

double log10_e() { return std::log10(std::exp(1.0)); }

// Gerf(s;x) by the trapezoid rule (z <= 4.5).
long double do_gerf_quadrature(double x, double s)
{
    const long double h = (long double)x / kIntervals;
    const long double S = do_trapezoid(kIntervals, h, [&](int i) -> long double {
        if (i == 0)
            return 1;
        return do_exp_ext(-(long double)std::pow((double)(i * h), s));
    });
    return S / do_exp_ext(do_log_gamma((s + 1) / s));
}

}  // namespace

long double do_gamma_upper_cf(double x, double s)
{
    const long double a = 1 / (long double)s;
    const long double z = std::pow(x, s);
    long double A2 = 1, A1 = 0;  // A_(i-2), A_(i-1)
    long double B2 = 0, B1 = 1;
    long double previous = 0;
    for (int i = 1; i <= kMaxTerms; i++) {
        const long double ai = i == 1 ? 1 : (i % 2 == 0 ? (long double)(i / 2) - a : (long double)((i - 1) / 2));
        const long double bi = i % 2 == 1 ? z : 1;
        const long double A = bi * A1 + ai * A2;
        const long double B = bi * B1 + ai * B2;
        if (B == 0)
            return 0;
        A2 = A1 / B;
        A1 = A / B;
        B2 = B1 / B;
        B1 = 1;
        if (do_fabs_ext(A1 - previous) <= kTolerance)
            return A1;
        previous = A1;
    }
    return 0;
}

long double do_log_gerf(double x, double s, int bGerfc, int *iCalcError)
{
    if (x <= std::pow(4.5, 1 / s)) {
        const long double G = do_gerf_quadrature(x, s);
        const long double v = bGerfc ? 1 - G : G;
        if (v > 0)
            return do_log_ext(v);
        *iCalcError = GERF_ERROR;
        return 0;
    }
    const long double z = std::pow(x, s);
    if (!bGerfc && z >= 23)
        return 0;
    if (bGerfc && z >= 25000) {
        *iCalcError = GERF_TINY;
        return 0;
    }
    const long double F = do_gamma_upper_cf(x, s);
    if (F <= 0) {
        *iCalcError = GERF_ERROR;
        return 0;
    }
    const long double g = do_log_gamma((s + 1) / s);
    if (!bGerfc) {
        const long double w = ((long double)x / s) * F / do_exp_ext(z) / do_exp_ext(g);
        const long double v = 1 - w;
        if (v <= 0) {
            *iCalcError = GERF_ERROR;
            return 0;
        }
        const long double L = do_log_ext(v);
        if (L >= 0) {
            *iCalcError = GERF_ERROR;
            return 0;
        }
        return L;
    }
    const long double L = do_log_ext(F * x / s) - z - g;
    if (L >= 0) {
        *iCalcError = GERF_ERROR;
        return 0;
    }
    if (L <= -10000 * do_log_ext(10)) {
        *iCalcError = GERF_TINY;
        return 0;
    }
    return L;
}

void do_calc_gerf(double x, double s, int bGerfc)
{
    int iCalcError = GERF_OK;
    if (x == 0) {
        do_make_szResult_string_mant_exp(bGerfc ? 1 : 0, 0);
        return;
    }
    long double L;
    if (s == 1)
        L = bGerfc ? -(long double)x : do_log_ext(1 - do_exp_ext(-(long double)x));
    else
        L = do_log_gerf(x, s, bGerfc, &iCalcError);
    if (iCalcError == GERF_ERROR) {
        do_copy_exact_text(SZ_ERROR, SZ_ERROR);
        return;
    }
    if (iCalcError == GERF_TINY) {
        do_copy_exact_text(SZ_ANS_LE_1E_10000, SZ_ANS_LE_1E_10000);
        return;
    }
    if (L == 0) {
        do_make_szResult_string_mant_exp(1, 0);
        return;
    }
    do_make_szResult_string((double)(L * log10_e()));
}
