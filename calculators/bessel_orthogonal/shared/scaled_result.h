// The result text of a kernel that keeps part of its value as a natural
// logarithm: value y times e^f.
#pragma once

// In this order: the status word when status is not nullptr; "0E+00" for
// y = 0 (" 0.000000E+00" while tabulating); "ERROR" for a NaN or infinite
// y; else the signed E-notation with L = (do_log_ext(|y|) + f) log10(e),
// rounded to a double, log10(e) as the library's log10(exp(1.0)).
void do_write_result_scaled(char *buffer, const char *status, long double y, long double f);
