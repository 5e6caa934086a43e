// The result texts of the kernels: status words, exact zero, non-finite
// values, the four rules for the decimal logarithm, signed and unsigned.
#include "result_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "format.h"
#include "kernel_fixture.h"

namespace {

using ResultOutput = KernelTextTest;

const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInf = std::numeric_limits<long double>::infinity();

TEST_F(ResultOutput, Texts)
{
    const result_log10_rule all[] = {LOG10_EXT_DIV_LN10, LOG10_EXT_TIMES_LOG10E, LOG10_LIB_TIMES_LOG10E,
                                     LOG10_LIB_LOG10};
    const struct {
        const char *status;
        long double r;
        int tabulating;
        const char *text;
    } cases[] = {
        {nullptr, 0.0L, 0, "0E+00"},
        {nullptr, -0.0L, 0, "0E+00"},
        {nullptr, 0.0L, 1, " 0.000000E+00"},
        {nullptr, kNaN, 0, "ERROR"},
        {nullptr, kInf, 0, "ERROR"},
        {nullptr, -kInf, 1, "ERROR"},
        {nullptr, -0.5L, 0, "-5E-01"},
        {nullptr, 0.6713967071418031L, 0, "6.713967E-01"},
        {nullptr, 0.6713967071418031L, 1, " 6.713967E-01"},
        {nullptr, -1.65068260682L, 1, "-1.650683E+00"},
        // Status words win over any value.
        {"+infinity", 0.0L, 1, "+infinity"},
        {"-infinity", kNaN, 0, "-infinity"},
        {"ERROR", 1.0L, 0, "ERROR"},
        {"NOT CONVERGED", 2.5L, 0, "NOT CONVERGED"},
    };
    for (result_log10_rule rule : all)
        for (const auto &c : cases) {
            bTabulating = c.tabulating;
            char buffer[RESULT_SIZE] = "old text";
            do_write_result(buffer, c.status, c.r, rule);
            EXPECT_STREQ(buffer, c.text) << "rule " << rule << " r=" << (double)c.r;
        }
}

TEST_F(ResultOutput, ExtendedRulesReachBeyondTheDoubleRange)
{
    for (result_log10_rule rule : {LOG10_EXT_DIV_LN10, LOG10_EXT_TIMES_LOG10E}) {
        char buffer[RESULT_SIZE];
        do_write_result(buffer, nullptr, 8.45272575844286e-1189L, rule);
        EXPECT_STREQ(buffer, "8.452726E-1189");
        do_write_result(buffer, nullptr, -3.76576615970123e+1185L, rule);
        EXPECT_STREQ(buffer, "-3.765766E+1185");
    }
}

// A factor e^lnScale that 80 bits cannot hold is carried in the logarithm:
// 1.5 e^(5000 ln 10) is 1.5E+5000, -2.5 e^(-100 ln 10) is -2.5E-100.
TEST_F(ResultOutput, ScaleCarriedInTheLogarithm)
{
    const long double ln10 = 2.302585092994045684L;
    for (result_log10_rule rule :
         {LOG10_EXT_DIV_LN10, LOG10_EXT_TIMES_LOG10E, LOG10_LIB_TIMES_LOG10E, LOG10_LIB_LOG10}) {
        char buffer[RESULT_SIZE];
        do_write_result(buffer, nullptr, 1.5L, rule, 5000 * ln10);
        EXPECT_STREQ(buffer, "1.5E+5000") << "rule " << rule;
        do_write_result(buffer, nullptr, -2.5L, rule, -100 * ln10);
        EXPECT_STREQ(buffer, "-2.5E-100") << "rule " << rule;
        // A zero stays the exact zero whatever the scale.
        do_write_result(buffer, nullptr, 0.0L, rule, 5000 * ln10);
        EXPECT_STREQ(buffer, "0E+00") << "rule " << rule;
    }
}

// A program without signed results: no blank while tabulating, and a
// negative value is an error, never a text with a minus sign.
TEST_F(ResultOutput, UnsignedTexts)
{
    const struct {
        const char *status;
        long double r;
        int tabulating;
        const char *text;
    } cases[] = {
        {nullptr, 0.0L, 0, "0E+00"},
        {nullptr, 0.0L, 1, "0.000000E+00"},
        {nullptr, 2.5L, 0, "2.5E+00"},
        {nullptr, 2.5L, 1, "2.500000E+00"},
        {nullptr, -2.5L, 0, "ERROR"},
        {nullptr, -2.5L, 1, "ERROR"},
        {nullptr, kNaN, 1, "ERROR"},
        {nullptr, kInf, 0, "ERROR"},
        {"+infinity", -1.0L, 0, "+infinity"},
    };
    for (result_log10_rule rule : {LOG10_EXT_TIMES_LOG10E, LOG10_LIB_TIMES_LOG10E})
        for (const auto &c : cases) {
            bTabulating = c.tabulating;
            char buffer[RESULT_SIZE] = "old text";
            do_write_result_unsigned(buffer, c.status, c.r, rule);
            EXPECT_STREQ(buffer, c.text) << "rule " << rule << " r=" << (double)c.r;
        }
    char buffer[RESULT_SIZE];
    do_write_result_unsigned(buffer, nullptr, 1e-438L, LOG10_EXT_TIMES_LOG10E);
    EXPECT_STREQ(buffer, "1E-438");
}

}  // namespace
