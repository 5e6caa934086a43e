/*
 * Checks a discrete kernel's outcome against one reference row, and reads those rows out of a
 * fixture file. The check settles the tiny case first, then compares the decimal logarithm, then,
 * unless the row's text is "-", writes the outcome through the program's formatter and compares
 * the shown text.
 */
#include "discrete_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fixture_rows.h"
#include "format.h"

void expect_discrete_reference(const discrete_outcome &got, const std::string &where,
                               long double ref_log10, const std::string &text, long double tol,
                               bool tiny_text)
{
    // Only a reference more than tol below -100000 demands the tiny kind, so a value within tol of
    // the cut may still come back as a logarithm.
    if (tiny_text && ref_log10 <= -100000 - tol) {
        EXPECT_EQ(got.kind, DISCRETE_TINY) << where;
        return;
    }
    // ASSERT ends the check on any other kind, whose L would mean nothing here.
    ASSERT_TRUE(got.kind == DISCRETE_LOG || got.kind == DISCRETE_ONE)
        << where << " gave kind " << got.kind;
    // A ONE outcome stands for log10 = 0, so the reference itself must lie within tol of 0.
    if (got.kind == DISCRETE_ONE)
        EXPECT_LE(std::fabs(ref_log10), tol) << where << " gave 1E+00";
    else
        EXPECT_LE(std::fabs(got.L - ref_log10), tol)
            << where << " log10 " << got.L << " want " << (double)ref_log10;
    if (text == "-")
        return;
    // Emptied buffer and tabulation off give the single-Calculation text, whatever an earlier test
    // left behind.
    std::memset(szResult, 0, sizeof szResult);
    bTabulating = 0;
    EXPECT_EQ(do_write_discrete_outcome(got), 0) << where;
    EXPECT_STREQ(szResult, text.c_str()) << where;
}

std::vector<discrete_row> read_discrete_rows(const std::string &path, const std::string &kind,
                                             int nargs)
{
    std::vector<discrete_row> rows;
    for (const fixture_row &f : read_fixture_rows(path, kind)) {
        discrete_row r;
        r.where = kind;
        for (int i = 0; i < nargs; i++) {
            r.args[i] = field(f, 1 + i);
            r.where += " " + r.args[i];
        }
        r.log10_value = to_ext(field(f, 1 + nargs));
        r.text = field(f, 2 + nargs);
        // field past the row's end is "", so a row without the optional bound gets trunc 0.
        r.trunc = field(f, 3 + nargs).empty() ? 0 : to_ext(field(f, 3 + nargs));
        rows.push_back(r);
    }
    EXPECT_FALSE(rows.empty()) << path << " has no " << kind << " rows";
    return rows;
}
