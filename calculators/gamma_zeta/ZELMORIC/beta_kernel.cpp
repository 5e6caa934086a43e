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
//   10000 is an error). For x <= (p+1)/(p+q+2) B(x,p,q) is taken directly;
//   above it as B(p,q) minus B(1-x,q,p), the difference of two 80-bit
//   exponentials. Values leave as decimal logarithms.
//
// Domain: 0 <= x <= 1, 0 < p, q <= 500.
//
// Accuracy: the polynomial's ln B(p,q) dominates B(p,q) and every
//   complement: up to about 3e-7 relative when an argument is at most 2.
//   Against mpmath's incomplete beta with that same ln B(p,q): the direct
//   value within about 1e-10 relative; the fraction took at most 39 steps
//   over p, q from 1e-7 to 500.
#include "beta_kernel.h"

#include <cmath>
#include <cstdio>

#include "format.h"
#include "gamma_routines.h"
#include "incomplete_modes.h"
#include "numeric.h"

namespace {

const long double eps = 1e-11;
const int nMaxSteps = 10000;

double ln_beta(double p, double q)
{
    return do_log_gamma_poly(p) + do_log_gamma_poly(q) - do_log_gamma_poly(p + q);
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

beta_part do_beta_incomplete_log10(double x, double p, double q, double dLnBetaPQ)
{
    const double M = std::log10(std::exp(1.0));
    if (x == 0)
        return {BETA_PART_ZERO, 0, 0};
    if (x == 1)
        return {BETA_PART_COMPLETE, M * dLnBetaPQ, 0};
    if (x <= (p + 1) / (p + q + 2)) {
        const double lp = p * std::log(x) + q * std::log(1 - x) - std::log(p);
        const beta_cf c = do_beta_cf(x, p, q);
        if (c.bCfError)
            return {BETA_PART_ERROR, 0, 1};
        return {c.bCfNonPositive ? BETA_PART_NONPOSITIVE : BETA_PART_LOG, M * (lp + c.lnF), 1};
    }
    const double L = ln_beta(p, q);
    const long double EB = do_exp_ext(L);
    const double lp = q * std::log(1 - x) + p * std::log(x) - std::log(q);
    const beta_cf c = do_beta_cf(1 - x, q, p);
    if (c.bCfError)
        return {BETA_PART_ERROR, 0, 0};
    const double s = lp + c.lnF;
    if (!(-10000 < s && s < 10000))
        return {BETA_PART_ERROR, 0, 0};
    const long double EC = do_exp_ext(s);
    if (!(EC < EB))
        return {BETA_PART_ERROR, 0, 0};
    const double V = M * (double)do_log_ext(EB - EC);
    return {c.bCfNonPositive ? BETA_PART_NONPOSITIVE : BETA_PART_LOG, V, 0};
}

void do_calc_beta(double x, double p, double q, int bIncomplete, int bFirstRow, double &dLnBetaPQ,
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
    const beta_part part = do_beta_incomplete_log10(x, p, q, dLnBetaPQ);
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
        do_write_value_and_ratio(szValue, szRatio, part.V, dLnBetaPQ);
        return;
    }
}
