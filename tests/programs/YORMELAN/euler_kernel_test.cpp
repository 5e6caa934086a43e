// YORMELAN's kernels: every digit of E(0..100) against Python integers from
// the Seidel triangle, the E-notation of E(0..200) against mpmath
// (reference/euler.txt, made by reference/gen_euler.py), and the exact run's
// progress and Esc stop.
#include "euler_kernel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting_poll.h"
#include "fixture_rows.h"
#include "kernel_fixture.h"
#include "progress_recorder.h"
#include "series_texts_check.h"

namespace {

std::vector<fixture_row> rows(const std::string &kind)
{
    return read_fixture_rows(std::string(REFERENCE_DIR) + "/euler.txt", kind);
}

using EulerKernel = KernelTextTest;

TEST_F(EulerKernel, ExactEveryDigitAgainstTheSeidelTriangle)
{
    auto expected = rows("exact");
    ASSERT_EQ(expected.size(), 101u);
    for (const auto &r : expected) {
        int n = std::stoi(r[1]);
        char result[302] = "stale";
        counting_poll never;
        do_calc_euler_exact(n, &never, nullptr, result, sizeof result);
        EXPECT_FALSE(never.stopped) << n;
        EXPECT_EQ(std::string(result), r[2]) << "n = " << n;
    }
}

TEST_F(EulerKernel, ExactRunReportsEveryTermAndEndsFull)
{
    struct { int n; std::size_t terms; } cases[] = {{0, 0}, {7, 0}, {2, 1}, {10, 15}, {100, 1275}};
    for (const auto &c : cases) {
        char result[302];
        progress_recorder progress;
        do_calc_euler_exact(c.n, nullptr, &progress, result, sizeof result);
        ASSERT_EQ(progress.fractions.size(), c.terms) << c.n;
        for (std::size_t k = 0; k < c.terms; ++k)
            EXPECT_DOUBLE_EQ(progress.fractions[k], double(k + 1) / double(c.terms)) << c.n;
    }
}

TEST_F(EulerKernel, EscStopsAfterTheStepInHandAndLeavesNoResult)
{
    // Reads: one at the start of a term, one at each binomial step. For
    // n = 100: read 1 starts the term C(2,2) |E(0)|; read 2 the term of
    // C(4,2), whose binomial reads once (3); read 4 the term C(4,4) |E(0)|.
    // A press seen at a term's start ends the run after that term; one seen
    // in a binomial ends it inside the binomial, before its term counts.
    struct { int esc_from; std::size_t terms_done; } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 3}};
    for (const auto &c : cases) {
        char result[302] = "stale";
        counting_poll poll(c.esc_from);
        progress_recorder progress;
        do_calc_euler_exact(100, &poll, &progress, result, sizeof result);
        EXPECT_TRUE(poll.stopped) << c.esc_from;
        EXPECT_STREQ(result, "");
        EXPECT_EQ(progress.fractions.size(), c.terms_done) << c.esc_from;
    }
    char result[302];
    counting_poll never;
    do_calc_euler_exact(4, &never, nullptr, result, sizeof result);
    EXPECT_FALSE(never.stopped);
    EXPECT_STREQ(result, "5");
}

TEST_F(EulerKernel, BinomialStepsAndItsEscStop)
{
    // The values from Python's math.comb.
    struct { int a, b; const char *value; } cases[] = {
        {4, 4, "1"}, {4, 2, "6"}, {102, 50, "391924069196230135646771623956"}, {7, 1, "7"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(do_bignum_binomial(c.a, c.b, nullptr));
        char text[400];
        do_bignum_write(szBigResult, false, text, sizeof text);
        EXPECT_STREQ(text, c.value) << c.a << " " << c.b;
    }
    // Esc down at the third step: the run ends after it, at C(10, 4).
    counting_poll poll(3);
    EXPECT_TRUE(do_bignum_binomial(10, 8, &poll));
    EXPECT_TRUE(poll.stopped);
    char text[40];
    do_bignum_write(szBigResult, false, text, sizeof text);
    EXPECT_STREQ(text, "210");
}

TEST_F(EulerKernel, ApproximateAgainstMpmath)
{
    auto expected = rows("approx");
    EXPECT_EQ(expected.size(), 201u);
    expect_series_texts(expected, do_calc_euler_approx);
}

TEST_F(EulerKernel, Binomial80BitsMultipliesThenDivides)
{
    struct { int a, b; long double value; } cases[] = {{6, 6, 1}, {6, 2, 15}, {10, 4, 210}, {3, 1, 3}};
    for (const auto &c : cases) EXPECT_EQ(do_binomial_ext(c.a, c.b), c.value) << c.a << " " << c.b;
}

} // namespace
