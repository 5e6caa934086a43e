// The Pearson kernel and its complex log-gamma against mpmath
// (reference/pearson.txt), and the exact texts the calculator shows.
#include "pearson_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "kernel_fixture.h"

namespace {

class PearsonTest : public KernelTextTest {
  protected:
    static std::string run(double a, double x, int tab = 0)
    {
        return shown(tab, [&] { do_calc_pearson(a, x); });
    }
};

// ln F within 1e-11 absolute (F within 1e-11 relative), the texts digit for
// digit away from rounding boundaries.
TEST_F(PearsonTest, MatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/pearson.txt", "F");
    ASSERT_GT(rows.size(), 100u);
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("a=" + field(r, 1) + " x=" + field(r, 2));
        const double a = to_double(field(r, 1)), x = to_double(field(r, 2));
        const pearson_log p = do_pearson_log(a, x);
        ASSERT_TRUE(p.bConverged);
        EXPECT_NEAR((double)(p.L - to_ext(field(r, 3))), 0.0, 1e-11);
        if (field(r, 4) != "-") {
            EXPECT_EQ(run(a, x), field(r, 4));
        }
    }
}

// Both parts within 1e-11 absolute: the back-shift adds some 10^4 rounded
// logarithms and arguments.
TEST_F(PearsonTest, ComplexLogGammaMatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/pearson.txt", "G");
    ASSERT_GE(rows.size(), 4u);
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("x=" + field(r, 1) + " y=" + field(r, 2));
        const complex_log_gamma g = do_complex_log_gamma(to_double(field(r, 1)), to_double(field(r, 2)));
        ASSERT_TRUE(g.bConverged);
        EXPECT_NEAR((double)(g.re - to_ext(field(r, 3))), 0.0, 1e-11);
        EXPECT_NEAR((double)(g.im - to_ext(field(r, 4))), 0.0, 1e-11);
    }
}

// On the real axis every argument of the back-shift is atan2(0, x + k) = 0.
TEST_F(PearsonTest, RealArgumentHasZeroImaginaryPart)
{
    for (double x : {1.0, 1.5, 2.0, 51.0, 101.0})
        EXPECT_EQ(do_complex_log_gamma(x, 0).im, 0.0L) << x;
}

TEST_F(PearsonTest, ArgumentOfComplex)
{
    const double pi = std::acos(-1.0);
    EXPECT_EQ(do_arg_complex(0, 0), 0.0);
    EXPECT_EQ(do_arg_complex(1, 0), pi / 2);
    EXPECT_EQ(do_arg_complex(-1, 0), -pi / 2);
    EXPECT_EQ(do_arg_complex(1, -1), std::atan2(1.0, -1.0));
    EXPECT_NEAR(do_arg_complex(1, -1), 3 * pi / 4, 1e-15);
    EXPECT_EQ(do_arg_complex(-2, 3), std::atan2(-2.0, 3.0));
}

struct TextCase {
    double a, x;
    const char *plain;
    const char *tabulating;
};

const TextCase kTexts[] = {
    {0, 0, "3.141593E+00", " 3.141593E+00"},
    {1, 0, "4.602598E+00", " 4.602598E+00"},
    {100, 0, "1.655075E+66", " 1.655075E+66"},
    {0, 1, "2E+00", " 2.000000E+00"},
    {0, 2, "1.570796E+00", " 1.570796E+00"},
    {1, 1, "2.509178E+00", " 2.509178E+00"},
    {100, 100, "2.023588E+18", " 2.023588E+18"},
};

TEST_F(PearsonTest, Texts)
{
    for (const TextCase &c : kTexts) {
        EXPECT_EQ(run(c.a, c.x, 0), c.plain) << c.a << " " << c.x;
        EXPECT_EQ(run(c.a, c.x, 1), c.tabulating) << c.a << " " << c.x;
    }
}

}  // namespace
