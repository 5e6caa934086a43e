// CAPRONEL: the hypergeometric distribution H(M,N,s,n) = C(N,n) C(M,s-n) /
// C(M+N,s) and, with its check box ticked, the upper tail, the sum of
// H(M,N,s,i) for i = n .. s. All four inputs are owner-drawn lists; the
// Calculation cross-checks them, and a Tabulation lists s or n within
// bounds the other inputs give. The program's description, its globals and
// its painters.
#include <algorithm>
#include <cstdio>

#include "calculator_desc.h"
#include "files.h"
#include "format.h"
#include "hypergeometric_kernel.h"
#include "input.h"
#include "painters.h"
#include "platform.h"
#include "shell_state.h"
#include "sum_glyphs.h"
#include "sum_mode.h"
#include "sum_note.h"
#include "tabulation.h"

namespace {

int bSumMode;               // 1: the tail sum
double dM, dN, dS, dSmall;  // M, N, s and n as the lists give them

constexpr int ID_M = 101, ID_N = 102, ID_S = 103, ID_SMALL_N = 104;

// A kernel status ("ERROR") ends a tabulation's list without its row.
void do_calc_term_entry() { nTabStatus = do_calc_hypergeometric_term((int)dM, (int)dN, (int)dS, (int)dSmall); }
void do_calc_tail_entry() { nTabStatus = do_calc_hypergeometric_tail((int)dM, (int)dN, (int)dS, (int)dSmall); }

// s <= M + N, then n <= s, N, then s - n <= M, each with its message.
int do_cross_check()
{
    const int M = (int)dM, N = (int)dN, s = (int)dS, n = (int)dSmall;
    if (M + N < s) {
        do_message_info("The numerical value of s :  s <= M + N", "s の数値：  s <= M + N");
        return CHECK_FAIL;
    }
    if (n > s || n > N) {
        do_message_info("The numerical value of n :  n <= s, N", "n の数値：  n <= s, N");
        return CHECK_FAIL;
    }
    if (s - n > M) {
        do_message_info("The numerical value of s - n :  s - n <= M", "s - n の数値：  s - n <= M");
        return CHECK_FAIL;
    }
    return CHECK_PASS;
}

int selected(int id) { return platform().main_controls().combo_selection(id) + 1; }

// The first-value list: s from n to min(M + N, M + n) (mode 0), n from
// max(1, s - M) to min(N, s) (mode 1); an empty one is refused.
int do_prepare_list()
{
    const int M = selected(ID_M), N = selected(ID_N), s = selected(ID_S), n = selected(ID_SMALL_N);
    if (bSumMode) {
        nTabOfferFirst = std::max(1, s - M);
        nTabOfferLast = std::min(N, s);
    } else {
        nTabOfferFirst = n;
        nTabOfferLast = std::min(M + N, M + n);
    }
    nTabOfferSelMin = 0;
    if (nTabOfferLast < nTabOfferFirst) {
        do_message_info("Improper value(s) in combo-box(es).", "コンボボックスの値が不適切です.");
        return CHECK_FAIL;
    }
    return CHECK_PASS;
}

// After the dialog: M, N and the fixed list read again, then the four
// conditions with the first value F in place of the varied input.
int do_check_first_value()
{
    if (do_tab_check_fixed_inputs() != CHECK_PASS)
        return CHECK_FAIL;
    const int M = (int)dM, N = (int)dN, F = (int)dTabMin;
    if (bSumMode) {
        const int s = (int)dS;
        if (!(s <= M + N && F <= s && F <= N && s <= M + F)) {
            do_message_info("Improper value(s) in combo-box(es).\n"
                            "[ n(min) <= N, s <= M+N, s <= M+n(min), n(min) <= s ]",
                            "コンボボックスの値が不適切です.\n"
                            "[ n(min) <= N, s <= M+N, s <= M+n(min), n(min) <= s ]");
            return CHECK_FAIL;
        }
    } else {
        const int n = (int)dSmall;
        if (!(M + N >= F && n <= F && n <= N && F <= M + n)) {
            do_message_info("Improper value(s) in combo-box(es).\n"
                            "[ n <= N, s(min) <= M+N, s(min) <= M+n, n <= s(min) ]",
                            "コンボボックスの値が不適切です.\n"
                            "[ n <= N, s(min) <= M+N, s(min) <= M+n, n <= s(min) ]");
            return CHECK_FAIL;
        }
    }
    return CHECK_PASS;
}

// A list of s ends at M + N, a list of n at s; the note under the latter.
int do_list_last_s() { return (int)dM + (int)dN; }
int do_list_last_n() { return (int)dS; }

void do_write_tail_note(std::FILE *file)
{
    do_write_xls_sum_note(file, "Note: Sum H(M,N,s,i) = Summation [i=n to s] H(M,N,s,i)");
}

// "." in "Helv" 14/700 from (x, y - 3), bottom-aligned; the x after it.
int do_draw_centred_dot(Canvas &dc, int x, int y)
{
    return x + do_draw_text_font(dc, x, y - 3, ".", do_font_helv(14, 700), TEXT_BOTTOM).cx;
}

// "  /  " in "Helv" 18/700 from (x, y), centred vertically; the x after it.
int do_draw_division_sign(Canvas &dc, int x, int y)
{
    return x + do_draw_text_font(dc, x, y, "  /  ", do_font_helv(18, 700), TEXT_VCENTER).cx;
}

// The formula: the three coefficients with the product dot and the
// division sign, and the two range lines after them.
void do_paint_hypergeometric_formula(Canvas &dc)
{
    const text_size first = do_draw_text_font(dc, 10, 10, "H(M,N,s,n) = ", do_font_helv(18, 700), TEXT_VCENTER);
    int x = do_draw_binomial_c(dc, 10 + first.cx, 10, "N", "n", 10, 2);
    x = do_draw_centred_dot(dc, x + 3, 10);
    x = do_draw_binomial_c(dc, x + 3, 10, "M", "s-n", 10, 2);
    x = do_draw_division_sign(dc, x, 10);
    x = do_draw_binomial_c(dc, x, 10, "M+N", "s", 10, 2);
    const font_desc range = do_font_helv(14, 700);
    const text_size line = do_draw_text_font(dc, x + 12, 11, "    [ s <= M + N ]", range, TEXT_BOTTOM);
    do_draw_text_font(dc, x + 28, line.cy + 15, "[ n <= N ; n <= s ]", range, TEXT_BOTTOM);
}

void do_paint_hypergeometric_labels(Canvas &dc)
{
    do_paint_sum_mode_labels(dc, bSumMode, 101, 35, 147, SUM_UPPER_S, SUM_LOWER_I_N, "H(M,N,s,i)");
}

// The result file: the shell's lines (M, N, s, in mode 0 n and the term),
// then in mode 1 the tail's line with n in it.
void do_write_hypergeometric_txt(std::FILE *file)
{
    do_write_txt_result(file);
    if (bSumMode)
        do_write_txt_sum_line(file, dSmall, {" to s] H(M,N,s,i) = ", " ～ s] H(M,N,s,i) = "});
}

// One of the four lists 1 ... 10000 (value = index + 1).
constexpr input_desc list_input(int id, int x, int width, const char *symbol, double *value,
                                const char *label, int label_x, const char *txt_label, const char *txt_label_tail,
                                const char *xls_label)
{
    return {
        .idCtl = id,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {x, 65, width, 200},
        .nFirst = 1,
        .nLast = 10000,
        .szSymbol = symbol,
        .pdValue = value,
        .altLabel = {{label, label}, {label, label}},
        .rcLabel = {label_x, 44, label_x + 15, 64},
        .aszTxtLabel = {txt_label, txt_label_tail},
        .szXlsLabel = xls_label,
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    };
}

const input_desc kInputs[] = {
    list_input(ID_M, 10, 62, "M", &dM, "M:", 11, "   M = ", "   M = ", " M = "),
    list_input(ID_N, 84, 62, "N", &dN, "N:", 85, "   N = ", "   N = ", " N = "),
    list_input(ID_S, 158, 62, "s", &dS, "s:", 159, "   s = ", "   s = ", " s = "),
    list_input(ID_SMALL_N, 232, 60, "n", &dSmall, "n:", 233, "   n = ", nullptr, " n = "),
};

const mode_desc kModes[] = {
    sum_mode_box(110, {15, 152, 16, 16}, &bSumMode, {10, 93, 85, 116}),
};

const result_desc kResults[] = {
    {
        .idCtl = 105,
        .rcCtl = {10, 117, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"H(M,N,s,n):", "H(M,N,s,n):"}, {"H(M,N,s,n):", "H(M,N,s,n):"}},
        .rcLabel = {10, 93, 85, 116},
        // After the summation sign in the tail-sum mode.
        .arcLabelMode = {{11, 96, 85, 116}, {26, 96, 85, 116}},
        .aszTxtLabel = {"   H(M,N,s,n) = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_LIST,
    .pfnTabPrepare = do_prepare_list,
    .aiTabInput = {2, 3},
    .idTabMin = 113,
    .idTabDivisions = 114,
    .apfnListLast = {do_list_last_s, do_list_last_n},
    .apfnWriteEndNote = {nullptr, do_write_tail_note},
    .anXlsPointFormat = {NUM_INTEGER, NUM_INTEGER},
    .aszXlsColumns = {{" s", " H(M,N,s,n)"}, {" n", " Sum H(M,N,s,i)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
    .pfnCheckFixedInputs = do_check_first_value,
};

}  // namespace

extern const template_table templates_CAPRONEL;  // capronel_templates.cpp

extern const calculator_desc desc_CAPRONEL;
const calculator_desc desc_CAPRONEL = {
    .szProgram = "CAPRONEL",
    .ltTitle = {"Hypergeometric Distribution", "超幾何分布"},
    .window = {
        .szClassName = "HYPER_BINOMI_95",
        .szWindowName = "Hypergeometric_Binomial_95",
        .cxWindow = 399,
        .cyBelowCaption = 208,
        .idAbout = 106,
        .idSave = 107,
        .idExit = 108,
        .idCalculation = 109,
        .idTabulation = 112,
        .arcButton = {{312, 65, 70, 20}, {312, 91, 70, 20}, {312, 117, 70, 20}, {282, 143, 100, 20},
            {282, 169, 100, 20}},
        .pfnPaintFormula = do_paint_hypergeometric_formula,
        .pfnLabelPainter = do_paint_hypergeometric_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_term_entry, do_calc_tail_entry},
        .pfnCheckInputs = do_cross_check,
    },
    .inProcess = {
        .rcInProcess = {191, 103, 293, 125},
        .ptEscLine = {15, 175},
    },
    .files = {
        .altHeading = {{"HYPERGEOMETRIC DISTRIBUTION H(M,N,s,n)", "超幾何分布 H(M,N,s,n)"}},
        .pfnWriteTxt = do_write_hypergeometric_txt,
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Hypergeometric Distribution (V 1.04)", "超幾何分布 (V 1.04)"}, .idIcon = 111},
    .pTemplates = &templates_CAPRONEL,
};
