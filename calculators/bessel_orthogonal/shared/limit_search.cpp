// Upper limit of an infinite integral of exp(-e(t))
//
//   T ~ min { t : e(t) >= 700 } on a grid refined from 0.1 to 0.001.
//
// Method: t and the step are doubles. t steps forward by 0.1 while e(t) is
// below 700; at the first point at or above the level the step shrinks to
// 0.01 and t restarts from the last point below; at the next crossing it
// shrinks to 0.001 and the search ends. The shrink factor is 0.1L, the
// 80-bit value nearest 1/10, and the product is rounded back to a double:
// only so do two reductions give exactly the doubles 0.01 and 0.001 (with the
// double 0.1 the second gives 0.0010000000000000002, a third reduction
// follows and every T moves). Every pass counts towards the cap, stepping or
// shrinking.
//
// Domain: any exponent; the callers' exponents grow without bound in t
// (sinh, cosh), so the search ends by the step test unless the level lies
// beyond cap x 0.1.
//
// Accuracy: exact; the same T, digit for digit, as a replay of the steps in
// Python doubles with the same C library exp (tests/shared/bessel_orthogonal).
#include "limit_search.h"

#include <cmath>

double do_t_limit_search(const t_limit_search &s)
{
    const long double level = 700;
    const long double shrink = 0.1L;
    const double floor_step = 0.001;

    double t = 0, step = 0.1, t_below = 0;
    for (int pass = 0; pass < s.passes; pass++) {
        bool esc = s.poll && s.poll->read();
        if (s.exponent(t, s.context) < level) {
            t_below = t;
            t = t + step;
        } else {
            step = (double)(step * shrink);
            t = t_below + step;
        }
        if (s.has_failure_level && s.exponent(t, s.context) < s.failure_level)
            return -1;
        if (step <= floor_step)
            return t;
        if (esc) {
            s.poll->stopped = true;
            return 0;
        }
    }
    return t;
}

double do_t_limit_cut(double t) { return std::floor(t * 1000) * 0.001; }
