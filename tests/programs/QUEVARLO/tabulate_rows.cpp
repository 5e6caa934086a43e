#include "tabulate_rows.h"

#include <cstring>

#include "format.h"
#include "quevarlo.h"
#include "shell_state.h"
#include "tab_points.h"

void tabulate_rows(std::FILE *file, int mode, double dMin, double dMax, int nDiv)
{
    g_desc = &desc_QUEVARLO;
    bPercentMode = mode;
    const tab_desc &tab = *desc_QUEVARLO.tabInfo;
    bTabulating = 1;
    nRowCount = 0;
    double step = do_tab_step(dMin, dMax, nDiv);
    for (int j = 0; j <= nDiv; j++) {
        std::memset(szResult, 0, sizeof szResult);
        dInput = do_tab_point(j, nDiv, dMin, dMax, step);
        if (tab.abTabClamp[mode] && dInput > tab.adTabClampAbove[mode])
            dInput = tab.adTabClampMax[mode];
        desc_QUEVARLO.apfnKernel[mode]();
        tab.pfnWriteXlsRow(file);
        nRowCount++;
    }
    bTabulating = 0;
    nRowCount = 0;
}
