#include "typed_decimal.h"

#include "input.h"

long double do_typed_minus(double d, long long c)
{
    const long long unit = 1000000000;
    long long s;
    if (!do_decimal_of_double(d, &s))
        return (long double)d - (long double)c / (long double)unit;
    const long long v = s - c;
    return v % unit == 0 ? (long double)(v / unit) : (long double)v / (long double)unit;
}
