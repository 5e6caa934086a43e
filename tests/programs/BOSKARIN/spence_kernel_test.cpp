// The Spence integral kernel: the program's figures as whole texts, and
// mpmath values (reference/spence.txt) within 1e-9 relative.
#include "spence_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using SpenceKernel = KernelTextTest;

const struct {
    double x;
    int tabulating;
    const char *text;
} kTexts[] = {
    {0, 0, "1.644934E+00"},
    {1, 0, "0E+00"},
    {1, 1, " 0.000000E+00"},
    {0.5, 0, "5.822405E-01"},
    {0.5, 1, " 5.822405E-01"},
    {1.5, 0, "-4.484142E-01"},
    // -pi^2/12 by the inversion.
    {2, 0, "-8.22467E-01"},
    {2, 1, "-8.224670E-01"},
    {4, 0, "-1.939375E+00"},
    {10000, 0, "-4.40591E+01"},
    // The reflection keeps small x (the plain series would show 1.644923E+00
    // and 1.644806E+00).
    {0.0000001, 0, "1.644932E+00"},
    {0.00001, 0, "1.644809E+00"},
    // The longest series, 99504 alternating terms, still ends by the bound.
    {1.9999999, 0, "-8.22467E-01"},
    // Table rows next to 1 take 1 - x from their decimals (mpmath:
    // 6.500000001E-10 and -6.099999999E-10; 1 - x of the doubles gives
    // 6.500001E-10 and -6.100001E-10).
    {0.99999999935, 1, " 6.500000E-10"},
    {1.00000000061, 1, "-6.100000E-10"},
};

TEST_F(SpenceKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        do_calc_spence(c.x);
        EXPECT_STREQ(szResult, c.text) << c.x;
    }
}

// The series stops at the bound within its 100000 terms at 1.9999999 and
// reports its failure beyond them (at 2.5 its terms grow; no input gets
// there).
TEST_F(SpenceKernel, SeriesCap)
{
    int err = 0;
    do_spence_series(1.9999999L, &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(do_spence_series(2.5L, &err), 0);
    EXPECT_EQ(err, 1);
}

// Next to the zero at x = 1 the bound follows y = 1 - x: an absolute 1e-10
// would stop before the term y^2/4 = 1e-10 at x = 1.00002 and show -2E-05.
TEST_F(SpenceKernel, NextToTheZero)
{
    do_calc_spence(1.00002);
    EXPECT_STREQ(szResult, "-1.99999E-05");
    do_calc_spence(0.99998);
    EXPECT_STREQ(szResult, "2.00001E-05");
}

TEST_F(SpenceKernel, AgreesWithMpmath)
{
    for (const fixture_row &row : read_fixture_rows(REFERENCE_DIR "/spence.txt", "v")) {
        int err = 0;
        const long double got = do_spence_value(to_double(field(row, 1)), &err);
        const long double want = to_ext(field(row, 2));
        EXPECT_EQ(err, 0) << field(row, 1);
        EXPECT_LE(std::fabs(got - want) / std::fabs(want), 1e-9L) << field(row, 1);
    }
}

}  // namespace
