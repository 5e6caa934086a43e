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
//   10000 is an error, also when that last step met the tolerance). x is
//   compared with z + 1 at the decimals typed (do_decimal_difference), so
//   that x = z + 1 takes the fraction. The other part is Gamma(z) minus it:
//   where the computed part is below 1e-10 of Gamma(z) the value is Gamma(z)
//   itself; otherwise both logarithms are shifted down by whole units to at
//   most 1000 and the difference of the 80-bit exponentials is taken. One
//   exception: the upper part for z <= 2.2 and x < z + 1 where the lower
//   part is at least half Gamma(z) (of the true Gamma(z), from the 80-bit
//   Gamma(1 + z) below, or of the polynomial's where that is the lower)
//   comes from G = (Gamma(1+z) - 1)/z - (x^z - 1)/z - x^z sum (-x)^k/(k!(z+k)),
//   without the subtraction, which there multiplied the polynomial's error
//   by Gamma(z)/G (1.1e-4 at G(0.9968642, 0.0001619)); its ratio is taken
//   to that true Gamma(z). Values leave as decimal logarithms.
//
// Domain: 0 < z <= 2000, 0 <= x <= 10000.
//
// Accuracy against mpmath at the decimals typed (relative; measured over
//   35,000 random points and dense points at z = 1, 2, 2.2, 2.5, x = z + 1
//   (800 at x = z + 1 exactly), g = Gamma(z)/2 (1,200 between half of the
//   true and half of the polynomial's Gamma(z)) and g = 1e-10 Gamma(z),
//   7,000 table rows, and 281,000 points of a search that maximizes the
//   error of each branch (a grid over its region, then every last typed
//   digit of x and z next to the largest errors;
//   tests/programs/HOLDUMAR/reference/search_worst.py)), beyond the
//   rounding of the seventh printed digit:
//   - Gamma(z), and G where it is Gamma(z) itself: the polynomial's, 3e-7
//     for z <= 2 (2.43e-7 measured, at Gamma(1.392147); the polynomial's
//     ln Gamma is off by up to 2.44e-7 there), 2.5e-7 from 2.5 on
//     (1.66e-7, next to 2.5), 1.4e-6 for 2 < z < 2.5 (1.10e-6 next to 2,
//     at Gamma(2.0000298), where Stirling's series is 1.1e-6 low;
//     Gamma(2.0000001) prints 9.999989E-01);
//   - the directly computed part (g by the series, G by the fraction):
//     2e-8 (the sums stop at an absolute change of 1e-11; of the series,
//     whose sum is about 1/(z - x), that leaves out up to about 1e-11 x,
//     1.35e-8 of the value before rounding at z = 2000, x near 1586: 1.08e-8
//     measured at g(1177.6093, 2000));
//   - G by its own formula (z <= 2.2, lower part at least half Gamma(z)),
//     and its ratio: 3.3e-14 measured over 2844 points with z from 1e-10,
//     2.6e-14 (the ratio 2.4e-14) over 3339 more, 300 of them between the
//     two halves of Gamma(z); stated 1e-13;
//   - a complement (G for z <= 2.2 with the lower part below half Gamma(z),
//     g for x >= z + 1): 2.7e-6, at most twice the polynomial's error
//     (2.20e-6 measured at G(1.6783169, 2.000001), where G is nearly half
//     of Gamma(z) and Stirling's series 1.1e-6 low; g 1.37e-6); G for
//     z > 2.2 and x < z + 1: 3e-6 (2.37e-6 at G(3.1999434, 2.200001): the
//     series' 4.9e-7 just above 2.2 over G/Gamma(z), 0.21 at x = z + 1);
//   - any other ratio adds the polynomial's error of Gamma(z) to its
//     value's (1.87e-6 measured, beside G(3.1999951, 2.2000186)).
//   Over the whole domain the series took at most about 270 steps and the
//   fraction about 85.
#include "gamma_kernel.h"

#include <cmath>
#include <cstdio>

#include "format.h"
#include "gamma_routines.h"
#include "incomplete_modes.h"
#include "input.h"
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

// (Gamma(1 + z) - 1) / z for 0 < z <= 2.2. Below 0.5 from the Taylor series
// of 1 / Gamma(1 + z) = 1 + c1 z + c2 z^2 + ... (r below), as -(c1 + c2 z +
// ...) / r, which keeps its digits as z goes to 0; from 0.5 on from the
// family's 80-bit Gamma, where the subtraction loses at most a factor 2.
long double gamma_plus_one_minus_one_over_z(double z)
{
    static const long double c[] = {
        0.577215664901532860607L,   -0.655878071520253881077L,  -0.042002635034095235529L,
        0.166538611382291489502L,   -0.0421977345555443367482L, -0.00962197152787697356211L,
        0.0072189432466630995424L,  -0.00116516759185906511211L, -0.000215241674114950972816L,
        0.000128050282388116186153L, -2.01348547807882386557e-5L, -1.25049348214267065735e-6L,
        1.13302723198169588237e-6L, -2.05633841697760710345e-7L, 6.11609510448141581786e-9L,
        5.00200764446922293006e-9L, -1.18127457048702014459e-9L, 1.04342671169110051049e-10L,
        7.78226343990507125405e-12L, -3.69680561864220570819e-12L, 5.10037028745447597902e-13L,
        -2.05832605356650678322e-14L, -5.34812253942301798237e-15L, 1.22677862823826079016e-15L,
        -1.18125930169745876951e-16L, 1.18669225475160033258e-18L, 1.41238065531803178156e-18L,
    };
    const int n = sizeof c / sizeof c[0];
    if (z < 0.5) {
        long double q = 0;  // (r - 1) / z
        for (int k = n - 1; k >= 0; k--)
            q = q * z + c[k];
        const long double r = 1 + z * q;
        return -q / r;
    }
    return (do_gamma_rational((double)(z + 1)) - 1) / z;
}

// ln of the upper part G(x, z) for 0 < z <= 2.2 and 0 < x < z + 1, without
// the subtraction Gamma(z) - g, which there loses up to a factor 1e4 (and
// more as z goes to 0) of the log-gamma polynomial's 3e-7:
//   G = (Gamma(1 + z) - 1) / z - (x^z - 1) / z - x^z sum_k>=1 (-x)^k / (k! (z + k)).
// The terms are of the size of G or at most about 15 times it, all in 80 bits.
long double upper_near_zero_log(double x, double z)
{
    const long double lx = do_log_ext(x);
    const long double zlx = z * lx;
    const long double xz = do_exp_ext(zlx);
    const long double xm1 = std::expm1l(zlx) / z;
    long double term = 1;
    long double sum = 0;
    for (int k = 1; k < 200; k++) {
        term = term * (-(long double)x / k);
        const long double add = term / (z + k);
        sum = sum + add;
        if (do_fabs_ext(add) <= 1e-21L * do_fabs_ext(sum))
            break;
    }
    return do_log_ext(gamma_plus_one_minus_one_over_z(z) - xm1 - xz * sum);
}

// ln Gamma(z) for 0 < z <= 2.2 in 80 bits, Gamma(z) = (1 + z (Gamma(1 + z) -
// 1) / z) / z: the value that decides whether the lower part is at least
// half of Gamma(z), where the polynomial's Gamma(z) may lie 1e-6 off.
long double log_gamma_small(double z)
{
    return do_log_ext((1 + z * gamma_plus_one_minus_one_over_z(z)) / z);
}

// Whether G(x, z) for z <= 2.2 and x < z + 1 comes from its own formula:
// the lower part, e^lp, is at least half of Gamma(z); L the polynomial's
// ln Gamma(z), lnGamma the true one (log_gamma_small). Half of the true
// Gamma(z) decides, less 1e-9 in ln for what the series' stop test leaves
// out of lp (below 1e-10 relative), so that every point whose lower part is
// at least half takes the formula; where the polynomial's Gamma(z) is the
// lower, half of it decides, as the formula is the more accurate of the two
// methods there too.
bool upper_by_own_formula(double lp, double L, double lnGamma)
{
    const double half = std::log(2.0);
    const double margin = 1e-9;
    return lp > (L < lnGamma ? L : lnGamma) - half - margin;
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
        return bLower ? gamma_part{GAMMA_PART_ZERO, 0, 0, 0, dLnGammaZ}
                      : gamma_part{GAMMA_PART_LOG, M * dLnGammaZ, 0, 0, dLnGammaZ};
    // The series gives the lower part, the fraction the upper one. The
    // switch is taken at the decimals typed (x - z of a typed x and z, or of
    // a table row's x, is exact): x = z + 1 goes to the fraction even where
    // z + 1 rounded to a double lies above the double of x.
    const bool series = do_decimal_difference(x, z) < 1;
    double lp = 0;
    int steps = 0;
    if (!(series ? series_log(x, z, lp, steps) : fraction_log(x, z, lp, steps)))
        return {GAMMA_PART_ERROR, 0, steps, series, dLnGammaZ};
    const double L = do_log_gamma_poly(z);
    if (!(L > lp))
        return {GAMMA_PART_ERROR, 0, steps, series, dLnGammaZ};
    if (series == (bLower != 0))
        return {GAMMA_PART_LOG, M * lp, steps, series, dLnGammaZ};
    // For z <= 2.2 and a lower part of at least half Gamma(z), Gamma(z) - g
    // would multiply the log-gamma polynomial's error by Gamma(z) / G (1e4 at
    // G(1, 1e-4)): the upper part comes from its own formula instead, and
    // its ratio is taken to the true Gamma(z), so that it keeps the
    // formula's accuracy too. Below half, the subtraction at most doubles
    // that error, and G stays below the program's Gamma(z), so the ratio
    // stays below 1.
    if (series && z <= 2.2) {
        const double lnGamma = (double)log_gamma_small(z);
        if (upper_by_own_formula(lp, L, lnGamma))
            return {GAMMA_PART_LOG, (double)(M * upper_near_zero_log(x, z)), steps, series, lnGamma};
    }
    return {GAMMA_PART_LOG, complement_log10(L, lp), steps, series, dLnGammaZ};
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
        do_write_value_and_ratio(szValue, szRatio, part.V, part.dLnWhole);
        return;
    }
}
