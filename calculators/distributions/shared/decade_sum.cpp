/*
 * Turns a discrete kernel's outcome into its result text and supplies the logarithmic pieces its
 * sums need: cached log10 of integers, log10 binomial coefficients one k at a time or for a block
 * of neighbouring k, and the decade-aligned summation. do_decade_aligned_sum runs sum_pass upward,
 * then downward, over one decade_accumulator. Each term passes through do_split_align, and once a
 * term barely moves the sum, do_finish_pass extends that tail by term ratios. The first term
 * summed fixes decade0, and every later term in both passes is rescaled to it.
 */
#include "decade_sum.h"

#include <cmath>
#include <cstring>

#include "format.h"
#include "numeric.h"

int do_write_discrete_outcome(const discrete_outcome &outcome)
{
    switch (outcome.kind) {
    case DISCRETE_LOG:
        do_make_szResult_string(outcome.L);
        return 0;
    case DISCRETE_ONE:  // "1E+00", "1.000000E+00" while tabulating
        do_make_szResult_string_mant_exp(1, 0);
        return 0;
    case DISCRETE_ZERO:  // "0E+00", "0.000000E+00" while tabulating
        do_make_szResult_string_mant_exp(0, 0);
        return 0;
    case DISCRETE_NOT_CONVERGED:
        std::strcpy(szResult, SZ_NOT_CONVERGED);
        return 0;
    case DISCRETE_TINY:
        std::strcpy(szResult, SZ_ANS_TINY);
        return 0;
    // DISCRETE_ERROR breaks out to share the fallback below with any value outside the listed
    // kinds.
    case DISCRETE_ERROR:
        break;
    }
    std::strcpy(szResult, SZ_ERROR);
    return 1;
}

namespace {

// The largest integer a discrete program takes the logarithm of: the
// negative binomial's last term index, 1000 + 20000.
constexpr int LOG10_TABLE_SIZE = 21001;

struct log10_table {
    double value[LOG10_TABLE_SIZE];
    log10_table()
    {
        value[0] = 0;
        for (int i = 1; i < LOG10_TABLE_SIZE; i++)
            value[i] = std::log10((double)i);
    }
};

}  // namespace

double do_log10_integer(int i)
{
    // A function-local static: the table is filled on the first call. Arguments outside 1 .. 21000
    // go to the library instead.
    static const log10_table table;
    if (i >= 1 && i < LOG10_TABLE_SIZE)
        return table.value[i];
    return std::log10((double)i);
}

double do_log10_binomial(int n, int k)
{
    if (k < 1)
        return 0;
    double s = 0;
    // Both sums keep this order so that binomial_log_cache reproduces the same doubles. For
    // example, n = 5, k = 2 gives log10 5 + log10 4 - log10 1 - log10 2 = 1.
    for (int i = 0; i < k; i++)
        s += do_log10_integer(n - i);
    for (int j = 1; j <= k; j++)
        s -= do_log10_integer(j);
    return s;
}

void do_subtract_log10_factorials(double *s, int k0, int count)
{
    if (k0 < 1) {  // lanes of indices below 1 keep their values
        // Example: k0 = -2, count 5 skips 3 lanes; lanes 3 and 4 are redone as k0 = 1, count 2.
        const int skip = 1 - k0;
        if (count > skip)
            do_subtract_log10_factorials(s + skip, 1, count - skip);
        return;
    }
    double lane[LOG10_LANES] = {};
    for (int j = 0; j < count; j++)
        lane[j] = s[j];
    // log10(1) .. log10(k0) from every lane, side by side; then each lane
    // above the first goes on alone up to its own index.
    for (int e = 1; e <= k0; e++) {
        const double l = do_log10_integer(e);
        // All LOG10_LANES lanes are updated, unused ones included, so the inner loop has a fixed
        // length; only count lanes are copied back.
        for (int j = 0; j < LOG10_LANES; j++)
            lane[j] -= l;
    }
    for (int j = 1; j < count; j++) {
        // Example: k0 = 5 means lane 2 also loses log10 6, then log10 7.
        for (int e = k0 + 1; e <= k0 + j; e++)
            lane[j] -= do_log10_integer(e);
    }
    for (int j = 0; j < count; j++)
        s[j] = lane[j];
}

binomial_log_cache::binomial_log_cache(int n) : n_(n), positive_(1, 0.0) {}

double binomial_log_cache::operator()(int k)
{
    if (k < 1)
        return 0;
    if (k < block_k0_ || k >= block_k0_ + block_count_) {
        // Moving upward, the block starts at k and reaches ahead. Otherwise it ends at k: after
        // 101, a call for 100 gives k0 = 85. Count is trimmed so the block stops at n.
        int k0 = k > last_k_ ? k : k - (LOG10_LANES - 1);
        if (k0 < 0)
            k0 = 0;
        int count = LOG10_LANES;
        if (k0 + count - 1 > n_)
            count = n_ - k0 + 1;
        while ((int)positive_.size() <= k0 + count - 1) {
            const int i = (int)positive_.size() - 1;
            // positive_[i + 1] = positive_[i] + log10(n - i), the same additions in the same order
            // as do_log10_binomial.
            positive_.push_back(positive_.back() + do_log10_integer(n_ - i));
        }
        for (int j = 0; j < count; j++)
            block_[j] = positive_[k0 + j];
        do_subtract_log10_factorials(block_, k0, count);
        block_k0_ = k0;
        block_count_ = count;
    }
    last_k_ = k;
    return block_[k - block_k0_];
}

long double do_split_align(double L, exp_guard_fn guard, int *first, int *decade0)
{
    double d;
    double f = std::modf(L, &d);
    // Example: L = -2.3 gives d = -2, f = -0.3, which becomes f = 0.7, d = -3.
    if (f < 0) {
        f = f + 1;
        d = d - 1;
    }
    const long double ln10 = std::log(10.0);
    long double m = guard(ln10 * f);
    const int e = (int)d;
    if (*first) {
        *first = 0;
        *decade0 = e;
        return m;
    }
    const long double tenth = 0.1;
    // Example: e = -5, decade0 = -3 multiplies m by 0.1 twice.
    for (int j = e; j < *decade0; j++)
        m *= tenth;
    for (int j = *decade0; j < e; j++)
        m *= 10;
    return m;
}

bool decade_accumulator::add(double L, exp_guard_fn guard)
{
    last = do_split_align(L, guard, &first, &decade0);
    S += last;
    const long double eps = 1e-8;
    const long double change = S - Sprev;
    // On a small change Sprev is not updated.
    if (-eps < change && change < eps)
        return true;
    Sprev = S;
    return false;
}

bool do_rest_below(long double term, long double q, long double sum, long double tolerance)
{
    return term * q < tolerance * (1 - q) * sum;
}

void do_finish_pass(long double term, int j, int step, int end, term_ratio_fn ratio,
                    const void *context, long double tolerance, long double *sum)
{
    // The test comes before each addition, so the loop can also stop at end without the rest ever
    // falling below the tolerance.
    for (; j != end; j += step) {
        const term_ratio r = ratio(j, step, context);
        if (do_rest_below(term, r.bound, *sum, tolerance))
            return;
        term *= r.next;
        *sum += term;
    }
}

double decade_accumulator::log10_sum() const
{
    const long double ln10 = std::log(10.0);
    // Example: S = 2.5, decade0 = -3 gives -2.602.
    return (double)(do_log_ext(S) / ln10 + decade0);
}

namespace {

// One pass from start towards end (step +1 or -1) over the valid indices;
// it returns after end, or at its own stop test once the terms it leaves
// out are below REST_TOLERANCE of the sum.
void sum_pass(decade_accumulator &sum, const decade_sum_terms &terms, int start, int end, int step)
{
    for (int i = start; step > 0 ? i <= end : i >= end; i += step) {
        if (terms.valid && !terms.valid(i, terms.context))
            continue;
        if (sum.add(terms.term_log(i, terms.context), do_exp_ext_guard11000)) {
            // sum.last is the aligned mantissa, so term and S share the decade0 scale.
            do_finish_pass(sum.last, i, step, end, terms.ratio, terms.context, REST_TOLERANCE, &sum.S);
            return;
        }
    }
}

}  // namespace

discrete_outcome do_decade_aligned_sum(const decade_sum_terms &terms, int up_start, int up_end,
                                       int down_start, int down_end)
{
    decade_accumulator sum;
    sum_pass(sum, terms, up_start, up_end, 1);
    // new_pass resets only Sprev; first and decade0 stay, so downward terms align to the upward
    // pass's decade.
    sum.new_pass();
    sum_pass(sum, terms, down_start, down_end, -1);
    // first still set means no index in either pass was valid.
    if (sum.first)
        return {DISCRETE_ERROR, 0};
    const double L = sum.log10_sum();
    // A logarithm of 1e-8 or more is a sum above 1 beyond rounding; [0, 1e-8) counts as exactly 1.
    if (L >= 1e-8)
        return {DISCRETE_ERROR, L};
    if (L >= 0)
        return {DISCRETE_ONE, L};
    return {DISCRETE_LOG, L};
}
