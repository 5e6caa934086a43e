// Beta and incomplete beta kernel
//
// Formula: B(p,q) = Gamma(p) Gamma(q) / Gamma(p+q); B(x,p,q) = integral from
//   0 to x of t^(p-1) (1-t)^(q-1) dt = x^p (1-x)^q F / p with F the
//   continued fraction 1/(1 + d(0)/(1 + e(1)/(1 + d(1)/(1 + ...)))),
//   d(m) = -(p+m)(p+q+m) x / ((p+2m)(p+2m+1)),
//   e(m) = m(q-m) x / ((p+2m-1)(p+2m)).
//
// Method: ln B(p,q) from the log-gamma polynomial (three calls, combined in
//   doubles). The fraction by the forward recurrence of numerators and
//   denominators in 80 bits, renormalised by the last denominator each step,
//   until a convergent changes by at most 1e-11 (a run that reaches step
//   10000 is an error). For x <= (p+1)/(p+q+2) B(x,p,q) is taken directly
//   (decided as x (p+q+2) <= p+1 for the decimals typed, so that at the
//   switch point B(x,p,q) and b(x,p,q) = B(1-x,q,p) are both direct);
//   above it as B(p,q) minus B(1-x,q,p), the difference of two 80-bit
//   exponentials (a B(1-x,q,p) below e^-10000 leaves B(p,q), the
//   exponential going to 0 below 1E-4951), B(p,q) the polynomial's,
//   except where B(1-x,q,p) is at least half of it: there the difference
//   multiplies every error of B(p,q) and of B(1-x,q,p) by B(p,q)/B(x,p,q),
//   up to 5e7 with q at 1e-7 (the polynomial's B(p,q) left 8.4e-5 at
//   B(0.9813601, 45.582211, 0.000051); an 80-bit log-gamma of the double
//   p + q, the double x next to 1 raised to the p-th and the fraction's stop
//   at 1e-11 still 7.9e-6 at b(0.0019904, 0.0000001, 499.96253)), and the
//   difference is taken at a higher working precision
//   (do_beta_complement_precise, MPFR), its ratio to the B(p,q) of that
//   precision. Values leave as decimal logarithms.
//
// Domain: 0 <= x <= 1, 0 < p, q <= 500; every power and fraction of 1 - x
//   takes the caller's exact xc.
//
// Accuracy against mpmath (relative, beyond the rounding of the seventh
//   printed digit; random points over the domain and dense points at the
//   switches and where the complement cancels, b(x,p,q) as B(1-x,q,p), and
//   415,000 points of a search that maximizes the error of each branch, a
//   grid over its region, then every last typed digit of x, p and q next to
//   the largest errors: tests/programs/ZELMORIC/reference/search_worst.py):
//   - B(p,q): 8.5e-7 (6.65e-7 measured, at B(0.1000969, 1.112); the
//     polynomial's three logarithms add up to 6.9e-7 at p = q = 0.5546),
//     but 2.7e-6 where p, q or p+q lies between 2 and 2.5, where the
//     polynomial and Stirling's series meet (2.20e-6 at B(2.0001531,
//     2.00001): Stirling's series is 1.1e-6 low just above 2, twice);
//   - the direct value: 1e-9 (the original figure, about 1e-10; the search
//     found no printed digit wrong, the fraction's stop leaving below 6e-13
//     of it); at x = (p+1)/(p+q+2) exactly (873 points, B and b) measured
//     5.5e-13, where the quotient in doubles sent one of B and b to the
//     complement, off by up to 1.8e-6 (b(0.605, 3.598, 2.002)); 1 - x
//     comes from the caller exactly (the decimal typed): next to x = 1
//     with q large (1,584 points, 1 - x from 1e-7 to 0.3, q from 10 to 500,
//     b and B) measured 2.1e-12, where the binary 1 - x raised to the q-th
//     was off by 2.5e-7 at b(0.9999999, 1, 500) = 2e-3503;
//   - the complement at a higher working precision (the mirrored part at
//     least half B(p,q)): 1e-9 (the search found no printed digit wrong; the
//     value before rounding within 2.1e-15 at the 802 points of
//     reference/cancel.txt, down to q = 1e-7, its decimal logarithm a
//     double);
//   - the complement with the polynomial's B(p,q): 5.5e-6, at most twice
//     B(p,q)'s error (4.4e-6 measured where p, q or p + q lies between 2
//     and 2.5, at B(0.5000016, 2.0000001, 2.0000105), 1.38e-6 elsewhere,
//     at B(0.50005, 0.5546, 0.5545403));
//   - a mirrored part below e^-10000 (tabulation rows with 1 - x, or x in
//     b(x,p,q), down to 1e-10 and p or q up to 500, the part down to
//     1E-5003): B(p,q) itself, ratio 1; 104,104 rows of such tabulations
//     (reference/measure_ends.py) within the bounds above, the worst 8.1e-8,
//     B(p,q)'s own, at B(0.999999154, 500, 0.5) (2.4e-7 where the
//     complement cancelled at q = 0.0000001 before it was taken at a higher
//     working precision);
//   - each ratio adds B(p,q)'s error to its value's (2.2e-6 measured
//     where p, q or p + q lies between 2 and 2.5, beside B(0.5000001,
//     2.0000019, 2.0000001)), but beside a complement
//     taken at a higher working precision the ratio is to the B(p,q) of
//     that precision, within the value's 1e-9.
//   The fraction took at most 39 steps over p, q from 1e-7 to 500.
#include "beta_kernel.h"

#include <cmath>
#include <cstdio>

#include "beta_precise.h"
#include "format.h"
#include "gamma_routines.h"
#include "incomplete_modes.h"
#include "input.h"
#include "numeric.h"

namespace {

const long double eps = 1e-11;
const int nMaxSteps = 10000;

double ln_beta(double p, double q)
{
    return do_log_gamma_poly(p) + do_log_gamma_poly(q) - do_log_gamma_poly(p + q);
}

// x <= (p+1)/(p+q+2), the side where the fraction gives B(x,p,q) directly,
// decided for the decimals x, p and q stand for (typed, or a tabulation
// row's, do_decimal12_of_double) as x (p+q+2) <= p+1 in integers, so that
// at the switch point itself both B(x,p,q) and b(x,p,q) = B(1-x,q,p) are
// direct: the quotient in doubles sent one or the other to the complement
// there. Of x and xc = 1 - x one is typed and the other the caller's
// difference, whose double may miss the decimal's nearest by a unit (the
// 80-bit difference rounded again, about one in 4,000) and then stands for
// no decimal: x's decimal is then 1 less that of xc. Units of 1e-12:
// x (p+q+2) is below 1e27, in 128 bits. Doubles that stand for no such
// decimal are compared as they are.
bool on_direct_side(double x, double xc, double p, double q)
{
    const long long unit = 1000000000000LL;
    long long ux, uc, up, uq;
    const bool bX = do_decimal12_of_double(x, &ux) || (do_decimal12_of_double(xc, &uc) && (ux = unit - uc, true));
    if (bX && do_decimal12_of_double(p, &up) && do_decimal12_of_double(q, &uq))
        return (__int128)ux * (up + uq + 2 * unit) <= (__int128)(up + unit) * unit;
    return x <= (p + 1) / (p + q + 2);
}

}  // namespace

beta_cf do_log_of_fraction(long double F)
{
    const long double big = 1e300;
    const long double small = 1e-300;
    const long double tenth = 0.1;
    const double ln10 = std::log(10.0);
    beta_cf r = {0, 0, 0, 0};
    // An infinite value would never scale into range: the fraction failed.
    if (!std::isfinite(F)) {
        r.bCfError = 1;
        return r;
    }
    if (F == 0) {
        r.bCfNonPositive = 1;
        r.lnF = -10000;
        return r;
    }
    if (F < 0) {
        r.bCfNonPositive = 1;
        F = -F;
    }
    int k = 0;
    if (F > big) {
        while (F > big) {
            F = F * tenth;
            k++;
        }
        r.lnF = std::log((double)F) + k * ln10;
    } else if (F < small) {
        while (F < small) {
            F = F * 10;
            k++;
        }
        r.lnF = std::log((double)F) - k * ln10;
    } else {
        r.lnF = std::log((double)F);
    }
    return r;
}

beta_cf do_beta_cf(double x, double p, double q)
{
    long double X1 = 0, Y1 = 1, X2 = 1, Y2 = 1;
    const long double xe = x, pe = p, qe = q;
    int m = 0;
    long double previous;
    do {
        previous = X2;
        const long double d = -(pe + m) * (pe + qe + m) * xe / ((pe + 2 * m) * (pe + 2 * m + 1));
        X1 = d * X1 + X2;
        Y1 = d * Y1 + Y2;
        m++;
        const long double e = m * (qe - m) * xe / ((pe + 2 * m - 1) * (pe + 2 * m));
        X2 = e * X2 + X1;
        Y2 = e * Y2 + Y1;
        if (Y2 == 0)
            return {0, 1, 0, m};
        X1 = X1 / Y2;
        Y1 = Y1 / Y2;
        X2 = X2 / Y2;
        Y2 = 1;
        if (std::isnan(X2))
            return {0, 1, 0, m};
    } while (do_fabs_ext(X2 - previous) > eps && m < nMaxSteps);
    if (m >= nMaxSteps)
        return {0, 1, 0, m};
    beta_cf r = do_log_of_fraction(X2);
    r.nSteps = m;
    return r;
}

beta_part do_beta_incomplete_log10(double x, double xc, double p, double q, double dLnBetaPQ)
{
    const double M = std::log10(std::exp(1.0));
    if (x == 0)
        return {BETA_PART_ZERO, 0, 0, dLnBetaPQ};
    if (x == 1)
        return {BETA_PART_COMPLETE, M * dLnBetaPQ, 0, dLnBetaPQ};
    if (on_direct_side(x, xc, p, q)) {
        const double lp = p * std::log(x) + q * std::log(xc) - std::log(p);
        const beta_cf c = do_beta_cf(x, p, q);
        if (c.bCfError)
            return {BETA_PART_ERROR, 0, 1, dLnBetaPQ};
        return {c.bCfNonPositive ? BETA_PART_NONPOSITIVE : BETA_PART_LOG, M * (lp + c.lnF), 1, dLnBetaPQ};
    }
    const double L = ln_beta(p, q);
    const long double EB = do_exp_ext(L);
    const double lp = q * std::log(xc) + p * std::log(x) - std::log(q);
    const beta_cf c = do_beta_cf(xc, q, p);
    if (c.bCfError)
        return {BETA_PART_ERROR, 0, 0, dLnBetaPQ};
    const double s = lp + c.lnF;
    // Only a part too large is refused. A mirrored part below e^-10000
    // (1E-4343) is below 1e-4000 of B(p,q), which is at least 1.4E-302 over
    // the domain: B(p,q) less it is B(p,q), the 80-bit exponential of the
    // part going to 0 below 1E-4951.
    if (!(s < 10000))
        return {BETA_PART_ERROR, 0, 0, dLnBetaPQ};
    const long double EC = do_exp_ext(s);
    if (!(EC < EB))
        return {BETA_PART_ERROR, 0, 0, dLnBetaPQ};
    // Where the mirrored part is at least half B(p,q), the difference
    // multiplies the errors of B(p,q) and of the mirrored part by
    // B(p,q) / B(x,p,q): the polynomial's 3e-7 of B(p,q), and the double
    // logarithms' and the fraction's stop's 1e-13 of either (up to 5e7 with
    // q at 1e-7 and x just past the switch point). The difference is taken
    // at a higher working precision there, and the ratio is taken to the
    // B(p,q) of that precision, so that it keeps the value's accuracy
    // (divided by the polynomial's B(p,q) it would carry its 3e-7). Below
    // half the difference at most doubles B(p,q)'s error, and the value
    // stays below the program's B(p,q), so the ratio stays below 1.
    if (EC >= EB / 2) {
        long double lnValue = 0, lnWhole = 0;
        if (do_beta_complement_precise(x, xc, p, q, &lnValue, &lnWhole))
            return {c.bCfNonPositive ? BETA_PART_NONPOSITIVE : BETA_PART_LOG, (double)(M * lnValue), 0,
                    (double)lnWhole};
    }
    const double V = M * (double)do_log_ext(EB - EC);
    return {c.bCfNonPositive ? BETA_PART_NONPOSITIVE : BETA_PART_LOG, V, 0, dLnBetaPQ};
}

void do_calc_beta(double x, double xc, double p, double q, int bIncomplete, int bFirstRow, double &dLnBetaPQ,
                  char *szValue, char *szRatio, char *szBetaPQ)
{
    const double M = std::log10(std::exp(1.0));
    const double L = ln_beta(p, q);
    if (!bIncomplete) {
        do_make_result_string(szValue, M * L);
        if (bFirstRow)
            do_write_unit_text(szRatio);
        return;
    }
    if (bFirstRow) {
        dLnBetaPQ = L;
        do_make_result_string(szBetaPQ, M * L);
    }
    const beta_part part = do_beta_incomplete_log10(x, xc, p, q, dLnBetaPQ);
    switch (part.kind) {
    case BETA_PART_ZERO:
        do_write_zero_text(szValue);
        do_write_zero_text(szRatio);
        return;
    case BETA_PART_COMPLETE:
        do_make_result_string(szValue, part.V);
        do_write_unit_text(szRatio);
        return;
    case BETA_PART_ERROR:
    case BETA_PART_NONPOSITIVE:
        std::snprintf(szValue, RESULT_SIZE, "%s", SZ_ERROR);
        std::snprintf(szRatio, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    case BETA_PART_LOG:
        do_write_value_and_ratio(szValue, szRatio, part.V, part.dLnWhole);
        return;
    }
}
