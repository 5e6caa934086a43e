// The kernel's value before the seven-digit rounding, for the error search
// (search_worst.py compiles it against the built libraries): reads lines
// "s x" (the decimals as typed), writes per line
//     s x Lg Lc
// where Lg and Lc are the base-10 logarithms the kernel hands to the
// formatter in Gerf and in Gerfc mode (the double L log10(e), printed with
// 17 digits), or the status word's letter: E (ERROR), T (Ans. <= 1E-10000),
// O (exactly 1E+00), Z (exactly 0E+00).
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gerf_kernel.h"
#include "numeric.h"

namespace {

void put(long double L, int status, double x)
{
    if (x == 0)
        std::printf(" Z");
    else if (status == GERF_ERROR)
        std::printf(" E");
    else if (status == GERF_TINY)
        std::printf(" T");
    else if (L == 0)
        std::printf(" O");
    else
        std::printf(" %.17g", (double)(L * std::log10(std::exp(1.0))));
}

}  // namespace

int main()
{
    char st[64], xt[64];
    while (std::scanf("%63s %63s", st, xt) == 2) {
        const double s = std::strtod(st, nullptr), x = std::strtod(xt, nullptr);
        std::printf("%s %s", st, xt);
        for (int gerfc = 0; gerfc <= 1; gerfc++) {
            int status = GERF_OK;
            long double L = 0;
            if (x != 0) {
                // As the kernel entry: s = 1 in closed form.
                if (s == 1)
                    L = gerfc ? -(long double)x : do_log_ext(1 - do_exp_ext(-(long double)x));
                else
                    L = do_log_gerf(x, s, gerfc, &status);
            }
            put(L, status, x);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
