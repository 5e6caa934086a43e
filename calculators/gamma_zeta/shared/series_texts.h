// E-notation texts of the series kernels (Bernoulli and Euler numbers,
// binomial coefficients), written into a result string of the program's own,
// and the note their saved files carry for an approximate result.
#pragma once

#include <cstdio>

// Copies into result text, or while a tabulation runs text_tabulating ("1E+00",
// " 1.000000E+00").
void do_copy_fixed_text(char *result, const char *text, const char *text_tabulating);

// The E-notation of an 80-bit value: its decimal logarithm through
// do_log_ext, the sign apart; zero as "0E+00" (" 0.000000E+00" while
// tabulating).
void do_make_ext_value_string(char *result, long double v);

// The line "   Note: Approximate calculation." (in the current language)
// that closes a saved result the approximate mode gave.
void do_write_approx_note(std::FILE *file);
