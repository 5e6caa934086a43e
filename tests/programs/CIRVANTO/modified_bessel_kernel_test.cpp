// The I and K kernels: the limits at x = 0, the published figures, the
// method switch at x = 11, the failures, and both methods against mpmath
// (reference/modified_bessel.txt) within their accuracy.
#include "modified_bessel_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"
#include "k_integral_before.h"
#include "kernel_fixture.h"
#include "modified_bessel_precise.h"
#include "order_references.h"

namespace {

using ModifiedBesselKernel = KernelTextTest;

struct TextCase {
    int k_mode, recursion;
    double v, x;
    int tabulating;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 1, 0, 0, 0, "1E+00"},
    {0, 0, 0, 0, 1, " 1.000000E+00"},
    {0, 1, 2.5, 0, 0, "0E+00"},
    {0, 1, 2.5, 0, 1, " 0.000000E+00"},
    {0, 1, -3, 0, 0, "0E+00"},
    {0, 1, -0.5, 0, 0, "+infinity"},
    {0, 0, -1.5, 0, 1, "-infinity"},
    {0, 1, -2.5, 0, 0, "+infinity"},
    {1, 1, 0, 0, 0, "+infinity"},
    {1, 0, -7.3, 0, 1, "+infinity"},
    // The published figures.
    {0, 1, 0, 1, 0, "1.266066E+00"},
    {0, 0, 0, 1, 0, "1.266066E+00"},
    {1, 1, 0, 1, 0, "4.210244E-01"},
    {1, 0, 0, 1, 0, "4.210244E-01"},
    {0, 1, 0.5, 1, 0, "9.376749E-01"},
    {0, 0, 0.5, 1, 0, "9.376749E-01"},
    {1, 1, 0, 12, 0, "2.200825E-06"},
    {1, 1, 0, 12, 1, " 2.200825E-06"},
    // I of a negative non-integer order from x = 11: I_|v| plus the K term.
    {0, 1, -99.5, 20, 0, "-3.434343E+54"},
    {0, 1, -30.5, 20, 0, "2.396677E-01"},
    {0, 1, -99.5, 50, 0, "-5.086745E+12"},
    {0, 1, -99.5, 100, 0, "7.214561E+21"},
    {0, 1, -50.5, 100, 0, "3.782732E+36"},
    {0, 1, -99.5, 20, 1, "-3.434343E+54"},
};

TEST_F(ModifiedBesselKernel, Texts)
{
    for (const auto &c : kTexts) {
        bTabulating = c.tabulating;
        std::memset(szResult, 0, sizeof szResult);
        int status = 0;
        do_calc_modified_bessel(c.v, c.x, c.k_mode, c.recursion, &status);
        EXPECT_STREQ(szResult, c.text) << (c.k_mode ? "K_" : "I_") << c.v << "(" << c.x << ") "
                                       << (c.recursion ? "recursion" : "integrals");
    }
}

// By recursion: the asymptotic series of K from x = 11 even for an integer
// order; below it the integer route and the reflection formula, and for I
// of a negative non-integer order the recurrence, each again at a higher
// working precision where its own estimate asks for it: K_3(10.99) (the
// K_0 and K_1 series cancel), K_2.5(10.99) and K_0.3(10.99) (I_v is 1e9
// times I_-v - I_v), K_2.01(10.99) and K_50.5(10.99) (the recurrence
// towards -v magnifies its start errors by about e^(2x)), I next to a zero
// (I_-19.99999(10.772172)) and from x = 11 where its two terms cancel
// (I_-35.00061(21.695359)); where the 80-bit value holds its digits it is
// the result.
TEST(ModifiedBesselRecursion, MethodSwitch)
{
    int status = 0;
    auto by_recursion = [&](double v, double x, int k_mode) {
        return do_modified_bessel_by_recursion(v, x, k_mode, &status);
    };
    EXPECT_EQ(by_recursion(0, 11, 1), do_bessel_k_asymptotic(0, 11, &status));
    EXPECT_EQ(by_recursion(3, 11, 1), do_bessel_k_asymptotic(3, 11, &status));
    EXPECT_EQ(by_recursion(2.5, 11, 1), do_bessel_k_asymptotic(2.5, 11, &status));
    EXPECT_EQ(by_recursion(-3, 2, 1), do_bessel_k_integer(3, 2));
    EXPECT_EQ(by_recursion(-50.5, 3, 1), do_bessel_k_nonint(50.5, 3));
    EXPECT_EQ(by_recursion(2.05, 1, 1), do_bessel_k_nonint(2.05, 1));
    EXPECT_EQ(by_recursion(-2.5, 1, 0), do_bessel_i_negative(-2.5, 1));
    EXPECT_EQ(by_recursion(-99.5, 20, 0),
              do_bessel_i_miller(99.5, 20) + (long double)0.6366197723675814 * -1 * do_bessel_k_asymptotic(99.5, 20, &status));

    long double precise = 0;
    ASSERT_TRUE(do_bessel_k_integer_precise(3, 10.99, &precise));
    EXPECT_EQ(by_recursion(-3, 10.99, 1), precise);
    for (double v : {2.5, 0.3, 2.01, 50.5}) {
        ASSERT_TRUE(do_bessel_k_nonint_precise(v, 10.99, &precise)) << v;
        EXPECT_EQ(by_recursion(v, 10.99, 1), precise) << v;
        EXPECT_NE(precise, do_bessel_k_nonint(v, 10.99)) << v;
    }
    for (const auto &[v, x] : {std::pair{-19.99999, 10.772172}, std::pair{-35.00061, 21.695359}}) {
        ASSERT_TRUE(do_bessel_i_negative_precise(v, x, &precise)) << v;
        EXPECT_EQ(by_recursion(v, x, 0), precise) << v;
    }
    EXPECT_EQ(status, 0);
}

// Order 0.5: both series end at k = 2, where their terms are exactly 0, and
// K_0.5(x) = sqrt(pi / (2x)) e^-x.
TEST(ModifiedBesselRecursion, HalfOrderAsymptoticIsClosedForm)
{
    for (double x : {11.0, 20.0, 57.3, 100.0}) {
        int status = 0;
        const long double k = do_bessel_k_asymptotic(0.5, x, &status);
        const long double exact = std::sqrt(3.14159265358979323846L / (2 * x)) * std::exp(-(long double)x);
        EXPECT_NEAR((double)(k / exact), 1.0, 1e-14) << x;
        EXPECT_EQ(status, 0);
    }
}

// "ERROR" lies out of reach within the limits; forced here: a search whose
// exponent falls below -4000, and a series that does not converge (x far
// below 11).
TEST_F(ModifiedBesselKernel, Errors)
{
    EXPECT_EQ(do_bessel_t_limit_cosh(50000, 1), -1);
    int status = 0;
    EXPECT_EQ(do_bessel_k_integral(50000, 1, &status), 0);
    EXPECT_EQ(status, MODIFIED_BESSEL_ERROR);
    status = 0;
    do_calc_modified_bessel(50000, 1, 1, 0, &status);
    EXPECT_STREQ(szResult, "ERROR");
    // The K term of a negative non-integer I fails the same way.
    status = 0;
    do_calc_modified_bessel(-50000.5, 1, 0, 0, &status);
    EXPECT_STREQ(szResult, "ERROR");

    status = 0;
    EXPECT_EQ(do_bessel_k_asymptotic(0.3, 1, &status), 0);
    EXPECT_EQ(status, MODIFIED_BESSEL_ERROR);
}

// The K integral's sums end where no later point can change them, and its
// cosh comes from a table of exponentials: against the sum of every point
// with three exponentials each, within 1e-15 (2e-16 seen over 400 random
// points), at small and large x, orders 0 to 100, both halves long.
TEST(ModifiedBesselIntegrals, KIntegralAsEveryPointSummed)
{
    const std::pair<double, double> cases[] = {{0, 1e-8},   {7, 1e-8}, {0, 0.5},  {7, 0.5},    {7, 10.99},
                                               {0.3, 50},   {7, 50},   {7, 100},  {99.5, 1},   {99.5, 100},
                                               {28.996, 6e-7}, {100, 0.001}, {45.7, 20}};
    for (const auto &[v, x] : cases) {
        int status = 0, before_status = 0;
        const long double now = do_bessel_k_integral(v, x, &status);
        const long double before = k_integral_before(v, x, &before_status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(before_status, 0);
        EXPECT_LE(std::fabs(now - before), 1e-15L * before) << "K_" << v << "(" << x << ")";
    }
}

std::vector<order_reference> references() { return read_order_references(REFERENCE_DIR "/modified_bessel.txt", "K"); }

// By recursion: a relative 1e-12; from x = 11, where K comes from the
// asymptotic series cut at terms of 1e-10, 1e-10. Where the 80-bit
// recurrences and series cancel (K of an integer order from about x = 7,
// K by the reflection formula and I of a negative non-integer order, most
// of all just below x = 11 and next to its zeros) the kernel computes again
// at a higher working precision where its estimate passes 2.5e-11: K
// below x = 11 within 2.5e-11, I within 1e-12 as elsewhere, each relative
// to the value itself, also next to a zero of I.
TEST(ModifiedBesselRecursion, AgainstMpmath)
{
    const auto refs = references();
    ASSERT_FALSE(refs.empty());
    for (const auto &r : refs) {
        int status = 0;
        const long double got = do_modified_bessel_by_recursion(r.v, r.x, r.second_kind, &status);
        EXPECT_EQ(status, 0);
        const bool negative_i = !r.second_kind && r.v < 0 && !integer(r.v);
        const bool asymptotic = r.x >= 11 && (r.second_kind || negative_i);
        long double rel = asymptotic ? 1e-10L : 1e-12L;
        if (r.x < 11 && r.second_kind)
            rel = 2.5e-11L;
        EXPECT_LE(std::fabs(got - r.value), rel * std::fabs(r.value))
            << (r.second_kind ? "K_" : "I_") << r.v << "(" << r.x << ") got " << (double)got << " want "
            << (double)r.value;
    }
}

// By integrals: K within 1e-13 relative (4.2e-15 at worst, K_99.5(100);
// each half's trapezoid sum less its error at t = 0, without which the
// halves' different steps left 1.1e-9 at K_-0.7(0.5)), I within 1e-6 for
// every order, measured for a negative non-integer order
// against the size of its two terms. The orders 0 < |v| < 1/2 come from
// |v| + 1 and |v| + 2, whose integrands are smooth at th = 0 (worst seen
// 2.5e-10); the orders just above 1/2 keep an endpoint slope (4e-8 at
// I_0.51 and tiny x, 1.7e-8 at I_0.5(1)).
TEST(ModifiedBesselIntegrals, AgainstMpmath)
{
    for (const auto &r : references()) {
        int status = 0;
        const long double got = do_modified_bessel_by_integrals(r.v, r.x, r.second_kind, &status);
        EXPECT_EQ(status, 0);
        long double size = std::fabs(r.value);
        if (!r.second_kind && r.v < 0 && !integer(r.v)) {
            int st = 0;
            size = std::fabs(do_bessel_i_miller(-r.v, r.x)) +
                   std::fabs(do_modified_bessel_by_recursion(-r.v, r.x, 1, &st));
        }
        const long double rel = r.second_kind ? 1e-13L : 1e-6L;
        EXPECT_LE(std::fabs(got - r.value), rel * size)
            << (r.second_kind ? "K_" : "I_") << r.v << "(" << r.x << ") got " << (double)got << " want "
            << (double)r.value;
    }
}

}  // namespace
