// HAXOMIRE: the generalized error function Gerf(s;x) and its complement
// Gerfc(s;x) (the check box, ticked at start) of one s and one x. The
// program's description, its globals, its formula painter and its kernel
// entry.
#include "calculator_desc.h"
#include "dialogs.h"
#include "format.h"
#include "gerf_kernel.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dInputS;  // s, fixed during a tabulation
double dInputX;  // x; during a tabulation the current point
int bGerfcMode;  // the check box: 1 Gerfc(s;x), 0 Gerf(s;x)

void do_calc_gerf_entry() { do_calc_gerf(dInputX, dInputS, bGerfcMode); }

// The exponent of t: text in "Helv" 12/700 from (x, y - 6), as high as its
// extent, centred vertically.
void do_draw_exponent_text(Canvas &dc, int x, int y, const char *text)
{
    do_draw_text_font(dc, x, y - 6, text, do_font_helv(12, 700), TEXT_VCENTER);
}

// Gerfc(s;x) = s / Gamma(1/s) times the integral of exp(-t^s) from x to
// infinity (Gerf: from 0 to x), and the range line below.
// The places of the integral's limits, which the mode changes: wide enough
// for where the measured formula puts them (from x 160 on; the integral
// sign itself stays outside them but for its stem's ends).
constexpr area_rect kUpperLimit = {160, 3, 200, 17};
constexpr area_rect kLowerLimit = {160, 39, 200, 52};

void do_paint_formula(Canvas &dc)
{
    for (const area_rect &rc : {area_rect{14, 19, 83, 42}, kUpperLimit, kLowerLimit})
        dc.fill_rect(rc, crBack);
    const font_desc font = do_font_helv(18, 700);
    const text_size name = do_text_extent(dc, "Gerfc(s;x) = ", font);
    const int W = name.cx;
    const int h = name.cy / 2;
    if (bGerfcMode)
        do_draw_text_font(dc, 15, 20, "Gerfc(s;x) = ", font, TEXT_VCENTER);
    else
        do_draw_text_font(dc, 15 + W - do_text_width(dc, "Gerf(s;x) = ", font), 20, "Gerf(s;x) = ", font,
                          TEXT_VCENTER);

    const int E17 = do_text_width(dc, "Gerfc(s;x) =     ", font);
    const int E23 = do_text_width(dc, "Gerfc(s;x) =     (1/s) ", font);
    const int E28 = do_text_width(dc, "Gerfc(s;x) =     (1/s)      ", font);
    const int E36 = do_text_width(dc, "Gerfc(s;x) =     (1/s)      exp( - t", font);
    const text_size numerator = do_text_extent(dc, "      s", font);
    do_draw_text_font(dc, 15 + W, h + 17 - numerator.cy, "      s", font, TEXT_VCENTER);
    do_draw_text_font(dc, 15 + W, h + 22, "    (1/s) ", font, TEXT_VCENTER);
    // The gamma a pixel left of its place in the glyph's own spacing: its
    // serif would touch the "(" after it.
    do_draw_cap_gamma_tall(dc, E17 + 5, h + 24);
    do_draw_fraction_bar(dc, W + 15, h + 20, E23 - W);

    do_draw_text_font(dc, 15 + W + do_text_width(dc, "    (1/s) ", font), 20, "     exp( - t   ) dt", font,
                      TEXT_VCENTER);
    do_draw_integral(dc, E28 + 7, h + 20);
    if (bGerfcMode) {
        do_draw_small_text(dc, E28 + 11, h + 31, "x");
        do_draw_infinity(dc, E28 + 15, h + 3);
    } else {
        do_draw_small_text(dc, E28 + 11, h + 31, "0");
        do_draw_small_text(dc, E28 + 14, h - 5, "x");
    }
    do_draw_exponent_text(dc, E36 + 16, h + 12, "s");

    const font_desc small = do_font_helv(14, 700);
    const char *range = "[ 0 <= x <= 100  ;  1 <= s <= 5 ]";
    const text_size r = do_text_extent(dc, range, small);
    do_draw_text_font(dc, 3 + (272 - r.cx) / 2, 56, range, small, TEXT_VCENTER);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "s",
        .pdValue = &dInputS,
        .adMin = {1, 1},
        .adMax = {5, 5},
        .altRangeMsg = {{"The numerical value of s :  1 <= s <= 5", "s の数値： 1 <= s <= 5"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (s)!", "エディットボックス (s) に数値がありません!"},
        .altLabel = {{"s:", "s:"}, {"s:", "s:"}},
        .rcLabel = {10, 79, 25, 99},
        .aszTxtLabel = {"   s = ", "   s = "},
        .szXlsLabel = " s = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {170, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dInputX,
        .adMin = {0, 0},
        .adMax = {100, 100},
        .altRangeMsg = {{"The numerical value of x :  0 <= x <= 100", "x の数値： 0 <= x <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {125, 79, 165, 99},
        .aszTxtLabel = {"   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// Mode 0 Gerf (box unticked), mode 1 Gerfc.
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {18, 123, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Gerf(s;x):", "Gerf(s;x):"}, {"Gerfc(s;x):", "Gerfc(s;x):"}},
        .rcLabel = {18, 100, 73, 120},
        .aszTxtLabel = {"   Gerf(s:x) = ", "   Gerfc(s:x) = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .rcCtl = {15, 152, 16, 16},
        .ltCaption = {"Gerfc(s;x) function", "Gerfc(s;x) 関数"},
        .ptCaption = {35, 150},
        .pbFlag = &bGerfcMode,
        .bInitChecked = 1,
        .arcRepaint = {{17, 100, 74, 122}, {14, 19, 83, 42}, kUpperLimit, kLowerLimit},
        .nRepaint = 4,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {{"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"}, {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"}},
    .aiTabInput = {1, 1},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aszTabMinDefault = {"0", "0"},
    .aszTabMaxDefault = {"5", "5"},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " Gerf(s;x)"}, {" x", " Gerfc(s;x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_HAXOMIRE;
const calculator_desc desc_HAXOMIRE = {
    .szProgram = "HAXOMIRE",
    .ltTitle = {"Generalized Error Function", "一般化誤差関数"},
    .window = {
        .szClassName = "ERROR_FUNC_98",
        .szWindowName = "Error_Function_98",
        .cxWindow = 371,
        .cyBelowCaption = 211,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{278, 69, 70, 20}, {278, 96, 70, 20}, {278, 123, 70, 20}, {248, 150, 100, 20},
                      {248, 177, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_calc_gerf_entry, do_calc_gerf_entry}},
    .inProcess = {.rcInProcess = {149, 122, 251, 144}, .ptEscLine = {15, 175}},
    .files = {.altHeading = {{"GENERALIZED ERROR FUNCTION", "一般化誤差関数"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Generalized Error Function (V 1.00)", "一般化誤差関数 (V 1.00)"}, .idIcon = 109},
};
