// headless-calc's table for the test programs.
#include "program_table.h"
#include "test_calc.h"

const program_entry g_programs[] = {
    {"TESTCALC", &desc_TESTCALC},
    {"TESTTOP", &desc_TESTTOP},
    {nullptr, nullptr},
};
