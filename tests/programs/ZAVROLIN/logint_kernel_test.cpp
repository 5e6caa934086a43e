// The logarithmic-integral kernel: the program's figures as whole texts, each
// branch of both modes, and mpmath values (reference/logint.txt) within the
// accuracy of each method.
#include "logint_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using LogintKernel = KernelTextTest;

struct TextCase {
    int series;
    double x;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    {1, 1, 0, "-infinity"},
    {0, 1, 0, "-infinity"},
    {1, 1, 1, "-infinity"},
    // Negative below the zero of li at 1.4513692.
    {1, 1.2, 0, "-9.337873E-01"},
    {1, 1.2, 1, "-9.337873E-01"},
    {1, 2, 0, "1.045164E+00"},
    {1, 2, 1, " 1.045164E+00"},
    {1, 10000, 0, "1.246137E+03"},
    {1, 0.0000001, 0, "-5.85986E-09"},
    // ln 1e-6 = -13.8: the asymptotic sum; ln 1e-5 = -11.5: the power series.
    {1, 0.000001, 0, "-6.777244E-08"},
    {1, 0.00001, 0, "-8.036767E-07"},
    // The relative stopping test keeps the digits of a small value.
    {1, 0.000003, 0, "-2.197429E-07"},
};

TEST_F(LogintKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        szResult[0] = '\0';
        do_calc_logint(c.x, c.series);
        EXPECT_STREQ(szResult, c.text) << (c.series ? "series" : "integration") << " x=" << c.x
                                       << " tab=" << c.tabulating;
    }
}

struct Row {
    std::string text;
    double x;
    long double li;
};

std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/logint.txt", "li"))
        r.push_back({field(f, 1), to_double(field(f, 1)), to_ext(field(f, 2))});
    return r;
}

TEST_F(LogintKernel, SeriesModeAgreesWithMpmath)
{
    for (const Row &r : rows()) {
        const logint_value v = do_logint_value(r.x, 1);
        EXPECT_EQ(v.bErrorLi, 0) << r.text;
        // Below 0.5 and above 2 c = ln x is rounded to a double, which moves
        // li by e^c / c times its error.
        EXPECT_LE(std::fabs(v.v - r.li), 1e-8L * std::fabs(r.li) + 1e-16L) << "x=" << r.text;
    }
}

TEST_F(LogintKernel, IntegrationModeAgreesWithMpmath)
{
    for (const Row &r : rows()) {
        const logint_value v = do_logint_value(r.x, 0);
        EXPECT_EQ(v.bErrorLi, 0) << r.text;
        EXPECT_LE(std::fabs(v.v - r.li), 2e-6L * std::fabs(r.li) + 3e-13L) << "x=" << r.text;
    }
}

// Next to the pole at 1 and the zero at 1.4513692 li depends sharply on
// ln x, which the kernel takes from x - 1 as typed (or as a row shows it):
// the series value at each such decimal (and at the ends of that span, 0.5
// and 2) is within the readme's 1e-11 relative, next to the zero too, where
// the series is summed again at a higher precision. From the double x, ln x
// was off by 3.8e-11 of li at x = 1.0000001 and by 4e-16 absolute, 2e-9 of
// li, at x = 1.4513693; the 80-bit sum alone left 2.8e-17 absolute, 6e-7 of
// li at the row 1.4513692349.
TEST_F(LogintKernel, NextToThePoleAndTheZeroAtTheDecimals)
{
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/logint.txt", "near")) {
        const long double li = to_ext(field(f, 2));
        const logint_value v = do_logint_value(to_double(field(f, 1)), 1);
        EXPECT_EQ(v.bErrorLi, 0) << field(f, 1);
        const long double err = std::fabs(v.v - li);
        EXPECT_LE(err, 1e-11L * std::fabs(li))
            << "x=" << field(f, 1) << " relative " << (double)(err / std::fabs(li)) << " absolute " << (double)err;
    }
}

// The largest errors a search found in each region of the readme's lines,
// at decimals typed and as rows show them, each within the readme's line
// there before rounding: 1e-11 relative by series (the 80-bit power series
// alone was 5.1e-9 off at the row 0.0000024464), by integration 1.3e-6
// relative below 0.01, 5.3e-8 from 0.01 on and 2.1e-13 absolute next to the
// zero of li.
TEST_F(LogintKernel, WorstPointsWithinTheReadmeLines)
{
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/logint.txt", "worst")) {
        const bool series = field(f, 1) == "series";
        const std::string &x = field(f, 2);
        const bool relative = field(f, 3) == "rel";
        const long double bound = to_ext(field(f, 4));
        const long double li = to_ext(field(f, 5));
        const logint_value v = do_logint_value(to_double(x), series ? 1 : 0);
        EXPECT_EQ(v.bErrorLi, 0) << x;
        const long double err = std::fabs(v.v - li) / (relative ? std::fabs(li) : 1);
        EXPECT_LE(err, bound) << (series ? "series" : "integration") << " x=" << x << " error " << (double)err;
    }
}

// x = 0.01 takes the (e^t - 1) / t integral, x = 0.0099 the e^-u / u tail;
// each agrees with the power series there.
TEST_F(LogintKernel, IntegrationBranches)
{
    const long double c1 = std::log(0.01), c2 = std::log(0.0099);
    int failed = 0;
    EXPECT_EQ(do_logint_value(0.01, 0).v, do_logint_ein_integral(c1));
    EXPECT_EQ(do_logint_value(0.0099, 0).v, do_logint_e1_integral(c2));
    EXPECT_NEAR((double)do_logint_ein_integral(c1), (double)do_logint_series(c1, &failed), 2e-9);
    EXPECT_NEAR((double)do_logint_e1_integral(c2), (double)do_logint_series(c2, &failed), 2e-9);
    EXPECT_EQ(failed, 0);
}

}  // namespace
