// The stepping search for the upper limit T of an infinite integral whose
// integrand is exp(-e(t)): the point where the exponent e(t) reaches 700,
// found on a grid that shrinks from 0.1 to 0.01 to 0.001. Each program wraps
// it with its own exponent and pass cap.
#pragma once

#include "esc_poll.h"

// The exponent at t, as the program's own expression computes it.
using t_limit_exponent = long double (*)(double t, const void *context);

struct t_limit_search {
    t_limit_exponent exponent;
    const void *context;
    int passes;                   // the pass cap
    bool has_failure_level;       // test the exponent at each new point
    long double failure_level;    //   and give -1 below this level
    esc_poll *poll;               // nullptr: no Esc poll
};

// T: t = 0 and step 0.1 at the start; while e(t) < 700 t steps forward,
// otherwise the step shrinks by 0.1L (kept as a double: exactly 0.01, then
// exactly 0.001) and t restarts from the last point below. Ends when the
// step is at most 0.001 (T is then the last 0.01-grid point below the level
// plus 0.001) or after the pass cap (T is the t reached). -1 when the
// exponent at a new point falls below the failure level; 0 after an Esc
// stop (the poll is read at the start of a pass and tested at its end,
// after the step test).
double do_t_limit_search(const t_limit_search &search);

// The limit cut down to the 0.001 grid: floor(T x 1000) x 0.001, the product
// rounded to a double.
double do_t_limit_cut(double t);

// A lambda (or other callable) as the exponent of a search; the search keeps
// its address, so it must outlive the search.
template <class F>
t_limit_search make_t_limit_search(const F &exponent, int passes)
{
    return {[](double t, const void *c) -> long double { return (*static_cast<const F *>(c))(t); },
            &exponent, passes, false, 0, nullptr};
}
