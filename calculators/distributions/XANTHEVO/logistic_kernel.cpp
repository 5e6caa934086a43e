// Logistic distribution integral
//
// Formula: L(b;x) = integral from -inf to x of sech^2(u/(2b)) / (4b) du
//                 = 1 / (1 + e^(-x/b)),
// and its percentage point x = b ln(p / (1 - p)).
//
// Method: closed form in double precision with the standard library's exp and
// log; the result goes to the signed formatter as log10 |value|:
//   x > 0:  ln L = -ln(1 + e^(-x/b)); L is taken as 1 once x/b >= 30;
//   x < 0:  ln L = x/b - ln(1 + e^(x/b)), the last term dropped below x/b = -500;
//   p:      x = (ln p - ln(1 - p)) b, its logarithm and sign; within 1e-6
//           of p = 1/2, where the two logarithms cancel, b log1p((2p - 1)/(1 - p));
//           1 - p and 2p - 1 exact from the decimal typed.
//
// Domain: 0.1 <= b <= 10, |x| <= 1000; 1e-10 <= p <= 0.9999999999.
//
// Accuracy: against mpmath at random points and dense ones at each switch
// (tests/programs/XANTHEVO; the percentage point at the decimals typed,
// within 1e-6 of 1/2 and of 1): L within 1e-15 relative for x > 0 (worst
// 1.4e-16) and 1e-12 for x < 0 (worst 7.9e-13 at x/b near -5600, where
// ln L is large and its decimal logarithm is rounded to a double); the
// percentage point within 1e-10 relative for p within 0.01 of 1/2 (worst
// 2.1e-11 just beyond 1e-6 of it, where ln p - ln(1 - p) still cancels),
// 1e-13 farther away (worst 2.4e-14).
#include "logistic_kernel.h"

#include <cmath>

#include "format.h"
#include "input.h"

logistic_value do_logistic_log10(double b, double v, int bPercent)
{
    const double log10e = std::log10(std::exp(1.0));
    if (bPercent == 0) {
        const double x = v;
        if (x == 0)
            return {LOGISTIC_HALF, 0, 0};
        if (x > 0) {
            if ((long double)x / b >= 30)
                return {LOGISTIC_ONE, 0, 0};
            const double g = -std::log(1 + std::exp(-x / b));
            return {LOGISTIC_NUMBER, log10e * g, 0};
        }
        double g;
        if (x / b < -500) {
            g = x / b;  // ln(1 + e^(x/b)) is below 1e-217 here
        } else {
            g = (double)((long double)(x / b) - (long double)std::log(1 + std::exp(x / b)));
        }
        return {LOGISTIC_NUMBER, log10e * g, 0};
    }
    const double p = v;
    if (p == 0.5)
        return {LOGISTIC_ZERO, 0, 0};
    // 1 - p and p - 1/2 from the decimal typed, exactly: the double p is
    // off by up to 5.5e-17, 5.5e-10 of 1 - p at p = 0.9999999 and of
    // 2p - 1 at p = 0.5000001, where x depends on them sharply.
    const long double q = do_decimal_difference(1, p);
    // Within 1e-6 of 1/2 (tabulation points a few units of the last place
    // from it) ln p - ln(1 - p) would keep only the rounding of the two
    // logarithms: there ln(p/(1 - p)) = log1p((2p - 1)/(1 - p)).
    const double y = std::fabs(p - 0.5) < 1e-6 ? (double)(std::log1p(2 * do_decimal_difference(p, 0.5) / q) * b)
                                                : (std::log(p) - std::log((double)q)) * b;
    if (y < 0)
        return {LOGISTIC_NUMBER, log10e * std::log(-y), 1};
    return {LOGISTIC_NUMBER, log10e * std::log(y), 0};
}

void do_calc_logistic(double b, double v, int bPercent)
{
    const logistic_value r = do_logistic_log10(b, v, bPercent);
    switch (r.kind) {
    case LOGISTIC_HALF:
        do_make_szResult_string_mant_exp_signed(5, -1, 0);
        break;
    case LOGISTIC_ONE:
        do_make_szResult_string_mant_exp_signed(1, 0, 0);
        break;
    case LOGISTIC_ZERO:
        do_make_szResult_string_mant_exp_signed(0, 0, 0);
        break;
    case LOGISTIC_NUMBER:
        do_make_szResult_string_signed(r.L, r.bNeg);
        break;
    }
}
