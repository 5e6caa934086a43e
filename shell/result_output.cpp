// Result text of a kernel
//
//   status word | "0E+00" | "ERROR" | E-notation of R, signed or not.
//
// Method: a status word is copied unchanged; R = 0 gives the exact text
// (its six-decimal form with a leading blank while tabulating); a NaN or an
// infinite R gives "ERROR" rather than falling through to the zero text as
// a test of R > 0 and R < 0 alone would; otherwise L = log10 |R| by the
// kernel's own rule, converted to a double, goes to the signed formatter, or
// in a program without signed results to the plain one (a negative R is
// then "ERROR").
//
// Domain: any 80-bit R. The two rules with do_log_ext take R beyond the
// double range (1E-1189 and below); the library rules need |R| inside it.
//
// Accuracy: that of the formatter; the rules differ from each other by a
// few units of 1e-16 in L.
#include "result_output.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "format.h"
#include "numeric.h"

namespace {

double decimal_log(long double magnitude, result_log10_rule rule, long double lnScale)
{
    switch (rule) {
    case LOG10_EXT_DIV_LN10:
        return (double)((do_log_ext(magnitude) + lnScale) / std::log(10.0));
    case LOG10_EXT_TIMES_LOG10E:
        return (double)((do_log_ext(magnitude) + lnScale) * std::log10(std::exp(1.0)));
    case LOG10_LIB_TIMES_LOG10E:
        return (std::log((double)magnitude) + (double)lnScale) * std::log10(std::exp(1.0));
    case LOG10_LIB_LOG10:
        break;
    }
    return std::log10((double)magnitude) + (double)(lnScale / std::log(10.0));
}

}  // namespace

static bool write_status_zero_or_error(char *buffer, const char *status, long double r,
                                       const char *zero_tabulating)
{
    if (status)
        std::snprintf(buffer, RESULT_SIZE, "%s", status);
    else if (r == 0)
        do_copy_exact_text(buffer, "0E+00", zero_tabulating);
    else if (!std::isfinite(r))
        std::snprintf(buffer, RESULT_SIZE, "%s", SZ_ERROR);
    else
        return false;
    return true;
}

void do_write_result_unsigned(char *buffer, const char *status, long double r, result_log10_rule rule)
{
    if (write_status_zero_or_error(buffer, status, r, "0.000000E+00"))
        return;
    if (r < 0)
        std::snprintf(buffer, RESULT_SIZE, "%s", SZ_ERROR);
    else
        do_make_result_string(buffer, decimal_log(r, rule, 0));
}

void do_write_result(char *buffer, const char *status, long double r, result_log10_rule rule,
                     long double lnScale)
{
    if (!write_status_zero_or_error(buffer, status, r, " 0.000000E+00"))
        do_make_result_string_signed(buffer, decimal_log(std::fabs(r), rule, lnScale), r < 0);
}

bool do_text_is_sure(void (*write)(char *buffer, double y), double y, long double err)
{
    if (!(err >= 0 && err < HUGE_VALL))
        return false;
    char text[RESULT_SIZE], below[RESULT_SIZE], above[RESULT_SIZE];
    write(text, y);
    write(below, (double)((long double)y - err));
    write(above, (double)((long double)y + err));
    return std::strcmp(text, below) == 0 && std::strcmp(text, above) == 0;
}
