// The family's value writer: every branch of the output rule, shown and while
// a tabulation runs, signed and unsigned.
#include "value_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "format.h"
#include "kernel_fixture.h"

namespace {

using ValueWriter = KernelTextTest;

double log10_by_ln10(long double v) { return std::log10((double)v); }

struct WriterCase {
    long double v;
    value_sign sign;
    int tabulating;
    const char *text;
};

const WriterCase kCases[] = {
    {0, VALUE_SIGNED, 0, "0E+00"},
    {0, VALUE_SIGNED, 1, " 0.000000E+00"},
    {0, VALUE_UNSIGNED, 0, "0E+00"},
    {0, VALUE_UNSIGNED, 1, "0.000000E+00"},
    {-0.0L, VALUE_SIGNED, 1, " 0.000000E+00"},
    {2.5L, VALUE_SIGNED, 0, "2.5E+00"},
    {2.5L, VALUE_SIGNED, 1, " 2.500000E+00"},
    {2.5L, VALUE_UNSIGNED, 1, "2.500000E+00"},
    {-2.5L, VALUE_SIGNED, 0, "-2.5E+00"},
    {-2.5L, VALUE_SIGNED, 1, "-2.500000E+00"},
    {-2.5L, VALUE_UNSIGNED, 0, "ERROR"},
    {-2.5L, VALUE_UNSIGNED, 1, "ERROR"},
    // Far outside the range of a double: the logarithm carries it.
    {1e-438L, VALUE_SIGNED, 0, "1E-438"},
    {-3e+1000L, VALUE_SIGNED, 0, "-3E+1000"},
    // Not a number, or infinite: never the zero text nor an empty string.
    {NAN, VALUE_SIGNED, 0, "ERROR"},
    {NAN, VALUE_SIGNED, 1, "ERROR"},
    {NAN, VALUE_UNSIGNED, 0, "ERROR"},
    {INFINITY, VALUE_SIGNED, 0, "ERROR"},
    {-INFINITY, VALUE_SIGNED, 0, "ERROR"},
};

TEST_F(ValueWriter, OutputRule)
{
    for (const auto &c : kCases) {
        bTabulating = c.tabulating;
        char buffer[RESULT_SIZE];
        std::memset(buffer, 'x', sizeof buffer);
        do_write_value(buffer, c.v, do_log10_by_log_ext, c.sign);
        EXPECT_STREQ(buffer, c.text) << (double)c.v << " signed=" << c.sign << " tab=" << c.tabulating;
        // The library's logarithm gives the same texts in the double range.
        if (std::fabs(c.v) < 1e300L && std::fabs(c.v) > 1e-300L) {
            std::memset(buffer, 'x', sizeof buffer);
            do_write_value(buffer, c.v, do_log10_by_library_log, c.sign);
            EXPECT_STREQ(buffer, c.text) << (double)c.v << " by the library's log";
        }
    }
    EXPECT_STREQ(szResult, "") << "the writer writes only into the buffer it is given";
}

// The logarithm is the caller's: a program may take log10 directly.
TEST_F(ValueWriter, CallerChoosesTheLogarithm)
{
    do_write_value(szResult, 1000, log10_by_ln10, VALUE_UNSIGNED);
    EXPECT_STREQ(szResult, "1E+03");
    EXPECT_NEAR(do_log10_by_log_ext(1e-438L), -438, 1e-12);
    EXPECT_NEAR(do_log10_by_library_log(0.001L), -3, 1e-15);
}

}  // namespace
