// The formula line of the Fresnel integral programs.
#include "fresnel_line.h"

fresnel_line_anchors do_paint_fresnel_line(Canvas &dc, int x0, const char *lead, const char *szW,
                                           const char *tail)
{
    const font_desc font = do_font_helv(16, 700);
    // w is the gap after the lead where the integral sign and its limits go.
    const int w = do_text_width(dc, szW, font);
    const text_size first = do_draw_text_font(dc, x0, 20, lead, font, TEXT_VCENTER);
    int x = x0 + first.cx;
    // These four blanks leave the room where pi is drawn, at x0 + first.cx + 2.
    x += do_draw_text_font(dc, x, 20, "    ", font, TEXT_BOTTOM).cx;
    x += do_draw_text_font(dc, x, 20, "t", font, TEXT_VCENTER).cx;
    // xt is the right end of "t", where the program places its exponent; the single blank after it
    // keeps that room free.
    const int xt = x;
    x += do_draw_text_font(dc, x, 20, " ", font, TEXT_BOTTOM).cx;
    const text_size rest = do_draw_text_font(dc, x, 20, tail, font, TEXT_VCENTER);

    // h is the height of the lead text and h2 of the tail; the limits, the integral sign and pi
    // are placed from them.
    const int h = first.cy, h2 = rest.cy;
    do_draw_small_text(dc, x0 + w + 6, h / 2 - 5, "x");
    do_draw_small_text(dc, x0 + w + 3, h / 2 + 30, "0");
    do_draw_integral(dc, x0 + w, h / 2 + 20);
    do_draw_pi(dc, x0 + first.cx + 2, h / 2 - h2 + 34);
    return {xt, h, h2};
}
