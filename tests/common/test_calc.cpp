/*
 * Defines two calculator descriptions that share the same inputs, mode check box, result box and
 * formula painter, and differ only in their buttons, calculation flags and tabulation. The kernel,
 * do_calc_test, reads the values the inputs write through their pdValue pointers and the flag the
 * mode box writes through pbFlag. It counts its runs and records bBusy so tests can see the state
 * in which the shell called it. desc_TESTCALC also carries a range tabulation whose dialog
 * template names (kTab.altDlgTemplate) must match the names in kTabTemplates, which it reaches
 * through pTemplates.
 */
#include "test_calc.h"

#include <cmath>
#include <cstring>

#include "dialogs.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

// The values the four inputs write through their pdValue pointers: x, y, z and the integer list n.
double dTestX, dTestY, dTestZ, dTestN;
// Written through the mode check box's pbFlag; nonzero selects mode 1 in the kernel, the formula
// painter and the per-mode input tables.
int bTestPct;
// Reset by no code here: a test clears them itself before it counts runs.
int nKernelRuns, bKernelSawBusy;
// The buffer named by x's pszTyped; y and z have none.
char szTestTyped[100];

namespace {

// The kernel for both modes: it hands log10 of the value to do_make_szResult_string instead of the
// value itself. Example: mode 0 with x = 2 and n = 3 gives v = 6 and passes log10 6, about 0.778.
void do_calc_test()
{
    ++nKernelRuns;
    // bBusy is copied at entry, so the value shows the state the shell set before calling the
    // kernel.
    bKernelSawBusy = bBusy;
    double v = bTestPct ? dTestX : dTestX * dTestN;
    // Zero has no logarithm, so its text is written directly instead of going through
    // do_make_szResult_string.
    if (v == 0)
        std::strcpy(szResult, "0E+00");
    else
        do_make_szResult_string(std::log10(v));
}

// The scripts tabulate with y and z left empty: the fixed inputs are not
// read again after the dialog.
int do_skip_fixed_inputs() { return CHECK_PASS; }

// Paints the formula and the range hint of the current mode.
void do_paint_test_formula(Canvas &dc)
{
    // The hint texts differ in width, so the area is cleared before drawing. The same rectangle is
    // the third entry of the mode box's arcRepaint, so a toggle repaints it.
    dc.fill_rect({124, 48, 270, 72}, crBack);
    do_draw_text_font(dc, 15, 20, "T(x) = x n", do_font_helv(16, 700), TEXT_VCENTER);
    do_draw_text_font(dc, 130, 50, bTestPct ? "[ 10    <= x <= 1 ]" : "[ 0 <= x <= 100 ]",
                      do_font_helv(16, 700), TEXT_VCENTER);
}

// One range dialog per mode and language: entries 0 and 1 English, 2 and 3 Japanese. Every entry
// uses control ids 120 to 122, which must equal kTab's idTabMin, idTabMax and idTabDivisions.
const tab_template_texts kTabTemplates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_RANGE, .jpn = 0, .szVar = "x", .idMin = 120,
     .idMax = 121, .idDiv = 122},
    {.name = "SPECIALSET_DLG1", .kind = DLG_RANGE, .jpn = 0, .szVar = "x", .idMin = 120,
     .idMax = 121, .idDiv = 122},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_RANGE, .jpn = 1, .szVar = "x", .idMin = 120,
     .idMax = 121, .idDiv = 122},
    {.name = "SPECIALSET_DLG_J1", .kind = DLG_RANGE, .jpn = 1, .szVar = "x", .idMin = 120,
     .idMax = 121, .idDiv = 122},
};

const template_table kTemplates = {
    .aTab = kTabTemplates,
};

// The order matters: index 0 is x, which kTab.aiTabInput picks in both modes. Two-entry arrays
// such as adMin, adMax, altLabel and nNumFormat are indexed by mode, so x is 0..100 in mode 0 and
// 1.0E-100..1 in mode 1.
const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {15, 75, 105, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_pct,
        .szSymbol = "x",
        .pdValue = &dTestX,
        .pszTyped = szTestTyped,
        .adMin = {0, 1e-100},
        .adMax = {100, 1.0},
        .altRangeMsg = {
            {"The numerical value of x : 0 <= x <= 100", "x の数値： 0 <= x <= 100"},
            {"The numerical value of x : 1.0E-100 <= x <= 1", "x の数値： 1.0E-100 <= x <= 1"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"P:", "P:"}},
        .rcLabel = {15, 53, 55, 73},
        .aszTxtLabel = {"   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TYPED},
    },
    {
        .idCtl = 110,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {130, 75, 60, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "y",
        .pdValue = &dTestY,
        .adMin = {-1, -1},
        .adMax = {1, 1},
        .abMinOpen = {1, 1},
        .abMaxOpen = {1, 1},
        .altRangeMsg = {{"The numerical value of y : -1 < y < 1", "y の数値： -1 < y < 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (y)!", "エディットボックス (y) に数値がありません!"},
        .altLabel = {{"y:", "y:"}, {"y:", "y:"}},
        .rcLabel = {130, 53, 170, 73},
        .aszTxtLabel = {"   y = ", "   y = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
    },
    {
        .idCtl = 111,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {200, 75, 60, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed_4dec,
        .szSymbol = "z",
        .pdValue = &dTestZ,
        .adMin = {-1, -1},
        .adMax = {1, 1},
        .altRangeMsg = {{"The numerical value of z : -1 <= z <= 1", "z の数値： -1 <= z <= 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (z)!", "エディットボックス (z) に数値がありません!"},
        .altLabel = {{"z:", "z:"}, {"z:", "z:"}},
        .rcLabel = {200, 53, 240, 73},
        .aszTxtLabel = {"   z = ", "   z = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
    },
    {
        .idCtl = 112,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {130, 120, 60, 200},
        .nFirst = 1,
        .nLast = 5,
        .nDefaultSel = 2,
        .szSymbol = "n",
        .pdValue = &dTestN,
        .altLabel = {{"n:", "n:"}, {"n:", "n:"}},
        .rcLabel = {130, 97, 170, 117},
        .aszTxtLabel = {"   n = ", "   n = "},
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
    },
};

// The one mode box. Its three repaint rectangles are x's label, the result's label and the formula
// area, the parts whose texts change with the mode.
const mode_desc kModes[] = {
    {
        .idCtl = 107,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 149, 16, 16},
        .ltCaption = {"Percentage point calculation", "パーセント点の計算"},
        .ptCaption = {35, 147},
        .pbFlag = &bTestPct,
        .arcRepaint = {{15, 53, 55, 73}, {15, 97, 55, 117}, {124, 48, 270, 72}},
        .nRepaint = 3,
        .pfnToggle = do_toggle_mode,
        .nClear = CLEAR_INPUT_AND_RESULT,
    },
};

// The result box writes into the shell's szResult, the buffer the kernel fills. Its label changes
// from T(x) in mode 0 to x in mode 1.
const result_desc kResults[] = {
    {
        .idCtl = 102,
        .rcCtl = {15, 120, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"T(x):", "T(x):"}, {"x:", "x:"}},
        .rcLabel = {15, 97, 55, 117},
        .aszTxtLabel = {"   T(x) = ", "   x = "},
    },
};

// Range tabulation over x. The defaults, the point format and the columns are per mode: mode 0
// goes from 0 to 10, mode 1 from 0.1 to 1.0. pfnCheckFixedInputs always passes, so empty y and z
// do not stop a tabulation.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {
        {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"},
        {"SPECIALSET_DLG1", "SPECIALSET_DLG_J1"},
    },
    .aiTabInput = {0, 0},
    .idTabMin = 120,
    .idTabMax = 121,
    .idTabDivisions = 122,
    .nTabEditLimit = 9,
    .aszTabMinDefault = {"0", "0.1"},
    .aszTabMaxDefault = {"10", "1.0"},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_EFORMAT},
    .aszXlsColumns = {{" x", " T(x)"}, {" x", " x"}},
    .pfnWriteXlsRow = do_write_xls_row,
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
    .pfnCheckFixedInputs = do_skip_fixed_inputs,
};

}  // namespace

// Five button rectangles; the fifth belongs to Tabulation (id 109), and tabInfo and pTemplates are
// set for it.
const calculator_desc desc_TESTCALC = {
    .szProgram = "TESTCALC",
    .ltTitle = {"Test Calculator", "テスト計算機"},
    .window = {
        .szClassName = "TEST_CALC_95",
        .szWindowName = "Test_Calc_95",
        .cxWindow = 365,
        .cyBelowCaption = 210,
        .idAbout = 103,
        .idSave = 104,
        .idExit = 105,
        .idCalculation = 106,
        .idTabulation = 109,
        .arcButton = {{274, 68, 70, 20}, {274, 95, 70, 20}, {274, 122, 70, 20}, {244, 149, 100, 20},
            {244, 176, 100, 20}},
        .pfnPaintFormula = do_paint_test_formula,
        .pfnLabelPainter = do_paint_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_test, do_calc_test},
    },
    .inProcess = {
        .rcInProcess = {146, 94, 248, 116},
        .ptEscLine = {15, 174},
    },
    .files = {
        .altHeading = {{"TEST CALCULATOR", "テスト計算機"}},
        .szExeName = "TESTCALC.EXE",
        .szReadmeName = "TESTCALC.TXT",
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Test Calculator (V 1.00)", "テスト計算機 (V 1.00)"}},
    .pTemplates = &kTemplates,
};

// idTabulation is 0 and only four button rectangles are given; no tabInfo or pTemplates is set.
// Both modes set abTopmostCalc and abSaverOffCalc. The class and window names are the same as
// desc_TESTCALC's.
const calculator_desc desc_TESTTOP = {
    .szProgram = "TESTTOP",
    .ltTitle = {"Test Calculator Topmost", "テスト計算機"},
    .window = {
        .szClassName = "TEST_CALC_95",
        .szWindowName = "Test_Calc_95",
        .cxWindow = 365,
        .cyBelowCaption = 210,
        .idAbout = 103,
        .idSave = 104,
        .idExit = 105,
        .idCalculation = 106,
        .idTabulation = 0,
        .arcButton = {{274, 68, 70, 20}, {274, 95, 70, 20}, {274, 122, 70, 20}, {244, 149, 100, 20}},
        .pfnPaintFormula = do_paint_test_formula,
        .pfnLabelPainter = do_paint_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_test, do_calc_test},
        .abTopmostCalc = {1, 1},
        .abSaverOffCalc = {1, 1},
    },
    .inProcess = {
        .rcInProcess = {146, 94, 248, 116},
        .ptEscLine = {15, 174},
    },
    .files = {
        .altHeading = {{"TEST CALCULATOR", "テスト計算機"}},
        .szExeName = "TESTCALC.EXE",
        .szReadmeName = "TESTCALC.TXT",
        .nTxtBytesFixed = 100,
    },
};
