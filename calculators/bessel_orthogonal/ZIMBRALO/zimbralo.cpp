// ZIMBRALO: the Legendre functions P_v(x) and, with the check box ticked,
// Q_v(x) on the cut. The program's description, its inputs, its kernel
// entry and its face for the family's formula and label painters.
#include <algorithm>

#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "legendre_kernel.h"
#include "painters.h"
#include "tab_points.h"
#include "text_run.h"

namespace {

// The controls write into these fields through kInputs' pdValue and kModes' pbFlag, and
// do_calc_legendre_entry reads all three at each calculation.
double dV;   // the degree v
double dX;   // x, or the current point of a tabulation
int bQMode;  // 1: Q_v

// The same argument-less entry serves both modes in apfnKernel: bQMode, not the mode slot, decides
// between P and Q, and do_calc_legendre writes szResult.
void do_calc_legendre_entry() { do_calc_legendre(dV, dX, bQMode); }

// The letters' places are set by the painter: each ends where the wider of
// "P" and "Q" would end from x 15.
const bessel_face kFace = {
    .pbSecond = &bQMode,
    .rcLetter = {10, 12, 55, 35},
    .aLetter = {{15, {{{"P"}, 12, 0, TEXT_VCENTER}}}, {15, {{{"Q"}, 12, 0, TEXT_VCENTER}}}},
    .aFormula = {{{"v"}, 18}, {{"(x)   [ 0 <= v <= 100 ; |x| <= 1 ]"}, 15}},
    .aResultLabel = {
        {16, {{{"Pv(x):"}, 74, 94, TEXT_VCENTER}}},
        {15, {{{"Qv(x):"}, 74, 94, TEXT_VCENTER}}},
    },
    .aCaption = {
        {35, {{{"Q"}, 125, 141, TEXT_RIGHT}, {{"v"}, 126, 142, TEXT_RIGHT | TEXT_BOTTOM},
              {{"(x) function", "(x) 関数"}, 125, 141, TEXT_VCENTER}}},
    },
};

// Right-aligns the two letters. Both are measured in the same font, and the narrower one is moved
// right by the difference, so each ends at 15 plus the wider width. For example, with wP 12 and wQ
// 14, P starts at 17 and Q at 15, and both end at 29.
void do_paint_formula(Canvas &dc)
{
    const font_desc big = do_font_helv(20, 700);
    const int wP = do_text_width(dc, "P", big), wQ = do_text_width(dc, "Q", big);
    // A copy is taken because kFace is const and do_paint_labels_legendre uses it unshifted.
    bessel_face face = kFace;
    face.aLetter[0].x = 15 + std::max(wP, wQ) - wP;
    face.aLetter[1].x = 15 + std::max(wP, wQ) - wQ;
    do_paint_bessel_formula(dc, face);
}
void do_paint_labels_legendre(Canvas &dc) { do_paint_bessel_labels(dc, kFace); }

// Each adMin and adMax pair holds the same bound for the P and Q modes. Only x takes the signed
// filter, because only its range reaches below 0.
const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 43, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "v",
        .pdValue = &dV,
        .adMin = {0, 0},
        .adMax = {100, 100},
        .altRangeMsg = {{"The numerical value of v : 0 <= v <= 100", "v の数値： 0 <= v <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (v)!", "エディットボックス (v) に数値がありません!"},
        .altLabel = {{"v:", "v:"}, {"v:", "v:"}},
        .rcLabel = {7, 43, 22, 63},
        .aszTxtLabel = {"   v = ", "   v = "},
        .szXlsLabel = " v = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        // After the tabulation dialog: two blanks after the colon.
        .altTabRangeMsg = {{"The numerical value of v :  0 <= v <= 100", "v の数値： 0 <= v <= 100"}},
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, 43, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {-1, -1},
        .adMax = {1, 1},
        .altRangeMsg = {{"The numerical value of x : -1 <= x <= 1", "x の数値： -1 <= x <= 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {127, 43, 142, 63},
        .aszTxtLabel = {"   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// Checkbox 108 flips bQMode. Its second repaint rectangle matches kFace.rcLetter, so the letter is
// redrawn. CLEAR_RESULT_ONLY keeps v and x when the function changes.
const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 125, 16, 16},
        .pbFlag = &bQMode,
        // The result label and the formula's letter.
        .arcRepaint = {{14, 74, 56, 94}, {10, 12, 55, 35}},
        .nRepaint = 2,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    },
};

// The .txt label is chosen per mode, so the saved file names P or Q to match bQMode.
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 95, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .aszTxtLabel = {"   Pv(x) = ", "   Qv(x) = "},
    },
};

// The dialog is fixed to x from -1 to 1, and index 1 of kInputs (x) is the tabulated input in both
// modes.
const tab_desc kTab = {
    .nDlgKind = DLG_FIXED,
    .aiTabInput = {1, 1},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aszTabMinDefault = {"-1", "-1"},
    .aszTabMaxDefault = {"1", "1"},
    .pfnTabPoint = do_tab_point_snap_zero,
    .dFixedMin = -1,
    .dFixedMax = 1,
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " Pv(x)"}, {" x", " Qv(x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

// The extern declaration gives this namespace-scope const object external linkage, which a const
// variable would otherwise lack in C++.
extern const calculator_desc desc_ZIMBRALO;
// Both kernel slots are the same entry, and the modes differ only in headings, labels and columns.
const calculator_desc desc_ZIMBRALO = {
    .szProgram = "ZIMBRALO",
    .ltTitle = {"Legendre Function", "ルジャンドル関数"},
    .window = {
        .szClassName = "LEGENDRE_FUNC_95",
        .szWindowName = "Legendre_Function_95",
        .cxWindow = 349,
        .cyBelowCaption = 179,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{258, 43, 70, 20}, {258, 69, 70, 20}, {258, 95, 70, 20}, {228, 121, 100, 20},
            {228, 147, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
        .pfnLabelPainter = do_paint_labels_legendre,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_legendre_entry, do_calc_legendre_entry},
    },
    .inProcess = {
        .rcInProcess = {134, 81, 236, 103},
        .ptEscLine = {15, 145},
    },
    .files = {
        .altHeading = {{"LEGENDRE FUNCTION Pv(x)", "ルジャンドル関数 Pv(x)"},
            {"LEGENDRE FUNCTION Qv(x)", "ルジャンドル関数 Qv(x)"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Legendre Function (V 1.05)", "ルジャンドル関数 (V 1.05)"}},
};
