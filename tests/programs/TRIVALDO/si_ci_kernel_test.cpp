// The sine- and cosine-integral kernels: the program's figures as whole
// texts, the auxiliary bounds, and mpmath values (reference/si_ci.txt) within
// the accuracy of each method.
#include "si_ci_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using SiCiKernel = KernelTextTest;

struct TextCase {
    int series;
    double x;
    int tabulating;
    const char *si;  // null: not checked
    const char *ci;
};

const TextCase kTexts[] = {
    {1, 0.0000001, 0, "1E-07", "-1.554088E+01"},
    {0, 0.0000001, 0, "1E-07", "-1.554088E+01"},
    // Ci is negative below its first zero near 0.6165.
    {1, 0.5, 0, "4.931074E-01", "-1.777841E-01"},
    {1, 0.5, 1, " 4.931074E-01", "-1.777841E-01"},
    {0, 0.5, 0, "4.931074E-01", "-1.777841E-01"},
    // x = 18: the auxiliary bounds.
    {1, 18, 0, "1.536608E+00", "-4.34751E-02"},
    {1, 10000, 0, "1.570892E+00", "-3.055192E-05"},
    {0, 10000, 0, "1.570892E+00", "-3.055192E-05"},
    // Simpson's weights keep the small Ci of large x.
    {0, 100, 0, nullptr, "-5.148825E-03"},
    {0, 1000, 0, nullptr, "8.263155E-04"},
};

TEST_F(SiCiKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        char si[RESULT_SIZE] = "", ci[RESULT_SIZE] = "";
        if (c.series)
            do_calc_si_ci_series(c.x, si, ci);
        else
            do_calc_si_ci_integration(c.x, si, ci);
        std::string where = std::string(c.series ? "series" : "integration") + " x=" + std::to_string(c.x) +
                            " tab=" + std::to_string(c.tabulating);
        if (c.si) {
            EXPECT_STREQ(si, c.si) << where;
        }
        if (c.ci) {
            EXPECT_STREQ(ci, c.ci) << where;
        }
    }
}

struct Row {
    std::string text;
    double x;
    long double si, ci;
};

std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/si_ci.txt", "sc"))
        r.push_back({field(f, 1), to_double(field(f, 1)), to_ext(field(f, 2)), to_ext(field(f, 3))});
    return r;
}

TEST_F(SiCiKernel, SeriesModeAgreesWithMpmath)
{
    for (const Row &r : rows()) {
        const si_ci_values v = do_si_ci_by_series(r.x);
        EXPECT_EQ(v.bErrorSi, 0) << r.text;
        EXPECT_EQ(v.bErrorCi, 0) << r.text;
        EXPECT_LE(std::fabs(v.si - r.si), 1e-9L * std::fabs(r.si)) << "Si x=" << r.text;
        // The power series of Ci cancels below 18: an absolute error.
        EXPECT_LE(std::fabs(v.ci - r.ci), 1e-9L) << "Ci x=" << r.text;
    }
}

TEST_F(SiCiKernel, IntegrationModeAgreesWithMpmath)
{
    for (const Row &r : rows()) {
        const si_ci_values v = do_si_ci_by_integration(r.x);
        EXPECT_LE(std::fabs(v.si - r.si), 1e-9L * std::fabs(r.si)) << "Si x=" << r.text;
        EXPECT_LE(std::fabs(v.ci - r.ci), 1e-8L * std::fabs(r.ci) + 1e-12L) << "Ci x=" << r.text;
    }
}

// The bounds bracket f and g; at 10000 the terms stop changing the partial
// sums after a few rounds, and the means are f ~ 1/x - 2/x^3 + 24/x^5 and
// g ~ 1/x^2 - 6/x^4 + 120/x^6.
TEST_F(SiCiKernel, AuxiliaryBounds)
{
    const si_ci_bounds b = do_si_ci_aux_bounds(10000);
    EXPECT_NEAR((b.dFUpper + b.dFLower) * 0.5, 1e-4 - 2e-12 + 2.4e-19, 5e-20);
    EXPECT_NEAR((b.dGUpper + b.dGLower) * 0.5, 1e-8 - 6e-16 + 1.2e-22, 1e-23);
    const double xs[] = {18, 25, 100, 10000};
    for (double x : xs) {
        const si_ci_bounds c = do_si_ci_aux_bounds(x);
        EXPECT_LE(c.dFLower, c.dFUpper) << x;
        EXPECT_LE(c.dGLower, c.dGUpper) << x;
        EXPECT_GT(c.dFLower, 0) << x;
        EXPECT_LT(c.dFUpper, 2.0) << x;
    }
}

// Below pi the integral is one piece [0, x]; x = 4 integrates [0, pi] and
// [pi, 4]. Both agree with the power series to Simpson's accuracy.
TEST_F(SiCiKernel, IntegrationPieces)
{
    const double xs[] = {1, 3.1, 4, 6.5};
    for (double x : xs) {
        const si_ci_values a = do_si_ci_by_integration(x), b = do_si_ci_by_series(x);
        EXPECT_NEAR(a.si, b.si, 1e-12) << x;
        EXPECT_NEAR(a.ci, b.ci, 1e-10) << x;
    }
}

// The series' index caps: never reached by a valid x, so a failure shows
// only beyond the domain, where the terms outgrow the cap.
TEST_F(SiCiKernel, SeriesReportFailure)
{
    int failed = 0;
    EXPECT_EQ(do_si_series(2000, &failed), 0);
    EXPECT_EQ(failed, 1);
    failed = 0;
    EXPECT_EQ(do_ci_series(2000, &failed), 0);
    EXPECT_EQ(failed, 1);
    failed = 0;
    do_si_series(17.99, &failed);
    do_ci_series(17.99, &failed);
    EXPECT_EQ(failed, 0);
}

}  // namespace
