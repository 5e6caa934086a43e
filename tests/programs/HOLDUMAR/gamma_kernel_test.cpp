// The gamma kernel against the reference (reference/gamma.txt: mpmath's
// incomplete gamma beside a replay of the log-gamma polynomial) and against
// the figures the calculator is known to show.
#include "gamma_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

struct Reference {
    int mode;
    std::string x, z;
    std::string V, R;
    std::string value, ratio, branch;
};

std::vector<Reference> read_reference()
{
    std::vector<Reference> rows;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/gamma.txt"))
        rows.push_back({std::atoi(field(f, 0).c_str()), field(f, 1), field(f, 2), field(f, 3), field(f, 4),
                        field(f, 5), field(f, 6), field(f, 7)});
    return rows;
}

struct Texts {
    std::string value, ratio, gammaZ;
    double dLnGammaZ;
};

class GammaKernel : public KernelTextTest {
protected:
    // One call on fresh strings; bFirstRow 1 unless a kept ln Gamma(z) is
    // given.
    static Texts run(int mode, double x, double z, int tab = 0)
    {
        bTabulating = tab;
        char value[RESULT_SIZE] = {}, ratio[RESULT_SIZE] = {}, gz[RESULT_SIZE] = {};
        double ln = -12345;
        do_calc_gamma(x, z, static_cast<gamma_mode>(mode), 1, ln, value, ratio, gz);
        return {value, ratio, gz, ln};
    }
};

double num(const std::string &s) { return std::strtod(s.c_str(), nullptr); }

// The printed texts match the reference, and the decimal logarithms agree
// within what the method keeps: the sums stop at an absolute change of
// 1e-11 (on a sum as small as 2e-3 that is 1.5e-8 relative), and a
// complement Gamma(z) - part loses the double rounding of ln part times the
// cancellation (2.2e-8 relative for G(0.5,1e-7)).
TEST_F(GammaKernel, MatchesReference)
{
    const auto rows = read_reference();
    ASSERT_FALSE(rows.empty());
    for (const Reference &r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + " x=" + r.x + " z=" + r.z);
        const double x = num(r.x), z = num(r.z);
        const Texts t = run(r.mode, x, z);
        EXPECT_EQ(t.value, r.value);
        EXPECT_EQ(t.ratio, r.ratio);
        if (r.mode == 0 || r.V == "-")
            continue;
        const gamma_part part = do_gamma_incomplete_log10(x, z, r.mode == 2, t.dLnGammaZ);
        ASSERT_EQ(part.kind, GAMMA_PART_LOG);
        EXPECT_NEAR(part.V, num(r.V), 1.2e-8 + 1e-15 * std::fabs(num(r.V)));
        if (r.branch != "none") {
            EXPECT_EQ(part.bSeries, r.branch == "series");
        }
    }
}

// The figures of the method: the polynomial's digits where they differ from
// the true function, the exact texts, and the large and small ends.
TEST_F(GammaKernel, FiguresOfTheMethod)
{
    struct Case {
        int mode;
        double x, z;
        const char *value, *ratio;
    } cases[] = {
        {0, 0, 1, "1E+00", "1E+00"},
        {0, 0, 2, "1E+00", "1E+00"},
        {0, 0, 0.5, "1.772454E+00", "1E+00"},
        {0, 0, 2000, "1.658138E+5732", "1E+00"},
        // True 8.862269E-01 and 1.000000E+00: the polynomial's digits.
        {0, 0, 1.5, "8.86227E-01", "1E+00"},
        {0, 0, 2.0000001, "9.999989E-01", "1E+00"},
        {0, 0, 0.0000001, "9.999999E+06", "1E+00"},
        {1, 0, 3, "2E+00", "1E+00"},
        {2, 0, 3, "0E+00", "0E+00"},
        {1, 5, 1, "6.737947E-03", "6.737947E-03"},
        {2, 5, 1, "9.932621E-01", "9.932621E-01"},
        {1, 2, 3, "1.353353E+00", "6.766764E-01"},
        {2, 2, 3, "6.466472E-01", "3.233236E-01"},
        {1, 5, 3, "2.49304E-01", "1.24652E-01"},
        {2, 5, 3, "1.750696E+00", "8.75348E-01"},
        {1, 10000, 1, "1.135484E-4343", "1.135484E-4343"},
        {2, 10000, 1, "1E+00", "1E+00"},
        // G for small z where the lower part nearly cancels Gamma(z): the true
        // digits (Gamma(z) minus the lower part gave 5.597976E-01). g(3.0000001,
        // 2.0000001): the polynomial's digits, true 8.008518E-01.
        {1, 0.5, 0.0000001, "5.597736E-01", "5.597736E-08"},
        {1, 0.9968642, 0.0001619, "2.20557E-01", nullptr},
        {2, 3.0000001, 2.0000001, "8.008507E-01", nullptr},
        {1, 2001, 2000, "8.093521E+5731", "4.881092E-01"},
        {2, 2001, 2000, "8.487854E+5731", "5.118908E-01"},
        {1, 10000, 2000, "1.419133E+3653", "8.558597E-2080"},
        {2, 10000, 2000, "1.658138E+5732", "1E+00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " x=" + std::to_string(c.x) + " z=" + std::to_string(c.z));
        const Texts t = run(c.mode, c.x, c.z);
        EXPECT_EQ(t.value, c.value);
        if (c.ratio) {
            EXPECT_EQ(t.ratio, c.ratio);
        }
    }
}

// While a tabulation runs the exact texts keep six decimals.
TEST_F(GammaKernel, ExactTextsWhileTabulating)
{
    EXPECT_EQ(run(0, 0, 1, 1).ratio, "1.000000E+00");
    EXPECT_EQ(run(0, 0, 1, 1).value, "1.000000E+00");
    EXPECT_EQ(run(2, 0, 3, 1).value, "0.000000E+00");
    EXPECT_EQ(run(2, 0, 3, 1).ratio, "0.000000E+00");
    EXPECT_EQ(run(2, 10000, 1, 1).ratio, "1.000000E+00");
    EXPECT_EQ(run(1, 0, 3, 1).value, "2.000000E+00");
}

// Gamma(z) belongs to the first row: later rows keep ln Gamma(z) and its
// text, and in the complete mode the ratio is written on the first row only.
TEST_F(GammaKernel, FirstRowState)
{
    char value[RESULT_SIZE] = {}, ratio[RESULT_SIZE] = {}, gz[RESULT_SIZE] = {};
    double ln = 0;
    do_calc_gamma(2, 3, GAMMA_UPPER, 1, ln, value, ratio, gz);
    EXPECT_STREQ(gz, "2E+00");
    EXPECT_NEAR(ln, std::log(2.0), 3e-7);
    // A later row with a kept value of ln 4 (as if Gamma(z) were 4): the
    // ratio follows the kept value, szGammaZ is left as it is.
    ln = std::log(4.0);
    do_calc_gamma(2, 3, GAMMA_UPPER, 0, ln, value, ratio, gz);
    EXPECT_STREQ(gz, "2E+00");
    EXPECT_EQ(ln, std::log(4.0));
    EXPECT_STREQ(value, "1.353353E+00");
    EXPECT_STREQ(ratio, "3.383382E-01");

    char untouched[RESULT_SIZE] = "kept";
    double kept = 7;
    do_calc_gamma(0, 3, GAMMA_COMPLETE, 1, kept, value, ratio, untouched);
    EXPECT_STREQ(ratio, "1E+00");
    EXPECT_STREQ(untouched, "kept");
    EXPECT_EQ(kept, 7);
    ratio[0] = '\0';
    do_calc_gamma(0, 4, GAMMA_COMPLETE, 0, kept, value, ratio, untouched);
    EXPECT_STREQ(value, "6E+00");
    EXPECT_STREQ(ratio, "");
}

// x = z + 1 takes the continued fraction, the double just below the series;
// the values differ by the polynomial's error in the complement (the
// reference rows x = 4 and 3.9999999, z = 3 check both).
TEST_F(GammaKernel, BranchAtZPlusOne)
{
    const double z = 3;
    const double below = std::nextafter(4.0, 0.0);
    const double ln = std::log(2.0);
    EXPECT_FALSE(do_gamma_incomplete_log10(4, z, 0, ln).bSeries);
    EXPECT_TRUE(do_gamma_incomplete_log10(below, z, 0, ln).bSeries);
    EXPECT_NEAR(do_gamma_incomplete_log10(4, z, 0, ln).V, do_gamma_incomplete_log10(below, z, 0, ln).V, 1e-6);
}

// x = z + 1 as typed takes the fraction where z + 1 rounded to a double
// lies above the double of x too (a comparison of the doubles would send
// these to the series), and one unit of the last place below takes the
// series.
TEST_F(GammaKernel, BranchAtZPlusOneOfTheTypedDecimals)
{
    const struct {
        double x, z, below;
    } cases[] = {
        {4.0610306, 3.0610306, 4.0610305},
        {1.9619349, 0.9619349, 1.9619348},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("x=" + std::to_string(c.x) + " z=" + std::to_string(c.z));
        ASSERT_LT(c.x, c.z + 1);  // the doubles alone put x below z + 1
        const double ln = std::lgamma(c.z);
        EXPECT_FALSE(do_gamma_incomplete_log10(c.x, c.z, 0, ln).bSeries);
        EXPECT_FALSE(do_gamma_incomplete_log10(c.x, c.z, 1, ln).bSeries);
        EXPECT_TRUE(do_gamma_incomplete_log10(c.below, c.z, 0, ln).bSeries);
    }
    EXPECT_EQ(run(1, 4.0610306, 3.0610306).value, "5.082175E-01");
}

// G for z <= 2.2 from its own formula wherever the lower part is at least
// half of the true Gamma(z): at G(0.0372735, 0.2375412) the polynomial's
// Gamma(z) is the larger, and half of it lies above g; at z = 1.3484281 it
// is the smaller, and g lies between the two halves below the true one.
// The value and its ratio (to the true Gamma(z)) against mpmath within
// 1e-13.
TEST_F(GammaKernel, UpperByItsOwnFormulaBetweenTheHalves)
{
    const struct {
        double x, z;
        double log10G, lnGamma;  // mpmath at the decimals
        const char *value;
    } cases[] = {
        {0.0372735, 0.2375412, 0.28182338830994981072, 1.3420695150212983677, "1.913478E+00"},
        {1.0336048, 1.3484281, -0.3510000917483625201, -0.11506048240278553407, "4.456562E-01"},
    };
    const double M = std::log10(std::exp(1.0));
    for (const auto &c : cases) {
        SCOPED_TRACE("x=" + std::to_string(c.x) + " z=" + std::to_string(c.z));
        const Texts t = run(1, c.x, c.z);
        EXPECT_EQ(t.value, c.value);
        const gamma_part part = do_gamma_incomplete_log10(c.x, c.z, 0, t.dLnGammaZ);
        ASSERT_EQ(part.kind, GAMMA_PART_LOG);
        EXPECT_NEAR(part.V, c.log10G, 1e-13 * M);
        EXPECT_NEAR(part.V - M * part.dLnWhole, c.log10G - M * c.lnGamma, 1e-13 * M);
    }
}

// A sum still changing by more than 1e-11 at step 10000 is an error. No
// input of the calculator's domain comes near (at most about 270 steps):
// far outside it, x = z = 1e8 (series) and x = z + 1 = 1e10 + 1 (fraction)
// need more.
TEST_F(GammaKernel, StepCapIsAnError)
{
    const gamma_part series = do_gamma_incomplete_log10(1e8, 1e8, 1, 0);
    EXPECT_EQ(series.kind, GAMMA_PART_ERROR);
    EXPECT_EQ(series.nSteps, 10000);
    const gamma_part fraction = do_gamma_incomplete_log10(1e10 + 1, 1e10, 0, 0);
    EXPECT_EQ(fraction.kind, GAMMA_PART_ERROR);
    EXPECT_EQ(fraction.nSteps, 10000);
}

// Across the domain the sums stay far below the cap.
TEST_F(GammaKernel, StepsWithinTheDomain)
{
    int most_series = 0, most_fraction = 0;
    for (double z : {1e-7, 0.01, 0.5, 1.0, 2.0, 10.0, 100.0, 500.0, 1000.0, 1999.0, 2000.0})
        for (double x : {1e-7, 0.5, 1.0, 5.0, 50.0, 500.0, 999.0, 1001.0, 1998.0, 2000.0, 2001.0, 2100.0,
                         5000.0, 10000.0}) {
            const gamma_part p = do_gamma_incomplete_log10(x, z, 0, 0);
            (p.bSeries ? most_series : most_fraction) =
                std::max(p.bSeries ? most_series : most_fraction, p.nSteps);
        }
    EXPECT_LT(most_series, 300);
    EXPECT_LT(most_fraction, 100);
}

}  // namespace
