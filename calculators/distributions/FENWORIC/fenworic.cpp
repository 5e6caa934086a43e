// FENWORIC: the negative binomial distribution N(x,n,p) = { x(x+1)...
// (x+n-1) / n! } p^x (1 - p)^n and, with its check box ticked, the tail, the
// sum of N(x,i,p) for i = n .. infinity. x and p are edits, n a list; a
// Tabulation runs over x (a range dialog) for the term and over n (a list
// dialog) for the tail. The program's description, its globals and its
// painters.
#include <cstdio>

#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "negative_binomial_kernel.h"
#include "painters.h"
#include "shell_state.h"
#include "sum_glyphs.h"
#include "sum_mode.h"
#include "sum_note.h"
#include "tabulation.h"

namespace {

int bSumMode;   // 1: the tail sum
double dX, dP;  // x and p
double dN;      // n as the list gives it

constexpr int IN_X = 0, IN_N = 1, IN_P = 2;

void do_calc_term_entry() { do_calc_nb_term(dX, (int)dN, dP); }
void do_calc_tail_entry() { do_calc_nb_tail(dX, (int)dN, dP); }

// The first-value list of the tail's list dialog: n from 0 to 1000.
int do_prepare_list()
{
    nTabOfferFirst = 0;
    nTabOfferLast = 1000;
    nTabOfferSelMin = 0;
    return CHECK_PASS;
}

// After the dialog p is read again, then the fixed input of the mode: n
// from its list (term mode) or x (tail mode): the order of the program, not
// of the controls.
int do_recheck_p_then_x()
{
    if (do_reread_input(IN_P) != CHECK_PASS)
        return CHECK_FAIL;
    return do_reread_input(bSumMode ? IN_X : IN_N);
}

// A list of n ends at 1000; the note under it.
int do_list_last_n() { return 1000; }

void do_write_tail_note(std::FILE *file)
{
    do_write_xls_sum_note(file, "Note: Sum N(x,i,p) = Summation [i=n to infinity] N(x,i,p)");
}

// The coefficient "{ x(x+1)", "....", "(x+n-1) / n! }" from (x, y), each
// piece bottom-aligned in its own rectangle, the dots one pixel higher; the
// x after the last piece.
int do_draw_nb_coefficient(Canvas &dc, int x, int y)
{
    const font_desc big = do_font_helv(18, 700);
    x += do_draw_text_font(dc, x, y, "{ x(x+1)", big, TEXT_BOTTOM).cx;
    x += do_draw_text_font(dc, x, y - 1, "....", do_font_helv(14, 700), TEXT_BOTTOM).cx;
    x += do_draw_text_font(dc, x, y, "(x+n-1) / n! }", big, TEXT_BOTTOM).cx;
    return x;
}

// The formula and its range line, right-aligned to the formula's end.
void do_paint_nb_formula(Canvas &dc)
{
    int x = 15 + do_draw_text_font(dc, 15, 12, "N(x,n,p) = ", do_font_helv(18, 700), TEXT_VCENTER).cx;
    x = do_draw_nb_coefficient(dc, x, 12);
    x = do_draw_spacer(dc, x + 3, 12);
    x = do_draw_text_sup(dc, x + 3, 12, "p", "x");
    x = do_draw_spacer(dc, x + 3, 12);
    const int right = do_draw_text_sup(dc, x + 3, 12, "(1 - p)", "n");
    const char *range = "[ 0 < x <= 1000  ;  0 < p < 1 ]";
    const font_desc font = do_font_helv(14, 700);
    do_draw_text_font(dc, right - do_text_width(dc, range, font), 37, range, font, TEXT_BOTTOM);
}

void do_paint_nb_labels(Canvas &dc)
{
    do_paint_sum_mode_labels(dc, bSumMode, 114, 35, 159, SUM_UPPER_INFINITY, SUM_LOWER_I_N, "N(x,i,p)");
}

// The result file: the shell's lines (x, in mode 0 n, p, and in mode 0 the
// term), then in mode 1 the tail's line with n in it.
void do_write_nb_txt_result(std::FILE *file)
{
    do_write_txt_result(file);
    if (bSumMode)
        do_write_txt_sum_line(file, dN, {" to infinity] N(x,i,p) = ", " ～ 無限大] N(x,i,p) = "});
}

const input_desc kInputs[] = {
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {10, 76, 75, 20},
        .nLimitText = 8,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0, 0},
        .adMax = {1000, 1000},
        .abMinOpen = {1, 1},
        .altRangeMsg = {{"The numerical value of x :  0 < x <= 1000", "x の数値：  0 < x <= 1000"},
                        {"The numerical value of x :  0 < x <= 1000", "x の数値：  0 < x <= 1000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {11, 55, 26, 75},
        .aszTxtLabel = {"   x = ", "   x = "},
        .szXlsLabel = " x = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = 101,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {95, 76, 60, 200},
        .nFirst = 0,
        .nLast = 1000,
        .szSymbol = "n",
        .pdValue = &dN,
        .altLabel = {{"n:", "n:"}, {"n:", "n:"}},
        .rcLabel = {96, 55, 111, 75},
        .aszTxtLabel = {"   n = "},
        .szXlsLabel = " n = ",
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    probability_input(103, {165, 76, 75, 20}, 8, do_edit_filter, &dP, {166, 55, 181, 75}),
};

const mode_desc kModes[] = {
    sum_mode_box(109, {15, 164, 16, 16}, &bSumMode, {10, 106, 75, 129}),
};

const result_desc kResults[] = {
    {
        .idCtl = 104,
        .rcCtl = {10, 130, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"N(x,n,p):", "N(x,n,p):"}, {"N(x,n,p):", "N(x,n,p):"}},
        .rcLabel = {10, 106, 75, 129},
        // After the summation sign in the tail-sum mode.
        .arcLabelMode = {{11, 109, 75, 129}, {26, 109, 75, 129}},
        .aszTxtLabel = {"   N(x,n,p) = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .pfnTabPrepare = do_prepare_list,
    .aiTabInput = {0, 1},
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aModeDialog = {{}, {.nDlgKind = DLG_LIST, .idTabMin = 114, .idTabDivisions = 115}},
    .nTabEditLimit = 8,
    .pfnTabFilter = do_edit_filter,
    .aszTabMinDefault = {"1"},
    .aszTabMaxDefault = {"101"},
    .apfnListLast = {nullptr, do_list_last_n},
    .apfnWriteEndNote = {nullptr, do_write_tail_note},
    // The range dialog of x: 1E-10 ... 1000.
    .bTabLimits = 1,
    .adTabMin = {1e-10},
    .adTabMax = {1000},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_INTEGER},
    .aszXlsColumns = {{" x", " N(x,n,p)"}, {" n", " Sum N(x,i,p)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
    .pfnCheckFixedInputs = do_recheck_p_then_x,
};

}  // namespace

extern const template_table templates_FENWORIC;  // fenworic_templates.cpp

extern const calculator_desc desc_FENWORIC;
const calculator_desc desc_FENWORIC = {
    .szProgram = "FENWORIC",
    .ltTitle = {"Negative Binomial Distribution", "負の二項分布"},
    .window = {
        .szClassName = "NEG_BIN_DIST_95",
        .szWindowName = "Negative_Bi_Distri_95",
        .cxWindow = 351,
        .cyBelowCaption = 219,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 110,
        .arcButton = {{260, 76, 70, 20}, {260, 103, 70, 20}, {260, 130, 70, 20}, {230, 157, 100, 20},
            {230, 184, 100, 20}},
        .idInitialFocus = 102,
        .pfnPaintFormula = do_paint_nb_formula,
        .pfnLabelPainter = do_paint_nb_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_term_entry, do_calc_tail_entry},
    },
    .inProcess = {
        .rcInProcess = {137, 115, 239, 137},
        .ptEscLine = {15, 187},
    },
    .files = {
        .altHeading = {{"NEGATIVE BINOMIAL DISTRIBUTION N(x,n,p)", "負の二項分布 N(x,n,p)"}},
        .pfnWriteTxt = do_write_nb_txt_result,
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Negative Binomial Distribution (V 1.01)", "負の二項分布 (V 1.01)"}, .idIcon = 110},
    .pTemplates = &templates_FENWORIC,
};
