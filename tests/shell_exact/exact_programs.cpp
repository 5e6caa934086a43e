// The runner's table for the exact test program.
#include "exact_calc.h"
#include "program_table.h"

const program_entry g_programs[] = {
    {"EXACTCALC", &desc_EXACTCALC},
    {nullptr, nullptr},
};
