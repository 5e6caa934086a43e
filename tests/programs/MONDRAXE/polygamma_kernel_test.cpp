// The polygamma kernel against mpmath (reference/polygamma.txt), its branch
// figures and the bound of the integer-start zeta tail.
#include "polygamma_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "digamma_precise.h"
#include "fixture_rows.h"
#include "kernel_fixture.h"

namespace {

class PolygammaTest : public KernelTextTest {
  protected:
    static std::string run(int k, double x, int tab = 0)
    {
        return shown(tab, [&] { EXPECT_EQ(do_calc_polygamma(k, x), POLYGAMMA_OK); });
    }
};

// The value of the branch do_calc_polygamma takes.
long double branch_value(int k, double x)
{
    if (k == 0)
        return do_digamma(x);
    if (std::floor(x) != x)
        return do_polygamma_asymptotic(k, x);
    const zeta_at_integer z = do_zeta_at_integer(k + 1, x);
    long double f = 1;
    for (int i = 2; i <= k; i++)
        f *= i;
    return (k % 2 ? 1 : -1) * f * z.Z;
}

// Within 1e-11 relative (the zeta tail's tolerance), except at the typed
// point next to the digamma's zero, which keeps 1e-6 relative (its seventh
// digit); the texts digit for digit.
TEST_F(PolygammaTest, MatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/polygamma.txt");
    ASSERT_GT(rows.size(), 150u);
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("k=" + field(r, 0) + " x=" + field(r, 1));
        const int k = std::stoi(field(r, 0));
        const double x = to_double(field(r, 1));
        const double tol = field(r, 1) == "1.4616321" ? 1e-6 : 1e-11;
        EXPECT_NEAR((double)(branch_value(k, x) / to_ext(field(r, 2)) - 1), 0.0, tol);
        if (field(r, 3) != "-") {
            EXPECT_EQ(run(k, x), field(r, 3));
        }
    }
}

// Next to the digamma's zero, at decimals of seven to twelve places
// (reference/zero_points.txt, mpmath at the decimals): the sum at the higher
// working precision within 1e-18 relative (it keeps 2^-67 of the value and
// is rounded once to 80 bits), and the kernel's texts, which take it there,
// digit for digit. Prints the worst.
TEST_F(PolygammaTest, NextToTheDigammaZero)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/zero_points.txt");
    ASSERT_GE(rows.size(), 200u);
    double worst = 0;
    std::string at;
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("x=" + field(r, 0));
        const double x = to_double(field(r, 0));
        long double v = 0;
        ASSERT_TRUE(do_digamma_precise(x, &v));
        const double rel = (double)std::fabs(v / to_ext(field(r, 1)) - 1);
        if (rel > worst) {
            worst = rel;
            at = field(r, 0);
        }
        EXPECT_LE(rel, 1e-18);
        if (field(r, 2) != "-") {
            EXPECT_EQ(run(0, x), field(r, 2));
        }
    }
    std::printf("next to the digamma's zero: worst %.3g relative at x = %s\n", worst, at.c_str());
}

struct TextCase {
    int k;
    double x;
    const char *plain;
    const char *tabulating;
};

// The figures of each branch: the closed sums at 1, 2, 0.5, the shift by 100
// at 0.1, no shift at 100.5 and a shift of 1 at 99.5, the zeta branch at 1.
const TextCase kTexts[] = {
    {0, 1, "-5.772157E-01", "-5.772157E-01"},
    {0, 2, "4.227843E-01", " 4.227843E-01"},
    {0, 0.5, "-1.96351E+00", "-1.963510E+00"},
    {0, 1.5, "3.648997E-02", " 3.648997E-02"},
    {0, 0.1, "-1.042375E+01", "-1.042375E+01"},
    {0, 1000, "6.907255E+00", " 6.907255E+00"},
    {1, 1, "1.644934E+00", " 1.644934E+00"},
    {1, 99.5, "1.010092E-02", " 1.010092E-02"},
    {1, 100.5, "9.999917E-03", " 9.999917E-03"},
    {2, 1, "-2.404114E+00", "-2.404114E+00"},
    {5, 1, "1.220812E+02", " 1.220812E+02"},
};

TEST_F(PolygammaTest, BranchFigures)
{
    for (const TextCase &c : kTexts) {
        EXPECT_EQ(run(c.k, c.x, 0), c.plain) << c.k << " " << c.x;
        EXPECT_EQ(run(c.k, c.x, 1), c.tabulating) << c.k << " " << c.x;
    }
}

// For k >= 1 the sign alternates with k, at integers and elsewhere.
TEST_F(PolygammaTest, SignAlternatesWithOrder)
{
    for (double x : {0.3, 1.0, 7.0, 250.75})
        for (int k = 1; k <= 5; k++) {
            const std::string t = run(k, x);
            EXPECT_EQ(t[0] == '-', k % 2 == 0) << k << " " << x << " " << t;
        }
}

// A tail that grows from its first term stops after the term with B_200,
// the end of the Bernoulli table, and reports failure. At s = -1000 the
// direct terms are i^1000 and each Bernoulli term is the last times
// (1002 - 2k)(1003 - 2k) / (2 pi N)^2 with N = 16, above 60 up to k = 100:
// no term falls below 1e-12 of the sum. (At s = 200 the sum is
// 1 + 2^-200 + ... and the tail, of order 16^-200, stops at its first test;
// at s = -200 the factors fall below 1 from k = 50 on and the tail stops.)
TEST_F(PolygammaTest, TailEndsAtTheBernoulliTable)
{
    EXPECT_EQ(do_hurwitz_zeta_int(-1000, 1), -1.0L);
    const zeta_at_integer z = do_zeta_at_integer(-1000, 1);
    EXPECT_EQ(z.nStatus, POLYGAMMA_NOT_CONVERGED);
    EXPECT_EQ(do_hurwitz_zeta_int(200, 1), 1.0L);
    EXPECT_NE(do_hurwitz_zeta_int(-200, 1), -1.0L);
}

// zeta(s, n) of the integer start: 15 terms from n, the first exactly 1 at
// n = 1 (zeta(2) = pi^2/6).
TEST_F(PolygammaTest, ZetaAtIntegerStart)
{
    EXPECT_NEAR((double)(do_hurwitz_zeta_int(2, 1) / 1.6449340668482264365L - 1), 0.0, 1e-12);
    EXPECT_NEAR((double)(do_hurwitz_zeta_int(3, 1) / 1.2020569031595942854L - 1), 0.0, 1e-12);
}

}  // namespace
