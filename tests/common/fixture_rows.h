// Rows of the reference files the mpmath scripts write: one row a line, its
// fields separated by blanks; blank lines and "#" lines are comments.
#ifndef TESTS_COMMON_FIXTURE_ROWS_H
#define TESTS_COMMON_FIXTURE_ROWS_H

#include <cstddef>
#include <string>
#include <vector>

using fixture_row = std::vector<std::string>;

// Every row of the file at path. A file that cannot be read fails the test.
std::vector<fixture_row> read_fixture_rows(const std::string &path);

// The rows whose first field is kind.
std::vector<fixture_row> read_fixture_rows(const std::string &path, const std::string &kind);

// Field i of a row; "" past its end.
const std::string &field(const fixture_row &row, std::size_t i);

// A decimal text as the nearest 80-bit value and as the nearest double.
long double to_ext(const std::string &text);
double to_double(const std::string &text);

#endif
