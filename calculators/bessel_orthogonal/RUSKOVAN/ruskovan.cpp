// RUSKOVAN: the Laguerre (Sonine) function L(a,v;x) of real degree v and
// parameter a. The program's description, its inputs, its files' writers,
// its formula and label painters and its kernel entry.
#include <algorithm>

#include "files.h"
#include "format.h"
#include "laguerre_kernel.h"
#include "painters.h"
#include "real_order_desc.h"
#include "shell_state.h"

namespace {

double dX;  // x, or the current point of a tabulation
double dV;  // the degree v
double dA;  // the parameter a

void do_calc_laguerre_entry() { do_calc_laguerre(dV, dA, dX); }

// Heading, a, v, x, result: a first, although the edits read x, v, a.
void do_write_txt(std::FILE *file)
{
    do_write_line(file, do_file_heading());
    do_write_value_line(file, "   a = ", dA, NUM_TRIMMED, nullptr);
    do_write_value_line(file, "   v = ", dV, NUM_TRIMMED, nullptr);
    do_write_value_line(file, "   x = ", dX, NUM_TRIMMED, nullptr);
    do_write_text(file, "   L(a,v;x) = ");
    do_write_line(file, szResult);
}

// The .xls rows, after a heading block naming a before v.
void do_write_xls(std::FILE *file)
{
    if (nRowCount == 0) {
        do_write_line(file, do_file_heading());
        do_write_line(file, "");
        do_write_value_line(file, " a = ", dA, NUM_TRIMMED, nullptr);
        do_write_value_line(file, " v = ", dV, NUM_TRIMMED, nullptr);
        do_write_line(file, "");
        do_write_line(file, " x\t L(a,v;x)");
    }
    char point[NUM_TEXT_SIZE];
    do_format_number(point, sizeof point, dX, NUM_TRIMMED, nullptr);
    do_write_text(file, point);
    do_write_tab(file);
    do_write_line(file, szResult);
}

// L(a,v;x) = Gamma(a+v+1) / (Gamma(a+1) Gamma(v+1)) times the sum from
// n = 0 of (-v)(-v+1)...(-v+n-1) / ((a+1)(a+2)...(a+n)) x^n / n!, and the
// range line.
void do_paint_formula(Canvas &dc)
{
    const font_desc big = do_font_helv(18, 700), small = do_font_helv(14, 700);
    auto W = [&](const char *s) { return do_text_width(dc, s, small); };
    font_desc old = dc.set_font(big);
    const int H = dc.text_extent("L(a,v;x)").cy, h2 = H / 2;
    const int hLetter = dc.text_extent("L").cy;
    dc.set_font(small);
    const int h = dc.text_extent("    (a+1)     (v+1) ").cy;
    dc.set_font(old);
    const int numTop = h2 + 17 - h, bar = h2 + 20, denTop = h2 + 23;

    // L, a raised "a" over a lowered "v", "(x) =". The pair starts a pixel
    // after the L's width, clear of its foot; the "a", whose box reaches
    // down over the top of the "v", is drawn transparent after it.
    int x = 15 + do_draw_text_font(dc, 15, 20, "L", big, TEXT_VCENTER).cx + 1;
    const int wa = do_text_width(dc, "a", small);
    const int wv = do_draw_text_font(dc, x, 13 + small.height, "v", small, TEXT_VCENTER).cx;
    do_draw_text_font_clear(dc, x, 15 + hLetter - small.height, "a", small, TEXT_BOTTOM);
    x += std::max(wa, wv) + 1;
    const int x0 = x + do_draw_text_font(dc, x, 20, "(x) =  ", big, TEXT_VCENTER).cx;

    // The gamma fraction.
    do_draw_text_font(dc, x0, numTop, "        (a+v+1) ", small, TEXT_VCENTER);
    const char kDen[] = "    (a+1)     (v+1) ";
    do_draw_text_font(dc, x0, denTop, kDen, small, TEXT_VCENTER);
    do_draw_fraction_bar(dc, x0, bar, W(kDen) - 2);
    // The numerator's Gamma a pixel further left than the others: its serif
    // would touch the "(" after it.
    do_draw_cap_gamma(dc, x0 + W("        ") - 11, h2 - h / 2 + 12);
    do_draw_cap_gamma(dc, x0 + W("    ") - 10, denTop);
    do_draw_cap_gamma(dc, x0 + W("    (a+1)     ") - 10, denTop);

    // The sum from n = 0 to infinity.
    const int S = x0 + W("    (a+1)     (v+1)   ");
    do_draw_infinity(dc, S + 1, 14);
    do_draw_sigma(dc, S - 1, 20);
    do_draw_n_eq_0(dc, S - 6, 37);

    // The coefficient fraction, its dots 3 pixels higher.
    auto run = [&](int x, int top, const char *a, const char *dots, const char *b) {
        x += do_draw_text_font(dc, x, top, a, small, TEXT_VCENTER).cx;
        x += do_draw_text_font(dc, x, top - 3, dots, small, TEXT_VCENTER).cx;
        return x + do_draw_text_font(dc, x, top, b, small, TEXT_VCENTER).cx;
    };
    const int E = run(S + 20, numTop, " (-v) (-v+1)", " ... ", "(-v+n-1) ");
    run(S + 25, denTop, " (a+1) (a+2)", " ... ", "(a+n) ");
    do_draw_fraction_bar(dc, S + 20, bar, E - 3 - (S + 20));

    // x^n over n!.
    do_draw_text_sup_low(dc, E + 8, numTop, "x", "n");
    do_draw_text_font(dc, E + 9, denTop, "n!", small, TEXT_VCENTER);
    do_draw_fraction_bar(dc, E + 1, bar, W("n!") + 16 - 3 - 1);

    const char kRange[] = "[ 0 <= x <= 100  ;  0 <= v <= 20  ;  0 <= a <= 20 ]";
    do_draw_text_font(dc, 5 + (315 - W(kRange)) / 2, 58, kRange, small, TEXT_VCENTER);
}

// The shell's labels of x, v and a, then "L" with a raised "a" and a
// lowered "v", and "(x):".
void do_paint_labels_laguerre(Canvas &dc) { do_paint_real_order_labels(dc, "L", "a"); }

const real_order_record kRecord = {
    .szProgram = "RUSKOVAN",
    .ltTitle = {"Laguerre and Sonine Function", "ラゲール・ソニン関数"},
    .szClassName = "LAGUER_FUNC_95",
    .szWindowName = "Laguerre_Function_95",
    .ltAboutLine = {"Laguerre and Sonine Function (V 1.00)", "ラゲール・ソニン関数 (V 1.00)"},
    .ltHeading = {"LAGUERRE AND SONINE FUNCTION L(a,v;x)", "ラゲール・ソニン関数 L(a,v;x)"},
    .pdX = &dX,
    .aFixed = {
        // The .xls heading block is the program's own (a before v).
        do_real_order_v_input(&dV, nullptr),
        {
            .szSymbol = "a",
            .pdValue = &dA,
            .dMax = 20,
            .yEdit = 111,
            .ltLabel = {"a:", "a:"},
            .ltRangeMsg = {"The numerical value of a :  0 <= a <= 20", "a の数値： 0 <= a <= 20"},
            .ltEmptyMsg = {"No numerical value in the Editbox (a)!", "エディットボックス (a) に数値がありません!"},
            .szTxtLabel = "   a = ",
        },
    },
    .nFixed = 2,
    .szXlsResult = " L(a,v;x)",
    .pfnKernel = do_calc_laguerre_entry,
    .pfnPaintFormula = do_paint_formula,
    .pfnPaintLabels = do_paint_labels_laguerre,
    .pfnWriteTxt = do_write_txt,
    .pfnWriteXlsRow = do_write_xls,
};

real_order_storage sStorage;

}  // namespace

extern const calculator_desc desc_RUSKOVAN;
const calculator_desc desc_RUSKOVAN = do_make_real_order_desc(kRecord, sStorage);
