// DRUSKAVE: the Jacobi elliptic functions sn(u,k), cn(u,k) and dn(u,k) of
// an argument u and a modulus k, with the period 4K noted in the files
// whenever k is not 1. The program's description, its globals, its
// painters, its kernel entry and its file notes.
#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "jacobi_kernel.h"
#include "painters.h"
#include "shell_state.h"

namespace {

double dInputU;  // u; during a tabulation the current point
double dInputK;  // k
char szResultSn[RESULT_SIZE];
char szResultCn[RESULT_SIZE];
char szResultDn[RESULT_SIZE];
// The period 4K: outside the shell's result list, so that the rows of a
// tabulation do not zero it; row 0's value lasts to the note.
char szPeriod[RESULT_SIZE];

// The period is computed by a Calculation and by the first row of a
// tabulation.
void do_jacobi_entry()
{
    const int bPeriod = !bTabulating || nRowCount == 0;
    do_jacobi_sn_cn_dn(dInputU, dInputK, bPeriod, szResultSn, szResultCn, szResultDn, szPeriod);
}

// The .txt file: the shell's lines, then the period and its note when k is
// not 1.
void do_write_txt_jacobi(std::FILE *file)
{
    do_write_txt_result(file);
    if (dInputK == 1)
        return;
    do_write_text(file, do_lang("  Note: period (*) = ", "  注: 周期 (*) = "));
    do_write_text(file, szPeriod);
    do_write_eol(file);
    do_write_line(file, do_lang("        (*): The period of dn(u,k) is half of the value.",
                                "      (*): dn(u,k) の周期は、この値の半分."));
}

// After the last row of a tabulation, when k is not 1: an empty line, the
// period and its note.
void do_write_period_note(std::FILE *file)
{
    if (dInputK == 1)
        return;
    do_write_eol(file);
    do_write_text(file, do_lang(" Note: period (*) = ", " 注: 周期 (*) = "));
    do_write_text(file, szPeriod);
    do_write_eol(file);
    do_write_line(file, do_lang("       (*): The period of dn(u,k) is half of the value.",
                                "     (*): dn(u,k) の周期は、この値の半分."));
}

// A small "2" whose top row is y.
void do_draw_sup2_top(Canvas &dc, int x, int y)
{
    const pen_desc old = dc.set_pen({1, crText});
    dc.set_pixel(x, y + 1, crText);
    dc.move_to(x + 1, y);
    dc.line_to(x + 2, y);
    dc.line_to(x + 3, y + 1);
    dc.line_to(x + 3, y + 2);
    dc.line_to(x, y + 5);
    dc.line_to(x, y + 6);
    dc.line_to(x + 4, y + 6);
    dc.set_pen(old);
}

// A thick arrow from x1 to x2 at y, pointing right.
void do_draw_arrow(Canvas &dc, int x1, int y, int x2)
{
    const pen_desc old = dc.set_pen({3, crText});
    dc.move_to(x1, y);
    dc.line_to(x2, y);
    dc.set_pen({2, crText});
    dc.move_to(x2 - 6, y - 6);
    dc.line_to(x2, y);
    dc.move_to(x2 - 6, y + 6);
    dc.line_to(x2, y);
    dc.set_pen(old);
    dc.set_pixel(x2 + 1, y - 1, crBack);
    dc.set_pixel(x2 + 1, y + 1, crBack);
}

// u = integral from 0 to x of dt / sqrt((1 - t^2)(1 - k^2 t^2)), an arrow
// to x = sn(u,k), and the range line.
void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);
    const text_size s1 = do_draw_text_font(dc, 15, 20, "u =    ", font, TEXT_VCENTER);
    const int x2 = 15 + s1.cx;
    const text_size s2 = do_draw_text_font(dc, x2, 20, "[ 1 /    (1 - t", font, TEXT_VCENTER);
    const int x3 = x2 + s2.cx + 10;
    const text_size s3 = do_draw_text_font(dc, x3, 20, ")(1 - k", font, TEXT_VCENTER);
    const int x4 = x3 + s3.cx + 7;
    const text_size s4 = do_draw_text_font(dc, x4, 20, "t", font, TEXT_VCENTER);
    const int x5 = x4 + s4.cx + 10;
    const text_size s5 = do_draw_text_font(dc, x5, 20, ")   ] dt", font, TEXT_VCENTER);
    const int xEnd = x5 + s5.cx;
    do_draw_text_font(dc, xEnd + 62, 20, "x = sn(u,k)", font, TEXT_VCENTER);
    const int h = s1.cy;

    do_draw_integral(dc, x2 - 12, h / 2 + 20);
    do_draw_small_text(dc, x2 - 4, h / 2 - 5, "x");
    do_draw_small_text(dc, x2 - 7, h / 2 + 31, "0");
    const int left = x2 + s2.cx - 36;
    // The radical's bar a pixel higher than the glyph's own place, clear of
    // the superscripts' tops; its stroke keeps its foot.
    do_draw_radical(dc, left + s2.cx + s3.cx + s4.cx + s5.cx - 50, h / 2 + 19, left, 22);
    // Each superscript a pixel clear of the letter it raises (the third
    // already was).
    do_draw_sup2_top(dc, x2 + s2.cx + 1, 19);
    do_draw_sup2_top(dc, x3 + s3.cx + 1, 19);
    do_draw_sup2_top(dc, x4 + s4.cx + 1, 19);
    do_draw_arrow(dc, xEnd + 20, h / 2 + 20, xEnd + 41);

    const font_desc range_font = do_font_helv(14, 700);
    const char *range = "[ 0 <= u <= 100 ;  0 <= k <= 1 ]";
    do_draw_text_font(dc, 30 + (250 - do_text_width(dc, range, range_font)) / 2, 59, range, range_font,
                      TEXT_VCENTER);
}

const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 90, 100, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "u",
        .pdValue = &dInputU,
        .adMin = {0},
        .adMax = {100},
        .altRangeMsg = {{"The numerical value of u : 0 <= u <= 100", "u の数値： 0 <= u <= 100"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (u)!", "エディットボックス (u) に数値がありません!"},
        .altLabel = {{"u:", "u:"}},
        .rcLabel = {7, 90, 24, 110},
        .aszTxtLabel = {"   u = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {170, 90, 100, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "k",
        .pdValue = &dInputK,
        .adMin = {0},
        .adMax = {1},
        .altRangeMsg = {{"The numerical value of k : 0 <= k <= 1", "k の数値： 0 <= k <= 1"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (k)!", "エディットボックス (k) に数値がありません!"},
        .altLabel = {{"k:", "k:"}},
        .rcLabel = {147, 90, 164, 110},
        .aszTxtLabel = {"   k = "},
        .szXlsLabel = " k = ",
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

constexpr result_desc jacobi_result(int idCtl, ctl_rect rc, char *psz, const char *szLabel, area_rect rcLabel,
                                    const char *szTxtLabel)
{
    return {
        .idCtl = idCtl,
        .rcCtl = rc,
        .pszResult = psz,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{szLabel, szLabel}},
        .rcLabel = rcLabel,
        .aszTxtLabel = {szTxtLabel},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    };
}

const result_desc kResults[] = {
    jacobi_result(103, {30, 120, 100, 20}, szResultSn, "sn:", {7, 120, 24, 140}, "   sn(u,k) = "),
    jacobi_result(104, {170, 120, 100, 20}, szResultCn, "cn:", {147, 120, 164, 140}, "   cn(u,k) = "),
    jacobi_result(105, {30, 150, 100, 20}, szResultDn, "dn:", {7, 150, 24, 170}, "   dn(u,k) = "),
};

const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .idTabMin = 112,
    .idTabMax = 113,
    .idTabDivisions = 114,
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"10"},
    .apfnWriteEndNote = {do_write_period_note},
    .anXlsPointFormat = {NUM_TRIMMED},
    .aszXlsColumns = {{" u", " sn(u,k)", " cn(u,k)", " dn(u,k)"}},
    .nBytesPerRow = 100,
    .nBytesFixed = 100,
};

}  // namespace

extern const template_table templates_DRUSKAVE;

extern const calculator_desc desc_DRUSKAVE;
const calculator_desc desc_DRUSKAVE = {
    .szProgram = "DRUSKAVE",
    .ltTitle = {"Jacobi Elliptic Functions", "ヤコビの楕円関数"},
    .window = {
        .szClassName = "JCB_ELLIPTIC_FUNCS_95",
        .szWindowName = "Jacobi_Elliptic_Funcs_95",
        .cxWindow = 390,
        .cyBelowCaption = 218,
        .idAbout = 106,
        .idSave = 107,
        .idExit = 108,
        .idCalculation = 109,
        .idTabulation = 111,
        .arcButton = {{302, 60, 70, 20}, {302, 90, 70, 20}, {302, 120, 70, 20}, {272, 150, 100, 20},
                      {272, 180, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aResult = kResults,
    .bClearResultsJoint = 1,
    .calc = {.apfnKernel = {do_jacobi_entry}, .bEmptyFirst = 1},
    .inProcess = {.rcInProcess = {149, 149, 251, 171}, .ptEscLine = {15, 178}},
    .files = {.altHeading = {{"JACOBI ELLIPTIC FUNCTIONS sn(u,k) cn(u,k) dn(u,k)",
                              "ヤコビの楕円関数 sn(u,k) cn(u,k) dn(u,k)"}},
              .pfnWriteTxt = do_write_txt_jacobi,
              .nTxtBytesFixed = 100,
              .pszTxtExtra = szPeriod},
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Jacobi Elliptic Functions (V 1.01)", "ヤコビの楕円関数 (V 1.01)"}},
    .pTemplates = &templates_DRUSKAVE,
};
