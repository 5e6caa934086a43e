// The Hurwitz zeta kernel against mpmath (reference/hurwitz.txt) and against
// the exact texts the calculator shows.
#include "hurwitz_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "fixture_rows.h"
#include "hurwitz_precise.h"
#include "kernel_fixture.h"
#include "tab_points.h"

namespace {

class HurwitzTest : public KernelTextTest {
  protected:
    static std::string run(double x, double a, int mode, int tab = 0)
    {
        return shown(tab, [&] { do_calc_hurwitz(x, a, mode); });
    }
};

// Both sums within 1e-11 relative of mpmath at the decimals typed (the tail
// stops at 1e-12 of the sum), and the texts digit for digit where the value
// is not next to a rounding boundary.
TEST_F(HurwitzTest, MatchesMpmath)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/hurwitz.txt");
    ASSERT_GT(rows.size(), 300u);
    for (const fixture_row &r : rows) {
        const int mode = std::stoi(field(r, 0));
        const double x = to_double(field(r, 1)), a = to_double(field(r, 2));
        const long double ref = to_ext(field(r, 3));
        SCOPED_TRACE("mode " + field(r, 0) + " x=" + field(r, 1) + " a=" + field(r, 2));
        if (x != 0) {
            const hurwitz_point p = do_hurwitz_point(x, a);
            const zeta_sum z = mode ? do_hurwitz_zeta_deriv(p) : do_hurwitz_zeta_typed(p);
            ASSERT_TRUE(z.bConverged);
            EXPECT_NEAR((double)(z.value / ref - 1), 0.0, 1e-11);
        }
        if (field(r, 4) != "-") {
            EXPECT_EQ(run(x, a, mode), field(r, 4));
        }
    }
}

struct TextCase {
    double x, a;
    int mode;
    const char *plain;
    const char *tabulating;
};

// The closed forms at x = 0 and the pole at x = 1, in both forms.
const TextCase kTexts[] = {
    {0, 0.5, 0, "0E+00", " 0.000000E+00"},
    {0, 1, 0, "-5E-01", "-5.000000E-01"},
    {0, 2, 0, "-1.5E+00", "-1.500000E+00"},
    {0, 0.25, 0, "2.5E-01", " 2.500000E-01"},
    {1, 1, 0, "infinity", " infinity"},
    {1, 7.5, 0, "infinity", " infinity"},
    {1, 1, 1, "-infinity", "-infinity"},
    {1, 0.5, 1, "-infinity", "-infinity"},
    // ln Gamma taken as exactly 0 at a = 1 and a = 2: -ln(2 pi)/2 alone.
    {0, 1, 1, "-9.189385E-01", "-9.189385E-01"},
    {0, 2, 1, "-9.189385E-01", "-9.189385E-01"},
    {0, 0.5, 1, "-3.465736E-01", "-3.465736E-01"},
    {2, 1, 0, "1.644934E+00", " 1.644934E+00"},
};

TEST_F(HurwitzTest, ExactTexts)
{
    for (const TextCase &c : kTexts) {
        SCOPED_TRACE("x=" + std::to_string(c.x) + " a=" + std::to_string(c.a) + " mode " +
                     std::to_string(c.mode));
        EXPECT_EQ(run(c.x, c.a, c.mode, 0), c.plain);
        EXPECT_EQ(run(c.x, c.a, c.mode, 1), c.tabulating);
    }
}

TEST_F(HurwitzTest, NotConvergedShowsItsWord)
{
    do_write_hurwitz_result(1.5L, 0);
    EXPECT_STREQ(szResult, "NOT CONVERGED");
    bTabulating = 1;
    do_write_hurwitz_result(0.0L, 0);
    EXPECT_STREQ(szResult, "NOT CONVERGED");
}

// Z(100, 10) is 10^-100 (1 + 11^-100 10^100 + ...): the tail's first test
// already stops it.
TEST_F(HurwitzTest, TailStopsAtOnceForLargeX)
{
    EXPECT_EQ(run(100, 10, 0), "1.000073E-100");
    EXPECT_EQ(run(100, 10, 1), "-2.302759E-100");
}

// Next to the zero of Z for small x and a near 1/2 the sum is a small
// difference of the direct terms and the tail's integral term N^(1-x)/(x - 1)
// (each about 32), so x - 1 is formed in 80 bits: reference/hurwitz_zero.txt,
// random typed inputs with x = 0.000000k and a within 0.000001 of 1/2
// ("near", |Z| >= 1e-8), within 1e-9 relative of mpmath (measured: about
// 1e-17 absolute, 8.4e-10 relative at Z(0.0000009, 0.4999997) = -1.2e-8;
// with x - 1 in double up to 8e-8) and its texts; the grid just outside (x 0.00001 to 0.0001, a
// 0.49 to 0.51) prints mpmath's texts as before, within 1e-11.
TEST_F(HurwitzTest, NextToTheZeroOfZ)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/hurwitz_zero.txt");
    ASSERT_GE(rows.size(), 80u);
    for (const fixture_row &r : rows) {
        SCOPED_TRACE(field(r, 0) + " x=" + field(r, 1) + " a=" + field(r, 2));
        const double x = to_double(field(r, 1)), a = to_double(field(r, 2));
        const zeta_sum z = do_hurwitz_zeta_typed(do_hurwitz_point(x, a));
        ASSERT_TRUE(z.bConverged);
        const double tol = field(r, 0) == "near" ? 1e-9 : 1e-11;
        EXPECT_NEAR((double)(z.value / to_ext(field(r, 3)) - 1), 0.0, tol);
        EXPECT_EQ(run(x, a, 0), field(r, 4));
    }
}

// Next to the pole, against mpmath at the decimals typed
// (reference/near1.txt, written by gen_near1.py: along a = 1 - x, random
// points with |x - 1| from 1e-7 to 1/2, and next to the zeros of Z and dZ/dx
// for x < 1): within the readme's 1e-12 relative, or next to a zero 2e-17 of
// the size of the sum's largest pieces (the scale). Prints the worst of each
// (measured 1e-12, the tail's tolerance, and 1.2e-17).
TEST_F(HurwitzTest, NextToThePole)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/near1.txt");
    ASSERT_GE(rows.size(), 4000u);
    double worst_rel[2] = {0, 0}, worst_abs[2] = {0, 0};
    std::string at_rel[2], at_abs[2];
    for (const fixture_row &r : rows) {
        const int mode = std::stoi(field(r, 0));
        const std::string where = field(r, 1) + " " + field(r, 2);
        SCOPED_TRACE("mode " + field(r, 0) + " x=" + field(r, 1) + " a=" + field(r, 2));
        const hurwitz_point p = do_hurwitz_point(to_double(field(r, 1)), to_double(field(r, 2)));
        const zeta_sum z = mode ? do_hurwitz_zeta_deriv(p) : do_hurwitz_zeta_typed(p);
        ASSERT_TRUE(z.bConverged);
        const long double ref = to_ext(field(r, 3)), scale = to_ext(field(r, 4));
        const double rel = (double)std::fabs(z.value / ref - 1);
        const double abs = (double)(std::fabs(z.value - ref) / scale);
        if (std::fabs(ref) >= scale / 1000 && rel > worst_rel[mode]) {
            worst_rel[mode] = rel;
            at_rel[mode] = where;
        }
        if (rel > 1e-12 && abs > worst_abs[mode]) {
            worst_abs[mode] = abs;
            at_abs[mode] = where;
        }
        EXPECT_TRUE(rel <= 1e-12 || abs <= 2e-17) << rel << " relative, " << abs << " of the scale";
    }
    for (int mode = 0; mode < 2; mode++)
        std::printf("%s: worst %.3g relative at %s where the pieces cancel by less than 1000; "
                    "beyond 1e-12 relative, worst %.3g of the scale at %s\n",
                    mode ? "dZ/dx" : "Z", worst_rel[mode], at_rel[mode].c_str(), worst_abs[mode],
                    at_abs[mode].c_str());
}

// Next to the zeros of dZ/dx on each of their three curves (below 1 for
// a < 0.3553084 and for a > 3.2333694, above 1 for every a < 1), against
// mpmath at the decimals typed (reference/dz_zeros_points.txt, written by
// gen_dz_zeros.py): within the readme's 1e-12 relative, or a share of the
// size of the sum's largest pieces (the scale: the first term, the pole's
// and the direct terms): 2e-17 below 1, 3e-17 above 1 where the first term
// cancels the direct terms, next to a = 1 too (a up to 0.9999999, x to ten
// and twelve places), where the first term takes ln a from the exact a - 1
// (ln a of a rounded to 80 bits was off by 2.7e-13 of itself at
// a = 0.9999999, 1.2e-14 of the scale). Prints the worst of each.
TEST_F(HurwitzTest, NextToTheZerosOfTheDerivative)
{
    const auto rows = read_fixture_rows(REFERENCE_DIR "/dz_zeros_points.txt");
    ASSERT_GE(rows.size(), 2000u);
    const char *const groups[3] = {"below 1", "above 1, a <= 0.9999", "above 1, a > 0.9999"};
    const double bounds[3] = {2e-17, 3e-17, 3e-17};
    double worst_rel = 0, worst_abs[3] = {0, 0, 0};
    std::string at_rel, at_abs[3];
    for (const fixture_row &r : rows) {
        const std::string where = field(r, 0) + " " + field(r, 1);
        SCOPED_TRACE("x=" + field(r, 0) + " a=" + field(r, 1));
        const double x = to_double(field(r, 0)), a = to_double(field(r, 1));
        const int group = x < 1 ? 0 : a <= 0.9999 ? 1 : 2;
        const zeta_sum z = do_hurwitz_zeta_deriv(do_hurwitz_point(x, a));
        ASSERT_TRUE(z.bConverged);
        const long double ref = to_ext(field(r, 2)), scale = to_ext(field(r, 3));
        const double rel = (double)std::fabs(z.value / ref - 1);
        const double abs = (double)(std::fabs(z.value - ref) / scale);
        if (std::fabs(ref) >= scale / 1000 && rel > worst_rel) {
            worst_rel = rel;
            at_rel = where;
        }
        if (rel > 1e-12 && abs > worst_abs[group]) {
            worst_abs[group] = abs;
            at_abs[group] = where;
        }
        EXPECT_TRUE(rel <= 1e-12 || abs <= bounds[group]) << rel << " relative, " << abs << " of the scale";
    }
    std::printf("dZ/dx next to its zeros: worst %.3g relative at %s where the pieces cancel by less than "
                "1000\n",
                worst_rel, at_rel.c_str());
    for (int g = 0; g < 3; g++)
        std::printf("  %s: beyond 1e-12 relative, worst %.3g of the scale at %s\n", groups[g], worst_abs[g],
                    at_abs[g].c_str());
}

// The sums at the higher working precision, where the kernel takes them next
// to the zeros, against mpmath at the decimals typed: every point next to
// the pole (reference/near1.txt: along a = 1 - x, random, next to the zeros
// of Z and dZ/dx below 1) and next to the zeros of dZ/dx on all three
// curves (reference/dz_zeros_points.txt, x to ten and twelve places next to
// a = 1 too), within 1e-18 relative: the sums keep 2^-67 of the value and
// the result is rounded once to 80 bits. Prints the worst.
TEST_F(HurwitzTest, HigherPrecisionNextToTheZeros)
{
    double worst = 0;
    std::string at;
    auto check = [&](int mode, const std::string &tx, const std::string &ta, const std::string &value) {
        SCOPED_TRACE("mode " + std::to_string(mode) + " x=" + tx + " a=" + ta);
        const double x = to_double(tx), a = to_double(ta);
        long double v = 0;
        ASSERT_TRUE(mode ? do_hurwitz_zeta_deriv_precise(x, a, &v) : do_hurwitz_zeta_precise(x, a, &v));
        const double rel = (double)std::fabs(v / to_ext(value) - 1);
        if (rel > worst) {
            worst = rel;
            at = std::to_string(mode) + " " + tx + " " + ta;
        }
        EXPECT_LE(rel, 1e-18);
    };
    const auto near1 = read_fixture_rows(REFERENCE_DIR "/near1.txt");
    ASSERT_GE(near1.size(), 4000u);
    for (const fixture_row &r : near1)
        check(std::stoi(field(r, 0)), field(r, 1), field(r, 2), field(r, 3));
    const auto zeros = read_fixture_rows(REFERENCE_DIR "/dz_zeros_points.txt");
    ASSERT_GE(zeros.size(), 2000u);
    for (const fixture_row &r : zeros)
        check(1, field(r, 0), field(r, 1), field(r, 2));
    std::printf("at the higher precision: worst %.3g relative at (mode x a) %s\n", worst, at.c_str());
}

// The tabulation's points are the exact decimals of the typed limits: 0.1
// to 1.9 in 50 divisions puts point 25 at exactly 1 (the shell's sum gives
// 1 - 1.1e-16) and 0.999999 to 1.000001 in 20 puts point 9 at 0.9999999
// (1.3e-15 off); limits that stand for no decimal take the shell's point,
// moved to 1 within 5e-12 of it; a point 1e-10 off 1 stays.
TEST_F(HurwitzTest, TabulationPointNextToThePole)
{
    EXPECT_EQ(do_hurwitz_tab_point(25, 50, 0.1, 1.9), 1.0);
    EXPECT_EQ(do_hurwitz_tab_point(24, 50, 0.1, 1.9), 0.964);
    EXPECT_EQ(do_hurwitz_tab_point(9, 20, 0.999999, 1.000001), 0.9999999);
    EXPECT_EQ(do_hurwitz_tab_point(25, 50, std::nextafter(0.1, 0.0), 1.9), 1.0);
    EXPECT_EQ(do_hurwitz_tab_point(1, 1, 1 + 1e-10, 1 + 1e-10), 1 + 1e-10);
    EXPECT_EQ(do_hurwitz_tab_point(0, 10, 0.05, 10), 0.05);
    EXPECT_EQ(run(do_hurwitz_tab_point(25, 50, 0.1, 1.9), 1, 0, 1), " infinity");
    EXPECT_EQ(run(do_hurwitz_tab_point(25, 50, 0.1, 1.9), 1, 1, 1), "-infinity");
}

}  // namespace
