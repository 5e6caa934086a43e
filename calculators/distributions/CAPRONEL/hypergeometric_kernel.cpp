// The hypergeometric distribution
//
//     H(M,N,s,n) = C(N,n) C(M,s-n) / C(M+N,s),
//
// the probability that a sample of s drawn without replacement from M + N
// items, N of them marked, holds exactly n marked ones; and its upper tail,
// the sum of H(M,N,s,i) for i = n .. s.
//
// Formula: a term by its decimal logarithm, log10 C(N,i) + log10 C(M,s-i)
// - log10 C(M+N,s), each coefficient by the two sums of do_log10_binomial.
//
// Method: the index checks in their order (i in 0 .. N, then s - i in
// 0 .. M, then s in 0 .. M + N), each sum stored as a double. The tail with
// s = n is the single term; with s < n it is "ERROR"; otherwise the shared
// decade-aligned sum upward from max(n, mode) to s and downward from
// mode - 1 to n, mode = floor((s N) / (M + N)) with the 32-bit product s N
// divided in 80 bits and stored as a double; invalid indices are skipped, and
// a sum without any valid term is "ERROR". A pass ends at its first term
// below 1e-8 of the first term's decade once what the later terms can add
// is below 1e-12 of the sum: the terms' ratio to the one before,
// (N - i)(s - i) / ((i + 1)(M - s + i + 1)) upward, only shrinks away from
// the mode, so the rest is at most the term times r / (1 - r); where the
// terms still fall slowly there (tails far above the mean) the pass goes on,
// each further term the one before times its ratio. The denominator
// log10 C(M+N,s) is the same sequence of operations for every term of a
// tail, so it is computed once per call; the numerator's coefficients come
// from caches that keep the positive sums and run neighbouring subtractions
// side by side (the same operations in the same order).
//
// Domain: 1 <= M, N, s, n <= 10000 (a tabulation may break the window's
// conditions s <= M + N, n <= s, n <= N, s - n <= M; the checks catch it).
//
// Accuracy measured against exact sums of integers (tests/programs/
// CAPRONEL, reference/search_tail.py: 84,300 tails, 21,000 random over the
// whole range, 42,000 upper tails 5 to 15 standard deviations above the
// mean of the widest distributions, 10,500 lower tails, and the neighbours
// of the worst while the error grew; 27,700 terms): a term within
// 9e-10 relative beyond the rounding of the seventh digit (the rounding of
// its three coefficients' double sums; worst measured 7.1e-10 at M, N, s,
// n = 7738, 6717, 9986, 4623); a tail within 1.1e-9 relative beyond that
// rounding (its terms' rounding, and less than 1e-12 left out by each pass;
// worst 8.2e-10 at 7731, 4526, 9830, 3859; a pass that ended at its first
// small term left out up to 6.1e-9). The accuracy tables hold every printed
// text to these bounds.
#include "hypergeometric_kernel.h"

#include <cmath>

namespace {

// The index checks in their order: i in 0 .. N, s - i in 0 .. M, s in
// 0 .. M + N.
bool indices_valid(int M, int N, int s, int i)
{
    return i >= 0 && i <= N && s - i >= 0 && s - i <= M && s >= 0 && s <= M + N;
}

// The term's logarithm from its three coefficients, each sum a double.
double term_log(double marked, double unmarked, double denominator)
{
    double L = marked;
    L += unmarked;
    return L - denominator;
}

// log10 C(M+N, s) where s is a valid sample size.
double denominator_log(int M, int N, int s)
{
    return s < 0 || s > M + N ? 0 : do_log10_binomial(M + N, s);
}

// The terms of one tail: the numerator's coefficients from caches of N and
// of M, which give do_log10_binomial's doubles faster.
struct hypergeometric_terms {
    int M, N, s;
    double denominator;
    mutable binomial_log_cache marked, unmarked;
};

bool tail_valid(int i, const void *context)
{
    const auto *h = static_cast<const hypergeometric_terms *>(context);
    return indices_valid(h->M, h->N, h->s, i);
}

double tail_term_log(int i, const void *context)
{
    const auto *h = static_cast<const hypergeometric_terms *>(context);
    return term_log(h->marked(i), h->unmarked(h->s - i), h->denominator);
}

term_ratio tail_ratio(int j, int step, const void *context)
{
    const auto *h = static_cast<const hypergeometric_terms *>(context);
    return do_hypergeometric_ratio(h->M, h->N, h->s, j, step);
}

}  // namespace

bool do_log10_hypergeometric_term(int M, int N, int s, int i, double *L)
{
    if (!indices_valid(M, N, s, i))
        return false;
    *L = term_log(do_log10_binomial(N, i), do_log10_binomial(M, s - i), denominator_log(M, N, s));
    return true;
}

term_ratio do_hypergeometric_ratio(int M, int N, int s, int j, int step)
{
    const long double unmarked_left = M - s + j;
    const long double r = step > 0 ? (long double)(N - j) * (s - j) / ((j + 1) * (unmarked_left + 1))
                                   : (long double)j * unmarked_left / ((long double)(N - j + 1) * (s - j + 1));
    return {r, r};
}

discrete_outcome do_hypergeometric_term(int M, int N, int s, int n)
{
    double L;
    if (!do_log10_hypergeometric_term(M, N, s, n, &L))
        return {DISCRETE_ERROR, 0};
    return {DISCRETE_LOG, L};
}

discrete_outcome do_hypergeometric_tail(int M, int N, int s, int n)
{
    if (s == n)
        return do_hypergeometric_term(M, N, s, n);
    if (s < n)
        return {DISCRETE_ERROR, 0};
    const int product = s * N;
    const double quotient = (double)((long double)product / (M + N));
    const int mode = (int)std::floor(quotient);
    const hypergeometric_terms h{M, N, s, denominator_log(M, N, s), binomial_log_cache(N),
                                 binomial_log_cache(M)};
    const decade_sum_terms terms{tail_term_log, tail_valid, tail_ratio, &h};
    return do_decade_aligned_sum(terms, n > mode ? n : mode, s, mode - 1, n);
}

int do_calc_hypergeometric_term(int M, int N, int s, int n)
{
    return do_write_discrete_outcome(do_hypergeometric_term(M, N, s, n));
}

int do_calc_hypergeometric_tail(int M, int N, int s, int n)
{
    return do_write_discrete_outcome(do_hypergeometric_tail(M, N, s, n));
}
