// YORMELAN: the Euler number Er(n) as an integer with all its digits for
// n = 0 ... 100 (the default), or, with "Approximate calculation" ticked, in
// E-notation for n = 0 ... 200 with its Tabulation. The program's
// description, its input, painters and kernel entries.
#include <cstdio>
#include <cstring>

#include "calculator_desc.h"
#include "euler_kernel.h"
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

constexpr int ID_N = 101, ID_RESULT = 102;
constexpr int RESULT_BYTES = 302;
constexpr int SHOWN_CHARS = 64;  // longer texts are offered for saving instead
constexpr int N_EXACT_LAST = 100, N_APPROX_LAST = 200;

double dN;
int bApproxMode;
int nLastN;  // the n of the last Calculation, which a list refill selects again
char szResultE[RESULT_BYTES];

void do_calc_exact_entry(exact_progress &progress, esc_poll &poll)
{
    nLastN = (int)dN;
    do_calc_euler_exact(nLastN, &poll, &progress, szResultE, RESULT_BYTES);
}

void do_calc_approx_entry()
{
    if (!bTabulating)
        nLastN = (int)dN;
    do_calc_euler_approx((int)dN, szResultE);
}

// The display step: a text longer than 64 characters (the sign counts) is
// offered for saving.
int do_show_exact()
{
    if (std::strlen(szResultE) > SHOWN_CHARS) {
        do_show_see_file_notice();
        return 1;
    }
    platform().main_controls().set_text(ID_RESULT, szResultE);
    return 0;
}

// The toggle: the box and Tabulation, n's list refilled for the new range
// (the n of the last Calculation kept when it lies in it).
void do_toggle()
{
    do_toggle_mode_tab_enable();
    const int last = bApproxMode ? N_APPROX_LAST : N_EXACT_LAST;
    do_fill_int_list(ID_N, 0, last, nLastN <= last ? nLastN : 0);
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
    const int n = (int)dN;
    char line[64];
    std::snprintf(line, sizeof line, "   Er(%d) = ", n);
    do_write_text(file, line);
    do_write_line(file, szResultE);
    // Up to n = 12 the values have at most seven digits: the E-notation is
    // exact.
    if (bApproxMode && n >= 14 && n % 2 == 0)
        do_write_approx_note(file);
}

void do_paint_formula(Canvas &dc)
{
    do_paint_sequence_formula(dc, "E", "(n)      [ n = 0, 1, 2, ... ]");
}

const input_desc kInputs[] = {do_sequence_n_input(ID_N, N_EXACT_LAST, &dN)};

const mode_desc kModes[] = {do_approx_mode_box(107, 138, &bApproxMode, do_toggle)};

const result_desc kResults[] = {
    {
        .idCtl = ID_RESULT,
        .rcCtl = {7, 108, 436, 20},
        .pszResult = szResultE,
        .nResultSize = RESULT_BYTES,
        .altLabel = {{"Er(n):", "Er(n):"}, {"Er(n):", "Er(n):"}},
        .rcLabel = {8, 87, 50, 107},
        .aszTxtLabel = {"   Er(n) = ", "   Er(n) = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_NONE,
    .pfnTabPrepare = do_prepare_rows,
    .anXlsPointFormat = {NUM_INTEGER, NUM_INTEGER},
    .aszXlsColumns = {{" n", " Er(n)"}, {" n", " Er(n)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const calculator_desc desc_YORMELAN;
const calculator_desc desc_YORMELAN = {
    .szProgram = "YORMELAN",
    .ltTitle = {"Euler's Number", "オイラー数"},
    .window = {
        .szClassName = "EULER_NUM_95",
        .szWindowName = "Euler_Number_95",
        .cxWindow = 456,
        .cyBelowCaption = 169,
        .idAbout = 103,
        .idSave = 104,
        .idExit = 105,
        .idCalculation = 106,
        .idTabulation = 109,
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
        .yProgress = 138,
    },
    .files = {
        .altHeading = {{"EULER'S NUMBER Er(n)", "オイラー数 Er(n)"}},
        .pfnWriteTxt = do_write_txt,
        .nTxtBytesFixed = 100,
        .bSaveKeepsCursor = 1,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Euler's Number (V 1.03)", "オイラー数 (V 1.03)"}},
};
