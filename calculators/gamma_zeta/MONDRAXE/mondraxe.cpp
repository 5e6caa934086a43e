// MONDRAXE: the polygamma functions psi(k;x) of orders k = 0 ... 5. The
// program's description, its inputs, its glyphs and painters and its kernel
// entry.
#include "calculator_desc.h"
#include "format.h"
#include "glyph_lines.h"
#include "input.h"
#include "painters.h"
#include "polygamma_kernel.h"
#include "shell_state.h"

namespace {

double dK;  // k, the selection of the list 102
double dX;  // x, edit 101

void do_calc_polygamma_inputs() { do_calc_polygamma((int)dK, dX); }

// The large psi of the formula: a cup on a slanted stem, 2-pixel pen.
void do_draw_psi(Canvas &dc, int a, int y)
{
    const point cup[] = {{a + 1, y + 2}, {a + 2, y + 2}, {a + 1, y + 9}, {a + 3, y + 11},
                         {a + 7, y + 11}, {a + 9, y + 9}, {a + 11, y + 2}, {a + 13, y + 2}};
    const point stem[] = {{a + 7, y}, {a + 4, y + 15}};
    do_draw_polyline(dc, cup, 8, 2);
    do_draw_polyline(dc, stem, 2, 2);
}

// The small psi of the result label, 1-pixel pen.
void do_draw_psi_small(Canvas &dc, int a, int y)
{
    const point cup[] = {{a + 1, y + 2}, {a + 2, y + 2}, {a + 1, y + 5}, {a + 3, y + 7},
                         {a + 5, y + 7}, {a + 6, y + 5}, {a + 8, y + 2}, {a + 10, y + 2}};
    const point stem[] = {{a + 5, y}, {a + 3, y + 10}};
    do_draw_polyline(dc, cup, 8, 1);
    do_draw_polyline(dc, stem, 2, 1);
}

// The fraction bar of d^(k+1)/dx^(k+1): 35 pixels, 2-pixel pen.
void do_draw_bar35(Canvas &dc, int x, int y) { do_draw_fraction_bar(dc, x, y, 35); }

// psi(k;x) = d^(k+1)/dx^(k+1) ln[ Gamma(x) ].
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(18, 700);
    const font_desc range = do_font_helv(14, 700);

    const text_size lead = do_draw_text_font(dc, 29, 20, "(k;x) =   ", font, TEXT_VCENTER);
    const int W = lead.cx;
    const int c = lead.cy / 2;
    const text_size ln = do_draw_text_font(dc, 28 + W + 36, 20, "ln[", font, TEXT_VCENTER);
    do_draw_text_font(dc, 28 + W + 36 + ln.cx, 20, "    (x) ]", font, TEXT_VCENTER);
    const char kRange[] = "[ 0 < x <= 1000 ]";
    const text_size r = do_text_extent(dc, kRange, range);
    do_draw_text_font(dc, 328 - r.cx, 20 + c - r.cy / 2, kRange, range, TEXT_VCENTER);

    do_draw_psi(dc, 15, 20);
    do_draw_text_sup(dc, 28 + W - 6, 10, "d", "k+1");
    // The denominator's exponent raised 4 pixels, not 6: higher it would
    // touch the bar above it.
    do_draw_text_sup_low(dc, 28 + W - 6, 34, "dx", "k+1");
    do_draw_bar35(dc, 28 + W - 5, 20 + c);
    do_draw_cap_gamma_tall(dc, 28 + W + ln.cx + 42, 20 + c - 5);
}

// The labels "x:" and "k:" (the shell's), then "(k;x):" bottom-aligned from
// (27, 94) and the small psi before it.
void do_paint_labels_psi(Canvas &dc)
{
    do_paint_labels(dc);
    const font_desc old_font = dc.set_font(do_font_lang(12, 400));
    const color old_fg = dc.set_text_color(crText);
    const color old_bg = dc.set_back_color(crBack);
    const int old_mode = dc.set_back_mode(BK_OPAQUE);
    const text_size ext = dc.text_extent("(k;x):");
    dc.draw_text("(k;x):", {27, 94, 27 + ext.cx, 114}, TEXT_SINGLELINE | TEXT_LEFT | TEXT_BOTTOM);
    dc.set_back_mode(old_mode);
    dc.set_back_color(old_bg);
    dc.set_text_color(old_fg);
    dc.set_font(old_font);
    do_draw_psi_small(dc, 16, 114 - ext.cy);
}

// k comes first: the files write it before x.
const input_desc kInputs[] = {
    {
        .idCtl = 102,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {150, 65, 70, 200},
        .nFirst = 0,
        .nLast = 5,
        .nDefaultSel = 0,
        .szSymbol = "k",
        .pdValue = &dK,
        .altLabel = {{"k:", "k:"}},
        .rcLabel = {130, 65, 145, 85},
        .aszTxtLabel = {"   k = "},
        .szXlsLabel = " k = ",
        .nNumFormat = {NUM_INTEGER},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 65, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0},
        .adMax = {1000},
        .abMinOpen = {1},
        .altRangeMsg = {{"The numerical value of x :  0 < x <= 1000", "x の数値： 0 < x <= 1000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}},
        .rcLabel = {10, 65, 25, 85},
        .aszTxtLabel = {"   x = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// The label is the program's own painter's (the psi glyph and "(k;x):").
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 117, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .aszTxtLabel = {"   Psi(k;x) = "},
        .nLabelAlign = LABEL_LEFT_BOTTOM,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .aiTabInput = {1},
    .idTabMin = 110,
    .idTabMax = 111,
    .idTabDivisions = 112,
    .aszTabMinDefault = {"1"},
    .aszTabMaxDefault = {"101"},
    // The tabulation's own lower limit, below the smallest typeable x.
    .bTabLimits = 1,
    .adTabMin = {1e-10},
    .adTabMax = {1000},
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" x", " Psi(k;x)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_MONDRAXE;
const calculator_desc desc_MONDRAXE = {
    .szProgram = "MONDRAXE",
    .ltTitle = {"Polygamma Functions", "ポリガンマ関数"},
    .window = {
        .szClassName = "POLYGAM_FUNCS_95",
        .szWindowName = "Polygamma_Functions_95",
        .cxWindow = 349,
        .cyBelowCaption = 177,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 109,
        .arcButton = {{258, 65, 70, 20}, {258, 91, 70, 20}, {258, 117, 70, 20}, {139, 117, 100, 20},
            {228, 143, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
        .pfnLabelPainter = do_paint_labels_psi,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_polygamma_inputs},
    },
    .inProcess = {
        .rcInProcess = {138, 90, 240, 112},
        .ptEscLine = {15, 141},
    },
    .files = {
        .altHeading = {{"POLYGAMMA FUNCTION Psi(k;x)", "ポリガンマ関数 Psi(k;x)"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Polygamma Functions (V 1.01)", "ポリガンマ関数 (V 1.01)"}},
};
