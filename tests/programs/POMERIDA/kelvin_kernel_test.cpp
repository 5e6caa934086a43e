// The Kelvin kernel: the limits at x = 0, the published figures, the forced
// failure of the ker and kei search, and the four functions against mpmath
// (reference/kelvin.txt, series.txt, zeros.txt) within the method's
// accuracy.
#include "kelvin_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "kernel_fixture.h"
#include "order_references.h"

namespace {

using KelvinKernel = KernelTextTest;

struct TextCase {
    double v, x;
    int tabulating;
    const char *ber, *bei, *ker, *kei;
};

const TextCase kTexts[] = {
    {0, 0, 0, "1E+00", "0E+00", "+infinity", "-7.853982E-01"},
    {0, 0, 1, " 1.000000E+00", " 0.000000E+00", "+infinity", "-7.853982E-01"},
    {1, 0, 0, "0E+00", "0E+00", "-infinity", "-infinity"},
    {2, 0, 0, "0E+00", "0E+00", "5E-01", "+infinity"},
    {2, 0, 1, " 0.000000E+00", " 0.000000E+00", " 5.000000E-01", "+infinity"},
    {4, 0, 0, "0E+00", "0E+00", "-infinity", "+infinity"},
    {6, 0, 0, "0E+00", "0E+00", "-infinity", "-infinity"},
    {8, 0, 0, "0E+00", "0E+00", "+infinity", "-infinity"},
    {10, 0, 0, "0E+00", "0E+00", "+infinity", "+infinity"},
    {0.5, 0, 0, "0E+00", "0E+00", "+infinity", "-infinity"},
    {2.5, 0, 0, "0E+00", "0E+00", "+infinity", "+infinity"},
    // A non-integer order by the 80-bit thirds: for v = 0.7, ker's j = 2
    // (2/3 < 0.7 <= 2) and kei's k = 1.
    {0.7, 0, 0, "0E+00", "0E+00", "-infinity", "-infinity"},
    {9.9, 0, 0, "0E+00", "0E+00", "-infinity", "+infinity"},
    // The published figures.
    {0, 1, 0, "9.843818E-01", "2.49566E-01", "2.867062E-01", "-4.949946E-01"},
    {2, 3, 0, "8.083685E-01", "-8.910224E-01", "1.283913E-01", "3.680443E-02"},
    // ber and bei rotated by e^(i v pi): the functions the formula shows.
    {1, 1, 0, "-3.958683E-01", "3.075566E-01", "-7.403223E-01", "-2.41996E-01"},
    {0.5, 1, 0, "1.800816E-01", "7.818373E-01", "-1.911092E-01", "-5.876769E-01"},
    {5.5, 50, 0, "1.018318E+14", "-1.698941E+13", "7.916319E-17", "-5.581115E-17"},
    {0, 100, 1, " 7.368707E+28", " 1.906911E+29", "-9.898418E-33", "-2.236536E-32"},
};

TEST_F(KelvinKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        char ber[RESULT_SIZE] = {}, bei[RESULT_SIZE] = {}, ker[RESULT_SIZE] = {}, kei[RESULT_SIZE] = {};
        do_calc_kelvin(c.v, c.x, ber, bei, ker, kei);
        const std::string at = "v=" + std::to_string(c.v) + " x=" + std::to_string(c.x);
        EXPECT_STREQ(ber, c.ber) << at;
        EXPECT_STREQ(bei, c.bei) << at;
        EXPECT_STREQ(ker, c.ker) << at;
        EXPECT_STREQ(kei, c.kei) << at;
    }
}

// The ker and kei search fails only below -708, beyond the limits (v <= 10
// keeps the exponent above -300); ber and bei still come out.
TEST_F(KelvinKernel, ErrorOfTheCoshSearch)
{
    EXPECT_EQ(do_kelvin_t_limit_cosh(1000, 1e-10), -1);
    char ber[RESULT_SIZE] = {}, bei[RESULT_SIZE] = {}, ker[RESULT_SIZE] = {}, kei[RESULT_SIZE] = {};
    do_calc_kelvin(1000, 1e-10, ber, bei, ker, kei);
    EXPECT_STREQ(ker, "ERROR");
    EXPECT_STREQ(kei, "ERROR");
    EXPECT_NE(std::string(ber), "ERROR");
    EXPECT_NE(std::string(bei), "ERROR");
}

// The limits: the last 0.01-grid point below 700 plus 0.001. At x = 0 the
// sinh search of a non-integer order runs its 1000 passes to t = 100.
TEST(KelvinLimits, Searches)
{
    // x cosh t / sqrt 2 = 700 at t = 7.5909...
    EXPECT_NEAR(do_kelvin_t_limit_cosh(0, 1), 7.591, 1e-9);
    EXPECT_NEAR(do_kelvin_t_limit_sinh(0.5, 0), 100.0, 1e-9);
}

// The theta integrals of an integer order give J_v(x e^(-pi i / 4)), so an
// odd order's ber and bei are the negated integrals (from x = 10, where
// the integrals serve ber and bei).
TEST(KelvinRotation, OddOrdersNegated)
{
    double b, i;
    do_kelvin_theta(3, 20, b, i);
    const kelvin_values r = do_kelvin_values(3, 20);
    EXPECT_EQ(r.ber, -b);
    EXPECT_EQ(r.bei, -i);
}

// Every value within 1e-10 relative of the reference: ber and bei below
// x = 10 (the ascending series) and from x = 10 (the integrals, or, where
// their estimate is not sure of that, as for most non-integer orders, the
// series again at a higher precision); ker and kei by the integral; at an
// integer order below x = 0.01 (the logarithmic series) within 1e-13.
const long double kRel = 1e-10L, kLogSeriesRel = 1e-13L;

void check_near(double got, long double want, long double bound, const std::string &at)
{
    EXPECT_LE(std::fabs(got - want), bound) << at << " got " << got << " want " << (double)want;
}

TEST(KelvinValues, AgainstMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/kelvin.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const double v = to_double(field(row, 0)), x = to_double(field(row, 1));
        const long double ber = to_ext(field(row, 2)), bei = to_ext(field(row, 3));
        const long double ker = to_ext(field(row, 4)), kei = to_ext(field(row, 5));
        const kelvin_values r = do_kelvin_values(v, x);
        ASSERT_EQ(r.ker_status, KELVIN_NUMBER);
        ASSERT_EQ(r.kei_status, KELVIN_NUMBER);
        const std::string at = "v=" + field(row, 0) + " x=" + field(row, 1);
        check_near(r.ber, ber, kRel * std::fabs(ber), at);
        check_near(r.bei, bei, kRel * std::fabs(bei), at);
        const long double rel = integer(v) && x < 0.01 ? kLogSeriesRel : kRel;
        check_near(r.ker, ker, rel * std::fabs(ker), at);
        check_near(r.kei, kei, rel * std::fabs(kei), at);
    }
}

// The series regions at random points (reference/series.txt): ber and bei
// below x = 10, and ker and kei of an integer order below x = 0.01.
TEST(KelvinValues, SeriesAgainstMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/series.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const double v = to_double(field(row, 0)), x = to_double(field(row, 1));
        const kelvin_values r = do_kelvin_values(v, x);
        const std::string at = "v=" + field(row, 0) + " x=" + field(row, 1);
        const long double ber = to_ext(field(row, 2)), bei = to_ext(field(row, 3));
        check_near(r.ber, ber, kRel * std::fabs(ber), at);
        check_near(r.bei, bei, kRel * std::fabs(bei), at);
        if (field(row, 4) == "-")
            continue;
        ASSERT_EQ(r.ker_status, KELVIN_NUMBER) << at;
        ASSERT_EQ(r.kei_status, KELVIN_NUMBER) << at;
        const long double ker = to_ext(field(row, 4)), kei = to_ext(field(row, 5));
        check_near(r.ker, ker, kLogSeriesRel * std::fabs(ker), at);
        check_near(r.kei, kei, kLogSeriesRel * std::fabs(kei), at);
    }
}

// Next to zeros of each function (the decimals nearest to a zero and one
// unit of the last place on either side, where the pair's modulus is up to
// 1e8 times the value) and ber and bei of non-integer orders from x = 10
// (reference/zeros.txt): each of the four within 1e-10 relative, the
// readme's bound, which the first tries alone miss there by far.
TEST(KelvinValues, NextToZerosAgainstMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/zeros.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows) {
        const double v = to_double(field(row, 0)), x = to_double(field(row, 1));
        const kelvin_values r = do_kelvin_values(v, x);
        ASSERT_EQ(r.ker_status, KELVIN_NUMBER);
        ASSERT_EQ(r.kei_status, KELVIN_NUMBER);
        const std::string at = "v=" + field(row, 0) + " x=" + field(row, 1);
        const double got[4] = {r.ber, r.bei, r.ker, r.kei};
        for (int k = 0; k < 4; k++) {
            const long double want = to_ext(field(row, 2 + k));
            check_near(got[k], want, kRel * std::fabs(want), at + " function " + std::to_string(k));
        }
    }
}

}  // namespace
