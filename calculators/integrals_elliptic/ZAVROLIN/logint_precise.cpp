// li(x) at a working precision above 80 bits, where the power series cancels
//
// Formula: li(x) = Ei(c), c = ln x.
//
// Method: the family's power series of Ei at P bits (expint_precise.cpp,
// MPFR through Boost.Multiprecision), its argument c = log1p(x - 1) by
// MPFR's log1p at P bits, with x - 1 the decimal x stands for (units of
// 1e-12 divided at P bits). Next to the zero of li (x = 1.4513692...,
// c = 0.3725074...) gamma + ln c and the sum cancel, and below x of about
// 0.0016 (c < -6.4) the alternating terms do; the shared routine raises P
// until the value keeps 67 bits.
//
// Domain: 0 < x (the kernel calls it next to the zero and from x = e^-13,
// c = -13, to about 0.0016).
#include "logint_precise.h"

#include "expint_precise.h"

namespace {

void logint_argument(mpfr_ptr c, double x)
{
    do_precise_decimal(c, x, 1);
    mpfr_log1p(c, c, MPFR_RNDN);
}

}  // namespace

bool do_logint_series_precise(double x, long double *value)
{
    return do_expint_series_precise(x, logint_argument, value);
}
