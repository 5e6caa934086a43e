// The last step of the kernels that compute a value R of either sign (or a
// status): the text of R or the status word in a 100-byte result string.
#pragma once

// How a kernel turns |R| into the decimal logarithm it hands the formatter.
enum result_log10_rule {
    LOG10_EXT_DIV_LN10,      // do_log_ext(|R|) / ln 10
    LOG10_EXT_TIMES_LOG10E,  // do_log_ext(|R|) x log10(exp(1.0))
    LOG10_LIB_TIMES_LOG10E,  // log(|R|) x log10(exp(1.0)), in double
    LOG10_LIB_LOG10,         // log10(|R|), in double
};

// In this order: the status word when status is not nullptr; "0E+00" for an
// exact 0 (" 0.000000E+00" while tabulating); "ERROR" for a NaN or an
// infinity; else the signed E-notation of r. lnScale, added to the natural
// logarithm of |r| before the rule's conversion, carries a factor e^lnScale
// of the value that 80 bits cannot hold (a gamma function's logarithm).
void do_write_result(char *buffer, const char *status, long double r, result_log10_rule rule,
                     long double lnScale = 0);
// The same for a program whose results are never negative: a negative r is
// "ERROR", and a tabulation writes no blank before a value ("0.000000E+00").
void do_write_result_unsigned(char *buffer, const char *status, long double r, result_log10_rule rule);

// Whether the seven digits of a value y within err of the true one are
// sure: write, the program's writer of a value's text, gives y - err and
// y + err (each rounded to a double) the text of y itself. False for an
// error that is negative (none known), infinite or not a number.
bool do_text_is_sure(void (*write)(char *buffer, double y), double y, long double err);
