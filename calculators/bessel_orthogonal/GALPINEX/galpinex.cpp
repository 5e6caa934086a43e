// GALPINEX: the Hermite (Weber) function H(v;x) of real order v. The
// program's description, its inputs, its files' .txt writer, its formula
// and label painters and its kernel entry.
#include "files.h"
#include "format.h"
#include "hermite_kernel.h"
#include "painters.h"
#include "real_order_desc.h"
#include "shell_state.h"

namespace {

double dX;  // x, or the current point of a tabulation
double dV;  // the order v

void do_calc_hermite_entry() { do_calc_hermite(dV, dX); }

// Heading, v, x, result: v before x, although x is read first.
void do_write_txt(std::FILE *file)
{
    do_write_line(file, do_file_heading());
    do_write_value_line(file, "   v = ", dV, NUM_TRIMMED, nullptr);
    do_write_value_line(file, "   x = ", dX, NUM_TRIMMED, nullptr);
    do_write_text(file, "   H(v;x) = ");
    do_write_line(file, szResult);
}

// The radical over a pi: the radical's bar from a + 8 left to x, its stroke
// down from x; the pi of 1-pixel lines under the bar.
void do_draw_sqrt_pi(Canvas &dc, int a, int x, int y)
{
    do_draw_radical(dc, a, y, x, 15);
    pen_desc old = dc.set_pen({1, crText});
    auto line = [&](int x0, int y0, int x1, int y1) {
        dc.move_to(x0, y0);
        dc.line_to(x1, y1);
    };
    line(x + 7, y - 6, x + 15, y - 6);
    line(x + 6, y - 5, x + 14, y - 5);
    line(x + 8, y - 5, x + 8, y);
    line(x + 8, y, x + 5, y);
    line(x + 9, y - 5, x + 9, y);
    line(x + 11, y - 5, x + 11, y);
    line(x + 11, y, x + 15, y);
    line(x + 12, y - 5, x + 12, y);
    dc.set_pen(old);
}

// H_v(x) = 2^(v+3/2) exp(x^2/2) / sqrt(pi) times the integral from 0 to
// infinity of t^v cos(2xt - v pi/2) / exp(2t^2) dt, and the range line.
void do_paint_formula(Canvas &dc)
{
    const font_desc big = do_font_helv(18, 700), small = do_font_helv(14, 700);
    auto W = [&](const char *s) { return do_text_width(dc, s, big); };
    font_desc old = dc.set_font(big);
    const int H = dc.text_extent("H(v;x)").cy, h2 = H / 2;
    dc.set_font(old);
    const int numTop = h2 + 17 - H, bar = h2 + 20, denTop = h2 + 23;

    text_size letter = do_draw_text_font(dc, 10, 20, "H", big, TEXT_VCENTER);
    // The lowered "v" a pixel clear of the H.
    int x = 10 + letter.cx + 1;
    x += do_draw_text_font(dc, x, 13 + small.height, "v", small, TEXT_VCENTER).cx + 1;
    x += do_draw_text_font(dc, x, 20, "(x) =  ", big, TEXT_VCENTER).cx;

    // 2^(v+3/2) exp(x^2 / 2) over sqrt(pi).
    const int num1 = x;
    x += do_draw_text_font(dc, x, numTop, " 2", big, TEXT_VCENTER).cx;
    do_draw_raised_text(dc, x, numTop, "v+3/2");
    x += do_text_width(dc, "v+3/2", small);
    x += do_draw_text_font(dc, x, numTop, "exp(x", big, TEXT_VCENTER).cx;
    do_draw_sup2(dc, x, numTop + 2);
    // The text after the superscript starts past its last column (x + 6).
    x += 7;
    x += do_draw_text_font(dc, x, numTop, " / 2) ", big, TEXT_VCENTER).cx;
    do_draw_fraction_bar(dc, num1, bar, x - num1);
    const int mid1 = (num1 + x) / 2;
    do_draw_sqrt_pi(dc, mid1 + 5, mid1 - 5, h2 + 34);

    // The integral from 0 to infinity in the gap.
    const int gap = W("      ");
    do_draw_integral(dc, x + gap / 2, bar);
    // The lower limit ends a pixel left of the foot's hook (x - 3).
    do_draw_small_text(dc, x + gap / 2 - 5 - do_text_width(dc, "0", do_font_helv(10, 400)), bar + 14, "0");
    do_draw_infinity(dc, x + gap / 2 + 2, bar - 24);
    x += gap;

    // t^v cos(2 x t - v pi / 2) over exp(2 t^2), then dt.
    const int num2 = x;
    const char kT[] = "   t";
    x += do_draw_text_font(dc, x, numTop, kT, big, TEXT_VCENTER).cx;
    // The raised "v" sits in the blanks the text after it begins with: it
    // is drawn after that text, whose opaque blanks would erase it.
    const char kRest[] = "   cos(2 x t - v    / 2)";
    do_draw_text_font(dc, x, numTop, kRest, big, TEXT_VCENTER);
    do_draw_raised_text(dc, x, numTop, "v");
    do_draw_pi(dc, x + W("   cos(2 x t - v "), numTop + H / 2 - 3);
    x += W(kRest);
    do_draw_fraction_bar(dc, num2, bar, x - num2);
    const char kDen[] = "exp(2 t  )";
    const int den = (num2 + x - W(kDen)) / 2;
    do_draw_text_font(dc, den, denTop, kDen, big, TEXT_VCENTER);
    do_draw_sup2(dc, den + W("exp(2 t"), denTop + 2);
    do_draw_text_font(dc, x + 10, 20, "dt", big, TEXT_VCENTER);

    const char kRange[] = "[ 0 <= x <= 100  ;  0 <= v <= 20 ]";
    const int wr = do_text_width(dc, kRange, small);
    do_draw_text_font(dc, 5 + (315 - wr) / 2, 58, kRange, small, TEXT_VCENTER);
}

// The shell's labels of x and v, then "H", a lowered "v" and "(x):".
void do_paint_labels_hermite(Canvas &dc) { do_paint_real_order_labels(dc, "H", nullptr); }

const real_order_record kRecord = {
    .szProgram = "GALPINEX",
    .ltTitle = {"Hermite and Weber Function", "エルミート・ウェーバー関数"},
    .szClassName = "HERMITE_FUNC_95",
    .szWindowName = "Hermite_Function_95",
    .ltAboutLine = {"Hermite and Weber Function (V 1.00)", "エルミート・ウェーバー関数 (V 1.00)"},
    .ltHeading = {"HERMITE AND WEBER FUNCTION H(v;x)", "エルミート・ウェーバー関数 H(v;x)"},
    .pdX = &dX,
    .aFixed = {do_real_order_v_input(&dV, " v = ")},
    .nFixed = 1,
    .szXlsResult = " H(v;x)",
    .pfnKernel = do_calc_hermite_entry,
    .pfnPaintFormula = do_paint_formula,
    .pfnPaintLabels = do_paint_labels_hermite,
    .pfnWriteTxt = do_write_txt,
};

real_order_storage sStorage;

}  // namespace

extern const calculator_desc desc_GALPINEX;
const calculator_desc desc_GALPINEX = do_make_real_order_desc(kRecord, sStorage);
