// The incomplete elliptic integrals
//
// Formula: F(t,p) = integral of dx / sqrt(1 - k^2 sin^2 x) and
// E(t,p) = integral of sqrt(1 - k^2 sin^2 x) dx over [0, p], k = sin t, t and
// p in degrees.
//
// Method, in doubles with the library's sin, cos, tan, sqrt and log, pi the
// double 3.141592653589793: t = 0 gives p in radians for both; t = 90 the
// closed forms F = ln tan(p/2 + 45 deg) - ln tan(45 deg) (infinite at p = 90
// and above 89.99999999: "ERROR") and E = sin p; otherwise the trapezoid
// rule of n = max(1000, 100 trunc(p)) intervals over [0, p], the integrand
// in its cosine form (1 - k k) + (k k) cos^2 x, each addition rounded to a
// double and every interior point added twice; where 1 - k k < 1e-10 the
// closed forms for k = 1, F divided by k and E times k. Where the integrand
// peaks, w = 1 - k^2 sin^2 p = cos^2 t + k^2 cos^2 p below 0.25 (cosines
// taken as sines of the complements), F comes from Carlson's R_F instead:
// F = sin p R_F(cos^2 p, w, 1). The trapezoid's error there would be
// h^2/12 times the integrand's slope at p, about 1.6e-9 / w of F, and it
// misses the peak at p = 90 when k nears 1.
// Each value goes to the formatter as ln v (library log) times log10 e; a
// negative value is "ERROR".
//
// Domain: 0 <= t <= 90, 0 <= p <= 90.
//
// Accuracy: measured against mpmath (tests/programs/WOLMARDE; 12000 random
// points over the whole range, where R_F is used, on both sides of its
// switch, next to t = 90 and around t = 89.999427): F within 7e-9 relative
// by the trapezoid (largest at the switch; 2e-10 for t <= 12.5, 1e-9 for
// t <= 30), 1e-15 by R_F, 1e-9 by the closed form at t = 90 with p next to
// 90 (the tangent near its pole), 1e-12 elsewhere at t = 90; E within 3e-9
// everywhere. These are against the doubles of t and p: at the decimals
// typed, the double's 90 - t next to t = 90 (off by up to 2.5e-9 of itself
// at 89.999999) moves F by up to 1.3e-10 relative before the rounding; no
// printed digit changed on the grid of t and p within 1e-4 of 90 (10,200
// points) nor at 100,000 other points.
#include "elliptic_kernel.h"

#include <algorithm>
#include <cmath>

#include "carlson_rf.h"
#include "format.h"
#include "result_output.h"

namespace {

const double kPi = 3.141592653589793;
const double kDegree = 0.005555555555555556;      // 1/180
const double kHalfDegree = 0.002777777777777778;  // 1/360
const double kNearOne = 1e-10;
// Below this least value of the integrand's square, 1 - k^2 sin^2 p, F comes
// from R_F: the trapezoid's error, h^2/12 times the integrand's slope at p,
// grows as about 1.6e-9 / w of F and reaches 7e-9 there.
const double kPeakBound = 0.25;

double radians(double a) { return (a * kPi) * kDegree; }

// ln tan(p/2 + 45 deg) - ln tan(45 deg), the second logarithm taken as it
// comes out of the library.
double closed_form_g(double p)
{
    return std::log(std::tan((p * kPi) * kHalfDegree + kPi * 0.25)) - std::log(std::tan(kPi * 0.25));
}

// The trapezoid rule over [0, p] of f(w), w = (1 - k k) + (k k) cos^2 x.
template <class F>
double trapezoid(double p, double k, F f)
{
    const int n = std::max(1000, 100 * static_cast<int>(std::trunc(p)));
    const double h = (p * kPi) / (n * 180);
    double S = 0;
    for (int i = 0; i <= n; i++) {
        const double x = i * h;
        const double c = std::cos(x);
        const double v = f((1 - k * k) + (k * k) * c * c);
        S = S + v;
        if (i >= 1 && i <= n - 1)
            S = S + v;
    }
    return h * S * 0.5;
}

void write_value(char *buffer, double v) { do_write_result_unsigned(buffer, nullptr, v, LOG10_LIB_TIMES_LOG10E); }

}  // namespace

elliptic_f_value do_elliptic_f_value(double t, double p)
{
    if (t == 0)
        return {radians(p), 0};
    if (t == 90) {
        if (p == 0)
            return {0, 0};
        if (p == 90 || p > 89.99999999)
            return {0, 1};
        return {closed_form_g(p), 0};
    }
    if (p == 0)
        return {0, 0};
    const double k = std::sin(radians(t));
    const double q = 1 - k * k;
    // cos t and cos p as sines of the complements, which are exact in
    // doubles near 90 degrees, so that w = 1 - k^2 sin^2 p keeps its digits
    // where the integrand peaks.
    const double ct = std::sin(radians(90 - t)), cp = std::sin(radians(90 - p));
    const double w = ct * ct + (k * k) * (cp * cp);
    if (w < kPeakBound)
        return {std::sin(radians(p)) * do_carlson_rf(cp * cp, w, 1), 0};
    if (q >= kNearOne)
        return {trapezoid(p, k, [](double w) { return 1 / std::sqrt(w); }), 0};
    return {closed_form_g(p) / k, 0};
}

double do_elliptic_e_value(double t, double p)
{
    if (t == 0)
        return radians(p);
    if (t == 90) {
        if (p == 0)
            return 0;
        if (p == 90)
            return 1;
        return std::sin(radians(p));
    }
    if (p == 0)
        return 0;
    const double k = std::sin(radians(t));
    const double q = 1 - k * k;
    if (q >= kNearOne)
        return trapezoid(p, k, [](double w) { return std::sqrt(w); });
    return std::sin(radians(p)) * k;
}

void do_elliptic_f(double t, double p, char *szF)
{
    const elliptic_f_value v = do_elliptic_f_value(t, p);
    if (v.bError)
        do_write_result_unsigned(szF, SZ_ERROR, 0, LOG10_LIB_TIMES_LOG10E);
    else
        write_value(szF, v.f);
}

void do_elliptic_e(double t, double p, char *szE) { write_value(szE, do_elliptic_e_value(t, p)); }
