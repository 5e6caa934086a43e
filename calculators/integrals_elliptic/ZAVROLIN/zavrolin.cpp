// ZAVROLIN: the logarithmic integral li(x) of one x, by series (the check box
// ticked, at start) or by numerical integration. The program's description,
// its globals, its formula painter, its kernel entries and its Calculation,
// which shows li(1) = -infinity at once.
#include <cstring>

#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "logint_kernel.h"
#include "painters.h"
#include "series_layout.h"
#include "shell_state.h"

namespace {

double dInput;    // x; during a tabulation the current point
int bSeriesMode;  // 1: series expansion (mode 1), 0: numerical integration

void do_calc_logint_series_entry() { do_calc_logint(dInput, 1); }
void do_calc_logint_integration_entry() { do_calc_logint(dInput, 0); }

// Calculation: x = 1 needs no computation: the window is repainted and
// "-infinity" shown, without the hourglass, the "In Process" box or the busy
// state. Any other x runs the shell's steps.
void do_calculation_logint()
{
    if (do_calculation_read() != CHECK_PASS)
        return;
    if (dInput != 1) {
        do_calculation_run();
        return;
    }
    Platform &p = platform();
    p.invalidate(nullptr, true);
    p.update_window();
    std::strcpy(szResult, "-infinity");
    p.main_controls().set_text(102, szResult);
}

// li(x) = integral from 0 to x of dt / ln(t): the fraction under the
// integral sign, and the range line beside it.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    const int W0 = do_text_width(dc, "li(x) =     ", font);
    const int W1 = do_text_width(dc, "li(x) =  ", font);
    const text_size lead = do_draw_text_font(dc, 15, 20, "li(x) =     ", font, TEXT_VCENTER);
    const int h = lead.cy / 2;
    const int X1 = W0 + 20;
    const int WD = do_text_width(dc, " ln(t)  ", font);
    const int X2 = X1 + WD;

    do_draw_text_font(dc, X1, h + 22, " ln(t)  ", font, TEXT_VCENTER);
    // "dt" centred over the denominator, its bottom at h + 17.
    const text_size dt = do_text_extent(dc, "dt", font);
    do_draw_text_font(dc, X1 - 3 + (X2 - X1 - dt.cx) / 2, h + 17 - dt.cy, "dt", font, TEXT_VCENTER);

    const font_desc range_font = do_font_helv(14, 700);
    const text_size range = do_text_extent(dc, "[ 0 < x <= 10000 ]", range_font);
    do_draw_text_font(dc, X2 + 60, h + 20 - range.cy / 2, "[ 0 < x <= 10000 ]", range_font, TEXT_VCENTER);

    do_draw_small_text(dc, W1 + 22, h - 5, "x");
    do_draw_small_text(dc, W1 + 19, h + 31, "0");
    do_draw_integral(dc, W1 + 15, h + 20);
    do_draw_fraction_bar(dc, X1 - 3, h + 20, WD);
}

// The range message has two blanks after its colon.
const input_desc kInputs[] = {
    series_x_input(&dInput, 10000, {"The numerical value of x :  0 < x <= 10000", "x の数値： 0 < x <= 10000"}),
};

const mode_desc kModes[] = {series_mode_box(107, &bSeriesMode)};

const result_desc kResults[] = {series_result(102, 0, szResult, "li(x):", "   li(x) = ")};

const tab_desc kTab = series_tab(110, "1001", 10000, " li(x)");

}  // namespace

extern const calculator_desc desc_ZAVROLIN;
const calculator_desc desc_ZAVROLIN = {
    .szProgram = "ZAVROLIN",
    .ltTitle = {"Logarithmic Integral", "対数積分"},
    .window = {
        .szClassName = "LOGARITH_INTEG_95",
        .szWindowName = "Logarithmic_Integral_95",
        .cxWindow = 370,
        .cyBelowCaption = 211,
        .idAbout = 103,
        .idSave = 104,
        .idExit = 105,
        .idCalculation = 106,
        .idTabulation = 109,
        .arcButton = {{283, 68, 70, 20}, {283, 95, 70, 20}, {283, 122, 70, 20}, {253, 149, 100, 20},
                      {253, 176, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_calc_logint_integration_entry, do_calc_logint_series_entry}},
    .inProcess = {.rcInProcess = {159, 67, 261, 89}, .ptEscLine = {10, 175}, .nEscLineHeight = 22},
    .files = {.altHeading = {{"LOGARITHMIC INTEGRAL", "対数積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Logarithmic Integral (V 1.01)", "対数積分 (V 1.01)"}},
    .commands = {.pfnCalculation = do_calculation_logint},
};
