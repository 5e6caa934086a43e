// MERLUVIX: the Poisson distribution p(n,x) = e^(-x) x^n / n! and, with its
// check box ticked, the tail, the sum of p(i,x) for i = n .. infinity. n is
// a list, x an edit; a Tabulation runs over x (a range dialog) for the term
// and over n (a list dialog) for the tail. The letter p is drawn in italics,
// spaced as the system version asks. The program's description, its
// globals and its painters.
#include <cstdio>

#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "poisson_kernel.h"
#include "shell_state.h"
#include "sum_glyphs.h"
#include "sum_mode.h"
#include "sum_note.h"
#include "tabulation.h"

namespace {

int bSumMode;  // 1: the tail sum
double dN;     // n as the list gives it
double dX;     // x

void do_calc_term_entry() { do_calc_poisson_term((int)dN, dX); }
void do_calc_tail_entry() { do_calc_poisson_tail((int)dN, dX); }

// The first-value list of the tail's list dialog: n from 0 to 9000.
int do_prepare_list()
{
    nTabOfferFirst = 0;
    nTabOfferLast = 9000;
    nTabOfferSelMin = 0;
    return CHECK_PASS;
}

void do_write_tail_note(std::FILE *file)
{
    do_write_xls_sum_note(file, "Note: Sum p(i,x) = Summation [i=n to infinity] p(i,x)");
}

// The spacing of the italic p: from version 3 on (NT 4.0 and later) its
// rectangle is 7 pixels wider than the letter and the text after it starts
// at its end; otherwise (also "not recognised", as here) the rectangle is
// the letter's width and the text after it starts right after it. (Two
// pixels to the left suited the fonts of Windows 95; with this system's
// italic the opaque text there erases the right of the p's bowl.)
struct italic_spacing {
    int e, a;
};

italic_spacing do_italic_spacing() { return iOsCode >= 3 ? italic_spacing{7, 0} : italic_spacing{0, 0}; }

// The italic p in font at (x, top) to y bottom, centred vertically; the x
// where the text after it starts.
int do_draw_italic_p(Canvas &dc, int x, int top, int bottom, const font_desc &font)
{
    const italic_spacing s = do_italic_spacing();
    const int width = do_text_width(dc, "p", font) + s.e;
    do_draw_text_area(dc, {x, top, x + width, bottom}, "p", font, TEXT_LEFT | TEXT_VCENTER);
    return x + width + s.a;
}

// A small n of pixels and lines: the exponent of x.
void do_draw_exponent_n(Canvas &dc, int x, int y)
{
    const glyph_segment n[] = {
        {4, 0, 4, 0}, {5, -1, 5, -1}, {3, -1, 3, 3}, {6, 0, 6, 3},
    };
    do_draw_segments(dc, x, y, n, 4);
}

// The formula: the italic p, "(n,x) = exp( -x )", "x^n / n!" and the range
// line on the same line.
void do_paint_poisson_formula(Canvas &dc)
{
    const font_desc italic = do_font_helv_italic(20, 700);
    const font_desc bold = do_font_helv(16, 700);
    const italic_spacing s = do_italic_spacing();
    const text_size letter = do_text_extent(dc, "p", italic);
    const int wp = letter.cx, H = letter.cy;
    do_draw_text_area(dc, {15, 8, 15 + wp + s.e, 8 + H}, "p", italic, TEXT_LEFT | TEXT_VCENTER);
    const char *first = "(n,x) = exp( -x )";
    do_draw_text_font(dc, 15 + wp + s.e + s.a, 12, first, bold, TEXT_VCENTER);
    const int x1 = 15 + wp + s.e + do_text_width(dc, first, bold);
    const int x2 = x1 + do_draw_text_font(dc, x1, 12, " ", bold, TEXT_VCENTER).cx;
    const char *second = "x  / n!       ";
    const int x3 = x2 + do_draw_text_font(dc, x2, 12, second, bold, TEXT_VCENTER).cx;
    do_draw_text_font(dc, x3, 13, "[ 0 <= x <= 10000 ]", do_font_helv(14, 700), TEXT_VCENTER);
    do_draw_exponent_n(dc, x2 + do_text_width(dc, "x", bold) - 2, H / 2 + 4);
}

// The labels: n and x (the shell's), the small summation sign in the tail
// mode, the result label of an italic p and "(n,x):", and the caption with
// its italic p and "(i,x)".
void do_paint_poisson_labels(Canvas &dc)
{
    do_paint_labels(dc);
    if (bSumMode)
        do_draw_label_sigma(dc, 79);
    const int x0 = bSumMode ? 25 : 10;
    const int after = do_draw_italic_p(dc, x0, 71, 91, do_font_helv_italic(16, 400));
    do_draw_text_in(dc, after, 74, 94, "(n,x):", do_font_helv(12, 400), TEXT_VCENTER);

    const int u = 35, v = 125;
    do_paint_sum_caption_at(dc, u, v, SUM_UPPER_INFINITY, SUM_LOWER_I_N, nullptr);
    const int rest = do_draw_italic_p(dc, u + 18, v, v + 20, do_font_helv_italic(16, 700));
    do_draw_text_in(dc, rest, v + 3, v + 23, "(i,x)", do_font_helv(12, 700), TEXT_VCENTER);
}

// The result file: the shell's lines (in mode 0 n, x, and in mode 0 the
// term), then in mode 1 the tail's line with n in it.
void do_write_poisson_txt_result(std::FILE *file)
{
    do_write_txt_result(file);
    if (bSumMode)
        do_write_txt_sum_line(file, dN, {" to infinity] p(i,x) = ", " ～ 無限大] p(i,x) = "});
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {30, 43, 85, 200},
        .nFirst = 0,
        .nLast = 10000,
        .szSymbol = "n",
        .pdValue = &dN,
        .altLabel = {{"n:", "n:"}, {"n:", "n:"}},
        .rcLabel = {7, 43, 22, 63},
        .aszTxtLabel = {"   n = "},
        .szXlsLabel = " n = ",
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, 43, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0, 0},
        .adMax = {10000, 10000},
        .altRangeMsg = {{"The numerical value of x :  0 <= x <= 10000", "x の数値： 0 <= x <= 10000"},
                        {"The numerical value of x :  0 <= x <= 10000", "x の数値： 0 <= x <= 10000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {127, 43, 142, 63},
        .aszTxtLabel = {"   x = ", "   x = "},
        .szXlsLabel = " x = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const mode_desc kModes[] = {
    sum_mode_box(108, {15, 130, 16, 16}, &bSumMode, {9, 71, 65, 94}),
};

// The label is the program's own (an italic p).
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {10, 95, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .rcLabel = {9, 71, 65, 94},
        .aszTxtLabel = {"   p(n,x) = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .pfnTabPrepare = do_prepare_list,
    .aiTabInput = {1, 0},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aModeDialog = {{}, {.nDlgKind = DLG_LIST, .idTabMin = 114, .idTabDivisions = 115}},
    .pfnTabFilter = do_edit_filter,
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"100"},
    .apfnWriteEndNote = {nullptr, do_write_tail_note},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_INTEGER},
    .aszXlsColumns = {{" x", " p(n,x)"}, {" n", " Sum p(i,x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_MERLUVIX;
const calculator_desc desc_MERLUVIX = {
    .szProgram = "MERLUVIX",
    .ltTitle = {"Poisson Distribution", "ポアソン分布"},
    .window = {
        .szClassName = "POISSON_DIST_95",
        .szWindowName = "Poisson_Distribution_95",
        .cxWindow = 349,
        .cyBelowCaption = 186,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{258, 43, 70, 20}, {258, 69, 70, 20}, {258, 95, 70, 20}, {228, 121, 100, 20},
            {228, 147, 100, 20}},
        .idInitialFocus = 102,
        .pfnPaintFormula = do_paint_poisson_formula,
        .pfnLabelPainter = do_paint_poisson_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_term_entry, do_calc_tail_entry},
    },
    .inProcess = {
        .rcInProcess = {134, 81, 236, 103},
        .ptEscLine = {15, 153},
    },
    .files = {
        .altHeading = {{"POISSON DISTRIBUTION p(n,x)", "ポアソン分布 p(n,x)"}},
        .pfnWriteTxt = do_write_poisson_txt_result,
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Poisson Distribution (V 1.05)", "ポアソン分布 (V 1.05)"}, .idIcon = 109},
};
