// QUEVARLO: the description the shell runs, and the program's globals.
#include "quevarlo.h"

#include "dialogs.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "normal_kernel.h"
#include "painters.h"
#include "shell_state.h"

double dInput;
int bPercentMode;

extern const template_table templates_QUEVARLO;

void do_calc_nq_input() { do_calc_nq(dInput); }
void do_calc_nq_percentage_point_input() { do_calc_nq_percentage_point(dInput); }

namespace {

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {15, 75, 105, 20},
        .nLimitText = 9,
        // The exponent letter only in the percentage-point mode (1e-50).
        .pfnFilter = do_edit_filter_pct,
        .szSymbol = "x",
        .pdValue = &dInput,
        .pszTyped = szInput,
        .adMin = {0, 1e-100},
        .adMax = {100, 1.0},
        .aszRangeMsgEng = {"The numerical value of x : 0 <= x <= 100",
                           "The numerical value of Nq(x) : 1.0E-100 <= Nq(x) <= 1"},
        .aszRangeMsgJpn = {"x の数値： 0 <= x <= 100", "Nq(x) の数値： 1.0E-100 <= Nq(x) <= 1"},
        .szEmptyMsgEng = "No numerical value in the Editbox!",
        .szEmptyMsgJpn = "エディットボックスに数値がありません!",
        .aszLabelEng = {"x:", "Nq(x):"},
        .aszLabelJpn = {"x:", "Nq(x):"},
        .rcLabel = {15, 53, 55, 73},
        .aszTxtLabel = {"   x = ", "   Nq(x) = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TYPED},
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 107,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 149, 16, 16},
        .szCaptionEng = "Percentage point calculation",
        .szCaptionJpn = "パーセント点の計算",
        .ptCaption = {35, 147},
        .pbFlag = &bPercentMode,
        .bInitChecked = 0,
        // The two labels and the range line of the formula.
        .arcRepaint = {{15, 53, 55, 73}, {15, 97, 55, 117}, {124, 48, 270, 72}},
        .nRepaint = 3,
        .pfnToggle = do_toggle_mode,
        .nClear = CLEAR_INPUT_AND_RESULT,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 102,
        .rcCtl = {15, 120, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .aszLabelEng = {"Nq(x):", "x:"},
        .aszLabelJpn = {"Nq(x):", "x:"},
        .rcLabel = {15, 97, 55, 117},
        .aszTxtLabel = {"   Nq(x) = ", "   x = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .aszDlgTemplateEng = {"SPECIALSET_DLG0", "SPECIALSET_DLG1"},
    .aszDlgTemplateJpn = {"SPECIALSET_DLG_J0", "SPECIALSET_DLG_J1"},
    .aiTabInput = {0, 0},
    .idTabMin = 110,
    .idTabMax = 111,
    .idTabDivisions = 112,
    .nTabEditLimit = 9,
    .aszTabMinDefault = {"0", "0.1"},
    .aszTabMaxDefault = {"10", "1.0"},
    // A probability above 1.0 is evaluated as exactly 1.0.
    .abTabClamp = {0, 1},
    .adTabClampAbove = {0, 1.0},
    .adTabClampMax = {0, 1.0},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_EFORMAT},
    .aszXlsColumns = {{" x", " Nq(x)"}, {" Nq(x)", " x"}},
    .pfnWriteXlsRow = do_write_xls_row,
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

const calculator_desc desc_QUEVARLO = {
    .szProgram = "QUEVARLO",
    .szTitleEng = "Normal Distribution Integral",
    .szTitleJpn = "正規分布積分",
    .aszHeadingEng = {"NORMAL DISTRIBUTION INTEGRAL"},
    .aszHeadingJpn = {"正規分布積分"},
    .szExeName = "QUEVARLO.EXE",
    .szReadmeName = "QUEVARLO.TXT",
    .szClassName = "NORM_DIST_INTEG_95",
    .szWindowName = "Normal_Dist_Integral_95",
    .cxWindow = 365,
    .cyBelowCaption = 210,
    .pfnLabelColumnWidth = nullptr,
    .aInput = kInputs,
    .nInput = 1,
    .aMode = kModes,
    .nMode = 1,
    .aResult = kResults,
    .nResult = 1,
    .idAbout = 103,
    .idSave = 104,
    .idExit = 105,
    .idCalculation = 106,
    .idTabulation = 109,
    .arcButton = {{274, 68, 70, 20}, {274, 95, 70, 20}, {274, 122, 70, 20}, {244, 149, 100, 20},
                  {244, 176, 100, 20}},
    .pfnPaintFormula = do_paint_formula,
    .pfnLabelPainter = do_paint_labels,
    .apfnKernel = {do_calc_nq_input, do_calc_nq_percentage_point_input},
    .pfnCheckInputs = nullptr,
    .abTopmostCalc = {0, 0},
    .pfnPaintInProcess = do_paint_in_process,
    .pfnEraseInProcess = do_erase_in_process,
    .rcInProcess = {146, 94, 248, 116},
    .ptEscLine = {15, 174},
    .nEscLineHeight = 24,
    .pfnWriteTxt = do_write_txt_result,
    .nTxtBytesFixed = 100,
    .tabInfo = &kTab,
    .about = {.szTitleLineEng = "Normal Distribution Integral (V 1.07)",
              .szTitleLineJpn = "正規分布積分 (V 1.07)"},
    .pTemplates = &templates_QUEVARLO,
};
