// QUEVARLO's formula: Nq(x) = 2 (1/sqrt(2 pi)) integral from x to infinity
// of exp(-t^2/2) dt, and below it the range line of the current mode.
#include <string>

#include "painters.h"
#include "quevarlo.h"
#include "shell_state.h"

namespace {

// The formula's first piece; the glyphs are placed at measured widths of
// its beginnings.
const char kLead[] = "Nq(x) = 2    ( 1 /     ";
const char kExp[] = "      )  exp( - ";

}  // namespace

void do_paint_formula(Canvas &dc)
{
    const font_desc font = do_font_helv(16, 700);
    auto W = [&](const char *s) { return do_text_width(dc, s, font); };

    // The range line changes with the mode: clear its place first.
    dc.fill_rect({124, 48, 270, 72}, crBack);

    text_size lead = do_draw_text_font(dc, 15, 20, kLead, font, TEXT_VCENTER);
    const int c = lead.cy / 2;
    do_draw_text_font(dc, 15 + lead.cx, 20, kExp, font, TEXT_BOTTOM);
    // Each piece starts where the line measured from its start ends.
    const std::string upto_t = std::string(kLead) + kExp;
    int x = do_draw_t_squared(dc, 15 + W(upto_t.c_str()), 20, "t", "2");
    do_draw_text_font(dc, x + 3, 20, "/ 2 ) dt", font, TEXT_VCENTER);

    do_draw_text_font(dc, 125, 51, bPercentMode ? "[ 10    <= Nq(x) <= 1 ]" : "[ 0 <= x <= 100 ]",
                      font, TEXT_VCENTER);

    const int wTwo = W("Nq(x) = 2  ");
    do_draw_small_text(dc, wTwo + 18, c + 30, "x");
    do_draw_integral(dc, wTwo + 15, c + 20);
    do_draw_infinity(dc, wTwo + 22, c + 3);
    do_draw_sqrt_2pi(dc, W("Nq(x) = 2    ( 1 /       ") + 16, c + 23, W("Nq(x) = 2    ( 1 /  ") + 15);
    if (bPercentMode)
        do_draw_minus100(dc, W("[ 10") + 125, 53);
}
