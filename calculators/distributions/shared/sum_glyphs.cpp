#include "sum_glyphs.h"

#include "painters.h"

namespace {

// Relative to (0, y): the small sign before the result label.
const glyph_segment kLabelSigma[] = {
    {12, 0, 21, 0},  // top bar and its tick
    {20, 1, 20, 2},
    {13, 0, 17, 4},  // the diagonals
    {16, 5, 12, 9},
    {12, 9, 21, 9},  // bottom bar and its tick
    {20, 8, 20, 8},
};

// Relative to (a, b): the caption's sign, 10 x 12.
const glyph_segment kCaptionSigma[] = {
    {2, 6, 11, 6},  // top bar and its tick
    {10, 7, 10, 8},
    {3, 7, 7, 11},  // the diagonals
    {6, 12, 2, 16},
    {2, 17, 11, 17},  // bottom bar and its tick
    {10, 15, 10, 16},
};

const glyph_segment kUpperN[] = {
    {5, -1, 5, 3},  // stem
    {6, -2, 7, -2},  // arch
    {8, -1, 8, 3},
};

const glyph_segment kUpperS[] = {
    {4, -2, 8, -2},
    {3, -1, 3, -1},
    {4, 0, 7, 0},
    {8, 1, 8, 2},
    {3, 3, 7, 3},
};

// Two loops 4 x 4 sharing their middle column.
const glyph_segment kUpperInfinity[] = {
    {4, 0, 5, 0}, {3, 1, 3, 2}, {4, 3, 5, 3},  // left loop
    {6, 1, 6, 2},                                // where they meet
    {7, 0, 8, 0}, {9, 1, 9, 2}, {7, 3, 8, 3},  // right loop
};

// "i=" from (a + 1, b + 20).
const glyph_segment kLowerIEquals[] = {
    {1, 20, 1, 20},  // the dot of the i
    {1, 22, 1, 27},
    {3, 23, 7, 23},  // =
    {3, 25, 7, 25},
};

// A small k: its arms no higher than the n's arch.
const glyph_segment kLowerK[] = {
    {9, 20, 9, 27},
    {10, 25, 13, 22},
    {11, 26, 12, 27},
};

const glyph_segment kLowerN[] = {
    {9, 23, 9, 27},
    {10, 22, 11, 22},
    {12, 23, 12, 27},
};

template <int N>
void draw(Canvas &dc, int x, int y, const glyph_segment (&segments)[N])
{
    do_draw_segments(dc, x, y, segments, N);
}

}  // namespace

void do_draw_label_sigma(Canvas &dc, int y) { draw(dc, 0, y, kLabelSigma); }

void do_paint_sum_caption_at(Canvas &dc, int a, int b, sum_upper_limit upper, sum_lower_limit lower,
                             const char *summand)
{
    switch (upper) {
    case SUM_UPPER_N:
        draw(dc, a, b, kUpperN);
        break;
    case SUM_UPPER_S:
        draw(dc, a, b, kUpperS);
        break;
    case SUM_UPPER_INFINITY:
        draw(dc, a, b, kUpperInfinity);
        break;
    }
    draw(dc, a, b, kCaptionSigma);
    draw(dc, a, b, kLowerIEquals);
    if (lower == SUM_LOWER_I_K)
        draw(dc, a, b, kLowerK);
    else
        draw(dc, a, b, kLowerN);
    if (summand)
        do_draw_text_in(dc, a + 18, b + 2, b + 22, summand, do_font_helv(16, 700), TEXT_VCENTER);
}

void do_paint_sum_mode_labels(Canvas &dc, int sum_mode, int sigma_y, int a, int b,
                              sum_upper_limit upper, sum_lower_limit lower, const char *summand)
{
    do_paint_labels(dc);
    if (sum_mode)
        do_draw_label_sigma(dc, sigma_y);
    do_paint_sum_caption_at(dc, a, b, upper, lower, summand);
}
