// NUVELTRA: the Hurwitz zeta function Z(x,a) and, with "dZ(x,a)/dx
// function" ticked, its derivative with respect to x. The program's
// description, its inputs, its formula painter and its kernel entry.
#include "calculator_desc.h"
#include "format.h"
#include "hurwitz_kernel.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

namespace {

// Reached through the first input's pdValue; its limits are 0 and 100, both closed, as the range
// message reads.
double dX;       // x, edit 101
// adMin 0 with abMinOpen set makes the range 0 < a <= 10, matching the kernel's domain.
double dA;       // a, edit 102
// Reached through the check box's pbFlag. Both kernel slots call the same function, so this flag
// alone tells the kernel which value to compute.
int bDerivMode;  // 1: dZ(x,a)/dx (check box 108)

// Both modes: the kernel is told the mode.
void do_calc_hurwitz_inputs() { do_calc_hurwitz(dX, dA, bDerivMode); }

// Z(x,a) = sum from n = 0 to infinity of 1 / (n + a)^x, the same in both
// modes.
void do_paint_formula(Canvas &dc)
{
    // The bold 18-point font sets the formula's widths; the 14-point font is for the bracketed
    // notes.
    const font_desc font = do_font_helv(18, 700);
    const font_desc small = do_font_helv(14, 700);
    // W measures in the large font even where the text is drawn another way, so the measured and
    // drawn widths can differ slightly.
    auto W = [&](const char *s) { return do_text_width(dc, s, font); };

    // The trailing spaces widen lead.cx so that the sigma, drawn later at wSum, has room between
    // "=" and the fraction.
    const text_size lead = do_draw_text_font(dc, 15, 20, "Z(x,a) =       ", font, TEXT_VCENTER);
    // c is half the lead's height and is the vertical reference for the fraction: numerator bottom
    // at c + 18, bar at c + 20, denominator at c + 23.
    const int c = lead.cy / 2;
    const int L = 15 + lead.cx;
    // The padding in this string makes the bar overhang the denominator. The numerator and
    // denominator are each centred as L + (R - L - width) / 2.
    const int R = L + W("  (n + a)x  ");

    // The numerator, centred over the bar with its bottom at c + 18.
    do_draw_text_font(dc, L + (R - L - W("1")) / 2, c + 18 - lead.cy, "1", font, TEXT_BOTTOM);
    // Right-aligned so that the note ends at x = 328.
    do_draw_text_font(dc, 328 - do_text_width(dc, "[ Z(x,1) = Z(x) ]", small), 21, "[ Z(x,1) = Z(x) ]",
                      small, TEXT_VCENTER);
    // Centred between x = 30 and x = 235.
    const char kRange[] = "[ 0 <= x <= 100 ; 0 < a <= 10 ]";
    do_draw_text_font(dc, 30 + (235 - 30 - do_text_width(dc, kRange, small)) / 2, 58, kRange, small,
                      TEXT_VCENTER);

    // The superscript x is drawn apart from "(n + a)", while the centring width comes from the
    // joined text.
    do_draw_text_sup_low(dc, L + (R - L - W("(n + a)x")) / 2, c + 23, "(n + a)", "x");
    // Two pixels narrower than the R - L span.
    do_draw_fraction_bar(dc, L, c + 20, R - L - 2);
    // The sigma, its infinity and "n = 0" sit at small offsets past this width, inside the lead's
    // blank space.
    const int wSum = W("Z(x,a) =   ");
    do_draw_infinity(dc, wSum + 11, 14);
    do_draw_sigma(dc, wSum + 9, 20);
    do_draw_n_eq_0(dc, wSum + 4, 37);
}

// Both modes share one range, so each message pair repeats per mode. Only a has an Excel label.
const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 85, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0, 0},
        .adMax = {100, 100},
        .altRangeMsg = {
            {"The numerical value of x :  0 <= x <= 100", "x の数値： 0 <= x <= 100"},
            {"The numerical value of x :  0 <= x <= 100", "x の数値： 0 <= x <= 100"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {10, 85, 25, 105},
        .aszTxtLabel = {"   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, 85, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "a",
        .pdValue = &dA,
        .adMin = {0, 0},
        .adMax = {10, 10},
        .abMinOpen = {1, 1},
        .altRangeMsg = {
            {"The numerical value of a :  0 < a <= 10", "a の数値： 0 < a <= 10"},
            {"The numerical value of a :  0 < a <= 10", "a の数値： 0 < a <= 10"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (a)!", "エディットボックス (a) に数値がありません!"},
        .altLabel = {{"a:", "a:"}, {"a:", "a:"}},
        .rcLabel = {130, 85, 145, 105},
        .aszTxtLabel = {"   a = ", "   a = "},
        .szXlsLabel = " a = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// The one check box. Toggling it clears only the result. Its repaint rectangle holds the result's
// label rectangle, so the label switches between "Z(x,a):" and "dZ(x,a)/dx:".
const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 165, 16, 16},
        .ltCaption = {"dZ(x,a)/dx function", "dZ(x,a)/dx 関数"},
        .ptCaption = {35, 163},
        .pbFlag = &bDerivMode,
        // The result label only; the inputs keep their texts.
        .arcRepaint = {{15, 113, 71, 135}},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    },
};

// Labels, text labels and headings are indexed by bDerivMode.
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 137, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Z(x,a):", "Z(x,a):"}, {"dZ(x,a)/dx:", "dZ(x,a)/dx:"}},
        .rcLabel = {16, 114, 70, 134},
        .aszTxtLabel = {"   Z(x,a) = ", "   dZ(x,a)/dx = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

// The x limits default to 2 and 12, and a keeps its typed value.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    // One dialog in both modes: x is tabulated in each.
    .altDlgTemplate = {{"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"}, {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"}},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aszTabMinDefault = {"2", "2"},
    .aszTabMaxDefault = {"12", "12"},
    // The point next to the pole evaluated at exactly 1.
    .pfnTabPoint = do_hurwitz_tab_point,
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " Z(x,a)"}, {" x", " dZ(x,a)/dx"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

// The extern declaration gives this const object external linkage; without it, a namespace-scope
// const would stay internal to this file.
extern const calculator_desc desc_NUVELTRA;
// Both kernel entries point to the same wrapper, and the mode flag makes the choice.
const calculator_desc desc_NUVELTRA = {
    .szProgram = "NUVELTRA",
    .ltTitle = {"Hurwitz Zeta Function", "フルウィッツのツェータ関数"},
    .window = {
        .szClassName = "ZETA_FUNC_95",
        .szWindowName = "Zeta_Function_95",
        .cxWindow = 349,
        .cyBelowCaption = 221,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{258, 85, 70, 20}, {258, 111, 70, 20}, {258, 137, 70, 20}, {228, 163, 100, 20},
            {228, 189, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_hurwitz_inputs, do_calc_hurwitz_inputs},
        // x empty, a empty, then x's range, a's range.
        .bEmptyFirst = 1,
    },
    .inProcess = {
        .rcInProcess = {138, 123, 240, 145},
        .ptEscLine = {15, 187},
    },
    .files = {
        .altHeading = {{"HURWITZ ZETA FUNCTION Z(x,a)", "フルウィッツのツェータ関数 Z(x,a)"},
            {"DIFFERENTIATED HURWITZ ZETA FUNCTION dZ(x,a)/dx", "微分フルウィッツのツェータ関数 dZ(x,a)/dx"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Hurwitz Zeta Function (V 1.03)", "フルウィッツのツェータ関数 (V 1.03)"},
              .aptDialog = {{55, 32}, {49, 35}}},
};
