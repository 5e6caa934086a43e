// OQUENTAR: Dirichlet's beta, eta and lambda functions of one x, all three
// at once. The program's description, its input, its formula painter, its
// tabulation row writer and its kernel entry.
#include <cstring>
#include <initializer_list>
#include <string>

#include "calculator_desc.h"
#include "dirichlet_kernel.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tab_points.h"

namespace {

// The shell's point j of the range (the row at the decimal it shows), moved
// to exactly 0, 1 or a negative integer where it lies next to them (limits
// that are no decimals of at most twelve places).
double dirichlet_tab_point(int j, int nDiv, double dMin, double dMax)
{
    const double step = do_tab_step(dMin, dMax, nDiv);
    return do_dirichlet_tab_point(do_tab_point_decimal(j, nDiv, dMin, dMax), step);
}

double dX;  // x, edit 101
char szResultBeta[RESULT_SIZE];
char szResultEta[RESULT_SIZE];
char szResultLambda[RESULT_SIZE];

void do_calc_dirichlet_input() { do_calc_dirichlet(dX, szResultBeta, szResultEta, szResultLambda); }

// One row of the .xls: x, then the three results; Lambda's "undefined" (its
// pole at x = 1) is written as a single blank.
void do_write_xls_row_dirichlet(std::FILE *file)
{
    if (nRowCount == 0)
        do_write_xls_heading(file);
    char point[64];
    do_format_number(point, sizeof point, dX, NUM_TRIMMED, nullptr);
    do_write_text(file, point);
    for (const char *sz : {szResultBeta, szResultEta, szResultLambda}) {
        do_write_tab(file);
        do_write_text(file, std::strstr(sz, "undefined") ? " " : sz);
    }
    do_write_eol(file);
}

// One series: its name from (x, y), the summation sign at S, and the
// fraction num^numSup / den^x over the span of "  den x  " after the name.
// Returns the right end R of the fraction's span.
int do_draw_series(Canvas &dc, int x, int y, int S, const char *name, const char *num, const char *numSup,
                   const char *den, const char *span)
{
    const font_desc font = do_font_helv(18, 700);
    auto W = [&](const std::string &s) { return do_text_width(dc, s.c_str(), font); };
    const text_size ext = do_draw_text_font(dc, x, y, name, font, TEXT_VCENTER);
    const int H = ext.cy;
    const int c = H / 2;
    const int L = x + ext.cx;
    const int R = L + W(span);
    const int dy = y - 20;  // the Lambda series lies 46 pixels lower
    do_draw_text_sup_low(dc, L + (R - L - W(std::string(num) + numSup)) / 2, c + 17 - H + dy, num, numSup);
    do_draw_text_sup_low(dc, L + (R - L - W(std::string(den) + "x")) / 2, c + 23 + dy, den, "x");
    do_draw_fraction_bar(dc, L, c + 20 + dy, R - L - 2);
    do_draw_infinity(dc, S + 11, 14 + dy);
    do_draw_sigma(dc, S + 9, 20 + dy);
    do_draw_n_eq_0(dc, S + 4, 37 + dy);
    return R;
}

// Beta(x) and Eta(x) side by side, Lambda(x) below with the range line.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    auto W = [&](const char *s) { return do_text_width(dc, s, font); };
    const int rBeta = do_draw_series(dc, 15, 20, W("Beta(x) =   "), "Beta(x) =       ", "(-1)", "n",
                                     "(2 n + 1)", "  (2 n + 1)x  ");
    do_draw_series(dc, rBeta + 40, 20, rBeta + 25 + W("Eta(x) =   "), "Eta(x) =       ", "(-1)", "n", "(n + 1)",
                   "  (n + 1)x  ");
    const int rLambda = do_draw_series(dc, 15, 66, W("Lambda(x) =   "), "Lambda(x) =       ", "1", "",
                                       "(2 n + 1)", "  (2 n + 1)x  ");
    // The range line from R_Lambda + 40, centred on y 66 + c.
    const font_desc range = do_font_helv(14, 700);
    const int hRange = do_text_extent(dc, "[ -100 <= x <= 100 ]", range).cy;
    const int c = do_text_extent(dc, "Lambda(x) =       ", font).cy / 2;
    do_draw_text_font(dc, rLambda + 40, 66 + c - hRange / 2, "[ -100 <= x <= 100 ]", range, TEXT_VCENTER);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 106, 90, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {-100},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of x :  -100 <= x <= 100", "x の数値： -100 <= x <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}},
        .rcLabel = {10, 106, 25, 126},
        .aszTxtLabel = {"   x = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 102,
        .rcCtl = {15, 158, 105, 20},
        .pszResult = szResultBeta,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Beta(x):", "Beta(x):"}},
        .rcLabel = {16, 135, 70, 155},
        .aszTxtLabel = {"   Beta(x) = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
    {
        .idCtl = 103,
        .rcCtl = {135, 158, 105, 20},
        .pszResult = szResultEta,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Eta(x):", "Eta(x):"}},
        .rcLabel = {136, 135, 185, 155},
        .aszTxtLabel = {"   Eta(x) = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
    {
        .idCtl = 104,
        .rcCtl = {255, 158, 105, 20},
        .pszResult = szResultLambda,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Lambda(x):", "Lambda(x):"}},
        .rcLabel = {256, 135, 320, 155},
        .aszTxtLabel = {"   Lambda(x) = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"10"},
    // Points next to 0, 1 and the negative integers evaluated there exactly.
    .pfnTabPoint = dirichlet_tab_point,
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" x", " Beta(x)", " Eta(x)", " Lambda(x)"}},
    .pfnWriteXlsRow = do_write_xls_row_dirichlet,
    .nBytesPerRow = 100,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_OQUENTAR;
const calculator_desc desc_OQUENTAR = {
    .szProgram = "OQUENTAR",
    .ltTitle = {"Dirichlet's Three Functions", "ディリクレの３関数"},
    .window = {
        .szClassName = "DRCHLT_FUNC_95",
        .szWindowName = "Dirichlet_Function_95",
        .cxWindow = 490,
        .cyBelowCaption = 216,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 110,
        .arcButton = {{405, 80, 70, 20}, {405, 106, 70, 20}, {405, 132, 70, 20}, {375, 158, 100, 20},
            {375, 184, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_dirichlet_input},
    },
    .inProcess = {
        .rcInProcess = {259, 105, 361, 127},
        .ptEscLine = {15, 182},
    },
    .files = {
        .altHeading = {{"DIRICHLET'S THREE FUNCTIONS", "ディリクレの３関数"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Dirichlet's Three Functions (V 1.00)", "ディリクレの３関数 (V 1.00)"},
              .aptDialog = {{142, 32}, {127, 35}}},
};
