/*
 * Writes v e^lnScale as result text from its decimal logarithm, so a magnitude beyond 80 bits
 * still prints; zero takes its own path.
 */
#include "ext_result.h"

#include <cmath>

#include "format.h"
#include "numeric.h"

void do_make_result_string_ext(char *buffer, long double v, long double lnScale)
{
    if (v == 0) {
        do_make_result_string_mant_exp(buffer, 0, 0, 6, 1, 0, 0);
        return;
    }
    const int bNeg = v < 0;
    do_make_result_string_signed(buffer, (double)((do_log_ext(bNeg ? -v : v) + lnScale) * std::log10(std::exp(1.0))),
                                 bNeg);
}
