// The generalized exponential-integral kernels: the program's figures as
// whole texts, each method's branches, and mpmath values
// (reference/gexpint.txt) within the accuracy of each method.
#include "gexpint_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"
#include "quadrature_before.h"
#include "result_output.h"

namespace {

using GexpintKernel = KernelTextTest;

struct TextCase {
    double s, x;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    // x = 0: 1/(s - 1) for s > 1, +infinity for s <= 1.
    {2, 0, 0, "1E+00"},
    {2, 0, 1, " 1.000000E+00"},
    {3, 0, 0, "5E-01"},
    {1.5, 0, 0, "2E+00"},
    {1, 0, 0, "+infinity"},
    {0.5, 0, 0, "+infinity"},
    {-3, 0, 0, "+infinity"},
    {-3, 0, 1, "+infinity"},
    // s = 0: e^-x / x.
    {0, 1, 0, "3.678794E-01"},
    // s = 1: E1 by the power series below 13, the asymptotic sum from 13.
    {1, 1, 0, "2.193839E-01"},
    {1, 1, 1, " 2.193839E-01"},
    {1, 13, 0, "1.621866E-07"},
    {1, 20, 0, "9.835525E-11"},
    {2, 1, 0, "1.484955E-01"},
    // s < 1: the lower incomplete gamma series (x < a + 1), the continued
    // fraction above.
    {0.5, 1, 0, "2.788056E-01"},
    {0.5, 1, 1, " 2.788056E-01"},
    {-1, 1, 0, "7.357589E-01"},
    {0.5, 1000, 0, "5.073425E-438"},
    {-10, 1000, 0, "5.127179E-438"},
    // Non-integer s > 1: the quadrature; at tiny x its first part cannot
    // follow the factor (x / (x + u))^s (true 1.998879E+00).
    {1.5, 1, 0, "1.781477E-01"},
    {1.5, 0.0000001, 0, "1.99891E+00"},
    // Integer s >= 2 from x = 1 on by the continued fraction, not by the
    // upward recurrence from E1.
    {10, 1000, 0, "5.025751E-438"},
    {10, 500, 0, "1.397029E-220"},
    {10, 100, 0, "3.384639E-46"},
    {10, 12.9, 0, "1.111034E-07"},
    {2, 12.9, 0, "1.690234E-07"},
    // The power series of E1 stops on its relative test.
    {1, 12.9, 0, "1.805447E-07"},
};

TEST_F(GexpintKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        szResult[0] = '\0';
        do_calc_gexpint(c.s, c.x);
        EXPECT_STREQ(szResult, c.text) << "s=" << c.s << " x=" << c.x << " tab=" << c.tabulating;
    }
}

struct Row {
    std::string s_text, x_text;
    double s, x;
    long double log10_E;
};

std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/gexpint.txt", "E"))
        r.push_back({field(f, 1), field(f, 2), to_double(field(f, 1)), to_double(field(f, 2)), to_ext(field(f, 3))});
    return r;
}

// log10 of the value each method gives, with its status.
long double log10_of_kernel(const Row &r, int *status)
{
    *status = 0;
    if (r.s < 1)
        return do_gexpint_gamma(r.s, r.x, status);
    return log10l(do_gexpint_integral(r.s, r.x, status));
}

TEST_F(GexpintKernel, AgreesWithMpmath)
{
    for (const Row &r : rows()) {
        int status;
        const long double got = log10_of_kernel(r, &status);
        ASSERT_EQ(status, 0) << "s=" << r.s_text << " x=" << r.x_text;
        // The readme's relative bounds, compared as decimal logarithms.
        long double rel;
        if (r.s < 1)
            // gamma(a,x) left out below 1e-10 of Gamma(a); next to s = 1 their
            // difference taken again at a higher precision where it cancels.
            rel = r.s > 0.999 && r.x < 2 - r.s ? 2e-11L : 1e-10L;
        else if (std::floor(r.s) == r.s)
            // E1's power series below 13 (summed again at a higher precision
            // where it cancels), the recurrence from it below 1, the
            // continued fraction otherwise.
            rel = r.s == 1 && r.x < 13 ? 2e-12L : r.x < 1 ? 1e-12L : 2e-10L;
        else if (r.x >= 0.01)
            rel = 1e-9L;  // the quadrature
        else if (r.x >= 1e-5)
            rel = 1e-6L;
        else
            rel = r.s < 3 ? 2e-5L : 1e-8L;
        EXPECT_LE(std::fabs(got - r.log10_E), rel / std::log(10.0L))
            << "s=" << r.s_text << " x=" << r.x_text << " relative error "
            << (double)(std::fabs(got - r.log10_E) * std::log(10.0L));
    }
}

// The decimal search for the quadrature's cutoff: u + s ln((x + u)/x) = 28 to
// within its last steps of about 1e-8.
TEST_F(GexpintKernel, CutoffSearch)
{
    const double cases[][2] = {{1.5, 1}, {2.5, 0.001}, {9.5, 1000}, {1.01, 1e-7}};
    for (const auto &c : cases) {
        const double U = do_gexpint_cutoff(c[0], c[1], 28);
        const double phi = U + c[0] * std::log((U + c[1]) / c[1]);
        EXPECT_NEAR(phi, 28, 2e-8 * (1 + c[0] / c[1])) << c[0] << " " << c[1];
    }
}

// The continued fraction for a <= 0 is e^x x^-a Gamma(a,x) = e^x E(1-a,x):
// E2(1) = e^-1 - E1(1).
TEST_F(GexpintKernel, ContinuedFractionForIntegerOrders)
{
    int status = 0;
    const long double sum = do_gexpint_cf_sum(-1, 1, &status);
    EXPECT_EQ(status, 0);
    const long double e1 = 0.21938393439552027368L;
    EXPECT_NEAR((double)(sum * expl(-1.0L)), (double)(expl(-1.0L) - e1), 2e-11);
}

}  // namespace

namespace {

// The quadrature carries the integrand along blocks of neighbouring points
// (e^(-j h) from a table, (1 + t)^-s by its binomial series) instead of a
// logarithm and an exponential at every point: the same integral as point by
// point to the rounding of the 80-bit arithmetic, across s and x, with the
// blocks cut short or down to single points where the step is large beside
// X + u (x = 0.0000001), and the same printed text (here 24 points, each
// some 0.1 s the old way; run once at 1200 random points of 1 < s < 10,
// 1e-7 < x < 1000, the worst relative difference 7e-19 and every text the
// same).
TEST(GexpintQuadrature, BlocksGiveTheSameIntegral)
{
    const double s_values[] = {1.0001, 1.5, 2.75, 4.2, 7.3, 9.99};
    const double x_values[] = {0.0000001, 0.37, 11, 1000};
    char before[64];
    for (double s : s_values)
        for (double x : x_values) {
            int iCalcError = 0;
            const long double got = do_gexpint_quadrature(s, x, &iCalcError);
            EXPECT_EQ(iCalcError, 0);
            const long double want = do_gexpint_quadrature_before(s, x);
            EXPECT_LE(std::fabs(got - want), 2e-18L * want) << s << " " << x;
            do_calc_gexpint(s, x);
            do_write_result(before, nullptr, want, LOG10_EXT_TIMES_LOG10E);
            EXPECT_STREQ(szResult, before) << s << " " << x;
        }
}

}  // namespace
