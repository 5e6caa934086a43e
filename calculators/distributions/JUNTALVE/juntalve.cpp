// JUNTALVE: the Weibull distribution integral W(p,q;x) = exp(-(x/p)^q) and,
// with "Percentage point calculation" ticked, the x for a given W.
// The program's description, its globals and its painters.
#include "calculator_desc.h"
#include "dialogs.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "weibull_kernel.h"

namespace {

// Set through the check box in kModes; the painter indexes kRangeLine with it, so it must stay 0
// or 1, and index 0 or 1 of every per-mode pair below follows it.
int bPercentMode;  // 1: percentage-point mode
// Filled through input 101, whose limits change with the mode: 0 to 10000 for x, 1e-100 to 1 for
// W.
double dInput;     // x, or W in the percentage-point mode
// Filled through inputs 102 and 103, which mark their lower limit 0 as open, so a zero p or q is
// outside their ranges.
double dP, dQ;     // scale p and shape q

// Kernel entry points of the two modes.
void do_calc_weibull_entry() { do_calc_weibull(dInput, dP, dQ); }
// The kernels take their arguments while the kernel slots of the descriptor take none, so these
// wrappers read the globals; they are listed tail first and point second, the same order as
// kRangeLine and the mode labels.
void do_calc_weibull_percentage_point_entry() { do_calc_weibull_percentage_point(dInput, dP, dQ); }

// The formula: the integral with its limits and exponents, and the range
// line of the mode below it.
const char *const kRangeLine[2] = {"[ 0 < p,q <= 100  ;  0 <= x <= 10000 ]",
                                   "[ 0 < p,q <= 100  ;  10    < W(p,q;x) <= 1 ]"};
// The same rectangle is the third repaint area of the check box, so a mode switch redraws the
// range line; change both together.
const area_rect kRangeArea = {29, 51, 300, 75};

// Draws the formula in pieces: the runs of spaces inside the strings leave room for the integral
// sign, infinity, the lower limit and the exponents, which are placed afterwards by measuring the
// text before them.
void do_paint_formula_weibull(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);
    // Cleared first because the two range lines differ in length, and the longer one would
    // otherwise show through after a switch.
    dc.fill_rect(kRangeArea, crBack);
    auto W = [&dc, &font](const char *s) { return do_text_width(dc, s, font); };

    // The pieces one after the other; the product dots sit 3 pixels higher.
    int x = 15;
    const text_size first = do_draw_text_font(dc, x, 20, "W(p,q;x) =    (q/p)", font, TEXT_VCENTER);
    // Half the height of the first piece is the vertical reference that the integral sign, its
    // limits and the exponents are offset from.
    const int c = first.cy / 2;
    x += first.cx;
    // The product dots are drawn bottom-aligned at y 17 rather than 20, which raises them 3 pixels
    // against the pieces around them.
    x += do_draw_text_font(dc, x, 17, ".", font, TEXT_BOTTOM).cx;
    x += do_draw_text_font(dc, x, 20, "(t/p)    ", font, TEXT_BOTTOM).cx;
    x += do_draw_text_font(dc, x, 17, ".", font, TEXT_BOTTOM).cx;
    do_draw_text_font(dc, x, 20, "exp[ -(t/p)   ] dt", font, TEXT_VCENTER);

    // The percentage-mode line leaves spaces after "10"; the exponent drawn there is placed at the
    // measured width of that prefix plus the line's own x of 30, so the line matches W's lower
    // limit 1e-100.
    do_draw_text_font(dc, 30, 54, kRangeLine[bPercentMode], font, TEXT_VCENTER);
    if (bPercentMode)
        do_draw_minus100(dc, W("[ 0 < p,q <= 100  ;  10") + 30, 56);

    // Each mark's x is the width of the formula text before it plus a fixed offset, so a change to
    // any string above moves only the marks that are measured from that string.
    const int x_integral = W("W(p,q;x) =  ");
    do_draw_integral(dc, x_integral + 15, c + 20);
    do_draw_infinity(dc, x_integral + 22, c + 3);
    do_draw_small_text(dc, x_integral + 18, c + 30, "x");
    do_draw_small_text(dc, W("W(p,q;x) =    (q/p) (t/p) ") + 12, c + 8, "q-1");
    do_draw_small_text(dc, W("W(p,q;x) =    (q/p) (t/p)     exp[ -(t/p) ") + 14, c + 8, "q");
}

// Input 101 carries two versions of its limits, messages, labels and formats, picked by the mode;
// p and q use the same text in both modes.
const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {60, 109, 85, 20},
        .nLimitText = 8,
        .pfnFilter = do_edit_filter_pct,
        .szSymbol = "x",
        .pdValue = &dInput,
        .pszTyped = szInput,
        .adMin = {0, 1e-100},
        .adMax = {10000, 1.0},
        .altRangeMsg = {
            {"The numerical value of x : 0 <= x <= 10000", "x の数値： 0 <= x <= 10000"},
            {"The numerical value of W(p,q;x) : 1.0E-100 <= W(p,q;x) <= 1", "W(p,q;x) の数値： 1.0E-100 <= W(p,q;x) <= 1"},
        },
        .altEmptyMsg = {
            {"No numerical value in the Editbox (x)!", "エディットボックス(x)に数値がありません!"},
            {"No numerical value in the Editbox (W(p,q;x))!", "エディットボックス(W(p,q;x))に数値がありません!"},
        },
        .altLabel = {{"x:", "x:"}, {"W(p,q;x):", "W(p,q;x):"}},
        .rcLabel = {10, 109, 55, 129},
        .aszTxtLabel = {"   x = ", "   W(p,q;x) = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TYPED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 79, 85, 20},
        .nLimitText = 8,
        .pfnFilter = do_edit_filter,
        .szSymbol = "p",
        .pdValue = &dP,
        .adMin = {0, 0},
        .adMax = {100, 100},
        .abMinOpen = {1, 1},
        .altRangeMsg = {
            {"The numerical value of p : 0 < p <= 100", "p の数値： 0 < p <= 100"},
            {"The numerical value of p : 0 < p <= 100", "p の数値： 0 < p <= 100"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (p)!", "エディットボックス(p)に数値がありません!"},
        .altLabel = {{"p:", "p:"}, {"p:", "p:"}},
        .rcLabel = {10, 79, 25, 99},
        .aszTxtLabel = {"   p = ", "   p = "},
        .szXlsLabel = " p = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 103,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {170, 79, 85, 20},
        .nLimitText = 8,
        .pfnFilter = do_edit_filter,
        .szSymbol = "q",
        .pdValue = &dQ,
        .adMin = {0, 0},
        .adMax = {100, 100},
        .abMinOpen = {1, 1},
        .altRangeMsg = {
            {"The numerical value of q : 0 < q <= 100", "q の数値： 0 < q <= 100"},
            {"The numerical value of q : 0 < q <= 100", "q の数値： 0 < q <= 100"},
        },
        .ltEmptyMsg = {"No numerical value in the Editbox (q)!", "エディットボックス(q)に数値がありません!"},
        .altLabel = {{"q:", "q:"}, {"q:", "q:"}},
        .rcLabel = {150, 79, 165, 99},
        .aszTxtLabel = {"   q = ", "   q = "},
        .szXlsLabel = " q = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// Its three repaint areas are the label of the input, the label of the result and the range line,
// the three parts that change with the mode.
const mode_desc kModes[] = {
    {
        .idCtl = 109,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 168, 16, 16},
        .ltCaption = {"Percentage point calculation", "パーセント点の計算"},
        .ptCaption = {35, 166},
        .pbFlag = &bPercentMode,
        .arcRepaint = {{9, 108, 56, 130}, {9, 138, 56, 160}, {29, 51, 300, 75}},
        .nRepaint = 3,
        .nLabelRepaint = 2,
    },
};

// The labels are the reverse of those of input 101: the result is W when x is typed, and x when W
// is typed.
const result_desc kResults[] = {
    {
        .idCtl = 104,
        .rcCtl = {60, 139, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"W(p,q;x):", "W(p,q;x):"}, {"x:", "x:"}},
        .rcLabel = {10, 139, 55, 159},
        .aszTxtLabel = {"   W(p,q;x) = ", "   x = "},
        // Beside the result edit, as the inputs' labels.
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// In the percentage-point mode the tabulation limits are clamped to 1.0, the same upper limit that
// input 101 sets for W.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 112,
    .idTabMax = 113,
    .idTabDivisions = 114,
    .nTabEditLimit = 8,
    .pfnTabFilter = do_edit_filter_pct,
    .aszTabMinDefault = {"0", "0.1"},
    .aszTabMaxDefault = {"100", "1.0"},
    .nDefaultDivision = 3,
    .abTabClamp = {0, 1},
    .adTabClampAbove = {0, 1.0},
    .adTabClampMax = {0, 1.0},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_EFORMAT},
    .aszXlsColumns = {{" x", " W(p,q;x)"}, {" W(p,q;x)", " x"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

// A const at namespace scope has internal linkage in C++, so this extern declaration is what lets
// other files find the descriptor.
extern const calculator_desc desc_JUNTALVE;
const calculator_desc desc_JUNTALVE = {
    .szProgram = "JUNTALVE",
    .ltTitle = {"Weibull Distribution Integral", "ワイブル分布積分"},
    .window = {
        .szClassName = "WEIBULL_DIST_INTEG_95",
        .szWindowName = "Weibull_Dist_Integral_95",
        .cxWindow = 371,
        .cyBelowCaption = 229,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 111,
        .arcButton = {{278, 79, 70, 20}, {278, 108, 70, 20}, {278, 137, 70, 20}, {248, 166, 100, 20},
            {248, 195, 100, 20}},
        .idInitialFocus = 102,
        .pfnPaintFormula = do_paint_formula_weibull,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_weibull_entry, do_calc_weibull_percentage_point_entry},
    },
    .inProcess = {
        .rcInProcess = {158, 108, 260, 130},
        // Under the check box's caption (y 166 to 186), left of the
        // Tabulation button: the place (15, 246) lies below the client area,
        // where the line would never be seen.
        .ptEscLine = {15, 192},
    },
    .files = {
        .altHeading = {{"WEIBULL DISTRIBUTION INTEGRAL", "ワイブル分布積分"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Weibull Distribution Integral (V 1.03)", "ワイブル分布積分 (V 1.03)"}},
};
