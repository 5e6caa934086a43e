/*
 * Defines the EXACTCALC program and the fake kernels whose traces the tests read back. The exact
 * kernel counts 5 n steps, reporting each to the progress object and stopping on Esc.
 * do_show_exact_fake then places its digits in the result edit or asks for a file. The approximate
 * kernel writes x n in E-notation. Switching mode refills the n list to the new span, reselecting
 * the last n where it fits.
 */
#include "exact_calc.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "esc_poll.h"
#include "exact.h"
#include "exact_progress.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tabulation.h"
#include "window.h"

double dExactX, dExactN;
int bExactApprox;
char szExactResult[302];
int nExactSteps, bExactSawBusy;
int nExactStepMs;

namespace {

constexpr int ID_N = 112;
constexpr int ID_RESULT = 103;
// The n of the last Calculation, kept so that a list refill can reselect it.
int nLastN = 1;  // the n of the last Calculation, which a list refill reselects

void do_calc_exact_fake(exact_progress &progress, esc_poll &poll)
{
    const int n = (int)dExactN;
    nLastN = n;
    bExactSawBusy = bBusy;
    nExactSteps = 0;
    const int steps = 5 * n;
    for (int k = 1; k <= steps; ++k) {
        // Esc is read at the start of a step but acted on only after that step's sleep, count and
        // report. A key seen on read k therefore leaves nExactSteps = k and k / steps reported,
        // with szExactResult untouched.
        const bool esc = poll.read();
        if (nExactStepMs)
            platform().sleep_ms(nExactStepMs);
        ++nExactSteps;
        progress.step_done((double)k / steps);
        if (esc) {
            poll.stopped = true;
            return;
        }
    }
    // Character i is (i + 1) mod 10, giving "1234567890" repeated. With the exact list's n at most
    // 20 the text is at most 80 bytes.
    for (int i = 0; i < 4 * n; ++i)
        szExactResult[i] = (char)('0' + (i + 1) % 10);
    szExactResult[4 * n] = '\0';
}

void do_calc_approx_fake()
{
    nLastN = (int)dExactN;
    const double v = dExactX * dExactN;
    // Zero has no logarithm, so it gets its own text, in the tabulation form when bTabulating is
    // set.
    if (v == 0)
        std::snprintf(szExactResult, sizeof szExactResult, "%s", bTabulating ? " 0.000000E+00" : "0E+00");
    else
        do_make_szResult_string_signed(std::log10(std::fabs(v)), v < 0);
    // The formatter writes szResult, which is copied into this program's own result buffer.
    // Example: x = -2, n = 3 gives v = -6, so log10 6 with the sign set.
    if (v != 0)
        std::snprintf(szExactResult, sizeof szExactResult, "%s", szResult);
}

// Up to 64 digits the edit shows the text right-aligned in 67 characters.
int do_show_exact_fake()
{
    // Beyond 64 characters the text asks for a file instead and returns 1. For example, n = 17
    // gives 68 digits.
    if (std::strlen(szExactResult) > 64) {
        do_show_see_file_notice();
        return 1;
    }
    char shown[sizeof szExactResult + 67];
    // The "%67s" format right-aligns the text in 67 characters, and 64 digits fit.
    std::snprintf(shown, sizeof shown, "%67s", szExactResult);
    platform().main_controls().set_text(ID_RESULT, shown);
    return 0;
}

void do_toggle_exact_fake()
{
    do_toggle_mode_tab_enable();
    // bExactApprox picks the span, 1 ... 40 or 1 ... 20. The selection is an index, hence nLastN -
    // 1. Example: nLastN = 30 with a span of 20 selects index 0, which is n = 1.
    const int last = bExactApprox ? 40 : 20;
    do_fill_int_list(ID_N, 1, last, nLastN <= last ? nLastN - 1 : 0);
}

int do_span_1_to_5()
{
    // With no dialog, the Tabulation span is fixed here to n = 1 ... 5.
    nTabFirst = 1;
    nTabLast = 5;
    return CHECK_PASS;
}

void do_paint_exact_formula(Canvas &dc)
{
    do_draw_text_font(dc, 15, 20, "E(n) = 1234...", do_font_helv(16, 700), TEXT_VCENTER);
}

const input_desc kInputs[] = {
    {
        .idCtl = ID_N,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {136, 70, 70, 200},
        .nFirst = 1,
        .nLast = 20,
        .nDefaultSel = 0,
        .szSymbol = "n",
        .pdValue = &dExactN,
        .altLabel = {{"n:", "n:"}, {"n:", "n:"}},
        .rcLabel = {113, 70, 128, 90},
        .aszTxtLabel = {"   n = ", "   n = "},
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 70, 70, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "x",
        .pdValue = &dExactX,
        .adMin = {-10, -10},
        .adMax = {10, 10},
        .altRangeMsg = {{"The numerical value of x : -10 <= x <= 10", "x の数値： -10 <= x <= 10"},
                        {"The numerical value of x : -10 <= x <= 10", "x の数値： -10 <= x <= 10"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {7, 70, 22, 90},
        .aszTxtLabel = {"   x = ", "   x = "},
        .szXlsLabel = " x = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// The single mode is the approximate check box at 108, caption y 145, flag bExactApprox, refilled
// by do_toggle_exact_fake.
const mode_desc kModes[] = {do_approx_mode_box(108, 145, &bExactApprox, do_toggle_exact_fake)};

const result_desc kResults[] = {
    {
        .idCtl = ID_RESULT,
        .rcCtl = {7, 115, 436, 20},
        .pszResult = szExactResult,
        .nResultSize = sizeof szExactResult,
        .altLabel = {{"E(n):", "E(n):"}, {"E(n):", "E(n):"}},
        .rcLabel = {8, 94, 48, 114},
        .aszTxtLabel = {"   E(n) = ", "   E(n) = "},
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_NONE,
    .pfnTabPrepare = do_span_1_to_5,
    .anXlsPointFormat = {NUM_INTEGER, NUM_INTEGER},
    .aszXlsColumns = {{" n", " E(n)"}, {" n", " E(n)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 50,
};

}  // namespace

// Kernel slot 0 is empty because exact mode runs apfnExactKernel and shows its digits through
// pfnShowExact. Slot 1 holds the approximate kernel.
const calculator_desc desc_EXACTCALC = {
    .szProgram = "EXACTCALC",
    .ltTitle = {"Exact Test Calculator", "厳密テスト計算機"},
    .window = {
        .szClassName = "EXACT_CALC_95",
        .szWindowName = "Exact_Calc_95",
        .cxWindow = 456,
        .cyBelowCaption = 176,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{373, 7, 70, 20}, {373, 33, 70, 20}, {373, 59, 70, 20}, {343, 85, 100, 20},
                      {225, 85, 100, 20}},
        .pfnPaintFormula = do_paint_exact_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {nullptr, do_calc_approx_fake},
        .apfnExactKernel = {do_calc_exact_fake},
        .pfnShowExact = do_show_exact_fake,
    },
    .inProcess = {
        .pfnPaintInProcess = do_paint_in_process_plain,
        .pfnEraseInProcess = do_erase_in_process_plain,
        .rcInProcess = {249, 45, 351, 67},
        .yProgress = 145,
    },
    .files = {
        .altHeading = {{"EXACT TEST", "厳密テスト"}},
        .nTxtBytesFixed = 100,
        .bSaveKeepsCursor = 1,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Exact Test Calculator (V 1.00)", "厳密テスト計算機 (V 1.00)"}},
};
