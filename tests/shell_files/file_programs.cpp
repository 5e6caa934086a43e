// The runner's table for the test description of the file commands.
#include "program_table.h"
#include "test_desc.h"

const program_entry g_programs[] = {
    {"FILECALC", &desc_TESTCALC},
    {nullptr, nullptr},
};
