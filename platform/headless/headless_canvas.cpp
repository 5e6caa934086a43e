// The headless canvas: draws into a raster and logs each call.
#include "headless.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "headless_text.h"

using namespace headless_text;

namespace {

// Prints a color as "#rrggbb", taking red from the low byte, green from the next and blue from the
// third, so 0x0000ff prints as "#ff0000". The eight bytes hold the hash, six digits and the
// terminator.
std::string hex_color(color c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    return buf;
}

// snprintf cuts anything past 79 characters.
std::string font_text(const font_desc &f)
{
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s %d/%d/%d%s", f.face, f.height, f.weight, f.charset, f.italic ? " italic" : "");
    return buf;
}

// Left and top edges count as inside; right and bottom edges do not.
bool inside(const area_rect &r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

// ---------------------------------------------------------------------------
// Canvas

HeadlessCanvas::HeadlessCanvas(headless_raster *raster, std::vector<std::string> *log,
                               std::vector<area_rect> clip)
    : raster_(raster), log_(log), base_clip_(std::move(clip))
{
    font_ = font_desc{"System", 16, 700, CHARSET_DEFAULT, 0};
}

void HeadlessCanvas::log(const std::string &line)
{
    if (log_)
        log_->push_back(line);
}

// Replaces any earlier rounded clip. The base clip given at construction stays, and visible
// requires both to admit a pixel.
void HeadlessCanvas::set_clip_round_rect(const area_rect &r, int ew, int eh)
{
    has_clip_ = true;
    clip_ = r;
    clip_ew_ = ew;
    clip_eh_ = eh;
    char buf[32];
    std::snprintf(buf, sizeof buf, " %dx%d", ew, eh);
    log("clip " + rect_text(r) + buf);
}

// Drops only the rounded clip; the base clip rectangles still apply.
void HeadlessCanvas::clear_clip()
{
    has_clip_ = false;
    log("clip none");
}

// A pixel is drawn only if it lies in the raster, in at least one base clip rectangle when there
// are any, and inside the rounded clip when one is set.
bool HeadlessCanvas::visible(int x, int y) const
{
    if (!raster_ || x < 0 || y < 0 || x >= raster_->cx || y >= raster_->cy)
        return false;
    if (!base_clip_.empty() &&
        std::none_of(base_clip_.begin(), base_clip_.end(),
                     [&](const area_rect &r) { return inside(r, x, y); }))
        return false;
    if (has_clip_) {
        if (!inside(clip_, x, y))
            return false;
        // The corners are quarter ellipses of ew x eh.
        double rx = clip_ew_ / 2.0, ry = clip_eh_ / 2.0;
        // A corner size of zero or less leaves a plain rectangle.
        if (rx > 0 && ry > 0) {
            double px = x + 0.5, py = y + 0.5, cx, cy;
            // The ellipse test applies only when the pixel centre lies in a corner band on both
            // axes; elsewhere the straight edges decide. With clip {0,0,10,10} and 4x4 corners,
            // pixel (0,0) has centre (0.5,0.5) against corner centre (2,2): 0.75²+0.75² = 1.125 >
            // 1, so it is hidden. Pixel (1,1) gives 0.125, so it is shown.
            if (px < clip_.left + rx)
                cx = clip_.left + rx;
            else if (px > clip_.right - rx)
                cx = clip_.right - rx;
            else
                return true;
            if (py < clip_.top + ry)
                cy = clip_.top + ry;
            else if (py > clip_.bottom - ry)
                cy = clip_.bottom - ry;
            else
                return true;
            double dx = (px - cx) / rx, dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        }
    }
    return true;
}

void HeadlessCanvas::plot(int x, int y, color c)
{
    if (visible(x, y))
        raster_->px[static_cast<std::size_t>(y) * raster_->cx + x] = c;
}

void HeadlessCanvas::plot_pen(int x, int y)
{
    if (pen_.width <= 0)
        return;
    for (int dy = 0; dy < pen_.width; ++dy)
        for (int dx = 0; dx < pen_.width; ++dx)
            plot(x + dx, y + dy, pen_.c);
}

void HeadlessCanvas::line_to(int x, int y)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "line (%d,%d)-(%d,%d) %dpx ", cur_.x, cur_.y, x, y, pen_.width);
    log(buf + hex_color(pen_.c));
    // Bresenham; the end point itself is not drawn.
    int x0 = cur_.x, y0 = cur_.y;
    // Because the end is excluded, (0,0) to (3,1) plots (0,0), (1,0) and (2,1). A line to the
    // current position plots nothing. A following line_to starts at this end point and draws it.
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x && y0 == y)) {
        plot_pen(x0, y0);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    cur_ = {x, y};
}

void HeadlessCanvas::arc(const area_rect &box, point start, point end)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "arc %s (%d,%d) (%d,%d) %dpx ", rect_text(box).c_str(), start.x,
                  start.y, end.x, end.y, pen_.width);
    log(buf + hex_color(pen_.c));
    // Centre and radii use right-1 and bottom-1 so the curve stays on pixels inside the exclusive
    // box: box {0,0,10,10} gives centre 4.5 and radius 4.5, so the curve reaches 0 and 9.
    double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    double rx = (box.right - box.left - 1) / 2.0, ry = (box.bottom - box.top - 1) / 2.0;
    // Angles as seen on the screen, counter-clockwise (y grows downwards).
    double a0 = std::atan2(-(start.y - cy), start.x - cx);
    double a1 = std::atan2(-(end.y - cy), end.x - cx);
    // The sweep runs counter-clockwise and lies in (0, 2π]. A start and end in the same direction
    // give the whole ellipse.
    double sweep = a1 - a0;
    if (sweep <= 0)
        sweep += 2 * M_PI;
    // There are at least 16 steps, otherwise four per unit of rx+ry (36 for 4.5+4.5). i runs to
    // steps inclusive, so both end points are plotted.
    int steps = std::max(16, static_cast<int>((rx + ry) * 4));
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + sweep * i / steps;
        plot_pen(static_cast<int>(std::lround(cx + rx * std::cos(a))),
                 static_cast<int>(std::lround(cy - ry * std::sin(a))));
    }
}

void HeadlessCanvas::ellipse(const area_rect &box)
{
    log("ellipse " + rect_text(box) + " pen " + std::to_string(pen_.width) + "px " +
        hex_color(pen_.c) + (brush_.solid ? " brush " + hex_color(brush_.c) : " hollow"));
    double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
    // The fill radius is half the full width, half a pixel more than the outline's radius below,
    // and it tests each pixel's index rather than its centre.
    if (brush_.solid && rx > 0 && ry > 0)
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                double dx = (x - cx) / rx, dy = (y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0)
                    plot(x, y, brush_.c);
            }
    double ox = (box.right - box.left - 1) / 2.0, oy = (box.bottom - box.top - 1) / 2.0;
    int steps = std::max(16, static_cast<int>((ox + oy) * 4));
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        plot_pen(static_cast<int>(std::lround(cx + ox * std::cos(a))),
                 static_cast<int>(std::lround(cy - oy * std::sin(a))));
    }
}

void HeadlessCanvas::rectangle(const area_rect &r)
{
    log("rectangle " + rect_text(r) + " pen " + std::to_string(pen_.width) + "px " +
        hex_color(pen_.c) + (brush_.solid ? " brush " + hex_color(brush_.c) : " hollow"));
    // The fill leaves a one-pixel border whatever the pen width, so with a zero-width pen that
    // border keeps its old pixels. The outline is always one pixel wide because it uses plot, not
    // plot_pen.
    if (brush_.solid)
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x)
                plot(x, y, brush_.c);
    if (pen_.width > 0) {
        for (int x = r.left; x < r.right; ++x) {
            plot(x, r.top, pen_.c);
            plot(x, r.bottom - 1, pen_.c);
        }
        for (int y = r.top; y < r.bottom; ++y) {
            plot(r.left, y, pen_.c);
            plot(r.right - 1, y, pen_.c);
        }
    }
}

// Unlike rectangle, this fills the edges too. An empty or inverted rectangle draws nothing but is
// still logged.
void HeadlessCanvas::fill_rect(const area_rect &r, color c)
{
    log("fill " + rect_text(r) + " " + hex_color(c));
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            plot(x, y, c);
}

void HeadlessCanvas::set_pixel(int x, int y, color c)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "pixel (%d,%d) ", x, y);
    log(buf + hex_color(c));
    plot(x, y, c);
}

text_size HeadlessCanvas::measure(const font_desc &font, const char *text)
{
    // A character whose lead byte utf8_len counts as one is narrow: half the height, and at least
    // 1. Any other character is the full height. The inner loop stops at the terminator, so a
    // cut-off sequence is not read past. With height 16, "ab" measures 16 by 16.
    int narrow = std::max(1, font.height / 2);
    int cx = 0;
    for (const char *p = text ? text : ""; *p;) {
        int l = utf8_len(static_cast<unsigned char>(*p));
        cx += l == 1 ? narrow : font.height;
        for (int i = 0; i < l && *p; ++i)
            ++p;
    }
    return {cx, font.height};
}

text_size HeadlessCanvas::text_extent(const char *text) { return measure(font_, text); }

void HeadlessCanvas::draw_text(const char *text, const area_rect &r, unsigned flags)
{
    text_size ext = measure(font_, text);
    // box is the text's extent at the origin text_origin picks, cut to r. The opaque background
    // fills only box, not all of r.
    const point at = text_origin(r, ext, flags);
    const int x = at.x, y = at.y;
    area_rect box{std::max(x, r.left), std::max(y, r.top), std::min(x + ext.cx, r.right),
                  std::min(y + ext.cy, r.bottom)};
    std::string align = (flags & TEXT_CENTER) ? "center" : (flags & TEXT_RIGHT) ? "right" : "left";
    align += (flags & TEXT_VCENTER) ? "/vcenter" : (flags & TEXT_BOTTOM) ? "/bottom" : "/top";
    log("text \"" + std::string(text ? text : "") + "\" " + font_text(font_) + " " + hex_color(text_) +
        " on " + hex_color(back_) + (mode_ == BK_OPAQUE ? " opaque " : " transparent ") +
        rect_text(r) + " " + align + " at " + rect_text(box));
    if (mode_ == BK_OPAQUE)
        for (int yy = box.top; yy < box.bottom; ++yy)
            for (int xx = box.left; xx < box.right; ++xx)
                plot(xx, yy, back_);
    // The letters stand for a stroke through the middle of the text.
    int mid = y + ext.cy / 2;
    // The stroke is drawn only when its row lies inside r, from one past box.left to two before
    // box.right. Origin (10,2) with a 16x16 extent gives box {10,2,26,18}, row 10 and x 11..24.
    if (mid >= r.top && mid < r.bottom)
        for (int xx = box.left + 1; xx < box.right - 1; ++xx)
            plot(xx, mid, text_);
}
