// The bivariate normal kernel: the exact texts, the figures the program is
// known by, and mpmath values (reference/bivariate.txt): the 2000-interval
// rule carried out at 30 digits must come out as the same seven digits, and
// at ordinary points the text must lie within the rule's accuracy of the true
// probability.
#include "bivariate_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
    // h = k = 0: the integrand is 1 but at the end point t = pi.
    {0, 0, 0.5, 0, "3.3325E-01"},
    {0, 0, 0.5, 1, "3.332500E-01"},
    // r = 1: the first point counts as 0 as well (3998/8000).
    {0, 0, 1, 0, "4.9975E-01"},
    {1, 1, 0, 0, "2.517149E-02"},
    {1, 1, 0, 1, "2.517149E-02"},
    // r = -1: the step is 0.
    {0, 0, -1, 0, "0E+00"},
    {0, 0, -1, 1, "0.000000E+00"},
    {5, 5, -1, 0, "0E+00"},
    {100, 0, -1, 0, "0E+00"},
    {0.0001, 100, -1, 1, "0.000000E+00"},
    // Every exponent beyond 11000: all values cut off.
    {100, 100, -0.5, 0, "0E+00"},
    {100, 100, -0.5, 1, "0.000000E+00"},
    // Far below the range of a double (mpmath's rule: 7.102252320890E-4348).
    {100, 100, 0, 0, "7.102252E-4348"},
    {100, 100, 0, 1, "7.102252E-4348"},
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
    long double truth, rule;
    std::string text;
    int ordinary;
};

std::vector<Reference> read_reference()
{
    std::vector<Reference> rows;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/bivariate.txt"))
        rows.push_back({field(f, 0), field(f, 1), field(f, 2), to_ext(field(f, 3)),
                        to_ext(field(f, 4)), field(f, 5), std::atoi(field(f, 6).c_str())});
    return rows;
}

long double shown_value(const char *text) { return std::strtold(text, nullptr); }

TEST_F(BivariateKernel, AgreesWithTheRuleInMpmath)
{
    const auto rows = read_reference();
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        std::memset(szResult, 0, sizeof szResult);
        do_calc_nq_bivariate(std::atof(row.h.c_str()), std::atof(row.k.c_str()),
                             std::atof(row.r.c_str()));
        if (row.text != "-") {
            EXPECT_EQ(std::string(szResult), row.text)
                << "h=" << row.h << " k=" << row.k << " r=" << row.r;
        } else {
            EXPECT_NEAR((double)(shown_value(szResult) / row.rule), 1.0, 5e-7)
                << "h=" << row.h << " k=" << row.k << " r=" << row.r;
        }
    }
}

// At ordinary points the seven digits shown lie within 1e-6 relative of the
// true probability: up to 7e-7 of the rule (3.4E-04 at h = 0.1, k = 0.2,
// r = -0.99) and at most 1.5e-7 of rounding there, 5e-7 anywhere.
TEST_F(BivariateKernel, OrdinaryPointsNearTheTrueValue)
{
    int checked = 0;
    for (const auto &row : read_reference()) {
        if (!row.ordinary)
            continue;
        std::memset(szResult, 0, sizeof szResult);
        do_calc_nq_bivariate(std::atof(row.h.c_str()), std::atof(row.k.c_str()),
                             std::atof(row.r.c_str()));
        EXPECT_NEAR((double)(shown_value(szResult) / row.truth), 1.0, 1e-6)
            << "h=" << row.h << " k=" << row.k << " r=" << row.r << ": " << szResult;
        checked++;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
