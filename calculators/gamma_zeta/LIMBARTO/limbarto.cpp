// LIMBARTO: the Pearson function F(a,x). The program's description, its
// inputs, its formula painter and its kernel entry.
#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "pearson_kernel.h"
#include "shell_state.h"

namespace {

double dA;  // a, edit 101
double dX;  // x, edit 102

// The shell fills dA and dX from the two edits through their pdValue pointers before calling this
// entry; do_calc_pearson then writes F(a,x), or its failure text, into szResult.
void do_calc_pearson_inputs() { do_calc_pearson(dA, dX); }

// F(a,x) = exp(-pi a / 2) integral from 0 to pi of exp(a t) sin^x(t) dt.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    const font_desc range = do_font_helv(14, 700);
    auto W = [&](const char *s) { return do_text_width(dc, s, font); };

    // The formula is one string with blanks left where the glyphs go: the pi after "-", the
    // integral sign with its limits, and the exponent x after "sin". Half the text height, c, is
    // the vertical reference for those glyphs.
    const text_size text = do_draw_text_font(
        dc, 15, 20, "F(a,x) = exp( -    a / 2 )     exp( a t )  sin  ( t )  dt", font, TEXT_VCENTER);
    const int c = text.cy / 2;
    const char kRange[] = "[ 0 <= a <= 100  ;  0 <= x <= 100 ]";
    // The range line is centred between x = 20 and x = 238: a text 180 pixels wide starts at 20 +
    // (218 - 180) / 2 = 39.
    do_draw_text_font(dc, 20 + (238 - 20 - do_text_width(dc, kRange, range)) / 2, 58, kRange, range,
                      TEXT_VCENTER);

    // The widths of the leading parts of the same string, in the same font, place the glyphs. W1
    // ends at the blank after "-", W2 at the gap before "exp( a t )", and W3 after "sin".
    const int W1 = W("F(a,x) = exp( - ");
    const int W2 = W("F(a,x) = exp( -    a / 2 )     ");
    const int W3 = W("F(a,x) = exp( -    a / 2 )     exp( a t )  sin");
    // The integral sign goes into the gap at W2, with its upper limit pi above it and its lower
    // limit 0 below it.
    do_draw_integral(dc, W2 + 3, c + 20);
    do_draw_pi_small(dc, W2 + 10, c - 1);
    do_draw_small_text(dc, W2 + 6, c + 31, "0");
    do_draw_pi(dc, W1 + 14, c + 18);
    // The raised x right after "sin" is the power of sin^x.
    do_draw_raised_text(dc, W3 + 15, c + 10, "x");
}

// Here a has a spreadsheet label and x has none; the tabulation's columns are x and F(a,x).
const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 85, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "a",
        .pdValue = &dA,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of a :  0 <= a <= 100", "a の数値： 0 <= a <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (a)!", "エディットボックス (a) に数値がありません!"},
        .altLabel = {{"a:", "a:"}},
        .rcLabel = {10, 85, 25, 105},
        .aszTxtLabel = {"   a = "},
        .szXlsLabel = " a = ",
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        // Read again after the tabulation dialog, the English text has one
        // blank after the colon.
        .altTabRangeMsg = {{"The numerical value of a : 0 <= a <= 100", "a の数値： 0 <= a <= 100"}},
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, 85, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of x :  0 <= x <= 100", "x の数値： 0 <= x <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}},
        .rcLabel = {130, 85, 145, 105},
        .aszTxtLabel = {"   x = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// The result goes to the shell's shared szResult of RESULT_SIZE, the same buffer do_calc_pearson
// writes.
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 137, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"F(a,x):", "F(a,x):"}},
        .rcLabel = {16, 114, 70, 134},
        .aszTxtLabel = {"   F(a,x) = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

// The range dialog's controls 110, 111 and 112 take the first value, the last value and the
// divisions, with defaults "1" and "11".
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .aiTabInput = {1},
    .idTabMin = 110,
    .idTabMax = 111,
    .idTabDivisions = 112,
    .aszTabMinDefault = {"1"},
    .aszTabMaxDefault = {"11"},
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" x", " F(a,x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

// A const object at namespace scope has internal linkage by default, so this extern declaration is
// what lets other files link to the descriptor.
extern const calculator_desc desc_LIMBARTO;
// This ties the inputs, the result, the painter, the kernel entry and the tabulation together for
// the shell.
const calculator_desc desc_LIMBARTO = {
    .szProgram = "LIMBARTO",
    .ltTitle = {"Pearson Function", "ピアソン関数"},
    .window = {
        .szClassName = "PEARSN_FUNC_95",
        .szWindowName = "Pearson_Function_95",
        .cxWindow = 349,
        .cyBelowCaption = 198,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 109,
        .arcButton = {{258, 59, 70, 20}, {258, 85, 70, 20}, {258, 111, 70, 20}, {228, 137, 100, 20},
            {228, 163, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_pearson_inputs},
    },
    .inProcess = {
        .rcInProcess = {137, 110, 239, 132},
        .ptEscLine = {15, 161},
    },
    .files = {
        .altHeading = {{"PEARSON FUNCTION F(a,x)", "ピアソン関数 F(a,x)"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Pearson Function (V 1.00)", "ピアソン関数 (V 1.00)"}, .aptDialog = {{55, 32}, {49, 35}}},
};
