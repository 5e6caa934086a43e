/*
 * Carries out the canvas's drawing by breaking each request into filled rectangles and pixels on
 * the current FLTK surface, with the colour split from 0x00BBGGRR. Ellipses and arcs share one
 * rasteriser: ellipse_spans gives each row's pixel span, a fill draws the spans, and the outline
 * is the span pixels with a neighbour outside, filtered by angle for an arc. The rounded clip is
 * built from the same spans as an X region, intersected with the current clip and pushed; clipped_
 * records that push so clear_clip pops it once. Text is measured and drawn through Xft, with an
 * XftDraw created at the first text and moved to whichever window is current.
 */
#include "fltk_canvas.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fltk_fonts.h"

namespace fltk_backend {

namespace {

// Red is the low byte and blue the third: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
int red(color c) { return c & 0xff; }
int green(color c) { return (c >> 8) & 0xff; }
int blue(color c) { return (c >> 16) & 0xff; }

constexpr double kPi = 3.14159265358979323846;

// Angle of (dx, dy) in screen coordinates (y down), counter-clockwise from
// the positive x axis, in [0, 2 pi).
double screen_angle(double dx, double dy)
{
    // y is negated so angles grow counter-clockwise on a screen whose y grows downward: (0, -5), a
    // point above the centre, gives pi/2.
    double a = std::atan2(-dy, dx);
    // atan2 returns (-pi, pi]; a negative angle is shifted by 2 pi, so (0, 5), below the centre,
    // gives 3 pi/2 rather than -pi/2.
    return a < 0 ? a + 2 * kPi : a;
}

// The pixels of the ellipse inscribed in a box, right and bottom edge left
// out: one span [x0, x1] per row (x0 > x1: empty row).
struct span {
    int x0, x1;
};
std::vector<span> ellipse_spans(const area_rect &b)
{
    const int w = b.right - b.left, h = b.bottom - b.top;
    std::vector<span> rows(h > 0 ? h : 0);
    if (w <= 0 || h <= 0) return rows;
    // The centre lies between pixel centres for an even size: a 4-wide box has cx 1.5 and ra 2, so
    // the middle rows reach from ceil(-0.5) = 0 to floor(3.5) = 3.
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const double ra = w / 2.0, rb = h / 2.0;
    for (int y = 0; y < h; y++) {
        double dy = (y - cy) / rb;
        double q = 1.0 - dy * dy;
        if (q < 0) {
            rows[y] = {1, 0};
            continue;
        }
        // The tiny addition keeps a pixel centre that lies exactly on the curve from being lost to
        // rounding in sqrt.
        double half = ra * std::sqrt(q) + 1e-9;
        // Only pixel centres within the curve count: for a 4x4 box, row 0 has dy -0.75 and half
        // about 1.32, so x0 = ceil(0.18) = 1 and x1 = floor(2.82) = 2.
        int x0 = static_cast<int>(std::ceil(cx - half));
        int x1 = static_cast<int>(std::floor(cx + half));
        // The clamp keeps a span within the box where the half-width reaches past the outer pixel
        // centres.
        if (x0 < 0) x0 = 0;
        if (x1 > w - 1) x1 = w - 1;
        rows[y] = {x0, x1};
    }
    return rows;
}

bool inside(const std::vector<span> &rows, int x, int y)
{
    // Rows beyond the box count as outside, so the top and bottom rows always belong to the
    // outline.
    if (y < 0 || y >= static_cast<int>(rows.size())) return false;
    return x >= rows[y].x0 && x <= rows[y].x1;
}

XftColor xft_color(color c)
{
    XRenderColor rc;
    // Times 257 spreads 0..255 over XRender's 0..65535: 255 * 257 = 65535.
    rc.red = static_cast<unsigned short>(red(c) * 257);
    rc.green = static_cast<unsigned short>(green(c) * 257);
    rc.blue = static_cast<unsigned short>(blue(c) * 257);
    rc.alpha = 0xffff;
    XftColor xc;
    XftColorAllocValue(fl_display, fl_visual->visual, fl_colormap, &rc, &xc);
    return xc;
}

}  // namespace

void set_fl_color(color c) { fl_color(static_cast<uchar>(red(c)), static_cast<uchar>(green(c)), static_cast<uchar>(blue(c))); }

// clipped_ is false before reset runs, so its clear_clip pops nothing.
FltkCanvas::FltkCanvas() : clipped_(false), xft_(nullptr) { reset(); }

FltkCanvas::~FltkCanvas()
{
    if (xft_) XftDrawDestroy(xft_);
}

void FltkCanvas::reset()
{
    // A clip still pushed is popped, leaving FLTK's clip stack as it was before
    // set_clip_round_rect.
    clear_clip();
    pen_ = {1, rgb(0, 0, 0)};
    brush_ = {1, rgb(255, 255, 255)};
    font_ = language_font(false, 12, 400);
    text_ = rgb(0, 0, 0);
    back_ = rgb(255, 255, 255);
    mode_ = BK_OPAQUE;
    cur_ = {0, 0};
}

void FltkCanvas::set_clip_round_rect(const area_rect &r, int ew, int eh)
{
    // An earlier round clip is popped first, so at most one push is ever outstanding.
    clear_clip();
    // The rounded rectangle row by row, right and bottom edge left out;
    // each corner is a quarter of an ew x eh ellipse.
    Region rg = XCreateRegion();
    const int w = r.right - r.left, h = r.bottom - r.top;
    // The corner ellipse is clamped to the rectangle so every row indexed below exists in corner.
    if (ew > w) ew = w;
    if (eh > h) eh = h;
    std::vector<span> corner = ellipse_spans({0, 0, ew, eh});
    for (int y = 0; y < h; y++) {
        int inset = 0;
        // The top eh/2 rows take the inset of the corner's upper rows and the bottom eh/2 rows
        // that of its lower rows: with h 30 and eh 10, rows 25..29 read corner[5]..corner[9].
        if (eh > 0 && y < eh / 2)
            inset = corner[y].x0;
        else if (eh > 0 && y >= h - eh / 2)
            inset = corner[eh - (h - y)].x0;
        // Rows whose insets meet would have no width and are skipped.
        if (w - 2 * inset <= 0) continue;
        XRectangle xr;
        xr.x = static_cast<short>(r.left + inset);
        xr.y = static_cast<short>(r.top + y);
        xr.width = static_cast<unsigned short>(w - 2 * inset);
        xr.height = 1;
        XUnionRectWithRegion(&xr, rg, rg);
    }
    // Within whatever clip the surface already has (a paint's damage).
    Fl_Region outer = fl_clip_region();
    // A null region means no clip is set, and the rounded region stands alone.
    if (outer) XIntersectRegion(rg, outer, rg);
    // The extra stack entry is what clear_clip's single pop removes; fl_clip_region then puts rg
    // in place of it.
    fl_push_no_clip();
    fl_clip_region(rg);
    clipped_ = true;
}

void FltkCanvas::clear_clip()
{
    if (clipped_) fl_pop_clip();
    clipped_ = false;
}

void FltkCanvas::plot_pen(int x, int y)
{
    int w = pen_.width;
    // The pen square is centred on the point; an even width puts its extra pixel right and below:
    // width 4 covers x - 1 to x + 2.
    int o = (w - 1) / 2;
    fl_rectf(x - o, y - o, w, w);
}

void FltkCanvas::line_to(int x, int y)
{
    point from = cur_;
    cur_ = {x, y};
    // The current point moves even without a pen, so the next line starts from this end.
    if (pen_.width <= 0) return;
    set_fl_color(pen_.c);
    // Bresenham from the current point up to, not including, the end; a
    // wider pen widens the line across its direction only.
    int x0 = from.x, y0 = from.y;
    int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    const int w = pen_.width, o = (w - 1) / 2;
    // A line mostly horizontal widens into vertical columns of w pixels, a steep one into
    // horizontal rows.
    const bool flat = dx >= -dy;
    // The end pixel is never plotted: (0,0) to (3,1) plots (0,0), (1,0), (2,1) and stops; a line
    // to the current point draws nothing.
    while (!(x0 == x && y0 == y)) {
        if (flat)
            fl_rectf(x0, y0 - o, 1, w);
        else
            fl_rectf(x0 - o, y0, w, 1);
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void FltkCanvas::draw_ellipse_pixels(const area_rect &box, bool whole, double a0, double a1,
                                     bool fill)
{
    std::vector<span> rows = ellipse_spans(box);
    const int h = static_cast<int>(rows.size());
    // The same box-relative centre ellipse_spans uses, so the angles match the spans.
    const double cx = (box.right - box.left - 1) / 2.0, cy = (h - 1) / 2.0;
    // The fill comes first so the outline is drawn over it.
    if (fill && brush_.solid) {
        set_fl_color(brush_.c);
        for (int y = 0; y < h; y++)
            if (rows[y].x1 >= rows[y].x0)
                fl_rectf(box.left + rows[y].x0, box.top + y, rows[y].x1 - rows[y].x0 + 1, 1);
    }
    if (pen_.width <= 0) return;
    set_fl_color(pen_.c);
    // The outline: pixels of the ellipse with a neighbour outside it.
    for (int y = 0; y < h; y++)
        for (int x = rows[y].x0; x <= rows[y].x1; x++) {
            // A pixel whose four neighbours are all inside is interior; the one-pixel ring left is
            // thickened by plot_pen.
            if (inside(rows, x - 1, y) && inside(rows, x + 1, y) && inside(rows, x, y - 1) &&
                inside(rows, x, y + 1))
                continue;
            if (!whole) {
                double a = screen_angle(x - cx, y - cy);
                // When a0 > a1 the arc crosses angle 0 and the range wraps: a0 3 pi/2 to a1 pi/2
                // takes the right half.
                bool on = a0 <= a1 ? (a >= a0 && a <= a1) : (a >= a0 || a <= a1);
                if (!on) continue;
            }
            plot_pen(box.left + x, box.top + y);
        }
}

void FltkCanvas::arc(const area_rect &box, point start, point end)
{
    // The box's centre in absolute coordinates, the same point draw_ellipse_pixels uses relative
    // to the box.
    double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    double a0 = screen_angle(start.x - cx, start.y - cy);
    double a1 = screen_angle(end.x - cx, end.y - cy);
    // Equal start and end points mean the whole ellipse.
    bool whole = start.x == end.x && start.y == end.y;
    draw_ellipse_pixels(box, whole, a0, a1, false);
}

void FltkCanvas::ellipse(const area_rect &box) { draw_ellipse_pixels(box, true, 0, 0, true); }

void FltkCanvas::rectangle(const area_rect &r)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    if (pen_.width <= 0) {
        // Without a pen the filled area loses its right and bottom pixel.
        if (brush_.solid && w > 1 && h > 1) {
            set_fl_color(brush_.c);
            fl_rectf(r.left, r.top, w - 1, h - 1);
        }
        return;
    }
    if (brush_.solid) {
        set_fl_color(brush_.c);
        fl_rectf(r.left, r.top, w, h);
    }
    set_fl_color(pen_.c);
    // A pen too wide for the rectangle falls back to 1 pixel: pen 5 on a 4x10 rectangle draws a
    // 1-pixel frame.
    int pw = pen_.width < w && pen_.width < h ? pen_.width : 1;
    fl_rectf(r.left, r.top, w, pw);
    // The bottom and right strips end at r.bottom - 1 and r.right - 1, leaving out the box's far
    // edges.
    fl_rectf(r.left, r.bottom - pw, w, pw);
    fl_rectf(r.left, r.top, pw, h);
    fl_rectf(r.right - pw, r.top, pw, h);
}

void FltkCanvas::fill_rect(const area_rect &r, color c)
{
    if (r.right <= r.left || r.bottom <= r.top) return;
    set_fl_color(c);
    fl_rectf(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void FltkCanvas::set_pixel(int x, int y, color c)
{
    set_fl_color(c);
    fl_rectf(x, y, 1, 1);
}

text_size FltkCanvas::text_extent(const char *text)
{
    const canvas_font &cf = open_canvas_font(font_);
    // The height comes from the font even for empty text; the width stays 0 without a font or
    // text.
    text_size s{0, cf.height};
    if (cf.font && text && *text) {
        XGlyphInfo gi;
        XftTextExtentsUtf8(fl_display, cf.font, reinterpret_cast<const FcChar8 *>(text),
                           static_cast<int>(std::strlen(text)), &gi);
        // xOff is the advance, where following text would start, not the inked width.
        s.cx = gi.xOff;
    }
    return s;
}

void FltkCanvas::draw_text(const char *text, const area_rect &r, unsigned flags)
{
    if (!text) return;
    const canvas_font &cf = open_canvas_font(font_);
    text_size ext = text_extent(text);
    const int rw = r.right - r.left, rh = r.bottom - r.top;
    const point at = text_origin(r, ext, flags);
    const int x = at.x, y = at.y;

    // The text stays inside its rectangle.
    fl_push_clip(r.left, r.top, rw > 0 ? rw : 0, rh > 0 ? rh : 0);
    if (mode_ == BK_OPAQUE) {
        set_fl_color(back_);
        fl_rectf(x, y, ext.cx, ext.cy);
    }
    if (cf.font && *text) {
        // Created for the window current at the first text and moved when another window is
        // current.
        if (!xft_)
            xft_ = XftDrawCreate(fl_display, fl_window, fl_visual->visual, fl_colormap);
        else if (XftDrawDrawable(xft_) != fl_window)
            XftDrawChange(xft_, fl_window);
        // Xft does not follow FLTK's clip, so the current FLTK region is handed to it.
        XftDrawSetClip(xft_, fl_clip_region());
        XftColor xc = xft_color(text_);
        // The origin is the text's top; Xft draws from the baseline, cf.baseline below it.
        XftDrawStringUtf8(xft_, &xc, cf.font, x, y + cf.baseline,
                          reinterpret_cast<const FcChar8 *>(text), static_cast<int>(std::strlen(text)));
        XftColorFree(fl_display, fl_visual->visual, fl_colormap, &xc);
    }
    fl_pop_clip();
}

}  // namespace fltk_backend
