// The hypergeometric kernels: the method's figures, the mended stops, the
// Gauss mode's closed forms and fallbacks, and Kummer's function against
// mpmath (reference/hyp1f1.txt).
#include "hypergeometric_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "fixture_rows.h"
#include "format.h"
#include "hyp2f1.h"
#include "hypergeometric_precise.h"
#include "kernel_fixture.h"

namespace {

using HypergeometricText = KernelTextTest;

struct TextCase {
    int gauss;
    double x, a, b, c;
    const char *text;
};

const TextCase kTexts[] = {
    {0, 1, 1, 0, 1, "2.718282E+00"},
    {0, 0.5, 1, 0, 2, "1.297443E+00"},
    {0, 10, 0.5, 0, 1.5, "1.16823E+03"},
    {0, 100, 1, 0, 1.5, "2.382282E+42"},
    {0, 100, -10, 0, 0.5, "5.449641E+13"},
    {1, -0.5, 1, 1, 2, "8.109302E-01"},
    {1, -2, -2, 1, 2, "4.333333E+00"},
    // Sums that no longer stop on a term ratio of 1.
    {0, 0.5, 1, 0, 0.5, "2.410686E+00"},
    {0, 2, 1, 0, 2, "3.194528E+00"},
    {0, 0.3, 5, 0, 1.5, "2.44262E+00"},
    {0, -5, 1, 0, 2, "1.986524E-01"},
    {0, 10, 1, 0, 2, "2.202547E+03"},
    {0, -10, 2, 0, 3, "1.999001E-02"},
    {0, 2, -3, 0, 1, "-3.333333E-01"},
    {0, -3, 3, 0, 1, "-2.489353E-02"},
    {1, 0.25, 2, 2, 1, "2.962963E+00"},
    {1, 0.5, 1, 1, 0.5, "3.570796E+00"},
    // The Gauss mode for x <= -1.
    {1, -2, 1, 1, 2, "5.493061E-01"},
    {1, -100, -10, -1, 1, "-9.99E+02"},
    {1, -0.9, 10, 10, 0.5, "-1.19012E-03"},
    // Above 1 a sum that does not end has no real value, however small its
    // imaginary part (2.28e-28 at the third: a = -1.00003).
    {1, 1.5, 1, 1, 2, "NOT CONVERGED"},
    {1, 3, 0.5, 2, 1, "NOT CONVERGED"},
    {1, 1.0796427, -1.00003, -4.9, 9.4033, "NOT CONVERGED"},
    {1, 1.0796427, -1, -4.9, 9.4033, "1.562595E+00"},
    // Closed forms at x = 1 with a = c = 1, and no real power.
    {1, 1, 1, 2, 1, "+infinity"},
    {1, 1, 1, 0, 1, "1E+00"},
    {1, 1, 1, -1.5, 1, "0E+00"},
    {1, 3, 1, 0.5, 1, "ERROR"},
};

TEST_F(HypergeometricText, ShowsTheMethodsTexts)
{
    for (const TextCase &c : kTexts) {
        do_calc_hypergeometric(c.x, c.a, c.b, c.c, c.gauss);
        EXPECT_STREQ(szResult, c.text) << (c.gauss ? "2F1" : "1F1") << " x = " << c.x << ", a = " << c.a
                                       << ", b = " << c.b << ", c = " << c.c;
    }
}

TEST_F(HypergeometricText, EachCalculationStartsWithoutError)
{
    do_calc_hypergeometric(1.5, 1, 1, 2, 1);
    ASSERT_STREQ(szResult, "NOT CONVERGED");
    do_calc_hypergeometric(0.5, 1, 0, 2, 0);
    EXPECT_STREQ(szResult, "1.297443E+00");
    EXPECT_EQ(iCalcError, 0);
}

TEST(Hyp1f1Reference, AgreesWithMpmath)
{
    auto rows = read_fixture_rows(REFERENCE_DIR "/hyp1f1.txt");
    ASSERT_FALSE(rows.empty());
    for (const fixture_row &row : rows) {
        double x = to_double(field(row, 1)), a = to_double(field(row, 2)), c = to_double(field(row, 3));
        long double want = to_ext(field(row, 4));
        iCalcError = 0;
        long double got = do_hyp1f1(x, a, c);
        std::string tag = "x = " + field(row, 1) + ", a = " + field(row, 2) + ", c = " + field(row, 3);
        ASSERT_EQ(iCalcError, 0) << tag;
        if (std::fabs(want) > 1e-4) {
            EXPECT_LE(std::fabs(got - want), 1e-6 * std::fabs(want))
                << tag << ": got " << (double)got << ", want " << (double)want;
        }
    }
}

// c - a, c - b and c - a - b of the decimals: integers exactly where the
// doubles' differences are not; without texts (or for a text that is not a
// decimal) the shortest decimal of each double; the doubles' own
// differences where a double has no decimal of at most nine places.
TEST(TypedDecimal, DifferencesAreThoseOfTheDecimals)
{
    hyp2f1_differences d = do_typed_differences(4.77, 0, 1.77, "4.77", "0", "1.77");
    EXPECT_EQ(d.exact, 1);
    EXPECT_EQ(d.ca, -3.0L);
    EXPECT_NE((long double)1.77 - 4.77, -3.0L);  // what the doubles give
    d = do_typed_differences(0.3, 0.7, 1, nullptr, nullptr, nullptr);
    EXPECT_EQ(d.exact, 1);
    EXPECT_EQ(d.cab, 0.0L);
    EXPECT_EQ(d.ba, 0.4L);
    d = do_typed_differences(-2.999999, 1.000001, -1.999998, "-2.999999", "1.000001", "-1.999998");
    EXPECT_EQ(d.cab, 0.0L);
    d = do_typed_differences(0.5, 0.25, 2, "5e-1", "0.25", "2");
    EXPECT_EQ(d.exact, 1);
    EXPECT_EQ(d.ca, 1.5L);
    const double not_decimal = 0.1 + 0.2;  // 0.30000000000000004
    d = do_typed_differences(not_decimal, 0.25, 2, nullptr, "0.25", "2");
    EXPECT_EQ(d.exact, 0);
    EXPECT_EQ(d.ca, (long double)2 - not_decimal);
}

// The function at the decimals typed, where the binary numbers' function
// has a tail: the examples of the wrong results before (mpmath at the
// decimals).
struct typed_case {
    int gauss;
    double x;
    const char *a, *b, *c;
    const char *text;
};

// The Calculation at the texts typed shows the case's text.
void expect_typed(const typed_case &c)
{
    SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
    const double a = std::strtod(c.a, nullptr), b = std::strtod(c.b, nullptr), cc = std::strtod(c.c, nullptr);
    do_calc_hypergeometric_typed(c.x, a, b, cc, c.gauss, c.a, c.b, c.c);
    EXPECT_STREQ(szResult, c.text);
}

TEST_F(HypergeometricText, ParametersAreTheDecimalsTyped)
{
    static const typed_case cases[] = {
        {0, -87.76333, "4.77", "0", "1.77", "-2.455318E-34"},
        {0, -97.25, "-1.999999", "0", "-4.999999", "9.780368E-39"},
        {0, -71.55, "0.9", "0", "-1.1", "3.938021E-27"},
        {0, 5.8136154, "-3.5", "0", "9.9", "-2.39045E-05"},
        {1, 0.9999992, "-10", "1.000001", "-2.999999", "-2.202007E-28"},
        {1, 0.9999926, "8.3", "-5", "7.3", "-2.053838E-21"},
        {1, 1, "0.3", "0.7", "1", "NOT CONVERGED"},
        {1, 1, "5", "-0.56", "4.44", "NOT CONVERGED"},
        {1, 1, "4.001", "-7.000001", "-0.999", "0E+00"},
        {1, 1, "-0.9", "-1.5", "-1.9", "0E+00"},
        {1, -70, "-4.13", "4.000001", "-9.13", "3.758525E-07"},
        {1, -10.4, "-1.02", "9.5", "-6.02", "3.713749E-08"},
        {1, 0.8998527, "-7.999", "-9.63", "-8.999", "2.524001E-09"},
        {1, -5.4, "-1.999999", "5.5", "-5.999999", "6.53851E-04"},
    };
    for (const typed_case &c : cases) {
        expect_typed(c);
        // The doubles alone give the same: each is its typed decimal's.
        do_calc_hypergeometric(c.x, std::strtod(c.a, nullptr), std::strtod(c.b, nullptr), std::strtod(c.c, nullptr),
                               c.gauss);
        EXPECT_STREQ(szResult, c.text);
    }
}


// Sums that cancel more than 80 bits keep: terminating ones exact, the
// others again at a higher precision (the examples of the wrong results
// before; the values are mpmath's at the decimals, exact fractions for the
// polynomials).
TEST_F(HypergeometricText, EveryValueAtThePrecisionItNeeds)
{
    static const typed_case cases[] = {
        // Terminating sums: exactly 0, next to a zero, above x = 1.
        {1, -1, "-3", "-9", "7", "0E+00"},
        {0, 6.5, "-5.5", "0", "-6.5", "0E+00"},
        {1, -50.78, "-10", "-8.76", "5.8651849", "-8.641646E+02"},
        {1, 1.0002201, "3.4", "-10", "-2.6", "-1.059831E-10"},
        {1, 1.1736354, "2", "8.3728", "7.3728", "-2.764741E+01"},
        {1, 1.0002228, "1.111651", "4", "-2.888349", "-2.559531E+32"},
        // b - a an integer far below -1, c next to a pole, a cancelling
        // series, c - a - b next to an integer from 0.9 to 1.
        {1, -98, "-9.1114", "-5.1114", "7.97", "3.900784E+10"},
        {0, 1.069016, "0.3", "0", "-8.999999", "-5.562455E-07"},
        {1, -0.5228, "9.8", "9.29", "2.2466284", "-4.544477E-11"},
        {1, 0.9567684, "4.5", "-5.48", "0.0199999", "-1.305786E+00"},
    };
    for (const typed_case &c : cases)
        expect_typed(c);
}

TEST(PreciseSums, TerminatingSumsAreExact)
{
    long double v = 1;
    // 2F1(-3, -9; 7; -1) = 1 - 27/7 + 270/56 - 2520/504 + ... = 0 exactly.
    ASSERT_TRUE(do_hyp_terminating_exact({-1000000000, -3000000000, -9000000000, 7000000000}, 1, &v));
    EXPECT_EQ(v, 0.0L);
    // 1F1(-1; 0.3; 0.3) = 1 - 1 = 0.
    ASSERT_TRUE(do_hyp_terminating_exact({300000000, -1000000000, 0, 300000000}, 0, &v));
    EXPECT_EQ(v, 0.0L);
    // 1F1(3; 2; 1) = e (1 + 1/2).
    ASSERT_TRUE(do_hyp_terminating_exact({1000000000, 3000000000, 0, 2000000000}, 0, &v));
    EXPECT_NEAR((double)v, std::exp(1.0) * 1.5, 1e-15);
    // Euler's form at x > 1 only with an integer c - a - b; not at x = 1.
    EXPECT_FALSE(do_hyp_terminating_exact({2000000000, 1500000000, 250000000, 500000000}, 1, &v));
    EXPECT_FALSE(do_hyp_terminating_exact({1000000000, 2000000000, 1000000000, 1000000000}, 1, &v));
    // A non-terminating sum is not one.
    EXPECT_FALSE(do_hyp_terminating_exact({500000000, 1500000000, 0, 2500000000}, 0, &v));
}

TEST(PreciseSums, HigherPrecisionReachesTheValue)
{
    long double v = 0;
    // 1F1(0.3; -8.999999; 1.069016) = -5.5624551...e-7 (mpmath): the term
    // with c + 9 = 1e-6 in its denominator exceeds the value by 1e6.
    ASSERT_TRUE(do_hyp_precise({1069016000, 300000000, 0, -8999999000}, 0, &v));
    EXPECT_NEAR((double)(v / -5.562455138e-7L), 1.0, 1e-9);
    // 2F1 at x >= 1 is left to the 80-bit routines.
    EXPECT_FALSE(do_hyp_precise({1500000000, 500000000, 500000000, 2000000000}, 1, &v));
}

}  // namespace
