// RAFTOMIN's kernels: every digit of a and b for Br(0..100) against Python
// fractions, the E-notation of Br(0..200) against mpmath
// (reference/bernoulli.txt, made by reference/gen_bernoulli.py), the exact
// run's step counts and Esc stop, and Euclid's greatest common divisor.
#include "bernoulli_kernel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting_poll.h"
#include "fixture_rows.h"
#include "kernel_fixture.h"
#include "progress_recorder.h"
#include "series_texts_check.h"

namespace {

constexpr std::size_t kResultSize = 302;

std::vector<fixture_row> rows(const std::string &kind)
{
    return read_fixture_rows(std::string(REFERENCE_DIR) + "/bernoulli.txt", kind);
}

using BernoulliKernel = KernelTextTest;

TEST_F(BernoulliKernel, ExactEveryDigitAgainstPythonFractions)
{
    auto expected = rows("exact");
    ASSERT_EQ(expected.size(), 101u);
    for (const auto &r : expected) {
        int n = std::stoi(r[1]);
        char a[kResultSize] = "stale", b[kResultSize] = "stale";
        counting_poll never;
        do_calc_bernoulli_exact(n, &never, nullptr, a, b, kResultSize);
        EXPECT_FALSE(never.stopped) << n;
        EXPECT_EQ(std::string(a), r[2]) << "n = " << n;
        EXPECT_EQ(std::string(b), r[3]) << "n = " << n;
    }
}

TEST_F(BernoulliKernel, ExactRunCountsItsStepsAgainstThePlan)
{
    // n(n - 1) + n/2 steps done of the n(n + 4) + n/2 planned; none for
    // n = 0, 1 and odd n.
    struct { int n; std::size_t done; double planned; } cases[] = {
        {0, 0, 1}, {1, 0, 1}, {5, 0, 1}, {2, 3, 13}, {12, 138, 198}, {100, 9950, 10450},
    };
    for (const auto &c : cases) {
        char a[kResultSize], b[kResultSize];
        progress_recorder progress;
        do_calc_bernoulli_exact(c.n, nullptr, &progress, a, b, kResultSize);
        ASSERT_EQ(progress.fractions.size(), c.done) << c.n;
        for (std::size_t k = 0; k < c.done; ++k)
            EXPECT_DOUBLE_EQ(progress.fractions[k], double(k + 1) / c.planned) << c.n;
    }
}

TEST_F(BernoulliKernel, EscStopsAfterTheStepInHand)
{
    // n = 4: i = 2 reads before its derivative step (read 1) and addition
    // step (2), then the P = 4P step counts without a read; i = 3 reads
    // before its first derivative step (3).
    struct { int n, esc_from; std::size_t done; } cases[] = {
        {100, 1, 1}, {4, 2, 2}, {4, 3, 4},
    };
    for (const auto &c : cases) {
        char a[kResultSize] = "stale", b[kResultSize] = "stale";
        counting_poll poll(c.esc_from);
        progress_recorder progress;
        do_calc_bernoulli_exact(c.n, &poll, &progress, a, b, kResultSize);
        EXPECT_TRUE(poll.stopped);
        EXPECT_STREQ(a, "");
        EXPECT_STREQ(b, "");
        EXPECT_EQ(progress.fractions.size(), c.done) << c.n << " " << c.esc_from;
    }
}

std::string integer_text(const bignum &x)
{
    char out[400];
    do_bignum_write(x, false, out, sizeof out);
    return out;
}

TEST_F(BernoulliKernel, GreatestCommonDivisorOfBigIntegers)
{
    // Values from Python's math.gcd.
    struct { const char *x, *y, *g; } cases[] = {
        {"12", "18", "6"},
        {"18", "12", "6"},
        {"17", "5", "1"},
        {"1000000000000000000000", "999999999999999999999", "1"},
        {"4096", "1", "1"},
        {"123456789012345678901234567890", "987654321098765432109876543210", "9000000000900000000090"},
        {"340282366920938463463374607431768211456", "17179869184", "17179869184"},
    };
    for (const auto &c : cases) {
        bignum x, y;
        do_bignum_load(x, c.x);
        do_bignum_load(y, c.y);
        ASSERT_EQ(do_bignum_gcd(x, y, 10), 0) << c.x << " " << c.y;
        EXPECT_EQ(integer_text(szBigResult), c.g) << c.x << " " << c.y;
    }
}

TEST_F(BernoulliKernel, ApproximateAgainstMpmath)
{
    auto expected = rows("approx");
    EXPECT_EQ(expected.size(), 201u);
    expect_series_texts(expected, do_calc_bernoulli_approx);
}

} // namespace
