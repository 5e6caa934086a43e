// A kernel test: the result text cleared before each test, and tabulation
// left off after it (kernels read bTabulating and write szResult); shown()
// gives the text of one call.
#ifndef TESTS_COMMON_KERNEL_FIXTURE_H
#define TESTS_COMMON_KERNEL_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "format.h"

class KernelTextTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(szResult, 0, sizeof szResult); }
    void TearDown() override { bTabulating = 0; }

    // The text one kernel call shows with tabulation on (tab 1) or off, the
    // result text emptied before the call.
    template <class Call>
    static std::string shown(int tab, Call call)
    {
        bTabulating = tab;
        szResult[0] = '\0';
        call();
        return szResult;
    }
};

#endif
