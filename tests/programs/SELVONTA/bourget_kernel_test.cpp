// The Bourget kernels: J(n,k;x) against mpmath (reference/bourget.txt), the
// Cauchy numbers against exact integers (reference/cauchy.txt), the figures
// the method is known by, its panel counts and the higher-precision sum
// where the 80-bit one cancels.
#include "bourget_kernel.h"
#include "bourget_precise.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"
#include "input.h"
#include "kernel_fixture.h"

namespace {

class BourgetTest : public KernelTextTest {
  protected:
    static std::string run(int mode, int n, int k, int m, double x, int tab = 0)
    {
        bTabulating = tab;
        szResult[0] = '\0';
        do_calc_bourget(mode, n, k, m, x);
        return szResult;
    }
    static std::string function(int n, int k, double x, int tab = 0) { return run(BOURGET_FUNCTION, n, k, 0, x, tab); }
    static std::string cauchy(int n, int k, int m, int tab = 0) { return run(BOURGET_CAUCHY, n, k, m, 1.0, tab); }
};

// The value shown within 1e-9 relative at every point, its text digit for
// digit where the value lies 1e-10 or more from a rounding boundary (the
// fixture's "-" marks the others), the points where Bourget's sum cancels
// (|J| < 1e-9 T, J(0,100;1000) the most) included. Beside it the trapezoid
// rule of the defining integral, within 1e-15 S (what its rounding leaves),
// and T never above 3.2 S.
TEST_F(BourgetTest, FunctionMatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/bourget.txt");
    ASSERT_GT(rows.size(), 500u);
    int cancelling = 0;
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("n=" + field(r, 0) + " k=" + field(r, 1) + " x=" + field(r, 2));
        const int n = std::stoi(field(r, 0)), k = std::stoi(field(r, 1));
        const double x = to_double(field(r, 2));
        const long double truth = to_ext(field(r, 3));
        const bourget_integral rule = do_bourget_integral_with_scale(n, k, x);
        EXPECT_LE(std::fabs(rule.J - truth), 1e-15L * rule.S);
        const std::string text = function(n, k, x);
        if (field(r, 4) != "-") {
            EXPECT_EQ(text, field(r, 4));
        }
        if (x == 0)
            continue;
        const bourget_sum sum = do_bourget_sum(n, k, x);
        EXPECT_LE(sum.T, 3.2L * rule.S);
        int refused = 0;
        const long double value = do_bourget_value(BOURGET_FUNCTION, n, k, 0, x, &refused);
        EXPECT_EQ(refused, 0);
        if (truth == 0) {
            EXPECT_EQ(value, 0.0L);
            continue;
        }
        EXPECT_LE((double)std::fabs(value / truth - 1), 1e-9);
        if (std::fabs(truth) < 1e-9L * sum.T)
            cancelling++;
    }
    EXPECT_GT(cancelling, 0);
}

// The higher-precision sum gives one value wherever it starts: at 128 bits
// and rising, at the loss the 80-bit sum shows, and at some 1,000 bits (its
// Miller run then starting at a higher order), against mpmath at the
// decimal (besselj at 130 digits) where the sum loses 240 bits and more.
TEST_F(BourgetTest, PreciseSumWhereverItStarts)
{
    struct {
        int n, k;
        double x;
        long double truth;
    } const cases[] = {
        {0, 100, 1000, -1.152553201066186270317338e-44L},
        {-72, 70, 174.099, 11502.84440867344270674208L},
        {76, 76, 876.322, 3.671057778585677527362436e-30L},
    };
    for (const auto &c : cases) {
        for (const double loss : {0.0, 250.0, 900.0}) {
            long double value = 0;
            ASSERT_TRUE(do_bourget_sum_precise(c.n, c.k, c.x, loss, &value)) << c.n << " " << c.k << " " << loss;
            EXPECT_LE(std::fabs(value / c.truth - 1), 1e-18L) << c.n << " " << c.k << " " << loss;
        }
    }
}

// Bourget's sum alone against mpmath over the whole fixture: within 1e-17
// of the sum of its terms' magnitudes (one Miller run of 80-bit values; all
// orders share the one normalisation).
TEST_F(BourgetTest, BourgetSumMatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/bourget.txt");
    for (const fixture_row &r : rows) {
        const int n = std::stoi(field(r, 0)), k = std::stoi(field(r, 1));
        const double x = to_double(field(r, 2));
        if (x == 0)
            continue;
        const bourget_sum sum = do_bourget_sum(n, k, x);
        EXPECT_LE(std::fabs(sum.J - to_ext(field(r, 3))), 1e-17L * sum.T)
            << "n=" << n << " k=" << k << " x=" << x;
    }
}

// Tiny x, where the Miller run passes 1e1000 and is scaled down on its way
// (mpmath at 40 digits): the value keeps its digits down to 1e-889.
TEST_F(BourgetTest, BourgetSumAtTinyX)
{
    struct {
        int n, k;
        long double truth;
    } const cases[] = {
        {100, 100, 1.0000000000001225L},
        {-100, 0, 8.452725758442791679253927e-889L},
        {-37, 3, 1.971585172881114071988237e-287L},
    };
    for (const auto &c : cases) {
        const bourget_sum b = do_bourget_sum(c.n, c.k, 1e-7);
        EXPECT_LE(std::fabs(b.J / c.truth - 1), 1e-15L) << c.n << " " << c.k;
    }
}

// The function of the decimal typed, not of its double: next to zeros of
// J_n at large x the double's rounding (up to 5.7e-14) moves the value in
// its fifth digit (mpmath at the decimals, 40 digits).
TEST_F(BourgetTest, ValueAtTheDecimalTyped)
{
    struct {
        int n, k;
        double x;
        const char *text;
    } const cases[] = {
        {1, 0, 861.58135, "-2.901127E-11"},   // the double gives -2.90101E-11
        {71, 0, 539.60337, "-8.513178E-11"},  // -8.513039E-11
        {0, 0, 514.43604, "-3.30029E-10"},   // -3.300273E-10
    };
    for (const auto &c : cases)
        EXPECT_EQ(function(c.n, c.k, c.x), c.text) << c.n << " " << c.k << " " << c.x;
}

// Next to zeros at large x (reference/near_zeros.txt: typed decimals and
// decimals of eleven places, as tabulation rows show them, nearest to
// zeros): even x rounded to 80 bits moves the 80-bit sum by more than
// 3e-10 of the value at many of these points, and there the value comes
// from the sum at a higher precision. Every value within 3e-10 relative,
// its text digit for digit.
TEST_F(BourgetTest, NextToZerosMatchMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/near_zeros.txt");
    ASSERT_GT(rows.size(), 100u);
    int off_in_80_bits = 0, shown = 0;
    for (const fixture_row &r : rows) {
        SCOPED_TRACE("n=" + field(r, 0) + " k=" + field(r, 1) + " x=" + field(r, 2));
        const int n = std::stoi(field(r, 0)), k = std::stoi(field(r, 1));
        const double x = to_double(field(r, 2));
        const long double truth = to_ext(field(r, 3));
        const bourget_sum sum = do_bourget_sum(n, k, do_decimal_difference(x, 0));
        int refused = 0;
        const long double value = do_bourget_value(BOURGET_FUNCTION, n, k, 0, x, &refused);
        const std::string text = function(n, k, x);
        EXPECT_EQ(refused, 0);
        shown++;
        if (std::fabs(sum.J / truth - 1) > 3e-10L)
            off_in_80_bits++;
        EXPECT_LE((double)std::fabs(value / truth - 1), 3e-10);
        if (field(r, 4) != "-") {
            EXPECT_EQ(text, field(r, 4));
        }
    }
    EXPECT_GT(shown, 60);
    EXPECT_GT(off_in_80_bits, 10);
}

// Every k and m of 0 ... 100 at n = 0, 1, -12: the text of the exact value.
TEST_F(BourgetTest, CauchyNumbersExact)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/cauchy.txt");
    ASSERT_EQ(rows.size(), 303u);
    for (const fixture_row &r : rows) {
        const int n = std::stoi(field(r, 0)), k = std::stoi(field(r, 1));
        for (int m = 0; m <= 100; m++) {
            const std::string &t = field(r, 2 + m);
            if (t != "-") {
                EXPECT_EQ(cauchy(n, k, m), t) << "n=" << n << " k=" << k << " m=" << m;
            }
        }
        // At x = 0 the function is N(-n,k,0).
        EXPECT_EQ(function(n, k, 0.0), field(r, 2)) << "n=" << n << " k=" << k;
    }
}

struct TextCase {
    int mode, n, k, m;
    double x;
    const char *plain;
    const char *tabulating;
};

// The method's published figures: the special cases at x = 0 and of the
// Cauchy numbers, Bessel's J_n as k = 0, two values of the series, the
// exact Cauchy numbers where a sum of doubles went wrong, values far below
// the scale of the integrand, values where Bourget's sum cancels (0 exactly
// for n = 0 and odd k), a large value, and three values just above 1e-8 of that scale, where the
// trapezoid rule missed the seventh digit.
const TextCase kTexts[] = {
    {BOURGET_FUNCTION, 1, 0, 0, 0, "0E+00", " 0.000000E+00"},
    {BOURGET_FUNCTION, 0, 1, 0, 0, "0E+00", " 0.000000E+00"},
    {BOURGET_FUNCTION, 0, 0, 0, 0, "1E+00", " 1.000000E+00"},
    {BOURGET_FUNCTION, 1, 1, 0, 0, "1E+00", " 1.000000E+00"},
    {BOURGET_FUNCTION, 0, 2, 0, 0, "2E+00", " 2.000000E+00"},
    {BOURGET_FUNCTION, 0, 0, 0, 1, "7.651977E-01", " 7.651977E-01"},
    {BOURGET_FUNCTION, 1, 0, 0, 1, "4.400506E-01", " 4.400506E-01"},
    {BOURGET_FUNCTION, 2, 0, 0, 10, "2.546303E-01", " 2.546303E-01"},
    {BOURGET_FUNCTION, 1, 2, 0, 3, "6.481217E-01", " 6.481217E-01"},
    {BOURGET_FUNCTION, -3, 2, 0, 5, "-6.632239E-01", "-6.632239E-01"},
    {BOURGET_FUNCTION, 0, 0, 0, 1000, "2.478669E-02", " 2.478669E-02"},
    {BOURGET_FUNCTION, 50, 0, 0, 10, "1.784514E-30", " 1.784514E-30"},
    {BOURGET_FUNCTION, 100, 0, 0, 1, "8.431829E-189", " 8.431829E-189"},
    {BOURGET_FUNCTION, 0, 40, 0, 100, "2.187926E-06", " 2.187926E-06"},
    {BOURGET_FUNCTION, 100, 100, 0, 1, "2.829052E+01", " 2.829052E+01"},
    {BOURGET_FUNCTION, 0, 100, 0, 1000, "-1.152553E-44", "-1.152553E-44"},
    {BOURGET_FUNCTION, 0, 99, 0, 1000, "0E+00", " 0.000000E+00"},
    {BOURGET_FUNCTION, 0, 1, 0, 3.5, "0E+00", " 0.000000E+00"},
    {BOURGET_FUNCTION, 30, 10, 0, 5, "3.175692E-11", " 3.175692E-11"},
    {BOURGET_FUNCTION, 0, 100, 0, 10, "6.165218E+28", " 6.165218E+28"},
    {BOURGET_FUNCTION, 66, 8, 0, 624.3342, "4.641731E-07", " 4.641731E-07"},
    {BOURGET_FUNCTION, -20, 12, 0, 1.73, "7.898242E-06", " 7.898242E-06"},
    {BOURGET_FUNCTION, 49, 58, 0, 4.865, "2.402941E+08", " 2.402941E+08"},
    {BOURGET_CAUCHY, 0, 2, 0, 1, "2E+00", " 2.000000E+00"},
    {BOURGET_CAUCHY, 0, 2, 2, 1, "-2E+00", "-2.000000E+00"},
    {BOURGET_CAUCHY, 1, 3, 2, 1, "-2E+00", "-2.000000E+00"},
    {BOURGET_CAUCHY, -2, 3, 5, 1, "-6E+00", "-6.000000E+00"},
    {BOURGET_CAUCHY, 3, 0, 0, 1, "0E+00", " 0.000000E+00"},
    {BOURGET_CAUCHY, 2, 1, 1, 1, "1E+00", " 1.000000E+00"},
    {BOURGET_CAUCHY, 0, 40, 40, 1, "1.378465E+11", " 1.378465E+11"},
    {BOURGET_CAUCHY, 0, 60, 60, 1, "1.182646E+17", " 1.182646E+17"},
    {BOURGET_CAUCHY, 0, 100, 100, 1, "1.008913E+29", " 1.008913E+29"},
    {BOURGET_CAUCHY, 10, 100, 100, 1, "0E+00", " 0.000000E+00"},
    {BOURGET_CAUCHY, 1, 50, 51, 1, "-1.264106E+14", "-1.264106E+14"},
};

TEST_F(BourgetTest, PublishedFigures)
{
    for (const TextCase &c : kTexts) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.k) + " " + std::to_string(c.m) + " " +
                     std::to_string(c.x));
        EXPECT_EQ(run(c.mode, c.n, c.k, c.m, c.x, 0), c.plain);
        EXPECT_EQ(run(c.mode, c.n, c.k, c.m, c.x, 1), c.tabulating);
    }
}

// The Cauchy-number mode ignores x; the function mode ignores m.
TEST_F(BourgetTest, UnusedArgumentsAreIgnored)
{
    EXPECT_EQ(run(BOURGET_CAUCHY, -2, 3, 5, 0.0), "-6E+00");
    EXPECT_EQ(run(BOURGET_CAUCHY, -2, 3, 5, 1000.0), "-6E+00");
    EXPECT_EQ(run(BOURGET_FUNCTION, 1, 2, 77, 3.0), "6.481217E-01");
}

// 2000 panels per unit of max(|n| + 1, floor(x / pi)), at most 200 units.
TEST_F(BourgetTest, PanelCounts)
{
    struct {
        int n;
        double x;
        int panels;
    } const cases[] = {
        {0, 10, 6000}, {100, 1, 202000}, {-100, 1, 202000}, {0, 1000, 400000},
        {0, 628.3, 398000}, {0, 628.32, 400000}, {0, 0.5, 2000}, {5, 31.5, 20000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(do_bourget_integral_with_scale(c.n, 0, c.x).nPanels, c.panels) << c.n << " " << c.x;
}

// The coefficient routine outside the special cases' reach: |n| beyond
// k + m gives 0, and the largest coefficient of (z + 1/z)^100 (z - 1/z)^100
// is exact (C(100,50)^2-sized sums stay inside 128 bits).
TEST_F(BourgetTest, CauchyCoefficientEdges)
{
    EXPECT_EQ(do_cauchy_number(201, 100, 100), 0.0L);
    EXPECT_EQ(do_cauchy_number(-201, 100, 100), 0.0L);
    EXPECT_EQ(do_cauchy_number(200, 100, 100), 1.0L);
    EXPECT_EQ(do_cauchy_number(-200, 100, 100), 1.0L);
    EXPECT_EQ(do_cauchy_number(0, 4, 0), 6.0L);
    EXPECT_EQ(do_cauchy_number(0, 0, 4), 6.0L);
    EXPECT_EQ(do_cauchy_number(2, 0, 4), -4.0L);
}

}  // namespace
