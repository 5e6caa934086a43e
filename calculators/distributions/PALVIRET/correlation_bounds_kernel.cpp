// Texts of the bounds of a correlation confidence interval.
//
// Formula: v = m * 10^e shown as the mantissa with up to four decimals, "E"
// and the signed exponent of two digits or more ("1.495E-01", "-3.8735E-01").
//
// Method: v is scaled into [1, 10) (or (-10, -1]) by repeated multiplication
// by 10 in 80 bits; the shell's mantissa-and-exponent formatter prints the
// mantissa with "%-15.4f", carries a mantissa rounded to +-10 into the
// exponent, pads the mantissa to seven characters while a tabulation runs (a
// blank where a negative value has its sign) and marks with "* " a bound
// whose search used all its trials.
//
// Domain: -1 <= v <= 1 in use (any finite v is printed); 0 is "0E+00".
//
// Accuracy measured against mpmath: the texts are exact decimal roundings of
// the scaled mantissa (tests/programs/PALVIRET, the formatter table).
#include "correlation_bounds_kernel.h"

#include <cmath>
#include <cstdio>

#include "format.h"

static char *bound_string(correlation_bounds &bounds, int which)
{
    return which == LOWER_BOUND ? bounds.szLowerBound : bounds.szUpperBound;
}

int &do_bound_mark(correlation_bounds &bounds, int which)
{
    return which == LOWER_BOUND ? bounds.bLowerNotConverged : bounds.bUpperNotConverged;
}

void do_make_bound_string_4dec(correlation_bounds &bounds, double m, int e, int which)
{
    do_make_result_string_mant_exp(bound_string(bounds, which), std::fabs(m), e, 4, 1, m < 0,
                                   do_bound_mark(bounds, which));
}

void do_scale_bound(long double v, double *m, int *e)
{
    int k = 0;
    if (v > 0 && v < 1) {
        while (v < 1) {
            v *= 10;
            k--;
        }
    } else if (v < 0 && v > -1) {
        while (v > -1) {
            v *= 10;
            k--;
        }
    }
    *m = (double)v;
    *e = k;
}

void do_write_bound(correlation_bounds &bounds, long double v, int which)
{
    double m;
    int e;
    do_scale_bound(v, &m, &e);
    do_make_bound_string_4dec(bounds, m, e, which);
}

void do_write_bound_text(correlation_bounds &bounds, const char *text, int which)
{
    std::snprintf(bound_string(bounds, which), BOUND_SIZE, "%s", text);
}
