// DAVESTRO: the lognormal distribution integral Lq(s;x) and, with
// "Percentage point calculation" ticked, the x for a given Lq(s;x).
// The program's description, its globals, its painters and its own commands.
#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "lognormal_kernel.h"
#include "painters.h"
#include "shell_state.h"

namespace {

int bPercentMode;  // 1: percentage-point mode
double dInputS;    // the shape s
double dInputX;    // x, or Lq(s;x) in the percentage-point mode

const int idEditS = 101;
const int idEditX = 102;

// Kernel entry points of the two modes.
void do_calc_lq_entry() { do_calc_lq(dInputS, dInputX); }
void do_calc_lq_percentage_point_entry() { do_calc_lq_percentage_point(dInputS, dInputX); }

// A superscript "-1" (7 x 8 pixels): a dash, the flag and the stem of the one.
void do_draw_minus1(Canvas &dc, int x, int y)
{
    pen_desc old = dc.set_pen({1, crText});
    dc.move_to(x + 2, y + 2);
    dc.line_to(x + 5, y + 2);
    dc.set_pixel(x + 6, y, crText);
    dc.move_to(x + 7, y - 1);
    dc.line_to(x + 7, y + 6);
    dc.set_pen(old);
}

const char *const kFormula = "Lq(s;x) =    ( t s           )   exp( - [ln(t)]  / ( 2 s  ) ) dt";
const char *const kRangeLine[2] = {"[ 0.1 <= s <= 1 ; 0 <= x <= 1000 ]",
                                   "[ 0.1 <= s <= 1 ; 0 < Lq(s:x) <= 1 ]"};
// The range line changes with the mode: cleared before it is drawn.
const area_rect kRangeArea = {29, 53, 255, 70};

// The formula in "Helv" 16/700, its glyphs placed at the measured widths of
// the text before them.
void do_paint_formula_lq(Canvas &dc)
{
    dc.fill_rect(kRangeArea, crBack);
    const font_desc font = do_font_helv(16, 700);
    text_size first = do_draw_text_font(dc, 15, 20, kFormula, font, TEXT_VCENTER);
    do_draw_text_font(dc, 30, 54, kRangeLine[bPercentMode ? 1 : 0], font, TEXT_VCENTER);

    auto W = [&dc, &font](const char *text) { return do_text_width(dc, text, font); };
    const int c = first.cy / 2;
    const int x_integral = W("Lq(s;x) =  ");
    do_draw_integral(dc, x_integral + 15, c + 20);
    do_draw_infinity(dc, x_integral + 22, c + 3);
    do_draw_text_piece(dc, x_integral + 18, c + 30, "x");
    do_draw_sqrt_2pi(dc, W("Lq(s;x) =    ( t s        ") + 11, c + 23,
                     W("Lq(s;x) =    ( t s  ") + 15);
    do_draw_minus1(dc, W("Lq(s;x) =    ( t s           )") + 13, 20);
    do_draw_sup2(dc, W("Lq(s;x) =    ( t s           )   exp( - [ln(t)]") + 13, 20);
    do_draw_sup2(dc, W("Lq(s;x) =    ( t s           )   exp( - [ln(t)]  / ( 2 s") + 13, 20);
}

const input_desc kInputs[] = {
    {
        .idCtl = idEditS,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "s",
        .pdValue = &dInputS,
        .adMin = {0.1, 0.1},
        .adMax = {1, 1},
        .altRangeMsg = {
            {"The numerical value of s :  0.1 <= s <= 1", "s の数値： 0.1 <= s <= 1"},
            {"The numerical value of s :  0.1 <= s <= 1", "s の数値： 0.1 <= s <= 1"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (s)!", "エディットボックス (s) に数値がありません!"},
        .altLabel = {{"s:", "s:"}, {"s:", "s:"}},
        .rcLabel = {10, 79, 25, 99},
        .aszTxtLabel = {"   s = ", "   s = "},
        .szXlsLabel = " s = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = idEditX,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {170, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dInputX,
        .adMin = {0, 1e-10},
        .adMax = {1000, 1.0},
        // The percentage-point text names L(b;x) and an open lower limit:
        // the program's own wording, kept as it is.
        .altRangeMsg = {
            {"The numerical value of x :  0 <= x <= 1000", "x の数値： 0 <= x <= 1000"},
            {"The numerical value of L(b;x) :  0 < Lq(s;x) <= 1", "L(b;x) の数値： 0 < Lq(s;x) <= 1"},
        },
        .altEmptyMsg = {
            {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
            {"No numerical value in the Editbox (Lq(s;x))!", "エディットボックス (Lq(s;x)) に数値がありません!"},
        },
        .altLabel = {{"x:", "x:"}, {"Lq(s;x):", "Lq(s;x):"}},
        .rcLabel = {125, 79, 165, 99},
        .aszTxtLabel = {"   x = ", "   Lq(s;x) = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 152, 16, 16},
        .ltCaption = {"Percentage point calculation", "パーセント点の計算"},
        .ptCaption = {35, 150},
        .pbFlag = &bPercentMode,
        .arcRepaint = {{17, 100, 59, 122}, {124, 78, 166, 100}, {29, 53, 255, 70}},
        .nRepaint = 3,
        // The toggle empties the x edit (not the first one) and the result.
        .idClearEdit = idEditX,
        .nLabelRepaint = 2,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {18, 123, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Lq(s;x):", "Lq(s;x):"}, {"x:", "x:"}},
        .rcLabel = {18, 100, 58, 120},
        // The colon in "Lq(s:x)" is the program's own text.
        .aszTxtLabel = {"   Lq(s:x) = ", "   x = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .aiTabInput = {1, 1},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aszTabMinDefault = {"0", "0.1"},
    .aszTabMaxDefault = {"100", "1.0"},
    .nDefaultDivision = 3,
    .abTabClamp = {0, 1},
    .adTabClampAbove = {0, 1.0},
    .adTabClampMax = {0, 1.0},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " Lq(s;x)"}, {" Lq(s;x)", " x"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_DAVESTRO;
const calculator_desc desc_DAVESTRO = {
    .szProgram = "DAVESTRO",
    .ltTitle = {"Lognormal Distribution Integral", "対数正規分布積分"},
    .window = {
        .szClassName = "LOGNORM_DIST_95",
        .szWindowName = "Lognormal_Distribution_95",
        .cxWindow = 371,
        .cyBelowCaption = 211,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{278, 69, 70, 20}, {278, 96, 70, 20}, {278, 123, 70, 20}, {248, 150, 100, 20},
            {248, 177, 100, 20}},
        .pfnPaintFormula = do_paint_formula_lq,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_lq_entry, do_calc_lq_percentage_point_entry},
    },
    .inProcess = {
        .rcInProcess = {149, 122, 251, 144},
        .ptEscLine = {15, 175},
    },
    .files = {
        .altHeading = {{"LOGNORMAL DISTRIBUTION INTEGRAL", "対数正規分布積分"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Lognormal Distribution Integral (V 1.01)", "対数正規分布積分 (V 1.01)"}},
};
