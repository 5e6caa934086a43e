// The summation signs of the discrete distribution programs: the small sign
// before the result label in the tail-sum mode, and the check box's caption,
// a sign with its limits and the summand beside it.
#pragma once

#include "platform.h"

// The small sign before the result label, 10 x 10 pixels from x 12: its top
// bar at y (with a tick down at x 20), the diagonals through (17, y + 4),
// its bottom bar at y + 9 (with a tick up at x 20).
void do_draw_label_sigma(Canvas &dc, int y);

// The upper limit above the caption's sign.
enum sum_upper_limit {
    SUM_UPPER_N,         // a small "n" from (a + 5, b - 2) to (a + 8, b + 3)
    SUM_UPPER_S,         // a small "s" from (a + 3, b - 2) to (a + 8, b + 3)
    SUM_UPPER_INFINITY,  // two small loops from (a + 3, b) to (a + 9, b + 3)
};

// The lower limit below it: "i=k" (to a + 13) or "i=n" (to a + 12), from
// (a + 1, b + 20) to y b + 27.
enum sum_lower_limit {
    SUM_LOWER_I_K,
    SUM_LOWER_I_N,
};

// The check box caption at (a, b): the upper limit, the sign (10 x 12
// pixels, its bars from (a + 2, b + 6) to (a + 11, b + 17)) and the lower
// limit, in crText with 1-pixel lines; then the summand, unless null, in
// "Helv" 16/700 in the rectangle from (a + 18, b + 2) to y b + 22, its own
// width, centred vertically. The same in both languages.
void do_paint_sum_caption_at(Canvas &dc, int a, int b, sum_upper_limit upper, sum_lower_limit lower,
                             const char *summand);

// The label painter of a program with a tail-sum mode: the shell's labels,
// the small sign (top bar at sigma_y) before the result label while
// sum_mode is 1, and the check box caption at (a, b).
void do_paint_sum_mode_labels(Canvas &dc, int sum_mode, int sigma_y, int a, int b,
                              sum_upper_limit upper, sum_lower_limit lower, const char *summand);
