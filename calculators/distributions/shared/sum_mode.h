// Description pieces the discrete programs share: the check box of the
// tail-sum mode and the edit of a probability p in (0, 1).
#pragma once

#include "calculator_desc.h"

// The tail-sum check box: no caption (the program paints one), its flag,
// the result label's place repainted (and filled first by the label
// painter) when it toggles, and only the result emptied.
constexpr mode_desc sum_mode_box(int id, ctl_rect rc, int *flag, area_rect label_place)
{
    return {
        .idCtl = id,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = rc,
        .pbFlag = flag,
        .arcRepaint = {label_place},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    };
}

// The edit of p, 0 < p < 1 with both ends open in both modes, its label
// "p:" left-aligned and centred vertically, written as a trimmed real.
constexpr input_desc probability_input(int id, ctl_rect rc, int limit, filter_fn filter, double *value,
                                       area_rect label)
{
    return {
        .idCtl = id,
        .nCtlKind = CTL_EDIT,
        .rcCtl = rc,
        .nLimitText = limit,
        .pfnFilter = filter,
        .szSymbol = "p",
        .pdValue = value,
        .adMin = {0, 0},
        .adMax = {1, 1},
        .abMinOpen = {1, 1},
        .abMaxOpen = {1, 1},
        .altRangeMsg = {{"The numerical value of p :  0 < p < 1", "p の数値：  0 < p < 1"},
                        {"The numerical value of p :  0 < p < 1", "p の数値：  0 < p < 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (p)!", "エディットボックス (p) に数値がありません!"},
        .altLabel = {{"p:", "p:"}, {"p:", "p:"}},
        .rcLabel = label,
        .aszTxtLabel = {"   p = ", "   p = "},
        .szXlsLabel = " p = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    };
}
