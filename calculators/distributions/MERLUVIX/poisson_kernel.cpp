// The Poisson distribution
//
//     p(n,x) = e^(-x) x^n / n!
//
// for an integer n >= 0 and a real x >= 0, and its upper tail S(n,x), the
// sum of p(i,x) for i = n .. infinity.
//
// Formula: a term by its decimal logarithm log10(e) (ln(x) i - x - ln(i!)),
// the bracket formed in 80 bits and stored as a double, then multiplied by
// log10(e) = log10(exp(1.0)) and stored as a double; ln(i!) is a running
// double sum of library logarithms.
//
// Method: the tail sums upward from the larger of n and floor(x), the
// neighbourhood of the largest term, at most 20001 terms ("NOT CONVERGED"
// when the sum still moves), then from floor(x) - 1 down to n; each term is
// split and aligned to the first term's decade by the shared helper (exp
// guarded at 11000) and a pass ends at the first term that moves the sum by
// less than 1e-8 of that decade. Exact values (x = 0, n = 0) are fixed texts.
//
// Domain: 0 <= n <= 10000, 0 <= x <= 10000.
//
// Accuracy measured against mpmath (tests/programs/MERLUVIX): a term's
// logarithm within 1e-10 of the true one (the rounding of ln(n!) up to
// n = 10000); a tail's within 7e-10 (the stop test drops at most about 1e-8
// of the first term's decade); every pinned seven-digit text agrees, and
// every printed text of the accuracy tables (150 random points per mode
// over the whole range, 41 around floor(x) and at the ends) lies within
// 5e-7 relative of the true value (worst measured 4.4e-7, the seventh
// digit's rounding).
#include "poisson_kernel.h"

#include <cmath>

#include "numeric.h"

namespace {

// log10 of the term of index i, ln(i!) given.
double term_log(double x, int i, double lf)
{
    const double log10e = std::log10(std::exp(1.0));
    const double bracket = (double)((long double)std::log(x) * i - x - lf);
    return (double)((long double)log10e * bracket);
}

// The classification of a logarithm: "ERROR" from the level given (0 for a
// term, above 0 for a tail), "Ans. <= 1E-100000" at or below -100000.
discrete_outcome classified(double L, bool error_at_zero)
{
    if (error_at_zero ? L >= 0 : L > 0)
        return {DISCRETE_ERROR, L};
    if (L <= -100000)
        return {DISCRETE_TINY, L};
    return {DISCRETE_LOG, L};
}

}  // namespace

discrete_outcome do_poisson_term(int n, double x)
{
    if (n == 0) {
        if (x == 0)
            return {DISCRETE_ONE, 0};
        const double log10e = std::log10(std::exp(1.0));
        const double L = (double)(-(long double)x * log10e);
        if (L > -100000)
            return {DISCRETE_LOG, L};
        return {DISCRETE_TINY, L};
    }
    if (x == 0)
        return {DISCRETE_ZERO, 0};
    double lf = 0;
    for (int i = 1; i <= n; i++)
        lf += std::log((double)i);
    return classified(term_log(x, n, lf), true);
}

discrete_outcome do_poisson_tail(int n, double x)
{
    if (n == 0)
        return {DISCRETE_ONE, 0};
    if (x == 0)
        return {DISCRETE_ZERO, 0};
    const int floor_x = (int)std::floor(x);
    const int j0 = n > floor_x ? n : floor_x;
    double lf = 0;
    for (int i = 1; i <= j0 - 1; i++)
        lf += std::log((double)i);

    decade_accumulator sum;
    bool ended = false;
    for (int i = j0; i <= j0 + 20000 && !ended; i++) {
        lf += std::log((double)i);
        ended = sum.add(term_log(x, i, lf), do_exp_ext_guard11000);
    }
    if (!ended)
        return {DISCRETE_NOT_CONVERGED, 0};
    if (n <= floor_x - 1) {
        sum.new_pass();
        lf = 0;
        for (int i = 1; i <= floor_x; i++)
            lf += std::log((double)i);
        for (int i = floor_x - 1; i >= n; i--) {
            lf -= std::log((double)(i + 1));
            if (sum.add(term_log(x, i, lf), do_exp_ext_guard11000))
                break;
        }
    }
    return classified(sum.log10_sum(), false);
}

// A status word is this program's answer for the row, not the end of a list.
int do_calc_poisson_term(int n, double x)
{
    do_write_discrete_outcome(do_poisson_term(n, x));
    return 0;
}

int do_calc_poisson_tail(int n, double x)
{
    do_write_discrete_outcome(do_poisson_tail(n, x));
    return 0;
}
