// TORMIVEX: the n-th positive zero of the Bessel function J_v(x) or, with its
// box ticked, of the Neumann function N_v(x), by recursion (the box ticked at
// start) or by integrals. A search can take long: the kernel watches Esc
// itself. The program's description, its globals, its .txt writer and its
// painters.
#include <cstdio>

#include "calculator_desc.h"
#include "dialogs.h"
#include "files.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tabulation.h"
#include "text_run.h"
#include "zero_search.h"

extern const template_table templates_TORMIVEX;

namespace {

int bNeumannMode;    // 1: zeros of N_v
int bRecursionMode;  // 1: recursion, 0: integrals
double dV;           // the order v
double dZeroIndex;   // n, 1 ... 100 (the combo's item + 1; a tabulation's current n)
int iCalcError;      // the kernel status (zero_status)
int bEscStopped;     // 1 when Esc stopped the kernel

// Bit 0 is the Neumann box and bit 1 the recursion box, so the four-entry arrays run J by
// integrals, N by integrals, J by recursion, N by recursion. Example: both boxes ticked gives 1 +
// 2 = 3, whose heading is kHeadingN and whose method line is kMethodLine.
int do_mode_number() { return bNeumannMode + 2 * bRecursionMode; }

// The kernel's Esc poll: the shell's key query, kept in sEscState.
class shell_esc_poll : public esc_poll {
public:
    // Nonzero from the shell's Esc query counts as a press.
    bool read() override { return do_tab_esc_pressed() != 0; }
};

// Each call gets a fresh poll, so a stop from an earlier search cannot leak into this one.
void do_calc_bessel_zero_entry()
{
    shell_esc_poll poll;
    // Zeroed first so that a status left by the previous search is not reported for this one.
    iCalcError = 0;
    // n reaches the kernel truncated to int; the kernel writes its status into iCalcError.
    do_calc_bessel_zero(dV, (int)dZeroIndex, {bNeumannMode, bRecursionMode, 2000, &poll}, &iCalcError);
    // bEscStopped is only ever set here; the descriptor's pbEscStopped points at it.
    if (poll.stopped)
        bEscStopped = 1;
}

// "   x(1st) = ", "   x(2nd) = ", "   x(3rd) = ", otherwise the digits and
// "th) = " (21th, 22th, ... as well).
void do_write_txt_zero(std::FILE *file)
{
    do_write_line(file, do_file_heading());
    do_write_value_line(file, "   v = ", dV, NUM_TRIMMED, nullptr);
    // n comes from the last Calculation, so the label and szResult describe the same zero.
    // Example: n = 22 writes "   x(22th) = " and then the result text. The largest label, at n =
    // 100, fits easily in 32 bytes.
    const int n = (int)dZeroIndex;
    char label[32];
    if (n == 1)
        std::snprintf(label, sizeof label, "   x(1st) = ");
    else if (n == 2)
        std::snprintf(label, sizeof label, "   x(2nd) = ");
    else if (n == 3)
        std::snprintf(label, sizeof label, "   x(3rd) = ");
    else
        std::snprintf(label, sizeof label, "   x(%dth) = ", n);
    do_write_text(file, label);
    do_write_text(file, szResult);
    do_write_eol(file);
}

// The span dialog offers 1 to 100, with 1 and 10 selected.
int do_prepare_span()
{
    nTabOfferFirst = 1;
    nTabOfferLast = 100;
    // The selection fields count from nTabOfferFirst, so 0 and 9 select 1 and 10.
    nTabOfferSelMin = 0;
    nTabOfferSelMax = 9;
    return CHECK_PASS;
}

// A 15-pixel run: "x", then the subscript "n" 3 pixels further right and lower, then ":". Both
// letter modes share it.
const text_run kResultLabel = {15, {{{"x"}, 71, 91, TEXT_VCENTER}, {{"n"}, 74, 94, TEXT_VCENTER},
                                    {{":"}, 71, 91, TEXT_VCENTER}}};

// pbSecond selects aLetter[1] ("N") while the Neumann box is ticked. rcLetter is also the Neumann
// checkbox's repaint area, so a toggle redraws the letter.
const bessel_face kFace = {
    .pbSecond = &bNeumannMode,
    .rcLetter = {10, 12, 90, 35},
    .aLetter = {{15, {{{"J"}, 12, 0, TEXT_VCENTER}}}, {12, {{{"N"}, 12, 0, TEXT_VCENTER}}}},
    .aFormula = {{{"v"}, 18}, {{"(x"}, 15}, {{"n"}, 18},
        {{") = 0    [ n = 1,2,3,...  ;  -100 <= v <= 100 ]"}, 15}},
    .aResultLabel = {kResultLabel, kResultLabel},
    .aCaption = {
        {35, {{{"N"}, 125, 141, TEXT_RIGHT}, {{"v"}, 126, 142, TEXT_RIGHT | TEXT_BOTTOM},
              {{"(x) function", "(x) 関数"}, 125, 141, TEXT_VCENTER}}},
        {35, {{{"Calculation by recursion", "漸化式による計算"}, 149, 165, TEXT_LEFT}}},
    },
};

void do_paint_formula_zeros(Canvas &dc) { do_paint_bessel_formula(dc, kFace); }
void do_paint_labels_zeros(Canvas &dc) { do_paint_bessel_labels(dc, kFace); }

const lang_text kRangeV = {"The numerical value of v : -100 <= v <= 100", "v の数値： -100 <= v <= 100"};
// This text differs from kRangeV only by the extra space after the colon, and it goes to the
// tabulation's range check.
const lang_text kTabRangeV = {"The numerical value of v :  -100 <= v <= 100", "v の数値：  -100 <= v <= 100"};

// v is limited to -100..100 in all four modes. The n combo lists 1 to 100, and its default item 0
// gives n = 1.
const input_desc kInputs[] = {
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {30, 43, 85, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = "v",
        .pdValue = &dV,
        .adMin = {-100, -100, -100, -100},
        .adMax = {100, 100, 100, 100},
        .altRangeMsg = {kRangeV},
        .ltEmptyMsg = {"No numerical value in the Editbox (v)!", "エディットボックス (v) に数値がありません!"},
        .altLabel = {{"v:", "v:"}, {"v:", "v:"}, {"v:", "v:"}, {"v:", "v:"}},
        .rcLabel = {7, 43, 22, 63},
        .szXlsLabel = " v = ",
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        .altTabRangeMsg = {kTabRangeV},
        .bSignAloneIsZero = 1,  // a lone "-" is the order 0
    },
    {
        .idCtl = 102,
        .nCtlKind = CTL_INT_COMBO,
        .rcCtl = {150, 43, 85, 200},
        .nFirst = 1,
        .nLast = 100,
        .nDefaultSel = 0,
        .szSymbol = "n",
        .pdValue = &dZeroIndex,
        .altLabel = {{"n:", "n:"}, {"n:", "n:"}, {"n:", "n:"}, {"n:", "n:"}},
        .rcLabel = {127, 43, 142, 63},
        .nNumFormat = {NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// The Neumann box repaints only the letter area. The recursion box starts ticked, so the window
// opens in mode 2, and it toggles without a repaint. Either toggle clears only the result.
const mode_desc kModes[] = {
    {
        .idCtl = 108,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 125, 16, 16},
        .pbFlag = &bNeumannMode,
        .arcRepaint = {{10, 12, 90, 35}},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_ONLY,
    },
    {
        .idCtl = 109,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 149, 16, 16},
        .pbFlag = &bRecursionMode,
        .bInitChecked = 1,
        .pfnToggle = do_toggle_mode_norepaint,
        .nClear = CLEAR_RESULT_ONLY,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = 103,
        .rcCtl = {15, 95, 100, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
    },
};

// Written only in the recursion modes (2 and 3); the integral modes get an empty method line.
const lang_text kMethodLine = {" - calculation by recursion -", " - 漸化式による計算 -"};
const lang_text kTemplate = {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"};

// In every mode the tabulation varies input 1, the n combo. The span it offers comes from
// do_prepare_span.
const tab_desc kTab = {
    .nDlgKind = DLG_SPAN,
    .pfnTabPrepare = do_prepare_span,
    .altDlgTemplate = {kTemplate, kTemplate, kTemplate, kTemplate},
    .aiTabInput = {1, 1, 1, 1},
    .idTabMin = 112,
    .idTabMax = 113,
    .anXlsPointFormat = {NUM_INTEGER, NUM_INTEGER, NUM_INTEGER, NUM_INTEGER},
    .aszXlsColumns = {{" n", " x(n)"}, {" n", " x(n)"}, {" n", " x(n)"}, {" n", " x(n)"}},
    .altXlsMethod = {{}, {}, kMethodLine, kMethodLine},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

const lang_text kHeadingJ = {"ZEROS OF BESSEL FUNCTION Jv(x)", "ベッセル関数 Jv(x) の零点"};
const lang_text kHeadingN = {"ZEROS OF NEUMANN FUNCTION Nv(x)", "ノイマン関数 Nv(x) の零点"};

}  // namespace

// The extern declaration gives the const descriptor external linkage, which a namespace-scope
// const would otherwise lack.
extern const calculator_desc desc_TORMIVEX;
// A Calculation in any of the four modes goes through the same entry.
const calculator_desc desc_TORMIVEX = {
    .szProgram = "TORMIVEX",
    .ltTitle = {"Zeros of Bessel Function", "ベッセル関数の零点"},
    .window = {
        .szClassName = "BESSEL_ZEROS_95",
        .szWindowName = "Zeros_of_Bessel_95",
        .cxWindow = 349,
        .cyBelowCaption = 206,
        .idAbout = 104,
        .idSave = 105,
        .idExit = 106,
        .idCalculation = 107,
        .idTabulation = 111,
        .arcButton = {{258, 69, 70, 20}, {258, 95, 70, 20}, {258, 121, 70, 20}, {228, 147, 100, 20},
            {228, 173, 100, 20}},
        .idInitialFocus = 101,
        .pfnPaintFormula = do_paint_formula_zeros,
        .pfnLabelPainter = do_paint_labels_zeros,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .pfnModeNumber = do_mode_number,
    .calc = {
        .apfnKernel = {do_calc_bessel_zero_entry, do_calc_bessel_zero_entry, do_calc_bessel_zero_entry,
            do_calc_bessel_zero_entry},
        .abTopmostCalc = {1, 1, 1, 1},
        .abSaverOffCalc = {1, 1, 1, 1},
        .pbEscStopped = &bEscStopped,
    },
    .inProcess = {
        .pfnPaintInProcess = do_paint_in_process_esc,
        .pfnEraseInProcess = do_erase_in_process_esc,
        .rcInProcess = {134, 81, 236, 103},
        .ptEscLine = {15, 171},
    },
    .files = {
        .altHeading = {kHeadingJ, kHeadingN, kHeadingJ, kHeadingN},
        .pfnWriteTxt = do_write_txt_zero,
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Zeros of Bessel Function (V 1.05)", "ベッセル関数の零点 (V 1.05)"}},
    .pTemplates = &templates_TORMIVEX,
};
