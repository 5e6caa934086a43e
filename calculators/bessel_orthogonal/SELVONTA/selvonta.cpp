// SELVONTA: Bourget's function J(n,k;x) and its Cauchy numbers N(-n,k,m).
// The program's description, its inputs, its formula painter and its kernel
// entries.
#include <string>

#include "bourget_kernel.h"
#include "calculator_desc.h"
#include "format.h"
#include "input.h"
#include "painters.h"
#include "shell_state.h"
#include "tabulation.h"

namespace {

// Each of these is the pdValue of one entry in kInputs. The kernels cast n, k and m to int, and
// since the lists hold only whole numbers, the cast keeps their values.
double dN;  // n, list 102
double dK;  // k, list 103
double dX;  // x, edit 101 (function mode)
double dM;  // m, list 104 (Cauchy-number mode)
// The mode check box in kModes points here through pbFlag. A nonzero value means the Cauchy-number
// mode, and do_prepare_tabulation tests it to offer the m span.
int bCauchyMode;

// The function mode reads no m; the Cauchy-number mode no x (1.0 stands in).
void do_calc_bourget_function() { do_calc_bourget(BOURGET_FUNCTION, (int)dN, (int)dK, 0, dX); }
void do_calc_bourget_cauchy() { do_calc_bourget(BOURGET_CAUCHY, (int)dN, (int)dK, (int)dM, 1.0); }

// The span dialog offers m = 0 ... 100, from 0 to 10 at first.
int do_prepare_tabulation()
{
    // The function mode leaves the offer untouched, so its x range keeps kTab's "0" and "10". Both
    // modes return CHECK_PASS, so nothing here refuses a tabulation.
    if (bCauchyMode) {
        nTabOfferFirst = 0;
        nTabOfferLast = 100;
        nTabOfferSelMin = 0;
        nTabOfferSelMax = 10;
    }
    return CHECK_PASS;
}

// J(n,k;x) = (1/pi) int_0^pi (2 cos(t))^k cos(n t - x sin(t)) dt
//          = sum_{m=0}^inf (x/2)^m / m! N(-n,k,m).
void do_paint_formula(Canvas &dc)
{
    // font sets the series line and range sets the range note. The first line gets its own fitted
    // font, line1.
    const font_desc font = do_font_helv(18, 700);
    const font_desc range = do_font_helv(14, 700);

    // The first line in the largest size up to 18 that keeps it, with a
    // 4-pixel margin, inside the window.
    const char kFirst[] = "J(n,k;x) = (1/   )      ";
    const char kFirstRest[] = "(2 cos(t))   cos(n t - x sin(t)) dt";
    // The fit is measured on both strings joined, because they are drawn as two pieces of one
    // line. The 10 taken off the width is the left edge the line starts at.
    const font_desc line1 = do_font_helv_fitting(dc, 18, 700, (std::string(kFirst) + kFirstRest).c_str(),
                                                 do_client_width() - 10 - 4);
    auto W = [&](const char *s) { return do_text_width(dc, s, line1); };
    // The blanks in kFirst leave room for the pi under "1/" and for the integral with its limits.
    // W1 is where the integrand starts, and the symbols below are placed by offsets from W1 and
    // from c1, half the line's height.
    const text_size first = do_draw_text_font(dc, 10, 20, kFirst, line1, TEXT_VCENTER);
    const int W1 = 10 + first.cx;
    do_draw_text_font(dc, W1, 20, kFirstRest, line1, TEXT_VCENTER);
    const int c1 = first.cy / 2;
    do_draw_pi(dc, 10 + W("J(n,k;x) = (1/") + 2, c1 + 17);
    do_draw_integral(dc, W1 - 12, c1 + 20);
    do_draw_small_text(dc, W1 - 9, c1 + 31, "0");
    do_draw_pi_small(dc, W1 - 5, c1 - 1);
    // The exponent k lands in the gap that kFirstRest keeps after "(2 cos(t))".
    do_draw_raised_text(dc, W1 + W("(2 cos(t)) ") - 5, c1 + 10, "k");

    auto W2 = [&](const char *s) { return do_text_width(dc, s, font); };
    const int H2 = do_text_extent(dc, "J(n,k;x) ", font).cy;
    const int c2 = H2 / 2;
    const int x0 = 10 + W2("J(n,k;x) ");
    // The blanks after "=" hold the width of the sigma with its limits. eq.cx then gives xf, the
    // fraction's left edge.
    const text_size eq = do_draw_text_font(dc, x0, 70, "=        ", font, TEXT_VCENTER);
    const int S = x0 + W2("= ");
    do_draw_infinity(dc, S + 3, 64);
    do_draw_sigma(dc, S, 70);
    do_draw_small_text(dc, S - 4, 87, "m = 0");
    const int xf = x0 + eq.cx;
    const text_size num = do_text_extent(dc, " (x/2)  ", font);
    // The numerator's bottom sits at c2 + 67, just above the bar at c2 + 70, where the
    // denominator's top is drawn.
    do_draw_text_font(dc, xf, c2 + 67 - num.cy, " (x/2)  ", font, TEXT_TOP);
    const text_size den = do_draw_text_font(dc, xf, c2 + 70, "   m!   ", font, TEXT_TOP);
    do_draw_raised_text(dc, xf + W2(" (x/2)"), c2 + 49, "m");
    // The bar spans the wider of the two padded strings, so neither one overhangs it.
    do_draw_fraction_bar(dc, xf, c2 + 70, den.cx > num.cx ? den.cx : num.cx);
    do_draw_text_font(dc, xf + den.cx + 15, 70, "N(-n,k,m)", font, TEXT_VCENTER);

    // The note repeats the limits that edit 101 enforces through adMin and adMax.
    do_draw_text_font(dc, 25, 111, "[ 0 <= x <= 1000 ]", range, TEXT_VCENTER);
}

// The three integer lists, owner-drawn, 80 x 200.
constexpr input_desc int_list(int id, ctl_rect rc, int first, int sel, const char *symbol, double *value,
                              const char *label, area_rect rcLabel, const char *txt, const char *xls)
{
    // in{} zeroes every field that is not set below, such as text limits, filters and the per-mode
    // flags.
    input_desc in{};
    in.idCtl = id;
    in.nCtlKind = CTL_INT_COMBO;
    in.rcCtl = rc;
    in.nFirst = first;
    // All three lists end at 100. nDefaultSel is taken as an index from nFirst, so n's 101 from
    // -100 is n = 1, while k and m start at 0.
    in.nLast = 100;
    in.nDefaultSel = sel;
    in.szSymbol = symbol;
    in.pdValue = value;
    in.altLabel[0] = in.altLabel[1] = {label, label};
    in.rcLabel = rcLabel;
    in.aszTxtLabel[0] = in.aszTxtLabel[1] = txt;
    in.szXlsLabel = xls;
    in.nNumFormat[0] = in.nNumFormat[1] = NUM_INTEGER;
    in.nLabelAlign = LABEL_RIGHT_VCENTER;
    return in;
}

input_desc make_m_input()
{
    // m has no .txt label in mode 0, only the mode-1 label set next. It is disabled and unused in
    // mode 0, which mirrors x's flags {0, 1}.
    input_desc in = int_list(104, {140, 165, 80, 200}, 0, 0, "m", &dM, "m:", {120, 165, 135, 185}, nullptr,
                             nullptr);
    in.aszTxtLabel[1] = "   m = ";
    in.abDisabledMode[0] = 1;
    in.abUnusedMode[0] = 1;
    return in;
}

// n, k, x, m: the order of the .txt lines.
const input_desc kInputs[] = {
    int_list(102, {140, 137, 80, 200}, -100, 101, "n", &dN, "n:", {120, 137, 135, 157}, "   n = ", " n = "),
    int_list(103, {25, 165, 80, 200}, 0, 0, "k", &dK, "k:", {5, 165, 20, 185}, "   k = ", " k = "),
    {
        .idCtl = 101,
        .nCtlKind = CTL_EDIT,
        .rcCtl = {25, 137, 80, 20},
        .nLimitText = 9,
        .pfnFilter = do_edit_filter,
        .szSymbol = "x",
        .pdValue = &dX,
        .adMin = {0},
        .adMax = {1000},
        .altRangeMsg = {{"The numerical value of x : 0 <= x <= 1000", "x の数値： 0 <= x <= 1000"}},
        .ltEmptyMsg = {"No numerical value in the Editbox (x)!", "エディットボックス (x) に数値がありません!"},
        .altLabel = {{"x:", "x:"}, {"x:", "x:"}},
        .rcLabel = {5, 137, 20, 157},
        .aszTxtLabel = {"   x = "},
        .nNumFormat = {NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
        .abUnusedMode = {0, 1},
        .abDisabledMode = {0, 1},
    },
    make_m_input(),
};

// The labels and .txt labels are indexed by mode: 0 is the function and 1 is the Cauchy numbers.
const result_desc kResults[] = {
    {
        .idCtl = 105,
        .rcCtl = {65, 193, 100, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"J(n,k;x):", "J(n,k;x):"}, {"N(-n,k,m):", "N(-n,k,m):"}},
        .rcLabel = {5, 193, 60, 213},
        .aszTxtLabel = {"   J(n,k;x) = ", "   N(-n,k,m) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

// The repaint rectangle covers the result's label area, so the label follows the mode.
// CLEAR_RESULT_ONLY keeps the typed inputs.
const mode_desc kModes[] = {
    {
        .idCtl = 110,
        .rcCtl = {147, 111, 16, 16},
        .ltCaption = {"N(-n,k,m)", "N(-n,k,m)"},
        .ptCaption = {167, 109},
        .pbFlag = &bCauchyMode,
        .arcRepaint = {{4, 193, 61, 213}},
        .nRepaint = 1,
        .nClear = CLEAR_RESULT_ONLY,
        .nLabelRepaint = 1,
    },
};

// aiTabInput indexes kInputs per mode: x (index 2) in the function mode, m (index 3) in the
// Cauchy-number mode. Mode 1 uses the span dialog, whose offered range do_prepare_tabulation fills
// in.
const tab_desc kTab = {
    .nDlgKind = DLG_RANGE,
    .pfnTabPrepare = do_prepare_tabulation,
    .aiTabInput = {2, 3},
    .idTabMin = 113,
    .idTabMax = 114,
    .idTabDivisions = 115,
    .aModeDialog = {{}, {.nDlgKind = DLG_SPAN, .idTabMin = 116, .idTabMax = 117}},
    .aszTabMinDefault = {"0"},
    .aszTabMaxDefault = {"10"},
    .anXlsPointFormat = {NUM_TRIMMED, NUM_INTEGER},
    .aszXlsColumns = {{" x", " J(n,k;x)"}, {" m", " N(-n,k,m)"}},
    .nBytesPerRow = 50,
    .nBytesFixed = 100,
};

}  // namespace

// A namespace-scope const object has internal linkage in C++. The extern declaration gives
// desc_SELVONTA external linkage so it can be reached from other files.
extern const calculator_desc desc_SELVONTA;
// apfnKernel, the per-mode labels and the file headings all follow the same mode order as
// BOURGET_FUNCTION = 0 and BOURGET_CAUCHY = 1.
const calculator_desc desc_SELVONTA = {
    .szProgram = "SELVONTA",
    .ltTitle = {"Bourget and Giuliani Function", "ブルジェ・ジュリアニ関数"},
    .window = {
        .szClassName = "BGT_GLN_FUNC_95",
        .szWindowName = "Bouget_Giuliani_Func_95",
        .cxWindow = 352,
        .cyBelowCaption = 246,
        .idAbout = 106,
        .idSave = 107,
        .idExit = 108,
        .idCalculation = 109,
        .idTabulation = 112,
        .arcButton = {{268, 53, 70, 20}, {268, 81, 70, 20}, {268, 109, 70, 20}, {238, 137, 100, 20},
            {238, 165, 100, 20}},
        .idInitialFocus = 101,
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_bourget_function, do_calc_bourget_cauchy},
        .abTopmostCalc = {1, 1},
        .abNoFrontAfterCalc = {1, 1},
    },
    .inProcess = {
        .pfnPaintInProcess = do_paint_in_process_esc,
        .pfnEraseInProcess = do_erase_in_process_esc,
        .rcInProcess = {219, 192, 321, 214},
        .ptEscLine = {15, 215},
    },
    .files = {
        .altHeading = {{"BOURGET AND GIULIANI FUNCTION J(n,k;x)", "ブルジェ・ジュリアニ関数 J(n,k;x)"},
            {"CAUCHY NUMBERS N(-n,k,m)", "コーシー数 N(-n,k,m)"}},
        .nTxtBytesFixed = 100,
    },
    .tabInfo = &kTab,
    .about = {.ltTitleLine = {"Bourget and Giuliani Function (V 1.00)", "ブルジェ・ジュリアニ関数 (V 1.00)"}},
};
