// The Dirichlet kernel against mpmath (reference/dirichlet.txt), its exact
// values, the tabulation's points and the digits next to x = 1 and x = 0.
#include "dirichlet_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "kernel_fixture.h"

namespace {

class DirichletTest : public KernelTextTest {
  protected:
    char beta[100], eta[100], lambda[100];
    int run(double x, int tab = 0)
    {
        bTabulating = tab;
        beta[0] = eta[0] = lambda[0] = '\0';
        return do_calc_dirichlet(x, beta, eta, lambda);
    }
};

// Each value within 1e-12 relative (in its logarithm, with the gamma factor
// carried there): next to x = 1, next to 0 and next to the negative
// integers as everywhere else. The texts digit for digit.
TEST_F(DirichletTest, MatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/dirichlet.txt");
    ASSERT_GT(rows.size(), 25u);
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("x=" + field(r, 0));
        const double x = to_double(field(r, 0));
        const dirichlet_values v = do_dirichlet_values(x);
        ASSERT_EQ(v.nStatus, DIRICHLET_OK);
        const long double got[3] = {v.B, v.E, v.L};
        for (int i = 0; i < 3; i++) {
            const std::string &ln = field(r, 1 + 3 * i);
            if (ln == "zero") {
                EXPECT_EQ(got[i], 0.0L) << i;
                continue;
            }
            EXPECT_EQ(got[i] < 0, field(r, 2 + 3 * i) == "-") << i;
            EXPECT_NEAR((double)(std::log(std::fabs(got[i])) + v.G - to_ext(ln)), 0.0, 1e-12) << i;
        }
        run(x);
        const char *texts[3] = {beta, eta, lambda};
        for (int i = 0; i < 3; i++)
            if (field(r, 3 + 3 * i) != "-") {
                EXPECT_EQ(texts[i], field(r, 3 + 3 * i)) << i;
            }
    }
}

TEST_F(DirichletTest, PoleAtOne)
{
    EXPECT_EQ(run(1), DIRICHLET_POLE);
    EXPECT_STREQ(beta, "7.853982E-01");
    EXPECT_STREQ(eta, "6.931472E-01");
    EXPECT_STREQ(lambda, "undefined");
    run(1, 1);
    EXPECT_STREQ(beta, " 7.853982E-01");
    EXPECT_STREQ(eta, " 6.931472E-01");
    EXPECT_STREQ(lambda, " undefined");
}

TEST_F(DirichletTest, ExactValuesAtZeroAndNegativeIntegers)
{
    run(0);
    EXPECT_STREQ(beta, "5E-01");
    EXPECT_STREQ(eta, "5E-01");
    EXPECT_STREQ(lambda, "0E+00");
    run(0, 1);
    EXPECT_STREQ(lambda, " 0.000000E+00");
    run(-2);
    EXPECT_STREQ(beta, "-5E-01");
    EXPECT_STREQ(eta, "0E+00");
    EXPECT_STREQ(lambda, "0E+00");
    run(-1);
    EXPECT_STREQ(beta, "0E+00");
    EXPECT_STREQ(eta, "2.5E-01");
    EXPECT_STREQ(lambda, "8.333333E-02");
}

// 1 - 2^(1-x) formed without its cancellation: Eta keeps its digits at one
// ulp on either side of 1, and Lambda at 1e-10.
TEST_F(DirichletTest, FactorsNextToTheirZeros)
{
    run(0.9999999999999999);
    EXPECT_STREQ(eta, "6.931472E-01");
    run(1.0000000000000002);
    EXPECT_STREQ(eta, "6.931472E-01");
    run(1e-10);
    EXPECT_STREQ(lambda, "-3.465736E-11");
}

struct PointCase {
    double point, step, evaluated;
};

// Within a tenth of the step of 0 (also in a range that does not cross 0),
// within 5e-12 of 1 or of a negative integer, else the point itself;
// positive integers above 1 keep their points.
const PointCase kPoints[] = {
    {1e-17, 0.1, 0},
    {-0.01, 0.1, 0},
    {0.01, 0.1, 0},
    {0.0994, 0.995, 0},
    {0.0996, 0.995, 0.0996},
    {0.05, 0.995, 0},
    {0.011, 0.1, 0.011},
    {1 - 1e-16, 0.036, 1},
    {1 + 2e-16, 0.1, 1},
    {1 + 1e-10, 1e-7, 1 + 1e-10},
    {0.5, 0.1, 0.5},
    {-35.00000000000001, 0.2, -35},
    {-34.00000000000001, 0.2, -34},
    {-0.9999999999999889, 0.2, -1},
    {-100 + 4e-12, 0.2, -100},
    {-1 - 5.5e-12, 0.2, -1 - 5.5e-12},
    {-34 + 1e-10, 1e-7, -34 + 1e-10},
    {2.0000000000000004, 0.2, 2.0000000000000004},
    {-34.8, 0.2, -34.8},
};

TEST_F(DirichletTest, TabulationPoints)
{
    for (const PointCase &c : kPoints)
        EXPECT_EQ(do_dirichlet_tab_point(c.point, c.step), c.evaluated) << c.point << " " << c.step;
}

// The grids of reference/points.txt: random points a few units of 2^-52 off
// a negative integer evaluate there and print mpmath's texts of it (Beta,
// or Eta and Lambda, exactly 0); random points 1e-10 to 0.5 off one stay
// themselves, and from 1e-3 off print mpmath's texts.
TEST_F(DirichletTest, PointsNextToNegativeIntegers)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/points.txt");
    ASSERT_GT(rows.size(), 80u);
    for (const fixture_row &r : rows) {
        SCOPED_TRACE(field(r, 0) + " " + field(r, 1));
        const double p = to_double(field(r, 1));
        const double x = do_dirichlet_tab_point(p, 0.2);
        EXPECT_EQ(x, field(r, 0) == "near" ? std::round(p) : p);
        run(x, 1);
        const char *texts[3] = {beta, eta, lambda};
        for (int i = 0; i < 3; i++) {
            std::string want = field(r, 2 + i);
            if (want == "-")
                continue;
            if (want[0] == '_')
                want[0] = ' ';
            EXPECT_EQ(texts[i], want) << i;
        }
    }
}

}  // namespace
