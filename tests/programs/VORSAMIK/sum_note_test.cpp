// The note under a tail-sum list, through VORSAMIK's description in its
// tail mode: after rows only the empty line and the note; a list ended
// before its first row gets the heading block first.
#include "sum_note.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calculator_desc.h"
#include "shell_state.h"

extern const calculator_desc desc_VORSAMIK;

namespace {

const char *const kNote = "Note: Sum B(n,i,p) = Summation [i=k to n] B(n,i,p)";

std::string written(int rows)
{
    g_desc = &desc_VORSAMIK;
    *desc_VORSAMIK.aMode[0].pbFlag = 1;
    *desc_VORSAMIK.aInput[0].pdValue = 10;
    *desc_VORSAMIK.aInput[2].pdValue = 0.5;
    nRowCount = rows;
    std::FILE *f = std::tmpfile();
    do_write_xls_sum_note(f, kNote);
    std::rewind(f);
    std::string bytes;
    for (int c; (c = std::fgetc(f)) != EOF;)
        bytes += (char)c;
    std::fclose(f);
    *desc_VORSAMIK.aMode[0].pbFlag = 0;
    nRowCount = 0;
    g_desc = nullptr;
    return bytes;
}

TEST(SumNote, AfterTheRows)
{
    EXPECT_EQ(written(6), std::string("\r\n") + kNote + "\r\n");
}

TEST(SumNote, BeforeAnyRowTheHeadingBlockFirst)
{
    EXPECT_EQ(written(0), std::string("BINOMIAL DISTRIBUTION B(n,k,p)\r\n\r\n n = 10\r\n p = 0.5\r\n\r\n"
                                      " k\t Sum B(n,i,p)\r\n\r\n") +
                              kNote + "\r\n");
}

}  // namespace
