/*
 * Reads blank-separated rows from reference files, filters them by their first field, and turns
 * fields into numbers.
 */
#include "fixture_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::vector<fixture_row> read_fixture_rows(const std::string &path)
{
    std::vector<fixture_row> rows;
    std::ifstream in(path);
    // An unreadable file records a failure but returns no rows, so callers carry on with an empty
    // set.
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return rows;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Only a leading "#" marks a comment. A line of blanks alone yields no fields and is
        // dropped below.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        fixture_row row;
        std::string f;
        while (fields >> f)
            row.push_back(f);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

std::vector<fixture_row> read_fixture_rows(const std::string &path, const std::string &kind)
{
    std::vector<fixture_row> rows;
    for (fixture_row &row : read_fixture_rows(path))
        if (row[0] == kind)
            rows.push_back(std::move(row));
    return rows;
}

const std::string &field(const fixture_row &row, std::size_t i)
{
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return i < row.size() ? row[i] : none;
}

// No parse check: text that is not a number gives 0.
long double to_ext(const std::string &text) { return std::strtold(text.c_str(), nullptr); }

double to_double(const std::string &text) { return std::strtod(text.c_str(), nullptr); }
