// QUEVARLO: the normal distribution integral Nq(x) and, with "Percentage
// point calculation" ticked, the x for a given Nq(x). The program's
// description, its inputs, its formula painter and its kernel entries.
#include <string>

#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "normal_kernel.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dInput;     // x, or Nq(x) in the percentage-point mode
int bPercentMode;  // 1: percentage-point mode

// Kernel entry points of the two modes.
void do_calc_nq_input() { do_calc_nq(dInput); }
void do_calc_nq_percentage_point_input() { do_calc_nq_percentage_point(dInput); }

// The formula's first piece; the glyphs are placed at measured widths of
// its beginnings.
const char kLead[] = "Nq(x) = 2    ( 1 /     ";
const char kExp[] = "      )  exp( - ";

// Nq(x) = 2 (1/sqrt(2 pi)) integral from x to infinity of exp(-t^2/2) dt,
// and below it the range line of the current mode.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);
    auto W = [&](const char *s) { return do_text_width(dc, s, font); };

    // The range line changes with the mode: clear its place first.
    dc.fill_rect({124, 48, 270, 72}, crBack);

    text_size lead = do_draw_text_font(dc, 15, 20, kLead, font, TEXT_VCENTER);
    const int c = lead.cy / 2;
    do_draw_text_font(dc, 15 + lead.cx, 20, kExp, font, TEXT_BOTTOM);
    // Each piece starts where the line measured from its start ends.
    const std::string upto_t = std::string(kLead) + kExp;
    int x = do_draw_t_squared(dc, 15 + W(upto_t.c_str()), 20, "t", "2");
    do_draw_text_font(dc, x + 3, 20, "/ 2 ) dt", font, TEXT_VCENTER);

    do_draw_text_font(dc, 125, 51, bPercentMode ? "[ 10    <= Nq(x) <= 1 ]" : "[ 0 <= x <= 100 ]",
                      font, TEXT_VCENTER);

    const int wTwo = W("Nq(x) = 2  ");
    do_draw_small_text(dc, wTwo + 18, c + 30, "x");
    do_draw_integral(dc, wTwo + 15, c + 20);
    do_draw_infinity(dc, wTwo + 22, c + 3);
    do_draw_sqrt_2pi(dc, W("Nq(x) = 2    ( 1 /       ") + 16, c + 23, W("Nq(x) = 2    ( 1 /  ") + 15);
    if (bPercentMode)
        do_draw_minus100(dc, W("[ 10") + 125, 53);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {15, 75, 105, 20},
        .nLimitText = 9,
        // The exponent letter only in the percentage-point mode (1e-50).
        .pfnFilter = do_edit_filter_pct,
        .szSymbol = "x",
        .pdValue = &dInput,
        .pszTyped = szInput,
        .adMin = {0, 1e-100},
        .adMax = {100, 1.0},
        .altRangeMsg = {
            {"The numerical value of x : 0 <= x <= 100", "x の数値： 0 <= x <= 100"},
            {"The numerical value of Nq(x) : 1.0E-100 <= Nq(x) <= 1", "Nq(x) の数値： 1.0E-100 <= Nq(x) <= 1"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox!", "エディットボックスに数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"Nq(x):", "Nq(x):"}},
        .rcLabel = {15, 53, 55, 73},
        .aszTxtLabel = {"   x = ", "   Nq(x) = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TYPED},
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 107,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 149, 16, 16},
        .ltCaption = {"Percentage point calculation", "パーセント点の計算"},
        .ptCaption = {35, 147},
        .pbFlag = &bPercentMode,
        // The two labels and the range line of the formula.
        .arcRepaint = {{15, 53, 55, 73}, {15, 97, 55, 117}, {124, 48, 270, 72}},
        .nRepaint = 3,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 102,
        .rcCtl = {15, 120, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Nq(x):", "Nq(x):"}, {"x:", "x:"}},
        .rcLabel = {15, 97, 55, 117},
        .aszTxtLabel = {"   Nq(x) = ", "   x = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 110,
    .idTabMax = 111,
    .idTabDivisions = 112,
    .aszTabMinDefault = {"0", "0.1"},
    .aszTabMaxDefault = {"10", "1.0"},
    // A probability above 1.0 is evaluated as exactly 1.0.
    .abTabClamp = {0, 1},
    .adTabClampAbove = {0, 1.0},
    .adTabClampMax = {0, 1.0},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_EFORMAT},
    .aszXlsColumns = {{" x", " Nq(x)"}, {" Nq(x)", " x"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_QUEVARLO;
const calculator_desc desc_QUEVARLO = {
    .szProgram = "QUEVARLO",
    .ltTitle = {"Normal Distribution Integral", "正規分布積分"},
    .window = {
        .szClassName = "NORM_DIST_INTEG_95",
        .szWindowName = "Normal_Dist_Integral_95",
        .cxWindow = 365,
        .cyBelowCaption = 210,
        .idAbout = 103,
        .idSave = 104,
        .idExit = 105,
        .idCalculation = 106,
        .idTabulation = 109,
        .arcButton = {{274, 68, 70, 20}, {274, 95, 70, 20}, {274, 122, 70, 20}, {244, 149, 100, 20},
            {244, 176, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_nq_input, do_calc_nq_percentage_point_input},
    },
    .inProcess = {
        .rcInProcess = {146, 94, 248, 116},
        .ptEscLine = {15, 174},
    },
    .files = {
        .altHeading = {{"NORMAL DISTRIBUTION INTEGRAL", "正規分布積分"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Normal Distribution Integral (V 1.07)", "正規分布積分 (V 1.07)"}},
};
