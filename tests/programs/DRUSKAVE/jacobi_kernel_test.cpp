// The Jacobi elliptic function kernel: the method's own figures as whole
// texts, the output rule at and beyond plus and minus 1, and mpmath values
// (reference/jacobi.txt) within the accuracy the amplitude search reaches.
#include "jacobi_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"
#include "jacobi_precise.h"
#include "kernel_fixture.h"

namespace {

using JacobiKernel = KernelTextTest;

struct TextCase {
    double u, k;
    int tabulating;
    const char *sn, *cn, *dn, *period;  // period null: left as it was
};

const TextCase kTexts[] = {
    {1, 0.5, 0, "8.226356E-01", "5.68569E-01", "9.11492E-01", "6.743001E+00"},
    {1, 0.5, 1, " 8.226356E-01", " 5.685690E-01", " 9.114920E-01", " 6.743001E+00"},
    {0.5, 0, 0, "4.794255E-01", "8.775826E-01", "1E+00", "6.283185E+00"},
    // Between 2K and 3K: sn and cn negative.
    {10, 0.3, 0, "-3.439046E-01", "-9.390046E-01", "9.946636E-01", nullptr},
    // k = 1: tanh and sech; no period.
    {20, 1, 0, "1E+00", "4.122307E-09", "4.122307E-09", nullptr},
    {20, 1, 1, " 1.000000E+00", " 4.122307E-09", " 4.122307E-09", nullptr},
    {0, 1, 0, "0E+00", "1E+00", "1E+00", nullptr},
    {0, 0.5, 0, "0E+00", "1E+00", "1E+00", "6.743001E+00"},
    {0, 0.5, 1, " 0.000000E+00", " 1.000000E+00", " 1.000000E+00", " 6.743001E+00"},
    // Below u = 1e-4 the Taylor series (the search's absolute floor of
    // 1e-12 gave 7.000003E-07 there).
    {0.0000001, 0.5, 0, "1E-07", "1E+00", "1E+00", nullptr},
    {0.0000007, 0.5, 0, "7E-07", "1E+00", "1E+00", nullptr},
    // Close to k = 1, cn next to its zeros: the search's tolerance leaves
    // 8.947875E-05 and -3.871397E-05, whose last digits are not sure; the
    // values at a higher precision are the true ones.
    {8.9, 0.9999999, 0, "1E+00", "8.947871E-05", "4.560772E-04", nullptr},
    {100, 0.9999999, 0, "-1E+00", "-3.871396E-05", "4.488861E-04", nullptr},
};

TEST_F(JacobiKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        char sn[RESULT_SIZE] = "", cn[RESULT_SIZE] = "", dn[RESULT_SIZE] = "", period[RESULT_SIZE] = "kept";
        do_jacobi_sn_cn_dn(c.u, c.k, 1, sn, cn, dn, period);
        const std::string where = "u=" + std::to_string(c.u) + " k=" + std::to_string(c.k);
        EXPECT_STREQ(sn, c.sn) << where;
        EXPECT_STREQ(cn, c.cn) << where;
        EXPECT_STREQ(dn, c.dn) << where;
        if (c.period) {
            EXPECT_STREQ(period, c.period) << where;
        }
        if (c.k == 1) {
            EXPECT_STREQ(period, "kept") << where;
        }
    }
}

// The period only where asked for: later rows of a tabulation keep row 0's.
TEST_F(JacobiKernel, PeriodOnlyWhenAsked)
{
    char sn[RESULT_SIZE], cn[RESULT_SIZE], dn[RESULT_SIZE], period[RESULT_SIZE] = "row 0";
    do_jacobi_sn_cn_dn(1, 0.5, 0, sn, cn, dn, period);
    EXPECT_STREQ(period, "row 0");
}

long double rel_error(long double got, long double want) { return std::fabs(got - want) / std::fabs(want); }

// Within 5e-8 relative or 2e-8 absolute, whichever is larger, for every k
// (k = 0.9999999 too): near a zero of sn or cn the search's tolerance
// leaves an absolute error of up to v 1e-8 dn. Below u = 1e-4 the Taylor
// series, within 1e-15 relative.
TEST_F(JacobiKernel, AgreesWithMpmath)
{
    for (const fixture_row &row : read_fixture_rows(REFERENCE_DIR "/jacobi.txt", "v")) {
        const double u = to_double(field(row, 1)), k = to_double(field(row, 2));
        const std::string where = "u=" + field(row, 1) + " k=" + field(row, 2);
        const jacobi_values v = do_jacobi_values(u, k);
        const double got[] = {v.sn, v.cn, v.dn};
        const char *names[] = {"sn", "cn", "dn"};
        for (int i = 0; i < 3; i++) {
            const long double want = to_ext(field(row, 3 + i));
            long double bound = std::max(5e-8L * std::fabs(want), 2e-8L);
            // The Taylor series below u = 1e-4, to the doubles' rounding
            // (k = 1 takes tanh and sech from the exponential).
            if (u < 1e-4 && k < 1)
                bound = 1e-15L * std::fabs(want);
            EXPECT_LE(std::fabs(got[i] - want), bound) << names[i] << " " << where;
        }
        if (k != 1) {
            EXPECT_LE(rel_error(4 * v.K, to_ext(field(row, 6))), 1e-12L) << "period " << where;
        }
    }
}

// The double method's error bounds hold: each value (and K) is within its
// bound of the function at the decimals typed, so that a text its bound
// leaves sure is right. And the values at the higher precision are the true
// ones to the rounding of a double.
TEST_F(JacobiKernel, BoundsAndPreciseValues)
{
    for (const fixture_row &row : read_fixture_rows(REFERENCE_DIR "/jacobi.txt", "b")) {
        const double u = to_double(field(row, 1)), k = to_double(field(row, 2));
        const std::string where = "u=" + field(row, 1) + " k=" + field(row, 2);
        const jacobi_values v = do_jacobi_values(u, k);
        const double got[] = {v.sn, v.cn, v.dn}, bound[] = {v.err_sn, v.err_cn, v.err_dn};
        double precise[3] = {0, 0, 0};
        ASSERT_TRUE(do_jacobi_values_precise(u, k, v, &precise[0], &precise[1], &precise[2])) << where;
        const char *names[] = {"sn", "cn", "dn"};
        for (int i = 0; i < 3; i++) {
            const long double want = to_ext(field(row, 3 + i));
            EXPECT_LE(std::fabs(got[i] - want), bound[i]) << names[i] << " " << where;
            EXPECT_LE(std::fabs(precise[i] - want), 1.2e-16L * std::fabs(want)) << names[i] << " precise " << where;
        }
        const long double period = to_ext(field(row, 6));
        EXPECT_LE(std::fabs(4 * v.K - period), 4 * v.err_K) << "period " << where;
        double K = 0;
        ASSERT_TRUE(do_complete_k_precise(k, &K)) << where;
        EXPECT_LE(std::fabs(4 * K - period), 1.2e-16L * period) << "period precise " << where;
    }
}

// Without the double method's amplitude to start from (Newton's steps from
// v, or where those leave [0, pi] the decimal step search), the values at the
// higher precision are the true ones all the same: every tenth point.
TEST_F(JacobiKernel, PreciseValuesWithoutStartAmplitude)
{
    const std::vector<fixture_row> rows = read_fixture_rows(REFERENCE_DIR "/jacobi.txt", "b");
    for (size_t j = 0; j < rows.size(); j += 10) {
        const fixture_row &row = rows[j];
        const double u = to_double(field(row, 1)), k = to_double(field(row, 2));
        const std::string where = "u=" + field(row, 1) + " k=" + field(row, 2);
        jacobi_values start = do_jacobi_values(u, k);
        start.phi = 0;
        double precise[3] = {0, 0, 0};
        ASSERT_TRUE(do_jacobi_values_precise(u, k, start, &precise[0], &precise[1], &precise[2])) << where;
        for (int i = 0; i < 3; i++) {
            const long double want = to_ext(field(row, 3 + i));
            EXPECT_LE(std::fabs(precise[i] - want), 1.2e-16L * std::fabs(want)) << i << " " << where;
        }
    }
}

// K is kept for the last modulus at each precision: the values at the
// higher precision and the period are the same whatever was computed before
// them (the same modulus, another one, or the same at another precision).
TEST_F(JacobiKernel, PreciseValuesIndependentOfWhatCameBefore)
{
    const struct {
        double u, k;
    } points[] = {{45.493834, 0.9999999}, {9.0987688, 0.9999999}, {77.7, 0.9999999}, {28.783365, 0.99992},
                  {1.570836, 0.0100569}, {45.493834, 0.9999999}};
    auto compute = [](double u, double k, double out[4]) {
        const jacobi_values start = do_jacobi_values(u, k);
        ASSERT_TRUE(do_jacobi_values_precise(u, k, start, &out[0], &out[1], &out[2]));
        ASSERT_TRUE(do_complete_k_precise(k, &out[3]));
    };
    double alone[6][4], in_turn[6][4];
    for (int i = 0; i < 6; i++) {
        // Another modulus first, so that nothing of this one is kept.
        double other[4];
        compute(1, 0.3, other);
        compute(points[i].u, points[i].k, alone[i]);
    }
    for (int i = 5; i >= 0; i--)
        compute(points[i].u, points[i].k, in_turn[i]);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(alone[i][j], in_turn[i][j]) << "u=" << points[i].u << " k=" << points[i].k << " " << j;
}

// Carlson's R_F against its closed forms: R_F(0, 1, 1) = pi/2 and
// R_F(x, x, x) = 1/sqrt(x).
TEST_F(JacobiKernel, CarlsonRf)
{
    EXPECT_NEAR(do_carlson_rf(0, 1, 1), 1.5707963267948966, 2e-16);
    EXPECT_NEAR(do_carlson_rf(4, 4, 4), 0.5, 1e-16);
}

// The output rule at and beyond plus and minus 1.
TEST_F(JacobiKernel, OutputRule)
{
    const struct {
        double s;
        int tabulating;
        const char *text;
    } cases[] = {
        {1, 0, "1E+00"},
        {1.0000009, 0, "1E+00"},
        {1.0000009, 1, " 1.000000E+00"},
        {1.000001, 0, "ERROR"},
        {-1, 0, "-1E+00"},
        {-1.0000009, 1, "-1.000000E+00"},
        {-1.000001, 0, "ERROR"},
        {0, 0, "0E+00"},
        {0, 1, " 0.000000E+00"},
        {-0.5, 0, "-5E-01"},
        {0.25, 1, " 2.500000E-01"},
        {NAN, 0, "ERROR"},
        {NAN, 1, "ERROR"},
    };
    for (const auto &c : cases) {
        bTabulating = c.tabulating;
        char buffer[RESULT_SIZE] = "";
        do_write_jacobi_value(buffer, c.s);
        EXPECT_STREQ(buffer, c.text) << c.s << " tab=" << c.tabulating;
    }
}

// F(phi) grows along the whole search, past pi/2 by 2K - F(pi - phi), up
// to 2K at pi.
TEST_F(JacobiKernel, FAmplitudeGrowsPastTheQuarter)
{
    const double k = 0.9, K = do_carlson_rf(0, (1 - k) * (1 + k), 1);
    double last = 0;
    for (int i = 1; i <= 100; i++) {
        const double F = do_elliptic_f_amplitude(i * 3.141592653589793 / 100, k, K);
        EXPECT_GT(F, last) << i;
        last = F;
    }
    EXPECT_NEAR(last, 2 * K, 1e-14);
}

}  // namespace
