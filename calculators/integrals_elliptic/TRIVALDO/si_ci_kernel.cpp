// The sine and cosine integrals Si(x) and Ci(x)
//
// Formula: Si(x) = integral of sin t / t over [0, x] and
// Ci(x) = gamma + ln x - integral of (1 - cos t) / t over [0, x], for
// 0 < x <= 10000.
//
// Method, series mode (also every tabulation row), in doubles with the
// library's sin, cos, acos and log: below 18 the power series
// Si = sum (-1)^k x^(2k+1) / ((2k+1)(2k+1)!) and
// Ci = gamma + ln x + sum (-1)^k x^(2k) / (2k (2k)!), each stopping once a
// term changes the sum by at most 1e-11; from 18 on
// Si = pi/2 - f cos x - g sin x and Ci = f sin x - g cos x, f and g the means
// of the bounds their asymptotic series give (one stream of terms k!/x^(k+1)
// shared by both, cut where each partial sum stops improving).
// Integration mode: one pass over the pieces [0, pi], [pi, 2 pi], ... and the
// rest up to x (one piece [0, x] below pi), 1000 intervals each, both
// integrands weighed by Simpson's rule (h/3 times 1, 4, 2, ..., 4, 1). The
// trapezoid rule would leave Ci a constant error of about 4e-7 from the
// integrand's slope 1/2 at t = 0, which swamps Ci where it is small.
// Each value goes to the formatter as ln |v| (library log) times log10 e with
// its sign.
//
// Domain: 0 < x <= 10000; the tabulation starts at 1e-10.
//
// Accuracy: measured against mpmath (tests/programs/TRIVALDO, whose accuracy
// tables hold the program to these figures): series mode Si within 3e-11
// relative; Ci, counted absolute since near a zero of Ci the relative digits
// mean nothing, within 2e-11 below 18 (the power series cancels), 2e-10
// from 18 to 21 (the auxiliary bounds bracket f and g loosely just above
// the switch; 1.1e-10 measured at x = 18.08), 2e-12 from 21; integration
// mode Si within 2e-14 relative, Ci within 3e-13 absolute (7e-9 relative
// where Ci has shrunk to 3e-5 at large x).
#include "si_ci_kernel.h"

#include <cmath>
#include <cstdio>

#include "format.h"
#include "result_output.h"

namespace {

const double kGamma = 0.5772156649015329;
const double kTolerance = 1e-11;
constexpr int kIntervals = 1000;

// One piece from t0 in 1000 intervals of h: Simpson sums of sin t / t and
// (1 - cos t) / t added to si and ic; at t = 0 the integrands are 1 and 0.
void simpson_piece(double t0, double h, double &si, double &ic)
{
    double s = 0, c = 0;
    for (int j = 0; j <= kIntervals; j++) {
        const double t = j * h + t0;
        const double w = (j == 0 || j == kIntervals) ? 1 : (j % 2 ? 4 : 2);
        if (t == 0) {
            s += w;
        } else {
            s += w * (std::sin(t) / t);
            c += w * ((1 - std::cos(t)) / t);
        }
    }
    si += h / 3 * s;
    ic += h / 3 * c;
}

}  // namespace

double do_si_series(double x, int *bErrorSi)
{
    double a = x, sum = x, old;
    int i = 1;
    do {
        i += 2;
        a = a * (-(x * x)) / (i * (i - 1));
        old = sum;
        sum = sum + a / i;
    } while (!(std::fabs(sum - old) <= kTolerance) && i <= 2000);
    if (i > 2000) {
        *bErrorSi = 1;
        return 0;
    }
    return sum;
}

double do_ci_series(double x, int *bErrorCi)
{
    double sum = std::log(x) + kGamma, d = 1, old;
    int i = 0;
    do {
        i += 2;
        d = d * (-(x * x)) / (i * (i - 1));
        old = sum;
        sum = sum + d / i;
    } while (!(std::fabs(sum - old) <= kTolerance) && i < 2000);
    if (i >= 2000) {
        *bErrorCi = 1;
        return 0;
    }
    return sum;
}

si_ci_bounds do_si_ci_aux_bounds(double x)
{
    si_ci_bounds b{2.0, 0, 2.0, 0};
    double sf = 0, sg = 0, t = 1 / x;
    int k = 0;
    bool mark[4] = {false, false, false, false};
    while (!(mark[0] && mark[1] && mark[2] && mark[3])) {
        sf = sf + t;
        k++;
        t = (k / x) * t;
        if (sf < b.dFUpper)
            b.dFUpper = sf;
        else
            mark[0] = true;
        sg = sg + t;
        k++;
        t = (k / x) * t;
        if (sg < b.dGUpper)
            b.dGUpper = sg;
        else
            mark[1] = true;
        sf = sf - t;
        k++;
        t = (k / x) * t;
        if (sf > b.dFLower)
            b.dFLower = sf;
        else
            mark[2] = true;
        sg = sg - t;
        k++;
        t = (k / x) * t;
        if (sg > b.dGLower)
            b.dGLower = sg;
        else
            mark[3] = true;
    }
    return b;
}

si_ci_values do_si_ci_by_series(double x)
{
    si_ci_values r{0, 0, 0, 0};
    if (x < 18) {
        r.si = do_si_series(x, &r.bErrorSi);
        r.ci = do_ci_series(x, &r.bErrorCi);
        return r;
    }
    const double pi = std::acos(-1.0);
    const si_ci_bounds b = do_si_ci_aux_bounds(x);
    const double F = b.dFUpper + b.dFLower, G = b.dGUpper + b.dGLower;
    const double s = std::sin(x), c = std::cos(x);
    r.si = (pi - F * c - G * s) * 0.5;
    r.ci = (F * s - G * c) * 0.5;
    return r;
}

si_ci_values do_si_ci_by_integration(double x)
{
    const double pi = 3.141592653589793;
    si_ci_values r{0, 0, 0, 0};
    const int count = (int)(x / pi);
    double si = 0, ic = 0;
    if (count == 0) {
        simpson_piece(0, x / kIntervals, si, ic);
    } else {
        for (int i = 1; i <= count; i++)
            simpson_piece((i - 1) * pi, pi / kIntervals, si, ic);
        simpson_piece(count * pi, (x - count * pi) / kIntervals, si, ic);
    }
    r.si = si;
    r.ci = std::log(x) + kGamma - ic;
    return r;
}

void do_calc_si_ci_series(double x, char *szSi, char *szCi)
{
    const si_ci_values r = do_si_ci_by_series(x);
    do_write_result(szSi, r.bErrorSi ? SZ_ERROR : nullptr, r.si, LOG10_LIB_TIMES_LOG10E);
    do_write_result(szCi, r.bErrorCi ? SZ_ERROR : nullptr, r.ci, LOG10_LIB_TIMES_LOG10E);
}

void do_calc_si_ci_integration(double x, char *szSi, char *szCi)
{
    const si_ci_values r = do_si_ci_by_integration(x);
    do_write_result(szSi, nullptr, r.si, LOG10_LIB_TIMES_LOG10E);
    do_write_result(szCi, nullptr, r.ci, LOG10_LIB_TIMES_LOG10E);
}
