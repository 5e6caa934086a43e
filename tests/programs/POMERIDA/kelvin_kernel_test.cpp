// The Kelvin kernel: the limits at x = 0, the published figures, the forced
// failure of the ker and kei search, and the four functions against mpmath
// (reference/kelvin.txt, series.txt, zeros.txt) within the method's
// accuracy.
#include "kelvin_kernel.h"
#include "kelvin_precise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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

// The texts against mpmath: each printed value within 1e-10 relative of the
// reference beyond the rounding of its seventh digit, the readme's bound,
// in every region: ber and bei below x = 10 (the ascending series) and from
// x = 10 (the integrals), ker and kei by the integral and at an integer
// order below x = 0.01 (the logarithmic series); where a first try is not
// sure of its seven digits, its pair again at a higher precision. And the
// first tries' own errors within the bounds they estimate (with the sums'
// roundings bounded, and measured), which decide where the texts are sure.
const long double kRel = 1e-10L;

// |printed - true| less half a unit of the seventh digit, relative; -1
// where the text is no number.
long double beyond_rounding(const char *text, long double want)
{
    char *end = nullptr;
    const long double printed = std::strtold(text, &end);
    const char *e = std::strchr(text, 'E');
    if (end == text || !e)
        return -1;
    const long double half = 5 * std::pow(10.0L, std::atoi(e + 1) - 7);
    return std::fmax(0.0L, std::fabs(printed - want) - half) / std::fabs(want);
}

void check_near_rel(double got, long double want, long double rel, const std::string &at)
{
    EXPECT_LE(std::fabs(got - want), rel * std::fabs(want)) << at << " got " << got << " want " << (double)want;
}

// Checks the four texts of (v, x) against want (ker and kei skipped where
// want_ker_kei is false) and the first tries against their bounds.
void check_row(const fixture_row &row, bool want_ker_kei)
{
    const double v = to_double(field(row, 0)), x = to_double(field(row, 1));
    const std::string at = "v=" + field(row, 0) + " x=" + field(row, 1);
    char texts[4][RESULT_SIZE] = {};
    do_calc_kelvin(v, x, texts[0], texts[1], texts[2], texts[3]);
    static const char *const names[4] = {"ber", "bei", "ker", "kei"};
    for (int k = 0; k < (want_ker_kei ? 4 : 2); k++) {
        const long double want = to_ext(field(row, 2 + k));
        const long double e = beyond_rounding(texts[k], want);
        EXPECT_TRUE(e >= 0 && e <= kRel) << at << " " << names[k] << " shows " << texts[k] << " want "
                                         << (double)want;
    }
    // The first tries with their sums' roundings bounded and measured.
    for (bool measured : {false, true}) {
        const kelvin_first_tries f = do_kelvin_first_tries(v, x, measured);
        const double first[4] = {f.values.ber, f.values.bei, f.values.ker, f.values.kei};
        const long double bound[4] = {f.err_ber_bei, f.err_ber_bei, f.err_ker_kei, f.err_ker_kei};
        for (int k = 0; k < (want_ker_kei ? 4 : 2); k++) {
            const long double want = to_ext(field(row, 2 + k));
            if (bound[k] >= 0) {
                EXPECT_LE(std::fabs(first[k] - want), bound[k])
                    << at << " " << names[k] << " first try " << first[k] << (measured ? " measured" : "");
            }
        }
    }
}

TEST(KelvinValues, AgainstMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/kelvin.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows)
        check_row(row, true);
}

// The series regions at random points (reference/series.txt): ber and bei
// below x = 10, and ker and kei of an integer order below x = 0.01.
TEST(KelvinValues, SeriesAgainstMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/series.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows)
        check_row(row, field(row, 4) != "-");
}

// Next to zeros of each function (the decimals nearest to a zero and one
// unit of the last place on either side, where the pair's modulus is up to
// 1e8 times the value) and ber and bei of non-integer orders from x = 10
// (reference/zeros.txt), where the first tries alone miss the readme's
// bound by far.
TEST(KelvinValues, NextToZerosAgainstMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/zeros.txt");
    ASSERT_FALSE(rows.empty());
    for (const auto &row : rows)
        check_row(row, true);
}

// The higher-precision routes alone, at every point of the three fixtures:
// ber and bei by the ascending series, ker and kei by the ascending series
// of K_v (an integer order's with logarithmic terms, a non-integer order's
// from I_-v and I_v, also next to an integer), whichever value the
// precision is raised for. At the decimals of zeros.txt each is the
// reference rounded to a double; kelvin.txt and series.txt hold the values
// at the doubles the program reads, which differ from those at the
// decimals by up to some 1e-14 (x d/dx and v d/dv of 2^-53).
TEST(KelvinPrecise, AgainstMpmath)
{
    const struct {
        const char *name;
        long double rel;
    } fixtures[] = {{"/zeros.txt", 2.5e-16L}, {"/kelvin.txt", 5e-14L}, {"/series.txt", 5e-14L}};
    for (const auto &fixture : fixtures) {
        const char *name = fixture.name;
        const long double kPrecise = fixture.rel;
        const auto rows = read_fixture_rows(std::string(REFERENCE_DIR) + name);
        ASSERT_FALSE(rows.empty());
        for (const auto &row : rows) {
            const double v = to_double(field(row, 0)), x = to_double(field(row, 1));
            const std::string at = std::string(name) + " v=" + field(row, 0) + " x=" + field(row, 1);
            double ber = 0, bei = 0;
            ASSERT_TRUE(do_kelvin_ber_bei_precise(v, x, true, false, ber, bei)) << at;
            const long double want_ber = to_ext(field(row, 2)), want_bei = to_ext(field(row, 3));
            check_near_rel(ber, want_ber, kPrecise, at + " ber");
            ASSERT_TRUE(do_kelvin_ber_bei_precise(v, x, false, true, ber, bei)) << at;
            check_near_rel(bei, want_bei, kPrecise, at + " bei");
            if (field(row, 4) == "-")
                continue;
            double ker = 0, kei = 0;
            const long double want_ker = to_ext(field(row, 4)), want_kei = to_ext(field(row, 5));
            ASSERT_TRUE(do_kelvin_ker_kei_precise(v, x, true, false, ker, kei)) << at;
            check_near_rel(ker, want_ker, kPrecise, at + " ker");
            ASSERT_TRUE(do_kelvin_ker_kei_precise(v, x, false, true, ker, kei)) << at;
            check_near_rel(kei, want_kei, kPrecise, at + " kei");
        }
    }
}

}  // namespace
