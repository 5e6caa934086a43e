// KOSTRAVI's kernels: the exact texts and digit counts against Python
// fractions and the big numbers' integer model, the E-notation against
// mpmath (reference/binomial.txt, made by reference/gen_binomial.py), and
// the exact run's progress.
#include "binomial_kernel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "kernel_fixture.h"
#include "progress_recorder.h"
#include "series_texts_check.h"

namespace {

std::vector<fixture_row> rows(const std::string &kind)
{
    return read_fixture_rows(std::string(REFERENCE_DIR) + "/binomial.txt", kind);
}

using BinomialKernel = KernelTextTest;

TEST_F(BinomialKernel, ExactTextsAndDigitCounts)
{
    auto expected = rows("exact");
    ASSERT_FALSE(expected.empty());
    for (const auto &r : expected) {
        SCOPED_TRACE("m = " + r[1] + ", n = " + r[2]);
        const double m = std::strtod(r[1].c_str(), nullptr);
        const int k = std::stoi(r[3]);
        binomial_exact out = do_calc_binomial_exact(k, m, nullptr);
        ASSERT_FALSE(out.overflow);
        char text[1300];
        ASSERT_GE(do_bignum_write(szBigResult, out.negative, text, sizeof text), 0);
        EXPECT_EQ(std::string(text), r[4]);
        EXPECT_EQ(do_count_exact_digits(szBigResult), std::stoi(r[5]));
    }
}

// Whether a cut after the 900th place dropped anything: never for a whole m
// or a value that ends within 900 places; for m = -9.222186, n = 175
// (1093 places) it did, though the cut value ends at the 899th place.
TEST_F(BinomialKernel, ExactRunReportsADroppedRemainder)
{
    struct { double m; int k; bool cut; int trail; } cases[] = {
        {0.5, 200, false, 503}, {400, 200, false, 901}, {0.1, 1, false, 899}, {-0.5, 7, false, 889},
        {-9.222186, 175, true, 1}, {0.3333333, 200, true, 0}, {64.02639, 154, true, 1}};
    for (const auto &c : cases) {
        binomial_exact out = do_calc_binomial_exact(c.k, c.m, nullptr);
        EXPECT_EQ(out.cut, c.cut) << c.m << " " << c.k;
        EXPECT_EQ(do_bignum_trail_zeros(szBigResult), c.trail) << c.m << " " << c.k;
    }
}

TEST_F(BinomialKernel, ExactRunReportsEveryFactorUntilAZeroFactor)
{
    // m = 3, k = 5 meets its zero factor at i = 4: three factors reported.
    struct { double m; int k; std::size_t reported; } cases[] = {{5, 2, 2}, {0.5, 200, 200}, {3, 5, 3}, {0, 1, 0}};
    for (const auto &c : cases) {
        progress_recorder progress;
        do_calc_binomial_exact(c.k, c.m, &progress);
        ASSERT_EQ(progress.fractions.size(), c.reported) << c.m;
        for (std::size_t i = 0; i < c.reported; ++i)
            EXPECT_DOUBLE_EQ(progress.fractions[i], double(i + 1) / c.k) << c.m;
    }
}

TEST_F(BinomialKernel, FactorsArePrintedWithElevenDecimals)
{
    // 0.1 is loaded as 0.10000000000, not as the double's longer expansion;
    // so is 0.1 - 1 = -0.9 (the double -0.9000000000000000222...).
    // Near a half in the twelfth decimal the printed digits decide (Python's
    // "%.11f", which rounds the double exactly as printf does): 5e-12 is
    // just below a half and prints as 0, 2.5e-11 just above.
    struct { double m; int k; const char *text; } cases[] = {
        {0.1, 1, "0.1"}, {0.1, 2, "-0.045"}, {1e-7, 1, "0.0000001"},
        {5e-12, 1, "0"}, {1.5e-11, 1, "0.00000000001"}, {2.5e-11, 1, "0.00000000003"},
        {123.000000000005, 1, "123.00000000001"},
    };
    for (const auto &c : cases) {
        binomial_exact out = do_calc_binomial_exact(c.k, c.m, nullptr);
        char text[1300];
        do_bignum_write(szBigResult, out.negative, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.m << " " << c.k;
    }
}

TEST_F(BinomialKernel, ApproximateAgainstMpmath)
{
    auto expected = rows("approx");
    ASSERT_FALSE(expected.empty());
    for (const auto &r : expected) {
        SCOPED_TRACE("m = " + r[1] + ", k = " + r[2]);
        const double m = std::strtod(r[1].c_str(), nullptr);
        const int k = std::stoi(r[2]);
        char result[1201];
        bTabulating = 0;
        do_calc_binomial_approx(k, m, result);
        EXPECT_EQ(std::string(result), r[3]);
        bTabulating = 1;
        do_calc_binomial_approx(k, m, result);
        EXPECT_EQ(std::string(result), with_blanks(r[4]));
    }
}

TEST_F(BinomialKernel, LogarithmTracksTheSignAndAZeroFactor)
{
    struct { double m; int k; int sign; } cases[] = {
        {5, 2, 1}, {-3, 3, -1}, {-3, 2, 1}, {3, 5, 100}, {0.5, 2, -1}, {0.5, 0, 1},
    };
    for (const auto &c : cases) {
        int sign = 0;
        do_log10_binomial_signed(c.m, c.k, sign);
        EXPECT_EQ(sign, c.sign) << c.m << " " << c.k;
    }
}

} // namespace
