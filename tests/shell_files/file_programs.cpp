// The runner's table for the test description of the file commands.
#include "program_table.h"
#include "file_calc.h"

const program_entry g_programs[] = {
    {"FILECALC", &desc_FILECALC},
    {nullptr, nullptr},
};
