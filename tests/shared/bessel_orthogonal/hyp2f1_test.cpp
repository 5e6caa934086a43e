// The Gauss hypergeometric routines: closed forms, the branches of the
// limit, the mended stops and fallbacks, the sums in 1 - z, the spread, and
// grids against mpmath (reference/hyp2f1.txt).
#include "hyp2f1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"

namespace {

const std::string kFixture = REFERENCE_DIR "/hyp2f1.txt";
const long double kInf = HUGE_VALL;

class Hyp2f1 : public ::testing::Test {
protected:
    void SetUp() override { iCalcError = 0; }
};

struct Case {
    double z, a, b, c;
    long double value;  // within 1e-6 relative (exact where it is 0, 1 or infinite)
    const char *why;
};

void expect_value(long double got, long double want, const Case &c)
{
    if (want == 0 || want == 1 || std::isinf(want))
        EXPECT_EQ(got, want) << c.why;
    else
        EXPECT_LE(std::fabs((got - want) / want), 1e-6L) << c.why << ": got " << (double)got;
}

const Case kCases[] = {
    {0, 1, 1, 2, 1, "z = 0"},
    {0.5, 2, 2, 2, 4, "a = c with b = 2: 0.5^-2"},
    {0.5, 3, 3, 3, 8, "a = b = c: the a = c form"},
    {0.5, -2, 1, 2, 0.5833333333333333L, "a terminating series"},
    {-0.5, 1, 1, 2, 0.8109302L, "ln 1.5 / 0.5"},
    {-2, -2, 1, 2, 4.333333L, "terminating at z = -2"},
    // A term ratio near 1 no longer ends a series whose terms are large.
    {0.25, 2, 2, 1, 2.962963L, "ratio 1 at the first terms"},
    {0.5, 1, 1, 0.5, 3.570796L, "ratio 1 at the first terms"},
    // Where the limit fails for z < 0, Pfaff's series.
    {-2, 1, 1, 2, 5.493061E-01L, "ln 3 / 2"},
    {-1, 1, 1, 2, 6.931472E-01L, "ln 2"},
    {-5, 0.5, 0.5, 1.5, 6.907147E-01L, "asinh(sqrt 5) / sqrt 5"},
    {-99.5, 2.5, -3.5, 1.5, 3.368406E+07L, "Pfaff series near w = 1"},
    // A terminating series at |z| >= 1 is summed as it stands.
    {-100, -10, -1, 1, -999, "1 + 10 x (-100)"},
    // Cancellation for -1 < z < 0 hands the series on.
    {-0.9, 10, 10, 0.5, -1.19012E-03L, "alternating, large parameters"},
    // Closed forms at z = 1 by the sign of the exponent.
    {1, 1, 2, 1, kInf, "(1 - z)^-2 at 1"},
    {1, 1, 0, 1, 1, "(1 - z)^0 at 1"},
    {1, 1, -1.5, 1, 0, "(1 - z)^1.5 at 1"},
    // A small value near z = 1 keeps its digits (mpmath -2.465000e-3; the
    // absolute tolerance alone gave -2.464616e-3).
    {0.99, -2.5, 2, 1, -2.465000E-03L, "a small value near z = 1"},
    // Towards z = 1: the linear transformation, its limiting form at an
    // integer c - a - b, Euler's transformation with a zero at z = 1 (mpmath).
    {0.9999, 3.3, -4.5, 2.2, 8.183744E-04L, "15.8.4 near 1"},
    {0.995, 1, 1, 2, 5.324942L, "c - a - b = 0"},
    {1, 6.5, -7, 0.5, 0, "c - a = -6: Gauss's sum is 0"},
    {1, 1, 1, 2.5, 3, "Gauss's sum Gamma(2.5) Gamma(0.5) / Gamma(1.5)^2"},
};

TEST_F(Hyp2f1, Cases)
{
    for (const auto &c : kCases) {
        iCalcError = 0;
        expect_value(do_hyp2f1(c.z, c.a, c.b, c.c), c.value, c);
        EXPECT_EQ(iCalcError, 0) << c.why;
    }
}

// The limit routine as the hypergeometric program calls it: z = -1 (a
// non-positive integer, g0 = 1.5) transformed to w = 0.5; z = 2 not
// transformed; z = 2.5 transformed, so that its prefactor (-1.5)^-0.5 has
// no real value. Terminating series, which the limit sums to 1e-10.
TEST_F(Hyp2f1, LimitBranches)
{
    EXPECT_NEAR((double)do_hyp2f1_limit(-1, -3, 1, 2), 3.75, 1e-8);
    EXPECT_NEAR((double)do_hyp2f1_limit(2, 0.5, -3, 2), 0.375, 1e-8);
    EXPECT_EQ(iCalcError, 0);
    EXPECT_TRUE(std::isnan(do_hyp2f1_limit(2.5, 0.5, 3, 2)));
    EXPECT_EQ(iCalcError, 0);
}

TEST_F(Hyp2f1, NoRealValueAboveOne)
{
    EXPECT_EQ(do_hyp2f1(1.5, 1, 1, 2), kInf);
    EXPECT_EQ(iCalcError, 1);
    // The code stays set: later calls of the same evaluation give +infinity.
    EXPECT_EQ(do_hyp2f1(0.5, 1, 1, 2), kInf);
    iCalcError = 0;
    EXPECT_NEAR((double)do_hyp2f1(0.5, 1, 1, 2), 2 * std::log(2.0), 1e-10);
}

TEST_F(Hyp2f1, Spread)
{
    do_hyp2f1(0.5, 2, 2, 2);
    EXPECT_EQ(ldHyp2f1Spread, 1.0L);
    // The series in z cancels (largest term 1e17 times the sum): the sums in
    // 1 - z give the value with a far smaller spread (mpmath 65.93362984947702).
    long double v = do_hyp2f1(0.85, -20.5, 30, 1.5);
    EXPECT_LE(std::fabs(v / 65.93362984947702L - 1), 1e-12L);
    EXPECT_LT(ldHyp2f1Spread, 1e8L);
    do_hyp2f1(-0.5, 1, 1, 2);  // alternating, no cancellation
    EXPECT_GT(ldHyp2f1Spread, 1.0L);
    EXPECT_LT(ldHyp2f1Spread, 2.0L);
    do_hyp2f1(2, -3, 1, 2);  // a polynomial whose value is exactly 0
    EXPECT_EQ(ldHyp2f1Spread, kInf);
}

// Points of the grid where no method gives a value: Pfaff's series at
// w = 0.99 needs more than 2000 terms. They show "NOT CONVERGED".
bool expected_failure(double z, double a, double b, double c)
{
    return z <= -99.5 && a == 2.5 && b == 7.3 && (c == 0.5 || c == 1.5);
}

TEST_F(Hyp2f1, AgainstMpmath)
{
    auto rows = read_fixture_rows(kFixture);
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        double z = to_double(field(row, 1)), a = to_double(field(row, 2)), b = to_double(field(row, 3)),
               c = to_double(field(row, 4));
        long double want = to_ext(field(row, 5));
        const bool inner = field(row, 0) == "inner";
        iCalcError = 0;
        long double got = do_hyp2f1(z, a, b, c);
        std::string where = field(row, 0) + " z=" + field(row, 1) + " a=" + field(row, 2) + " b=" + field(row, 3) +
                            " c=" + field(row, 4);
        if (!inner && expected_failure(z, a, b, c)) {
            EXPECT_EQ(iCalcError, 1) << where;
            continue;
        }
        EXPECT_EQ(iCalcError, 0) << where;
        // Inside, small values keep their digits too; towards 1 the sums in
        // 1 - z (or the series in z where they cancel) within 1e-10.
        const bool near = field(row, 0) == "near";
        const long double bound = inner ? 1e-6L : near ? 1e-10L : 1e-7L;
        if (want == 0)
            EXPECT_EQ(got, 0) << where;
        else
            EXPECT_LE(std::fabs((got - want) / want), bound) << where << " got " << (double)got;
    }
}

}  // namespace
