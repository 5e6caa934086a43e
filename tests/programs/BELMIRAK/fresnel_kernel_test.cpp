// The Fresnel kernels: the method's own figures as whole texts, and mpmath
// values (reference/fresnel.txt) within the accuracy of each method.
#include "fresnel_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"

namespace {

using FresnelKernel = KernelTextTest;

struct TextCase {
    int series;  // 1: series mode, 0: integration mode
    double x;
    int tabulating;
    const char *as, *ac;
};

const TextCase kTexts[] = {
    {1, 0, 0, "0E+00", "0E+00"},
    {1, 0, 1, "0.000000E+00", "0.000000E+00"},
    {0, 0, 0, "0E+00", "0E+00"},
    {0, 0, 1, "0.000000E+00", "0.000000E+00"},
    {1, 0.5, 0, "6.473243E-02", "4.923442E-01"},
    {0, 0.5, 0, "6.473246E-02", "4.923442E-01"},
    {1, 1, 0, "4.382591E-01", "7.798934E-01"},
    {1, 1, 1, "4.382591E-01", "7.798934E-01"},
    // The trapezoid rule's own error (true Ac 7.798934E-01).
    {0, 1, 0, "4.382591E-01", "7.798931E-01"},
    // The power series cancels just below 3.9, where it is summed again at
    // a higher precision (true 4.75297E-01 and 4.223004E-01); the auxiliary
    // sums take over at 3.9.
    {1, 3.8999, 0, "4.75297E-01", "4.223004E-01"},
    {1, 3.9, 0, "4.752024E-01", "4.223327E-01"},
    // Ac's mantissa 4.9999999990 prints as 5.
    {1, 1000, 0, "4.996817E-01", "5E-01"},
    {1, 1000, 1, "4.996817E-01", "5.000000E-01"},
    // 20000 pieces of the sine (true 4.984085E-01).
    {0, 200, 0, "4.984079E-01", nullptr},
};

TEST_F(FresnelKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        char as[RESULT_SIZE] = "", ac[RESULT_SIZE] = "";
        if (c.series) {
            do_fresnel_series(c.x, as, ac);
        } else {
            do_fresnel_as_trapezoid(c.x, as);
            if (c.ac)
                do_fresnel_ac_trapezoid(c.x, ac);
        }
        const std::string where = std::string(c.series ? "series" : "integration") + " x=" + std::to_string(c.x);
        EXPECT_STREQ(as, c.as) << where;
        if (c.ac) {
            EXPECT_STREQ(ac, c.ac) << where;
        }
    }
}

// A value that is not a number is "ERROR", never the zero text or an empty
// string (no valid x gets here).
TEST_F(FresnelKernel, NotANumberIsAnError)
{
    char as[RESULT_SIZE] = "", ac[RESULT_SIZE] = "";
    do_fresnel_series(NAN, as, ac);
    EXPECT_STREQ(as, "ERROR");
    EXPECT_STREQ(ac, "ERROR");
    do_fresnel_as_trapezoid(NAN, as);
    do_fresnel_ac_trapezoid(NAN, ac);
    EXPECT_STREQ(as, "ERROR");
    EXPECT_STREQ(ac, "ERROR");
}

struct Row {
    std::string text;
    double x;
    long double as, ac;
};

std::vector<Row> rows(const char *kind)
{
    std::vector<Row> out;
    for (const fixture_row &f : read_fixture_rows(REFERENCE_DIR "/fresnel.txt", kind))
        out.push_back({field(f, 1), to_double(field(f, 1)), to_ext(field(f, 2)), to_ext(field(f, 3))});
    return out;
}

long double rel_error(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// The power series to 1e-9 relative below 3.9 (from about x = 2.7, where
// its terms cancel, summed again at a higher precision), the auxiliary sums to 1e-10 up to 10 and 1e-12
// beyond: the bounds the reference script rounds the expected texts with.
TEST_F(FresnelKernel, SeriesAgreesWithMpmath)
{
    for (const Row &r : rows("x")) {
        const fresnel_values v = do_fresnel_by_series(r.x);
        EXPECT_EQ(v.bError, 0) << r.text;
        const long double bound = r.x < 3.9 ? 1e-9L : r.x < 10 ? 1e-10L : 1e-12L;
        EXPECT_LE(rel_error(v.as, r.as), bound) << "As x=" << r.text;
        EXPECT_LE(rel_error(v.ac, r.ac), bound) << "Ac x=" << r.text;
    }
}

// The trapezoid rule within 2e-6 of the integrals for every x up to 200.
TEST_F(FresnelKernel, TrapezoidAgreesWithMpmath)
{
    for (const Row &r : rows("x")) {
        if (r.x > 200)
            continue;
        EXPECT_LE(rel_error(do_fresnel_as_by_trapezoid(r.x), r.as), 2e-6L) << "As x=" << r.text;
        EXPECT_LE(rel_error(do_fresnel_ac_by_trapezoid(r.x), r.ac), 2e-6L) << "Ac x=" << r.text;
    }
}

// The rule's own sums, carried out in 30 digits by the reference script:
// only the doubles' rounding is left.
TEST_F(FresnelKernel, TrapezoidIsTheRuleOfTheMethod)
{
    for (const Row &r : rows("trap")) {
        EXPECT_LE(rel_error(do_fresnel_as_by_trapezoid(r.x), r.as), 1e-12L) << "As x=" << r.text;
        EXPECT_LE(rel_error(do_fresnel_ac_by_trapezoid(r.x), r.ac), 1e-12L) << "Ac x=" << r.text;
    }
}

}  // namespace
