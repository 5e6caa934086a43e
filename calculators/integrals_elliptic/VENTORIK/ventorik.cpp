// VENTORIK: the exponential integrals Ei(-x) and the principal value Ei(x)
// (shown with a bar over the E) of one x, by series (the check box ticked, at
// start) or by numerical integration. The program's description, its
// globals, its painters and its kernel entries.
#include "calculator_desc.h"
#include "expint_kernel.h"
#include "format.h"
#include "painters.h"
#include "series_layout.h"
#include "shell_state.h"

namespace {

double dInput;    // x; during a tabulation the current point
int bSeriesMode;  // 1: series expansion (mode 1), 0: numerical integration
char szResultEiMinus[RESULT_SIZE];
char szResultEiBar[RESULT_SIZE];

void do_calc_expint_series_entry() { do_calc_expint_series(dInput, szResultEiMinus, szResultEiBar); }
void do_calc_expint_integration_entry() { do_calc_expint_integration(dInput, szResultEiMinus, szResultEiBar); }

// The bar over an E: a 1-pixel line in the text colour.
void do_draw_overbar(Canvas &dc, int x, int y, int length)
{
    const pen_desc old = dc.set_pen({1, crText});
    dc.move_to(x, y);
    dc.line_to(x + length, y);
    dc.set_pen(old);
}

// The two integrals with their limits, the second one's E barred, and the
// range line below them.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    auto W = [&dc, &font](const char *s) { return do_text_width(dc, s, font); };
    const int W1 = W("Ei(-x) =  ");
    const int W2 = W("Ei(x) = v.p.  ");
    const int WE = W("E");

    const text_size first = do_draw_text_font(dc, 15, 20, "Ei(-x) =     ", font, TEXT_VCENTER);
    const int h = first.cy / 2;
    do_draw_text_font(dc, 15 + first.cx, 20, "[ exp(-t) / t ] dt", font, TEXT_VCENTER);
    const text_size second = do_draw_text_font(dc, 220, 20, "Ei(x) = v.p.    ", font, TEXT_VCENTER);
    do_draw_text_font(dc, 220 + second.cx, 20, "[ exp(-t) / t ] dt", font, TEXT_VCENTER);

    do_draw_text_font(dc, 140, 60, "[ 0 < x <= 1000 ]", do_font_helv(14, 700), TEXT_VCENTER);

    do_draw_small_text(dc, W1 + 22, h - 5, "x");
    do_draw_small_text(dc, W2 + 223, h - 5, "-x");

    do_draw_overbar(dc, 220, 19, WE - 1);
    do_draw_integral(dc, W1 + 15, h + 20);
    do_draw_integral(dc, W2 + 216, h + 20);
    do_draw_infinity(dc, W1 + 19, h + 39);
    do_draw_infinity(dc, W2 + 220, h + 39);
}

// The shell's labels and caption, then the bar over the E of "Ei(x):".
void do_paint_labels_overbar(Canvas &dc)
{
    do_paint_labels(dc);
    const int WL = do_text_width(dc, "E", do_font_lang(12, 400));
    do_draw_overbar(dc, 132, 103, WL);
}

const input_desc kInputs[] = {
    series_x_input(&dInput, 1000, {"The numerical value of x : 0 < x <= 1000", "x の数値： 0 < x <= 1000"}),
};

const mode_desc kModes[] = {series_mode_box(108, &bSeriesMode)};

const result_desc kResults[] = {
    series_result(102, 0, szResultEiMinus, "Ei(-x):", "   Ei(-x) = "),
    series_result(103, 1, szResultEiBar, "Ei(x):", "   Ei_bar(x) = "),
};

const tab_desc kTab = series_tab(111, "101", 1000, " Ei(-x)", " Ei_bar(x)");

}  // namespace

extern const calculator_desc desc_VENTORIK;
const calculator_desc desc_VENTORIK = {
    .szProgram = "VENTORIK",
    .ltTitle = {"Exponential Integrals", "指数積分"},
    .window = {
        .szClassName = "EXPONENT_INTEG_95",
        .szWindowName = "Exponential_Integral_95",
        .cxWindow = 428,
        .cyBelowCaption = 211,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{345, 68, 70, 20}, {345, 95, 70, 20}, {345, 122, 70, 20}, {315, 149, 100, 20},
                      {315, 176, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
        .pfnLabelPainter = do_paint_labels_overbar,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_calc_expint_integration_entry, do_calc_expint_series_entry}},
    .inProcess = {.rcInProcess = {231, 94, 333, 116}, .ptEscLine = {10, 175}, .nEscLineHeight = 22},
    .files = {.altHeading = {{"EXPONENTIAL INTEGRALS", "指数積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Exponential Integrals (V 1.01)", "指数積分 (V 1.01)"}},
};
