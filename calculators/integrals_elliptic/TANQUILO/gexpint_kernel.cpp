// The generalized exponential integral E(s,x)
//
// Formula: E(s,x) = integral over t >= 1 of exp(-x t) / t^s dt
// = x^(s-1) Gamma(1-s, x), for 0 <= x <= 1000 and -10 <= s <= 10.
//
// Method: s < 1 with a = 1 - s: for x < a + 1 the series of the lower
// incomplete gamma function gamma(a,x) and Gamma(a,x) = Gamma(a) - gamma(a,x)
// in logarithms (ln Gamma(a) from the shared log-gamma routine), where for
// a next to 0 Gamma(a) and gamma(a,x), both near 1/a, cancel: where the
// difference's error estimate (ln Gamma(a)'s 4e-15 and the rounding of both
// logarithms to doubles, magnified by Gamma(a) over the difference, some
// 3e-14 / a) exceeds 1e-11 of it, from s = 0.998 at x near 1 (0.9999 at
// x = 0.01), the same formula is
// taken again at a higher working precision (gexpint_precise.cpp, MPFR,
// from the decimals s and x stand for); for
// x >= a + 1 Legendre's continued fraction of Gamma(a,x), summed as the series
// of its convergent differences with denominators scaled by k!; the value
// goes to the formatter as log10 E. s = 1: E1(x) = -Ei(-x) by the family's
// power series below 13, its accelerated asymptotic sum above; the power
// series' terms alternate and grow to about e^x / x while E1 is about
// e^-x / x, so where its error bound (do_expint_series_error_bound) exceeds
// 1e-11 of the value, from x of about 6.5, it is summed again at a higher
// working precision (the family's expint_precise.cpp, MPFR, from the
// decimal x stands for). Integer s >= 2:
// for x >= 1 E(s,x) = e^-x times the continued-fraction sum with a = 1 - s
// (the upward recurrence E(k+1,x) = (e^-x - x E(k,x)) / k magnifies the
// error of E1 by about x^(s-1) / (s-1)! there); below 1 the recurrence from
// E1, where each step scales an error by x/k < 1. Other s > 1: the integral
// (e^-x / x) times the integral over u >= 0 of exp(-u) (x / (x + u))^s du, cut
// where u + s ln((x + u)/x) reaches 28 and taken by the trapezoid rule in
// three parts (200000, 100000 and 100000 intervals) that follow the factor
// (x / (x + u))^s down to 1/100 and 1e-5. The integrand is taken whole
// (a logarithm and an exponential) at the first point of each block of up
// to 64 points and carried to the others by exact identities, e^(-j h) from
// a table and (x + u_b + j h)^-s = (x + u_b)^-s (1 + t)^-s by the binomial
// series in t = j h / (x + u_b) <= 1/128: the integral is the point-by-point
// one to the rounding of the 80-bit arithmetic, some ten times faster.
// x = 0: 1/(s - 1) for s > 1, "+infinity" for s <= 1.
//
// Domain: 0 <= x <= 1000, -10 <= s <= 10.
//
// Accuracy: measured against mpmath (tests/programs/TANQUILO; some 10000
// random and grid points, dense at x = 2 - s, at s next to 1, at x = 1 and 13 for
// integer s and at small x for the quadrature), the readme's bounds: s < 1
// within 1e-10 relative (9.5e-11 measured at s = -3.771808, x = 0.0200377,
// where gamma(a,x), just below 1e-10 of Gamma(a), is left out; 3,199
// random decimals of s <= 0.99), from s = 0.999 on below x = 2 - s within
// 2e-11 (8.5e-12 measured at s = 0.9998145, x = 0.0225051, where the 80-bit
// difference is kept, over 6,834 decimals of nine characters, 1 - s from
// 1e-7 to 1e-3, and the grid of x = 0.01 to 1.99 in steps of 0.01 at
// s = 0.9999999 to 0.9995; the 80-bit difference alone was 2.5e-7 off at
// s = 0.9999999, x = 0.88), on the continued fraction's side 4.7e-11 (550
// decimals); integer s
// within 2e-10 (1.3e-10 measured), s = 1 below x = 13 within 2e-12
// (1.6e-12 measured at x = 5.9599914, just below where the series is summed
// again, over 22,001 decimals of up to nine characters: 18,000 random from
// 4 to 13, the 1,001 of 12.9 to 13 in steps of 0.0001 and 3,000 random from
// 1e-7; the 80-bit sum alone was 5.0e-9 off at x = 12.925592), integer s >= 2
// below x = 1, from E1 by the recurrence, within 1e-12 (6.8e-13 measured at
// s = 2, x = 0.8832848, over 6,000 random decimals of s = 2 to 10 and
// 1e-7 <= x < 1); non-integer s > 1
// within 1e-9 for x >= 0.01 (6.9e-10 measured), 1e-6 for 1e-5 <= x < 0.01
// (7.6e-7 at x = 1e-5, s next to 1), and below x = 1e-5 2e-5 for s < 3
// (1.56e-5 at x = 1e-7, s = 1.46: the quadrature's first part cannot follow
// a factor (x / (x + u))^s that falls within 1e-7), 1e-8 for s >= 3
// (6.1e-9). The blocks against the integrand point by point: at most
// 7e-19 relative apart at 1200 random points of 1 < s < 10,
// 1e-7 < x < 1000, the printed text the same at all of them.
#include "gexpint_kernel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "expint_precise.h"
#include "expint_series.h"
#include "format.h"
#include "gamma_routines.h"
#include "gexpint_precise.h"
#include "numeric.h"
#include "quadrature.h"
#include "result_output.h"

namespace {

const long double kTolerance = 1e-11;
constexpr int kMaxTerms = 9999;
// A series of E1 not settled within 1999 terms fails: the term index
// reaching 2000 is the failure.
constexpr int kE1SeriesCap = 2000;
// The relative error the power series of E1 stays within before it is
// summed again at a higher working precision.
const long double kE1SeriesBound = 1e-11;
// The relative error Gamma(a) - gamma(a,x) stays within before it is taken
// again at a higher working precision, and the absolute error of
// do_log_gamma next to a = 0 that enters it.
const long double kGammaDifferenceBound = 1e-11;
const long double kLogGammaError = 4e-15;

double log10_e() { return std::log10(std::exp(1.0)); }

// y = -x at the working precision, from the decimal x stands for (the typed
// x or the tabulation row's).
void e1_argument(mpfr_ptr y, double x)
{
    do_precise_decimal(y, x, 0);
    mpfr_neg(y, y, MPFR_RNDN);
}

// The quadrature's integrand f(u) = exp(s ln(X / (X + u)) - u) at the points
// u = start + i h of one part of the trapezoid rule, in blocks of
// neighbouring points. The first point b of a block is evaluated as it
// stands (the shell's logarithm and exponential); a point b + j of the block
// is f(u_b) e^(-j h) (1 + t)^-s with t = j h / (X + u_b) (the same value in
// exact arithmetic), from a table of e^(-j h), j < kBlock, and the binomial
// series (1 + t)^-s = sum of c_n t^n, c_0 = 1, c_n = c_(n-1) (-s - n + 1) / n.
// A block ends before t would pass kMaxT: there, for s <= 10, the series
// alternates with falling terms, and the first term left out,
// |c_13| t^13 <= C(22, 9) 2^-91 < 3e-22, is far below the rounding of the
// 80-bit products. Where one step h is already more than kMaxT (X + u_b),
// every point is a block of its own.
class quadrature_points {
public:
    quadrature_points(double s, long double X, double start, long double h)
        : s_(s), X_(X), start_(start), h_(h)
    {
        for (int j = 0; j < kBlock; j++)
            e_jh_[j] = do_exp_ext(-(j * h));
        c_[0] = 1;
        for (int n = 1; n <= kTerms; n++)
            c_[n] = c_[n - 1] * (-s - n + 1) / n;
    }

    long double operator()(int i)
    {
        const int j = i - base_;
        if (j < 0 || j >= length_) {
            start_block(i);
            return f_base_;
        }
        if (j == 0)
            return f_base_;
        const long double t = j * t_step_;
        long double g = c_[terms_];
        for (int n = terms_ - 1; n >= 0; n--)
            g = g * t + c_[n];
        return f_base_ * e_jh_[j] * g;
    }

private:
    static constexpr int kBlock = 64;
    static constexpr int kTerms = 12;
    static constexpr long double kMaxT = 1.0L / 128;

    void start_block(int i)
    {
        const long double u = start_ + i * h_;
        base_ = i;
        f_base_ = do_exp_ext(s_ * do_log_ext(X_ / (X_ + u)) - u);
        t_step_ = h_ / (X_ + u);
        // The block's points b + j, j < length_, all have t = j t_step_ <= kMaxT.
        length_ = kBlock;
        if ((kBlock - 1) * t_step_ > kMaxT)
            length_ = (int)(kMaxT / t_step_) + 1;
        // The series up to the power N whose next term is below 1e-21 at the
        // block's largest t (at most kTerms, by the bound above).
        const long double T = (length_ - 1) * t_step_;
        long double term = T;
        terms_ = 0;
        while (terms_ < kTerms && do_fabs_ext(c_[terms_ + 1]) * term >= 1e-21) {
            terms_++;
            term = term * T;
        }
    }

    double s_;
    long double X_;
    double start_;
    long double h_;
    long double e_jh_[kBlock];
    long double c_[kTerms + 1];
    int base_ = 0, length_ = 0, terms_ = 0;
    long double f_base_ = 0, t_step_ = 0;
};

}  // namespace

long double do_e1_series(double x, int *iCalcError)
{
    int failed = 0;
    const long double S = do_expint_series(-(long double)x, kE1SeriesCap, &failed);
    if (failed) {
        *iCalcError = GEXPINT_ERROR;
        return S;
    }
    // The terms alternate and grow to about e^x / x while Ei(-x) falls to
    // about e^-x / x: where the 80-bit sum's error bound exceeds 1e-11 of
    // the value (from x of about 6.5), the same series again at a higher
    // working precision, from the decimal x stands for.
    long double precise;
    if (do_expint_series_error_bound(-(long double)x) > kE1SeriesBound * do_fabs_ext(S)
        && do_expint_series_precise(x, e1_argument, &precise))
        return precise;
    return S;
}

long double do_e1_asymptotic(double x, int *iCalcError)
{
    int failed = 0;
    const long double A = do_expint_asymptotic(-(long double)x, &failed);
    if (failed)
        *iCalcError = GEXPINT_ERROR;
    return A;
}

long double do_gexpint_cf_sum(double a, double x, int *iCalcError)
{
    long double D0 = 1;
    long double D1 = x + 1 - a;
    long double c = 1;
    long double sum = 1 / D1;
    for (int k = 2; k <= kMaxTerms; k++) {
        const long double D2 = ((k - 1 - a) * (D1 - D0) + (k + x) * D1) / k;
        c = c * (k - 1 - a) / k;
        const long double old = sum;
        sum = sum + c / (D1 * D2);
        if (do_fabs_ext(sum - old) <= kTolerance)
            return sum;
        D0 = D1;
        D1 = D2;
    }
    *iCalcError = GEXPINT_ERROR;
    return 0;
}

double do_gexpint_gamma(double s, double x, int *iCalcError)
{
    if (x == 0) {
        *iCalcError = GEXPINT_INFINITY;
        return 0;
    }
    const long double M = log10_e();
    if (s == 0)
        return (double)((-(long double)x - do_log_ext(x)) * M);
    const double a = 1 - s;
    if (x < a + 1) {
        // gamma(a,x) = e^-x x^a sum x^k / (a (a+1) ... (a+k)).
        long double term = 1 / (long double)a;
        long double sum = term;
        bool settled = false;
        for (int k = 1; k <= kMaxTerms; k++) {
            term = term * x / (k + a);
            const long double old = sum;
            sum = sum + term;
            if (do_fabs_ext(sum - old) <= kTolerance) {
                settled = true;
                break;
            }
        }
        if (!settled) {
            *iCalcError = GEXPINT_ERROR;
            return 0;
        }
        const double lg = (double)do_log_gamma(a);
        const double lgamma_lower = (double)((do_log_ext(sum) - x) + a * std::log(x));
        if (lg <= lgamma_lower) {
            *iCalcError = GEXPINT_ERROR;
            return 0;
        }
        if (lg - lgamma_lower > 10 * std::log(10.0))
            return (double)((lg - a * do_log_ext(x)) * M);
        const long double G = do_exp_ext(lg), g = do_exp_ext(lgamma_lower);
        // Gamma(a) and gamma(a,x) both near 1/a cancel as s nears 1: where
        // the error this difference carries, from ln Gamma(a) (some 4e-15)
        // and from rounding both logarithms to doubles, exceeds 1e-11 of it
        // (from s = 0.998 at x near 1), the same formula again at a higher working
        // precision, from the decimals s and x stand for.
        double precise;
        if ((kLogGammaError + std::ldexp(std::fabs(lg) + std::fabs(lgamma_lower), -53)) * G
                > kGammaDifferenceBound * (G - g)
            && do_gexpint_gamma_precise(s, x, &precise))
            return precise;
        return (double)((do_log_ext(G - g) - a * do_log_ext(x)) * M);
    }
    const long double sum = do_gexpint_cf_sum(a, x, iCalcError);
    if (*iCalcError)
        return 0;
    const long double lg = do_log_gamma(a);
    const double lgamma_upper = (double)((do_log_ext(sum) - x) + a * std::log(x));
    if (lg <= lgamma_upper) {
        *iCalcError = GEXPINT_ERROR;
        return 0;
    }
    return (double)((lgamma_upper - a * do_log_ext(x)) * M);
}

long double do_expint_n(int n, double x, int *iCalcError)
{
    if (n >= 2 && x >= 1) {
        const long double sum = do_gexpint_cf_sum(1 - n, x, iCalcError);
        if (*iCalcError)
            return 0;
        return do_exp_ext(-(long double)x) * sum;
    }
    long double E;
    if (x < 13)
        E = -do_e1_series(x, iCalcError);
    else
        E = do_exp_ext(-(long double)x) * do_e1_asymptotic(x, iCalcError) / x;
    if (*iCalcError)
        return 0;
    for (int k = 1; k <= n - 1; k++)
        E = (do_exp_ext(-(long double)x) - x * E) / k;
    return E;
}

double do_gexpint_cutoff(double s, double x, double T)
{
    double u = 0, prev = 0, step = 1;
    for (int i = 0; i < 1000000; i++) {
        if (u + s * std::log((u + x) / x) < T) {
            prev = u;
            u = u + step;
        } else {
            step = step * 0.1;
            u = prev + step;
        }
        if (step <= 1e-8)
            return u;
    }
    return -1;
}

long double do_gexpint_quadrature(double s, double x, int *iCalcError)
{
    const double U = do_gexpint_cutoff(s, x, 28);
    if (U == -1) {
        *iCalcError = GEXPINT_ERROR;
        return 0;
    }
    const double m = std::fmin(0.01 * U, x * (std::pow(100.0, 1 / s) - 1));
    const double l = std::fmin(0.1 * U, x * (std::pow(100000.0, 1 / s) - 1));
    const long double X = x;
    auto part = [&](double start, double end, int n) {
        const long double h = ((long double)end - start) / n;
        quadrature_points f{s, X, start, h};
        return do_trapezoid(n, h, f);
    };
    const long double I = part(0, m, 200000) + part(m, l, 100000) + part(l, U, 100000);
    return I * do_exp_ext(-(do_log_ext(X) + X));
}

long double do_gexpint_integral(double s, double x, int *iCalcError)
{
    if (x == 0) {
        if (s > 1)
            return 1 / ((long double)s - 1);
        *iCalcError = GEXPINT_INFINITY;
        return 0;
    }
    if (std::floor(s) == s)
        return do_expint_n((int)s, x, iCalcError);
    return do_gexpint_quadrature(s, x, iCalcError);
}

// The status word of a failed evaluation.
static const char *status_word(int iCalcError)
{
    if (iCalcError == GEXPINT_OK)
        return nullptr;
    return iCalcError == GEXPINT_INFINITY ? "+infinity" : SZ_ERROR;
}

void do_calc_gexpint(double s, double x)
{
    int iCalcError = GEXPINT_OK;
    if (s < 1) {
        const double R = do_gexpint_gamma(s, x, &iCalcError);
        if (iCalcError == GEXPINT_OK)
            do_make_szResult_string_signed(R, 0);
        else
            std::strcpy(szResult, status_word(iCalcError));
        return;
    }
    const long double E = do_gexpint_integral(s, x, &iCalcError);
    do_write_result(szResult, status_word(iCalcError), E, LOG10_EXT_TIMES_LOG10E);
}
