// Result formatters: the fixed E-notation of every result text.
//
// A value arrives as its decimal logarithm L (or as a mantissa and a decimal
// exponent), so results far outside the range of a double print as easily as
// ordinary ones: L = -5.3 gives "5.011872E-06". While a tabulation runs the
// mantissa always keeps six decimals ("1.000000E+00") so that rows line up.
// Zero and the status words are never formatted: kernels copy fixed texts.
#pragma once

constexpr int RESULT_SIZE = 100;

// The first (often only) result string of a program.
extern char szResult[RESULT_SIZE];
// 1 while a tabulation runs.
extern int bTabulating;

void do_make_szResult_string(double L);
void do_make_szResult_string_signed(double L, int bNeg);
void do_make_result_string(char *buffer, double L);
void do_make_result_string_signed(char *buffer, double L, int bNeg);
// m in [1, 10) (or 0) and a decimal exponent e: the value m * 10^e exactly
// as given ("5E-01", "5.000000E-01" while tabulating for m = 5, e = -1).
void do_make_szResult_string_mant_exp(double m, int e);
// The same, written as the signed formatter writes it (a blank before a
// positive value while tabulating).
void do_make_szResult_string_mant_exp_signed(double m, int e, int bNeg);
// Both into buffer with the mantissa printed with the given number of
// decimals (padded to them while a tabulation runs); bSigned and bNeg as the
// signed formatter takes them; bMarked puts "* " in front (a value whose
// search used all its trials).
void do_make_result_string_mant_exp(char *buffer, double m, int e, int decimals, int bSigned,
                                    int bNeg, int bMarked);
// An 80-bit value v >= 0: scaled into [1, 10) by 0.1 or 10 at a time in
// 80 bits, so that a value beyond the double range keeps its exponent, and
// written by do_make_szResult_string_mant_exp ("0E+00" for 0).
void do_make_szResult_string_scaled(long double v);

// A fixed text into szResult: text, or while a tabulation runs
// text_tabulating. Only for texts the formatters cannot write; an exact
// value goes through do_make_szResult_string_mant_exp.
void do_copy_exact_text(const char *text, const char *text_tabulating);
// The same into the caller's 100-byte buffer.
void do_copy_exact_text(char *buffer, const char *text, const char *text_tabulating);

// Status words and exact texts kernels copy in place of a number.
#define SZ_ERROR "ERROR"
#define SZ_NOT_CONVERGED "NOT CONVERGED"
#define SZ_TOO_SMALL "TOO SMALL"
#define SZ_TOO_LARGE "TOO LARGE"
#define SZ_ANS_TINY "Ans. <= 1E-100000"
