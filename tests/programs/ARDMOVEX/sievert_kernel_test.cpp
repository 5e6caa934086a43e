// The Sievert integral kernel: the program's figures as whole texts, and
// mpmath values (reference/sievert.txt) within the accuracy of the
// two-piece trapezoid rule.
#include "sievert_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using SievertKernel = KernelTextTest;

const struct {
    double x, u;
    int tabulating;
    const char *text;
} kTexts[] = {
    {5, 0, 0, "0E+00"},
    {5, 0, 1, " 0.000000E+00"},
    {0, 90, 0, "1.570796E+00"},
    // b = acos(1/3.3) = 1.26293 rad: u = 90 takes both pieces, u = 45 the
    // first only.
    {1, 90, 0, "3.282865E-01"},
    {1, 45, 0, "2.57421E-01"},
    {1, 45, 1, " 2.574210E-01"},
    {100, 90, 0, "4.633742E-45"},
    // The first piece's last interval misses the drop before b at tiny x
    // (true 1.570795E+00).
    {0.0000001, 90, 0, "1.570725E+00"},
};

TEST_F(SievertKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        do_sievert_integral(c.x, c.u);
        EXPECT_STREQ(szResult, c.text) << "x=" << c.x << " u=" << c.u;
    }
}

// The bound the reference script rounds the expected texts with: 2.5e-9 for
// 1 <= x <= 11 below 85 degrees (x = 1, u = 68.534309: 1.67e-9), 3.5e-8 for
// x >= 0.1 (x = 100, u = 90: 2.66e-8), 1e-7 for x >= 0.01 (x = 0.01,
// u = 89.714385: 7.31e-8), 1e-6 for x >= 0.001 (x = 0.001, u = 89.971548:
// 7.14e-7) and 6e-5 below (x = 1e-7, u = 90: 4.46e-5), where the first piece
// cannot follow the integrand near u = 90 degrees. The fixture holds the
// largest error of each region.
long double bound(double x, double u)
{
    if (x >= 1 && x <= 11 && u < 85)
        return 2.5e-9L;
    return x >= 0.1 ? 3.5e-8L : x >= 0.01 ? 1e-7L : x >= 0.001 ? 1e-6L : 6e-5L;
}

TEST_F(SievertKernel, AgreesWithMpmath)
{
    for (const fixture_row &row : read_fixture_rows(REFERENCE_DIR "/sievert.txt", "v")) {
        const double x = to_double(field(row, 1)), u = to_double(field(row, 2));
        const long double want = to_ext(field(row, 3));
        const long double got = do_sievert_value(x, u);
        EXPECT_LE(std::fabs(got - want) / want, bound(x, u)) << "x=" << field(row, 1) << " u=" << field(row, 2);
    }
}

}  // namespace
