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
// guarded at 11000). A pass ends at the first term that moves the sum by
// less than 1e-8 of that decade, once what the later terms can add, at most
// that term times q / (1 - q) with q the next term's ratio to it (x / (i + 1)
// upward, i / x downward; the ratios only shrink further on), is below 1e-9
// of the sum; where the terms fall slowly (n > x, x/n near 1) the pass sums
// on past the first small term until it is. Exact values (x = 0, n = 0) are
// fixed texts.
//
// Domain: 0 <= n <= 10000, 0 <= x <= 10000.
//
// Accuracy measured against mpmath at the decimals typed (tests/programs/
// MERLUVIX; 40,000 points of the term, half of them with n from 8000 to
// 10000, where ln(n!) rounds most; 50,000 random points of the tail over the
// whole range, 20,000 with n > x and x/n from 0.5 to 0.99 and 13,000 with n
// up to 12 standard deviations below x): a term within 3e-10 relative
// beyond the rounding of the seventh digit (the rounding of ln(n!), at most
// 2.4e-10 near n = 9870, and of the bracket; worst 2.71e-10); a tail within
// 1.3e-9 relative beyond the rounding of the seventh digit (what each pass
// leaves out, below 1e-9 of the sum, and the terms' rounding; worst
// 1.17e-9). The accuracy tables hold every printed text to these bounds.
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

// What a pass may leave out, relative to the sum so far: with the rounding
// of the terms' logarithms (below 3e-10 relative) a tail stays within
// 1.3e-9 of its value. (The family's other tails leave out less,
// REST_TOLERANCE; this program's stated bound rests on this one.)
const long double POISSON_REST_TOLERANCE = 1e-9;

// Adds the term whose decimal logarithm is L; true when the pass ends. The
// sum's own test ends it at the first term that moves the sum by less than
// 1e-8 of the first term's decade; what follows is then at most the term
// times q / (1 - q), the terms falling at least by the factor q < 1 from
// there on (the next term's ratio to this one; the ratios only shrink).
// Where the terms fall slowly that rest is several times the term, and the
// pass sums on until it is below POISSON_REST_TOLERANCE of the sum.
bool add_term(decade_accumulator &sum, double L, long double q)
{
    if (!sum.add(L, do_exp_ext_guard11000))
        return false;
    const long double term = sum.S - sum.Sprev;
    if (do_rest_below(term, q, sum.S, POISSON_REST_TOLERANCE))
        return true;
    sum.Sprev = sum.S;
    return false;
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
        // p(i + 1, x) = p(i, x) x / (i + 1), and i + 1 > x here.
        ended = add_term(sum, term_log(x, i, lf), (long double)x / (i + 1));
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
            // p(i - 1, x) = p(i, x) i / x, and i < x here.
            if (add_term(sum, term_log(x, i, lf), i / (long double)x))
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
