// KOSTRAVI: the binomial coefficient mCn of a real m and an integer n,
// exactly on the decimal big numbers (the default) or, with "Approximate
// calculation" ticked, in E-notation; only then is Tabulation available.
// The program's description, its inputs, painters and kernel entries.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "binomial_kernel.h"
#include "calculator_desc.h"
#include "exact.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "series_texts.h"
#include "shell_state.h"
#include "tabulation.h"

namespace {

constexpr int ID_M = 102;
constexpr int ID_RESULT = 103;
constexpr int SHOWN_DIGITS = 64;  // more are offered for saving instead

double dM, dN;
int bApproxMode;
int bAllFracDigits;  // the exact value was cut, or its fraction uses all 900 places: the 800th-place note
char szBigText[1201];

// The factors the kernels multiply: k = n, but C(m, m - n) when m is a
// positive integer with m - n >= 1 and m - n < n. A tabulation row takes
// k = n.
int do_factor_count()
{
    const int n = (int)dN;
    if (!bTabulating && dM > 0 && dM == std::floor(dM) && dM - n >= 1)
        return std::min(n, (int)dM - n);
    return n;
}

void do_calc_exact_entry(exact_progress &progress, esc_poll &)
{
    bAllFracDigits = 0;
    const binomial_exact r = do_calc_binomial_exact(do_factor_count(), dM, &progress);
    if (r.overflow) {
        std::snprintf(szBigText, sizeof szBigText, "ERROR");
        return;
    }
    if (do_bignum_write(szBigResult, r.negative, szBigText, sizeof szBigText) < 0)
        std::snprintf(szBigText, sizeof szBigText, "ERROR");
    else if (r.cut
             || (do_bignum_lead_zeros(szBigResult) < BIGNUM_DIGITS && do_bignum_trail_zeros(szBigResult) == 0))
        bAllFracDigits = 1;
}

// The display step: up to 64 digits (the sign not counted) right-aligned
// in 67 characters, else the notice and the question.
int do_show_exact()
{
    bool too_long = false;
    if (std::strcmp(szBigText, "ERROR") != 0 && std::strcmp(szBigText, "0") != 0)
        too_long = do_count_exact_digits(szBigResult) > SHOWN_DIGITS;
    if (too_long) {
        do_show_see_file_notice();
        return 1;
    }
    char shown[sizeof szBigText + 67];
    std::snprintf(shown, sizeof shown, "%67s", szBigText);
    platform().main_controls().set_text(ID_RESULT, shown);
    return 0;
}

void do_calc_approx_entry()
{
    bAllFracDigits = 0;
    do_calc_binomial_approx(do_factor_count(), dM, szBigText);
}

// Tabulation: rows n = 0 ... N, N = m for a non-negative integer m, else
// 200; m is read again with the Calculation's messages.
int do_prepare_rows()
{
    if (do_read_input(0) != CHECK_PASS)
        return CHECK_FAIL;
    nTabFirst = 0;
    nTabLast = (dM >= 0 && dM == std::floor(dM)) ? (int)dM : 200;
    return CHECK_PASS;
}

void do_write_txt(std::FILE *file)
{
    do_write_txt_result(file);
    if (bApproxMode)
        do_write_approx_note(file);
    if (bAllFracDigits)
        do_write_line(file, do_lang("   Note: The 800th decimal place and on may not be correct.",
                                    "   注：小数点以下８００桁～は、たぶん正しくないでしょう."));
}

// mCn = m(m-1)(m-2)...(m-n+1) / n!, and the range of m below it.
void do_paint_formula(Canvas &dc)
{
    const font_desc f16 = do_font_helv(16, 700), f20 = do_font_helv(20, 700);
    auto W = [&](const char *s, const font_desc &f) { return do_text_width(dc, s, f); };
    // A piece whose bottom lies at y = bottom.
    auto bottom_at = [&](int x, int bottom, const char *s, const font_desc &f) {
        const font_desc old = dc.set_font(f);
        const int height = dc.text_extent(s).cy;
        dc.set_font(old);
        return do_draw_text_font(dc, x, bottom - height, s, f, TEXT_BOTTOM);
    };
    const int bottom = 36;
    bottom_at(15, bottom, "m", f16);
    const int xc = 15 + W("m", f16);
    const text_size c = bottom_at(xc, bottom, "C", f20);
    const int xn = xc + c.cx;
    const int xe = xn + W("n", f16);
    bottom_at(xn, bottom, "n", f16);
    const int middle = bottom - c.cy / 2;

    // The equals sign: two 2-pixel lines about the middle of the "C".
    do_draw_fraction_bar(dc, xe + 5, middle - 3, 10);
    do_draw_fraction_bar(dc, xe + 5, middle + 2, 10);

    // The numerator above the fraction bar, the "..." a quarter higher.
    int x = xe + 20;
    const int x0 = x;
    const text_size num = bottom_at(x, middle - 1, "m(m-1)(m-2)", f16);
    x += num.cx;
    x += bottom_at(x, middle - 1 - num.cy / 4, "...", f16).cx;
    x += bottom_at(x, middle - 1, "(m-n+1)", f16).cx;
    do_draw_fraction_bar(dc, x0, middle, x - x0);
    const int wd = W("n!", f16);
    bottom_at(x0 + (x - x0 - wd) / 2, middle + 2 + num.cy, "n!", f16);

    do_draw_text_font(dc, 100, 46, "[ -200 <= m <= 400 ]", do_font_helv(14, 700), TEXT_VCENTER);
}

const input_desc kInputs[] = {
    {
        .idCtl = ID_M,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 70, 70, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "m",
        .pdValue = &dM,
        .adMin = {-200, -200},
        .adMax = {400, 400},
        .altRangeMsg = {{"The numerical value of m : -200 <= m <= 400", "m の数値： -200 <= m <= 400"},
                        {"The numerical value of m : -200 <= m <= 400", "m の数値： -200 <= m <= 400"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (m)!", "エディットボックス (m) に数値がありません!"},
        .altLabel = {{"m:", "m:"}, {"m:", "m:"}},
        .rcLabel = {7, 70, 22, 90},
        .aszTxtLabel = {"   m = ", "   m = "},
        .szXlsLabel = " m = ",
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
    {
        .idCtl = 101,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {136, 70, 70, 200},
        .nFirst = 1,
        .nLast = 200,
        .nDefaultSel = 0,
        .szSymbol = "n",
        .pdValue = &dN,
        .altLabel = {{"n:", "n:"}, {"n:", "n:"}},
        .rcLabel = {113, 70, 128, 90},
        .aszTxtLabel = {"   n = ", "   n = "},
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

const mode_desc kModes[] = {do_approx_mode_box(108, 145, &bApproxMode, do_toggle_mode_tab_enable)};

const result_desc kResults[] = {
    {
        .idCtl = ID_RESULT,
        .rcCtl = {7, 115, 436, 20},
        .pszResult = szBigText,
        .nResultSize = sizeof szBigText,
        .altLabel = {{"mCn:", "mCn:"}, {"mCn:", "mCn:"}},
        .rcLabel = {8, 94, 38, 114},
        .aszTxtLabel = {"   mCn = ", "   mCn = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_NONE,
    .pfnTabPrepare = do_prepare_rows,
    .aiTabInput = {1, 1},
    .anXlsPointFormat = {NUM_INTEGER, NUM_INTEGER},
    .aszXlsColumns = {{" n", " mCn"}, {" n", " mCn"}},
    // N x 50 + 100 for the N + 1 rows 0 ... N.
    .nBytesPerRow = 50,
    .nBytesFixed = 50,
};

}  // namespace

extern const calculator_desc desc_KOSTRAVI;
const calculator_desc desc_KOSTRAVI = {
    .szProgram = "KOSTRAVI",
    .ltTitle = {"Binomial Coefficient", "二項係数"},
    .window = {
        .szClassName = "BINOMIAL_COEF_95",
        .szWindowName = "Binomial_Coefficient_95",
        .cxWindow = 456,
        .cyBelowCaption = 176,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 110,
        .arcButton = {{373, 7, 70, 20}, {373, 33, 70, 20}, {373, 59, 70, 20}, {343, 85, 100, 20},
                      {225, 85, 100, 20}},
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
        .pfnPaintInProcess = do_paint_in_process_plain,
        .pfnEraseInProcess = do_erase_in_process_plain,
        .rcInProcess = {249, 45, 351, 67},
        .yProgress = 145,
    },
    .files = {
        .altHeading = {{"BINOMIAL COEFFICIENT mCn", "二項係数 mCn"}},
        .pfnWriteTxt = do_write_txt,
        .nTxtBytesFixed = 100,
        .bSaveKeepsCursor = 1,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Binomial Coefficient (V 1.08)", "二項係数 (V 1.08)"}},
};
