// HOLDUMAR: the gamma function Gamma(z) and, with "Incomplete gamma
// function" ticked, the upper incomplete gamma function G(x,z) or, with the
// second box ticked too, the lower one g(x,z), each beside its ratio to
// Gamma(z). The program's description, its inputs, its toggles, its painters
// and its kernel entry.
#include <cstdio>

#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "glyph_lines.h"
#include "gamma_kernel.h"
#include "incomplete_modes.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dX;                // x, edit 101
double dZ;                // z, edit 102
int bIncompleteMode;      // check box 108
int bLowerGammaMode;      // check box 109
int bLowerRemembered;     // box 109's state while the incomplete mode is off
char szRatio[RESULT_SIZE];    // the value over Gamma(z), edit 115
char szGammaZ[RESULT_SIZE];   // Gamma(z), printed by the files' notes
double dLnGammaZ;         // ln Gamma(z), kept across a tabulation's rows

int do_mode_number() { return bIncompleteMode ? (bLowerGammaMode ? 2 : 1) : 0; }

void do_calc_gamma_inputs()
{
    do_calc_gamma(dX, dZ, static_cast<gamma_mode>(do_mode_number()), nRowCount == 0, dLnGammaZ,
                  szResult, szRatio, szGammaZ);
}

// The three places of the formula a mode changes (the glyph, the upper and
// the lower limit) and the two result labels.
const incomplete_toggle_desc kToggle = {
    .idLowerBox = 109,
    .pbIncomplete = &bIncompleteMode,
    .pbLower = &bLowerGammaMode,
    .pbLowerRemembered = &bLowerRemembered,
    .szPlaceholder = "0",
    .idIncompleteBox = 108,
    .arcFormula = {{12, 17, 33, 38}, {87, 5, 101, 15}, {84, 39, 92, 52}},
    .arcLabels = {{15, 114, 115, 136}, {135, 114, 235, 136}},
};

void do_toggle_incomplete_box() { do_toggle_incomplete(kToggle); }
void do_toggle_lower_box() { do_toggle_lower(kToggle); }

// Start: x shows "0" (Gamma(z) = G(0,z)) and is disabled, box 109 too.
void do_create_holdumar()
{
    bLowerRemembered = 0;
    do_disable_x_edit("0");
    platform().main_controls().enable(109, false);
}

// ---------------------------------------------------------------------------
// Glyphs

void line(Canvas &dc, int x0, int y0, int x1, int y1)
{
    const point pts[] = {{x0, y0}, {x1, y1}};
    do_draw_polyline(dc, pts, 2, 1);
}

// The formula's capital gamma, a wide and h high from (x, y).
void do_draw_large_gamma(Canvas &dc, int x, int y, int a, int h)
{
    line(dc, x, y, x + a, y);
    line(dc, x, y + 1, x + a, y + 1);
    line(dc, x + a - 3, y + 1, x + a - 3, y + 3);
    line(dc, x + a - 2, y + 1, x + a - 2, y + 3);
    line(dc, x + 2, y + 2, x - 2, y + h);
    line(dc, x + 3, y + 2, x - 1, y + h);
    line(dc, x - 4, y + h, x + 2, y + h);
}

// The formula's small gamma (the lower function).
void do_draw_large_lower_gamma(Canvas &dc, int x, int y, int a, int h)
{
    const point pts[] = {{x, y + 4}, {x, y + 1}, {x + 1, y}, {x + 3, y}, {x + 5, y + 2},
        {x + 6, y + h - 1}, {x + 5, y + h}, {x + 4, y + h - 1}, {x + a - 1, y}, {x + a, y}};
    do_draw_polyline(dc, pts, 10, 2);
}

// The result labels' capital gamma.
void do_draw_small_gamma(Canvas &dc, int x, int y)
{
    line(dc, x, y, x + 9, y);
    line(dc, x + 7, y, x + 7, y + 2);
    line(dc, x + 1, y + 1, x - 2, y + 10);
    line(dc, x - 3, y + 10, x + 1, y + 10);
}

// The result labels' small gamma.
void do_draw_small_lower_gamma(Canvas &dc, int x, int y)
{
    const point pts[] = {{x, y + 5}, {x, y + 3}, {x + 1, y + 2}, {x + 2, y + 2}, {x + 5, y + 5},
        {x + 5, y + 9}, {x + 4, y + 10}, {x + 3, y + 9}, {x + 7, y + 2}, {x + 8, y + 2}};
    do_draw_polyline(dc, pts, 10, 1);
}

// The small gamma before the caption of box 109.
void do_draw_caption_gamma(Canvas &dc, int x, int y)
{
    const point pts[] = {{x - 1, y + 4}, {x, y + 1}, {x + 1, y}, {x + 2, y}, {x + 5, y + 4},
        {x + 6, y + 8}, {x + 4, y + 10}, {x + 3, y + 8}, {x + 3, y + 7}, {x + 8, y}};
    do_draw_polyline(dc, pts, 10, 2);
}

// ---------------------------------------------------------------------------
// Painters

// Gamma(x,z) = integral from x to infinity of exp(-t) t^(z-1) dt: the
// limits 0 and infinity in the complete mode, x and infinity for G, 0 and x
// for g; the ranges below.
void do_paint_formula(Canvas &dc)
{
    dc.fill_rect({12, 17, 33, 38}, crBack);
    dc.fill_rect({87, 5, 101, 15}, crBack);
    dc.fill_rect({84, 39, 92, 52}, crBack);

    const font_desc font = do_font_helv(16, 700);
    const text_size lead = do_draw_text_font(dc, 33, 20, "(x,z) =    ", font, TEXT_VCENTER);
    const int w1 = lead.cx;
    const int h = lead.cy;
    int x = 33 + w1;
    x += do_draw_text_font(dc, x, 20, "exp( - t )", font, TEXT_VCENTER).cx;
    x += do_draw_text_font(dc, x, 20, " ", font, TEXT_VCENTER).cx;
    do_draw_text_font(dc, x, 20, "t     dt", font, TEXT_VCENTER);
    // The exponent a pixel past the "t" it raises.
    do_draw_text_font(dc, x + do_text_width(dc, "t", font) + 1, 20 + h / 2 - 12, "z-1", do_font_helv(12, 400),
                      TEXT_TOP);

    if (bLowerGammaMode)
        do_draw_large_lower_gamma(dc, 19, 21, 13, 14);
    else
        do_draw_large_gamma(dc, 19, 21, 13, 14);
    do_draw_integral(dc, 33 + w1 - 9, 20 + h / 2);
    if (bLowerGammaMode)
        do_draw_small_text(dc, 33 + w1 - 2, h / 2 - 5, "x");
    else
        do_draw_infinity(dc, 33 + w1 - 1, h / 2 + 3);
    do_draw_small_text(dc, 33 + w1 - 5, h / 2 + 31, bIncompleteMode && !bLowerGammaMode ? "x" : "0");

    const font_desc range = do_font_helv(14, 700);
    do_draw_text_font(dc, 15, 58, "[ 0 <= x <= 10000 ; 0 < z <= 2000 ]", range, TEXT_TOP);
    // The note "[ G(z) = G(0,z) ]" right-aligned at 328, in pieces placed
    // by their measured widths: each gamma (13 pixels, its foot reaching 3
    // left of its place) with a pixel clear on either side.
    const char *const pieces[3] = {"[ ", "(z) = ", "(0,z) ]"};
    constexpr int kGammaRoom = 15;
    int xn = 328 - 2 * kGammaRoom;
    for (const char *piece : pieces)
        xn -= do_text_width(dc, piece, range);
    for (int i = 0; i < 3; ++i) {
        xn += do_draw_text_font(dc, xn, 58, pieces[i], range, TEXT_TOP).cx;
        if (i < 2) {
            do_draw_cap_gamma(dc, xn + 4, 60);
            xn += kGammaRoom;
        }
    }
}

// The shell's labels of x and z, then the result labels with their gamma
// glyphs and the captions of the two check boxes.
void do_paint_holdumar_labels(Canvas &dc)
{
    dc.fill_rect({15, 114, 115, 136}, crBack);
    dc.fill_rect({135, 114, 235, 136}, crBack);
    do_paint_labels(dc);

    const font_desc font = do_font_lang(12, 400);
    auto small_gamma = bLowerGammaMode ? do_draw_small_lower_gamma : do_draw_small_gamma;
    small_gamma(dc, 19, 122);
    do_draw_text_bottom(dc, 27, 135, "(x,z):", font);
    small_gamma(dc, 139, 122);
    const int w = do_draw_text_bottom(dc, 147, 135, "(x,z) / ", font);
    do_draw_small_gamma(dc, 151 + w, 122);
    do_draw_text_bottom(dc, 159 + w, 135, "(z):", font);

    const font_desc caption = do_font_lang(12, 700);
    do_draw_text_bottom(dc, 35, 181, do_lang("Incomplete gamma function", "不完全ガンマ関数"), caption);
    do_draw_text_bottom(dc, 47, 202, do_lang("(x,z) calculation", "(x,z) の計算"), caption);
    do_draw_caption_gamma(dc, 37, 188);
}

// ---------------------------------------------------------------------------
// Files

// The .txt file: the inputs and results of the mode, and in the incomplete
// modes Gamma(z) as a note after an empty line.
void do_write_txt_holdumar(std::FILE *file)
{
    do_write_line(file, do_file_heading());
    if (bIncompleteMode)
        do_write_value_line(file, "   x = ", dX, NUM_TRIMMED, nullptr);
    do_write_value_line(file, "   z = ", dZ, NUM_TRIMMED, nullptr);
    do_write_txt_results(file, {"   Note: G(z) = ", "   注: G(z) = "});
}

// A row of the .xls file (over z in the complete mode, over x otherwise);
// the heading block before the first.
void do_write_xls_row_holdumar(std::FILE *file)
{
    if (nRowCount == 0)
        do_write_xls_heading(file);
    do_write_xls_value_row(file, bIncompleteMode ? dX : dZ);
}

// After the last row of an incomplete tabulation: Gamma(z).
void do_write_xls_note_holdumar(std::FILE *file) { do_write_xls_note(file, {" Note: G(z) =", " 注: G(z) ="}); }

// ---------------------------------------------------------------------------
// The description

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 85, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0, 0, 0},
        .adMax = {10000, 10000, 10000},
        .altRangeMsg = {{"The numerical value of x :  0 <= x <= 10000", "x の数値： 0 <= x <= 10000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {10, 85, 25, 105},
        .aszTxtLabel = {nullptr, "   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {150, 85, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "z",
        .pdValue = &dZ,
        .adMin = {0, 0, 0},
        .adMax = {2000, 2000, 2000},
        .abMinOpen = {1, 1, 1},
        .altRangeMsg = {{"The numerical value of z :  0 < z <= 2000", "z の数値： 0 < z <= 2000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (z)!", "エディットボックス (z) に数値がありません!"},
        .altLabel = {{"z:", "z:"}, {"z:", "z:"}, {"z:", "z:"}},
        .rcLabel = {130, 85, 145, 105},
        .aszTxtLabel = {"   z = ", "   z = ", "   z = "},
        .szXlsLabel = " z = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 167, 14, 14},
        .ptCaption = {35, 167},
        .pbFlag = &bIncompleteMode,
        .pfnToggle = do_toggle_incomplete_box,
        // x keeps its text: the toggle parks and restores it.
        .nClear = CLEAR_RESULT_ONLY,
    },
    {
        .idCtl = 109,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 187, 14, 14},
        .ptCaption = {47, 188},
        .pbFlag = &bLowerGammaMode,
        .pfnToggle = do_toggle_lower_box,
        .nClear = CLEAR_RESULT_ONLY,
    },
};

// The value, its ratio to Gamma(z) and Gamma(z) itself, which the window
// does not show. Their labels are painted with the gamma glyphs.
const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 137, 100, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .rcLabel = {15, 114, 115, 136},
        .aszTxtLabel = {"   G(z) = ", "   G(x,z) = ", "   g(x,z) = "},
    },
    {
        .idCtl = 115,
        .rcCtl = {135, 137, 100, 20},
        .pszResult = szRatio,
        .nResultSize = RESULT_SIZE,
        .rcLabel = {135, 114, 235, 136},
        .aszTxtLabel = {nullptr, "   G(x,z)/G(z) = ", "   g(x,z)/G(z) = "},
    },
    {
        .pszResult = szGammaZ,
        .nResultSize = RESULT_SIZE,
        .aszTxtLabel = {nullptr, "   Note: G(z) = ", "   Note: G(z) = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {{}, {}, {"SPECIALSET_DLG1", "SPECIALSET_DLG_J1"}},
    .ltDlgFailMsg = {"Unable to display dialog.", "ダイアログを表示できません."},
    .aiTabInput = {1, 0, 0},
    .idTabMin = 112,
    .idTabMax = 113,
    .idTabDivisions = 114,
    .aszTabMinDefault = {"1", "0", "0"},
    .aszTabMaxDefault = {"101", "100", "100"},
    .apfnWriteEndNote = {nullptr, do_write_xls_note_holdumar, do_write_xls_note_holdumar},
    .bTabLimits = 1,
    .adTabMin = {1e-10, 0, 0},
    .adTabMax = {2000, 10000, 10000},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" z", " G(z)"}, {" x", " G(x,z)", " G(x,z)/G(z)"}, {" x", " g(x,z)", " g(x,z)/G(z)"}},
    .pfnWriteXlsRow = do_write_xls_row_holdumar,
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
    .anBytesPerRow = {50, 75, 75},
};

}  // namespace

extern const calculator_desc desc_HOLDUMAR;
const calculator_desc desc_HOLDUMAR = {
    .szProgram = "HOLDUMAR",
    .ltTitle = {"Gamma Function", "ガンマ関数"},
    .window = {
        .szClassName = "GAMMA_FUNC_95",
        .szWindowName = "Gamma_Function_95",
        .cxWindow = 349,
        .cyBelowCaption = 246,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 111,
        .arcButton = {{258, 85, 70, 20}, {258, 111, 70, 20}, {258, 137, 70, 20}, {228, 163, 100, 20},
            {228, 189, 100, 20}},
        .idInitialFocus = 102,
        .pfnPaintFormula = do_paint_formula,
        .pfnLabelPainter = do_paint_holdumar_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .pfnModeNumber = do_mode_number,
    .calc = {
        .apfnKernel = {do_calc_gamma_inputs, do_calc_gamma_inputs, do_calc_gamma_inputs},
        .bEmptyFirst = 1,
    },
    .inProcess = {
        .rcInProcess = {227, 24, 329, 46},
        .ptEscLine = {15, 213},
    },
    .files = {
        .altHeading = {{"GAMMA FUNCTION G(z)", "ガンマ関数 G(z)"},
            {"INCOMPLETE GAMMA FUNCTION G(x,z)", "不完全ガンマ関数 G(x,z)"},
            {"INCOMPLETE GAMMA FUNCTION g(x,z)", "不完全ガンマ関数 g(x,z)"}},
        .pfnWriteTxt = do_write_txt_holdumar,
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Gamma Function (V 1.05)", "ガンマ関数 (V 1.05)"}},
    .commands = {.pfnCreate = do_create_holdumar},
};
