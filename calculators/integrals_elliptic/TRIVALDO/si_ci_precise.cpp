// The sine and cosine integrals at a working precision above double
//
// Formula: below x = 60 the power series
// Si = sum (-1)^k x^(2k+1) / ((2k+1)(2k+1)!),
// Ci = gamma + ln x + sum (-1)^k x^(2k) / (2k (2k)!);
// from 60 on Si = pi/2 - f cos x - g sin x, Ci = f sin x - g cos x with the
// asymptotic series f ~ sum (-1)^m (2m)! / x^(2m+1),
// g ~ sum (-1)^m (2m+1)! / x^(2m+2).
//
// Method: the series of the double routines term by term at P bits (MPFR
// through Boost.Multiprecision), x the decimal it stands for rounded once to
// P bits, gamma, pi, ln, sin and cos MPFR's at P bits. The power series is
// summed until a term is below 2^-P of the largest partial sum: its terms
// grow to about e^x / x before they fall, while Ci is at most about 1 / x
// and next to its zeros far less, so that log2 of (terms + 4) times the
// largest partial sum over |Ci| bits are lost (some 30 at x = 18 away from
// a zero). The asymptotic series is cut where its terms fall below 2^-P of
// the first or start to grow; f and g then lie within their smallest term
// (about e^-x sqrt(2 pi / x), 2.8e-27 at x = 60), which must be within
// 2^-60 of Ci and Si; where Ci is closer to its zero than that, the power
// series serves instead. P starts at 128 and rises by do_at_rising_precision until
// 67 bits beyond the loss remain.
//
// Domain: 0 < x <= 10000.
#include "si_ci_precise.h"

#include <cmath>

#include "rising_precision.h"

namespace {

using real = precise_real;

// From here on the asymptotic series keep Si and Ci to 2^-60 away from
// Ci's zeros.
const double kAsymptoticFrom = 60;

struct precise_pair {
    real si, ci;
    double loss;  // bits lost on the values asked for; negative: failed
};

double loss_of(const real &scale, const real &value)
{
    if (value == 0)
        return 1e9;
    const real r = scale / abs(value);
    return r > 1 ? (double)boost::multiprecision::log2(r) : 0.0;
}

precise_pair power_series_at(double x, bool bSi, bool bCi, int bits)
{
    const real X = do_precise_decimal_value(x);
    const real x2 = X * X;
    const real eps = boost::multiprecision::ldexp(real(1), -bits);
    real gamma;
    mpfr_const_euler(gamma.backend().data(), MPFR_RNDN);
    // Si: a = x^(2k+1) / (2k+1)!, Ci: d = x^(2k) / (2k)!, both signed.
    real a = X, si = X, d = 1, ci = gamma + boost::multiprecision::log(X);
    real largestSi = abs(si), largestCi = abs(ci);
    int terms = 1;
    for (long i = 2; i < 1000000; i += 2) {
        d = -d * x2 / (i * (i - 1));
        const real tc = d / i;
        ci = ci + tc;
        a = -a * x2 / ((i + 1) * i);
        const real ts = a / (i + 1);
        si = si + ts;
        terms++;
        if (abs(ci) > largestCi)
            largestCi = abs(ci);
        if (abs(si) > largestSi)
            largestSi = abs(si);
        if (abs(tc) <= eps * largestCi && abs(ts) <= eps * largestSi)
            break;
    }
    double loss = 0;
    if (bSi)
        loss = std::max(loss, loss_of((terms + 4) * largestSi, si));
    if (bCi)
        loss = std::max(loss, loss_of((terms + 4) * largestCi, ci));
    return {si, ci, loss};
}

precise_pair asymptotic_at(double x, bool bSi, bool bCi, int bits)
{
    const real X = do_precise_decimal_value(x);
    const real eps = boost::multiprecision::ldexp(real(1), -bits);
    // t_k = k! / x^(k+1), alternately into f (k even) and g (k odd), the
    // signs alternating in each.
    real t = 1 / X, f = 0, g = 0;
    const real first = t;
    real smallest = t;
    int k = 0;
    for (;; k++) {
        const real term = (k % 4 < 2) ? t : real(-t);
        if (k % 2 == 0)
            f = f + term;
        else
            g = g + term;
        const real next = t * (k + 1) / X;
        if (next < smallest)
            smallest = next;
        if (next <= eps * first || next >= t)
            break;
        t = next;
    }
    const real pi = do_precise_pi();
    const real s = boost::multiprecision::sin(X), c = boost::multiprecision::cos(X);
    const real si = pi / 2 - f * c - g * s, ci = f * s - g * c;
    // f and g within the first term left out; Si and Ci within that much
    // times |sin x| + |cos x|.
    const real cut = 2 * smallest;
    const real need = boost::multiprecision::ldexp(real(1), -60);
    if ((bSi && cut > need * abs(si)) || (bCi && cut > need * abs(ci)))
        return {si, ci, -1};
    const real scale = (k + 4) * (abs(f) + abs(g));
    double loss = 0;
    if (bSi)
        loss = std::max(loss, loss_of(scale + pi, si));
    if (bCi)
        loss = std::max(loss, loss_of(scale, ci));
    return {si, ci, loss};
}

bool run(double x, bool bSi, bool bCi, bool asymptotic, double *si, double *ci)
{
    double s = 0, c = 0;
    const bool ok = do_at_rising_precision(si_ci_precise_max_bits, [&](int bits) {
        const precise_pair p = asymptotic ? asymptotic_at(x, bSi, bCi, bits) : power_series_at(x, bSi, bCi, bits);
        s = p.si.convert_to<double>();
        c = p.ci.convert_to<double>();
        return p.loss;
    });
    if (ok) {
        *si = s;
        *ci = c;
    }
    return ok;
}

}  // namespace

bool do_si_ci_precise(double x, bool bSi, bool bCi, double *si, double *ci)
{
    if (x >= kAsymptoticFrom && run(x, bSi, bCi, true, si, ci))
        return true;
    return run(x, bSi, bCi, false, si, ci);
}
