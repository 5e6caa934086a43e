// The discrete distributions' kernels against the rows of their mpmath
// reference files: the outcome's decimal logarithm within a tolerance, and
// the text the program shows where the reference could pin it.
#ifndef TESTS_COMMON_DISCRETE_REFERENCE_H
#define TESTS_COMMON_DISCRETE_REFERENCE_H

#include <string>
#include <vector>

#include "decade_sum.h"

// got: a kernel's outcome; ref_log10: the true decimal logarithm; text: the
// seven-digit E-notation the value shows, "-" where it lies too close to a
// rounding boundary to be pinned. A true value at or below 1E-100000 (with
// tol to spare) expects "Ans. <= 1E-100000" when tiny_text is set.
void expect_discrete_reference(const discrete_outcome &got, const std::string &where,
                               long double ref_log10, const std::string &text, long double tol,
                               bool tiny_text = false);

// Reads the reference rows of one kind ("term", "tail") of a file whose rows
// are: kind, the arguments (nargs fields), log10 of the value, the text, and
// optionally a bound on what the method's stop test leaves out (in log10).
struct discrete_row {
    std::string args[4];
    long double log10_value;
    std::string text;
    long double trunc;  // 0 where the row has none
    std::string where;  // kind and arguments, for failure messages
};
std::vector<discrete_row> read_discrete_rows(const std::string &path, const std::string &kind,
                                             int nargs);

#endif
