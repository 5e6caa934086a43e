// TRIVALDO: the sine integral Si(x) and the cosine integral Ci(x) of one x,
// by series (the check box ticked, at start) or by numerical integration.
// The program's description, its globals, its formula painter and its kernel
// entries.
#include "calculator_desc.h"
#include "format.h"
#include "painters.h"
#include "series_layout.h"
#include "shell_state.h"
#include "si_ci_kernel.h"

namespace {

double dInput;    // x; during a tabulation the current point
int bSeriesMode;  // 1: series expansion (mode 1), 0: numerical integration
char szResultSi[RESULT_SIZE];
char szResultCi[RESULT_SIZE];

void do_calc_si_ci_series_entry() { do_calc_si_ci_series(dInput, szResultSi, szResultCi); }
void do_calc_si_ci_integration_entry() { do_calc_si_ci_integration(dInput, szResultSi, szResultCi); }

// The two integrals with their limits, and the range line below them.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);
    const int W1 = do_text_width(dc, "Si(x) =  ", font);
    const int W2 = do_text_width(dc, "Ci(x) =  ", font);
    const text_size si = do_draw_text_font(dc, 15, 20, "Si(x) =    ( sin(t) / t ) dt", font, TEXT_VCENTER);
    const int h = si.cy / 2;
    do_draw_text_font(dc, 195, 20, "Ci(x) =    ( cos(t) / t ) dt", font, TEXT_VCENTER);
    do_draw_text_font(dc, 140, 60, "[ 0 < x <= 10000 ]", font, TEXT_VCENTER);

    do_draw_small_text(dc, W1 + 21, h - 5, "x");
    do_draw_small_text(dc, W1 + 18, h + 30, "0");
    do_draw_small_text(dc, W2 + 201, h - 5, "x");

    do_draw_integral(dc, W1 + 15, h + 20);
    do_draw_integral(dc, W2 + 195, h + 20);
    do_draw_infinity(dc, W2 + 199, h + 39);
}

const input_desc kInputs[] = {
    series_x_input(&dInput, 10000, {"The numerical value of x : 0 < x <= 10000", "x の数値： 0 < x <= 10000"}),
};

const mode_desc kModes[] = {series_mode_box(108, &bSeriesMode)};

const result_desc kResults[] = {
    series_result(102, 0, szResultSi, "Si(x):", "   Si(x) = "),
    series_result(103, 1, szResultCi, "Ci(x):", "   Ci(x) = "),
};

const tab_desc kTab = series_tab(111, "1001", 10000, " Si(x)", " Ci(x)");

}  // namespace

extern const calculator_desc desc_TRIVALDO;
const calculator_desc desc_TRIVALDO = {
    .szProgram = "TRIVALDO",
    .ltTitle = {"Sine and Cosine Integrals", "正弦積分・余弦積分"},
    .window = {
        .szClassName = "SIN_COS_INTEG_95",
        .szWindowName = "Sine_Cosine_Integral_95",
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
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {.apfnKernel = {do_calc_si_ci_integration_entry, do_calc_si_ci_series_entry}},
    .inProcess = {.rcInProcess = {231, 94, 333, 116}, .ptEscLine = {10, 175}, .nEscLineHeight = 22},
    .files = {.altHeading = {{"SINE INTEGRAL AND COSINE INTEGRAL", "正弦積分・余弦積分"}}, .nTxtBytesFixed = 100},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Sine and Cosine Integrals (V 1.04)", "正弦積分・余弦積分 (V 1.04)"}},
};
