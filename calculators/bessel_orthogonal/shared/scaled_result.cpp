// Result text of a value y e^f
//
// Method: the status, zero and non-finite cases as do_write_result; the
// decimal logarithm (ln|y| + f) log10(e) taken in 80 bits and rounded to a
// double before the signed formatter, so that a factor e^f beyond the
// 80-bit range (a gamma ratio) still reaches the text.
//
// Domain: any 80-bit y and finite f.
//
// Accuracy: that of the formatter and of f.
#include "scaled_result.h"

#include <cmath>

#include "format.h"
#include "numeric.h"
#include "result_output.h"

void do_write_result_scaled(char *buffer, const char *status, long double y, long double f)
{
    if (status || y == 0 || !std::isfinite(y)) {
        do_write_result(buffer, status, y, LOG10_EXT_TIMES_LOG10E);
        return;
    }
    double L = (double)((do_log_ext(std::fabs(y)) + f) * std::log10(std::exp(1.0)));
    do_make_result_string_signed(buffer, L, y < 0);
}
