// The kernel's li(x) before the formatter rounds it, for the accuracy search
// (search_worst.py): reads lines "MODE X" (MODE 1 the series, 0 the
// integration; X a decimal text) and writes "X V" with V the 80-bit value in
// 21 significant digits, or "X ERROR" where a series ran out.
#include <cstdio>
#include <cstdlib>

#include "input.h"
#include "logint_kernel.h"

int main()
{
    char text[64];
    int mode;
    while (std::scanf("%d %63s", &mode, text) == 2) {
        const double x = do_atof_c(text);
        const logint_value r = do_logint_value(x, mode);
        if (r.bErrorLi)
            std::printf("%s ERROR\n", text);
        else
            std::printf("%s %.20Le\n", text, r.v);
    }
    return 0;
}
