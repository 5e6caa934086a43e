// The Hermite kernel: the method's figures and texts, the polynomial's
// pieces, the two series meeting at the switch point, and a grid against
// mpmath (reference/hermite.txt).
#include "hermite_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using HermiteText = KernelTextTest;

struct TextCase {
    double v, x;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 0, "1E+00"},
    {0, 3.5, "1E+00"},
    {0, 100, "1E+00"},
    {0, 7.25, "1E+00"},
    {2, 3, "8E+00"},
    {3, 1, "-2E+00"},
    {4, 2, "-5E+00"},
    {1, 0, "0E+00"},
    {2, 0, "-1E+00"},
    {0.5, 0, "5.813683E-01"},
    {2.5, 0, "-8.720525E-01"},
    {2.5, 1, "-9.599857E-01"},
    {1.5, 3, "4.983595E+00"},
    {2.5, 7, "1.246748E+02"},
    {20, 100, "9.811448E+39"},
    // He_2(1) = 1 - 1: the binomial C(2, 2) is exactly 1.
    {2, 1, "0E+00"},
};

TEST_F(HermiteText, ShowsTheMethodsTexts)
{
    for (const TextCase &c : kTexts) {
        do_calc_hermite(c.v, c.x);
        EXPECT_STREQ(szResult, c.text) << "v = " << c.v << ", x = " << c.x;
    }
}

TEST_F(HermiteText, ZeroInATabulationRow)
{
    bTabulating = 1;
    do_calc_hermite(1, 0);
    EXPECT_STREQ(szResult, " 0.000000E+00");
}

TEST(HermitePieces, FactorialsAndBinomials)
{
    EXPECT_EQ(do_odd_double_factorial(0), 1);
    EXPECT_NEAR(do_odd_double_factorial(5), 945, 1e-10);
    EXPECT_EQ(do_binomial_coef(7, 0), 1);
    EXPECT_EQ(do_binomial_coef(7, 1), 7);
    EXPECT_EQ(do_binomial_coef(7, 7), 1);
    EXPECT_NEAR(do_binomial_coef(20, 10), 184756, 1e-8);
    // He_6(x) = x^6 - 15 x^4 + 45 x^2 - 15.
    EXPECT_NEAR((double)do_hermite_poly(6, 1.5), 1.5 * 1.5 * 1.5 * 1.5 * 1.5 * 1.5 - 15 * 5.0625 + 45 * 2.25 - 15,
                1e-12);
}

TEST(HermiteSeries, KummerAndAsymptoticMeetAtTheSwitch)
{
    for (double v : {0.5, 3.3, 9.75, 19.5}) {
        int s1 = 0, s2 = 0;
        long double k = do_hermite_kummer(v, 6.3, &s1);
        long double a = do_hermite_asymptotic(v, 6.3, &s2);
        EXPECT_EQ(s1, 0);
        EXPECT_EQ(s2, 0);
        EXPECT_LE(std::fabs((double)((k - a) / a)), 1e-7) << v;
    }
}

TEST(HermiteSeries, KummerCapAndOverflow)
{
    int status = 0;
    EXPECT_EQ(do_kummer_series(1, 1, 2000, &status), 0);
    EXPECT_EQ(status, HERMITE_NOT_CONVERGED);
    status = 0;
    EXPECT_EQ(do_kummer_series(1, 1, 1e308, &status), 0);
    EXPECT_EQ(status, HERMITE_ERROR);
}

TEST(HermiteReference, AgreesWithMpmath)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/hermite.txt");
    ASSERT_FALSE(rows.empty());
    for (const fixture_row &row : rows) {
        double v = to_double(field(row, 1)), x = to_double(field(row, 2));
        long double want = to_ext(field(row, 3));
        int status = 0;
        long double got;
        if (x == 0) {
            std::string tag = field(row, 1) + " " + field(row, 2);
            do_calc_hermite(v, x);
            if (want == 0) {
                EXPECT_STREQ(szResult, "0E+00") << tag;
                continue;
            }
            got = std::strtold(szResult, nullptr);
            EXPECT_LE(std::fabs(got - want), 1e-6 * std::fabs(want)) << tag << ": " << szResult;
            continue;
        }
        if (std::floor(v) == v)
            got = do_hermite_poly((int)v, x);
        else if (x > 6.3)
            got = do_hermite_asymptotic(v, x, &status);
        else
            got = do_hermite_kummer(v, x, &status);
        ASSERT_EQ(status, 0) << v << " " << x;
        EXPECT_LE(std::fabs(got - want), 1e-6 * std::fabs(want) + 1e-30)
            << "v = " << v << ", x = " << x << ": got " << (double)got << ", want " << (double)want;
    }
}

// The value the kernel takes (the 80-bit sums, or the same sums again
// where they cancel) within the readme's 1e-10 relative on the grid.
TEST(HermiteValue, AgreesWithMpmathWithinTheReadmesBound)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/hermite.txt");
    ASSERT_FALSE(rows.empty());
    for (const fixture_row &row : rows) {
        double v = to_double(field(row, 1)), x = to_double(field(row, 2));
        if (x == 0)
            continue;
        long double want = to_ext(field(row, 3));
        int status = 0;
        long double got = do_hermite_value(v, x, &status);
        ASSERT_EQ(status, 0) << v << " " << x;
        if (std::fabs(want) < 1e-30) {
            // A zero of a polynomial (He_2(1)), mpmath's 40 digits leave 1e-41.
            EXPECT_EQ(got, 0) << "v = " << v << ", x = " << x;
            continue;
        }
        EXPECT_LE(std::fabs(got - want), 1e-10 * std::fabs(want))
            << "v = " << v << ", x = " << x << ": got " << (double)got << ", want " << (double)want;
    }
}

// Next to a zero the sums are formed again: He_6.2665204(3.441422) and
// He_20(6.5094206) (mpmath at the decimals typed: 2.6847482144...e-4 and
// 1.15351450607e11), and cos(v pi/2) at x = 0 next to an odd order.
TEST(HermiteValue, NextToZeros)
{
    int status = 0;
    EXPECT_LE(std::fabs(do_hermite_value(6.2665204, 3.441422, &status) / 2.68474821445e-4L - 1), 1e-10);
    EXPECT_LE(std::fabs(do_hermite_value(20, 6.5094206, &status) / 1.153514506070e11L - 1), 1e-11);
    EXPECT_EQ(status, 0);
}

}  // namespace
