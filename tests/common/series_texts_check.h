// The E-notation of a series kernel of n (Bernoulli or Euler numbers)
// against the fixture rows "approx N TEXT TEXT_TABULATING", shown and while
// tabulating; a fixture writes the blank before a value as "_".
#ifndef TESTS_COMMON_SERIES_TEXTS_CHECK_H
#define TESTS_COMMON_SERIES_TEXTS_CHECK_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixture_rows.h"
#include "format.h"

inline std::string with_blanks(std::string text)
{
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

inline void expect_series_texts(const std::vector<fixture_row> &rows, void (*kernel)(int, char *))
{
    ASSERT_FALSE(rows.empty());
    for (const auto &r : rows) {
        const int n = std::stoi(r[1]);
        char result[RESULT_SIZE];
        bTabulating = 0;
        kernel(n, result);
        EXPECT_EQ(std::string(result), r[2]) << "n = " << n;
        bTabulating = 1;
        kernel(n, result);
        EXPECT_EQ(std::string(result), with_blanks(r[3])) << "n = " << n;
    }
    bTabulating = 0;
}

#endif
