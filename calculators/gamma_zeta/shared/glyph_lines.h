// Glyphs the gamma-zeta programs draw as pen strokes (the gamma and psi
// letters of their formulas and labels).
#ifndef CALC_GAMMA_ZETA_GLYPH_LINES_H
#define CALC_GAMMA_ZETA_GLYPH_LINES_H

#include "painters.h"

// A polyline of n points in the text colour with a pen of the given width;
// the pen before it is restored.
void do_draw_polyline(Canvas &dc, const point *pts, int n, int width);

#endif
