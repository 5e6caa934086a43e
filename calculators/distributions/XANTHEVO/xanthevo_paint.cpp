// XANTHEVO's formula, L(b;x) = integral from -infinity to x of
// sech(u/(2b)) sech(u/(2b)) / (4b) du, with the range line of the current
// mode below it.
#include "painters.h"
#include "shell_state.h"
#include "xanthevo.h"

namespace xanthevo {

// A minus sign before the infinity glyph: the integral's lower limit.
void do_draw_minus_infinity(Canvas &dc, int x, int y)
{
    const pen_desc old_pen = dc.set_pen({1, crText});
    dc.move_to(x, y - 1);
    dc.line_to(x + 3, y - 1);
    dc.set_pen(old_pen);
    do_draw_infinity(dc, x + 5, y);
}

void do_paint_formula(Canvas &dc)
{
    // The range line changes with the mode: clear its place first.
    dc.fill_rect({29, 53, 240, 70}, crBack);

    const font_desc font = do_font_helv(18, 700);
    const text_size lead = do_draw_text_font(dc, 15, 20, "L(b;x) =  ", font, TEXT_VCENTER);
    const int W = lead.cx;
    const int c = lead.cy / 2;
    do_draw_text_font(dc, 15 + W, 20, "  sech(u/(2b)) sech(u/(2b)) / (4b) du", font, TEXT_VCENTER);
    do_draw_text_font(dc, 30, 54,
                      bPercentMode ? "[ 0.1 <= b <= 10  ;  0 < L(b;x) < 1 ]"
                                   : "[ 0.1 <= b <= 10  ;  |x| <= 1000 ]",
                      do_font_helv(14, 700), TEXT_VCENTER);

    do_draw_integral(dc, W + 15, c + 20);
    do_draw_minus_infinity(dc, W + 18, c + 39);
    do_draw_text_piece(dc, W + 21, c - 5, "x");
}

}  // namespace xanthevo
