// The programs headless-calc can run, by program name (generated table).
#pragma once

#include "calculator_desc.h"

struct program_entry {
    const char *name;
    const calculator_desc *desc;
};

// Ends with an entry whose name is null.
extern const program_entry g_programs[];
