// The summation loop of the real-order kernels (Hermite's Kummer series,
// the Laguerre series): sum = 1 + T_1 + T_2 + ..., each term from the one
// before by the kernel's own step, in 80 bits.
#pragma once

#include <cmath>

enum small_term_status {
    SMALL_TERM_OK = 0,
    SMALL_TERM_OVERFLOW = 1,       // a term no longer finite
    SMALL_TERM_NOT_CONVERGED = 2,  // 1000 terms
};

// step(i, T_(i-1)) gives T_i, i = 1 .. 1000. The sum is returned when two
// successive terms (T_0 = 1 included) lie strictly within 1e-10 of 0; on
// failure *status is set and 0 returned.
template <class Step>
long double do_sum_small_terms(Step step, int *status)
{
    const long double bound = 1e-10;
    long double term = 1, sum = 1, previous = 1;
    for (int i = 1; i <= 1000; i++) {
        term = step(i, term);
        if (!std::isfinite(term)) {
            *status = SMALL_TERM_OVERFLOW;
            return 0;
        }
        sum += term;
        if (-bound < previous && previous < bound && -bound < term && term < bound)
            return sum;
        previous = term;
    }
    *status = SMALL_TERM_NOT_CONVERGED;
    return 0;
}
