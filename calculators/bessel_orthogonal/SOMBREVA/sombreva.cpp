// SOMBREVA: Kummer's confluent hypergeometric function F(a,c;x) and, with
// "Gauss type" ticked, the Gauss function F(a,b,c;x). The program's
// description, its inputs, its Calculation and mode commands, its formula
// painter and its kernel entry. It has no Tabulation.
#include <cmath>
#include <cstring>
#include <string>

#include "calculator_desc.h"
#include "format.h"
#include "hypergeometric_kernel.h"
#include "input.h"
#include "painters.h"
#include "platform.h"
#include "shell_state.h"

namespace {

double dX, dA, dB, dC;
int bGaussMode;  // 1: 2F1(a, b; c; x)

const int kIdB = 103, kIdC = 104, kIdResult = 105;

// b is 0 in the confluent mode. The parameters go with their texts as the
// Calculation read them (inputs 1, 2 and 3): the function is that of the
// decimals typed.
void do_calc_hypergeometric_entry()
{
    do_calc_hypergeometric_typed(dX, dA, bGaussMode ? dB : 0, dC, bGaussMode, do_input_text(1),
                                 bGaussMode ? do_input_text(2) : "0", do_input_text(3));
}

// The box and the flag flip, and b is parked (its text kept, the edit
// emptied and disabled) or restored; the formula is repainted.
// The formula's place, which a toggle repaints: from the top of the raised
// "n" of x^n down to the range line.
constexpr area_rect kFormulaArea = {10, 4, 404, 52};

void do_toggle_gauss_mode()
{
    do_toggle_mode_norepaint();
    if (bGaussMode)
        do_enable_edit(kIdB);
    else
        do_disable_edit(kIdB, nullptr);
    platform().invalidate(&kFormulaArea, true);
    platform().update_window();
}

// x, a and c tested for emptiness, then read in that order; c refused at 0
// and the negative integers; b read in the Gauss mode only. x = 0 shows 1
// at once, without the busy state or the kernel.
void do_calculation_hypergeometric()
{
    static const int kAlways[] = {0, 1, 3};
    if (do_check_inputs_not_empty(kAlways, 3) != CHECK_PASS)
        return;
    for (int i : kAlways)
        if (do_read_input(i) != CHECK_PASS)
            return;
    if (dC <= 0 && std::floor(dC) == dC) {
        do_message_info("The numerical value c is not a minus integer, nor zero.",
                        "c の数値は 零、または、負の整数でないこと.");
        do_clear_edit(kIdC);
        do_edit_caret_home(kIdC);
        return;
    }
    if (bGaussMode && do_read_input(2) != CHECK_PASS)
        return;
    if (dX == 0) {
        std::snprintf(szResult, RESULT_SIZE, "1E+00");
        platform().main_controls().set_text(kIdResult, szResult);
        return;
    }
    do_calculation_run();
}

// Three pieces from x, the middle one 3 pixels higher; returns the x
// after them.
int draw_dotted(Canvas &dc, int x, int y, const char *a, const char *dots, const char *b, const font_desc &font)
{
    x += do_draw_text_font(dc, x, y, a, font, TEXT_VCENTER).cx;
    x += do_draw_text_font(dc, x, y - 3, dots, font, TEXT_VCENTER).cx;
    return x + do_draw_text_font(dc, x, y, b, font, TEXT_VCENTER).cx;
}

// A 1-pixel slash through an "=".
void do_draw_not_equal_slash(Canvas &dc, int x, int y)
{
    pen_desc old = dc.set_pen({1, crText});
    dc.move_to(x + 5, y);
    dc.line_to(x - 1, y + 7);
    dc.set_pen(old);
}

// F = sum from n = 0 of (a)_n [(b)_n] / (c)_n x^n / n!, and the range line.
void do_paint_formula(Canvas &dc)
{
    dc.fill_rect(kFormulaArea, crBack);
    const font_desc big = do_font_helv(18, 700), small = do_font_helv(14, 700);
    auto W = [&](const char *s) { return do_text_width(dc, s, big); };
    text_size lead = do_draw_text_font(dc, 15, 20, bGaussMode ? "F(a,b,c;x) =  " : "F(a,c;x) =  ", big, TEXT_VCENTER);
    const int R = 15 + lead.cx, bar = 20 + lead.cy / 2;
    do_draw_sigma(dc, R - 6, 20);
    do_draw_infinity(dc, R - 4, 14);
    do_draw_n_eq_0(dc, R - 11, 37);

    const int num = R + 18;
    int end = draw_dotted(dc, num, 9, " a (a+1)", " ... ", "(a+n-1) ", big);
    if (bGaussMode)
        end = draw_dotted(dc, end, 9, "b (b+1)", " ... ", "(b+n-1) ", big);
    const int wNum = end - num;
    int den = num + 1;
    if (bGaussMode)
        den = num + (wNum - (W(" c (c+1)") + W(" ... ") + W("(c+n-1)"))) / 2;
    draw_dotted(dc, den, 29, " c (c+1)", " ... ", "(c+n-1)", big);
    do_draw_fraction_bar(dc, num, bar, wNum);

    // The bar after "n!", whose opaque box reaches up over it.
    do_draw_text_sup(dc, end + 7, 9, "x", "n");
    do_draw_text_font(dc, end + 7, 29, "n!", big, TEXT_VCENTER);
    do_draw_fraction_bar(dc, end + 7, bar, 20);

    const char kFirst[] = "[ |x| <= 100  ;  |a|, |b|, |c| <= 10  ( c =";
    const std::string line = std::string(kFirst) + " 0, -1, -2, ... ) ]";
    const int x0 = 14 + (386 - do_text_width(dc, line.c_str(), small)) / 2;
    do_draw_text_font(dc, x0, 58, line.c_str(), small, TEXT_VCENTER);
    do_draw_not_equal_slash(dc, x0 + do_text_width(dc, kFirst, small) - 7, 62);
}

input_desc input(int id, ctl_rect rc, const char *sym, double *pd, double lim, lang_text empty,
                 lang_text range, lang_text label, area_rect rcLabel, const char *txt0, const char *txt1)
{
    return {
        .idCtl = id,
        .nCtlKind = CTL_EDIT,
        .rcCtl = rc,
        .nLimitText = 9,
        .pfnFilter = do_edit_filter_signed,
        .szSymbol = sym,
        .pdValue = pd,
        .adMin = {-lim, -lim},
        .adMax = {lim, lim},
        .altRangeMsg = {range, range},
        .ltEmptyMsg = empty,
        .altLabel = {label, label},
        .rcLabel = rcLabel,
        .aszTxtLabel = {txt0, txt1},
        .nNumFormat = {NUM_TRIMMED, NUM_TRIMMED},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    };
}

const input_desc kInputs[] = {
    input(101, {55, 85, 100, 20}, "x", &dX, 100,
          {"No numerical value in the Editbox (x:)!", "エディットボックス (x:) に数値がありません!"},
          {"The numerical value of x : -100 <= x <= 100", "x の数値： -100 <= x <= 100"}, {"x:", "x:"},
          {8, 85, 50, 105}, "   x = ", "   x = "),
    input(102, {212, 85, 100, 20}, "a", &dA, 10,
          {"No numerical value in the Editbox (a:)!", "エディットボックス (a:) に数値がありません!"},
          {"The numerical value of a : -10 <= a <= 10", "a の数値： -10 <= a <= 10"}, {"a:", "a:"},
          {165, 85, 207, 105}, "   a = ", "   a = "),
    // b: disabled and without a .txt line in the confluent mode.
    [] {
        input_desc b = input(kIdB, {55, 115, 100, 20}, "b", &dB, 10,
                             {"No numerical value in the Editbox (b:)!", "エディットボックス (b:) に数値がありません!"},
                             {"The numerical value of b : -10 <= b <= 10", "b の数値： -10 <= b <= 10"},
                             {"b:", "b:"}, {8, 115, 50, 135}, nullptr, "   b = ");
        b.abDisabledMode[0] = 1;
        return b;
    }(),
    input(kIdC, {212, 115, 100, 20}, "c", &dC, 10,
          {"No numerical value in the Editbox (c:)!", "エディットボックス (c:) に数値がありません!"},
          {"The numerical value of c : -10 <= c <= 10", "c の数値： -10 <= c <= 10"}, {"c:", "c:"},
          {165, 115, 207, 135}, "   c = ", "   c = "),
};

const mode_desc kModes[] = {
    {
        .idCtl = 110,
        .nModeKind = MODE_CHECKBOX,
        .rcCtl = {15, 177, 16, 16},
        .ltCaption = {"Gauss type", "ガウス型"},
        .ptCaption = {35, 175},
        .pbFlag = &bGaussMode,
        .arcRepaint = {kFormulaArea},
        .nRepaint = 1,
        .pfnToggle = do_toggle_gauss_mode,
        .nClear = CLEAR_RESULT_ONLY,
    },
};

const result_desc kResults[] = {
    {
        .idCtl = kIdResult,
        .rcCtl = {55, 145, 100, 20},
        .pszResult = szResult,
        .nResultSize = RESULT_SIZE,
        .altLabel = {{"F(x):", "F(x):"}, {"F(x):", "F(x):"}},
        .rcLabel = {8, 145, 50, 165},
        .aszTxtLabel = {"   F(a,c;x) = ", "   F(a,b,c;x) = "},
        .nLabelAlign = LABEL_RIGHT_VCENTER,
    },
};

}  // namespace

extern const calculator_desc desc_SOMBREVA;
const calculator_desc desc_SOMBREVA = {
    .szProgram = "SOMBREVA",
    .ltTitle = {"Confluent Hypergeometric Function", "合流型超幾何関数"},
    .window = {
        .szClassName = "HYPRGMTRC_FUNC_95",
        .szWindowName = "Hyper_Geo_Func_95",
        .cxWindow = 420,
        .cyBelowCaption = 213,
        .idAbout = 106,
        .idSave = 107,
        .idExit = 108,
        .idCalculation = 109,
        .arcButton = {{332, 85, 70, 20}, {332, 115, 70, 20}, {332, 145, 70, 20}, {302, 175, 100, 20}},
        .idInitialFocus = 101,
        .pfnPaintFormula = do_paint_formula,
    },
    .aInput = kInputs,
    .aMode = kModes,
    .aResult = kResults,
    .calc = {
        .apfnKernel = {do_calc_hypergeometric_entry, do_calc_hypergeometric_entry},
        .bNoRepaintCalc = 1,
    },
    .inProcess = {
        .pfnPaintInProcess = do_paint_in_process_plain,
        .pfnEraseInProcess = do_erase_in_process_plain,
        .rcInProcess = {211, 144, 313, 166},
    },
    .files = {
        .altHeading = {{"CONFLUENT HYPERGEOMETRIC FUNCTION F(a,c;x)", "合流型超幾何関数 F(a,c;x)"},
            {"GAUSS HYPERGEOMETRIC FUNCTION F(a,b,c;x)", "ガウス型超幾何関数 F(a,b,c;x)"}},
        .nTxtBytesFixed = 100,
        .bDialogOverwritePrompt = 1,
        .ltSavedMsg = {nullptr, "解は下記のファイルに保存されました;\n  "},
    },
    .about = {.ltTitleLine = {"Confluent Hypergeometric Function (V 1.01)", "合流型超幾何関数 (V 1.01)"}},
    .commands = {.pfnCalculation = do_calculation_hypergeometric},
};
