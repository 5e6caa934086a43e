// Pen strokes of the gamma-zeta programs' glyphs.
#include "glyph_lines.h"

#include "shell_state.h"

void do_draw_polyline(Canvas &dc, const point *pts, int n, int width)
{
    const pen_desc old = dc.set_pen({width, crText});
    dc.move_to(pts[0].x, pts[0].y);
    for (int i = 1; i < n; i++)
        dc.line_to(pts[i].x, pts[i].y);
    dc.set_pen(old);
}
