// The associated Legendre kernels: the method's figures and texts, the
// guard's refusals, the branches, a grid against mpmath
// (reference/assoc_legendre.txt) wherever the guard lets a number through,
// and the values shown where the 80-bit expansions cancel against mpmath at
// the typed decimals (reference/assoc_legendre_decimals.txt).
#include "assoc_legendre_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "hyp2f1.h"
#include "kernel_fixture.h"

namespace {

using AssocLegendreText = KernelTextTest;

struct TextCase {
    int q_mode;
    double u, v, x;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 0, 0, 0.5, "1E+00"},
    {0, 0, 0, -0.7, "1E+00"},
    {0, 0, 0, 0, "1E+00"},
    {1, 0, 0, 0.5, "5.493061E-01"},
    {0, 1, 1, 0.6, "-8E-01"},
    {0, 1, 1, 0.3, "-9.539392E-01"},
    {0, 0.5, 1, 0.6, "1.595769E-01"},
    {0, 1.5, 2, 0.6, "-1.180869E+00"},
    {0, 2, 3, 0, "0E+00"},
    {0, 2, 3, 0.7, "5.355E+00"},
    {1, 2, 3, 0, "-8E+00"},
    // Where the first branch for x cancels, the other expansion (mpmath's values
    // to seven digits).
    {0, 0.5, 49.7, 0.5, "-5.73701E-01"},
    {0, 0, 50, 0.6, "-5.88608E-02"},
    {0, 0, 45, 0.5, "-1.227186E-01"},
    {0, 30.5, 30, -0.9, "1.72838E+29"},
    {1, 2.001, 3, 0.7, "5.90524E+00"},
    {1, 0, 50, 0.9, "-1.281515E-03"},
    // Both 80-bit expansions cancel beyond four digits at high degree just
    // above x = 0.5: the value computed again at a higher precision (mpmath
    // 4.470278e-3, -0.2222482).
    {1, 0.2062, 49.633, 0.67923, "4.470278E-03"},
    {0, 1.1745, 49.097, 0.71755, "-2.222482E-01"},
    // next to a zero at high degree (mpmath 0.08067925), and Q there below
    // x = 0 (mpmath -0.12673068).
    {0, 1, 49.5, 0.7184, "8.067925E-02"},
    {1, 1, 49.5, -0.7184, "-1.267307E-01"},
    // Below x = 0, where both expansions cancel, the reflection to -x
    // (mpmath 3302.1828043, 0.1280510676, -2.636202963, 1.12791089e74).
    {1, 11.4, 27.5, -0.999641, "3.302183E+03"},
    {1, 2, 1.5, -0.95, "1.280511E-01"},
    {1, 3, 4.5, -0.98, "-2.636203E+00"},
    {1, 48, 49.5, -0.5, "1.127911E+74"},
    {0, 50, 50, 0.5, "2.050976E+75"},
    // cos(u pi) exactly 0 at a half-integer order.
    {1, 30.5, 30, 0.99, "-2.952089E+14"},
    {1, 49.5, 50, 0.9, "6.470613E+60"},
    // The x^2 series near the ends, in 1 - x^2 (mpmath 32310.5795...,
    // artanh 0.999 = 3.8002011672...).
    {1, 3, 50, 0.995, "3.231058E+04"},
    {1, 0, 0, 0.999, "3.800201E+00"},
};

// Q next to an integer order near x = 1: the x^2 series instead of the
// expansion in (1 - x)/2, whose two terms cancel (mpmath legenq).
TEST_F(AssocLegendreText, NextToAnIntegerOrder)
{
    const struct {
        double u;
        long double want;
    } cases[] = {{2.0000001, 5.91596188442536738L}, {2.00001, 5.91585606711416922L}};
    for (const auto &c : cases) {
        iCalcError = 0;
        assoc_guard g;
        long double got = do_assoc_legendre_q(c.u, 3, 0.7, g);
        EXPECT_EQ(iCalcError, 0) << c.u;
        EXPECT_LE(std::fabs(got / c.want - 1), 1e-6L) << c.u << ": " << (double)got;
        EXPECT_FALSE(do_assoc_guard_refuses(got, g)) << c.u;
    }
}

TEST_F(AssocLegendreText, ShowsTheMethodsTexts)
{
    for (const TextCase &c : kTexts) {
        do_calc_assoc_legendre(c.u, c.v, c.x, c.q_mode);
        EXPECT_STREQ(szResult, c.text) << (c.q_mode ? "Q" : "P") << " u = " << c.u << ", v = " << c.v
                                       << ", x = " << c.x;
    }
}

TEST_F(AssocLegendreText, ZeroInATabulationRow)
{
    bTabulating = 1;
    do_calc_assoc_legendre(2, 3, 0, 0);
    EXPECT_STREQ(szResult, " 0.000000E+00");
}

TEST(AssocLegendreBranches, IntegerOrderQTakesTheSeriesAtNine)
{
    // Q with an integer u at x = 0.9 is the x^2 series (z = 0.81).
    assoc_guard g1, g2;
    iCalcError = 0;
    long double q = do_assoc_legendre_q(2, 3, 0.9, g1);
    long double s = do_assoc_legendre_q_series(2, 3, 0.9, g2);
    EXPECT_EQ(q, s);
    EXPECT_EQ(iCalcError, 0);
    EXPECT_EQ(do_log_factorial(0.5), 0);
    EXPECT_NEAR(do_log_factorial(5), std::log(120.0), 1e-14);
}

TEST(AssocLegendreReference, AgreesWithMpmathWhereShown)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/assoc_legendre.txt");
    ASSERT_FALSE(rows.empty());
    int shown = 0, refused_good = 0, refused = 0, beyond_1e5 = 0;
    for (const fixture_row &row : rows) {
        bool q = field(row, 0) == "Q";
        double u = to_double(field(row, 1)), v = to_double(field(row, 2)), x = to_double(field(row, 3));
        long double want = to_ext(field(row, 4));
        std::string tag = field(row, 0) + " " + field(row, 1) + " " + field(row, 2) + " " + field(row, 3);
        iCalcError = 0;
        assoc_guard g;
        long double got = q ? do_assoc_legendre_q(u, v, x, g) : do_assoc_legendre_p(u, v, x, g);
        if (iCalcError)
            continue;  // NOT CONVERGED near the ends
        if (do_assoc_guard_refuses(got, g)) {
            refused++;
            if (std::fabs(got - want) <= 1e-5 * std::fabs(want))
                refused_good++;
            continue;
        }
        shown++;
        // A number shown is right to about four digits: the guard lets
        // through estimates up to 1e-4 of the value, and the estimate is
        // itself a rough bound.
        const long double err = std::fabs(got - want);
        EXPECT_LE(err, 1e-4 * std::fabs(want) + 5e-6) << tag << ": got " << (double)got << ", want " << (double)want;
        if (err > 1e-5 * std::fabs(want) + 5e-6)
            beyond_1e5++;
    }
    // How much the guard costs: refused values that were right to 1e-5.
    RecordProperty("shown", shown);
    RecordProperty("refused", refused);
    RecordProperty("refused_within_1e-5", refused_good);
    RecordProperty("shown_beyond_1e-5", beyond_1e5);
    std::printf("grid: %d shown (%d of them off by more than 1e-5), %d refused (%d of them within 1e-5)\n", shown,
                beyond_1e5, refused, refused_good);
}

// Where the 80-bit expansions cancel (next to zeros at high degree, the
// order next to the degree near x = 0, high degree just above x = 0.5, Q
// below 0 next to a half-integer degree, next to the ends), the value shown
// is computed again at a higher precision: within 1e-18 of mpmath's at the
// decimals typed.
TEST(AssocLegendreReference, ShownValuesWhereTheExpansionsCancel)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/assoc_legendre_decimals.txt");
    ASSERT_FALSE(rows.empty());
    long double worst = 0;
    std::string worst_tag;
    for (const fixture_row &row : rows) {
        const int q = field(row, 0) == "1";
        double u = to_double(field(row, 1)), v = to_double(field(row, 2)), x = to_double(field(row, 3));
        long double want = to_ext(field(row, 4));
        std::string tag = field(row, 0) + " " + field(row, 1) + " " + field(row, 2) + " " + field(row, 3);
        assoc_guard g;
        long double got = do_assoc_legendre_value(u, v, x, q, g);
        EXPECT_EQ(iCalcError, 0) << tag;
        EXPECT_FALSE(do_assoc_guard_refuses(got, g)) << tag;
        const long double rel = want == 0 ? std::fabs(got) : std::fabs(got / want - 1);
        EXPECT_LE(rel, 1e-18L) << tag << ": got " << (double)got << ", want " << (double)want;
        if (rel > worst) {
            worst = rel;
            worst_tag = tag;
        }
    }
    RecordProperty("worst_relative_error", std::to_string((double)worst));
    std::printf("worst relative error %.3Lg at %s\n", worst, worst_tag.c_str());
}

}  // namespace
