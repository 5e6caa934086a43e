// The lognormal kernels: the exact texts, the figures the program promises,
// and mpmath values (reference/lognormal.txt) within the method's accuracy.
#include "lognormal_kernel.h"
#include "normal_kernel.h"
#include "percentage_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "format.h"
#include "fixture_rows.h"
#include "kernel_fixture.h"
#include "shown_text.h"

namespace {

using LognormalKernel = KernelTextTest;

// Whole texts: exact values and the figures the program states.
struct TextCase {
    int percentage;  // 0: Lq(s;x) of x; 1: x of Lq = q
    double s, arg;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 1, 0, 0, "1E+00"},
    {0, 1, 0, 1, "1.000000E+00"},
    {0, 0.1, 0, 0, "1E+00"},
    {0, 0.37, 0, 1, "1.000000E+00"},
    {0, 1, 1, 0, "5E-01"},
    {0, 1, 1, 1, "5.000000E-01"},
    {0, 0.1, 1, 0, "5E-01"},
    {0, 0.6, 1, 1, "5.000000E-01"},
    {1, 1, 1, 0, "0E+00"},
    {1, 1, 1, 1, "0.000000E+00"},
    {1, 0.1, 1, 0, "0E+00"},
    {1, 1, 0.5, 0, "1E+00"},
    {1, 1, 0.5, 1, "1.000000E+00"},
    {1, 0.25, 0.5, 0, "1E+00"},
    // s = 1: the normal upper tail at ln 2 and ln 10, and one minus the
    // value at 2 for x = 0.5.
    {0, 1, 2, 0, "2.441086E-01"},
    {0, 1, 10, 0, "1.06511E-02"},
    {0, 1, 0.5, 0, "7.558914E-01"},
    {0, 1, 2, 1, "2.441086E-01"},
    {0, 1, 10, 1, "1.065110E-02"},
    // So small an x leaves nothing of the normal tail: exactly 1 in double.
    {0, 0.1, 0.0000001, 0, "1E+00"},
};

TEST_F(LognormalKernel, ExactTextsAndStatedFigures)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        if (c.percentage)
            do_calc_lq_percentage_point(c.s, c.arg);
        else
            do_calc_lq(c.s, c.arg);
        EXPECT_STREQ(szResult, c.text) << "mode " << c.percentage << " s=" << c.s
                                       << " arg=" << c.arg << " tab=" << c.tabulating;
    }
}

TEST_F(LognormalKernel, Log10AtTheExactPoints)
{
    EXPECT_EQ(do_log10_lq(0.5, 0), 0.0);
    EXPECT_EQ(do_log10_lq(0.5, 1), std::log10(0.5));
}

// The reference file: lq and pp lines (see gen_lognormal.py).
struct Reference {
    std::string kind, s, arg;
    double value;      // log10 Lq for lq, the point x for pp: the true value
    std::string text;  // what the method shows, and while tabulating
    std::string text_tabulating;
};

std::vector<Reference> read_reference()
{
    std::vector<Reference> rows;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/lognormal.txt"))
        rows.push_back({field(f, 0), field(f, 1), field(f, 2), to_double(field(f, 3)), field(f, 4),
                        field(f, 5)});
    return rows;
}

// The printed mantissa has six decimals: besides the method's own error it
// may be off by half a unit in its last place.
bool within_print(const char *text, double log10_ref, double rel)
{
    double mant = std::pow(10.0, log10_ref - std::floor(log10_ref));
    double allowed = rel + 0.5e-6 / mant * 1.0001;
    double diff = shown_log10(text) - log10_ref;
    return std::fabs(std::expm1(diff * std::log(10.0))) <= allowed;
}

// Relative accuracy reached: Lq up to 1.03e-7 by the trapezoid of the normal
// kernel below g = 3 (largest near g = 2.4), the point by the search's
// relative 1e-8 in Lq plus that error divided by the slope of ln Lq.
const double kLqRel = 1.1e-7;
const double kPointRel = 5e-8;

TEST_F(LognormalKernel, LqAgainstMpmath)
{
    auto rows = read_reference();
    int n = 0;
    for (const auto &r : rows) {
        if (r.kind != "lq")
            continue;
        n++;
        double s = std::atof(r.s.c_str()), x = std::atof(r.arg.c_str());
        double L = do_log10_lq(s, x);
        double rel = std::fabs(std::expm1((L - r.value) * std::log(10.0)));
        EXPECT_LE(rel, kLqRel) << "s=" << r.s << " x=" << r.arg << " L=" << L
                               << " true " << r.value;
        for (int tab = 0; tab <= 1; tab++) {
            bTabulating = tab;
            do_calc_lq(s, x);
            EXPECT_STREQ(szResult, (tab ? r.text_tabulating : r.text).c_str())
                << "s=" << r.s << " x=" << r.arg;
        }
        bTabulating = 0;
        EXPECT_TRUE(within_print(szResult, r.value, kLqRel))
            << "s=" << r.s << " x=" << r.arg << " got " << szResult;
    }
    EXPECT_GT(n, 0) << "reference file not read";
}

TEST_F(LognormalKernel, PercentagePointAgainstMpmath)
{
    auto rows = read_reference();
    int n = 0;
    for (const auto &r : rows) {
        if (r.kind != "pp")
            continue;
        n++;
        double s = std::atof(r.s.c_str()), q = std::atof(r.arg.c_str());
        for (int tab = 0; tab <= 1; tab++) {
            bTabulating = tab;
            do_calc_lq_percentage_point(s, q);
            EXPECT_STREQ(szResult, (tab ? r.text_tabulating : r.text).c_str())
                << "s=" << r.s << " q=" << r.arg;
        }
        bTabulating = 0;
        EXPECT_TRUE(within_print(szResult, std::log10(r.value), kPointRel))
            << "s=" << r.s << " q=" << r.arg << " got " << szResult << " true " << r.value;
    }
    EXPECT_GT(n, 0) << "reference file not read";
}

// Lq(s;1/x) = 1 - Lq(s;x): the points of q and 1 - q are reciprocal.
TEST_F(LognormalKernel, PercentagePointsOfComplementaryProbabilitiesAreReciprocal)
{
    const double cases[][2] = {{1, 0.1}, {0.1, 0.1}, {0.5, 0.001}, {0.75, 0.3}};
    for (const auto &c : cases) {
        do_calc_lq_percentage_point(c[0], c[1]);
        double below = shown_log10(szResult);
        do_calc_lq_percentage_point(c[0], 1 - c[1]);
        double above = shown_log10(szResult);
        EXPECT_NEAR(below + above, 0, 1e-6) << "s=" << c[0] << " q=" << c[1];
    }
}

// The program's search takes the normal integral's quick estimate where its
// bound settles a trial; the texts are those of the search that computes
// every trial in full, in a Calculation and in a tabulation.
TEST_F(LognormalKernel, PercentagePointTextsAsWithoutTheEstimate)
{
    auto log10_lq = [](double x, const void *ctx) { return do_log10_lq(*(const double *)ctx, x); };
    for (double s : {0.1, 0.45, 1.0}) {
        for (int j = 0; j <= 60; j++) {
            double q = j < 30 ? std::pow(10.0, -10.0 + j / 3.0) : 0.02 + 0.016 * (j - 30);
            if (q == 0.5 || q >= 1)
                continue;
            double p = q < 0.5 ? q : 1 - q;
            double x = 0;
            do_forget_nq_values();
            search_status status = do_percentage_point_search(log10_lq, &s, p, &x);
            for (int tabulating : {0, 1}) {
                std::memset(szResult, 0, sizeof szResult);
                bTabulating = tabulating;
                if (status == SEARCH_CONVERGED)
                    do_make_szResult_string(q < 0.5 ? std::log10(x) : -std::log10(x));
                else
                    do_copy_search_status(status);
                std::string expected = szResult;
                do_forget_nq_values();
                std::memset(szResult, 0, sizeof szResult);
                do_calc_lq_percentage_point(s, q);
                bTabulating = 0;
                EXPECT_EQ(szResult, expected) << "s=" << s << " q=" << q;
            }
        }
    }
}

}  // namespace
