// The Fresnel integrals
//
// Formula: As(x) = integral of sin(pi t^2 / 2) dt and
// Ac(x) = integral of cos(pi t^2 / 2) dt over [0, x].
//
// Method, in doubles with the library's sin, cos, sqrt, floor, ceil, log,
// exp and log10, pi the double 3.141592653589793:
// series mode below x = 3.9, the power series in z = pi x^2 / 2,
// As = x sum (-1)^m z^(2m+1) / ((2m+1)! (4m+3)) and
// Ac = x sum (-1)^m z^(2m) / ((2m)! (4m+1)), ended once the term added to
// Ac is below 1e-10. The sum's rounding, about its largest term times the
// double epsilon times the number of terms, is set against 1e-9 of the
// smaller sum: where it passes (from x = 2.72 on, the terms growing to
// e^z / sqrt(2 pi z), 2e9 at x = 3.9), the same series is summed again at a
// higher working precision (fresnel_precise.cpp) from the decimal x stands
// for; from 3.9 on the auxiliary sums in u = 1 / (pi x^2),
// P = sum (-1)^m (4m-1)!! u^(2m) and Q = sum (-1)^m (4m+1)!! u^(2m+1),
// ended once the term added to Q is below 1e-10, with
// As = 1/2 - (Q sin v + P cos v) / (pi x), Ac = 1/2 - (Q cos v - P sin v) /
// (pi x), v = pi x^2 / 2 reduced by whole turns first. Either sum running
// 100000 passes is "ERROR" for both.
// Integration mode: the trapezoid rule of 1000 intervals on each piece
// between consecutive zeros of the integrand (sqrt(2j) for the sine,
// sqrt(2j + 1) for the cosine) and on the last piece up to x; the sum stops
// early once a whole piece changes it by less than 1e-10. Each addition of
// the rule is rounded to a double, every interior point added twice.
// Each value goes to the formatter as ln v (library log) times log10 e; a
// negative value is "ERROR".
//
// Domain: 0 <= x <= 1000 (series), 0 <= x <= 200 (integration).
//
// Accuracy: measured against mpmath (tests/programs/BELMIRAK, whose accuracy
// tables hold the program to these figures): series within 1e-9 relative
// (the double power series 1.4e-11 measured below x = 2.72, at x = 0.003;
// the sum at the higher precision 1.6e-12, its truncation at the 1e-10
// term, at x = 2.7975; no printed digit wrong in 33,032 x from 2.5 to 4,
// tabulation rows of up to ten places and typed values); trapezoid within
// 2e-6 relative (1.4e-6 measured, As next to x = 1.8; x = 200: As
// 4.984079E-01, true 4.984085E-01).
#include "fresnel_kernel.h"

#include <cfloat>
#include <cmath>

#include "format.h"
#include "fresnel_precise.h"
#include "result_output.h"

namespace {

const double kPi = 3.141592653589793;
const double kTolerance = 1e-10;
// The double series' rounding bound, relative: beyond it the sum is taken
// again at a higher working precision.
const double kSeriesBound = 1e-9;
constexpr int kMaxPasses = 100000;
constexpr int kIntervals = 1000;

// The trapezoid piece over [a, b]: every addition rounded to a double, each
// interior point added twice in two separate additions.
template <class F>
double trapezoid_piece(F f, double a, double b)
{
    const double h = (b - a) / kIntervals;
    double sum = 0;
    for (int k = 0; k <= kIntervals; k++) {
        const double t = a + k * h;
        const double y = f(t);
        sum = sum + y;
        if (k >= 1 && k < kIntervals)
            sum = sum + y;
    }
    return h * sum * 0.5;
}

double f_sin(double t) { return std::sin(kPi * t * t * 0.5); }
double f_cos(double t) { return std::cos(kPi * t * t * 0.5); }

void write_value(char *buffer, double v)
{
    do_write_result_unsigned(buffer, nullptr, v, LOG10_LIB_TIMES_LOG10E);
}

}  // namespace

fresnel_values do_fresnel_by_series(double x)
{
    fresnel_values r{0, 0, 0};
    const double px = kPi * x;
    if (x < 3.9) {
        const double z = kPi * x * x * 0.5;
        double S = 0, C = 1, term = 1, k = 1, d = 3, largest = 1;
        int count = 0;
        do {
            term = (z / k) * term;
            S = S + term / d;
            largest = std::fmax(largest, std::fabs(term));
            k = 1 + k;
            d = 2 * k + 1;
            term = (-z / k) * term;
            C = C + term / d;
            largest = std::fmax(largest, std::fabs(term));
            k = 1 + k;
            d = 2 * k + 1;
            count = count + 1;
        } while (!(std::fabs(term) < kTolerance) && count != kMaxPasses);
        if (count == kMaxPasses) {
            r.bError = 1;
            return r;
        }
        r.as = x * S;
        r.ac = x * C;
        // The rounding of the sum: about its largest term times the double
        // epsilon times the number of terms. Where that passes the bound of
        // either value (from about x = 3 on, the terms growing to e^z /
        // sqrt(2 pi z)), the same series again at a higher precision.
        const double rounding = largest * DBL_EPSILON * (2 * count + 1);
        if (rounding > kSeriesBound * std::fmin(std::fabs(S), std::fabs(C))) {
            double as = 0, ac = 0;
            if (do_fresnel_series_precise(x, &as, &ac)) {
                r.as = as;
                r.ac = ac;
            }
        }
        return r;
    }
    const double u = 1 / (px * x);
    const double v = 1 / (2 * u);
    double P = 1, Q = u, term = u, k = 1;
    int count = 0;
    do {
        k = 2 + k;
        term = (-k) * u * term;
        P = P + term;
        k = 2 + k;
        term = k * u * term;
        Q = Q + term;
        count = count + 1;
    } while (!(std::fabs(term) < kTolerance) && count != kMaxPasses);
    if (count == kMaxPasses) {
        r.bError = 1;
        return r;
    }
    const double two_pi = kPi * 2.0;
    const double w = v / two_pi;
    const double n = w >= 0 ? std::floor(w) : std::ceil(w);
    const double phi = v - n * two_pi;
    const double s = std::sin(phi), c = std::cos(phi);
    r.ac = 0.5 - (Q * c - P * s) / px;
    r.as = 0.5 - (Q * s + P * c) / px;
    return r;
}

double do_fresnel_as_by_trapezoid(double x)
{
    if (std::isnan(x))
        return x;
    int m = 0;
    while (!(std::sqrt(2.0 * m) >= x))
        m++;
    const int i = m - 1;
    if (i <= 0)
        return trapezoid_piece(f_sin, 0, x);
    double total = 0, last = 0;
    for (int j = 1; j <= i; j++) {
        total = total + trapezoid_piece(f_sin, std::sqrt(2.0 * (j - 1)), std::sqrt(2.0 * j));
        if (std::fabs(total - last) < kTolerance)
            return total;
        last = total;
    }
    return total + trapezoid_piece(f_sin, std::sqrt(2.0 * i), x);
}

double do_fresnel_ac_by_trapezoid(double x)
{
    if (std::isnan(x))
        return x;
    int m = 0;
    while (!(std::sqrt(2.0 * m + 1) >= x))
        m++;
    if (m == 0)
        return trapezoid_piece(f_cos, 0, x);
    double total = trapezoid_piece(f_cos, 0, 1), last = 0;
    for (int j = 1; j <= m - 1; j++) {
        total = total + trapezoid_piece(f_cos, std::sqrt(2.0 * (j - 1) + 1), std::sqrt(2.0 * j + 1));
        if (std::fabs(total - last) < kTolerance)
            return total;
        last = total;
    }
    return total + trapezoid_piece(f_cos, std::sqrt(2.0 * (m - 1) + 1), x);
}

void do_fresnel_series(double x, char *szAs, char *szAc)
{
    if (x == 0) {
        write_value(szAs, 0);
        write_value(szAc, 0);
        return;
    }
    const fresnel_values v = do_fresnel_by_series(x);
    if (v.bError) {
        do_write_result_unsigned(szAs, SZ_ERROR, 0, LOG10_LIB_TIMES_LOG10E);
        do_write_result_unsigned(szAc, SZ_ERROR, 0, LOG10_LIB_TIMES_LOG10E);
        return;
    }
    write_value(szAs, v.as);
    write_value(szAc, v.ac);
}

void do_fresnel_as_trapezoid(double x, char *szAs)
{
    write_value(szAs, x == 0 ? 0.0 : do_fresnel_as_by_trapezoid(x));
}

void do_fresnel_ac_trapezoid(double x, char *szAc)
{
    write_value(szAc, x == 0 ? 0.0 : do_fresnel_ac_by_trapezoid(x));
}
