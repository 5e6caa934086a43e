/*
 * Subtracts two doubles as scaled integers when both convert, rounding only at the final division.
 */
#include "typed_decimal.h"

#include "input.h"

long double do_typed_difference(double a, double b)
{
    const long long unit = 1000000000;
    long long sa, sb;
    if (!do_decimal_of_double(a, &sa) || !do_decimal_of_double(b, &sb))
        return (long double)a - b;
    const long long v = sa - sb;
    // Whole multiples of unit divide exactly, e.g. v = 3000000000 gives 3.
    return v % unit == 0 ? (long double)(v / unit) : (long double)v / (long double)unit;
}
