// XANTHEVO: the logistic distribution integral L(b;x) and, with "Percentage
// point calculation" ticked, the x for a given L(b;x). The program's
// description, its inputs, its formula painter and its kernel entry.
#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "logistic_kernel.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dB;         // b, edit 101
double dV;         // x, or L(b;x) in the percentage-point mode (edit 102)
int bPercentMode;  // 1: percentage-point mode (check box 108)

// Both modes: the kernel is told the mode.
void do_calc_logistic_inputs() { do_calc_logistic(dB, dV, bPercentMode); }

// A minus sign before the infinity glyph: the integral's lower limit.
void do_draw_minus_infinity(Canvas &dc, int x, int y)
{
    const pen_desc old_pen = dc.set_pen({1, crText});
    dc.move_to(x, y - 1);
    dc.line_to(x + 3, y - 1);
    dc.set_pen(old_pen);
    do_draw_infinity(dc, x + 5, y);
}

// L(b;x) = integral from -infinity to x of sech(u/(2b)) sech(u/(2b)) / (4b)
// du, with the range line of the current mode below it.
void do_paint_formula(Canvas &dc)
{
    // The range line changes with the mode: clear its place first.
    dc.fill_rect({29, 53, 240, 70}, crBack);

    const font_desc font = do_font_helv(18, 700);
    const text_size lead = do_draw_text_font(dc, 15, 20, "L(b;x) =  ", font, TEXT_VCENTER);
    const int W = lead.cx;
    const int c = lead.cy / 2;
    do_draw_text_font(dc, 15 + W, 20, "  sech(u/(2b)) sech(u/(2b)) / (4b) du", font, TEXT_VCENTER);
    do_draw_text_font(dc, 30, 54,
                      bPercentMode ? "[ 0.1 <= b <= 10  ;  0 < L(b;x) < 1 ]"
                                   : "[ 0.1 <= b <= 10  ;  |x| <= 1000 ]",
                      do_font_helv(14, 700), TEXT_VCENTER);

    do_draw_integral(dc, W + 15, c + 20);
    do_draw_minus_infinity(dc, W + 18, c + 39);
    do_draw_text_piece(dc, W + 21, c - 5, "x");
}

// Edit 102 holds x (signed) or, in the percentage-point mode, L(b;x).
void do_edit_filter_x(int idEdit)
{
    if (bPercentMode)
        do_edit_filter(idEdit);
    else
        do_edit_filter_signed(idEdit);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "b",
        .pdValue = &dB,
        .adMin = {0.1, 0.1},
        .adMax = {10, 10},
        .altRangeMsg = {
            {"The numerical value of b :  0.1 <= b <= 10", "b の数値： 0.1 <= b <= 10"},
            {"The numerical value of b :  0.1 <= b <= 10", "b の数値： 0.1 <= b <= 10"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (b)!", "エディットボックス (b) に数値がありません!"},
        .altLabel = {{"b:", "b:"}, {"b:", "b:"}},
        .rcLabel = {10, 79, 25, 99},
        .aszTxtLabel = {"   b = ", "   b = "},
        .szXlsLabel = " b = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {166, 79, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_x,
        .szSymbol = "x",
        .pdValue = &dV,
        .adMin = {-1000, 1e-10},
        .adMax = {1000, 0.9999999999},
        .altRangeMsg = {
            {"The numerical value of x :  |x| <= 1000", "x の数値： |x| <= 1000"},
            {"The numerical value of L(b;x) :  0 < L(b;x) < 1", "L(b;x) の数値： 0 < L(b;x) < 1"},
        },
        .altEmptyMsg = {
            {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
            {"No numerical value in the Editbox (L(b;x))!", "エディットボックス (L(b;x)) に数値がありません!"},
        },
        .altLabel = {{"x:", "x:"}, {"L(b;x):", "L(b;x):"}},
        .rcLabel = {118, 79, 161, 99},
        .aszTxtLabel = {"   x = ", "   L(b;x) = "},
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
        .arcRepaint = {{17, 100, 56, 122}, {117, 78, 162, 100}, {29, 53, 240, 70}},
        .nRepaint = 3,
        // The check box changes the meaning of edit 102: it is emptied; b stays.
        .idClearEdit = 102,
        .nLabelRepaint = 2,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {18, 123, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"L(b;x):", "L(b;x):"}, {"x:", "x:"}},
        .rcLabel = {18, 100, 55, 120},
        .aszTxtLabel = {"   L(b:x) = ", "   x = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

static_assert(0.99999999999999989 == 1.0 - 0x1p-53);

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .aiTabInput = {1, 1},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .apfnTabFilter = {do_edit_filter_signed, do_edit_filter},
    .aszTabMinDefault = {"-100", "0.1"},
    .aszTabMaxDefault = {"100", "0.9"},
    // A percentage point at or above 1.0 (above the largest double below
    // it) becomes 0.99999999; the range limit 0.9999999999 keeps every
    // point below, so the rule never acts.
    .abTabClamp = {0, 1},  // threshold below: the largest double under 1.0
    .adTabClampAbove = {0, 0.99999999999999989},
    .adTabClampMax = {0, 0.99999999},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" x", " L(b;x)"}, {" L(b;x)", " x"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_XANTHEVO;
const calculator_desc desc_XANTHEVO = {
    .szProgram = "XANTHEVO",
    .ltTitle = {"Logistic Distribution Integral", "ロジスティック分布積分"},
    .window = {
        .szClassName = "LOGIST_DIST_95",
        .szWindowName = "Logistic_Distribution_95",
        .cxWindow = 365,
        .cyBelowCaption = 211,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{274, 69, 70, 20}, {274, 96, 70, 20}, {274, 123, 70, 20}, {244, 150, 100, 20},
            {244, 177, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_logistic_inputs, do_calc_logistic_inputs},
    },
    .inProcess = {
        .rcInProcess = {149, 122, 251, 144},
        .ptEscLine = {15, 175},
    },
    .files = {
        .altHeading = {{"LOGISTIC DISTRIBUTION INTEGRAL", "ロジスティック分布積分"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Logistic Distribution Integral (V 1.00)", "ロジスティック分布積分 (V 1.00)"},
        .idIcon = 109},
};
