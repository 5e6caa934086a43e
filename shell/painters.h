// Painting in the main window: font descriptions, the "In Process" box and
// its Esc line, the formula glyphs and text pieces, the label painter and
// the owner-drawn integer lists.
//
// Every routine takes the canvas it paints on, creates the fonts and pens
// it needs and puts the canvas's previous ones back before it returns, so
// any painter may run at any time. Glyphs and texts are drawn in crText,
// texts opaque on crBack.
#pragma once

#include "calculator_desc.h"
#include "platform.h"

// ---------------------------------------------------------------------------
// Fonts

// "Helv" in English; "ＭＳ Ｐゴシック" with the Shift-JIS character set in
// Japanese: labels, captions, buttons, the "In Process" box.
void do_set_logfont_lang(font_desc &font, int height, int weight);
// "Helv" in both languages: formulas and edits.
void do_set_logfont_helv(font_desc &font, int height, int weight);
font_desc do_font_lang(int height, int weight);
font_desc do_font_helv(int height, int weight);
// "Helv" with a slant: italic non-zero for the italic face; character set 0.
void do_set_logfont_helv_italic(font_desc &font, int height, int weight, int italic);
font_desc do_font_helv_italic(int height, int weight);

// ---------------------------------------------------------------------------
// The "In Process" box

// The standard member: the red box at rcInProcess; the Esc line at
// ptEscLine (nEscLineHeight high) only while bTabulating is 1.
void do_paint_in_process(Canvas &dc);
void do_erase_in_process(Canvas &dc);
// The exact member: the Esc line at ptEscLine while the approximate-mode
// flag (pbApproxMode) is 0; nEscLineHeight high with its text centred
// vertically when the description sets it, else as high as its text,
// bottom-aligned.
void do_paint_in_process_exact(Canvas &dc);
void do_erase_in_process_exact(Canvas &dc);
// Never an Esc line.
void do_paint_in_process_plain(Canvas &dc);
void do_erase_in_process_plain(Canvas &dc);
// The Esc line whenever the box is drawn.
void do_paint_in_process_esc(Canvas &dc);
void do_erase_in_process_esc(Canvas &dc);

// The busy rules of a long command: paint the box directly, then bBusy := 1;
// at the end bBusy := 0, then erase the box. The description's painter pair
// (the standard one when it names none).
void do_busy_begin();
void do_busy_end();

// ---------------------------------------------------------------------------
// Text pieces. (x, y) is the top left of the text's own extent.

// Draws text in font opaque in crText on crBack, in the rectangle of its
// extent from (x, y), one line aligned by valign (TEXT_VCENTER or
// TEXT_BOTTOM); returns the extent.
text_size do_draw_text_font(Canvas &dc, int x, int y, const char *text, const font_desc &font,
                            unsigned valign);
// The same drawn transparent: it leaves the ink around it as it is (a piece
// whose box reaches over an earlier one's ink).
text_size do_draw_text_font_clear(Canvas &dc, int x, int y, const char *text, const font_desc &font,
                                  unsigned valign);
// text in font, opaque in crText on crBack, one line in the rectangle r,
// aligned by flags (TEXT_LEFT, TEXT_VCENTER, ...).
void do_draw_text_area(Canvas &dc, const area_rect &r, const char *text, const font_desc &font,
                       unsigned flags);
// The same in the rectangle from (x, top) to (x + the text's width,
// bottom), left-aligned; returns the width.
int do_draw_text_in(Canvas &dc, int x, int top, int bottom, const char *text,
                    const font_desc &font, unsigned valign);
// The font "Helv" of weight at the largest height, height or less, in which
// text is at most width pixels wide on dc (a line that must fit the window).
font_desc do_font_helv_fitting(Canvas &dc, int height, int weight, const char *text, int width);
// The client area's width: the window less its 3-pixel frame on each side.
int do_client_width();

// The extent and the width of a text in a font, measured on dc.
text_size do_text_extent(Canvas &dc, const char *text, const font_desc &font);
int do_text_width(Canvas &dc, const char *text, const font_desc &font);

void do_draw_text_piece(Canvas &dc, int x, int y, const char *text);   // "Helv" 12/400
void do_draw_small_text(Canvas &dc, int x, int y, const char *text);   // "Helv" 10/400
void do_draw_n_eq_0(Canvas &dc, int x, int y);                         // "n = 0", "Helv" 10/400
void do_draw_raised_text(Canvas &dc, int x, int y, const char *text);  // "Helv" 14/700, 4 above y
// base in "Helv" 18/700, the superscript in "Helv" 14/700 right after it, 6
// (do_draw_text_sup_low: 4) pixels higher; return the x after both.
int do_draw_text_sup(Canvas &dc, int x, int y, const char *base, const char *sup);
int do_draw_text_sup_low(Canvas &dc, int x, int y, const char *base, const char *sup);
// One blank in "Helv" 14/700; returns the x after it.
int do_draw_spacer(Canvas &dc, int x, int y);
// A binomial coefficient's "C" with its indices, the "C" a pixel after the
// left index; returns the x after it.
int do_draw_binomial_c(Canvas &dc, int x, int y, const char *left, const char *right,
                       int left_height, int left_drop);

// The formula of a number sequence, "Br(n) = a / b ...": letter in "Helv"
// 20/700 at (15, 17), the subscript "r" in "Helv" 14/700 at (15 + its
// width, 23), then text in "Helv" 14/700 at (15 + both widths + 1, 20).
void do_paint_sequence_formula(Canvas &dc, const char *letter, const char *text);

// ---------------------------------------------------------------------------
// Glyphs drawn from lines and arcs

void do_draw_integral(Canvas &dc, int x, int y);   // 8 x 41 around (x, y)
void do_draw_infinity(Canvas &dc, int x, int y);   // 11 x 5
void do_draw_minus100(Canvas &dc, int x, int y);   // superscript "-100", 14 x 6
// text in "Helv" 16/700 at (x, y) and a superscript "2"; returns x + the
// text's width + the width of ref in "Helv" 10/400.
int do_draw_t_squared(Canvas &dc, int x, int y, const char *text, const char *ref);
// "√(2π)": radical from left to right at baseline y.
void do_draw_sqrt_2pi(Canvas &dc, int right, int y, int left);
// The radical alone, its stroke depth pixels long.
void do_draw_radical(Canvas &dc, int right, int y, int left, int depth);
void do_draw_pi(Canvas &dc, int x, int y);          // 10 x 7
void do_draw_pi_small(Canvas &dc, int x, int y);    // 9 x 6
void do_draw_fraction_bar(Canvas &dc, int x, int y, int length);  // 2-pixel pen
void do_draw_sup2(Canvas &dc, int x, int y);        // 5 x 7
void do_draw_cap_gamma(Canvas &dc, int x, int y);   // 13 x 11
void do_draw_cap_gamma_tall(Canvas &dc, int x, int y);  // 13 x 13
void do_draw_sigma(Canvas &dc, int x, int y);       // 13 x 16
void do_draw_degree(Canvas &dc, int x, int y);      // 4 x 4 circle

// A glyph given as 1-pixel segments from (x0, y0) to (x1, y1), both ends
// drawn (a segment of one point is one pixel), placed at (x, y).
struct glyph_segment {
    int x0, y0, x1, y1;
};
void do_draw_segments(Canvas &dc, int x, int y, const glyph_segment *segments, int count);

// ---------------------------------------------------------------------------
// Labels and owner-drawn lists

// The label painter: the label places a mode toggle changes (nLabelRepaint
// of each mode control's repaint areas) filled with crBack first; then each
// input's and result's label of the current mode in the language font
// 12/400, placed in its rectangle as its nLabelAlign says (by default the
// rectangle filled with crBack and the text left- and bottom-aligned); then
// each mode control's caption in the language font 12/700 from ptCaption,
// 20 pixels high.
//
// No label is cut: one whose text is wider than its rectangle grows to the
// left when it is right-aligned, to the right otherwise, as far as the client
// area allows. The strips so added beside the rectangles, for the labels of
// every mode, are filled with crBack before any label is drawn.
void do_paint_labels(Canvas &dc);
// Those strips marked to repaint: a mode toggle repaints them with the
// label places, so the longer label of the mode before does not stay.
void do_invalidate_grown_labels();

// Item height of the owner-drawn lists: 14 pixels.
int do_measure_item(int idCtl);
// Draws one item of an owner-drawn integer list: its number, transparent,
// in "Helv" 12/400 two pixels in from the left.
void do_draw_item(const draw_item_request &req);
