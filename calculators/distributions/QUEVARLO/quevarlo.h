// QUEVARLO: the normal distribution integral Nq(x) and its percentage point.
#pragma once

#include "calculator_desc.h"

// The value of the input edit (x, or Nq(x) in the percentage-point mode) and
// the percentage-point check box.
extern double dInput;
extern int bPercentMode;

// The kernels of the two modes on dInput.
void do_calc_nq_input();
void do_calc_nq_percentage_point_input();

extern const calculator_desc desc_QUEVARLO;

// The formula and the range line of the current mode.
void do_paint_formula(Canvas &dc);
