// The texts the kernels show, read back for comparison with mpmath values.
#ifndef TESTS_COMMON_SHOWN_TEXT_H
#define TESTS_COMMON_SHOWN_TEXT_H

// The decimal logarithm of a shown "mE+e" or "mE-e" text, the mantissa and
// the exponent taken apart so that values below the range of a double
// compare too; NaN for a text without "E" ("ERROR", ...).
long double shown_log10(const char *text);

#endif
