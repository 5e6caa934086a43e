/*
 * Fills a file with a QUEVARLO tabulation without the window. It sets the mode flag, marks
 * tabulation as running, writes one row per point from do_tab_point, then clears the flag. The
 * mode flag is left set on return.
 */
#include "tabulate_rows.h"

#include <cstring>

#include "format.h"
#include "calculator_desc.h"
#include "shell_state.h"
#include "tab_points.h"
#include "tabulation.h"

extern const calculator_desc desc_QUEVARLO;

void tabulate_rows(std::FILE *file, int mode, double dMin, double dMax, int nDiv)
{
    g_desc = &desc_QUEVARLO;
    *desc_QUEVARLO.aMode[0].pbFlag = mode;
    double &dInput = *desc_QUEVARLO.aInput[0].pdValue;
    const tab_desc &tab = *desc_QUEVARLO.tabInfo;
    bTabulating = 1;
    nRowCount = 0;
    double step = do_tab_step(dMin, dMax, nDiv);
    for (int j = 0; j <= nDiv; j++) {
        dInput = do_tab_point(j, nDiv, dMin, dMax, step);
        // This applies only where the description enables clamping for the mode: a point above the
        // threshold becomes that mode's clamp maximum.
        if (tab.abTabClamp[mode] && dInput > tab.adTabClampAbove[mode])
            dInput = tab.adTabClampMax[mode];
        do_tab_row(file);
    }
    bTabulating = 0;
    nRowCount = 0;
}
