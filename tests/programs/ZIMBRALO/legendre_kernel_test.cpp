// The Legendre kernels: the method's figures and texts, the exact values at
// integer degree, the ends of the cut, the recurrence above degree 20, a
// grid against mpmath (reference/legendre.txt), and the values shown where
// the 80-bit sums cancel against mpmath at the typed decimals
// (reference/legendre_decimals.txt).
#include "legendre_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "hyp2f1.h"
#include "kernel_fixture.h"

namespace {

using LegendreText = KernelTextTest;

struct TextCase {
    int q_mode;
    double v, x;
    const char *text;
};

// The shown texts: the method's figures, the exact integer-degree values,
// the ends and the mended large degrees.
const TextCase kTexts[] = {
    {0, 0, 0.5, "1E+00"},
    {1, 0, 0.5, "5.493061E-01"},
    {1, 0, -0.5, "-5.493061E-01"},
    {1, 0.5, 1, "+infinity"},
    {1, 3, 1, "+infinity"},
    {0, 2.5, -1, "-infinity"},
    {0, 3, -0.3, "3.825E-01"},
    {0, 2, -1, "1E+00"},
    {0, 3, -1, "-1E+00"},
    {0, 3, 0, "0E+00"},
    {0, 3, 1, "1E+00"},
    {1, 2, -1, "-infinity"},
    {1, 3, -1, "+infinity"},
    {1, 0, -1, "-infinity"},
    {1, 1, -1, "+infinity"},
    // The (1 - x)/2 series at 0.5, the x^2 series below it (mpmath
    // 0.79073541477, -0.50126791073, -0.26559640764, -1).
    {0, 0.5, 0.5, "7.952489E-01"},
    {0, 0.5, 0.49, "7.907354E-01"},
    {0, 0.5, -0.9, "-5.012679E-01"},
    {1, 0.5, 0.5, "-2.655964E-01"},
    {1, 1, 0, "-1E+00"},
    // Exact trigonometric values at integer degree: Q_2(0) and Q_4(0) are 0.
    {1, 2, 0, "0E+00"},
    {1, 4, 0, "0E+00"},
    // Q at x = -1 with a non-integer degree.
    {1, 0.5, -1, "-1.570796E+00"},
    {1, 1.5, -1, "1.570796E+00"},
    {1, 0.25, -1, "-infinity"},
    {1, 0.75, -1, "+infinity"},
    // Large degrees by the recurrence.
    {0, 99.5, 0.5, "-8.283212E-02"},
    {0, 50.5, 0.5, "-8.477065E-02"},
    {0, 99.5, 0.9, "1.142322E-01"},
    {0, 99.5, -0.49, "8.438174E-02"},
    {1, 100, 0.5, "9.492507E-02"},
    {1, 99.5, 0.7, "3.141537E-02"},
    // The x^2 series near the ends, in 1 - x^2 (mpmath 1.9490926189...).
    {1, 3, 0.999, "1.949093E+00"},
};

TEST_F(LegendreText, ShowsTheMethodsTexts)
{
    for (const TextCase &c : kTexts) {
        do_calc_legendre(c.v, c.x, c.q_mode);
        EXPECT_STREQ(szResult, c.text) << (c.q_mode ? "Q" : "P") << " v = " << c.v << ", x = " << c.x;
    }
}

TEST_F(LegendreText, ZeroInATabulationRow)
{
    bTabulating = 1;
    do_calc_legendre(3, 0, 0);
    EXPECT_STREQ(szResult, " 0.000000E+00");
    do_calc_legendre(2, 0, 1);
    EXPECT_STREQ(szResult, " 0.000000E+00");
}

TEST_F(LegendreText, EachEvaluationStartsWithoutError)
{
    iCalcError = 1;
    do_calc_legendre(3, 0.5, 1);
    EXPECT_EQ(iCalcError, 0);
    EXPECT_STRNE(szResult, "NOT CONVERGED");
}

TEST(LegendreInteger, RecurrenceWithDownwardFactors)
{
    // P_3 = (5x^3 - 3x)/2, P_4 = (35x^4 - 30x^2 + 3)/8; odd degrees change
    // sign with x.
    for (double x : {0.0, 0.1, 0.3, 0.7, 0.95}) {
        double p3 = (5 * x * x * x - 3 * x) / 2;
        double p4 = (35 * x * x * x * x - 30 * x * x + 3) / 8;
        EXPECT_NEAR(do_legendre_p_int(3, x), p3, 1e-15) << x;
        EXPECT_NEAR(do_legendre_p_int(3, -x), -p3, 1e-15) << x;
        EXPECT_NEAR(do_legendre_p_int(4, -x), p4, 1e-15) << x;
    }
    EXPECT_EQ(do_legendre_p_int(0, -0.3), 1);
    EXPECT_EQ(do_legendre_p_int(1, -0.3), -0.3);
    EXPECT_EQ(do_legendre_p_int(7, 1), 1);
    EXPECT_EQ(do_legendre_p_int(7, -1), -1);
    EXPECT_EQ(do_legendre_p_int(8, -1), 1);
}

TEST(LegendreRecurrence, MeetsTheSeriesAtModerateDegree)
{
    // Up to 20 the series and the recurrence from v - floor(v) agree while
    // the series' terms stay small.
    for (double v : {5.5, 12.25, 20.0}) {
        for (double x : {-0.6, 0.2, 0.45}) {
            iCalcError = 0;
            long double series = do_legendre_p_series(v, x);
            long double q_series = do_legendre_q_series(v, x);
            double mu = v - std::floor(v);
            long double a = do_legendre_p_series(mu, x), b = do_legendre_p_series(mu + 1, x);
            long double qa = do_legendre_q_series(mu, x), qb = do_legendre_q_series(mu + 1, x);
            for (long double n = mu + 1; n < v; n += 1) {
                long double c = ((2 * n + 1) * x * b - n * a) / (n + 1);
                a = b;
                b = c;
                c = ((2 * n + 1) * x * qb - n * qa) / (n + 1);
                qa = qb;
                qb = c;
            }
            EXPECT_NEAR((double)b, (double)series, 2e-6) << "P " << v << " " << x;
            EXPECT_NEAR((double)qb, (double)q_series, 2e-6) << "Q " << v << " " << x;
            EXPECT_EQ(iCalcError, 0);
        }
    }
}

TEST(LegendreReference, AgreesWithMpmath)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/legendre.txt");
    ASSERT_FALSE(rows.empty());
    for (const fixture_row &row : rows) {
        bool q = field(row, 0) == "Q";
        double v = to_double(field(row, 1)), x = to_double(field(row, 2));
        long double want = to_ext(field(row, 3));
        iCalcError = 0;
        long double got;
        if (q)
            got = do_legendre_q(v, x);
        else if (std::floor(v) == v)
            got = do_legendre_p_int((int)v, x);
        else
            got = do_legendre_p(v, x);
        ASSERT_EQ(iCalcError, 0) << field(row, 0) << " " << v << " " << x;
        EXPECT_LE(std::fabs(got - want), 3e-6 * std::fabs(want) + 5e-6)
            << field(row, 0) << " v = " << v << ", x = " << x << ": got " << (double)got
            << ", want " << (double)want;
    }
}

// Next to zeros, next to x = -0.5 and 0.5 and to the ends, and at random
// degrees: the value shown (computed again at a higher precision where the
// 80-bit estimate passes 1e-10 of it) within the readme's bound of mpmath's
// at the decimals typed.
TEST(LegendreReference, ShownValuesAtTheTypedDecimals)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/legendre_decimals.txt");
    ASSERT_FALSE(rows.empty());
    long double worst = 0;
    std::string worst_tag;
    for (const fixture_row &row : rows) {
        const int q = field(row, 0) == "1";
        double v = to_double(field(row, 1)), x = to_double(field(row, 2));
        long double want = to_ext(field(row, 3));
        std::string tag = field(row, 0) + " " + field(row, 1) + " " + field(row, 2);
        const char *status;
        long double got = do_legendre_value(v, x, q, &status);
        EXPECT_EQ(status, nullptr) << tag;
        const long double rel = want == 0 ? std::fabs(got) : std::fabs(got / want - 1);
        EXPECT_LE(rel, 4e-10L) << tag << ": got " << (double)got << ", want " << (double)want;
        if (rel > worst) {
            worst = rel;
            worst_tag = tag;
        }
    }
    RecordProperty("worst_relative_error", std::to_string((double)worst));
    std::printf("worst relative error %.3Lg at %s\n", worst, worst_tag.c_str());
}

}  // namespace
