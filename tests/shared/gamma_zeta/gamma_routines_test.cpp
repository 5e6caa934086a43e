// The log-gamma routines and the Bernoulli numbers: the figures the callers
// rely on, the guards, and reference/gamma_routines.txt (mpmath values and
// replays of each routine's steps).
#include "gamma_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fixture_rows.h"

namespace {

const std::string kFixture = REFERENCE_DIR "/gamma_routines.txt";
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Distance in units in the last place of a double.
double ulps(double got, double want)
{
    if (got == want)
        return 0;
    return std::fabs(got - want) / (std::nextafter(std::fabs(want), kInf) - std::fabs(want));
}

// Rows "kind x true replay": the routine within tolerance(true) of mpmath and
// equal to the replay of its steps at a 64-bit significand.
template <class Routine, class Tolerance>
void check_against_mpmath_and_replay(const std::string &kind, Routine routine, Tolerance tolerance)
{
    auto rows = read_fixture_rows(kFixture, kind);
    ASSERT_FALSE(rows.empty()) << kind;
    for (const auto &row : rows) {
        double x = to_double(field(row, 1));
        long double truth = to_ext(field(row, 2));
        long double got = routine(x);
        EXPECT_LE(std::fabs(got - truth), tolerance(truth)) << kind << " x=" << field(row, 1);
        EXPECT_EQ(got, to_ext(field(row, 3))) << kind << " x=" << field(row, 1);
    }
}

// ---- do_log_gamma_poly ----------------------------------------------------

struct PolyCase {
    double x, result;
};

// Includes the step at 2 (true value +4.2e-8) and the exact zeros at 1 and 2.
const PolyCase kPolyFigures[] = {
    {0.5, 0.5723650224361727},
    {1.5, -0.12078215812377262},
    {1, 0},
    {2, 0},
    {2.0000001, -1.0581470566567441e-06},
    {3, 0.6931471456712108},
    {10, 12.801827479875975},
    {2000, 13198.923448054058},
    {1e-10, 23.025850929882736},
};

TEST(LogGammaPoly, Figures)
{
    for (const auto &c : kPolyFigures) {
        double got = do_log_gamma_poly(c.x);
        if (c.result == 0)
            EXPECT_EQ(got, 0.0) << "x=" << c.x;
        else
            EXPECT_LE(ulps(got, c.result), 2) << "x=" << c.x << " got " << got;
    }
}

TEST(LogGammaPoly, SweepMatchesDoubleReplay)
{
    auto rows = read_fixture_rows(kFixture, "poly");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        double x = to_double(field(row, 1));
        double want = to_double(field(row, 2));
        EXPECT_LE(ulps(do_log_gamma_poly(x), want), 2) << "x=" << field(row, 1);
    }
}

TEST(LogGammaPoly, OutsideDomainIsNaN)
{
    for (double x : {0.0, -0.0, -1.0, -kInf, kNaN})
        EXPECT_TRUE(std::isnan(do_log_gamma_poly(x))) << "x=" << x;
}

// ---- do_bernoulli_number --------------------------------------------------

TEST(BernoulliNumber, AgainstMpmathAndReplay)
{
    auto rows = read_fixture_rows(kFixture, "bern");
    ASSERT_EQ(rows.size(), 201u);
    for (const auto &row : rows) {
        int n = std::stoi(field(row, 1));
        long double truth = to_ext(field(row, 2));
        long double replay = to_ext(field(row, 3));
        long double got = do_bernoulli_number(n);
        if (truth == 0) {
            EXPECT_EQ(got, 0.0L) << "n=" << n;
            continue;
        }
        EXPECT_LE(std::fabs((got - truth) / truth), 1e-17L) << "n=" << n;
        EXPECT_EQ(got, replay) << "n=" << n;
    }
}

TEST(BernoulliNumber, Figures)
{
    EXPECT_EQ(do_bernoulli_number(0), 1.0L);
    EXPECT_EQ(do_bernoulli_number(1), 0.5L);
    EXPECT_EQ(do_bernoulli_number(3), 0.0L);
    EXPECT_EQ(do_bernoulli_number(199), 0.0L);
    long double b12 = -691.0L / 2730.0L;
    EXPECT_LE(std::fabs((do_bernoulli_number(12) - b12) / b12), 1e-18L);
    long double b200 = -3.6470772645191354e215L;
    EXPECT_LE(std::fabs((do_bernoulli_number(200) - b200) / b200), 1e-16L);
}

TEST(BernoulliNumber, BeyondTheTable)
{
    // Odd n is 0 wherever it lies; even n outside 0..200 is NaN.
    EXPECT_EQ(do_bernoulli_number(201), 0.0L);
    EXPECT_EQ(do_bernoulli_number(-3), 0.0L);
    for (int n : {202, 400, -2, std::numeric_limits<int>::min()})
        EXPECT_TRUE(std::isnan(do_bernoulli_number(n))) << "n=" << n;
}

// ---- do_gamma_rational ----------------------------------------------------

TEST(GammaRational, EndsOfTheInterval)
{
    // P(0)/Q(0) is not 1, and 1 and 2 both evaluate it at t = 0.
    for (double x : {1.0, 2.0})
        EXPECT_NEAR((double)do_gamma_rational(x), 0.99999999999999638, 1e-17) << "x=" << x;
}

TEST(GammaRational, AgainstMpmathAndReplay)
{
    check_against_mpmath_and_replay("grat", do_gamma_rational,
                                    [](long double truth) { return 4e-15L * std::fabs(truth); });
}

// ---- do_log_gamma ---------------------------------------------------------

TEST(LogGamma, Figures)
{
    const struct {
        double x;
        long double result;
    } cases[] = {
        {0.5, 0.5723649429247001L},  // ln sqrt(pi)
        {3, 0.6931471805599453L},    // ln 2
        {101, 363.73937555556347L},  // ln 100!
    };
    for (const auto &c : cases)
        EXPECT_NEAR((double)do_log_gamma(c.x), (double)c.result, 5e-15 + 5e-17 * c.result)
            << "x=" << c.x;
    // Not 0: the rational's value at t = 0.
    EXPECT_NEAR((double)do_log_gamma(1), -3.6185e-15, 1e-19);
    EXPECT_EQ(do_log_gamma(1), do_log_gamma(2));
}

// Every point, 2.000001 among them (the x > 2 branch with a single factor),
// within the method's accuracy of mpmath and digit for digit the replay.
TEST(LogGamma, AgainstMpmathAndReplay)
{
    check_against_mpmath_and_replay("lgam", do_log_gamma, [](long double truth) {
        return 5e-15L + 5e-17L * std::fabs(truth);
    });
}

TEST(LogGamma, OutsideDomainIsMinusOne)
{
    for (double x : {0.0, -0.0, -2.5, -kInf, 2147483648.0, kInf, kNaN})
        EXPECT_EQ(do_log_gamma(x), -1.0L) << "x=" << x;
}

}  // namespace
