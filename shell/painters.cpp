/*
 * Builds font descriptions and paints the main window's text pieces, formula glyphs, "In Process"
 * box and labels on a caller's Canvas. Two scope guards, text_state and glyph_pen, swap in a font
 * with text colours or a pen and put the canvas's previous ones back when the scope ends, so each
 * painter leaves the canvas as it found it. The box is painted and erased by one routine, erasing
 * by drawing the same shapes in crBack, and do_busy_begin / do_busy_end bracket a long command
 * with the bBusy flag. Label painting first clears the strips that wider labels of any mode grow
 * into, then draws the current mode's labels; do_invalidate_grown_labels computes the same strips
 * to mark them for repainting.
 */
#include "painters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "exact.h"
#include "input.h"
#include "shell_state.h"
#include "window.h"

// ---------------------------------------------------------------------------
// Fonts

void do_set_logfont_lang(font_desc &font, int height, int weight)
{
    // Zeroing first leaves every field not set below, italic among them, at 0;
    // do_set_logfont_helv_italic relies on that before it sets only the slant.
    std::memset(&font, 0, sizeof font);
    // "%s" with the buffer's size copies at most sizeof face - 1 bytes and ends the face with a
    // NUL; bJpn picks the face and, on the next line, the character set.
    std::snprintf(font.face, sizeof font.face, "%s", bJpn ? "ＭＳ Ｐゴシック" : "Helv");
    font.charset = bJpn ? CHARSET_SHIFTJIS : CHARSET_DEFAULT;
    font.height = height;
    font.weight = weight;
}

void do_set_logfont_helv(font_desc &font, int height, int weight)
{
    std::memset(&font, 0, sizeof font);
    std::snprintf(font.face, sizeof font.face, "%s", "Helv");
    font.charset = CHARSET_DEFAULT;
    font.height = height;
    font.weight = weight;
}

void do_set_logfont_helv_italic(font_desc &font, int height, int weight, int italic)
{
    // All other fields come from the plain "Helv" setter; only italic is overridden afterwards.
    do_set_logfont_helv(font, height, weight);
    font.italic = italic;
}

font_desc do_font_helv_italic(int height, int weight)
{
    // f starts uninitialised; the setter's memset fills every byte before any field is read.
    font_desc f;
    do_set_logfont_helv_italic(f, height, weight, 1);
    return f;
}

font_desc do_font_lang(int height, int weight)
{
    font_desc f;
    do_set_logfont_lang(f, height, weight);
    return f;
}

font_desc do_font_helv(int height, int weight)
{
    font_desc f;
    do_set_logfont_helv(f, height, weight);
    return f;
}

namespace {

// Selects a font and text colours for one drawing and puts the canvas's
// previous ones back when it goes out of scope.
class text_state {
public:
    // Each set_* call returns the canvas's previous value, which is kept for the destructor; the
    // calls run in the members' declaration order: font, text colour, back colour, back mode.
    text_state(Canvas &dc, const font_desc &font, color fg, color bg, int mode)
        : dc_(dc), font_(dc.set_font(font)), fg_(dc.set_text_color(fg)), bg_(dc.set_back_color(bg)),
          mode_(dc.set_back_mode(mode))
    {
    }
    // Puts back all four saved settings, so nested guards unwind to the state before the outermost
    // one.
    ~text_state()
    {
        dc_.set_font(font_);
        dc_.set_back_mode(mode_);
        dc_.set_text_color(fg_);
        dc_.set_back_color(bg_);
    }
    // Not copyable: a copy would restore the same saved settings a second time, later than
    // intended.
    text_state(const text_state &) = delete;
    text_state &operator=(const text_state &) = delete;

private:
    Canvas &dc_;
    font_desc font_;
    color fg_, bg_;
    int mode_;
};

// Selects a solid pen in crText for one glyph.
class glyph_pen {
public:
    // The pen has the given width in crText; the previous pen is kept and selected again on
    // destruction.
    glyph_pen(Canvas &dc, int width) : dc_(dc), old_(dc.set_pen({width, crText})) {}
    ~glyph_pen() { dc_.set_pen(old_); }
    glyph_pen(const glyph_pen &) = delete;
    glyph_pen &operator=(const glyph_pen &) = delete;

private:
    Canvas &dc_;
    pen_desc old_;
};

// A line from (x0, y0) to (x1, y1), both ends drawn.
void seg(Canvas &dc, int x0, int y0, int x1, int y1)
{
    dc.move_to(x0, y0);
    int dx = x1 > x0 ? 1 : x1 < x0 ? -1 : 0;
    int dy = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
    // Extend by one pixel along the major direction so the end is drawn.
    int ax = x1 - x0 < 0 ? x0 - x1 : x1 - x0, ay = y1 - y0 < 0 ? y0 - y1 : y1 - y0;
    if (ax == 0 && ay == 0)
        dc.line_to(x1 + 1, y1);  // a single pixel: a line to itself draws nothing
    else if (ax >= ay)
        dc.line_to(x1 + dx, y1 + (ax == ay ? dy : 0));
    else
        dc.line_to(x1, y1 + dy);
}

// A closed ellipse outline without fill.
void ring(Canvas &dc, const area_rect &box)
{
    // Start and end are both the right midpoint, so the arc runs all the way round the box.
    point p{box.right, (box.top + box.bottom) / 2};
    dc.arc(box, p, p);
}

}  // namespace

// ---------------------------------------------------------------------------
// The "In Process" box

namespace {

// Which condition shows the Esc line under the box; each painter/eraser pair below fixes one rule.
enum esc_rule { ESC_WHILE_TABULATING, ESC_WHILE_EXACT, ESC_NEVER, ESC_ALWAYS };

const char *const szInProcessEng = "In Process";
const char *const szInProcessJpn = "現在処理中";
const char *const szEscLineEng = "Press Esc key to STOP.";
const char *const szEscLineJpn = "Esc キーで中止.";

bool esc_line_shown(esc_rule rule)
{
    switch (rule) {
    case ESC_WHILE_TABULATING:
        return bTabulating == 1;
    case ESC_WHILE_EXACT:
        // False when there is no description or no flag pointer; true only while the pointed-to
        // flag is 0.
        return g_desc && g_desc->inProcess.pbApproxMode && *g_desc->inProcess.pbApproxMode == 0;
    case ESC_NEVER:
        return false;
    case ESC_ALWAYS:
        return true;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// Paints the box and its Esc line, or (erase) paints them over in crBack.
void do_in_process(Canvas &dc, bool erase, esc_rule rule)
{
    // Without a description there is no rectangle to paint, so nothing is drawn.
    if (!g_desc)
        return;
    const area_rect rc = do_place(g_desc->inProcess.rcInProcess);
    color red = rgb(255, 0, 0), white = rgb(255, 255, 255);
    // When erasing, the fill and (below) the text colour are both crBack, so the same drawing
    // paints the box out.
    color fill = erase ? crBack : red;

    // The box: a red fill clipped to a rounded rectangle one pixel inside.
    dc.set_clip_round_rect({rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1}, 10, 10);
    // The brush is swapped only for this one rectangle and restored at once.
    brush_desc old_brush = dc.set_brush({1, fill});
    dc.rectangle(rc);
    dc.set_brush(old_brush);
    {
        // Scoped so the font and colours go back before the clip is cleared and before the Esc
        // line selects its own.
        text_state ts(dc, do_font_lang(12, 400), erase ? crBack : white, fill, BK_OPAQUE);
        dc.draw_text(do_lang(szInProcessEng, szInProcessJpn), rc,
                     TEXT_SINGLELINE | TEXT_CENTER | TEXT_VCENTER);
    }
    // Cleared before the Esc line, which lies outside the box and would otherwise be clipped away.
    dc.clear_clip();

    if (!esc_line_shown(rule))
        return;
    // Only x goes through do_place_x; y is used as the description gives it.
    const point pt = {do_place_x(g_desc->inProcess.ptEscLine.x), g_desc->inProcess.ptEscLine.y};
    const char *line = do_lang(szEscLineEng, szEscLineJpn);
    // The background is crBack for painting and erasing alike; only the text colour switches to
    // crBack to erase.
    text_state ts(dc, do_font_lang(14, 700), erase ? crBack : red, crBack, BK_OPAQUE);
    text_size ext = dc.text_extent(line);
    // Only the exact rule with no positive line height uses a text-high rectangle with the text
    // bottom-aligned.
    if (rule == ESC_WHILE_EXACT && g_desc->inProcess.nEscLineHeight <= 0) {
        // The exact member without a line height: as high as its text.
        dc.draw_text(line, {pt.x, pt.y, pt.x + ext.cx, pt.y + ext.cy},
                     TEXT_SINGLELINE | TEXT_LEFT | TEXT_BOTTOM);
    } else {
        // Every other case is vertically centred in nEscLineHeight pixels, or 24 when that is not
        // positive.
        int h = g_desc->inProcess.nEscLineHeight > 0 ? g_desc->inProcess.nEscLineHeight : 24;
        dc.draw_text(line, {pt.x, pt.y, pt.x + ext.cx, pt.y + h},
                     TEXT_SINGLELINE | TEXT_LEFT | TEXT_VCENTER);
    }
}

}  // namespace

// Painter and eraser of each pair share the rule, so the erase covers exactly what the paint drew.
void do_paint_in_process(Canvas &dc) { do_in_process(dc, false, ESC_WHILE_TABULATING); }
void do_erase_in_process(Canvas &dc) { do_in_process(dc, true, ESC_WHILE_TABULATING); }
void do_paint_in_process_exact(Canvas &dc) { do_in_process(dc, false, ESC_WHILE_EXACT); }
void do_erase_in_process_exact(Canvas &dc) { do_in_process(dc, true, ESC_WHILE_EXACT); }
void do_paint_in_process_plain(Canvas &dc) { do_in_process(dc, false, ESC_NEVER); }
void do_erase_in_process_plain(Canvas &dc) { do_in_process(dc, true, ESC_NEVER); }
void do_paint_in_process_esc(Canvas &dc) { do_in_process(dc, false, ESC_ALWAYS); }
void do_erase_in_process_esc(Canvas &dc) { do_in_process(dc, true, ESC_ALWAYS); }

// The description's painter is used when it names one, otherwise the standard one; the window
// canvas is held only for that call, and bBusy is set after the box is visible.
void do_busy_begin()
{
    Platform &p = platform();
    Canvas &dc = p.window_canvas();
    (g_desc && g_desc->inProcess.pfnPaintInProcess ? g_desc->inProcess.pfnPaintInProcess : do_paint_in_process)(dc);
    p.release_window_canvas(dc);
    bBusy = 1;
}

void do_busy_end()
{
    // The reverse order of do_busy_begin: bBusy is cleared first, then the box is erased with the
    // description's eraser or the standard one.
    bBusy = 0;
    Platform &p = platform();
    Canvas &dc = p.window_canvas();
    (g_desc && g_desc->inProcess.pfnEraseInProcess ? g_desc->inProcess.pfnEraseInProcess : do_erase_in_process)(dc);
    p.release_window_canvas(dc);
}

// ---------------------------------------------------------------------------
// Text pieces

namespace {
// The extent is measured after text_state has selected font, so the drawing rectangle is exactly
// the text's size at (x, y); the extent is returned so callers can advance x.
text_size text_at(Canvas &dc, int x, int y, const char *text, const font_desc &font, unsigned valign, int mode)
{
    text_state ts(dc, font, crText, crBack, mode);
    text_size ext = dc.text_extent(text);
    dc.draw_text(text, {x, y, x + ext.cx, y + ext.cy}, TEXT_SINGLELINE | TEXT_LEFT | valign);
    return ext;
}
}  // namespace

text_size do_draw_text_font(Canvas &dc, int x, int y, const char *text, const font_desc &font,
                            unsigned valign)
{
    return text_at(dc, x, y, text, font, valign, BK_OPAQUE);
}

text_size do_draw_text_font_clear(Canvas &dc, int x, int y, const char *text, const font_desc &font,
                                  unsigned valign)
{
    return text_at(dc, x, y, text, font, valign, BK_TRANSPARENT);
}

void do_draw_text_area(Canvas &dc, const area_rect &r, const char *text, const font_desc &font,
                       unsigned flags)
{
    // TEXT_SINGLELINE is always added to the caller's flags.
    text_state ts(dc, font, crText, crBack, BK_OPAQUE);
    dc.draw_text(text, r, TEXT_SINGLELINE | flags);
}

int do_draw_text_in(Canvas &dc, int x, int top, int bottom, const char *text,
                    const font_desc &font, unsigned valign)
{
    // The width is measured in font first, so the rectangle passed on is exactly as wide as the
    // text.
    const int width = do_text_width(dc, text, font);
    do_draw_text_area(dc, {x, top, x + width, bottom}, text, font, TEXT_LEFT | valign);
    return width;
}

text_size do_text_extent(Canvas &dc, const char *text, const font_desc &font)
{
    // Only the font is swapped for the measurement; colours and back mode are not touched.
    font_desc old = dc.set_font(font);
    text_size size = dc.text_extent(text);
    dc.set_font(old);
    return size;
}

int do_text_width(Canvas &dc, const char *text, const font_desc &font) { return do_text_extent(dc, text, font).cx; }

// Shrinks one pixel of height at a time while text is too wide, stopping at 6; a text still too
// wide at 6 gets the 6-high font, and a starting height of 6 or less is returned unchanged.
font_desc do_font_helv_fitting(Canvas &dc, int height, int weight, const char *text, int width)
{
    font_desc font = do_font_helv(height, weight);
    while (font.height > 6 && do_text_width(dc, text, font) > width)
        font = do_font_helv(font.height - 1, weight);
    return font;
}

int do_client_width() { return cxWin - 6; }

void do_draw_text_piece(Canvas &dc, int x, int y, const char *text)
{
    do_draw_text_font(dc, x, y, text, do_font_helv(12, 400), TEXT_VCENTER);
}

void do_draw_small_text(Canvas &dc, int x, int y, const char *text)
{
    do_draw_text_font(dc, x, y, text, do_font_helv(10, 400), TEXT_VCENTER);
}

void do_draw_n_eq_0(Canvas &dc, int x, int y) { do_draw_small_text(dc, x, y, "n = 0"); }

void do_draw_raised_text(Canvas &dc, int x, int y, const char *text)
{
    // Bottom-aligned in a rectangle that starts 4 pixels above y.
    do_draw_text_font(dc, x, y - 4, text, do_font_helv(14, 700), TEXT_BOTTOM);
}

namespace {
int text_with_sup(Canvas &dc, int x, int y, const char *base, const char *sup, int raise)
{
    // The superscript starts right after the base's extent and raise pixels higher; e.g. x 20 with
    // a base 10 wide puts it at 30, and a superscript 7 wide returns 37.
    text_size b = do_draw_text_font(dc, x, y, base, do_font_helv(18, 700), TEXT_VCENTER);
    text_size s = do_draw_text_font(dc, x + b.cx, y - raise, sup, do_font_helv(14, 700), TEXT_VCENTER);
    return x + b.cx + s.cx;
}
}  // namespace

int do_draw_text_sup(Canvas &dc, int x, int y, const char *base, const char *sup)
{
    return text_with_sup(dc, x, y, base, sup, 6);
}

int do_draw_text_sup_low(Canvas &dc, int x, int y, const char *base, const char *sup)
{
    return text_with_sup(dc, x, y, base, sup, 4);
}

int do_draw_spacer(Canvas &dc, int x, int y)
{
    // Returns x advanced by the width of one blank in that font.
    return x + do_draw_text_font(dc, x, y, " ", do_font_helv(14, 700), TEXT_VCENTER).cx;
}

int do_draw_binomial_c(Canvas &dc, int x, int y, const char *left, const char *right,
                       int left_height, int left_drop)
{
    // The left index is bottom-aligned in a rectangle starting left_drop + 4 below y, in its own
    // height.
    text_size l = do_draw_text_font(dc, x, y + left_drop + 4, left, do_font_helv(left_height, 700),
                                    TEXT_BOTTOM);
    // The "C" a pixel clear of the left index.
    text_size c = do_draw_text_font(dc, x + l.cx + 1, y, "C", do_font_helv(18, 700), TEXT_VCENTER);
    font_desc rf = do_font_helv(16, 700);
    text_state ts(dc, rf, crText, crBack, BK_OPAQUE);
    // Measured after ts has selected the 16/700 font, so the rectangle is exactly the right
    // index's size, starting 4 pixels below y.
    text_size r = dc.text_extent(right);
    int rx = x + l.cx + 1 + c.cx;
    dc.draw_text(right, {rx, y + 4, rx + r.cx, y + 4 + r.cy},
                 TEXT_SINGLELINE | TEXT_RIGHT | TEXT_BOTTOM);
    // The x just past the right index, for the next piece.
    return rx + r.cx;
}

void do_paint_sequence_formula(Canvas &dc, const char *letter, const char *text)
{
    const font_desc big = do_font_helv(20, 700), small = do_font_helv(14, 700);
    // Both widths are measured before drawing so the "r" and the text can be placed from the left
    // edge at 15.
    const int wl = do_text_width(dc, letter, big), wr = do_text_width(dc, "r", small);
    do_draw_text_font(dc, 15, 17, letter, big, TEXT_VCENTER);
    do_draw_text_font(dc, 15 + wl, 23, "r", small, TEXT_VCENTER);
    // The text a pixel clear of the lowered "r".
    do_draw_text_font(dc, 15 + wl + wr + 1, 20, text, small, TEXT_VCENTER);
}

// ---------------------------------------------------------------------------
// Glyphs

void do_draw_integral(Canvas &dc, int x, int y)
{
    // All strokes are 1-pixel segments in crText; the pen guard restores the previous pen when the
    // function returns.
    glyph_pen pen(dc, 1);
    seg(dc, x, y - 18, x, y + 18);          // the stem, two columns offset by one
    seg(dc, x + 1, y - 19, x + 1, y + 17);
    seg(dc, x + 2, y - 20, x + 4, y - 20);  // head hook
    seg(dc, x + 4, y - 19, x + 4, y - 17);
    seg(dc, x - 3, y + 20, x - 1, y + 20);  // foot hook
    seg(dc, x - 3, y + 17, x - 3, y + 19);
}

void do_draw_infinity(Canvas &dc, int x, int y)
{
    glyph_pen pen(dc, 1);
    // The two rings share the column x + 5 to x + 6, joining the loops.
    ring(dc, {x, y - 3, x + 6, y + 2});
    ring(dc, {x + 5, y - 3, x + 11, y + 2});
}

void do_draw_minus100(Canvas &dc, int x, int y)
{
    glyph_pen pen(dc, 1);
    seg(dc, x, y, x + 2, y);
    // The bar, then a vertical stroke and two narrow rings, each a 5-pixel-tall figure.
    seg(dc, x + 4, y - 2, x + 4, y + 3);
    ring(dc, {x + 6, y - 2, x + 9, y + 3});
    ring(dc, {x + 10, y - 2, x + 13, y + 3});
}

void do_draw_sup2(Canvas &dc, int x, int y)
{
    glyph_pen pen(dc, 1);
    // The one-point segments below each draw a single pixel through seg's special case, like this
    // set_pixel.
    dc.set_pixel(x + 2, y, crText);
    seg(dc, x + 3, y - 1, x + 5, y - 1);
    seg(dc, x + 6, y, x + 6, y + 1);
    seg(dc, x + 5, y + 2, x + 5, y + 2);
    seg(dc, x + 4, y + 3, x + 4, y + 3);
    seg(dc, x + 3, y + 4, x + 3, y + 4);
    seg(dc, x + 2, y + 5, x + 6, y + 5);
}

int do_draw_t_squared(Canvas &dc, int x, int y, const char *text, const char *ref)
{
    text_size t = do_draw_text_font(dc, x, y, text, do_font_helv(16, 700), TEXT_VCENTER);
    // The "2" glyph goes right after the text's extent, one pixel lower than y.
    do_draw_sup2(dc, x + t.cx, y + 1);
    // The returned x is advanced by ref's width in "Helv" 10/400, not by the drawn glyph's width.
    return x + t.cx + do_text_width(dc, ref, do_font_helv(10, 400));
}

void do_draw_radical(Canvas &dc, int right, int y, int left, int depth)
{
    // Drawn with move_to/line_to directly, so unlike seg no end pixel is added.
    glyph_pen pen(dc, 2);
    // The bar runs from right + 8 back to left at y - 11; the stroke then starts at left + 2 and
    // goes down depth pixels.
    dc.move_to(right + 8, y - 11);
    dc.line_to(left, y - 11);
    dc.move_to(left + 2, y - 11);
    // With depth 15 (do_draw_sqrt_2pi) the stroke ends at y + 4, then the hook goes up to y + 1
    // and back down to y + 3.
    dc.line_to(left - 3, y + depth - 11);
    dc.line_to(left - 4, y + depth - 14);
    dc.line_to(left - 5, y + depth - 12);
}

void do_draw_pi(Canvas &dc, int x, int y)
{
    glyph_pen pen(dc, 1);
    seg(dc, x, y, x + 9, y);
    seg(dc, x, y + 1, x + 9, y + 1);
    seg(dc, x + 2, y + 2, x + 2, y + 6);  // left leg, doubled, with a foot
    seg(dc, x + 3, y + 2, x + 3, y + 5);
    seg(dc, x + 1, y + 6, x + 1, y + 6);
    seg(dc, x + 6, y + 2, x + 6, y + 5);  // right leg, doubled, with a foot
    seg(dc, x + 7, y + 2, x + 7, y + 6);
    seg(dc, x + 8, y + 6, x + 8, y + 6);
}

void do_draw_pi_small(Canvas &dc, int x, int y)
{
    glyph_pen pen(dc, 1);
    seg(dc, x, y, x + 8, y);
    seg(dc, x + 2, y + 1, x + 2, y + 5);
    seg(dc, x + 1, y + 5, x + 1, y + 5);
    seg(dc, x + 6, y + 1, x + 6, y + 5);
    seg(dc, x + 7, y + 5, x + 7, y + 5);
}

void do_draw_sqrt_2pi(Canvas &dc, int right, int y, int left)
{
    // The "2" sits at left + 6, inside the radical; π follows one pixel clear of its extent at y -
    // 6.
    text_size two = do_draw_text_font(dc, left + 6, y - 9, "2", do_font_helv(12, 700), TEXT_VCENTER);
    do_draw_radical(dc, right, y, left, 15);
    do_draw_pi(dc, left + 6 + two.cx + 1, y - 6);
}

void do_draw_fraction_bar(Canvas &dc, int x, int y, int length)
{
    glyph_pen pen(dc, 2);
    dc.move_to(x, y);
    dc.line_to(x + length, y);
}

namespace {
// foot is the row of the foot line below y; the slanted stem ends one row above it, so 10 and 12
// give the short and the tall glyph.
void cap_gamma(Canvas &dc, int x, int y, int foot)
{
    glyph_pen pen(dc, 1);
    seg(dc, x, y, x + 9, y);  // double top bar
    seg(dc, x, y + 1, x + 9, y + 1);
    seg(dc, x + 9, y + 2, x + 9, y + 3);  // serif
    seg(dc, x + 3, y + 2, x + 1, y + foot - 1);  // slanted double stem
    seg(dc, x + 4, y + 2, x + 2, y + foot - 1);
    seg(dc, x - 3, y + foot, x + 4, y + foot);  // foot
}
}  // namespace

void do_draw_cap_gamma(Canvas &dc, int x, int y) { cap_gamma(dc, x, y, 10); }

void do_draw_cap_gamma_tall(Canvas &dc, int x, int y) { cap_gamma(dc, x, y, 12); }

void do_draw_sigma(Canvas &dc, int x, int y)
{
    glyph_pen pen(dc, 1);
    seg(dc, x, y, x + 12, y);  // double top bar with its end tick
    seg(dc, x, y + 1, x + 12, y + 1);
    seg(dc, x + 12, y + 2, x + 12, y + 3);
    // The two diagonals meet at the middle point, (x + 8, y + 8) and (x + 7, y + 9).
    seg(dc, x + 1, y + 2, x + 8, y + 8);  // zigzag through (x + 8, y + 8)
    seg(dc, x + 7, y + 9, x + 1, y + 13);
    seg(dc, x, y + 14, x + 12, y + 14);  // double bottom bar with its end tick
    seg(dc, x, y + 15, x + 12, y + 15);
    seg(dc, x + 12, y + 12, x + 12, y + 13);
}

void do_draw_degree(Canvas &dc, int x, int y)
{
    glyph_pen pen(dc, 1);
    ring(dc, {x, y - 2, x + 4, y + 2});
}

// Each segment's ends are offsets from (x, y); segments must hold count entries, and a count of 0
// or less draws nothing.
void do_draw_segments(Canvas &dc, int x, int y, const glyph_segment *segments, int count)
{
    glyph_pen pen(dc, 1);
    for (int i = 0; i < count; i++) {
        const glyph_segment &s = segments[i];
        seg(dc, x + s.x0, y + s.y0, x + s.x1, y + s.y1);
    }
}

// ---------------------------------------------------------------------------
// Labels

namespace {
area_rect label_place(const area_rect &rc, const area_rect *per_mode, int mode)
{
    // An all-zero rectangle for the mode means "use rc"; per_mode must have an entry for mode.
    const area_rect &m = per_mode[mode];
    if (m.left || m.top || m.right || m.bottom)
        return do_place(m);
    return do_place(rc);
}

int client_width() { return do_client_width(); }

// Where a label's text is painted: its rectangle, grown away from the side
// the text is aligned to where the text is wider (to the left for a
// right-aligned label, to the right for a left-aligned one), no farther than
// the client area, so that no label is cut.
area_rect label_rect(Canvas &dc, area_rect rc, const char *text, label_align align)
{
    // No text: the rectangle stays as given.
    if (!text)
        return rc;
    // Measured in the canvas's current font, so callers select the label font first.
    const int need = dc.text_extent(text).cx;
    if (need <= rc.right - rc.left)
        return rc;
    // Example: a right-aligned label at 100..150 needing 80 pixels gets left max(0, 150 - 80) =
    // 70; any other alignment grows right, capped at the client width.
    if (align == LABEL_RIGHT_VCENTER)
        rc.left = std::max(0, rc.right - need);
    else
        rc.right = std::min(client_width(), rc.left + need);
    return rc;
}

void label(Canvas &dc, const area_rect &rc, const char *text, label_align align)
{
    // Both left-bottom alignments use these flags; only the filled one also clears its rectangle.
    unsigned flags = TEXT_LEFT | TEXT_BOTTOM;
    switch (align) {
    case LABEL_FILLED_LEFT_BOTTOM:
        dc.fill_rect(rc, crBack);
        break;
    case LABEL_LEFT_BOTTOM:
        break;
    case LABEL_LEFT_VCENTER:
        flags = TEXT_LEFT | TEXT_VCENTER;
        break;
    case LABEL_RIGHT_VCENTER:
        flags = TEXT_RIGHT | TEXT_VCENTER;
        break;
    }
    // A null text draws nothing, though a filled label's rectangle has already been cleared.
    if (text)
        dc.draw_text(text, label_rect(dc, rc, text, align), TEXT_SINGLELINE | flags);
}

// The font of the input and result labels: 12/400 unless the program sets it.
font_desc label_font(const calculator_desc &d)
{
    // A zero height or weight in the description means the default 12 or 400.
    const int height = d.window.nLabelFontHeight ? d.window.nLabelFontHeight : 12;
    const int weight = d.window.nLabelFontWeight ? d.window.nLabelFontWeight : 400;
    return do_font_lang(height, weight);
}

// The labels of the inputs and of the results.
template <class Item>
void each_label(const calculator_desc &d, Item &&item)
{
    // Inputs first, then results; each passes its rectangle, per-mode rectangles, per-mode texts
    // and alignment.
    for (const input_desc &in : d.aInput)
        item(in.rcLabel, in.arcLabelMode, in.altLabel, in.nLabelAlign);
    for (const result_desc &r : d.aResult)
        item(r.rcLabel, r.arcLabelMode, r.altLabel, r.nLabelAlign);
}

// The parts outside their rectangles where the labels of any mode grow, in
// the current language; the label font is selected on dc.
template <class Strip>
void each_grown_strip(Canvas &dc, const calculator_desc &d, Strip &&strip)
{
    each_label(d, [&dc, &strip](const area_rect &rc, const area_rect *per_mode, const lang_text *texts,
                                label_align align) {
        // Every mode is visited, not only the current one, so strips left by any mode's longer
        // text are covered.
        for (int m = 0; m < MAX_MODES; ++m) {
            const area_rect &place = label_place(rc, per_mode, m);
            const area_rect grown = label_rect(dc, place, do_lang(texts[m]), align);
            // Only the part outside place, with place's vertical extent, is reported as a strip.
            if (grown.left < place.left)
                strip(area_rect{grown.left, place.top, place.left, place.bottom});
            if (grown.right > place.right)
                strip(area_rect{place.right, place.top, grown.right, place.bottom});
        }
    });
}
}  // namespace

void do_paint_labels(Canvas &dc)
{
    if (!g_desc)
        return;
    const calculator_desc &d = *g_desc;
    // One mode index selects the place and the text of every label.
    int mode = do_mode_index();
    for (int i = 0; i < std::ssize(d.aMode); ++i)
        for (int k = 0; k < d.aMode[i].nLabelRepaint && k < MAX_REPAINT; ++k)
            dc.fill_rect(do_place(d.aMode[i].arcRepaint[k]), crBack);
    {
        // Scoped so the label font is replaced by the caption font only after all labels are
        // drawn.
        text_state ts(dc, label_font(d), crText, crBack, BK_OPAQUE);
        // A toggle repaints the labels' rectangles, and these strips beside
        // them (do_invalidate_grown_labels): the longer text of the mode
        // before would stay there.
        each_grown_strip(dc, d, [&dc](const area_rect &r) { dc.fill_rect(r, crBack); });
        each_label(d, [&dc, mode](const area_rect &rc, const area_rect *per_mode, const lang_text *texts,
                                  label_align align) {
            label(dc, label_place(rc, per_mode, mode), do_lang(texts[mode]), align);
        });
    }
    text_state ts(dc, do_font_lang(12, 700), crText, crBack, BK_OPAQUE);
    for (int i = 0; i < std::ssize(d.aMode); ++i) {
        const mode_desc &m = d.aMode[i];
        // A measured caption is painted by its own routine and skips the text path below.
        if (m.bMeasuredCaption) {
            do_paint_measured_caption(dc, m);
            continue;
        }
        const char *caption = do_lang(m.ltCaption);
        // A mode without a caption in the current language is skipped.
        if (!caption)
            continue;
        text_size ext = dc.text_extent(caption);
        // The caption's rectangle is its text width by 20 pixels.
        dc.draw_text(caption, {m.ptCaption.x, m.ptCaption.y, m.ptCaption.x + ext.cx, m.ptCaption.y + 20},
                     TEXT_SINGLELINE | TEXT_LEFT | TEXT_VCENTER);
    }
}

void do_invalidate_grown_labels()
{
    if (!g_desc)
        return;
    Platform &p = platform();
    Canvas &dc = p.window_canvas();
    {
        text_state ts(dc, label_font(*g_desc), crText, crBack, BK_OPAQUE);
        // Same strips as do_paint_labels, measured in the same label font, so the invalidated area
        // matches what the painter clears.
        each_grown_strip(dc, *g_desc, [&p](const area_rect &r) { p.invalidate(&r, true); });
    }
    // Released only after the inner text_state has restored the canvas.
    p.release_window_canvas(dc);
}

// ---------------------------------------------------------------------------
// Owner-drawn integer lists

int do_measure_item(int idCtl)
{
    (void)idCtl;
    // One fixed height for every list; idCtl is unused.
    return 14;
}

void do_draw_item(const draw_item_request &req)
{
    // Only whole-item and selection draws are handled, and only with a canvas and a description.
    if (!(req.action & (ITEM_DRAW_ENTIRE | ITEM_SELECT)) || !req.dc || !g_desc)
        return;
    bool ours = false;
    // The request is handled only if some input is an integer combo whose control id matches.
    for (int i = 0; i < std::ssize(g_desc->aInput); ++i)
        if (g_desc->aInput[i].nCtlKind == CTL_INT_COMBO && g_desc->aInput[i].idCtl == req.id)
            ours = true;
    // A negative item index, as for an empty list, draws nothing.
    if (!ours || req.item < 0)
        return;
    // Zero-filled and sized 64; combo_item_text receives that size for the item's text.
    char text[64] = {0};
    platform().main_controls().combo_item_text(req.id, req.item, text, sizeof text);
    // Inset 2 pixels on the left and right of the item's rectangle.
    area_rect rc{req.rc.left + 2, req.rc.top, req.rc.right - 2, req.rc.bottom};
    // Transparent: the field's own colour stays around the digits (grey
    // while the list is disabled).
    font_desc old = req.dc->set_font(do_font_helv(12, 400));
    // Text colour is not changed, so the canvas's current one is used; back mode and font are
    // restored in reverse order.
    int old_mode = req.dc->set_back_mode(BK_TRANSPARENT);
    req.dc->draw_text(text, rc, TEXT_SINGLELINE | TEXT_LEFT | TEXT_TOP);
    req.dc->set_back_mode(old_mode);
    req.dc->set_font(old);
}
