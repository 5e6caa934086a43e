// The binomial and hypergeometric tails and terms before their texts: one
// line of input a case, "B n k p" (p as typed) or "H M N s n" for a tail,
// "b n k p" or "h M N s n" for a single term; one line of output a case,
// the outcome's kind (LOG, ONE, ERROR, ...) and its decimal logarithm to 17
// digits. The accuracy searches beside the tests (search_tail.py in
// tests/programs/VORSAMIK/reference/ and CAPRONEL's) read it to measure an
// error before the seventh digit rounds it.
//
// Run: build/tests/shared/distributions/discrete_tail_probe < cases
#include <cstdio>
#include <cstdlib>

#include "binomial_kernel.h"
#include "hypergeometric_kernel.h"

namespace {

const char *kind_name(discrete_kind kind)
{
    switch (kind) {
    case DISCRETE_LOG:
        return "LOG";
    case DISCRETE_ONE:
        return "ONE";
    case DISCRETE_ZERO:
        return "ZERO";
    case DISCRETE_ERROR:
        return "ERROR";
    case DISCRETE_NOT_CONVERGED:
        return "NOT_CONVERGED";
    case DISCRETE_TINY:
        return "TINY";
    }
    return "?";
}

}  // namespace

int main()
{
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        discrete_outcome got{DISCRETE_ERROR, 0};
        char p_text[64];
        int a, b, c, d;
        if (std::sscanf(line, "B %d %d %63s", &a, &b, p_text) == 3)
            got = do_binomial_tail(a, b, std::strtod(p_text, nullptr));
        else if (std::sscanf(line, "b %d %d %63s", &a, &b, p_text) == 3)
            got = do_binomial_term(a, b, std::strtod(p_text, nullptr));
        else if (std::sscanf(line, "H %d %d %d %d", &a, &b, &c, &d) == 4)
            got = do_hypergeometric_tail(a, b, c, d);
        else if (std::sscanf(line, "h %d %d %d %d", &a, &b, &c, &d) == 4)
            got = do_hypergeometric_term(a, b, c, d);
        else
            return 2;
        std::printf("%s %.17g\n", kind_name(got.kind), got.L);
    }
    return 0;
}
