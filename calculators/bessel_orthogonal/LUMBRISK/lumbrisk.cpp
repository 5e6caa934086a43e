// LUMBRISK: the Bessel function J_v(x) and, with its box ticked, the Neumann
// function N_v(x), by recursion (the box ticked at start) or by integrals.
// The program's description, its globals and its painters.
#include "bessel_kernel.h"
#include "calculator_desc.h"
#include "input.h"
#include "shell_state.h"
#include "text_run.h"

namespace {

int bNeumannMode;    // 1: N_v
int bRecursionMode;  // 1: recursion, 0: integrals
double dV;           // the order v
double dInput;       // x, or the current point of a tabulation
int iCalcError;      // the kernel status (bessel_status)

// Four modes: function x method.
int do_mode_number() { return bNeumannMode + 2 * bRecursionMode; }

// The Calculation and every tabulation row start and end with no status.
void do_calc_bessel_entry()
{
    iCalcError = 0;
    do_calc_bessel(dV, dInput, bNeumannMode, bRecursionMode, &iCalcError);
    iCalcError = 0;
}

const bessel_face kFace = {
    .pbSecond = &bNeumannMode,
    .rcLetter = {10, 12, 55, 35},
    .aLetter = {{15, {{{"J"}, 12, 0, TEXT_VCENTER}}}, {12, {{{"N"}, 12, 0, TEXT_VCENTER}}}},
    .aFormula = {{{"v"}, 18}, {{"(x)    [ 0 <= |v| <= 100 ;  0 <= x <= 1000 ]"}, 15}},
    .aResultLabel = {
        {16, {{{"Jv(x):"}, 74, 94, TEXT_VCENTER}}},
        {15, {{{"Nv(x):"}, 74, 94, TEXT_VCENTER}}},
    },
    .aCaption = {
        {35, {{{"N"}, 125, 141, TEXT_RIGHT}, {{"v"}, 126, 142, TEXT_RIGHT | TEXT_BOTTOM},
              {{"(x) function", "(x) 関数"}, 125, 141, TEXT_VCENTER}}},
        {35, {{{"Calculation by recursion", "漸化式による計算"}, 149, 165, TEXT_LEFT}}},
    },
};

void do_paint_formula_bessel(Canvas &dc) { do_paint_bessel_formula(dc, kFace); }
void do_paint_labels_bessel(Canvas &dc) { do_paint_bessel_labels(dc, kFace); }

const lang_text kRangeV = {"The numerical value of v : -100 <= v <= 100", "v の数値： -100 <= v <= 100"};
const lang_text kRangeX = {"The numerical value of x : 0 <= x <= 1000", "x の数値： 0 <= x <= 1000"};

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 43, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "v",
        .pdValue = &dV,
        .adMin = {-100, -100, -100, -100},
        .adMax = {100, 100, 100, 100},
        .altRangeMsg = {kRangeV},
        .ltEmptyMsg = {"No numerical value in the Editbox (v)!", "エディットボックス (v) に数値がありません!"},
        .altLabel = {{"v:", "v:"}, {"v:", "v:"}, {"v:", "v:"}, {"v:", "v:"}},
        .rcLabel = {10, 43, 25, 63},
        .aszTxtLabel = {"   v = ", "   v = ", "   v = ", "   v = "},
        .szXlsLabel = " v = ",
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        .bSignAloneIsZero = 1,  // a lone "-" is the order 0
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, 43, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dInput,
        .adMin = {0, 0, 0, 0},
        .adMax = {1000, 1000, 1000, 1000},
        .altRangeMsg = {kRangeX},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}, {"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {130, 43, 145, 63},
        .aszTxtLabel = {"   x = ", "   x = ", "   x = ", "   x = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 125, 16, 16},
        .pbFlag = &bNeumannMode,
        .arcRepaint = {{14, 74, 46, 94}, {10, 12, 55, 35}},
        .nRepaint = 2,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    },
    {
        .idCtl = 109,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 149, 16, 16},
        .pbFlag = &bRecursionMode,
        .bInitChecked = 1,
        .pfnToggle = do_toggle_mode_norepaint,
        .nClear = CLEAR_RESULT_ONLY,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 95, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .aszTxtLabel = {"   Jv(x) = ", "   Nv(x) = ", "   Jv(x) = ", "   Nv(x) = "},
    },
};

const lang_text kMethodLine = {" - calculation by recursion -", " - 漸化式による計算 -"};
const lang_text kTemplate = {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {kTemplate, kTemplate, kTemplate, kTemplate},
    .aiTabInput = {1, 1, 1, 1},
    .idTabMin = 112,
    .idTabMax = 113,
    .idTabDivisions = 114,
    .aszTabMinDefault = {"0", "0", "0", "0"},
    .aszTabMaxDefault = {"10", "10", "10", "10"},
    .aszXlsColumns = {{" x", " Jv(x)"}, {" x", " Nv(x)"}, {" x", " Jv(x)"}, {" x", " Nv(x)"}},
    .altXlsMethod = {{}, {}, kMethodLine, kMethodLine},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

const lang_text kHeadingJ = {"BESSEL FUNCTION Jv(x)", "ベッセル関数 Jv(x)"};
const lang_text kHeadingN = {"NEUMANN FUNCTION Nv(x)", "ノイマン関数 Nv(x)"};

}  // namespace

extern const calculator_desc desc_LUMBRISK;
const calculator_desc desc_LUMBRISK = {
    .szProgram = "LUMBRISK",
    .ltTitle = {"Bessel Function", "ベッセル関数"},
    .window = {
        .szClassName = "BESSEL_FUNC_95",
        .szWindowName = "Bessel_Function_95",
        .cxWindow = 349,
        .cyBelowCaption = 206,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 111,
        .arcButton = {{258, 69, 70, 20}, {258, 95, 70, 20}, {258, 121, 70, 20}, {228, 147, 100, 20},
            {228, 173, 100, 20}},
        .idInitialFocus = 101,
        .pfnPaintFormula = do_paint_formula_bessel,
        .pfnLabelPainter = do_paint_labels_bessel,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .pfnModeNumber = do_mode_number,
    .calc = {
        .apfnKernel = {do_calc_bessel_entry, do_calc_bessel_entry, do_calc_bessel_entry,
            do_calc_bessel_entry},
        .bEmptyFirst = 1,
        .abTopmostCalc = {1, 1, 1, 1},
        .abNoFrontAfterCalc = {1, 1, 1, 1},
    },
    .inProcess = {
        .rcInProcess = {134, 81, 236, 103},
        .ptEscLine = {15, 171},
    },
    .files = {
        .altHeading = {kHeadingJ, kHeadingN, kHeadingJ, kHeadingN},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Bessel Function (V 1.13)", "ベッセル関数 (V 1.13)"}, .idIcon = 110},
};
