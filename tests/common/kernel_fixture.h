// A kernel test: the result text cleared before each test, and tabulation
// left off after it (kernels read bTabulating and write szResult).
#ifndef TESTS_COMMON_KERNEL_FIXTURE_H
#define TESTS_COMMON_KERNEL_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>

#include "format.h"

class KernelTextTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(szResult, 0, sizeof szResult); }
    void TearDown() override { bTabulating = 0; }
};

#endif
