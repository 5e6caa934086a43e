// Sums of probabilities known only by their decimal logarithms, for the
// discrete distributions (binomial, hypergeometric, negative binomial,
// Poisson).
//
// Formula: a term t(i) = 10^L(i) is split into its decade e and its mantissa
// m = 10^f (L = e + f, 0 <= f <= 1), and the mantissas are rescaled to the
// decade of the first term summed, decade0, so that the sum of the rescaled
// mantissas S gives log10(sum) = ln(S) / ln 10 + decade0. Terms far below the
// range of a double (1E-70000) are summed as easily as ordinary ones.
//
// Method: the split takes modf of L (both parts with L's sign, the fraction
// moved into [0, 1]), the mantissa is e^(ln 10 * f) from the 80-bit exp with
// its guard, ln 10 being the library's log(10.0), and the rescaling is a
// repeated multiplication by the double 0.1 (or by 10), one per decade: no
// power of ten is formed, so that every program rounds its mantissas alike.
// The summation adds the terms upward from a start index, then downward from
// a second start. A pass meets its own stop test at the first term that
// moves the sum by less than 1e-8 (in units of the first term's decade), but
// it ends there only once what the later terms can add is below
// REST_TOLERANCE (1e-12) of the sum: each tail's terms fall away from its
// largest by ratios that only shrink further on, so the rest is at most the
// last term times r / (1 - r), r the next ratio (do_rest_below). Where the
// terms still fall slowly at the first small one (upper tails several
// standard deviations above the mean of the widest distributions), the
// pass goes on, each further term the one before times its ratio
// (do_finish_pass), until it is. Every tail of the family ends by that
// test: the binomial, hypergeometric and negative binomial passes by
// do_finish_pass at REST_TOLERANCE; the Poisson passes, whose terms cost a
// few library calls each, go on with their own terms, to 1e-9 of the sum.
//
// Domain: term logarithms are finite doubles; indices are 32-bit integers.
//
// Accuracy measured against exact sums of integers (tests/programs/VORSAMIK
// and CAPRONEL, reference/search_tail.py, searches that maximize the error
// where the terms fall slowly): what a pass leaves out is below 1e-12 of the
// sum, so a tail's error is that of its terms' logarithms, the rounding of
// their own double sums: a binomial tail within 5e-10 relative beyond the
// rounding of the seventh digit (worst measured 3.8e-10), a hypergeometric
// one within 1.1e-9 (worst 8.2e-10). A pass that ended at its first small
// term left out up to 6.8e-9 there.
#pragma once

#include <vector>

// The outcome of a discrete kernel before it becomes a text: a decimal
// logarithm for the formatter, or one of the fixed texts.
enum discrete_kind {
    DISCRETE_LOG,            // 10^L, through the formatter
    DISCRETE_ONE,            // exactly 1: "1E+00" ("1.000000E+00" tabulating)
    DISCRETE_ZERO,           // exactly 0: "0E+00" ("0.000000E+00" tabulating)
    DISCRETE_ERROR,          // "ERROR"
    DISCRETE_NOT_CONVERGED,  // "NOT CONVERGED"
    DISCRETE_TINY,           // "Ans. <= 1E-100000"
};

struct discrete_outcome {
    discrete_kind kind;
    double L;  // the decimal logarithm when kind is DISCRETE_LOG
};

// Writes the outcome into szResult (zeroed by the caller) and returns the
// kernel's status: 1 for "ERROR", 0 for a number or any other text.
int do_write_discrete_outcome(const discrete_outcome &outcome);

// log10(i) for an integer i >= 1, the library's double value; from a table
// for the integers the discrete programs reach.
double do_log10_integer(int i);

// log10 C(n,k) by its two sums: + log10(n - i) for i = 0 .. k-1, then
// - log10(j) for j = 1 .. k, every partial sum stored as a double. 0 for
// k < 1. The caller guarantees k <= n.
double do_log10_binomial(int n, int k);

// The second sum of a coefficient for a block of neighbouring indices side
// by side: lane j (j < count <= LOG10_LANES) gets log10(1), log10(2), ...,
// log10(k0 + j) subtracted from s[j] in that order, the very operations of a
// lane on its own; a lane whose index is below 1 is left alone. Independent
// lanes let the processor overlap their additions.
constexpr int LOG10_LANES = 16;
void do_subtract_log10_factorials(double *s, int k0, int count);

// log10 C(n,k) for one n and many k, each the double do_log10_binomial gives:
// the positive sums kept in a table (the same additions in the same order)
// and the subtractions done a block of neighbouring k at a time, the block
// reaching ahead in the direction the calls travel.
class binomial_log_cache {
public:
    explicit binomial_log_cache(int n);
    // 0 <= k <= n.
    double operator()(int k);

private:
    int n_;
    std::vector<double> positive_;  // positive_[k]: sum of log10(n - i), i < k
    double block_[LOG10_LANES];
    int block_k0_ = 0, block_count_ = 0;
    int last_k_ = -1;
};

// e^x with the 80-bit exp guarded at one bound (4500 or 11000).
using exp_guard_fn = long double (*)(long double);

// Split, mantissa and alignment of one term whose decimal logarithm is L.
// For the first term (*first nonzero) the decade of L becomes *decade0 and
// *first is cleared; the mantissa 10^f comes back unchanged. For a later term
// the mantissa comes back rescaled to *decade0.
long double do_split_align(double L, exp_guard_fn guard, int *first, int *decade0);

// The running state of a decade-aligned sum over its passes: the sum S of
// the aligned mantissas and its value Sprev before the last term, both
// 80-bit and starting at 0, and the decade of the first term summed.
struct decade_accumulator {
    long double S = 0, Sprev = 0;
    long double last = 0;  // the aligned mantissa of the last term added
    int first = 1;  // no term summed yet
    int decade0 = 0;

    // Adds the term whose decimal logarithm is L; true when it moved the sum
    // by less than 1e-8 (both bounds strict), the pass's own stop test: the
    // term stays in S and Sprev keeps its value.
    bool add(double L, exp_guard_fn guard);
    // A new pass starts from the sum so far.
    void new_pass() { Sprev = S; }
    // log10 of the sum, ln(S) / ln 10 + decade0 formed in 80 bits.
    double log10_sum() const;
};

// Whether the terms that follow one of size term add less than tolerance
// times sum, where from there on each term is at most q times the one
// before (0 <= q < 1): their sum is at most term q / (1 - q). Always false
// for q >= 1, where the terms need not fall. Term and sum on one scale.
bool do_rest_below(long double term, long double q, long double sum, long double tolerance);

// What a pass of the family's tails may leave out, relative to its sum.
constexpr long double REST_TOLERANCE = 1e-12;

// The ratio t(j + step) / t(j) of a pass's next term to its term j (next),
// and a bound of it and of every later ratio of the pass (bound).
struct term_ratio {
    long double next, bound;
};
using term_ratio_fn = term_ratio (*)(int j, int step, const void *context);

// The end of a pass whose term j, of size term on the scale of *sum, has
// met the pass's own stop test: while what the later terms can add (at most
// term bound / (1 - bound)) is not below tolerance times *sum, the next
// term, the last one times its ratio, is added to *sum, index by index in
// the direction step up to end inclusive. These terms lie far below the
// first, so the rounding of the 80-bit products is lost in the sum.
void do_finish_pass(long double term, int j, int step, int end, term_ratio_fn ratio,
                    const void *context, long double tolerance, long double *sum);

// The terms of a decade-aligned sum: the term's decimal logarithm, whether
// an index belongs to the distribution (null: every index does), and the
// ratios of the terms, t(j + step) / t(j) for a valid j, which fall away
// from the largest term in both directions.
struct decade_sum_terms {
    double (*term_log)(int i, const void *context);
    bool (*valid)(int i, const void *context);
    term_ratio_fn ratio;
    const void *context;
};

// The decade-aligned sum of the valid terms, upward from up_start to up_end
// and then downward from down_start to down_end (each pass skipped when its
// start lies beyond its end), each pass ending at its own stop test once
// what it leaves out is below REST_TOLERANCE of the sum (do_finish_pass),
// classified: DISCRETE_ERROR when no term was valid or the logarithm of the
// sum is 1e-8 or more, DISCRETE_ONE for a logarithm in [0, 1e-8), else
// DISCRETE_LOG.
discrete_outcome do_decade_aligned_sum(const decade_sum_terms &terms, int up_start, int up_end,
                                       int down_start, int down_end);
