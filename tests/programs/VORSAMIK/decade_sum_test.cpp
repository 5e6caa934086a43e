// The shared pieces of the discrete kernels: the integer logarithms, the
// binomial coefficient's two sums, the split and alignment of a term, and the
// decade-aligned sum with its passes, skipped indices and classification.
#include "decade_sum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel_fixture.h"
#include "numeric.h"

namespace {

using DecadeSum = KernelTextTest;

TEST(IntegerLog, TableAndBeyondAreTheLibrarysValues)
{
    for (int i : {1, 2, 3, 10, 9999, 10000, 20000, 21000, 21001, 50000})
        EXPECT_EQ(do_log10_integer(i), std::log10((double)i)) << i;
}

TEST(Log10Binomial, TwoSumsOfLibraryLogarithms)
{
    EXPECT_EQ(do_log10_binomial(7, 0), 0.0);
    EXPECT_EQ(do_log10_binomial(7, -3), 0.0);
    EXPECT_EQ(do_log10_binomial(1, 1), 0.0);
    EXPECT_NEAR(do_log10_binomial(5, 2), 1.0, 1e-15);
    EXPECT_NEAR(do_log10_binomial(10, 5), std::log10(252.0), 1e-15);
    // The sums in the stated order, every partial sum a double.
    double s = 0;
    for (int i = 0; i < 4000; i++)
        s += std::log10((double)(10000 - i));
    for (int j = 1; j <= 4000; j++)
        s -= std::log10((double)j);
    EXPECT_EQ(do_log10_binomial(10000, 4000), s);
}

TEST(SplitAlign, FirstTermSetsTheDecadeLaterTermsFollowIt)
{
    int first = 1, decade0 = 99;
    const long double r = do_split_align(-3.5, do_exp_ext_guard11000, &first, &decade0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(decade0, -4);
    EXPECT_NEAR((double)r, std::sqrt(10.0), 1e-15);
    // Three decades below: three multiplications by the double 0.1.
    const long double m = do_exp_ext_guard11000((long double)std::log(10.0) * 0.5);
    const long double tenth = 0.1;
    EXPECT_EQ(do_split_align(-6.5, do_exp_ext_guard11000, &first, &decade0),
              m * tenth * tenth * tenth);
    // Two decades above: two multiplications by 10.
    EXPECT_EQ(do_split_align(-1.5, do_exp_ext_guard4500, &first, &decade0), m * 10 * 10);
    EXPECT_EQ(decade0, -4);
    // A whole logarithm: mantissa 1, its own decade.
    EXPECT_EQ(do_split_align(-4.0, do_exp_ext_guard11000, &first, &decade0), 1.0L);
    first = 1;
    EXPECT_EQ(do_split_align(-70000.0, do_exp_ext_guard11000, &first, &decade0), 1.0L);
    EXPECT_EQ(decade0, -70000);
}

// Terms 10^-(|i - 3| + 1/2) around index 3, each a tenth of its neighbour
// nearer 3; the odd indices are invalid when the context asks for it.
double geometric_log(int i, const void *) { return -std::abs(i - 3) - 0.5; }
term_ratio geometric_ratio(int, int, const void *) { return {0.1, 0.1}; }
const double kRoot = std::sqrt(0.1);
bool even_only(int i, const void *context) { return !*static_cast<const bool *>(context) || i % 2 == 0; }

TEST_F(DecadeSum, PassesGoOnPastTheirStopTestUntilTheRestIsBounded)
{
    const bool skip_odd = false;
    const decade_sum_terms terms{geometric_log, nullptr, geometric_ratio, &skip_odd};
    // The first term, 10^-0.5, has the decade -1: upward 3 .. 100 meets its
    // stop test at index 12 (10^-9.5 moves the sum by less than 1e-8 of
    // 10^-1), which would leave out a relative 1e-10; the pass goes on
    // until what follows is below 1e-12 of the sum. Downward 2 .. 0 runs
    // out.
    discrete_outcome got = do_decade_aligned_sum(terms, 3, 100, 2, 0);
    ASSERT_EQ(got.kind, DISCRETE_LOG);
    EXPECT_NEAR(got.L, std::log10(kRoot * (1 / 0.9 + 0.111)), 2e-13);
    // Downward only as far as index 1.
    got = do_decade_aligned_sum(terms, 3, 3, 2, 1);
    EXPECT_NEAR(got.L, std::log10(kRoot * 1.11), 1e-15);
    // The downward pass skipped: its start below its end. The first term is
    // 10^-2.5, so the stop test is met at 10^-11.5, again with a relative
    // 1e-10 to follow.
    got = do_decade_aligned_sum(terms, 5, 100, 4, 5);
    EXPECT_NEAR(got.L, std::log10(kRoot * 0.01 / 0.9), 2e-13);
}

// Terms 10^-3.5 r^|i - c| around c = 3000 with r = 0.99: the stop test is
// met about 1950 indices from c, where what follows is still about 100
// times the term, a relative 3e-9 of the sum.
const double kSlowRatio = 0.99;
double slow_log(int i, const void *) { return -3.5 + std::abs(i - 3000) * std::log10(kSlowRatio); }
term_ratio slow_ratio(int, int, const void *) { return {kSlowRatio, kSlowRatio}; }

TEST_F(DecadeSum, SlowlyFallingTermsEndAtTheRestBoundOrAtThePassEnd)
{
    const decade_sum_terms terms{slow_log, nullptr, slow_ratio, nullptr};
    const long double r = kSlowRatio;
    // Upward to c + 2100: the terms after the stop test are added up to the
    // pass's end and none beyond (r^2101 = 6.6e-10 of the sum is left to an
    // endless pass). Downward to 0: r^3000 is negligible.
    const long double up = (1 - std::pow(r, 2101.0L)) / (1 - r);
    const long double down = r * (1 - std::pow(r, 3000.0L)) / (1 - r);
    discrete_outcome got = do_decade_aligned_sum(terms, 3000, 5100, 2999, 0);
    ASSERT_EQ(got.kind, DISCRETE_LOG);
    EXPECT_NEAR(got.L, (double)(-3.5L + std::log10(up + down)), 1e-12);
    // Upward alone, without an end in reach.
    got = do_decade_aligned_sum(terms, 3000, 100000, 2999, 3000);
    EXPECT_NEAR(got.L, (double)(-3.5L + std::log10(1 / (1 - r))), 1e-12);
}

TEST(FinishPass, AddsTermsByTheirRatioUntilTheBoundedRestIsBelowTheTolerance)
{
    struct Ratio {
        long double next, bound;
    };
    const auto ratio = [](int, int, const void *context) {
        const auto *r = static_cast<const Ratio *>(context);
        return term_ratio{r->next, r->bound};
    };
    // Halves from a term of 1 in a sum of 2: the rest after a term t is at
    // most t, so the pass adds terms until one is below 1e-12 of the sum.
    const Ratio half{0.5, 0.5};
    long double sum = 2;
    do_finish_pass(1, 10, 1, -1, ratio, &half, 1e-12, &sum);
    EXPECT_NEAR((double)sum, 3.0, 4e-12);
    EXPECT_LT((double)sum, 3.0);
    // The end of the pass: three more terms, exactly, whatever the rest.
    sum = 2;
    do_finish_pass(1, 10, 1, 13, ratio, &half, 1e-12, &sum);
    EXPECT_EQ(sum, 2.875L);
    sum = 2;
    do_finish_pass(1, 10, -1, 7, ratio, &half, 1e-12, &sum);
    EXPECT_EQ(sum, 2.875L);
    // At its end already: nothing.
    sum = 2;
    do_finish_pass(1, 7, -1, 7, ratio, &half, 1e-12, &sum);
    EXPECT_EQ(sum, 2.0L);
    // The bound, not the next ratio, decides: with later ratios up to 0.9
    // the rest may be 9 times the term, so more terms are added.
    const Ratio loose{0.5, 0.9};
    long double loose_sum = 2;
    do_finish_pass(1, 10, 1, -1, ratio, &loose, 1e-12, &loose_sum);
    sum = 2;
    do_finish_pass(1, 10, 1, -1, ratio, &half, 1e-12, &sum);
    EXPECT_GT(loose_sum, sum);
    EXPECT_NEAR((double)loose_sum, 3.0, 4e-13);
    // A ratio of 1 or more bounds nothing: the pass runs to its end.
    const Ratio flat{1, 1};
    sum = 1;
    do_finish_pass(1, 0, 1, 5, ratio, &flat, 1e-12, &sum);
    EXPECT_EQ(sum, 6.0L);
}

TEST_F(DecadeSum, InvalidIndicesLeaveNoTrace)
{
    const bool skip_odd = true;
    const decade_sum_terms terms{geometric_log, even_only, geometric_ratio, &skip_odd};
    // Index 3 is invalid: the first term summed is index 4, whose decade the
    // others follow; 2 and 0 from below.
    discrete_outcome got = do_decade_aligned_sum(terms, 3, 8, 2, 0);
    ASSERT_EQ(got.kind, DISCRETE_LOG);
    EXPECT_NEAR(got.L, std::log10(kRoot * (0.1 + 0.001 + 0.00001 + 0.1 + 0.001)), 1e-12);
    // No valid index in either pass.
    got = do_decade_aligned_sum(terms, 3, 3, 1, 1);
    EXPECT_EQ(got.kind, DISCRETE_ERROR);
    EXPECT_EQ(do_write_discrete_outcome(got), 1);
    EXPECT_STREQ(szResult, "ERROR");
}

double constant_log(int, const void *context) { return *static_cast<const double *>(context); }
term_ratio constant_ratio(int, int, const void *) { return {1, 1}; }

TEST_F(DecadeSum, ClassificationOfTheSumsLogarithm)
{
    struct Case {
        double term_log;
        int last;
        discrete_kind kind;
    };
    // A single term of 10^L, or two of them.
    const Case cases[] = {
        {0.0, 0, DISCRETE_ONE},                       // exactly 1
        {std::log10(0.6), 1, DISCRETE_ERROR},          // 1.2: above 1
        {4e-9, 0, DISCRETE_ONE},                       // below the 1e-8 allowance
        {2e-8, 0, DISCRETE_ERROR},                     // above it
        {-1e-12, 0, DISCRETE_LOG},                     // just below 1: the formatter
        {-12345.25, 0, DISCRETE_LOG},
    };
    for (const Case &c : cases) {
        const decade_sum_terms terms{constant_log, nullptr, constant_ratio, &c.term_log};
        const discrete_outcome got = do_decade_aligned_sum(terms, 0, c.last, -1, 0);
        EXPECT_EQ(got.kind, c.kind) << c.term_log << " x" << c.last + 1;
    }
}

TEST_F(DecadeSum, OutcomeTexts)
{
    struct Case {
        discrete_outcome outcome;
        int tabulating;
        const char *text;
        int status;
    };
    const Case cases[] = {
        {{DISCRETE_ONE, 0}, 0, "1E+00", 0},
        {{DISCRETE_ONE, 0}, 1, "1.000000E+00", 0},
        {{DISCRETE_ZERO, 0}, 0, "0E+00", 0},
        {{DISCRETE_ZERO, 0}, 1, "0.000000E+00", 0},
        {{DISCRETE_ERROR, 0}, 1, "ERROR", 1},
        {{DISCRETE_NOT_CONVERGED, 0}, 0, "NOT CONVERGED", 0},
        {{DISCRETE_TINY, 0}, 1, "Ans. <= 1E-100000", 0},
        {{DISCRETE_LOG, -0.5}, 0, "3.162278E-01", 0},
        {{DISCRETE_LOG, -2.0}, 1, "1.000000E-02", 0},
        {{DISCRETE_LOG, -1e-12}, 0, "1E+00", 0},
    };
    for (const Case &c : cases) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        EXPECT_EQ(do_write_discrete_outcome(c.outcome), c.status) << c.text;
        EXPECT_STREQ(szResult, c.text);
    }
}

}  // namespace

namespace {

// The cache gives do_log10_binomial's doubles to the bit, whichever way the
// calls travel and wherever they jump.
TEST(BinomialLogCache, SameDoublesAsTheTwoSums)
{
    for (int n : {1, 7, 40, 10000, 10999, 20000}) {
        binomial_log_cache up(n), down(n), jumps(n);
        for (int k = 0; k <= n; k += n > 100 ? 37 : 1)
            ASSERT_EQ(up(k), do_log10_binomial(n, k)) << n << " " << k;
        for (int k = n; k >= 0; k -= n > 100 ? 29 : 1)
            ASSERT_EQ(down(k), do_log10_binomial(n, k)) << n << " " << k;
        // Every index of a stretch, read from the blocks in both directions.
        binomial_log_cache stretch(n);
        for (int k = n / 2; k <= n / 2 + 40 && k <= n; k++)
            ASSERT_EQ(stretch(k), do_log10_binomial(n, k)) << n << " " << k;
        for (int k = n / 2 - 1; k >= n / 2 - 40 && k >= 0; k--)
            ASSERT_EQ(stretch(k), do_log10_binomial(n, k)) << n << " " << k;
        for (int k : {n / 2, n / 2 + 1, n / 2 - 1, n, 0, 1, n / 3, n / 3 - 1, n / 3 - 2}) {
            if (k >= 0 && k <= n) {
                ASSERT_EQ(jumps(k), do_log10_binomial(n, k)) << n << " " << k;
            }
        }
    }
}

TEST(SubtractLog10Factorials, LanesBelowOneKeepTheirValues)
{
    double s[LOG10_LANES];
    for (int j = 0; j < LOG10_LANES; j++)
        s[j] = 100 + j;
    do_subtract_log10_factorials(s, -3, 6);
    for (int j = 0; j < 4; j++)
        EXPECT_EQ(s[j], 100 + j) << j;
    EXPECT_EQ(s[4], 104 - std::log10(1.0));
    EXPECT_EQ(s[5], 105 - std::log10(1.0) - std::log10(2.0));
    EXPECT_EQ(s[6], 106) << "past count";
}

}  // namespace
