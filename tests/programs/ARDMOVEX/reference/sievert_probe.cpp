// The kernel's value of Is(u;x) before any rounding, for the accuracy
// search of search_sievert.py: reads lines "x u" (the texts as typed),
// converts them as the program does and prints the 80-bit value with 21
// significant digits, one line per input line.
#include <cstdio>

#include "input.h"
#include "sievert_kernel.h"

int main()
{
    char x[64], u[64];
    while (std::scanf("%63s %63s", x, u) == 2) {
        std::printf("%.20Le\n", do_sievert_value(do_atof_c(x), do_atof_c(u)));
        std::fflush(stdout);
    }
    return 0;
}
