// The E-notation formatters: one row per case, the text shown and the text
// while a tabulation runs.
#include "format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// One formatter call. L is the decimal logarithm of the value shown, so L = 2.5 gives 3.162278E+02
// because 10^2.5 ≈ 316.2278. A neg of 0 or 1 selects the signed formatters with that sign. The two
// texts are the plain form and the six-decimal form used while tabulating.
struct FormatCase {
    double L;
    int neg;  // -1: unsigned formatter
    const char *plain;
    const char *tabulating;
};

// L = 0.99999999 gives 10^L ≈ 9.9999998, which rounds to 10 at six decimals and carries into the
// exponent as 1E+01. With neg = 0 the signed formatters put a leading space only before the
// tabulating text.
const FormatCase kLogCases[] = {
    {0, -1, "1E+00", "1.000000E+00"},
    {-5.3, -1, "5.011872E-06", "5.011872E-06"},
    {12.0, -1, "1E+12", "1.000000E+12"},
    {2.5, -1, "3.162278E+02", "3.162278E+02"},
    {0.3979400086720376, -1, "2.5E+00", "2.500000E+00"},
    {150.25, -1, "1.778279E+150", "1.778279E+150"},
    {-123.5, -1, "3.162278E-124", "3.162278E-124"},
    {-100000, -1, "1E-100000", "1.000000E-100000"},
    {0.99999999, -1, "1E+01", "1.000000E+01"},
    {-1e-10, -1, "1E+00", "1.000000E+00"},
    {-0.0, -1, "1E+00", "1.000000E+00"},
    {-0.0, 0, "1E+00", " 1.000000E+00"},
    {-3.0, -1, "1E-03", "1.000000E-03"},
    {-10.0, -1, "1E-10", "1.000000E-10"},
    {99.0, -1, "1E+99", "1.000000E+99"},
    {0, 1, "-1E+00", "-1.000000E+00"},
    {-5.3, 0, "5.011872E-06", " 5.011872E-06"},
    {0, 0, "1E+00", " 1.000000E+00"},
    {0.3979400086720376, 0, "2.5E+00", " 2.500000E+00"},
    {0.3979400086720376, 1, "-2.5E+00", "-2.500000E+00"},
    {-5.3, 1, "-5.011872E-06", "-5.011872E-06"},
};

class FormatTest : public ::testing::Test {
  protected:
    // bTabulating is global state read by every formatter, so resetting it keeps a test that stops
    // midway from leaving later tests in tabulating mode.
    void TearDown() override { bTabulating = 0; }
};

TEST_F(FormatTest, LogarithmFormatters)
{
    for (const auto &c : kLogCases) {
        for (int tab = 0; tab <= 1; tab++) {
            bTabulating = tab;
            const char *want = tab ? c.tabulating : c.plain;
            // Prefilled so the check below shows the buffer variant wrote a complete string
            // instead of leaving the old text.
            char buffer[RESULT_SIZE] = "junk";
            if (c.neg < 0) {
                do_make_szResult_string(c.L);
                EXPECT_STREQ(szResult, want) << "L=" << c.L << " tab=" << tab;
                // The buffer variant must give the same text as the szResult variant for the same
                // input.
                do_make_result_string(buffer, c.L);
            } else {
                do_make_szResult_string_signed(c.L, c.neg);
                EXPECT_STREQ(szResult, want) << "L=" << c.L << " neg=" << c.neg << " tab=" << tab;
                do_make_result_string_signed(buffer, c.L, c.neg);
            }
            EXPECT_STREQ(buffer, want) << "buffer, L=" << c.L;
        }
    }
}

TEST_F(FormatTest, MantissaAndExponent)
{
    // A mantissa of 9.9999996 with exponent 4 rounds to 10.000000, so the exponent carries and the
    // result is 1E+05. A zero mantissa keeps exponent 0.
    struct {
        double m;
        int e;
        const char *plain;
        const char *tabulating;
    } cases[] = {
        {9.9999996, 4, "1E+05", "1.000000E+05"},
        {2.5, -12, "2.5E-12", "2.500000E-12"},
        {1.0, 0, "1E+00", "1.000000E+00"},
        {0.0, 0, "0E+00", "0.000000E+00"},
        {7.1234567, -4348, "7.123457E-4348", "7.123457E-4348"},
        {3.0, -5, "3E-05", "3.000000E-05"},
        {1.5, 9, "1.5E+09", "1.500000E+09"},
        {1.5, 10, "1.5E+10", "1.500000E+10"},
        // An 80-bit mantissa just below 10 becomes 10 as a double.
        {10.0, -1, "1E+00", "1.000000E+00"},
    };
    for (const auto &c : cases) {
        for (int tab = 0; tab <= 1; tab++) {
            bTabulating = tab;
            do_make_szResult_string_mant_exp(c.m, c.e);
            EXPECT_STREQ(szResult, tab ? c.tabulating : c.plain) << c.m << "E" << c.e;
        }
    }
}

TEST_F(FormatTest, ScaledEightyBitValues)
{
    // These values are formatted directly, not from a logarithm. 3.6558937e-350 and 1.5e4000 lie
    // outside the double range and still print.
    struct {
        long double v;
        const char *plain;
    } cases[] = {
        {0.25L, "2.5E-01"},
        {123.0L, "1.23E+02"},
        {1.0L, "1E+00"},
        {1 - 5e-17L, "1E+00"},  // scaled to 9.9999999999999995, a double 10
        {3.6558937e-350L, "3.655894E-350"},  // beyond the double range
        {1.5e4000L, "1.5E+4000"},
    };
    for (const auto &c : cases) {
        do_make_szResult_string_scaled(c.v);
        EXPECT_STREQ(szResult, c.plain) << (double)c.v;
    }
    // In tabulating mode even zero gets six decimals, without the leading space the signed
    // formatters add.
    bTabulating = 1;
    do_make_szResult_string_scaled(0.25L);
    EXPECT_STREQ(szResult, "2.500000E-01");
    do_make_szResult_string_scaled(0.0L);
    EXPECT_STREQ(szResult, "0.000000E+00");
    bTabulating = 0;
    do_make_szResult_string_scaled(0.0L);
    EXPECT_STREQ(szResult, "0E+00");
    do_make_szResult_string_scaled(-1.0L);
    EXPECT_STREQ(szResult, "ERROR");
}

TEST_F(FormatTest, NonFiniteAndHugeValuesNeverOverflow)
{
    // NaN and both infinities give ERROR from the unsigned, signed and mantissa-exponent
    // formatters alike.
    const double bad[] = {NAN, INFINITY, -INFINITY};
    for (double L : bad) {
        do_make_szResult_string(L);
        EXPECT_STREQ(szResult, "ERROR");
        do_make_szResult_string_signed(L, 1);
        EXPECT_STREQ(szResult, "ERROR");
    }
    do_make_szResult_string_mant_exp(NAN, 3);
    EXPECT_STREQ(szResult, "ERROR");
    // A finite but absurd logarithm gives a terminated text within the buffer.
    do_make_szResult_string(1e300);
    // Only the length bound and the leading text are checked, not the exponent's digits.
    EXPECT_LT(std::string(szResult).size(), (size_t)RESULT_SIZE);
    EXPECT_EQ(std::string(szResult).substr(0, 3), "1E+");
}

// Exact texts go into szResult or into a program's further result string,
// the six-decimal form while a tabulation runs; the other string is untouched.
TEST_F(FormatTest, ExactTextIntoEitherString)
{
    // Prefilled so each step can show which of the two strings the copy touched.
    char second[RESULT_SIZE] = "kept";
    for (int tab = 0; tab <= 1; tab++) {
        bTabulating = tab;
        const char *want = tab ? " 0.000000E+00" : "0E+00";
        // Cleared so the check below proves the three-argument form wrote only to the string it
        // was given.
        szResult[0] = '\0';
        do_copy_exact_text(second, "0E+00", " 0.000000E+00");
        EXPECT_STREQ(second, want);
        EXPECT_STREQ(szResult, "");
        // Restored before the two-argument form, which writes szResult and must leave this string
        // as it is.
        std::snprintf(second, sizeof second, "kept");
        do_copy_exact_text("0E+00", " 0.000000E+00");
        EXPECT_STREQ(szResult, want);
        EXPECT_STREQ(second, "kept");
    }
}

}  // namespace
