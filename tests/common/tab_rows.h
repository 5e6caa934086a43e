// The rows of a range tabulation of the running program (g_desc), computed
// as the Tabulation command computes them (the points with the mode's clamp
// and the program's point rule, the kernel, the row writer) without the
// dialogs, the window and the Esc key: for the benchmarks. Header only, so
// that a benchmark needs no test library.
#ifndef TESTS_COMMON_TAB_ROWS_H
#define TESTS_COMMON_TAB_ROWS_H

#include <cstdio>

#include "calculator_desc.h"
#include "format.h"
#include "shell_state.h"
#include "tab_points.h"
#include "tabulation.h"

// The heading block and nDiv + 1 rows over [dMin, dMax] into file.
inline void tabulate_range_rows(std::FILE *file, double dMin, double dMax, int nDiv)
{
    double *pdValue = g_desc->aInput[do_tab_input()].pdValue;
    bTabulating = 1;
    nRowCount = 0;
    for (int j = 0; j <= nDiv; j++) {
        *pdValue = do_tab_range_point(j, nDiv, dMin, dMax);
        do_tab_row(file);
    }
    bTabulating = 0;
    nRowCount = 0;
}

#endif
