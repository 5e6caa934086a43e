/*
 * Turns a long double into a result string. A value that is not finite, or a negative one where
 * results are unsigned, gives the error text, and zero gives a fixed text. Any other value goes to
 * the formatter with the decimal logarithm of its magnitude, taken by the caller's log10_fn; one
 * of two functions here takes the logarithm in 80 bits and the other in double.
 */
#include "value_writer.h"

#include <cmath>
#include <cstdio>

#include "format.h"
#include "numeric.h"

double do_log10_by_log_ext(long double v)
{
    // log10 e comes from log10(exp(1)) in double, so it carries double rounding.
    const double log10_e = std::log10(std::exp(1.0));
    return (double)(do_log_ext(v) * log10_e);
}

double do_log10_by_library_log(long double v)
{
    const double log10_e = std::log10(std::exp(1.0));
    return std::log((double)v) * log10_e;
}

void do_write_value(char *buffer, long double v, log10_fn log10_of, value_sign sign)
{
    // A NaN compares false everywhere and would otherwise fall through to the
    // zero text or leave the string empty.
    if (!std::isfinite(v)) {
        std::snprintf(buffer, RESULT_SIZE, "%s", SZ_ERROR);
        return;
    }
    if (v == 0) {
        // The short form "0E+00" or the long tabulation form, with a leading blank in the long
        // form when the values are signed.
        do_copy_exact_text(buffer, "0E+00", sign == VALUE_SIGNED ? " 0.000000E+00" : "0.000000E+00");
        return;
    }
    if (v > 0) {
        if (sign == VALUE_SIGNED)
            do_make_result_string_signed(buffer, log10_of(v), 0);
        else
            do_make_result_string(buffer, log10_of(v));
        return;
    }
    if (sign == VALUE_SIGNED) {
        // A negative signed value: the formatter gets the logarithm of its magnitude and the flag
        // 1 for the minus sign.
        do_make_result_string_signed(buffer, log10_of(-v), 1);
        return;
    }
    std::snprintf(buffer, RESULT_SIZE, "%s", SZ_ERROR);
}
