// The exponential-integral kernels and the shared expansions: the program's
// figures as whole texts, and mpmath values (reference/expint.txt) within the
// accuracy of each method.
#include "expint_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "expint_series.h"
#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using ExpintKernel = KernelTextTest;

struct TextCase {
    int series;  // 1: series mode, 0: integration mode
    double x;
    int tabulating;
    const char *ei_minus;  // null: not checked
    const char *ei_bar;
};

const TextCase kTexts[] = {
    {1, 1000, 0, "-5.070893E-438", "1.972045E+431"},
    {1, 0.3, 0, "-9.056767E-01", "-3.026685E-01"},
    // x = 13: Ei(-x) by the asymptotic sum, Ei(x) still by the power series.
    {1, 13, 0, "-1.621866E-07", "3.719769E+04"},
    // Ei(x) from 18 to 30 by the power series of positive terms (true
    // 3.8779043E+06, 6.2093716E+06); the asymptotic sum would be cut at its
    // smallest term, 2e-7 and 4e-7 off here and up to 1.1e-4 just above 18.
    {1, 18, 0, nullptr, "3.877904E+06"},
    {1, 18.5, 0, nullptr, "6.209372E+06"},
    // x = 18.415801: the asymptotic sum's Aitken test passed early, three
    // right digits (5.736404E+06); true 5.7357800E+06.
    {1, 18.415801, 0, nullptr, "5.73578E+06"},
    {1, 1, 0, "-2.193839E-01", "1.895118E+00"},
    {1, 1, 1, "-2.193839E-01", " 1.895118E+00"},
    {1, 0.3, 1, "-9.056767E-01", "-3.026685E-01"},
    // Small values the power series keeps by its relative stopping test.
    {1, 10, 0, "-4.156969E-06", nullptr},
    {1, 12.99, 0, "-1.639347E-07", nullptr},
    // Below 13 the alternating series is summed again at a higher precision
    // (true -9.4706765E-07; the 80-bit sum printed -9.470677E-07).
    {1, 11.361092, 0, "-9.470676E-07", nullptr},
    {1, 0.37250741, 0, nullptr, "-3.044373E-09"},
    // Rows next to the zero of Ei(x), each the value at the decimal it
    // shows (true -4.2006531E-08, -1.4284870E-12): the 80-bit sum alone
    // printed -1.428359E-12 for the second.
    {1, 0.3725074, 1, nullptr, "-4.200653E-08"},
    {1, 0.372507410781, 1, nullptr, "-1.428487E-12"},
    {0, 1, 0, "-2.193839E-01", "1.895118E+00"},
    {0, 1, 1, "-2.193839E-01", " 1.895118E+00"},
    // The integral in v = ln(1 + t/x) follows the peak of 1/(t + x).
    {0, 1e-7, 0, "-1.554088E+01", nullptr},
    {0, 0.001, 0, "-6.331539E+00", nullptr},
    // The trapezoid over [0, x] errs in the sixth digit at large x (true
    // 1.450979E+301).
    {0, 700, 0, nullptr, "1.450985E+301"},
};

TEST_F(ExpintKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        char minus[RESULT_SIZE] = "", bar[RESULT_SIZE] = "";
        if (c.series)
            do_calc_expint_series(c.x, minus, bar);
        else
            do_calc_expint_integration(c.x, minus, bar);
        std::string where = std::string(c.series ? "series" : "integration") + " x=" + std::to_string(c.x) +
                            " tab=" + std::to_string(c.tabulating);
        if (c.ei_minus) {
            EXPECT_STREQ(minus, c.ei_minus) << where;
        }
        if (c.ei_bar) {
            EXPECT_STREQ(bar, c.ei_bar) << where;
        }
    }
}

// A value that is not a number never falls into the zero text or leaves a
// string empty: both modes write "ERROR" on both sides (no valid x gets here).
TEST_F(ExpintKernel, NotANumberIsAnError)
{
    for (int series : {0, 1}) {
        char minus[RESULT_SIZE] = "", bar[RESULT_SIZE] = "";
        if (series)
            do_calc_expint_series(NAN, minus, bar);
        else
            do_calc_expint_integration(NAN, minus, bar);
        EXPECT_STREQ(minus, "ERROR") << series;
        EXPECT_STREQ(bar, "ERROR") << series;
    }
}

struct XRow {
    std::string text;
    double x;
    long double ei_minus, ei_bar, e1_scaled, ein;
};

std::vector<XRow> x_rows()
{
    std::vector<XRow> rows;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/expint.txt", "x"))
        rows.push_back({field(f, 1), to_double(field(f, 1)), to_ext(field(f, 2)), to_ext(field(f, 3)),
                        to_ext(field(f, 4)), to_ext(field(f, 5))});
    return rows;
}

// The fixture's x rows hold the values at the doubles; the kernel takes x
// as the decimal it stands for, which the double misses by up to 2^-53 x,
// moving Ei(x) by up to 2^-53 e^x (8e-17 next to its zero, 2.3e-9 of Ei at
// x = 0.3725074).
long double double_rounding(double x) { return std::ldexp(std::exp((long double)x), -53); }

long double rel_error(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// The program's domain is 0 < x <= 1000; the tabulation starts at 1e-10.
TEST_F(ExpintKernel, SeriesModeAgreesWithMpmath)
{
    for (const XRow &r : x_rows()) {
        const expint_values v = do_expint_by_series(r.x);
        EXPECT_EQ(v.bErrorEiMinus, 0) << r.text;
        EXPECT_EQ(v.bErrorEiBar, 0) << r.text;
        EXPECT_LE(rel_error(v.ei_minus, r.ei_minus), 1e-9L) << "Ei(-x) x=" << r.text;
        // Ei(x): the power series below 30, the asymptotic sum from 30.
        EXPECT_LE(std::fabs(v.ei_bar - r.ei_bar), 1e-11L * std::fabs(r.ei_bar) + double_rounding(r.x))
            << "Ei(x) x=" << r.text;
    }
}

// Next to the zero of Ei(x) at 0.37250741078, typed decimals and the rows
// of up to twelve places a tabulation shows (down to |Ei| = 1.4e-12 at
// 0.372507410781): Ei(x) within the readme's 1e-11 relative at the decimal,
// with no absolute alternative, where gamma + ln x and the power series
// cancel and the series is summed again at a higher precision. The 80-bit
// sum alone left about 3e-17 absolute (gamma and ln 2 held as doubles) and
// the double x up to 8e-17 more: 9e-5 of Ei at 0.372507410781. Ei(-x),
// there and at decimals from 4 to 13, where its alternating series cancels
// (4.2e-9 of the value in 80 bits), within the readme's 2e-12 relative.
TEST_F(ExpintKernel, NextToTheZeroAtTheDecimals)
{
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/expint.txt", "near")) {
        const long double minus = to_ext(field(f, 2)), bar = to_ext(field(f, 3));
        const expint_values v = do_expint_by_series(to_double(field(f, 1)));
        EXPECT_EQ(v.bErrorEiMinus, 0) << field(f, 1);
        EXPECT_EQ(v.bErrorEiBar, 0) << field(f, 1);
        EXPECT_LE(rel_error(v.ei_minus, minus), 2e-12L)
            << "Ei(-x) x=" << field(f, 1) << " relative " << (double)rel_error(v.ei_minus, minus);
        EXPECT_LE(rel_error(v.ei_bar, bar), 1e-11L)
            << "Ei(x) x=" << field(f, 1) << " relative " << (double)rel_error(v.ei_bar, bar);
    }
}

TEST_F(ExpintKernel, IntegralsAgreeWithMpmath)
{
    for (const XRow &r : x_rows()) {
        // The e^-t / (t + x) integral stops at t = 500; past it lies less
        // than e^-500 of the value.
        const long double c = do_expint_e1_integral(r.x);
        // The trapezoid's end error h^2 x / 12 with h = ln(1 + 500/x) / 100000.
        const long double tol_c = r.x <= 1 ? 6e-10L : 2e-6L;
        EXPECT_LE(rel_error(c, r.e1_scaled), tol_c) << "e^x E1(x) x=" << r.text;
        const long double ein = do_expint_ein_integral(r.x);
        EXPECT_LE(rel_error(ein, r.ein), 1e-5L) << "Ein(x) x=" << r.text;
        const long double bar = logl(r.x) + 0.5772156649015328606L + ein;
        EXPECT_LE(std::fabs(bar - r.ei_bar), 1e-5L * std::fabs(r.ei_bar) + 1e-12L) << "Ei(x) x=" << r.text;
    }
}

// The 80-bit power series alone: next to the zero of Ei at 0.3725 it
// cancels to a value of 3e-9, and its absolute error, that of ln 2 and
// gamma as doubles (about 5e-17), is all that is left there.
TEST_F(ExpintKernel, SharedPowerSeriesAgreesWithMpmath)
{
    const long double kNearZero = 1e-16L;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/expint.txt", "series")) {
        const long double y = to_double(field(f, 1));
        const long double want = to_ext(field(f, 2));
        int failed = 0;
        const long double got = do_expint_series(y, 2000, &failed);
        EXPECT_EQ(failed, 0) << field(f, 1);
        EXPECT_LE(std::fabs(got - want), 1e-9L * std::fabs(want) + kNearZero) << "y=" << field(f, 1);
    }
}

TEST_F(ExpintKernel, SharedAsymptoticSumAgreesWithMpmath)
{
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/expint.txt", "asym")) {
        const long double y = to_double(field(f, 1));
        const long double want = to_ext(field(f, 2));
        int failed = 0;
        const long double got = do_expint_asymptotic(y, &failed);
        EXPECT_EQ(failed, 0) << field(f, 1);
        long double tol = 1e-9L;
        if (y >= 18 && y < 21.5)
            tol = 5e-7L;
        else if (y >= 21.5 && y < 25)
            tol = 1e-8L;
        EXPECT_LE(rel_error(got, want), tol) << "y=" << field(f, 1);
    }
}

// Running out of terms is a failure, reported to the caller and nowhere else;
// a caller's flag already set stays set.
TEST_F(ExpintKernel, SharedRoutinesReportFailure)
{
    int failed = 0;
    EXPECT_EQ(do_expint_series(30, 20, &failed), 0);
    EXPECT_EQ(failed, 1);
    failed = 0;
    EXPECT_NE(do_expint_series(1, 2000, &failed), 0);
    EXPECT_EQ(failed, 0);
    failed = 1;
    do_expint_series(1, 2000, &failed);
    EXPECT_EQ(failed, 1);
    // y = 0: every term is infinite and no sweep settles.
    failed = 0;
    EXPECT_EQ(do_expint_asymptotic(0, &failed), 0);
    EXPECT_EQ(failed, 1);
}

}  // namespace
