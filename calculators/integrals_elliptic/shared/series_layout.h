// The layout the exponential, logarithmic, and sine and cosine integral
// programs share: one input x in edit 101, one or two results below it, the
// check box "Calculation by series expansion" (checked at start: mode 1)
// that enables Tabulation only while it is checked, and a range dialog whose
// file carries the method line. Each builder gives the description record
// of one part; the program keeps it in its own constant.
#pragma once

#include "calculator_desc.h"
#include "input.h"

// The x edit at (27,68), nine characters, 0 < x <= dMax in both modes, with
// the label "x:" right of (7,68)-(22,88).
constexpr input_desc series_x_input(double *pdValue, double dMax, lang_text ltRangeMsg)
{
    return {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {27, 68, 88, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = pdValue,
        .adMin = {0, 0},
        .adMax = {dMax, dMax},
        .abMinOpen = {1, 1},
        .altRangeMsg = {ltRangeMsg, ltRangeMsg},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {7, 68, 22, 88},
        .aszTxtLabel = {"   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    };
}

// The check box idCtl at (10,154), its caption from (30,152); a toggle
// enables Tabulation with the box and empties the results, x kept.
constexpr mode_desc series_mode_box(int idCtl, int *pbSeriesMode)
{
    return {
        .idCtl = idCtl,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {10, 154, 16, 16},
        .ltCaption = {"Calculation by series expansion", "級数展開による計算"},
        .ptCaption = {30, 152},
        .pbFlag = pbSeriesMode,
        .bInitChecked = 1,
        .pfnToggle = do_toggle_mode_tab_enable,
        .nClear = CLEAR_RESULT_ONLY,
    };
}

// Result column (0 or 1): the edit idCtl at x = 15 or 132, y = 122, its label
// bottom-aligned above it, the same in both languages.
constexpr result_desc series_result(int idCtl, int column, char *pszResult, const char *szLabel,
                                    const char *szTxtLabel)
{
    const int x = column == 0 ? 15 : 132;
    return {
        .idCtl = idCtl,
        .rcCtl = {x, 122, 105, 20},
        .pszResult = pszResult,
        .nResultSize = 100,
        .altLabel = {{szLabel, szLabel}, {szLabel, szLabel}},
        .rcLabel = {x, 98, x + 40, 118},
        .aszTxtLabel = {szTxtLabel, szTxtLabel},
    };
}

// The range dialog with the ids idTabMin, idTabMin + 1, idTabMin + 2, the
// presets "1" and szMaxDefault, the limits 1e-10 and dMax; the file's
// heading followed by " - calculation by series expansion -"; columns " x"
// and the results'. Tabulation runs in mode 1 only, where its button is
// enabled; mode 0 gets the same fields.
constexpr tab_desc series_tab(int idTabMin, const char *szMaxDefault, double dMax, const char *szColumn1,
                              const char *szColumn2 = nullptr)
{
    return {
        .nDlgKind = DLG_RANGE,
        .idTabMin = idTabMin,
        .idTabMax = idTabMin + 1,
        .idTabDivisions = idTabMin + 2,
        .aszTabMinDefault = {"1", "1"},
        .aszTabMaxDefault = {szMaxDefault, szMaxDefault},
        .bTabLimits = 1,
        .adTabMin = {1e-10, 1e-10},
        .adTabMax = {dMax, dMax},
        .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .aszXlsColumns = {{" x", szColumn1, szColumn2}, {" x", szColumn1, szColumn2}},
        .altXlsMethod = {{}, {" - calculation by series expansion -", " - 級数展開による計算 -"}},
        .nBytesPerRow = 75,
        .nBytesFixed = 100,
    };
}
