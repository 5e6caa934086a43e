/*
 * Splits a shown E-notation text at 'E' and adds its integer exponent to the log10 of its
 * mantissa.
 */
#include "shown_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

long double shown_log10(const char *text)
{
    const char *e = std::strchr(text, 'E');
    if (!e)
        return NAN;
    const std::string mantissa(text, e);
    return std::strtol(e + 1, nullptr, 10) + std::log10(std::strtold(mantissa.c_str(), nullptr));
}
