/*
 * Defines TESTCALC, a program of two edits, one mode check box and one result. The edits read into
 * dFileX and dFileK, and the kernel chosen by the mode writes a decimal logarithm through the
 * formatter into szResult, which the result control shows. The Tabulation runs a range dialog over
 * the first edit, and its templates are listed so the shell finds their texts and control ids.
 */
#include "file_calc.h"

#include <cmath>

#include "dialogs.h"
#include "format.h"
#include "input.h"
#include "shell_state.h"

double dFileX, dFileK;
// Holds the text typed in the first edit, which mode 1 writes as typed (NUM_TYPED).
char szFileTyped[100];
// Set by the check box 107, this flag picks index 1 of every two-entry array below.
int bFileAltMode;

// The formatter takes a decimal logarithm, and k x is log10 of 10^(k x). For example, k = 100 and
// x = 10 give 1E+1000, beyond any double, which the formatter still writes.
static void calc_power_of_ten() { do_make_szResult_string(dFileK * dFileX); }
// 0.6 log10 q is log10 q^0.6, defined because mode 1 keeps q > 0 with an open minimum. For
// example, q = 0.1 gives -0.6, about 2.511886E-01.
static void calc_root() { do_make_szResult_string(0.6 * std::log10(dFileX)); }

// The first edit serves as x in mode 0 (closed range 0 ... 10) and as q in mode 1 (0 < q <= 1),
// through its two-entry arrays. The second edit, k, is the same in both modes.
static const input_desc test_inputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {15, 75, 105, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_pct,
        .szSymbol = "x",
        .pdValue = &dFileX,
        .pszTyped = szFileTyped,
        .adMin = {0, 0},
        .adMax = {10, 1},
        .abMinOpen = {0, 1},
        .abMaxOpen = {0, 0},
        .altRangeMsg = {
            {"The numerical value of x : 0 <= x <= 10", "x の数値： 0 <= x <= 10"},
            {"The numerical value of q : 0 < q <= 1", "q の数値： 0 < q <= 1"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"q:", "q:"}},
        .rcLabel = {15, 53, 55, 73},
        .aszTxtLabel = {"   x = ", "   q = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TYPED},
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {140, 75, 105, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "k",
        .pdValue = &dFileK,
        .adMin = {0, 0},
        .adMax = {100, 100},
        .altRangeMsg = {
            {"The numerical value of k : 0 <= k <= 100", "k の数値： 0 <= k <= 100"},
            {"The numerical value of k : 0 <= k <= 100", "k の数値： 0 <= k <= 100"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (k)!", "エディットボックス (k) に数値がありません!"},
        .altLabel = {{"k:", "k:"}, {"k:", "k:"}},
        .rcLabel = {140, 53, 180, 73},
        .aszTxtLabel = {"   k = ", "   k = "},
        .szXlsLabel = " k = ",
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
    },
};

// The one check box switches bFileAltMode, and so every mode-indexed label, range, kernel and
// heading.
static const mode_desc test_modes[] = {
    {
        .idCtl = 107,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 149, 16, 16},
        .ltCaption = {"Second mode", "第二のモード"},
        .ptCaption = {35, 147},
        .pbFlag = &bFileAltMode,
    },
};

// The result control shows szResult itself, the full RESULT_SIZE buffer the kernels write.
static const result_desc test_results[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 120, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"F(x,k):", "F(x,k):"}, {"F(q,k):", "F(q,k):"}},
        .rcLabel = {15, 97, 55, 117},
        .aszTxtLabel = {"   F(x,k) = ", "   F(q,k) = "},
    },
};

// A range dialog over input 0 in both modes, with defaults 0 ... 10 for x and 0.1 ... 1.0 for q.
// Only mode 1 sets the clamp entries, both at 1.0, the top of q's range.
static const tab_desc test_tab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {
        {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"},
        {"SPECIALSET_DLG1", "SPECIALSET_DLG_J1"},
    },
    .aiTabInput = {0, 0},
    .idTabMin = 110,
    .idTabMax = 111,
    .idTabDivisions = 112,
    .aszTabMinDefault = {"0", "0.1"},
    .aszTabMaxDefault = {"10", "1.0"},
    .abTabClamp = {0, 1},
    .adTabClampAbove = {0, 1.0},
    .adTabClampMax = {0, 1.0},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_EFORMAT},
    .aszXlsColumns = {{" x", " F(x,k)"}, {" q", " F(q,k)"}},
    .pfnWriteXlsRow = nullptr,
    .altXlsMethod = {{" - test method -", " - 漸化式による計算 -"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

// One entry per template name in test_tab, English and Japanese for each mode. Their ids must
// equal idTabMin, idTabMax and idTabDivisions (110-112).
static const tab_template_texts test_tab_templates[] = {
    {.name = "SPECIALSET_DLG0", .kind = DLG_RANGE, .jpn = 0, .szVar = "x", .idMin = 110, .idMax = 111, .idDiv = 112},
    {.name = "SPECIALSET_DLG1", .kind = DLG_RANGE, .jpn = 0, .szVar = "q", .idMin = 110, .idMax = 111, .idDiv = 112},
    {.name = "SPECIALSET_DLG_J0", .kind = DLG_RANGE, .jpn = 1, .szVar = "x", .idMin = 110, .idMax = 111, .idDiv = 112},
    {.name = "SPECIALSET_DLG_J1", .kind = DLG_RANGE, .jpn = 1, .szVar = "q", .idMin = 110, .idMax = 111, .idDiv = 112},
};

static const template_table test_templates = {.aTab = test_tab_templates};

// Calculation and Tabulation take ids 108 and 109. These stay clear of the inputs (101, 102),
// result (103), check box (107) and dialog fields (110-112).
const calculator_desc desc_FILECALC = {
    .szProgram = "TESTCALC",
    .ltTitle = {"Test Calculator", "テスト計算機"},
    .window = {
        .szClassName = "TEST_CALC",
        .szWindowName = "Test_Calc",
        .cxWindow = 365,
        .cyBelowCaption = 210,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 108,
        .idTabulation = 109,
        .arcButton = {{274, 68, 70, 20}, {274, 95, 70, 20}, {274, 122, 70, 20}, {244, 149, 100, 20}, {244, 176, 100, 20}},
    },
    .aInput = test_inputs,
    .aMode = test_modes,
    .aResult = test_results,
    .calc = {
        .apfnKernel = {calc_power_of_ten, calc_root},
    },
    .inProcess = {
        .rcInProcess = {146, 94, 248, 116},
        .ptEscLine = {15, 174},
    },
    .files = {
        .altHeading = {
            {"TEST FUNCTION F(x,k)", "テスト関数 F(x,k)"},
            {"TEST FUNCTION F(q,k)", "テスト関数 F(q,k)"},
            },
        .szExeName = "TESTCALC.EXE",
        .szReadmeName = "TESTCALC.TXT",
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &test_tab,
    .about = {.ltTitleLine = {"Test Calculator (V 1.00)", "テスト計算機 (V 1.00)"}},
    .pTemplates = &test_templates,
};
