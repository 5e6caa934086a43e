// The bivariate normal kernel: the exact texts, the figures the program is
// known by, and mpmath values (reference/bivariate.txt, true probabilities
// from two independent integrals): the text shown is the true value rounded
// to seven digits, and the value before rounding lies within the readme's
// bound of it.
#include "bivariate_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "format.h"
#include "fixture_rows.h"
#include "kernel_fixture.h"

namespace {

using BivariateKernel = KernelTextTest;

struct TextCase {
    double h, k, r;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    // The origin: 1/4 without integration.
    {0, 0, 0, 0, "2.5E-01"},
    {0, 0, 0, 1, "2.500000E-01"},
    // h = k = 0: the integrand is 1, the value (pi - acos r)/(2 pi).
    {0, 0, 0.5, 0, "3.333333E-01"},
    {0, 0, 0.5, 1, "3.333333E-01"},
    // r = 1 at the origin: exactly 1/2.
    {0, 0, 1, 0, "5E-01"},
    {0, 0, 1, 1, "5.000000E-01"},
    {1, 1, 0, 0, "2.517149E-02"},
    {1, 1, 0, 1, "2.517149E-02"},
    // r = -1: 0 for every h and k.
    {0, 0, -1, 0, "0E+00"},
    {0, 0, -1, 1, "0.000000E+00"},
    {5, 5, -1, 0, "0E+00"},
    {100, 0, -1, 0, "0E+00"},
    {0.0001, 100, -1, 1, "0.000000E+00"},
    // Every exponent beyond 11000: all values cut off.
    {100, 100, -0.5, 0, "0E+00"},
    {100, 100, -0.5, 1, "0.000000E+00"},
    // Far below the range of a double: (Nq(100)/2)^2 = 1.806817390357E-4348.
    {100, 100, 0, 0, "1.806817E-4348"},
    {100, 100, 0, 1, "1.806817E-4348"},
};

TEST_F(BivariateKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        do_calc_nq_bivariate(c.h, c.k, c.r);
        EXPECT_STREQ(szResult, c.text)
            << "h=" << c.h << " k=" << c.k << " r=" << c.r << " tab=" << c.tabulating;
    }
}

struct Reference {
    std::string h, k, r;
    long double truth, with_cutoff;
    std::string text;
};

std::vector<Reference> read_reference()
{
    std::vector<Reference> rows;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/bivariate.txt"))
        rows.push_back({field(f, 0), field(f, 1), field(f, 2), to_ext(field(f, 3)),
                        to_ext(field(f, 4)), field(f, 5)});
    return rows;
}

// The readme's bounds on the value before rounding, relative: the angle
// integral (|r| < 1) down to 1E-4700, and r = 1, the normal integral of
// max(h, k), below and above 3.
const long double kBoundAngle = 1e-12L;
const long double kBoundR1Below3 = 1.2e-7L;
const long double kBoundR1Above3 = 2e-10L;
const long double kLeastHeld = 1e-4700L;

// The text shown is the true value's seven digits for |r| < 1, wherever the
// true value lies off a rounding boundary and beyond the cut-off's reach
// (r = 1 has the normal integral's accuracy, held below); "0E+00"
// where every integrand value is cut off (the true value may lie below the
// 80-bit range: the fixture's cut column is what the program computes).
TEST_F(BivariateKernel, ShowsTheTrueDigits)
{
    const auto rows = read_reference();
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const bool cut_off = row.with_cutoff == 0;
        if (row.r == "1" || (!cut_off && (row.text == "-" || row.truth != row.with_cutoff)))
            continue;
        std::memset(szResult, 0, sizeof szResult);
        do_calc_nq_bivariate(to_double(row.h), to_double(row.k), to_double(row.r));
        EXPECT_EQ(std::string(szResult), cut_off ? std::string("0E+00") : row.text)
            << "h=" << row.h << " k=" << row.k << " r=" << row.r;
    }
}

TEST_F(BivariateKernel, ValueWithinTheStatedBound)
{
    for (const auto &row : read_reference()) {
        const double h = to_double(row.h), k = to_double(row.k), r = to_double(row.r);
        long double v;
        ASSERT_TRUE(do_nq_bivariate_value(h, k, r, &v)) << "h=" << row.h << " k=" << row.k;
        if (row.with_cutoff == 0) {
            EXPECT_EQ(v, 0.0L) << "h=" << row.h << " k=" << row.k << " r=" << row.r;
            continue;
        }
        if (row.truth < kLeastHeld)
            continue;
        const long double bound =
            r < 1 ? kBoundAngle : (std::fmax(h, k) < 3 ? kBoundR1Below3 : kBoundR1Above3);
        EXPECT_LE(std::fabs(v / row.truth - 1), bound)
            << "h=" << row.h << " k=" << row.k << " r=" << row.r;
    }
}

}  // namespace
