// VORSAMIK: the binomial distribution B(n,k,p) = C(n,k) p^k (1 - p)^(n-k)
// and, with its check box ticked, the upper tail, the sum of B(n,i,p) for
// i = k .. n. n and k are chosen from owner-drawn lists; k <= n is checked
// before p is read. The program's description, its globals and its
// painters.
#include <cstdio>

#include "binomial_kernel.h"
#include "calculator_desc.h"
#include "dialogs.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "platform.h"
#include "shell_state.h"
#include "sum_glyphs.h"
#include "sum_mode.h"
#include "sum_note.h"
#include "tabulation.h"

namespace {

int bSumMode;    // 1: the tail sum
double dN, dK;   // n and k as the lists give them
double dP;       // p

constexpr int ID_N = 101, ID_K = 102;

// A kernel status ("ERROR") ends a tabulation's list without its row.
void do_calc_term_entry() { nTabStatus = do_calc_binomial_term((int)dN, (int)dK, dP); }
void do_calc_tail_entry() { nTabStatus = do_calc_binomial_tail((int)dN, (int)dK, dP); }

// k <= n, from the two lists, before p is read.
int do_check_k_le_n()
{
    Controls &c = platform().main_controls();
    const int n = c.combo_selection(ID_N) + 1;
    const int k = c.combo_selection(ID_K);
    if (n < k) {
        do_message_info("The numerical value of k :  k <= n", "k の数値：  k <= n");
        return CHECK_FAIL;
    }
    return CHECK_PASS;
}

// The first-value list of the tabulation: n from k to 10000 (mode 0), k
// from 0 to n (mode 1), the first item selected.
int do_prepare_list()
{
    Controls &c = platform().main_controls();
    if (bSumMode) {
        nTabOfferFirst = 0;
        nTabOfferLast = c.combo_selection(ID_N) + 1;
    } else {
        nTabOfferFirst = c.combo_selection(ID_K);
        nTabOfferLast = 10000;
    }
    nTabOfferSelMin = 0;
    return CHECK_PASS;
}

// A list of k ends at n (read again after the dialog); the note under it.
int do_tail_list_last() { return (int)dN; }

void do_write_tail_note(std::FILE *file)
{
    do_write_xls_sum_note(file, "Note: Sum B(n,i,p) = Summation [i=k to n] B(n,i,p)");
}

// The formula: "B(n,k,p) = ", the binomial coefficient, p^k, (1 - p)^(n-k)
// and the range line after them.
void do_paint_binomial_formula(Canvas &dc)
{
    const font_desc big = do_font_helv(18, 700);
    int x = 10 + do_draw_text_font(dc, 10, 12, "B(n,k,p) = ", big, TEXT_VCENTER).cx;
    x = do_draw_binomial_c(dc, x, 12, "n", "k", 10, 2);
    x = do_draw_spacer(dc, x + 3, 12);
    x = do_draw_text_sup(dc, x + 3, 12, "p", "k");
    x = do_draw_spacer(dc, x + 3, 12);
    x = do_draw_text_sup(dc, x + 3, 12, "(1 - p)", "n-k");
    do_draw_text_font(dc, x + 10, 13, "[k <= n ;  0 < p <1]", do_font_helv(14, 700), TEXT_BOTTOM);
}

// The labels (the shell's), the small summation sign before the result
// label in the tail-sum mode, and the check box's caption.
void do_paint_binomial_labels(Canvas &dc)
{
    do_paint_sum_mode_labels(dc, bSumMode, 99, 35, 146, SUM_UPPER_N, SUM_LOWER_I_K, "B(n,i,p)");
}

// The result file: the shell's lines (n, in mode 0 k, p, and in mode 0 the
// term), then in mode 1 the tail's line with k in it.
void do_write_binomial_txt(std::FILE *file)
{
    do_write_txt_result(file);
    if (bSumMode)
        do_write_txt_sum_line(file, dK, {" to n] B(n,i,p) = ", " ～ n] B(n,i,p) = "});
}

const input_desc kInputs[] = {
    {
        .idCtl = ID_N,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {10, 63, 65, 200},
        .nFirst = 1,
        .nLast = 10000,
        .nDefaultSel = 0,
        .szSymbol = "n",
        .pdValue = &dN,
        .altLabel = {{"n:", "n:"}, {"n:", "n:"}},
        .rcLabel = {11, 42, 26, 62},
        .aszTxtLabel = {"   n = ", "   n = "},
        .szXlsLabel = " n = ",
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    {
        .idCtl = ID_K,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {85, 63, 65, 200},
        .nFirst = 0,
        .nLast = 10000,
        .nDefaultSel = 0,
        .szSymbol = "k",
        .pdValue = &dK,
        .altLabel = {{"k:", "k:"}, {"k:", "k:"}},
        .rcLabel = {86, 42, 101, 62},
        .aszTxtLabel = {"   k = "},
        .szXlsLabel = " k = ",
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
    probability_input(103, {160, 63, 80, 20}, 9, do_edit_filter, &dP, {161, 42, 176, 62}),
};

const mode_desc kModes[] = {
    sum_mode_box(109, {15, 151, 16, 16}, &bSumMode, {10, 91, 75, 114}),
};

const result_desc kResults[] = {
    {
        .idCtl = 104,
        .rcCtl = {10, 115, 105, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"B(n,k,p):", "B(n,k,p):"}, {"B(n,k,p):", "B(n,k,p):"}},
        .rcLabel = {10, 91, 75, 114},
        // After the summation sign in the tail-sum mode.
        .arcLabelMode = {{11, 94, 75, 114}, {26, 94, 75, 114}},
        .aszTxtLabel = {"   B(n,k,p) = "},
        .nLabelAlign = LABEL_LEFT_VCENTER,
    },
};

const tab_desc kTab = {
    .nDlgKind = DLG_LIST,
    .pfnTabPrepare = do_prepare_list,
    .aiTabInput = {0, 1},
    .idTabMin = 111,
    .idTabDivisions = 112,
    .apfnListLast = {nullptr, do_tail_list_last},
    .apfnWriteEndNote = {nullptr, do_write_tail_note},
    .anXlsPointFormat = {NUM_INTEGER, NUM_INTEGER},
    .aszXlsColumns = {{" n", " B(n,k,p)"}, {" k", " Sum B(n,i,p)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

extern const template_table templates_VORSAMIK;  // vorsamik_templates.cpp

extern const calculator_desc desc_VORSAMIK;
const calculator_desc desc_VORSAMIK = {
    .szProgram = "VORSAMIK",
    .ltTitle = {"Binomial Distribution", "二項分布"},
    .window = {
        .szClassName = "BIN_DIST_95",
        .szWindowName = "Binomial_Distri_95",
        .cxWindow = 346,
        .cyBelowCaption = 206,
        .idAbout = 105,
        .idSave = 106,
        .idExit = 107,
        .idCalculation = 108,
        .idTabulation = 110,
        .arcButton = {{260, 63, 70, 20}, {260, 89, 70, 20}, {260, 115, 70, 20}, {230, 141, 100, 20},
            {230, 167, 100, 20}},
        .idInitialFocus = 103,
        .pfnPaintFormula = do_paint_binomial_formula,
        .pfnLabelPainter = do_paint_binomial_labels,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_term_entry, do_calc_tail_entry},
        .pfnPreCheck = do_check_k_le_n,
    },
    .inProcess = {
        .rcInProcess = {139, 101, 241, 123},
        .ptEscLine = {15, 174},
    },
    .files = {
        .altHeading = {{"BINOMIAL DISTRIBUTION B(n,k,p)", "二項分布 B(n,k,p)"}},
        .pfnWriteTxt = do_write_binomial_txt,
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Binomial Distribution (V 1.02)", "二項分布 (V 1.02)"},
              .idIcon = 110,
              .aptDialog = {{70, 33}, {60, 35}}},
    .pTemplates = &templates_VORSAMIK,
};
