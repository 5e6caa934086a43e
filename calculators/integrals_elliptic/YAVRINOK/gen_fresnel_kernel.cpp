// The generalized Fresnel integrals
//
// Formula: As(x) = integral of sin(pi t^p / 2) dt and
// Ac(x) = integral of cos(pi t^p / 2) dt over [0, x], p = s (ordinary
// mode) or p = 1/s (the 1/s mode). With u = pi t^p / 2, d = pi x^p / 2 and
// e = 1/p both are e (2/pi)^e J(e, d), J the integral of u^(e-1) sin u or
// cos u over [0, d].
//
// Method, in 80 bits (do_log_ext, do_exp_ext; ln Gamma from the gamma
// family; the library's sin, cos, floor, acos and log10 on doubles):
// s = 1 the closed forms 2 sin^2(pi x / 4) 2/pi (= (1 - cos(pi x / 2)) 2/pi
// without its cancellation) and 2/pi sin(pi x / 2) in double, each of x's
// distance to the nearest multiple of 4 or of 2, taken from the decimal x
// stands for (typed, or a tabulation row's, up to twelve places). Ordinary
// mode: J by its power series below d = 16
// (sum (-1)^i d^(2i) / ((2i)! (2i + e)), times d^e, or with one more power
// of d for the sine), stopping at a term below 1e-10 of the sum; from 16 on
// J = Gamma(e) sin or cos(pi e / 2) minus the asymptotic tail
// d^(e-2) (d cos d A + (1 - e) sin d B) (sine) with A and B the even and odd
// series in 1/d^2, each ending at 1e-10 of its sum or where its terms begin
// to grow. 1/s mode (p = 1/s, e = s = a + 1): repeated integration by parts
// of the integral of u^a sin u or cos u over [0, h], h = pi x^(1/s) / 2: the
// boundary terms in h^a, a h^(a-1), ..., plus n! for a whole s, or the
// falling product a (a-1) ... (1/2) times J(1/2, h) for a half-integral s.
// Each part keeps an estimate of its own error: the 80-bit rounding of the
// power series times its largest term, and the next term it leaves out,
// over its sum; the double Gamma
// factor, the double sine and cosine of d (rounded to a double) times the
// parts of the tail they multiply, and the tail's last term (its
// truncation), over H - T; the double sine and cosine of h times the
// boundary terms, the constant and J's own error, over the sum of the
// integration by parts; and x rounded to a double. Where that passes 5e-11
// of the value (next to the near-zeros of s just above 1, where H and T or
// the power series' terms nearly cancel; next to the zeros of the 1/s mode
// and at its small x, where the integration by parts cancels; just above
// d = 16, where the tail ends as its terms begin to grow) the same formulas
// are computed again at a higher working precision from the decimals s and
// x typed (gen_fresnel_precise.cpp), which also gives exactly 0 where the
// integral is (exponent 1/2, x = 16, 64, 144, ...).
// Each value goes to the formatter as do_log_ext |v| times log10 e with its
// sign (the library's log for s = 1). A series past 1000 terms is
// "NOT CONVERGED", a tail term beyond e^4500 "ERROR".
//
// Domain: 0 <= x <= 1000, 1 <= s <= 5; in the 1/s mode 2s a whole number.
//
// Accuracy, measured against an independent reference over the whole input
// ranges: the seven digits are right to within 2e-10 relative beyond the
// rounding of the seventh digit (mpmath, tests/programs/YAVRINOK, whose
// tables hold the program to it; the values themselves within 6.2e-11 over
// 78,000 of them, random over the whole ranges and dense at d = 16, just
// above 1 in s next to the even x, next to the zeros of the 1/s mode and at
// its small x; the worst, s = 1.0000002, x = 838.00955, Ac, is an 80-bit
// tail whose estimate stayed below 5e-11). The exact zeros are 0. s = 1:
// As and Ac within 1e-14 relative for every x > 0, the formatter's double
// logarithm included (measured 8.6e-15 over 60,000 decimals of up to
// twelve places, two thirds of them within 1e-3 of an even x; exactly 0 at
// the multiples of 4 and the even x).
#include "gen_fresnel_kernel.h"

#include <cmath>

#include "format.h"
#include "gamma_routines.h"
#include "gen_fresnel_precise.h"
#include "input.h"
#include "numeric.h"
#include "result_output.h"

namespace {

const long double kTolerance = 1e-10;
const double kHalfPiDouble = 1.5707963267948966;
const long double kHalfPi = 1.5707963267948966;
const long double kTwoOverPi = 0.6366197723675814;
constexpr int kTermLimit = 1000;
const long double kLogGuard = 4500;
// The 80-bit value's own error estimate, relative, beyond which it is
// computed again at a higher working precision (gen_fresnel_precise.cpp).
const long double kPreciseBound = 5e-11;
// Units of the last place: of a double (2^-52), of the 80-bit format
// (2^-63), and of the double Gamma factor of the tail (2^-46, ln Gamma and
// exp of a double argument).
const long double kDoubleUnit = 0x1p-52L;
const long double kExtUnit = 0x1p-63L;
const long double kGammaUnit = 0x1p-46L;

double trig(gen_fresnel_kind kind, double v) { return kind == GF_SINE ? std::sin(v) : std::cos(v); }

// One series of the tail: 1 + the terms g ((i - 1) - e) (i - e) times the
// previous, i = first, first + 2, ...; false with *iCalcError set when it
// fails. *truncation is the size of the last term reached, the bound of
// what the sum leaves out (0 where the terms end at 0 or underflow).
bool tail_series(long double e, long double g, int first, long double &sum, int *iCalcError,
                 long double *truncation)
{
    sum = 1;
    long double term = 1;
    *truncation = 0;
    for (int i = first;;) {
        const long double previous = term;
        term = g * ((i - 1) - e) * (i - e) * term;
        if (term != 0) {
            const long double L = do_log_ext(do_fabs_ext(term));
            if (L > kLogGuard) {
                *iCalcError = GF_ERROR;
                return false;
            }
            if (L < -kLogGuard)
                return true;
        }
        *truncation = do_fabs_ext(term);
        if (do_fabs_ext(previous) < do_fabs_ext(term))
            return true;
        sum = sum + term;
        if (do_fabs_ext(term) < do_fabs_ext(sum) * kTolerance)
            return true;
        i = i + 2;
        if (i >= kTermLimit) {
            *iCalcError = GF_NOT_CONVERGED;
            return false;
        }
    }
}

// x less the nearest multiple n p of the period p at or below x + p/2, a
// value in [-p/2, p/2), with n, for the sine of pi x / 4 or pi x / 2
// without the rounding of a large argument. Next to a multiple the value is
// as small as that difference, and the difference is taken from the decimal
// x stands for: a typed x, or a tabulation row of typed limits, is the
// double nearest to a decimal of at most twelve places, whose difference
// from the multiple is an exact count of units of 1e-12 (below 4e12, exact
// in a double), rounded once. Any other x is taken as it is, by fmod, which
// is exact.
double offset_from_multiple(double x, int period, long long *n)
{
    long long units;
    if (do_decimal12_of_double(x, &units)) {
        const long long whole = period * 1000000000000LL;
        long long rest = units % whole;
        if (2 * rest >= whole)
            rest = rest - whole;
        *n = (units - rest) / whole;
        return static_cast<double>(rest) / 1e12;
    }
    double r = std::fmod(x, (double)period);
    if (2 * r >= period)
        r = r - period;
    *n = std::llround((x - r) / period);
    return r;
}

void write_value(char *buffer, int iCalcError, long double v)
{
    const char *status = iCalcError == GF_OK ? nullptr : iCalcError == GF_NOT_CONVERGED ? SZ_NOT_CONVERGED : SZ_ERROR;
    do_write_result(buffer, status, v, LOG10_EXT_TIMES_LOG10E);
}

}  // namespace

long double do_log_falling_product(long double v, int count)
{
    long double L = do_log_ext(v);
    for (int i = 1; i <= count; i++)
        L = L + do_log_ext(v - i);
    return L;
}

namespace {

// The tail with *error, the size of what its double sine and cosine (of d
// rounded to a double) and the truncation of its series leave wrong.
long double tail_estimated(long double e, long double d, gen_fresnel_kind kind, int *iCalcError,
                           long double *error)
{
    const long double g = -1 / (d * d);
    const double cd = std::cos(static_cast<double>(d)), sd = std::sin(static_cast<double>(d));
    long double A, B, truncA, truncB;
    if (!tail_series(e, g, 2, A, iCalcError, &truncA) || !tail_series(e, g, 3, B, iCalcError, &truncB))
        return 0;
    const long double w = do_exp_ext(do_log_ext(d) * (e - 2));
    const long double T =
        kind == GF_SINE ? w * (d * cd * A + (1 - e) * sd * B) : -w * (d * sd * A - (1 - e) * cd * B);
    // The sine and cosine of d err by d units of the double's last place,
    // times the parts they multiply, whatever T they leave.
    *error = w * ((d * do_fabs_ext(A) + do_fabs_ext((1 - e) * B)) * (1 + d) * kDoubleUnit + d * truncA +
                  do_fabs_ext(1 - e) * truncB);
    return T;
}

// J with *error, the estimate of its own error, absolute: the 80-bit
// rounding of the power series, magnified by its largest term against the
// sum, and its next term; beyond 16 the double Gamma factor and the tail's error, against
// H - T.
long double j_estimated(long double e, long double d, gen_fresnel_kind kind, int *iCalcError, long double *error)
{
    if (d >= 16) {
        const long double H =
            do_exp_ext(do_log_gamma(static_cast<double>(e))) * trig(kind, static_cast<double>(e * kHalfPiDouble));
        long double tailError = 0;
        const long double T = tail_estimated(e, d, kind, iCalcError, &tailError);
        if (*iCalcError != GF_OK)
            return 0;
        *error = do_fabs_ext(H) * kGammaUnit + tailError;
        return H - T;
    }
    const bool sine = kind == GF_SINE;
    long double sum = 1 / (sine ? e + 1 : e);
    long double term = 1;
    long double largest = do_fabs_ext(sum);
    int count = 1;
    for (int i = 1;;) {
        const long double o = sine ? 2 * i + 1 : 2 * i;
        term = (-(d * d)) / ((o - 1) * o) * term;
        sum = sum + term / (o + e);
        largest = std::fmax(largest, do_fabs_ext(term / (o + e)));
        count = count + 1;
        if (do_fabs_ext(term) < do_fabs_ext(sum) * kTolerance)
            break;
        i = i + 1;
        if (i >= kTermLimit) {
            *iCalcError = GF_NOT_CONVERGED;
            return 0;
        }
    }
    long double q = do_exp_ext(do_log_ext(d) * e);
    if (sine)
        q = q * d;
    // What the sum leaves out is below its next term, the terms having
    // fallen by then.
    const long double o = sine ? 2 * count - 1 : 2 * count - 2;
    const long double next = do_fabs_ext(term) * (d * d) / ((o + 1) * (o + 2)) / (o + 2 + e);
    *error = q * ((count + 4) * largest * kExtUnit + next);
    return q * sum;
}

// The integral with the estimate of its relative error: J's own, and what
// x rounded to a double moves it (d by p units of the double's last place,
// J by d^e f(d) times that).
long double integral_estimated(long double p, double x, gen_fresnel_kind kind, int *iCalcError, long double *rel)
{
    *rel = 0;
    if (x == 0)
        return 0;
    const long double e = 1 / p;
    const long double d = do_exp_ext(do_log_ext(x) * p) * kHalfPi;
    long double error = 0;
    const long double J = j_estimated(e, d, kind, iCalcError, &error);
    if (*iCalcError != GF_OK)
        return 0;
    error = error + p * do_exp_ext(do_log_ext(d) * e) * kDoubleUnit;
    *rel = J == 0 ? HUGE_VALL : error / do_fabs_ext(J);
    return e * J * do_exp_ext(e * do_log_ext(kTwoOverPi));
}

}  // namespace

long double do_gen_fresnel_tail(long double e, long double d, gen_fresnel_kind kind, int *iCalcError)
{
    long double error = 0;
    return tail_estimated(e, d, kind, iCalcError, &error);
}

long double do_gen_fresnel_j(long double e, long double d, gen_fresnel_kind kind, int *iCalcError)
{
    long double error = 0;
    return j_estimated(e, d, kind, iCalcError, &error);
}

long double do_gen_fresnel_integral(long double p, double x, gen_fresnel_kind kind, int *iCalcError)
{
    long double rel = 0;
    return integral_estimated(p, x, kind, iCalcError, &rel);
}

gen_fresnel_values do_gen_fresnel_general_values(double s, double x)
{
    gen_fresnel_values r{0, 0, GF_OK, GF_OK};
    long double rel = 0, v = 0;
    r.as = integral_estimated(s, x, GF_SINE, &r.iErrorAs, &rel);
    if (r.iErrorAs == GF_OK && rel > kPreciseBound && do_gen_fresnel_integral_precise(s, x, GF_SINE, &v))
        r.as = v;
    r.ac = integral_estimated(s, x, GF_COSINE, &r.iErrorAc, &rel);
    if (r.iErrorAc == GF_OK && rel > kPreciseBound && do_gen_fresnel_integral_precise(s, x, GF_COSINE, &v))
        r.ac = v;
    return r;
}

gen_fresnel_values do_gen_fresnel_reciprocal_values(double s, double x)
{
    gen_fresnel_values r{0, 0, GF_OK, GF_OK};
    if (x == 0)
        return r;
    int iCalcError = GF_OK;
    const long double a = static_cast<long double>(s) - 1;
    const int n = static_cast<int>(std::floor(static_cast<double>(a + 1e-10L)));
    const long double h = do_exp_ext(do_log_ext(x) / (a + 1)) * kHalfPi;
    const long double lh = do_log_ext(h);

    // The boundary terms of the integration by parts, and the sum of their
    // sizes.
    long double P = do_exp_ext(a * lh);
    long double Q = n >= 1 ? a * do_exp_ext((a - 1) * lh) : 0;
    long double p = P, q = Q;
    long double size = do_fabs_ext(P) + do_fabs_ext(Q);
    for (int i = 0; i < n; i += 2) {
        if (i + 2 <= n) {
            p = p * (-(a - i)) * (a - i - 1) / (h * h);
            P = P + p;
            size = size + do_fabs_ext(p);
        }
        if (i + 3 <= n) {
            q = q * (-(a - i - 1)) * (a - i - 2) / (h * h);
            Q = Q + q;
            size = size + do_fabs_ext(q);
        }
    }
    const double sh = std::sin(static_cast<double>(h)), ch = std::cos(static_cast<double>(h));
    long double S = Q * sh - P * ch;
    long double C = Q * ch + P * sh;
    // The error of S and C, absolute: the double sine and cosine of h
    // rounded to a double, times the parts; x rounded to a double, which
    // moves h by a unit of the double's last place and each integral by
    // h^(a+1) times that; the constant; J's own error in the half-integral
    // case.
    long double error = (size * (1 + h) + do_exp_ext((a + 1) * lh)) * kDoubleUnit;

    if (a == n) {
        // A whole s: the last integration leaves n!.
        const long double F = do_exp_ext(do_log_falling_product(a, n - 1));
        if (n % 2 == 0)
            S = (n / 2) % 2 == 0 ? S + F : S - F;
        else
            C = ((n - 1) / 2) % 2 == 0 ? C - F : C + F;
        error = error + F * kExtUnit * 8;
    } else {
        // A half-integral s: the last integral is J(1/2, h).
        const long double F = do_exp_ext(do_log_falling_product(a, n));
        const long double c = a - n;
        long double errorRc = 0, errorRs = 0;
        const long double Rc = j_estimated(c, h, GF_COSINE, &iCalcError, &errorRc);
        long double Rs = 0;
        if (iCalcError == GF_OK)
            Rs = j_estimated(c, h, GF_SINE, &iCalcError, &errorRs);
        if (iCalcError == GF_OK) {
            const int k1 = (n + 1) / 2, k2 = n / 2;
            const long double Rfirst = n % 2 == 0 ? Rc : Rs;
            const long double Rsecond = n % 2 == 0 ? Rs : Rc;
            S = k1 % 2 == 0 ? S + F * Rfirst : S - F * Rfirst;
            C = k2 % 2 == 0 ? C - F * Rsecond : C + F * Rsecond;
        }
        error = error + F * (errorRc + errorRs + (do_fabs_ext(Rc) + do_fabs_ext(Rs)) * kExtUnit * 8);
    }
    r.iErrorAs = r.iErrorAc = iCalcError;
    if (iCalcError == GF_OK) {
        const long double K = do_exp_ext((a + 1) * do_log_ext(kTwoOverPi));
        r.as = S * (a + 1) * K;
        r.ac = C * (a + 1) * K;
        // Where the estimate passes the bound of either, both again at a
        // higher working precision.
        long double as = 0, ac = 0;
        if ((error > kPreciseBound * do_fabs_ext(S) || error > kPreciseBound * do_fabs_ext(C)) &&
            do_gen_fresnel_reciprocal_precise(s, x, &as, &ac)) {
            r.as = as;
            r.ac = ac;
        }
    }
    return r;
}

void do_gen_fresnel_general(double s, double x, char *szAs, char *szAc)
{
    const gen_fresnel_values v = do_gen_fresnel_general_values(s, x);
    write_value(szAs, v.iErrorAs, v.as);
    write_value(szAc, v.iErrorAc, v.ac);
}

void do_gen_fresnel_reciprocal(double s, double x, char *szAs, char *szAc)
{
    const gen_fresnel_values v = do_gen_fresnel_reciprocal_values(s, x);
    write_value(szAs, v.iErrorAs, v.as);
    write_value(szAc, v.iErrorAc, v.ac);
}

void do_calc_gen_fresnel(double s, double x, int bReciprocalMode, char *szAs, char *szAc)
{
    if (s == 1) {
        const double pi = std::acos(-1.0);
        // 1 - cos(pi x / 2) written as 2 sin^2(pi x / 4), which keeps its
        // digits where the value is small: next to x = 0 and to every other
        // multiple of 4; sin(pi x / 2) as (-1)^n sin(pi q / 2) with x = 2n + q,
        // for the same reason next to every even x, where it is 0.
        long long n;
        const double r = offset_from_multiple(x, 4, &n);
        const double h = std::sin(pi * r * 0.25);
        const double as = 2 * h * h * (2 / pi);
        const double q = offset_from_multiple(x, 2, &n);
        const double ac = (n % 2 != 0 ? -1 : 1) * (2 / pi) * std::sin(pi * q * 0.5);
        do_write_result(szAs, nullptr, as, LOG10_LIB_TIMES_LOG10E);
        do_write_result(szAc, nullptr, ac, LOG10_LIB_TIMES_LOG10E);
        return;
    }
    if (bReciprocalMode)
        do_gen_fresnel_reciprocal(s, x, szAs, szAc);
    else
        do_gen_fresnel_general(s, x, szAs, szAc);
}
