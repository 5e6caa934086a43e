// The Bessel-family windows draw their formulas and labels as runs of text
// pieces set one after the other, each raised or lowered by a few pixels
// (the order as a subscript, "(x)" on the line), and the three programs of
// J, N, I, K and their zeros share one formula painter and one label
// painter fed with a small record of letters, places and texts.
#pragma once

#include "calculator_desc.h"
#include "platform.h"

// One piece of a run: its text (per language; a null jpn: the English text),
// the top of its rectangle and its bottom (0: the top plus the text's
// height), the alignment in that rectangle (TEXT_BOTTOM, TEXT_VCENTER, ...)
// and the gap in pixels left after it. A null text ends the run.
struct text_piece {
    lang_text text;
    int top;
    int bottom;
    unsigned align;
    int gap;
};

constexpr int MAX_PIECES = 5;

// A run starting at x.
struct text_run {
    int x;
    text_piece aPiece[MAX_PIECES];
};

// Draws the pieces from x in font, each opaque in crText on crBack in the
// rectangle of its own width, one line; returns the x after the last piece
// (and its gap).
int do_draw_text_run(Canvas &dc, int x, const text_piece *pieces, const font_desc &font);
inline int do_draw_text_run(Canvas &dc, const text_run &run, const font_desc &font)
{
    return do_draw_text_run(dc, run.x, run.aPiece, font);
}

// The face of a program of the Bessel family: its two functions (the flag
// *pbSecond picks the second), the formula and the labels painted beside
// the shell's.
struct bessel_face {
    const int *pbSecond;
    // Formula: rcLetter filled, the letter of the function in Helv 20/700,
    // then the pieces in Helv 14/700 right after it.
    area_rect rcLetter;
    text_run aLetter[2];
    text_piece aFormula[MAX_PIECES];
    // Labels: the result label of each function in the language font 12/400
    // (none: the shell's result label), the captions of the two check boxes
    // in the language font 12/700.
    text_run aResultLabel[2];
    text_run aCaption[2];
};

void do_paint_bessel_formula(Canvas &dc, const bessel_face &face);
// The shell's labels (do_paint_labels: its fills, the input labels), then
// the face's result label and captions.
void do_paint_bessel_labels(Canvas &dc, const bessel_face &face);
