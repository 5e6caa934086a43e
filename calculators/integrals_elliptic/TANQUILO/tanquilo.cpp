// TANQUILO: the generalized exponential integral E(s,x) of one x and one
// real order s. The program's description, its globals, its formula painter
// and its kernel entry.
#include "calculator_desc.h"
#include "dialogs.h"
#include "format.h"
#include "gexpint_kernel.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

// Declared here so desc_TANQUILO can point at it; tanquilo_templates.cpp defines the two taller
// range dialogs of x, whose control ids 110 to 112 match kTab's.
extern const template_table templates_TANQUILO;

namespace {

double dInputX;  // x; during a tabulation the current point
double dInputS;  // s, fixed during a tabulation

// The shell's kernel slot takes no arguments, so the entry reads both globals and passes s first,
// as do_calc_gexpint expects; the result or status word lands in szResult.
void do_calc_gexpint_entry() { do_calc_gexpint(dInputS, dInputX); }

// E(s,x) = integral from 1 to infinity of exp(-x t) / t^s dt, the note
// E(1,x) = -Ei(-x) at the right and the range line below.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    const int W2 = do_text_width(dc, "[ exp( - x t ) / ", font);
    // The lead below is padded with more spaces than this text, so the integral sign drawn at E10
    // + 15 falls in the gap between "=" and "[".
    const int E10 = do_text_width(dc, "E(s,x) =  ", font);
    const text_size lead = do_draw_text_font(dc, 15, 20, "E(s,x) =     ", font, TEXT_VCENTER);
    const int W = lead.cx;
    // Half the lead's height; the integral sign, its limits and the note are placed from it.
    const int h = lead.cy / 2;
    do_draw_text_font(dc, 15 + W, 20, "[ exp( - x t ) / ", font, TEXT_VCENTER);
    // The numerator's measured width puts t^s right after it, and the closing " ] dt" a fixed 13
    // pixels further on.
    do_draw_text_sup(dc, 15 + W + W2, 20, "t", "s");
    do_draw_text_font(dc, 15 + W + W2 + 13, 20, " ] dt", font, TEXT_VCENTER);

    const font_desc small = do_font_helv(14, 700);
    const char *note = "[ E(1,x) = - Ei(-x) ]";
    const text_size n = do_text_extent(dc, note, small);
    // Right-aligned to end at x = 402 and centred on the same height as the integral sign.
    do_draw_text_font(dc, 402 - n.cx, h + 20 - n.cy / 2, note, small, TEXT_VCENTER);
    const char *range = "[ 0 <= x <= 1000  ;  -10 <= s <= 10 ]";
    const text_size r = do_text_extent(dc, range, small);
    do_draw_text_font(dc, 12 + (320 - 12 - r.cx) / 2, 58, range, small, TEXT_VCENTER);

    // The integral sign, with infinity above it as the upper limit and "1" below it as the lower.
    do_draw_integral(dc, E10 + 15, h + 20);
    do_draw_infinity(dc, E10 + 23, h + 3);
    do_draw_small_text(dc, E10 + 19, h + 31, "1");
}

// Both boxes take nine characters; only s gets the signed filter, since x is never negative; the
// limits are the kernel's domain.
const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {51, 85, 105, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dInputX,
        .adMin = {0},
        .adMax = {1000},
        .altRangeMsg = {{"The numerical value of x :  0 <= x <= 1000", "x の数値： 0 <= x <= 1000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}},
        .rcLabel = {10, 85, 46, 105},
        .aszTxtLabel = {"   x = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {207, 85, 105, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "s",
        .pdValue = &dInputS,
        .adMin = {-10},
        .adMax = {10},
        .altRangeMsg = {{"The numerical value of s :  -10 <= s <= 10", "s の数値： -10 <= s <= 10"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (s)!", "エディットボックス (s) に数値がありません!"},
        .altLabel = {{"s:", "s:"}},
        .rcLabel = {166, 85, 202, 105},
        .aszTxtLabel = {"   s = "},
        .szXlsLabel = " s = ",
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// The single result box shows szResult, which do_calc_gexpint fills with either the formatted
// value or "+infinity" / the error word.
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {51, 112, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"E(s,x):", "E(s,x):"}},
        .rcLabel = {10, 112, 46, 132},
        .aszTxtLabel = {"   E(s,x) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// Tabulation runs over x alone, from 1 to 11 by default, writing one " x, E(s,x)" row per point,
// with s labelled once in the sheet.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 110,
    .idTabMax = 111,
    .idTabDivisions = 112,
    .aszTabMinDefault = {"1"},
    .aszTabMaxDefault = {"11"},
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" x", " E(s,x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_TANQUILO;
// The title, window, inputs, result, tabulation and own dialog templates gathered into the one
// description the shell runs TANQUILO from.
const calculator_desc desc_TANQUILO = {
    .szProgram = "TANQUILO",
    .ltTitle = {"Generalized Exponential Integral", "一般化指数積分"},
    .window = {
        .szClassName = "EXPONENT_INTEG_98",
        .szWindowName = "Exponential_Integral_98",
        .cxWindow = 420,
        .cyBelowCaption = 172,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 109,
        .arcButton = {{332, 58, 70, 20}, {332, 85, 70, 20}, {332, 112, 70, 20}, {302, 139, 100, 20},
                      {195, 139, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aResult = kResults,
    // x empty, s empty, then x and s against their limits.
    .calc = {.apfnKernel = {do_calc_gexpint_entry}, .bEmptyFirst = 1},
    .inProcess = {.rcInProcess = {206, 111, 308, 133}, .ptEscLine = {10, 137}},
    .files = {.altHeading = {{"GENERALIZED EXPONENTIAL INTEGRAL", "一般化指数積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Generalized Exponential Integral (V 1.01)", "一般化指数積分 (V 1.01)"},
              .idIcon = 108},
    .pTemplates = &templates_TANQUILO,
};
