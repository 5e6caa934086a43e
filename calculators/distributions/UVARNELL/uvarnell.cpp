// UVARNELL: the bivariate normal distribution integral Nq(h,k;r), the upper
// orthant probability of the standard bivariate normal distribution with
// correlation coefficient r. The program's description, its globals, its
// formula painter and the check of the fixed inputs before a tabulation.
#include "bivariate_kernel.h"
#include "calculator_desc.h"
#include "dialogs.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dH, dK, dR;  // the values of the three edits (h is the tabulated one)

void do_calc_nq_bivariate_entry() { do_calc_nq_bivariate(dH, dK, dR); }

// ---------------------------------------------------------------------------
// Painters

// The double integral of the density written as one fraction, its limits,
// and the range line below.
void do_paint_formula_bivariate(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);
    auto W = [&dc, &font](const char *s) { return do_text_width(dc, s, font); };

    const char *const head = "Nq(h,k;r) =         ";
    const text_size first = do_draw_text_font(dc, 15, 20, head, font, TEXT_VCENTER);
    const int c = first.cy / 2 + 20;
    const int x1 = W(head) + 24;

    // Numerator: four pieces, a superscript 2 after the first three (its
    // strokes 2 pixels left of the anchor); each piece after a superscript
    // starts a pixel past its last column, 6 pixels after the text before.
    const char *const numerator[4] = {"exp[( -x", " + 2 r x y - y", " ) / ( 2 ( 1 - r", " ))]"};
    int x = x1, end = x1;
    for (int i = 0; i < 4; i++) {
        end = x + do_draw_text_font(dc, x, 9, numerator[i], font, TEXT_VCENTER).cx;
        if (i < 3)
            do_draw_sup2(dc, end + 1 - 2, 10);
        x = end + 6;
    }
    do_draw_fraction_bar(dc, x1, c, end - x1);

    // Denominator: 2 pi sqrt(1 - r^2), centred under the numerator.
    const int x2 = x1 + (end - x1 - W("2 pi   1 - r r ")) / 2;
    do_draw_text_font(dc, x2, 34, "2     ", font, TEXT_VCENTER);
    do_draw_pi(dc, x2 + W("2 ") - 2, 40);
    const int x3 = x2 + W("2     ") + 2;
    const int end3 = x3 + do_draw_text_font(dc, x3, 34, " 1 - r", font, TEXT_VCENTER).cx;
    do_draw_sup2(dc, end3 + 1, 35);
    // The radical's bar a pixel higher than the glyph's own place, clear of
    // the superscript's top; its stroke keeps its foot.
    do_draw_radical(dc, end3, c + 14, x3, 16);

    do_draw_text_font(dc, end + 8, 20, "dx dy", font, TEXT_VCENTER);

    // The two integral signs from h and k to infinity.
    const int xi = W("Nq(h,k;r) = ");
    const char *const lower[2] = {"h", "k"};
    for (int i = 0; i < 2; i++) {
        do_draw_integral(dc, 15 + xi + 21 * i, c);
        do_draw_infinity(dc, 15 + xi + 21 * i + 7, c - 17);
        do_draw_small_text(dc, 18 + xi + 21 * i, c + 10, lower[i]);
    }

    do_draw_text_font(dc, 132, 57, "[ 0 <= h, k <= 100  :  -1 <= r <= 1]", font, TEXT_VCENTER);
}

// ---------------------------------------------------------------------------
// The description

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {27, 85, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "h",
        .pdValue = &dH,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of h : 0 <= h <= 100", "h の数値： 0 <= h <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (h)!", "エディットボックス (h) に数値がありません!"},
        .altLabel = {{"h:", "h:"}},
        .rcLabel = {7, 85, 22, 105},
        .aszTxtLabel = {"   h = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {137, 85, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "k",
        .pdValue = &dK,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of k : 0 <= k <= 100", "k の数値： 0 <= k <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (k)!", "エディットボックス (k) に数値がありません!"},
        .altLabel = {{"k:", "k:"}},
        .rcLabel = {117, 85, 132, 105},
        .aszTxtLabel = {"   k = "},
        .szXlsLabel = " k = ",
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        // The tabulation's wording has two blanks after the colon.
        .altTabRangeMsg = {{"The numerical value of k :  0 <= k <= 100", "k の数値： 0 <= k <= 100"}}},
    {
        .idCtl = 103,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {247, 85, 85, 20},
        .nLimitText = 7,
        .pfnFilter = do_edit_filter_signed_4dec,
        .szSymbol = "r",
        .pdValue = &dR,
        .adMin = {-1},
        .adMax = {1},
        .altRangeMsg = {{"The numerical value of r : -1 <= r <= 1", "r の数値： -1 <= r <= 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (r)!", "エディットボックス (r) に数値がありません!"},
        .altLabel = {{"r:", "r:"}},
        .rcLabel = {227, 85, 242, 105},
        .aszTxtLabel = {"   r = "},
        .szXlsLabel = " r = ",
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        .altTabRangeMsg = {{"The numerical value of r :  -1 <= r <= 1", "r の数値： -1 <= r <= 1"}}},
};

const result_desc kResults[] = {
    {
        .idCtl = 104,
        .rcCtl = {15, 137, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"Nq(h,k;r):", "Nq(h,k;r):"}},
        .rcLabel = {15, 115, 100, 135},
        .aszTxtLabel = {"   Nq(h,k;r) = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 111,
    .idTabMax = 112,
    .idTabDivisions = 113,
    .pfnTabFilter = do_edit_filter,
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"10"},
    .nDefaultDivision = 3,
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" h", " Nq(h,k;r)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const template_table templates_UVARNELL;  // uvarnell_templates.cpp

extern const calculator_desc desc_UVARNELL;
const calculator_desc desc_UVARNELL = {
    .szProgram = "UVARNELL",
    .ltTitle = {"Bivariate Normal Distribution Integral", "二次元正規分布積分"},
    .window = {
        .szClassName = "NORM_DIST_INTEG_00",
        .szWindowName = "Normal_Dist_Integral_00",
        .cxWindow = 448,
        .cyBelowCaption = 198,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 110,
        .arcButton = {{357, 85, 70, 20}, {357, 111, 70, 20}, {357, 137, 70, 20}, {327, 163, 100, 20},
            {213, 163, 100, 20}},
        .pfnPaintFormula = do_paint_formula_bivariate,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_nq_bivariate_entry},
        .abTopmostCalc = {1},
    },
    .inProcess = {
        .rcInProcess = {231, 123, 333, 145},
        .ptEscLine = {15, 161},
    },
    .files = {
        .altHeading = {{"BIVARIATE NORMAL DISTRIBUTION INTEGRAL", "二次元正規分布積分"}},
        .nTxtBytesFixed = 300,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Bivariate Normal Distribution Integral (V 1.04)", "二次元正規分布積分 (V 1.04)"}},
    .pTemplates = &templates_UVARNELL,
};
