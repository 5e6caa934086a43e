// The binomial distribution
//
//     B(n,k,p) = C(n,k) p^k (1 - p)^(n - k),   C(n,k) = n! / (k! (n - k)!),
//
// one term and its upper tail, the sum of B(n,i,p) for i = k .. n.
//
// Formula: a term by its decimal logarithm, log10 C(n,k) + k log10 p
// + (n - k) log10(1 - p), so that terms as small as B(10000,10000,1e-7) =
// 1E-70000 print as easily as ordinary ones.
//
// Method: log10 C(n,k) by its two sums of library logarithms (every term's
// coefficient from scratch, no recurrence between neighbours: the digits
// depend on it; within a tail the positive sums are kept in a table and the
// subtractions of neighbouring terms run side by side, the same operations
// in the same order); each product k log10 p formed in 80 bits and each sum
// stored as a double, 1 - p formed exactly from the decimal p stands for
// (the typed text) and passed to log10 as a double. The tail is the
// decade-aligned sum (decade_sum.h) upward from the larger of k and the
// mode floor(n p) to n, then downward from the mode - 1 to k; k = 0 is the
// whole distribution, exactly 1. A pass ends at its first term below 1e-8
// of the first term's decade once what the later terms can add is below
// 1e-12 of the sum: the terms' ratio to the one before, (n - i) p /
// ((i + 1)(1 - p)) upward, only shrinks away from the mode, so the rest is
// at most the term times r / (1 - r); where the terms still fall slowly
// there (tails far above the mean) the pass goes on, each further term the
// one before times its ratio.
//
// Domain: 1 <= n <= 10999 (a tabulation passes n past 10000), 0 <= k <= n,
// 0 < p < 1.
//
// Accuracy measured against exact sums of integers at the decimals typed
// (tests/programs/VORSAMIK, reference/search_tail.py: 34,000 tails, 5,500
// random over the whole range, 11,000 upper tails 5 to 15 standard
// deviations above the mean of the widest distributions, 2,750 lower
// tails, 1,500 with p from 0.9, and the neighbours of the worst while the
// error grew; 14,400 terms, n up to 10999): a term within 4.5e-10 relative
// beyond the rounding of the seventh digit (the rounding of its double
// sums; worst measured 3.3e-10 at n, k, p = 8050, 6125, .80249211); a tail
// within 5e-10 relative beyond that rounding (its terms' rounding, and less
// than 1e-12 left out by each pass; worst 3.8e-10 at 7809, 6020,
// .71376356; a pass that ended at its first small term left out up to
// 6.8e-9). The accuracy tables hold every printed text to these bounds.
#include "binomial_kernel.h"

#include <cmath>

#include "input.h"

namespace {

// 1 - p from the decimal p stands for, as a double: the double's own
// rounding, up to 5e-10 of 1 - p at p = 0.9999999, would be raised to the
// power n - k (B(10000,0,0.9999999) = 1E-70000 showed 9.999947E-70001).
double one_minus(double p) { return (double)do_decimal_difference(1, p); }

// The term's logarithm from its coefficient's, q = 1 - p.
double term_log(double coefficient, int n, int k, double p, double q)
{
    double L = (double)(coefficient + (long double)k * std::log10(p));
    L = (double)(L + (long double)(n - k) * std::log10(q));
    return L;
}

}  // namespace

double do_log10_binomial_term(int n, int k, double p)
{
    return term_log(do_log10_binomial(n, k), n, k, p, one_minus(p));
}

discrete_outcome do_binomial_term(int n, int k, double p)
{
    if (k < 0 || k > n)
        return {DISCRETE_ERROR, 0};
    return {DISCRETE_LOG, do_log10_binomial_term(n, k, p)};
}

term_ratio do_binomial_ratio(int n, double p, double q, int j, int step)
{
    const long double pl = p, ql = q;
    const long double r = step > 0 ? (long double)(n - j) * pl / ((j + 1) * ql)
                                   : (long double)j * ql / ((n - j + 1) * pl);
    return {r, r};
}

namespace {

// The terms of one tail: the coefficients from a cache of this n, which
// gives do_log10_binomial's doubles faster.
struct binomial_terms {
    int n;
    double p, q;
    mutable binomial_log_cache coefficient;
};

double binomial_term_log(int i, const void *context)
{
    const auto *b = static_cast<const binomial_terms *>(context);
    return term_log(b->coefficient(i), b->n, i, b->p, b->q);
}

term_ratio binomial_ratio(int j, int step, const void *context)
{
    const auto *b = static_cast<const binomial_terms *>(context);
    return do_binomial_ratio(b->n, b->p, b->q, j, step);
}

}  // namespace

discrete_outcome do_binomial_tail(int n, int k, double p)
{
    if (k == 0)
        return {DISCRETE_ONE, 0};
    if (k < 0)
        return {DISCRETE_ERROR, 0};
    const double np = n * p;
    const int mode = (int)std::floor(np);
    const binomial_terms b{n, p, one_minus(p), binomial_log_cache(n)};
    const decade_sum_terms terms{binomial_term_log, nullptr, binomial_ratio, &b};
    return do_decade_aligned_sum(terms, k > mode ? k : mode, n, mode - 1, k);
}

int do_calc_binomial_term(int n, int k, double p)
{
    return do_write_discrete_outcome(do_binomial_term(n, k, p));
}

int do_calc_binomial_tail(int n, int k, double p)
{
    return do_write_discrete_outcome(do_binomial_tail(n, k, p));
}
