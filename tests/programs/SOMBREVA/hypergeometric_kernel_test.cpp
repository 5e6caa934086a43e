// The hypergeometric kernels: the method's figures, the mended stops, the
// Gauss mode's closed forms and fallbacks, and Kummer's function against
// mpmath (reference/hyp1f1.txt).
#include "hypergeometric_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "hyp2f1.h"
#include "kernel_fixture.h"

namespace {

using HypergeometricText = KernelTextTest;

struct TextCase {
    int gauss;
    double x, a, b, c;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 1, 1, 0, 1, "2.718282E+00"},
    {0, 0.5, 1, 0, 2, "1.297443E+00"},
    {0, 10, 0.5, 0, 1.5, "1.16823E+03"},
    {0, 100, 1, 0, 1.5, "2.382282E+42"},
    {0, 100, -10, 0, 0.5, "5.449641E+13"},
    {1, -0.5, 1, 1, 2, "8.109302E-01"},
    {1, -2, -2, 1, 2, "4.333333E+00"},
    // Sums that no longer stop on a term ratio of 1.
    {0, 0.5, 1, 0, 0.5, "2.410686E+00"},
    {0, 2, 1, 0, 2, "3.194528E+00"},
    {0, 0.3, 5, 0, 1.5, "2.44262E+00"},
    {0, -5, 1, 0, 2, "1.986524E-01"},
    {0, 10, 1, 0, 2, "2.202547E+03"},
    {0, -10, 2, 0, 3, "1.999001E-02"},
    {0, 2, -3, 0, 1, "-3.333333E-01"},
    {0, -3, 3, 0, 1, "-2.489353E-02"},
    {1, 0.25, 2, 2, 1, "2.962963E+00"},
    {1, 0.5, 1, 1, 0.5, "3.570796E+00"},
    // The Gauss mode for x <= -1.
    {1, -2, 1, 1, 2, "5.493061E-01"},
    {1, -100, -10, -1, 1, "-9.99E+02"},
    {1, -0.9, 10, 10, 0.5, "-1.19012E-03"},
    {1, 1.5, 1, 1, 2, "NOT CONVERGED"},
    // Closed forms at x = 1 with a = c = 1, and no real power.
    {1, 1, 1, 2, 1, "+infinity"},
    {1, 1, 1, 0, 1, "1E+00"},
    {1, 1, 1, -1.5, 1, "0E+00"},
    {1, 3, 1, 0.5, 1, "ERROR"},
    {1, 3, 0.5, 2, 1, "ERROR"},
};

TEST_F(HypergeometricText, ShowsTheMethodsTexts)
{
    for (const TextCase &c : kTexts) {
        do_calc_hypergeometric(c.x, c.a, c.b, c.c, c.gauss);
        EXPECT_STREQ(szResult, c.text) << (c.gauss ? "2F1" : "1F1") << " x = " << c.x << ", a = " << c.a
                                       << ", b = " << c.b << ", c = " << c.c;
    }
}

TEST_F(HypergeometricText, EachCalculationStartsWithoutError)
{
    do_calc_hypergeometric(1.5, 1, 1, 2, 1);
    ASSERT_STREQ(szResult, "NOT CONVERGED");
    do_calc_hypergeometric(0.5, 1, 0, 2, 0);
    EXPECT_STREQ(szResult, "1.297443E+00");
    EXPECT_EQ(iCalcError, 0);
}

TEST(Hyp1f1Reference, AgreesWithMpmath)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/hyp1f1.txt");
    ASSERT_FALSE(rows.empty());
    for (const fixture_row &row : rows) {
        double x = to_double(field(row, 1)), a = to_double(field(row, 2)), c = to_double(field(row, 3));
        long double want = to_ext(field(row, 4));
        iCalcError = 0;
        long double got = do_hyp1f1(x, a, c);
        std::string tag = "x = " + field(row, 1) + ", a = " + field(row, 2) + ", c = " + field(row, 3);
        ASSERT_EQ(iCalcError, 0) << tag;
        if (std::fabs(want) > 1e-4) {
            EXPECT_LE(std::fabs(got - want), 1e-6 * std::fabs(want))
                << tag << ": got " << (double)got << ", want " << (double)want;
        }
    }
}

}  // namespace
