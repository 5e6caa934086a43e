// The Laguerre kernel: the method's figures and texts, the convergent
// series beyond x = 20, the terminating polynomials, and a grid against
// mpmath (reference/laguerre.txt).
#include "laguerre_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "gamma_routines.h"
#include "kernel_fixture.h"

namespace {

using LaguerreText = KernelTextTest;

struct TextCase {
    double a, v, x;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 0, 0, "1E+00"},
    {7, 0, 55.5, "1E+00"},
    {0, 2, 1, "-5E-01"},
    {1, 1, 2, "0E+00"},
    {0.5, 0.5, 0, "1.27324E+00"},
    {0, 20, 100, "2.206188E+19"},
    {0, 0.5, 1, "4.251958E-01"},
    {2, 3.5, 10, "-1.738265E+01"},
    // A non-integer degree above x = 20 by the convergent series.
    {0, 0.25, 25, "-2.811567E+08"},
    {0, 0.5, 20.0001, "-1.736943E+06"},
    {3, 5.5, 50, "6.704051E+10"},
    {0, 0.5, 100, "-7.759218E+39"},
};

TEST_F(LaguerreText, ShowsTheMethodsTexts)
{
    for (const TextCase &c : kTexts) {
        do_calc_laguerre(c.v, c.a, c.x);
        EXPECT_STREQ(szResult, c.text) << "a = " << c.a << ", v = " << c.v << ", x = " << c.x;
    }
}

TEST_F(LaguerreText, ExactTextsInATabulationRow)
{
    bTabulating = 1;
    do_calc_laguerre(0, 3, 10);
    EXPECT_STREQ(szResult, " 1.000000E+00");
    do_calc_laguerre(1, 1, 2);
    EXPECT_STREQ(szResult, " 0.000000E+00");
}

TEST(LaguerreSeries, TerminatesAfterTheDegreesTerms)
{
    // M(-3, 1, x) = 1 - 3x + 3x^2/2 - x^3/6.
    int status = 0;
    for (double x : {0.5, 4.0, 90.0}) {
        long double want = 1 - 3 * x + 1.5 * x * x - x * x * x / 6;
        EXPECT_NEAR((double)do_laguerre_series(3, 0, x, &status), (double)want, 1e-12 * std::fabs(want) + 1e-15);
    }
    EXPECT_EQ(status, 0);
}

TEST(LaguerreSeries, NonIntegerDegreeSettlesAtTheLargestX)
{
    int status = 0;
    do_laguerre_series(19.999, 0, 100, &status);
    EXPECT_EQ(status, 0);
    do_laguerre_series(0.1, 20, 100, &status);
    EXPECT_EQ(status, 0);
}

TEST(LaguerreReference, AgreesWithMpmath)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/laguerre.txt");
    ASSERT_FALSE(rows.empty());
    for (const fixture_row &row : rows) {
        double v = to_double(field(row, 1)), a = to_double(field(row, 2)), x = to_double(field(row, 3));
        long double want = to_ext(field(row, 4));
        std::string tag = "v = " + field(row, 1) + ", a = " + field(row, 2) + ", x = " + field(row, 3);
        if (v == 0 || x == 0) {
            do_calc_laguerre(v, a, x);
            long double shown = std::strtold(szResult, nullptr);
            EXPECT_LE(std::fabs(shown - want), 1e-6 * std::fabs(want)) << tag << ": " << szResult;
            continue;
        }
        int status = 0;
        long double m = do_laguerre_series(v, a, x, &status);
        ASSERT_EQ(status, 0) << tag;
        long double got = m * std::exp(do_log_gamma(a + v + 1) - do_log_gamma(a + 1) - do_log_gamma(v + 1));
        // Relative, with the absolute stop's 1e-10 of the series next to a zero.
        long double scale = std::exp(do_log_gamma(a + v + 1) - do_log_gamma(a + 1) - do_log_gamma(v + 1));
        EXPECT_LE(std::fabs(got - want), 5e-6 * std::fabs(want) + 1e-9 * scale)
            << tag << ": got " << (double)got << ", want " << (double)want;
    }
}

// The value the kernel takes (the 80-bit sum, or the same sum again where
// it cancels) within the readme's 1e-10 relative on the grid, the gamma
// ratio's logarithm included.
TEST(LaguerreValue, AgreesWithMpmathWithinTheReadmesBound)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/laguerre.txt");
    ASSERT_FALSE(rows.empty());
    for (const fixture_row &row : rows) {
        double v = to_double(field(row, 1)), a = to_double(field(row, 2)), x = to_double(field(row, 3));
        if (v == 0 || x == 0)
            continue;
        long double want = to_ext(field(row, 4));
        int status = 0;
        long double m = do_laguerre_value(v, a, x, &status);
        ASSERT_EQ(status, 0);
        long double got = m * std::exp(do_log_gamma(a + v + 1) - do_log_gamma(a + 1) - do_log_gamma(v + 1));
        EXPECT_LE(std::fabs(got - want), 1e-10 * std::fabs(want))
            << "v = " << v << ", a = " << a << ", x = " << x << ": got " << (double)got << ", want " << (double)want;
    }
}

}  // namespace

