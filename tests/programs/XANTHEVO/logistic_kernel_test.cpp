// The logistic kernel against mpmath (reference/logistic.txt) and against the
// exact texts and figures the calculator is known to show.
#include "logistic_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "format.h"
#include "fixture_rows.h"
#include "kernel_fixture.h"

namespace {

struct Reference {
    int mode;
    std::string b, v;
    double L;
    bool neg;
    std::string text;
};

std::vector<Reference> read_reference()
{
    std::vector<Reference> rows;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/logistic.txt"))
        rows.push_back({std::atoi(field(f, 0).c_str()), field(f, 1), field(f, 2),
                        to_double(field(f, 3)), field(f, 4) == "-", field(f, 5)});
    return rows;
}

class LogisticTest : public KernelTextTest {
  protected:
    static std::string run(int mode, double b, double v, int tab)
    {
        return shown(tab, [&] { do_calc_logistic(b, v, mode); });
    }
};

// log10 |value| within 1e-9 keeps the mantissa's relative error below 3e-9,
// far inside the seventh digit; most cases are within a few units of 1e-16
// relative, the loss near p = 1/2 being the cancellation in ln p - ln(1 - p).
TEST_F(LogisticTest, MatchesMpmath)
{
    const auto rows = read_reference();
    ASSERT_GT(rows.size(), 100u);
    for (const auto &r : rows) {
        const double b = std::strtod(r.b.c_str(), nullptr);
        const double v = std::strtod(r.v.c_str(), nullptr);
        const logistic_value got = do_logistic_log10(b, v, r.mode);
        SCOPED_TRACE("mode " + std::to_string(r.mode) + " b=" + r.b + " v=" + r.v);
        ASSERT_EQ(got.kind, LOGISTIC_NUMBER);
        EXPECT_NEAR(got.L, r.L, 1e-9 + 1e-15 * std::fabs(r.L));
        EXPECT_EQ(got.bNeg != 0, r.neg);
        EXPECT_EQ(run(r.mode, b, v, 0), r.text);
    }
}

// Away from p = 1/2 and from L = 1 the double computation keeps nearly every
// bit of the logarithm.
TEST_F(LogisticTest, FullPrecisionAwayFromCancellation)
{
    for (const auto &r : read_reference()) {
        const double b = std::strtod(r.b.c_str(), nullptr);
        const double v = std::strtod(r.v.c_str(), nullptr);
        if (r.mode == 1 && std::fabs(v - 0.5) < 0.1)
            continue;
        const logistic_value got = do_logistic_log10(b, v, r.mode);
        EXPECT_NEAR(got.L, r.L, 1e-15 + 1e-15 * std::fabs(r.L))
            << "mode " << r.mode << " b=" << r.b << " v=" << r.v;
    }
}

struct TextCase {
    int mode;
    double b, v;
    const char *plain;
    const char *tabulating;
};

const TextCase kTexts[] = {
    {0, 1, 0, "5E-01", " 5.000000E-01"},
    {0, 0.1, 0, "5E-01", " 5.000000E-01"},
    {0, 10, 0, "5E-01", " 5.000000E-01"},
    {0, 1, 1, "7.310586E-01", " 7.310586E-01"},
    {0, 1, -1, "2.689414E-01", " 2.689414E-01"},
    {0, 0.1, -1000, "1.135484E-4343", " 1.135484E-4343"},
    {0, 1, 30, "1E+00", " 1.000000E+00"},  // x/b = 30: the exact text
    {0, 0.1, 3, "1E+00", " 1.000000E+00"},
    {0, 10, 1000, "1E+00", " 1.000000E+00"},
    {0, 1, 29.99, "1E+00", " 1.000000E+00"},  // computed, rounds to one
    {0, 1, -500, "7.124576E-218", " 7.124576E-218"},
    {1, 1, 0.5, "0E+00", " 0.000000E+00"},
    {1, 7, 0.5, "0E+00", " 0.000000E+00"},
    {1, 1, 0.9, "2.197225E+00", " 2.197225E+00"},
    {1, 2, 0.25, "-2.197225E+00", "-2.197225E+00"},
    {1, 1, 0.75, "1.098612E+00", " 1.098612E+00"},
};

TEST_F(LogisticTest, ExactTextsAndFigures)
{
    for (const auto &c : kTexts) {
        EXPECT_EQ(run(c.mode, c.b, c.v, 0), c.plain) << "mode " << c.mode << " b=" << c.b << " v=" << c.v;
        EXPECT_EQ(run(c.mode, c.b, c.v, 1), c.tabulating) << "mode " << c.mode << " b=" << c.b << " v=" << c.v;
    }
}

// The quotient test x/b >= 30 is made in extended precision: the double
// quotient of these arguments rounds up to 30 while the exact one lies
// below, so the kernel computes the value (which still shows as one).
TEST_F(LogisticTest, ThirtyTestInExtendedPrecision)
{
    const double b = 0.1;
    const double x = 3.0;  // 3/0.1 is 29.999999999999998... in 80 bits
    ASSERT_EQ(x / b, 30.0);
    ASSERT_LT((long double)x / b, 30.0L);
    EXPECT_EQ(do_logistic_log10(b, x, 0).kind, LOGISTIC_NUMBER);
}

}  // namespace
