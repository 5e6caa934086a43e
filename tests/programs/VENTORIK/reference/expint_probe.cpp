// The values VENTORIK's kernels hand the formatter, before its rounding to
// seven digits: for each x text read from stdin (one a line, converted as
// the program converts a typed text), the series mode's and the
// integration mode's Ei(-x) and Ei(x) as 80-bit values and as the decimal
// logarithm the result writer makes of them (a double), with the failure
// flags. Built and run by search_worst.py against a build's libraries.
//
// Output, one line per x, blank-separated:
//   text  series_minus L flag  series_bar L flag  [precise_minus precise_bar]
//   integration_minus_c L  integration_bar L
// where L is log10 of the magnitude as the writer computes it, the
// precise_* columns say whether the series was summed again at a higher
// precision (1) or kept in 80 bits (0), and integration_minus_c is the
// integral c with Ei(-x) = -e^-x c.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "expint_kernel.h"
#include "expint_series.h"
#include "input.h"
#include "numeric.h"

namespace {

double writer_log10(long double r)
{
    return (double)(do_log_ext(do_fabs_ext(r)) * std::log10(std::exp(1.0)));
}

}  // namespace

int main(int argc, char **argv)
{
    const bool integration = argc > 1 && std::strcmp(argv[1], "integration") == 0;
    const bool series = argc > 1 && std::strcmp(argv[1], "series") == 0;
    char text[64];
    while (std::scanf("%63s", text) == 1) {
        const double x = do_atof_c(text);
        const long double X = x;
        std::printf("%s", text);
        if (!integration) {
            const expint_values r = do_expint_by_series(x);
            // Whether the kernel's 80-bit power series was replaced by the
            // higher-precision sum: its value differs from the 80-bit one.
            int dummy = 0;
            const int pm = x < 13 && r.ei_minus != do_expint_series(-X, 2000, &dummy);
            const int pb = x < 30 && r.ei_bar != do_expint_series(X, 2000, &dummy);
            std::printf(" %.21Le %.17g %d %.21Le %.17g %d %d %d", r.ei_minus,
                        r.ei_minus != 0 ? writer_log10(r.ei_minus) : 0.0, r.bErrorEiMinus, r.ei_bar,
                        r.ei_bar != 0 ? writer_log10(r.ei_bar) : 0.0, r.bErrorEiBar, pm, pb);
        }
        if (!series) {
            const long double c = do_expint_e1_integral(x);
            const double log10_e = std::log10(std::exp(1.0));
            const double Lm = (double)((do_log_ext(do_fabs_ext(c)) - X) * log10_e);
            const long double v = (do_log_ext(X) + (long double)0.5772156649015329) + do_expint_ein_integral(x);
            std::printf(" %.21Le %.17g %.21Le %.17g", c, Lm, v, v != 0 ? writer_log10(v) : 0.0);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
