// Gamma and incomplete gamma kernel
//
// Formula: Gamma(z) = integral from 0 to infinity of exp(-t) t^(z-1) dt,
//   G(x,z) = integral from x to infinity, g(x,z) = integral from 0 to x,
//   G + g = Gamma(z); 0 < z <= 2000, 0 <= x <= 10000.
//
// Method: ln Gamma(z) from the log-gamma polynomial (do_log_gamma_poly).
//   One part is computed directly: for x < z + 1 the lower part by the power
//   series g = x^z e^-x sum_k x^k / (z (z+1) ... (z+k)), for x >= z + 1 the
//   upper part by its continued fraction G = x^z e^-x / (x + 1 - z - ...),
//   summed as the differences of successive convergents; both in 80 bits,
//   until a step changes the sum by at most 1e-11 (a run that reaches step
//   10000 is an error, also when that last step met the tolerance). The
//   other part is Gamma(z) minus it: where the computed part is below 1e-10
//   of Gamma(z) the value is Gamma(z) itself; otherwise both logarithms are
//   shifted down by whole units to at most 1000 and the difference of the
//   80-bit exponentials is taken. Values leave as decimal logarithms.
//
// Domain: 0 < z <= 2000, 0 <= x <= 10000.
//
// Accuracy: the polynomial's ln Gamma(z) dominates Gamma(z) and every value
//   taken as Gamma(z) minus a part: up to about 3e-7 relative for z <= 2,
//   about 2e-10 for large z (its short ln sqrt(2 pi)); the printed digits
//   are the polynomial's. Against mpmath's incomplete gamma with that same
//   ln Gamma(z): a directly computed part within 1.5e-8 relative (the sums
//   stop at an absolute change of 1e-11, and a sum can be as small as 2e-3),
//   a complement within 2.2e-8 (the double rounding of ln part, multiplied by
//   the cancellation: G(0.5, 1e-7)), most cases within 1e-10. Over the whole
//   domain the series took at most about 270 steps and the fraction about 85.
#include "gamma_kernel.h"

#include <cmath>
#include <cstdio>

#include "format.h"
#include "gamma_routines.h"
#include "incomplete_modes.h"
#include "numeric.h"

namespace {

const long double eps = 1e-11;
const int nMaxSteps = 10000;

// ln of the lower part by the power series; 0 steps left: no convergence.
bool series_log(double x, double z, double &lp, int &steps)
{
    long double t = 1 / (long double)z;
    long double s = t;
    int i = 0;
    long double previous;
    do {
        i++;
        previous = s;
        t = t * ((long double)x / ((long double)z + i));
        s = s + t;
    } while (!(do_fabs_ext(s - previous) <= eps) && i < nMaxSteps);
    steps = i;
    if (i >= nMaxSteps)
        return false;
    lp = do_log_ext(s) - x + z * std::log(x);
    return true;
}

// ln of the upper part by the continued fraction.
bool fraction_log(double x, double z, double &lp, int &steps)
{
    long double A = 1;
    long double B = (long double)x + 1 - z;
    long double C = 1;
    long double S = C / B;
    int i = 1;
    long double previous;
    do {
        i++;
        previous = S;
        const long double a = i - 1 - (long double)z;
        const long double N = (a * (B - A) + ((long double)x + i) * B) / i;
        A = B;
        B = N;
        C = C * (a / i);
        S = S + C / (A * B);
    } while (!(do_fabs_ext(S - previous) <= eps) && i < nMaxSteps);
    steps = i;
    if (i >= nMaxSteps)
        return false;
    lp = do_log_ext(S) - x + z * std::log(x);
    return true;
}

// Decimal log of Gamma(z) - e^lp, L = ln Gamma(z) > lp.
double complement_log10(double L, double lp)
{
    const double M = std::log10(std::exp(1.0));
    if (L - lp > 10 * std::log(10.0))
        return M * L;
    double D = 0;
    if (L > 1000) {
        while (L > 1000) {
            L = L - 1;
            lp = lp - 1;
            D = D + 1;
        }
    } else if (L < -1000) {
        while (L < -1000) {
            L = L + 1;
            lp = lp + 1;
            D = D - 1;
        }
    }
    return M * (D + (double)do_log_ext(do_exp_ext(L) - do_exp_ext(lp)));
}

}  // namespace

gamma_part do_gamma_incomplete_log10(double x, double z, int bLower, double dLnGammaZ)
{
    const double M = std::log10(std::exp(1.0));
    if (x == 0)
        return bLower ? gamma_part{GAMMA_PART_ZERO, 0, 0, 0} : gamma_part{GAMMA_PART_LOG, M * dLnGammaZ, 0, 0};
    // The series gives the lower part, the fraction the upper one.
    const bool series = x < z + 1;
    double lp = 0;
    int steps = 0;
    if (!(series ? series_log(x, z, lp, steps) : fraction_log(x, z, lp, steps)))
        return {GAMMA_PART_ERROR, 0, steps, series};
    const double L = do_log_gamma_poly(z);
    if (!(L > lp))
        return {GAMMA_PART_ERROR, 0, steps, series};
    if (series == (bLower != 0))
        return {GAMMA_PART_LOG, M * lp, steps, series};
    return {GAMMA_PART_LOG, complement_log10(L, lp), steps, series};
}

void do_calc_gamma(double x, double z, gamma_mode nMode, int bFirstRow, double &dLnGammaZ,
                   char *szValue, char *szRatio, char *szGammaZ)
{
    const double M = std::log10(std::exp(1.0));
    if (nMode == GAMMA_COMPLETE) {
        do_make_result_string(szValue, M * do_log_gamma_poly(z));
        if (bFirstRow)
            do_write_unit_text(szRatio);
        return;
    }
    if (bFirstRow) {
        dLnGammaZ = do_log_gamma_poly(z);
        do_make_result_string(szGammaZ, M * dLnGammaZ);
    }
    const gamma_part part = do_gamma_incomplete_log10(x, z, nMode == GAMMA_LOWER, dLnGammaZ);
    switch (part.kind) {
    case GAMMA_PART_ZERO:
        do_write_zero_text(szValue);
        do_write_zero_text(szRatio);
        return;
    case GAMMA_PART_ERROR:
        std::snprintf(szValue, RESULT_SIZE, "%s", SZ_ERROR);
        std::snprintf(szRatio, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    case GAMMA_PART_LOG:
        if (x == 0) {
            // G(0,z) is Gamma(z) itself.
            do_make_result_string(szValue, part.V);
            do_write_unit_text(szRatio);
            return;
        }
        do_write_value_and_ratio(szValue, szRatio, part.V, dLnGammaZ);
        return;
    }
}
