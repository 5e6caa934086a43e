// RAFTOMIN: the Bernoulli number Br(n) (B1 = -1/2) as the reduced fraction
// a / b for n = 0 ... 100 (the default), or, with "Approximate calculation"
// ticked, in E-notation for n = 0 ... 200 with its Tabulation. The
// program's description, its inputs, painters and kernel entries.
#include <cstdio>
#include <cstring>

#include "bernoulli_kernel.h"
#include "calculator_desc.h"
#include "exact.h"
#include "files.h"
#include "input.h"
#include "painters.h"
#include "sequence_input.h"
#include "series_texts.h"
#include "shell_state.h"
#include "tabulation.h"
#include "window.h"

namespace {

constexpr int ID_N = 101, ID_A = 102, ID_B = 103;
constexpr int RESULT_BYTES = 302;
constexpr int SHOWN_CHARS = 64;  // longer texts are offered for saving instead
constexpr int N_EXACT_LAST = 100, N_APPROX_LAST = 200;

double dN;
int bApproxMode;
int nLastN;  // the n of the last Calculation, which a list refill selects again
char szResultA[RESULT_BYTES], szResultB[RESULT_BYTES];

void do_calc_exact_entry(exact_progress &progress, esc_poll &poll)
{
    nLastN = (int)dN;
    do_calc_bernoulli_exact(nLastN, &poll, &progress, szResultA, szResultB, RESULT_BYTES);
}

void do_calc_approx_entry()
{
    if (!bTabulating)
        nLastN = (int)dN;
    do_calc_bernoulli_approx((int)dN, szResultA);
}

// The display step: a text longer than 64 characters (the sign counts) is
// offered for saving; otherwise both edits show their strings.
int do_show_exact()
{
    Controls &c = platform().main_controls();
    if (std::strlen(szResultA) > SHOWN_CHARS || std::strlen(szResultB) > SHOWN_CHARS) {
        do_show_see_file_notice();
        c.set_text(ID_B, "");
        return 1;
    }
    c.set_text(ID_A, szResultA);
    c.set_text(ID_B, szResultB);
    return 0;
}

// The toggle: the box, Tabulation and the labels of the new mode, n's
// list refilled for the new range (the n of the last
// Calculation kept when it lies in it) and edit b hidden or shown.
void do_toggle()
{
    do_toggle_mode();
    Platform &p = platform();
    p.main_controls().enable(g_desc->window.idTabulation, bApproxMode != 0);
    const int last = bApproxMode ? N_APPROX_LAST : N_EXACT_LAST;
    do_fill_int_list(ID_N, 0, last, nLastN <= last ? nLastN : 0);
    p.show_control(ID_B, !bApproxMode);
}

int do_prepare_rows()
{
    nTabFirst = 0;
    nTabLast = N_APPROX_LAST;
    return CHECK_PASS;
}

void do_write_txt(std::FILE *file)
{
    do_write_line(file, do_file_heading());
    char line[64];
    std::snprintf(line, sizeof line, "   Br(%d) = a / b", (int)dN);
    do_write_line(file, line);
    if (!bApproxMode) {
        do_write_text(file, "   a = ");
        do_write_line(file, szResultA);
        do_write_text(file, "   b = ");
        do_write_line(file, szResultB);
        return;
    }
    do_write_text(file, "   a/b = ");
    do_write_line(file, szResultA);
    const int n = (int)dN;
    if (n >= 2 && n % 2 == 0)
        do_write_approx_note(file);
}

void do_paint_formula(Canvas &dc)
{
    do_paint_sequence_formula(dc, "B", "(n) = a / b    [ n = 0, 1, 2, ... ]");
}

const input_desc kInputs[] = {do_sequence_n_input(ID_N, N_EXACT_LAST, &dN)};

const mode_desc kModes[] = {[] {
    // The toggle repaints the two label places, filled first.
    mode_desc m = do_approx_mode_box(108, 183, &bApproxMode, do_toggle);
    m.arcRepaint[0] = {8, 91, 48, 107};
    m.arcRepaint[1] = {8, 136, 48, 152};
    m.nRepaint = m.nLabelRepaint = 2;
    return m;
}()};

const result_desc kResults[] = {
    {
        .idCtl = ID_A,
        .rcCtl = {7, 108, 436, 20},
        .pszResult = szResultA,
        .nResultSize = RESULT_BYTES,
        .altLabel = {{"a:", "a:"}, {"a/b:", "a/b:"}},
        .rcLabel = {8, 91, 48, 107},
        .aszTxtLabel = {"   a = ", "   a/b = "},
    },
    {
        .idCtl = ID_B,
        .rcCtl = {7, 153, 436, 20},
        .pszResult = szResultB,
        .nResultSize = RESULT_BYTES,
        .altLabel = {{"b:", "b:"}},
        .rcLabel = {8, 136, 48, 152},
        .aszTxtLabel = {"   b = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_NONE,
    .pfnTabPrepare = do_prepare_rows,
    .anXlsPointFormat = {NUM_INTEGER, NUM_INTEGER},
    .aszXlsColumns = {{" n", " Br(n)"}, {" n", " Br(n)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_RAFTOMIN;
const calculator_desc desc_RAFTOMIN = {
    .szProgram = "RAFTOMIN",
    .ltTitle = {"Bernoulli's Number", "ベルヌーイ数"},
    .window = {
        .szClassName = "BERNOULLI_NUM_95",
        .szWindowName = "Bernoulli_Number_95",
        .cxWindow = 456,
        .cyBelowCaption = 214,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 112,
        .arcButton = {{373, 16, 70, 20}, {373, 42, 70, 20}, {373, 68, 70, 20}, {249, 68, 100, 20},
                      {125, 68, 100, 20}},
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {nullptr, do_calc_approx_entry},
        .apfnExactKernel = {do_calc_exact_entry},
        .pfnShowExact = do_show_exact,
    },
    .inProcess = {
        .pfnPaintInProcess = do_paint_in_process_exact,
        .pfnEraseInProcess = do_erase_in_process_exact,
        .rcInProcess = {252, 15, 354, 37},
        .ptEscLine = {125, 42},
        .pbApproxMode = &bApproxMode,
        .yProgress = 183,
    },
    .files = {
        .altHeading = {{"BERNOULLI'S NUMBER Br(n)", "ベルヌーイ数 Br(n)"}},
        .pfnWriteTxt = do_write_txt,
        .nTxtBytesFixed = 100,
        .bSaveKeepsCursor = 1,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Bernoulli's Number (V 1.04)", "ベルヌーイ数 (V 1.04)"}},
};
