// XANTHEVO, the logistic distribution integral: the program's globals and its
// own routines (the shell reaches them through desc_XANTHEVO).
#pragma once

#include <cstdio>

#include "calculator_desc.h"

extern const calculator_desc desc_XANTHEVO;

namespace xanthevo {

extern double dB;        // b, edit 101
extern double dV;        // x, or L(b;x) in the percentage-point mode (edit 102)
extern int bPercentMode;  // 1: percentage point calculation (check box 108)

// The formula painter of the description.
void do_paint_formula(Canvas &dc);
// The lower limit of the formula's integral: a minus sign and the infinity
// glyph, from (x, y).
void do_draw_minus_infinity(Canvas &dc, int x, int y);

}  // namespace xanthevo
