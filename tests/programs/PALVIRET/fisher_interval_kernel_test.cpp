// The bound texts, the normal quantile and the Fisher z intervals: the
// program's figures and the mpmath reference (reference/fisher.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "correlation_bounds_kernel.h"
#include "fisher_interval_kernel.h"
#include "fixture_rows.h"
#include "format.h"
#include "normal_quantile_kernel.h"

namespace {

const std::string kFixture = std::string(REFERENCE_DIR) + "/fisher.txt";

class CorrelationKernel : public ::testing::Test {
protected:
    correlation_bounds bounds{};
    void TearDown() override { bTabulating = 0; }
};

struct FormatCase {
    double m;
    int e;
    int which;
    int tabulating;
    int lower_mark, upper_mark;
    const char *text;
};

const FormatCase kFormats[] = {
    // A mantissa printed as +-10.0000 carries into the exponent.
    {9.99996, -2, UPPER_BOUND, 0, 0, 0, "1E-01"},
    {-9.99996, -2, LOWER_BOUND, 0, 0, 0, "-1E-01"},
    {9.99996, -2, UPPER_BOUND, 1, 0, 0, " 1.0000E-01"},
    {-9.99996, -2, LOWER_BOUND, 1, 0, 0, "-1.0000E-01"},
    {9.99994, -1, UPPER_BOUND, 0, 0, 0, "9.9999E-01"},
    {1.495, -1, LOWER_BOUND, 0, 0, 0, "1.495E-01"},
    {0, 0, LOWER_BOUND, 0, 0, 0, "0E+00"},
    {1, 0, UPPER_BOUND, 0, 0, 0, "1E+00"},
    {-1, 0, LOWER_BOUND, 0, 0, 0, "-1E+00"},
    // A mantissa within 5e-5 of a whole number keeps no point.
    {3.00001, -3, LOWER_BOUND, 0, 0, 0, "3E-03"},
    {-4.82600, -2, UPPER_BOUND, 0, 0, 0, "-4.826E-02"},
    // Seven-character mantissas while tabulating.
    {2.5, -1, UPPER_BOUND, 1, 0, 0, " 2.5000E-01"},
    {-2.5, -1, LOWER_BOUND, 1, 0, 0, "-2.5000E-01"},
    {1, 0, UPPER_BOUND, 1, 0, 0, " 1.0000E+00"},
    {-1, 0, LOWER_BOUND, 1, 0, 0, "-1.0000E+00"},
    {0, 0, LOWER_BOUND, 1, 0, 0, " 0.0000E+00"},
    {7.4782, -1, UPPER_BOUND, 1, 0, 0, " 7.4782E-01"},
    // Exponents of one and two digits.
    {2.5, -10, LOWER_BOUND, 0, 0, 0, "2.5E-10"},
    {2.5, -9, LOWER_BOUND, 0, 0, 0, "2.5E-09"},
    {-2.5, 10, LOWER_BOUND, 0, 0, 0, "-2.5E+10"},
    {9.99996, 9, UPPER_BOUND, 0, 0, 0, "1E+10"},
    // Each bound's own mark.
    {7.4782, -1, UPPER_BOUND, 0, 0, 1, "* 7.4782E-01"},
    {1.495, -1, LOWER_BOUND, 0, 0, 1, "1.495E-01"},
    {1.495, -1, LOWER_BOUND, 0, 1, 0, "* 1.495E-01"},
    {7.4782, -1, UPPER_BOUND, 0, 1, 0, "7.4782E-01"},
    {2.5, -1, UPPER_BOUND, 1, 0, 1, "*  2.5000E-01"},
};

TEST_F(CorrelationKernel, BoundTexts)
{
    for (const auto &c : kFormats) {
        bounds = correlation_bounds{};
        bounds.bLowerNotConverged = c.lower_mark;
        bounds.bUpperNotConverged = c.upper_mark;
        bTabulating = c.tabulating;
        do_make_bound_string_4dec(bounds, c.m, c.e, c.which);
        const char *text = c.which == LOWER_BOUND ? bounds.szLowerBound : bounds.szUpperBound;
        const char *other = c.which == LOWER_BOUND ? bounds.szUpperBound : bounds.szLowerBound;
        EXPECT_STREQ(text, c.text) << "m=" << c.m << " e=" << c.e << " tab=" << c.tabulating;
        EXPECT_STREQ(other, "");
    }
}

TEST_F(CorrelationKernel, Scaling)
{
    struct {
        long double v;
        double m;
        int e;
    } cases[] = {
        {0.5L, 5, -1}, {-0.5L, -5, -1}, {0.001, 1.0, -3}, {0, 0, 0}, {1, 1, 0}, {-1, -1, 0},
        {2.5L, 2.5, 0},
        // The 80-bit 0.001 lies below the decimal: three multiplications leave
        // it under 1, a fourth gives a mantissa that rounds to 10 as a double.
        {0.001L, 10, -4},
    };
    for (const auto &c : cases) {
        double m;
        int e;
        do_scale_bound(c.v, &m, &e);
        EXPECT_EQ(e, c.e) << (double)c.v;
        EXPECT_NEAR(m, c.m, 1e-15) << (double)c.v;
    }
    // The multiplications by 10 are made in 80 bits: 0.0327885 (a double just
    // below the decimal) stays below 3.27885 and rounds down.
    double m;
    int e;
    do_scale_bound(0.032788499999999346, &m, &e);
    EXPECT_EQ(e, -2);
    EXPECT_LT(m, 3.27885);
    // Written, a mantissa of 10 carries back into the exponent.
    do_write_bound(bounds, 0.001L, LOWER_BOUND);
    EXPECT_STREQ(bounds.szLowerBound, "1E-03");
}

TEST(NormalQuantile, Figures)
{
    EXPECT_EQ(do_normal_quantile(0.5L), 0.0L);
    EXPECT_FALSE(std::signbit(do_normal_quantile(0.5L)));
    // The approximation alone gives -1.9599639716; refined, the true quantile.
    EXPECT_NEAR((double)do_normal_quantile(0.025L), -1.959963984540054, 1e-15);
    EXPECT_NEAR((double)do_normal_quantile(0.975L), 1.959963984540054, 1e-15);
}

TEST(NormalQuantile, AgainstReference)
{
    const auto rows = read_fixture_rows(kFixture, "quantile");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const long double p = to_ext(field(row, 1));
        const long double truth = to_ext(field(row, 2));
        const long double z = do_normal_quantile(p);
        // The approximation refined to the 80-bit format's accuracy (the
        // approximation alone is off by up to 1.5e-8). Above 0.5 the tail
        // is 1 - p of the 80-bit p, which keeps p's rounding: 3e-17 of the
        // quantile at p = 0.99995 (the program passes p <= 0.1 only).
        const double tolerance = p < 0.5L ? 2e-19 : 5e-17;
        EXPECT_NEAR((double)(z / truth - 1), 0.0, tolerance) << "p=" << field(row, 1);
    }
}

struct IntervalCase {
    bool rho_mode;  // interval of rho given r
    int N;
    double c, x;
    int tabulating;
    const char *lower, *upper;
};

const IntervalCase kIntervals[] = {
    // The program's figures: the interval of r for a population rho ...
    {false, 26, 95, 0, 0, "-3.8735E-01", "3.8735E-01"},
    {false, 26, 95, 0.5, 0, "1.495E-01", "7.4782E-01"},
    {false, 26, 80, -0.3, 0, "-5.2466E-01", "-4.826E-02"},
    {false, 2000, 99.99, 0.9999, 0, "9.9988E-01", "9.9992E-01"},
    {false, 26, 95, -0.5, 0, "-7.4782E-01", "-1.495E-01"},
    {false, 26, 95, 0.6, 1, " 2.8808E-01", " 8.0541E-01"},
    // ... and the interval of rho for an observed r. The lower search for
    // r = 0.06 passes limits below zero on its way to +0.06.
    {true, 30, 95, 0.06, 0, "-3.0218E-01", "4.0555E-01"},
    {true, 26, 95, 0, 0, "-3.8086E-01", "3.8086E-01"},
    {true, 100, 90, 0.5, 0, "3.6311E-01", "6.1269E-01"},
    {true, 26, 99.99, 0.9999, 0, "9.9947E-01", "9.9998E-01"},
    {true, 26, 95, -0.9999, 0, "-9.9995E-01", "-9.9976E-01"},
    {true, 26, 95, 0.6, 1, " 2.7200E-01", " 7.9538E-01"},
};

TEST_F(CorrelationKernel, IntervalFigures)
{
    for (const auto &c : kIntervals) {
        bounds = correlation_bounds{};
        bTabulating = c.tabulating;
        (c.rho_mode ? do_fisher_rho_interval : do_fisher_r_interval)(bounds, c.N, c.c, c.x);
        EXPECT_STREQ(bounds.szLowerBound, c.lower)
            << (c.rho_mode ? "rho " : "r ") << c.N << " " << c.c << " " << c.x;
        EXPECT_STREQ(bounds.szUpperBound, c.upper)
            << (c.rho_mode ? "rho " : "r ") << c.N << " " << c.c << " " << c.x;
    }
}

// Both searches start on the edge of the range (rho = 1 for the upper bound):
// the range is tested after each move, so no search ends there at once.
TEST_F(CorrelationKernel, RhoSearchStartsOnTheEdge)
{
    for (double r : {0.0, 0.3, 0.9999, -0.5}) {
        bounds = correlation_bounds{};
        do_fisher_rho_interval(bounds, 26, 95, r);
        EXPECT_STRNE(bounds.szUpperBound, SZ_ERROR) << r;
        EXPECT_STRNE(bounds.szLowerBound, SZ_ERROR) << r;
        EXPECT_EQ(bounds.bLowerNotConverged, 0);
        EXPECT_EQ(bounds.bUpperNotConverged, 0);
    }
}

std::string from_fixture(const std::string &text)
{
    std::string t = text;
    std::replace(t.begin(), t.end(), '_', ' ');
    return t;
}

TEST_F(CorrelationKernel, IntervalsAgainstReference)
{
    const auto rows = read_fixture_rows(kFixture);
    int checked = 0;
    for (const auto &row : rows) {
        const bool rho_mode = row[0] == "rho";
        if (!rho_mode && row[0] != "r")
            continue;
        const int N = std::stoi(field(row, 1));
        const double c = to_double(field(row, 2)), x = to_double(field(row, 3));
        for (int tab = 0; tab <= 1; tab++) {
            bounds = correlation_bounds{};
            bTabulating = tab;
            if (rho_mode)
                do_fisher_rho_interval(bounds, N, c, x);
            else
                do_fisher_r_interval(bounds, N, c, x);
            EXPECT_EQ(bounds.szLowerBound, from_fixture(field(row, 4 + 2 * tab)))
                << row[0] << " N=" << N << " c=" << c << " x=" << x << " tab=" << tab;
            EXPECT_EQ(bounds.szUpperBound, from_fixture(field(row, 5 + 2 * tab)))
                << row[0] << " N=" << N << " c=" << c << " x=" << x << " tab=" << tab;
        }
        checked++;
    }
    EXPECT_GT(checked, 0) << "no interval rows in " << kFixture;
}

// A negative rho or r gives the mirror image of the interval of its size.
TEST_F(CorrelationKernel, NegativeInputsMirror)
{
    auto negated = [](const std::string &t) { return t[0] == '-' ? t.substr(1) : "-" + t; };
    for (int rho_mode = 0; rho_mode <= 1; rho_mode++) {
        for (double x : {0.06, 0.5, 0.9999}) {
            correlation_bounds pos{}, neg{};
            auto run = rho_mode ? do_fisher_rho_interval : do_fisher_r_interval;
            run(pos, 40, 90, x);
            run(neg, 40, 90, -x);
            EXPECT_EQ(neg.szLowerBound, negated(pos.szUpperBound)) << x;
            EXPECT_EQ(neg.szUpperBound, negated(pos.szLowerBound)) << x;
        }
    }
}

}  // namespace
