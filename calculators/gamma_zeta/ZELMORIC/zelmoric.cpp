// ZELMORIC: the beta function B(p,q) and, with "Incomplete beta function"
// ticked, the incomplete beta function B(x,p,q) or, with the second box
// ticked too, b(x,p,q) = B(p,q) - B(x,p,q), each beside its ratio to
// B(p,q). The program's description, its inputs, its toggles, its painters
// and its kernel entries.
#include <cstdio>

#include "beta_kernel.h"
#include "calculator_desc.h"
#include "dialogs.h"
#include "files.h"
#include "format.h"
#include "incomplete_modes.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tab_points.h"

extern const template_table templates_ZELMORIC;

namespace {

double dX;                 // x, edit 101
double dP;                 // p, edit 102
double dQ;                 // q, edit 103
int bIncompleteMode;       // check box 109
int bUpperBetaMode;        // check box 110: b(x,p,q)
int bUpperRemembered;      // box 110's state while the incomplete mode is off
char szRatio[RESULT_SIZE];   // the value over B(p,q), edit 116
char szBetaPQ[RESULT_SIZE];  // B(p,q), printed by the files' notes
double dLnBetaPQ;          // ln B(p,q), kept across a tabulation's rows

int do_mode_number() { return bIncompleteMode ? (bUpperBetaMode ? 2 : 1) : 0; }

// 1 - x from the decimal x stands for (typed, or a tabulation point of
// typed limits): exact but for its rounding to a double. The binary
// 1 - 0.9999999 is off by 5e-10, which (1 - x)^q raises to the q-th power.
double one_minus_x() { return (double)do_decimal_difference(1, dX); }

// B(p,q) and B(x,p,q).
void do_calc_beta_inputs()
{
    do_calc_beta(dX, one_minus_x(), dP, dQ, bIncompleteMode, nRowCount == 0, dLnBetaPQ, szResult, szRatio,
                 szBetaPQ);
}

// b(x,p,q) = B(1-x,q,p), with x itself the complement of 1 - x.
void do_calc_upper_beta_inputs()
{
    do_calc_beta(one_minus_x(), dX, dQ, dP, 1, nRowCount == 0, dLnBetaPQ, szResult, szRatio, szBetaPQ);
}

// The three places of the formula a mode changes (the letter, the upper
// and the lower limit) and the two result labels.
const incomplete_toggle_desc kToggle = {
    .idLowerBox = 110,
    .pbIncomplete = &bIncompleteMode,
    .pbLower = &bUpperBetaMode,
    .pbLowerRemembered = &bUpperRemembered,
    .szPlaceholder = "1",
    .idIncompleteBox = 109,
    .arcFormula = {{13, 20, 25, 35}, {94, 5, 102, 18}, {91, 38, 100, 52}},
    .arcLabels = {{15, 129, 115, 151}, {147, 129, 247, 151}},
};

void do_toggle_incomplete_box() { do_toggle_incomplete(kToggle); }
void do_toggle_upper_box() { do_toggle_lower(kToggle); }

// Start: x shows "1" (B(p,q) = B(1,p,q)) and is disabled, box 110 too.
void do_create_zelmoric()
{
    bUpperRemembered = 0;
    do_disable_x_edit("1");
    platform().main_controls().enable(110, false);
}

// ---------------------------------------------------------------------------
// Painters

// B(x,p,q) = integral from 0 to x of t^(p-1) (1-t)^(q-1) dt: the limits 0
// and 1 in the complete mode, 0 and x for B, x and 1 for b; the ranges
// below.
void do_paint_formula(Canvas &dc)
{
    dc.fill_rect({13, 20, 25, 35}, crBack);
    dc.fill_rect({94, 5, 102, 18}, crBack);
    dc.fill_rect({91, 38, 100, 52}, crBack);

    const font_desc font = do_font_helv(16, 700);
    const int wB = do_text_width(dc, "B", font);
    if (bUpperBetaMode)
        do_draw_text_font(dc, 15 + wB - do_text_width(dc, "b", font), 20, "b", font, TEXT_VCENTER);
    else
        do_draw_text_font(dc, 15, 20, "B", font, TEXT_VCENTER);
    // The text a pixel clear of the letter ("(" would touch the B); what
    // follows keeps its place, the text's last blank giving the pixel.
    const text_size lead = do_draw_text_font(dc, 15 + wB + 1, 20, "(x,p,q) =    ", font, TEXT_VCENTER);
    const int W = wB + lead.cx;
    const int h = lead.cy;
    int x = 15 + W;
    const int wt = do_draw_text_font(dc, x, 20, "t    ", font, TEXT_VCENTER).cx;
    x += wt;
    const int wblank = do_draw_text_font(dc, x, 20, " ", font, TEXT_VCENTER).cx;
    x += wblank;
    do_draw_text_font(dc, x, 20, "(1 - t)     dt", font, TEXT_VCENTER);

    do_draw_integral(dc, W + 6, 20 + h / 2);
    if (bIncompleteMode && !bUpperBetaMode)
        do_draw_small_text(dc, W + 13, h / 2 - 5, "x");
    else
        do_draw_small_text(dc, W + 13, h / 2 - 3, "1");
    do_draw_small_text(dc, W + 10, h / 2 + 31, bUpperBetaMode ? "x" : "0");
    const font_desc exponent = do_font_helv(12, 400);
    do_draw_text_font(dc, W + 21, h / 2 + 8, "p-1", exponent, TEXT_TOP);
    do_draw_text_font(dc, W + wt + wblank + 52, h / 2 + 8, "q-1", exponent, TEXT_TOP);

    const font_desc range = do_font_helv(14, 700);
    do_draw_text_font(dc, 15, 58, "[ 0 <= x <= 1 ; 0 < p, q <= 500 ]", range, TEXT_TOP);
    const char *note = "[ B(p,q) = B(1,p,q) ]";
    do_draw_text_font(dc, 328 - do_text_width(dc, note, range), 58, note, range, TEXT_TOP);
}

// The shell's labels of x, p and q, then the result labels (b ones shifted
// right by the width of "B" less that of "b") and the captions of the two
// check boxes.
void do_paint_zelmoric_labels(Canvas &dc)
{
    dc.fill_rect({15, 129, 115, 151}, crBack);
    dc.fill_rect({147, 129, 247, 151}, crBack);
    do_paint_labels(dc);

    const font_desc font = do_font_lang(12, 400);
    const int shift = bUpperBetaMode ? do_text_width(dc, "B", font) - do_text_width(dc, "b", font) : 0;
    do_draw_text_font(dc, 15 + shift, 131, bUpperBetaMode ? "b(x,p,q):" : "B(x,p,q):", font, TEXT_TOP);
    do_draw_text_font(dc, 147 + shift, 131, bUpperBetaMode ? "b(x,p,q) / B(p,q):" : "B(x,p,q) / B(p,q):", font,
                      TEXT_TOP);

    const font_desc caption = do_font_lang(12, 700);
    do_draw_text_bottom(dc, 35, 196, do_lang("Incomplete beta function", "不完全ベータ関数"), caption);
    do_draw_text_bottom(dc, 35, 216, do_lang("b(x,p,q) calculation", "b(x,p,q) の計算"), caption);
}

// ---------------------------------------------------------------------------
// Files

// The definition of b that the files print in the b mode.
const char *const kDefinition = "   b(x,p,q) = B(p,q) - B(x,p,q)";

// The .txt file: the inputs (x as typed, also in the b mode) and results of
// the mode, and in the incomplete modes B(p,q) as a note after an empty
// line, with the definition of b in the b mode.
void do_write_txt_zelmoric(std::FILE *file)
{
    do_write_line(file, do_file_heading());
    if (bIncompleteMode)
        do_write_value_line(file, "   x = ", dX, NUM_TRIMMED, nullptr);
    do_write_value_line(file, "   p = ", dP, NUM_TRIMMED, nullptr);
    do_write_value_line(file, "   q = ", dQ, NUM_TRIMMED, nullptr);
    do_write_txt_results(file, {"   Note: B(p,q) = ", "   注: B(p,q) = "});
    if (bUpperBetaMode)
        do_write_line(file, kDefinition);
}

// A row of the .xls file; before the first the heading block, whose column
// row in the complete mode names the variable chosen in the dialog.
void do_write_xls_row_zelmoric(std::FILE *file)
{
    if (nRowCount == 0 && bIncompleteMode)
        do_write_xls_heading(file);
    if (nRowCount == 0 && !bIncompleteMode) {
        do_write_line(file, do_file_heading());
        do_write_eol(file);
        if (nTabPqChoice)
            do_write_value_line(file, " p = ", dP, NUM_TRIMMED, nullptr);
        else
            do_write_value_line(file, " q = ", dQ, NUM_TRIMMED, nullptr);
        do_write_eol(file);
        do_write_line(file, nTabPqChoice ? " q\t B(p,q)" : " p\t B(p,q)");
    }
    do_write_xls_value_row(file, bIncompleteMode ? dX : (nTabPqChoice ? dQ : dP));
}

// After the last row of an incomplete tabulation: B(p,q), and the
// definition of b in the b mode.
void do_write_xls_note_zelmoric(std::FILE *file)
{
    do_write_xls_note(file, {" Note: B(p,q) =", " 注: B(p,q) ="});
    if (bUpperBetaMode)
        do_write_line(file, kDefinition + 2);
}

// ---------------------------------------------------------------------------
// The description

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {15, 100, 70, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0, 0, 0},
        .adMax = {1, 1, 1},
        .altRangeMsg = {{"The numerical value of x : 0 <= x <= 1", "x の数値： 0 <= x <= 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {16, 79, 31, 99},
        .aszTxtLabel = {nullptr, "   x = ", "   x = "},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {96, 100, 70, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "p",
        .pdValue = &dP,
        .adMin = {0, 0, 0},
        .adMax = {500, 500, 500},
        .abMinOpen = {1, 1, 1},
        .altRangeMsg = {{"The numerical value of p : 0 < p <= 500", "p の数値： 0 < p <= 500"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (p)!", "エディットボックス (p) に数値がありません!"},
        .altLabel = {{"p:", "p:"}, {"p:", "p:"}, {"p:", "p:"}},
        .rcLabel = {97, 79, 112, 99},
        .aszTxtLabel = {"   p = ", "   p = ", "   p = "},
        .szXlsLabel = " p = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = 103,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {177, 100, 70, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "q",
        .pdValue = &dQ,
        .adMin = {0, 0, 0},
        .adMax = {500, 500, 500},
        .abMinOpen = {1, 1, 1},
        .altRangeMsg = {{"The numerical value of q : 0 < q <= 500", "q の数値： 0 < q <= 500"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (q)!", "エディットボックス (q) に数値がありません!"},
        .altLabel = {{"q:", "q:"}, {"q:", "q:"}, {"q:", "q:"}},
        .rcLabel = {178, 79, 193, 99},
        .aszTxtLabel = {"   q = ", "   q = ", "   q = "},
        .szXlsLabel = " q = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const mode_desc kModes[] = {
    {
        .idCtl = 109,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 182, 14, 14},
        .ptCaption = {35, 182},
        .pbFlag = &bIncompleteMode,
        .pfnToggle = do_toggle_incomplete_box,
        // x keeps its text: the toggle parks and restores it.
        .nClear = CLEAR_RESULT_ONLY,
    },
    {
        .idCtl = 110,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 202, 14, 14},
        .ptCaption = {35, 202},
        .pbFlag = &bUpperBetaMode,
        .pfnToggle = do_toggle_upper_box,
        .nClear = CLEAR_RESULT_ONLY,
    },
};

// The value, its ratio to B(p,q) and B(p,q) itself, which the window does
// not show. Their labels are painted by the program.
const result_desc kResults[] = {
    {
        .idCtl = 104,
        .rcCtl = {15, 152, 100, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .rcLabel = {15, 129, 115, 151},
        .aszTxtLabel = {"   B(p,q) = ", "   B(x,p,q) = ", "   b(x,p,q) = "},
    },
    {
        .idCtl = 116,
        .rcCtl = {147, 152, 100, 20},
        .pszResult = szRatio,
        .nResultSize = RESULT_SIZE,
        .rcLabel = {147, 129, 247, 151},
        .aszTxtLabel = {nullptr, "   B(x,p,q)/B(p,q) = ", "   b(x,p,q)/B(p,q) = "},
    },
    {
        .pszResult = szBetaPQ,
        .nResultSize = RESULT_SIZE,
        .aszTxtLabel = {nullptr, "   Note: B(p,q) = ", "   Note: B(p,q) = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .altDlgTemplate = {{}, {}, {"SPECIALSET_DLG1", "SPECIALSET_DLG_J1"}},
    .ltDlgFailMsg = {"Unable to display dialog.", "ダイアログを表示できません."},
    // Mode 0: p, or q as the dialog's radio buttons choose.
    .aiTabInput = {1, 0, 0},
    .idTabMin = 113,
    .idTabMax = 114,
    .idTabDivisions = 115,
    .aModeDialog = {{.nDlgKind = DLG_PQ, .idTabMin = 113, .idTabMax = 114, .idTabDivisions = 115}},
    .aszTabMinDefault = {"0.1", "0", "0"},
    .aszTabMaxDefault = {"10.1", "1", "1"},
    .apfnWriteEndNote = {nullptr, do_write_xls_note_zelmoric, do_write_xls_note_zelmoric},
    // Each point at the exact decimal of the typed limits, so that 1 - x is
    // the row's own.
    .pfnTabPoint = do_tab_point_decimal,
    .bTabLimits = 1,
    .adTabMin = {1e-10, 0, 0},
    .adTabMax = {500, 1, 1},
    // A point above 1 is 1 itself.
    .abTabClamp = {0, 1, 1},
    .adTabClampAbove = {0, 1, 1},
    .adTabClampMax = {0, 1, 1},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_TRIMMED, NUM_TRIMMED},
    .aszXlsColumns = {{" p", " B(p,q)"}, {" x", " B(x,p,q)", " B(x,p,q)/B(p,q)"},
        {" x", " b(x,p,q)", " b(x,p,q)/B(p,q)"}},
    .pfnWriteXlsRow = do_write_xls_row_zelmoric,
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
    .anBytesPerRow = {50, 75, 75},
};

}  // namespace

extern const calculator_desc desc_ZELMORIC;
const calculator_desc desc_ZELMORIC = {
    .szProgram = "ZELMORIC",
    .ltTitle = {"Beta Function", "ベータ関数"},
    .window = {
        .szClassName = "BETA_FUNC_95",
        .szWindowName = "Beta_Function_95",
        .cxWindow = 349,
        .cyBelowCaption = 260,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 112,
        .arcButton = {{258, 100, 70, 20}, {258, 126, 70, 20}, {258, 152, 70, 20}, {228, 178, 100, 20},
            {228, 204, 100, 20}},
        .idInitialFocus = 102,
        .pfnPaintFormula = do_paint_formula,
        .pfnLabelPainter = do_paint_zelmoric_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .pfnModeNumber = do_mode_number,
    .calc = {
        .apfnKernel = {do_calc_beta_inputs, do_calc_beta_inputs, do_calc_upper_beta_inputs},
        .bEmptyFirst = 1,
    },
    .inProcess = {
        .rcInProcess = {227, 24, 329, 46},
        .ptEscLine = {15, 227},
    },
    .files = {
        .altHeading = {{"BETA FUNCTION B(p,q)", "ベータ関数 B(p,q)"},
            {"INCOMPLETE BETA FUNCTION B(x,p,q)", "不完全ベータ関数 B(x,p,q)"},
            {"INCOMPLETE BETA FUNCTION b(x,p,q)", "不完全ベータ関数 b(x,p,q)"}},
        .pfnWriteTxt = do_write_txt_zelmoric,
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Beta Function (V 1.04)", "ベータ関数 (V 1.04)"}},
    .commands = {.pfnCreate = do_create_zelmoric},
    .pTemplates = &templates_ZELMORIC,
};
