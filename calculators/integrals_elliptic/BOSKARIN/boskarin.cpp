// BOSKARIN: the Spence integral f(x) of one x. The program's description,
// its global, its formula painter and its kernel entry.
#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "spence_kernel.h"

namespace {

// Bound to the edit control through kInputs' pdValue and read by the kernel entry below.
double dInput;  // x; during a tabulation the current point

// Adapts the shell's argument-free kernel pointer to do_calc_spence, which writes its text into
// szResult.
void do_calc_spence_entry() { do_calc_spence(dInput); }

// f(x) = -integral from 1 to x of ln(t) / (t - 1) dt, and the range line.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    const text_size lead = do_draw_text_font(dc, 15, 20, "f(x) = -     ", font, TEXT_VCENTER);
    // Half the lead text's height serves as the vertical reference for the fraction, the integral
    // sign and its limits.
    const int h = lead.cy / 2;
    // Left edge of the fraction, 20 pixels past the end of the lead text.
    const int a = lead.cx + 20;
    const text_size den = do_text_extent(dc, " t - 1 ", font);
    const int b = a + den.cx;
    // Width of the lead without its trailing spaces, which places the integral sign and its two
    // limits.
    const int E10 = do_text_width(dc, "f(x) = -  ", font);

    do_draw_text_font(dc, a, h + 22, " t - 1 ", font, TEXT_VCENTER);
    const text_size num = do_text_extent(dc, "ln(t)", font);
    // Centres ln(t) over the span a - 1 to b - 1 and sets its bottom at h + 17, above the bar.
    // Example: a denominator 60 wide and a numerator 40 wide give a 10-pixel offset.
    do_draw_text_font(dc, (a - 1) + ((b - 1) - (a - 1) - num.cx) / 2, h + 17 - num.cy, "ln(t)", font, TEXT_VCENTER);
    do_draw_text_font(dc, b + 5, 20, "dt", font, TEXT_VCENTER);

    const font_desc range_font = do_font_helv(14, 700);
    const text_size range = do_text_extent(dc, "[ 0 <= x <= 10000 ]", range_font);
    // Placed 40 pixels right of the fraction and centred on h + 20, the bar's height.
    do_draw_text_font(dc, b + 40, h + 20 - range.cy / 2, "[ 0 <= x <= 10000 ]", range_font, TEXT_VCENTER);

    do_draw_small_text(dc, E10 + 22, h - 5, "x");
    do_draw_small_text(dc, E10 + 19, h + 31, "1");
    do_draw_integral(dc, E10 + 15, h + 20);
    // The bar is as wide as the denominator text and starts 3 pixels left of it.
    do_draw_fraction_bar(dc, a - 3, h + 20, b - a);
}

// A single edit control of up to 9 characters whose value must lie in 0 to 10000.
const input_desc kInputs[] = {{
    .idCtl = 101,
    .nCtlKind = CTL_EDIT,
    .rcCtl = {27, 68, 93, 20},
    .nLimitText = 9,
    .pfnFilter = do_edit_filter,
    .szSymbol = "x",
    .pdValue = &dInput,
    .adMin = {0},
    .adMax = {10000},
    .altRangeMsg = {{"The numerical value of x : 0 <= x <= 10000", "x の数値： 0 <= x <= 10000"}},
    .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
    .altLabel = {{"x:", "x:"}},
    .rcLabel = {7, 68, 22, 88},
    .aszTxtLabel = {"   x = "},
    .nNumFormat = {NUM_TRIMMED},
    .nLabelAlign = LABEL_RIGHT_VCENTER,
}};

// Shows szResult, the buffer the kernel entry fills.
const result_desc kResults[] = {{
    .idCtl = 102,
    .rcCtl = {15, 122, 105, 20},
    .pszResult = szResult,
    .nResultSize = RESULT_SIZE,
    .altLabel = {{"f(x):", "f(x):"}},
    .rcLabel = {15, 98, 55, 118},
    .aszTxtLabel = {"   f(x) = "},
}};

// The range dialog's min, max and division control ids, with the defaults 0 to 10.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {{"SPECIALSET_DLG1", "SPECIALSET_DLG_J1"}},
    .idTabMin = 109,
    .idTabMax = 110,
    .idTabDivisions = 111,
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"10"},
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" x", " f(x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

// The extern declaration gives this namespace-scope const object external linkage, which a const
// alone would not.
extern const calculator_desc desc_BOSKARIN;
const calculator_desc desc_BOSKARIN = {
    .szProgram = "BOSKARIN",
    .ltTitle = {"Spence Integral", "スペンス積分"},
    .window = {
        .szClassName = "SPENCE_INTEG_95",
        .szWindowName = "Spence_Integral_95",
        .cxWindow = 370,
        .cyBelowCaption = 182,
        .idAbout = 103,
        .idSave = 104,
        .idExit = 105,
        .idCalculation = 106,
        .idTabulation = 108,
        .arcButton = {{283, 41, 70, 20}, {283, 68, 70, 20}, {283, 95, 70, 20}, {253, 122, 100, 20},
                      {253, 149, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_calc_spence_entry}},
    .inProcess = {.rcInProcess = {152, 67, 254, 89}, .ptEscLine = {10, 147}},
    .files = {.altHeading = {{"SPENCE INTEGRAL", "スペンス積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Spence Integral (V 1.00)", "スペンス積分 (V 1.00)"}, .idIcon = 107},
};
