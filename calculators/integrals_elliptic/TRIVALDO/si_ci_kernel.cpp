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
// Series mode, each value with the error its double route leaves, estimated
// from what it computed: the power series from the terms it added (each a
// few roundings of a product, against a sum they may far exceed) and the
// next term, the auxiliary route from half the brackets of f and g, both
// with the roundings and the 2^-53 x by which the double x may miss the
// decimal typed. Where the estimate passes 2.5e-11 of the value (next to
// the zeros of Ci, where the terms cancel, and from 18 to about 28, where
// the asymptotic series are short), Si and Ci are computed again at a
// higher working precision from the decimal typed (si_ci_precise.cpp: the
// power series below 60, the asymptotic series from 60 while they keep
// the value, else the power series).
// Each value goes to the formatter as ln |v| (library log) times log10 e with
// its sign.
//
// Domain: 0 < x <= 10000; the tabulation starts at 1e-10.
//
// Accuracy, measured against an independent reference over the whole input
// ranges: the seven digits are right to within 3e-11 relative beyond the
// rounding of the seventh digit, for Si and Ci in the series mode (every
// tabulation row too), at the decimal typed (tests/programs/TRIVALDO; worst
// in 24000 points, 40% next to the zeros of Ci down to |Ci| = 1e-12: Ci
// 2.1e-11, Si 9.6e-13). Before, Ci was off by up to 2e-11 absolute below 18,
// 2e-10 from 18 to 21 and 2e-12 beyond, which next to a zero of Ci left few
// right digits. Integration mode: Si within 2e-14 relative, Ci within 3e-13
// absolute (what Simpson's rule leaves of the first pieces: 2.3e-13 measured
// next to x = 3.4, 1.4e-13 from 10 on), so that next to a zero, where Ci is
// small, Ci keeps fewer digits: within 1e-4 relative beyond the rounding of
// the seventh digit (worst 8.0e-5, at 5133.3626, measured at every decimal
// of nine characters where |Ci| < 1e-8, next to each of the 3184 zeros of
// Ci up to 10000: 19104 points). Where the rule's own error estimate (the
// rule with 2h from the same points), taken 1.25 times for the roundings
// it misses (up to 5% of it measured), would leave Ci fewer than four
// right digits, Ci is the series mode's (before that margin Ci was
// 1.0096e-4 off at 5259.0263; before the estimate, one digit was right at
// |Ci| = 2.4e-12).

#include "si_ci_kernel.h"

#include <cmath>
#include <cstdio>

#include "format.h"
#include "result_output.h"
#include "si_ci_precise.h"

namespace {

const double kGamma = 0.5772156649015329;
const double kTolerance = 1e-11;
// What the seven digits need of a value, relative: within it a printed digit
// differs from the true one's only where the true value lies that close to
// a rounding boundary.
const double kNeed = 2.5e-11;
// The integration mode's error, relative, beyond which Ci would show fewer
// than four right digits.
const double kFewDigits = 1e-4;
// What the rule's estimate of its error is taken times before it is held
// against kFewDigits: the estimate is the rule's h^4 term alone, and the
// roundings of some 3000 partial sums of the integral add to the error up
// to 1.5e-14 beyond it (5% of the estimate's 1.4e-13), measured at every
// decimal of nine characters next to the zeros of Ci up to 10000.
const double kEstimateMargin = 1.25;
constexpr int kIntervals = 1000;

// One piece from t0 in 1000 intervals of h: Simpson sums of sin t / t and
// (1 - cos t) / t added to si and ic; at t = 0 the integrands are 1 and 0.
// The same points every other one give the rule with 2h, whose difference
// from it, over 15, estimates what the rule with h leaves of the cosine
// integral (its h^4 term); that estimate is added to ic_left.
void simpson_piece(double t0, double h, double &si, double &ic, double &ic_left)
{
    double s = 0, c = 0, c2 = 0;
    for (int j = 0; j <= kIntervals; j++) {
        const double t = j * h + t0;
        const double w = (j == 0 || j == kIntervals) ? 1 : (j % 2 ? 4 : 2);
        const double w2 = (j == 0 || j == kIntervals) ? 1 : ((j / 2) % 2 ? 4 : 2);
        if (t == 0) {
            s += w;
        } else {
            const double fc = (1 - std::cos(t)) / t;
            s += w * (std::sin(t) / t);
            c += w * fc;
            if (j % 2 == 0)
                c2 += w2 * fc;
        }
    }
    si += h / 3 * s;
    ic += h / 3 * c;
    ic_left += (h / 3 * c - 2 * h / 3 * c2) / 15;
}

}  // namespace

namespace {

// The rounding unit of a double.
const double kUlp = 0x1p-53;

// The power series of Si; *bound gets the error it leaves, absolute: each
// term is the product of its predecessors' factors, about 2k + 4 roundings
// for term k, and each partial sum rounds once; the series alternates, so
// what the stop leaves out is within the next term.
double si_series(double x, int *bErrorSi, double *bound)
{
    double a = x, sum = x, old, rounding = std::fabs(x);
    int i = 1;
    do {
        i += 2;
        a = a * (-(x * x)) / (i * (i - 1));
        old = sum;
        sum = sum + a / i;
        rounding += std::fabs(a / i) * (i + 4) + std::fabs(sum);
    } while (!(std::fabs(sum - old) <= kTolerance) && i <= 2000);
    if (i > 2000) {
        *bErrorSi = 1;
        return 0;
    }
    *bound = rounding * kUlp + std::fabs(a / i) * (x * x) / ((i + 1) * (i + 2));
    return sum;
}

// The power series of Ci, its error bound as Si's; ln x and the double
// gamma add a rounding each.
double ci_series(double x, int *bErrorCi, double *bound)
{
    double sum = std::log(x) + kGamma, d = 1, old;
    double rounding = std::fabs(std::log(x)) + 2 * kGamma;
    int i = 0;
    do {
        i += 2;
        d = d * (-(x * x)) / (i * (i - 1));
        old = sum;
        sum = sum + d / i;
        rounding += std::fabs(d / i) * (i + 4) + std::fabs(sum);
    } while (!(std::fabs(sum - old) <= kTolerance) && i < 2000);
    if (i >= 2000) {
        *bErrorCi = 1;
        return 0;
    }
    *bound = rounding * kUlp + std::fabs(d / i) * (x * x) / ((i + 1) * (i + 2));
    return sum;
}

}  // namespace

double do_si_series(double x, int *bErrorSi)
{
    double bound;
    return si_series(x, bErrorSi, &bound);
}

double do_ci_series(double x, int *bErrorCi)
{
    double bound;
    return ci_series(x, bErrorCi, &bound);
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
    // Each value with the error the double route leaves, absolute.
    double boundSi, boundCi;
    if (x < 18) {
        r.si = si_series(x, &r.bErrorSi, &boundSi);
        r.ci = ci_series(x, &r.bErrorCi, &boundCi);
    } else {
        const double pi = std::acos(-1.0);
        const si_ci_bounds b = do_si_ci_aux_bounds(x);
        const double F = b.dFUpper + b.dFLower, G = b.dGUpper + b.dGLower;
        const double s = std::sin(x), c = std::cos(x);
        r.si = (pi - F * c - G * s) * 0.5;
        r.ci = (F * s - G * c) * 0.5;
        // f and g lie between their bounds, so that each mean is within half
        // the bracket; the products and sums round a few times.
        const double dF = (b.dFUpper - b.dFLower) * 0.5, dG = (b.dGUpper - b.dGLower) * 0.5;
        const double terms = std::fabs(F * s) + std::fabs(G * c);
        boundCi = std::fabs(s) * dF + std::fabs(c) * dG + 4 * kUlp * terms;
        boundSi = std::fabs(c) * dF + std::fabs(s) * dG + 4 * kUlp * (terms + pi);
    }
    // The double x stands for a decimal within 2^-53 x of it, which moves Si
    // and Ci by |sin x| or |cos x| times 2^-53.
    boundSi += kUlp;
    boundCi += kUlp;
    // Where that passes what the seven digits need, both series again at a
    // higher working precision, from the decimal x stands for.
    const bool againSi = !r.bErrorSi && !(boundSi <= kNeed * std::fabs(r.si));
    const bool againCi = !r.bErrorCi && !(boundCi <= kNeed * std::fabs(r.ci));
    if (againSi || againCi) {
        double si, ci;
        if (do_si_ci_precise(x, againSi, againCi, &si, &ci)) {
            if (againSi)
                r.si = si;
            if (againCi)
                r.ci = ci;
        }
    }
    return r;
}

si_ci_values do_si_ci_by_integration(double x)
{
    const double pi = 3.141592653589793;
    si_ci_values r{0, 0, 0, 0};
    const int count = (int)(x / pi);
    double si = 0, ic = 0, left = 0;
    if (count == 0) {
        simpson_piece(0, x / kIntervals, si, ic, left);
    } else {
        for (int i = 1; i <= count; i++)
            simpson_piece((i - 1) * pi, pi / kIntervals, si, ic, left);
        simpson_piece(count * pi, (x - count * pi) / kIntervals, si, ic, left);
    }
    r.si = si;
    r.ci = std::log(x) + kGamma - ic;
    // Next to a zero of Ci, ln x + gamma and the integral cancel, and what
    // the rule leaves of the integral (some 1.4e-13, from the first pieces)
    // and the roundings of the sums are all that is left: at |Ci| = 2.4e-12
    // only one digit was right. Where that estimate, with its margin, leaves
    // fewer than four right digits, Ci is taken from the series mode
    // instead, which is right there. Without the margin, a Ci just past the
    // edge was 1.0096e-4 off (x = 5259.0263: the estimate 1.435e-13, the
    // error 1.485e-13).
    const double roundings = 8 * 0x1p-53 * (std::fabs(std::log(x)) + kGamma);
    if (!(kEstimateMargin * (std::fabs(left) + roundings) <= kFewDigits * std::fabs(r.ci)))
        r.ci = do_si_ci_by_series(x).ci;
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
