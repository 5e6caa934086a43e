/*
 * Implements the platform layer with no display, recording what happens so it can be checked
 * afterwards. Drawing goes through HeadlessCanvas into an in-memory headless_raster, and each call
 * is also written as a line in a text log. Controls are headless_control records kept in
 * HeadlessControlSet maps, one for the main window and one for each running dialog. The type,
 * paste, click and select methods act as a person would: they change a control and send
 * WMSG_COMMAND to the window procedure. Dialogs, message boxes and save dialogs run at once and
 * take their answers from queues filled beforehand, and user messages wait in posted_ until pump()
 * delivers them.
 */
#include "headless.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "controls_over.h"
#include "posix_system.h"

namespace {

// Prints the low byte first, so the colour is read as red, green, blue from low to high. For
// example, 0x00336699 prints as "#996633".
std::string hex_color(color c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    return buf;
}

// Prints the four edges (left, top, right, bottom), not a width and height.
std::string rect_text(const area_rect &r)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom);
    return buf;
}

std::string font_text(const font_desc &f)
{
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s %d/%d/%d", f.face, f.height, f.weight, f.charset);
    return buf;
}

// Length in bytes of the UTF-8 character that starts with byte c.
int utf8_len(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    // A continuation byte or an invalid lead byte counts as one byte, so a loop that steps by this
    // length always moves forward.
    return 1;
}

// The first n bytes of s, not splitting a character.
std::string utf8_prefix(const std::string &s, std::size_t n)
{
    // Stops before any character that would end past n. For s = "aé" (é is two bytes) and n = 2:
    // 'a' brings i to 1, then 1 + 2 > 2 stops the loop, and the result is "a".
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t l = static_cast<std::size_t>(utf8_len(static_cast<unsigned char>(s[i])));
        if (i + l > n)
            break;
        i += l;
    }
    return s.substr(0, i);
}

bool inside(const area_rect &r, int x, int y)
{
    // Right and bottom are exclusive, so (0,0,10,10) holds x and y from 0 to 9.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

// ---------------------------------------------------------------------------
// Canvas

HeadlessCanvas::HeadlessCanvas(headless_raster *raster, std::vector<std::string> *log,
                               std::vector<area_rect> clip)
    : raster_(raster), log_(log), base_clip_(std::move(clip))
{
    // The starting font applies until another font is selected, and draw_text logs it.
    font_ = font_desc{"System", 16, 700, CHARSET_DEFAULT};
}

void HeadlessCanvas::log(const std::string &line)
{
    // With a null log the canvas still draws but records nothing.
    if (log_)
        log_->push_back(line);
}

void HeadlessCanvas::set_clip_round_rect(const area_rect &r, int ew, int eh)
{
    // A new rounded clip replaces the previous one rather than narrowing it; visible() combines it
    // with the base clip.
    has_clip_ = true;
    clip_ = r;
    clip_ew_ = ew;
    clip_eh_ = eh;
    char buf[32];
    std::snprintf(buf, sizeof buf, " %dx%d", ew, eh);
    log("clip " + rect_text(r) + buf);
}

void HeadlessCanvas::clear_clip()
{
    has_clip_ = false;
    log("clip none");
}

bool HeadlessCanvas::visible(int x, int y) const
{
    // A pixel is visible only when it is on the raster, inside at least one base clip rectangle
    // (when any are given), and inside the rounded clip.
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
        // The test uses the pixel centre. A centre in the straight middle band, across or down, is
        // inside at once; a centre in a corner box is tested against the corner ellipse. With clip
        // (0,0,10,10) and 4x4 corners, pixel (0,0) gives 0.75² + 0.75² = 1.125 and is cut off,
        // while (1,1) gives 0.125 and stays.
        if (rx > 0 && ry > 0) {
            double px = x + 0.5, py = y + 0.5, cx, cy;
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
    // The raster is row-major: pixel (x,y) sits at index y * cx + x.
    if (visible(x, y))
        raster_->px[static_cast<std::size_t>(y) * raster_->cx + x] = c;
}

void HeadlessCanvas::plot_pen(int x, int y)
{
    // The pen is a square of width x width with its top-left corner at (x,y), not centred on it. A
    // width of 0 or less draws nothing.
    if (pen_.width <= 0)
        return;
    for (int dy = 0; dy < pen_.width; ++dy)
        for (int dx = 0; dx < pen_.width; ++dx)
            plot(x + dx, y + dy, pen_.c);
}

void HeadlessCanvas::line_to(int x, int y)
{
    char buf[96];
    // The line starts at cur_ and is logged before it is drawn.
    std::snprintf(buf, sizeof buf, "line (%d,%d)-(%d,%d) %dpx ", cur_.x, cur_.y, x, y, pen_.width);
    log(buf + hex_color(pen_.c));
    // Bresenham; the end point itself is not drawn.
    int x0 = cur_.x, y0 = cur_.y;
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    // From (0,0) to (3,1) the loop plots (0,0), (1,0) and (2,1), then stops on reaching (3,1).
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
    // Moving cur_ to the end joins consecutive line_to calls. Each end pixel is drawn as the start
    // of the next segment.
    cur_ = {x, y};
}

void HeadlessCanvas::arc(const area_rect &box, point start, point end)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "arc %s (%d,%d) (%d,%d) %dpx ", rect_text(box).c_str(), start.x,
                  start.y, end.x, end.y, pen_.width);
    log(buf + hex_color(pen_.c));
    // Centre and radii are measured to the last pixel inside the box (right - 1). A box
    // (0,0,11,11) gives centre (5,5) and radius 5.
    double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    double rx = (box.right - box.left - 1) / 2.0, ry = (box.bottom - box.top - 1) / 2.0;
    // Angles as seen on the screen, counter-clockwise (y grows downwards).
    double a0 = std::atan2(-(start.y - cy), start.x - cx);
    double a1 = std::atan2(-(end.y - cy), end.x - cx);
    // A sweep of zero or less gets a full turn added, so the arc always runs counter-clockwise
    // from start to end. Equal start and end angles draw the whole ellipse.
    double sweep = a1 - a0;
    if (sweep <= 0)
        sweep += 2 * M_PI;
    // At least 16 steps, otherwise four per pixel of rx + ry. Both ends are sampled because the
    // loop includes i == steps.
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
    // The fill uses half the full width and height, while the outline below uses (size - 1) / 2,
    // so the fill reaches slightly past the outline.
    double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
    if (brush_.solid && rx > 0 && ry > 0)
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                double dx = (x - cx) / rx, dy = (y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0)
                    plot(x, y, brush_.c);
            }
    double ox = (box.right - box.left - 1) / 2.0, oy = (box.bottom - box.top - 1) / 2.0;
    int steps = std::max(16, static_cast<int>((ox + oy) * 4));
    // i stops short of steps because the curve is closed; angle 2π would repeat the first point.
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
    // The brush fills only the inside, leaving a one-pixel ring. Any positive pen width draws that
    // ring one pixel wide, so with a width of 0 the ring keeps whatever was there.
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

void HeadlessCanvas::fill_rect(const area_rect &r, color c)
{
    // Uses no pen and fills the whole rectangle, edges included.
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
    // Fixed widths stand in for glyph metrics: each one-byte character is half the height (at
    // least 1) and each multi-byte character the full height. With height 16, "ab日" measures 8 + 8
    // + 16 = 32 by 16.
    int narrow = std::max(1, font.height / 2);
    int cx = 0;
    for (const char *p = text ? text : ""; *p;) {
        int l = utf8_len(static_cast<unsigned char>(*p));
        cx += l == 1 ? narrow : font.height;
        // Stops at the terminator, so a multi-byte lead cut off at the end of the string cannot
        // step past it.
        for (int i = 0; i < l && *p; ++i)
            ++p;
    }
    return {cx, font.height};
}

text_size HeadlessCanvas::text_extent(const char *text) { return measure(font_, text); }

void HeadlessCanvas::draw_text(const char *text, const area_rect &r, unsigned flags)
{
    text_size ext = measure(font_, text);
    const point at = text_origin(r, ext, flags);
    const int x = at.x, y = at.y;
    // box is the text's extent cut to r. It is both logged and painted.
    area_rect box{std::max(x, r.left), std::max(y, r.top), std::min(x + ext.cx, r.right),
                  std::min(y + ext.cy, r.bottom)};
    // For the log, centre wins over right and vcenter wins over bottom when both flags are set.
    std::string align = (flags & TEXT_CENTER) ? "center" : (flags & TEXT_RIGHT) ? "right" : "left";
    align += (flags & TEXT_VCENTER) ? "/vcenter" : (flags & TEXT_BOTTOM) ? "/bottom" : "/top";
    log("text \"" + std::string(text ? text : "") + "\" " + font_text(font_) + " " + hex_color(text_) +
        " on " + hex_color(back_) + (mode_ == BK_OPAQUE ? " opaque " : " transparent ") +
        rect_text(r) + " " + align + " at " + rect_text(box));
    // Only opaque mode paints the background, and only under the text's box, not the whole of r.
    if (mode_ == BK_OPAQUE)
        for (int yy = box.top; yy < box.bottom; ++yy)
            for (int xx = box.left; xx < box.right; ++xx)
                plot(xx, yy, back_);
    // The letters stand for a stroke through the middle of the text.
    int mid = y + ext.cy / 2;
    // The stroke is drawn only when its row lies inside r. It leaves out the first and last column
    // of box, so a box from 0 to 32 strokes columns 1 to 30.
    if (mid >= r.top && mid < r.bottom)
        for (int xx = box.left + 1; xx < box.right - 1; ++xx)
            plot(xx, mid, text_);
}

// ---------------------------------------------------------------------------
// Controls

headless_control *HeadlessControlSet::find(int id)
{
    auto it = ctls.find(id);
    return it == ctls.end() ? nullptr : &it->second;
}

// max_chars limits the bytes copied, cut at a character boundary, and the terminator comes after
// them, so buf needs max_chars + 1 bytes. A combo yields its selected item, or an empty string
// when nothing is selected.
int HeadlessControlSet::get_text(int id, char *buf, int max_chars)
{
    if (!buf || max_chars < 0)
        return 0;
    buf[0] = '\0';
    headless_control *c = find(id);
    if (!c)
        return 0;
    std::string t = c->text;
    if (c->is_combo)
        t = c->sel >= 0 && c->sel < static_cast<int>(c->items.size()) ? c->items[c->sel] : "";
    t = utf8_prefix(t, static_cast<std::size_t>(max_chars));
    std::memcpy(buf, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

void HeadlessControlSet::set_text(int id, const char *text)
{
    headless_control *c = find(id);
    if (!c)
        return;
    // The caret returns to 0. Every edit reports the change through notify, even when the text is
    // unchanged.
    c->text = text ? text : "";
    c->caret = 0;
    if (c->is_edit && notify)
        notify(id);
}

void HeadlessControlSet::set_limit_text(int id, int n)
{
    // Zero or a negative limit means 30000 bytes.
    if (headless_control *c = find(id))
        c->limit = n > 0 ? n : 30000;
}

int HeadlessControlSet::get_caret(int id)
{
    headless_control *c = find(id);
    return c ? c->caret : 0;
}

void HeadlessControlSet::set_caret(int id, int pos)
{
    // The caret is a byte offset, clamped to the text length.
    if (headless_control *c = find(id))
        c->caret = std::clamp(pos, 0, static_cast<int>(c->text.size()));
}

void HeadlessControlSet::set_focus(int id)
{
    if (id == focus_id)
        return;
    int old = focus_id;
    focus_id = id;
    headless_control *o = find(old);
    // The edit losing focus is told first.
    if (o && o->is_edit && notify)
        notify(old);
    headless_control *n = find(id);
    // The focus_id check skips the second notice when the first one's handler moved the focus
    // elsewhere.
    if (n && n->is_edit && notify && focus_id == id)
        notify(id);
}

void HeadlessControlSet::enable(int id, bool on)
{
    if (headless_control *c = find(id))
        c->enabled = on;
}

bool HeadlessControlSet::is_enabled(int id)
{
    headless_control *c = find(id);
    return c && c->enabled;
}

int HeadlessControlSet::get_check(int id)
{
    headless_control *c = find(id);
    return c ? c->check : 0;
}

void HeadlessControlSet::set_check(int id, int on)
{
    // Any nonzero value is stored as 1.
    if (headless_control *c = find(id))
        c->check = on ? 1 : 0;
}

void HeadlessControlSet::combo_reset(int id)
{
    if (headless_control *c = find(id)) {
        c->items.clear();
        c->sel = -1;
    }
}

void HeadlessControlSet::combo_add(int id, const char *text)
{
    if (headless_control *c = find(id))
        c->items.push_back(text ? text : "");
}

void HeadlessControlSet::combo_select(int id, int index)
{
    // An index out of range leaves the combo with no selection (-1).
    if (headless_control *c = find(id))
        c->sel = index >= 0 && index < static_cast<int>(c->items.size()) ? index : -1;
}

int HeadlessControlSet::combo_selection(int id)
{
    headless_control *c = find(id);
    return c ? c->sel : -1;
}

int HeadlessControlSet::combo_count(int id)
{
    headless_control *c = find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

// Unlike get_text, size here includes the terminator. Returns -1 for an unknown control, a bad
// index or a missing or empty buffer.
int HeadlessControlSet::combo_item_text(int id, int index, char *buf, int size)
{
    headless_control *c = find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size()) || !buf || size <= 0)
        return -1;
    std::string t = utf8_prefix(c->items[index], static_cast<std::size_t>(size - 1));
    std::memcpy(buf, t.c_str(), t.size() + 1);
    return static_cast<int>(t.size());
}

// Selecting through this interface also has the window procedure draw the chosen item, through
// draw_combo_item.
class HeadlessPlatform::MainControls : public ControlsOver<Controls, HeadlessControlSet> {
public:
    MainControls(HeadlessControlSet &set, HeadlessPlatform &p) : ControlsOver(set), p_(p) {}
    void combo_select(int id, int index) override
    {
        set_.combo_select(id, index);
        p_.draw_combo_item(id, set_.combo_selection(id));
    }

private:
    HeadlessPlatform &p_;
};

class HeadlessPlatform::RunningDialog : public ControlsOver<Dialog, HeadlessControlSet> {
public:
    // Reports from the dialog's own control set, such as edit changes and focus moves, go to the
    // dialog procedure as DLG_MSG_COMMAND.
    RunningDialog(HeadlessPlatform &p, dlg_proc_fn proc) : ControlsOver(set), p_(p), proc_(proc)
    {
        set.notify = [this](int id) { command(id); };
    }
    void end(int code) override
    {
        // Only the first end() counts; later codes are ignored.
        if (!ended) {
            ended = true;
            code_ = code;
        }
    }
    // The message joins the platform's queue and arrives only when pump() runs.
    void post_user_message(int k) override { p_.post_user_message(k); }
    void command(int id)
    {
        if (proc_)
            proc_(*this, DLG_MSG_COMMAND, id);
    }
    // Runs the whole dialog in one call. It builds the controls, sends INIT, applies the queued
    // answer or presses the default button, then sends CLOSE if nothing has ended the dialog. If
    // that still does not end it, the result is 0.
    int run(const dialog_template &tpl, const headless_dialog_answer *answer)
    {
        for (int i = 0; i < tpl.nControls; ++i) {
            const dialog_control &dc = tpl.controls[i];
            headless_control c;
            c.kind = dc.kind;
            c.is_edit = dc.kind == DCTL_EDIT;
            c.is_combo = dc.kind == DCTL_COMBO;
            c.is_button = dc.kind == DCTL_BUTTON || dc.kind == DCTL_CHECKBOX || dc.kind == DCTL_RADIO;
            c.rc = {dc.x, dc.y, dc.cx, dc.cy};
            c.text = dc.text ? dc.text : "";
            c.style = dc.style;
            c.enabled = !(dc.style & DSTYLE_DISABLED);
            // A control with id -1 is not stored, so nothing can address it.
            if (dc.id != -1)
                set.ctls[dc.id] = c;
        }
        if (proc_)
            proc_(*this, DLG_MSG_INIT, 0);
        if (!ended && answer) {
            for (const auto &[id, text] : answer->sets) {
                if (ended)
                    break;
                headless_control *c = set.find(id);
                if (!c || !c->enabled)
                    continue;
                // "#n" selects item n and reports it; an n out of range clears the selection but
                // is still reported. Edits take the text, which already reports through notify,
                // with the caret moved to the end. Other kinds, unknown ids and disabled controls
                // are skipped.
                if (c->is_combo && !text.empty() && text[0] == '#') {
                    set.combo_select(id, std::atoi(text.c_str() + 1));
                    command(id);
                } else if (c->is_edit) {
                    set.set_text(id, text.c_str());
                    set.set_caret(id, static_cast<int>(c->text.size()));
                }
            }
            if (!ended)
                press(answer->ok ? DLG_ID_OK : DLG_ID_CANCEL);
        } else if (!ended) {
            // Nobody answered: the default button is pressed.
            int id = DLG_ID_CANCEL;
            // The last button marked default wins; with none, Cancel is pressed.
            for (int i = 0; i < tpl.nControls; ++i)
                if (tpl.controls[i].kind == DCTL_BUTTON && (tpl.controls[i].style & DSTYLE_DEFAULT))
                    id = tpl.controls[i].id;
            press(id);
        }
        if (!ended && proc_)
            proc_(*this, DLG_MSG_CLOSE, 0);
        if (!ended)
            end(0);
        return code_;
    }
    HeadlessControlSet set;
    bool ended = false;

private:
    // Moving the focus first lets an edit losing focus report before the button's command. An id
    // with no control still gets a command; only a disabled control is ignored.
    void press(int id)
    {
        headless_control *c = set.find(id);
        if (c && !c->enabled)
            return;
        set.set_focus(id);
        command(id);
    }
    HeadlessPlatform &p_;
    dlg_proc_fn proc_;
    int code_ = 0;
};

// ---------------------------------------------------------------------------
// The window

HeadlessPlatform::HeadlessPlatform() : main_iface_(std::make_unique<MainControls>(main_, *this))
{
    // Reports from main-window controls reach the window procedure as WMSG_COMMAND.
    main_.notify = [this](int id) { notify_main(id); };
}

HeadlessPlatform::~HeadlessPlatform() = default;

int HeadlessPlatform::send(const window_message &m)
{
    // Returns 0 without a procedure. After destruction only WMSG_DESTROY still goes through.
    if (!proc_ || (destroyed_ && m.msg != WMSG_DESTROY))
        return 0;
    return proc_(m);
}

void HeadlessPlatform::notify_main(int id)
{
    window_message m{WMSG_COMMAND, id, 0, nullptr, nullptr, nullptr};
    send(m);
}

bool HeadlessPlatform::create_main_window(const char *class_name, const char *name, int x, int y,
                                          int cx, int cy, window_proc_fn proc)
{
    (void)class_name;
    proc_ = proc;
    title_ = name ? name : "";
    x_ = x;
    y_ = y;
    cx_ = cx;
    cy_ = cy;
    // The client raster is the window less caption_height() and 6 pixels each way, filled with the
    // face colour. A 400x300 window with a 20-pixel caption gives 394x274.
    raster_.reset(cx - 6, cy - caption_height() - 6, sys_color_face());
    events.push_back("create " + title_);
    in_create_ = true;
    window_message m{WMSG_CREATE, 0, 0, nullptr, nullptr, nullptr};
    send(m);
    in_create_ = false;
    // Creation fails if the procedure destroyed the window while handling WMSG_CREATE.
    created_ = !destroyed_;
    return created_;
}

void HeadlessPlatform::show_main_window()
{
    if (destroyed_)
        return;
    shown_ = true;
    events.push_back("show");
    // Showing marks the whole client area for erasing and paints it at once.
    invalidate(nullptr, true);
    update_window();
}

void HeadlessPlatform::destroy_main_window()
{
    if (destroyed_)
        return;
    events.push_back("destroy");
    window_message m{WMSG_DESTROY, 0, 0, nullptr, nullptr, nullptr};
    // destroyed_ is set before sending, so send() lets this message through but blocks everything
    // the procedure sends while handling it, and everything after.
    destroyed_ = true;
    send(m);
    shown_ = false;
}

void HeadlessPlatform::send_close()
{
    window_message m{WMSG_CLOSE, 0, 0, nullptr, nullptr, nullptr};
    // A procedure that returns 0 has not handled the close, so the window is destroyed.
    if (!send(m))
        destroy_main_window();
}

bool HeadlessPlatform::close_window()
{
    // Refused while enable_close_item(false) has greyed the Close item.
    if (destroyed_ || !close_enabled_)
        return false;
    send_close();
    return true;
}

void HeadlessPlatform::set_window_title(const char *title)
{
    title_ = title ? title : "";
    events.push_back("title " + title_);
}

void HeadlessPlatform::move_main_window(int x, int y, int cx, int cy)
{
    x_ = x;
    y_ = y;
    cx_ = cx;
    cy_ = cy;
    // Replacing the raster discards everything drawn so far, and no repaint is scheduled.
    raster_.reset(cx - 6, cy - caption_height() - 6, sys_color_face());
    char buf[80];
    std::snprintf(buf, sizeof buf, "move %d,%d %dx%d", x, y, cx, cy);
    events.push_back(buf);
}

void HeadlessPlatform::pump()
{
    // First in, first out. Messages posted while one is handled are delivered in the same pump.
    // Destruction stops the loop and leaves the rest queued.
    while (!posted_.empty() && !destroyed_) {
        int k = posted_.front();
        posted_.pop_front();
        window_message m{WMSG_USER, 0, k, nullptr, nullptr, nullptr};
        send(m);
    }
}

int HeadlessPlatform::run_message_loop()
{
    // Does not wait for anything; it delivers what is queued and returns the quit code.
    pump();
    return quit_code_;
}

void HeadlessPlatform::post_quit(int code)
{
    // The quit is logged only once, but a later call still replaces the code.
    if (!quit_)
        events.push_back("quit " + std::to_string(code));
    quit_ = true;
    quit_code_ = code;
}

void HeadlessPlatform::post_user_message(int k)
{
    events.push_back("post user " + std::to_string(k));
    posted_.push_back(k);
}

void HeadlessPlatform::invalidate(const area_rect *r, bool erase)
{
    // A null rectangle means the whole raster. Rectangles accumulate, and the erase request stays
    // set until the next paint.
    area_rect all{0, 0, raster_.cx, raster_.cy};
    invalid_.push_back(r ? *r : all);
    invalid_erase_ = invalid_erase_ || erase;
}

void HeadlessPlatform::update_window()
{
    if (invalid_.empty() || destroyed_)
        return;
    std::vector<area_rect> area;
    // Swapping empties the pending list before painting, so invalidate() calls from the paint
    // handler start the next paint.
    area.swap(invalid_);
    bool erase = invalid_erase_;
    invalid_erase_ = false;
    std::string what;
    for (const area_rect &r : area)
        what += " " + rect_text(r);
    paint_log.push_back("paint" + what);
    // The canvas is clipped to the painted rectangles, and a pixel inside any one of them may be
    // drawn.
    HeadlessCanvas dc(&raster_, &paint_log, area);
    if (erase)
        for (const area_rect &r : area)
            dc.fill_rect(r, sys_color_face());
    window_message m{WMSG_PAINT, 0, 0, &dc, nullptr, nullptr};
    send(m);
    paint_log.push_back("end paint");
}

Canvas &HeadlessPlatform::window_canvas()
{
    // A canvas with no base clip, owned by the platform until release_window_canvas is called. It
    // logs to paint_log like a paint.
    canvases_.push_back(std::make_unique<HeadlessCanvas>(&raster_, &paint_log));
    return *canvases_.back();
}

void HeadlessPlatform::release_window_canvas(Canvas &dc)
{
    auto it = std::find_if(canvases_.begin(), canvases_.end(),
                           [&](const std::unique_ptr<HeadlessCanvas> &c) { return c.get() == &dc; });
    // A canvas that did not come from window_canvas is ignored.
    if (it != canvases_.end())
        canvases_.erase(it);
}

void HeadlessPlatform::create_control(ctl_kind_platform kind, int id, const ctl_rect &rc)
{
    headless_control c;
    c.kind = kind;
    c.is_edit = kind == PCTL_EDIT || kind == PCTL_RESULT_EDIT;
    c.is_combo = kind == PCTL_INT_COMBO;
    c.is_button = kind == PCTL_BUTTON || kind == PCTL_CHECKBOX || kind == PCTL_RADIO;
    c.rc = rc;
    // An existing control with the same id is replaced.
    main_.ctls[id] = c;
    if (kind == PCTL_INT_COMBO) {
        int h = 0;
        // The procedure answers WMSG_MEASURE_ITEM by writing the height through the pointer.
        // Leaving it 0 means 14 pixels when an item is drawn.
        window_message m{WMSG_MEASURE_ITEM, id, 0, nullptr, &h, nullptr};
        send(m);
        main_.ctls[id].item_height = h;
    }
}

void HeadlessPlatform::draw_combo_item(int id, int index)
{
    headless_control *c = main_.find(id);
    if (!c || !c->is_combo)
        return;
    int h = c->item_height > 0 ? c->item_height : 14;
    headless_raster item;
    // The item is drawn on a white raster of its own that is thrown away afterwards, so only
    // paint_log keeps a record of it.
    item.reset(c->rc.cx, h, rgb(255, 255, 255));
    paint_log.push_back("item " + std::to_string(id) + " " + std::to_string(index));
    HeadlessCanvas dc(&item, &paint_log);
    draw_item_request req{id, index, ITEM_DRAW_ENTIRE, true, {0, 0, c->rc.cx, h}, &dc};
    window_message m{WMSG_DRAW_ITEM, id, 0, &dc, nullptr, &req};
    send(m);
    paint_log.push_back("end item");
}

void HeadlessPlatform::set_control_font(int id, const font_desc &font)
{
    if (headless_control *c = main_.find(id)) {
        c->has_font = true;
        c->font = font;
    }
}

Controls &HeadlessPlatform::main_controls() { return *main_iface_; }

Controls &HeadlessPlatform::active_controls()
{
    // The innermost running dialog takes precedence over the main window.
    if (!dialog_stack_.empty())
        return *dialog_stack_.back();
    return *main_iface_;
}

void HeadlessPlatform::set_cursor(cursor_kind c)
{
    cursor_ = c;
    events.push_back(c == CURSOR_WAIT ? "cursor wait" : "cursor arrow");
}

void HeadlessPlatform::set_topmost(bool on)
{
    topmost_ = on;
    events.push_back(on ? "topmost on" : "topmost off");
}

void HeadlessPlatform::bring_to_front() { events.push_back("front"); }

void HeadlessPlatform::enable_close_item(bool on)
{
    close_enabled_ = on;
    events.push_back(on ? "close item on" : "close item grey");
}

bool HeadlessPlatform::set_screen_saver(bool on)
{
    saver_active_ = on;
    events.push_back(on ? "saver on" : "saver off");
    return true;
}

bool HeadlessPlatform::esc_key_down()
{
    // A negative esc_after_ means Esc is never down. Otherwise the first esc_after_ polls answer
    // false: with 2, the third poll is the first to see Esc.
    if (esc_after_ < 0)
        return false;
    return esc_polls_++ >= esc_after_;
}

int HeadlessPlatform::message_box(const char *text, const char *caption, unsigned flags)
{
    std::string t = text ? text : "", c = caption ? caption : "";
    if (on_message_box)
        on_message_box(c, t);
    int answer;
    bool yesno = flags & MB_BUTTONS_YESNO;
    int given = 0;
    // Each box uses up one queued answer, even an OK box that ignores it.
    if (!box_answers_.empty()) {
        given = box_answers_.front();
        box_answers_.pop_front();
    }
    // A yes/no box answers yes only to a queued MB_ANSWER_YES, so an empty queue gives no.
    if (yesno)
        answer = given == MB_ANSWER_YES ? MB_ANSWER_YES : MB_ANSWER_NO;
    else
        answer = MB_ANSWER_OK;
    boxes.push_back({c, t, flags, jpn_, answer});
    return answer;
}

int HeadlessPlatform::save_dialog(const save_dialog_spec &req, char *path, std::size_t size,
                                  unsigned long *error)
{
    events.push_back(std::string("save dialog ") + (req.title ? req.title : ""));
    if (error)
        *error = 0;
    // An empty queue or a queued nullopt means the person cancelled.
    if (save_answers_.empty())
        return SAVE_CANCELLED;
    std::optional<std::string> a = save_answers_.front();
    save_answers_.pop_front();
    if (!a)
        return SAVE_CANCELLED;
    std::string p = *a;
    // A name without an extension gets the default one.
    std::size_t slash = p.rfind('/');
    std::string base = slash == std::string::npos ? p : p.substr(slash + 1);
    // Only the last path component is checked for a dot. "out/report" with default "txt" becomes
    // "out/report.txt", while "a.b/c" also gets the extension.
    if (req.default_ext && *req.default_ext && base.find('.') == std::string::npos)
        p += std::string(".") + req.default_ext;
    // The path and its terminator must fit within size.
    if (p.size() + 1 > size) {
        if (error)
            *error = 0x3003;  // the name does not fit the buffer
        return SAVE_ERROR;
    }
    std::memcpy(path, p.c_str(), p.size() + 1);
    return SAVE_OK;
}

int HeadlessPlatform::run_dialog(const dialog_template &tpl, dlg_proc_fn proc)
{
    dialogs.push_back(tpl.name ? tpl.name : "");
    std::optional<headless_dialog_answer> answer;
    if (!dialog_answers_.empty()) {
        answer = dialog_answers_.front();
        dialog_answers_.pop_front();
    }
    RunningDialog dlg(*this, proc);
    // While the dialog runs it is on the stack, so active_controls() reaches it. Queued answers go
    // to dialogs in the order they are run.
    dialog_stack_.push_back(&dlg);
    int code = dlg.run(tpl, answer ? &*answer : nullptr);
    dialog_stack_.pop_back();
    return code;
}

int HeadlessPlatform::registry_read(const char *, const char *, char *buf, int size)
{
    // Always reports no key, leaving an empty string in the buffer.
    if (buf && size > 0)
        buf[0] = '\0';
    return REG_NO_KEY;
}

int HeadlessPlatform::program_file_path(const char *exe_name, char *buf, int size)
{
    // Without a program directory the POSIX lookup is used. With one, the path is
    // directory/exe_name, and 0 is returned when it does not fit.
    if (program_dir_.empty())
        return posix_program_file_path(exe_name, buf, size);
    std::string p = program_dir_ + "/" + (exe_name ? exe_name : "");
    if (!buf || p.size() + 1 > static_cast<std::size_t>(size))
        return 0;
    std::memcpy(buf, p.c_str(), p.size() + 1);
    return static_cast<int>(p.size());
}

bool HeadlessPlatform::file_exists(const char *path) { return posix_file_exists(path); }

bool HeadlessPlatform::free_space(const char *path, std::uint64_t *bytes)
{
    // With an override set, its value is returned for any path; bytes is dereferenced, so it must
    // not be null.
    if (free_space_) {
        *bytes = *free_space_;
        return true;
    }
    return posix_free_space(path, bytes);
}

drive_kind HeadlessPlatform::drive_kind_of(const char *path)
{
    if (drive_)
        return *drive_;
    return posix_drive_kind(path);
}

bool HeadlessPlatform::start_text_viewer(const char *path)
{
    viewer_starts.push_back(path ? path : "");
    events.push_back(std::string("viewer ") + (path ? path : ""));
    return true;
}

std::uint32_t HeadlessPlatform::tick_count() { return posix_tick_count(); }

void HeadlessPlatform::sleep_ms(int ms)
{
    events.push_back("sleep " + std::to_string(ms));
    posix_sleep_ms(ms);
}

bool HeadlessPlatform::find_window(const char *title)
{
    if (!title)
        return false;
    // Matches titles given as other programs' windows, or this window's own title while it exists.
    return foreign_windows_.count(title) || (created_ && !destroyed_ && title_ == title);
}

// ---------------------------------------------------------------------------
// What a person does

void HeadlessPlatform::focus_to(int id) { main_.set_focus(id); }

// Returns false for anything that is not an edit, and true without typing for a disabled edit.
bool HeadlessPlatform::type(int id, const std::string &text)
{
    headless_control *c = main_.find(id);
    if (!c || !c->is_edit)
        return false;
    if (!c->enabled)
        return true;
    focus_to(id);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t l = static_cast<std::size_t>(utf8_len(static_cast<unsigned char>(text[i])));
        std::string ch = text.substr(i, l);
        i += l;
        // The control is looked up again for each character because the command handler may change
        // the controls or destroy the window.
        c = main_.find(id);
        if (!c || destroyed_)
            break;
        // The limit counts bytes, and only the key that would overflow is refused. With limit 3
        // and "ab" present, typing "日c" refuses 日 (3 bytes) but accepts c, giving "abc".
        if (c->text.size() + ch.size() > static_cast<std::size_t>(c->limit))
            continue;  // the edit is full: the key is refused
        std::size_t at = static_cast<std::size_t>(std::clamp(c->caret, 0, static_cast<int>(c->text.size())));
        c->text.insert(at, ch);
        c->caret = static_cast<int>(at + ch.size());
        notify_main(id);
    }
    return true;
}

bool HeadlessPlatform::paste(int id, const std::string &text)
{
    headless_control *c = main_.find(id);
    if (!c || !c->is_edit)
        return false;
    if (!c->enabled)
        return true;
    focus_to(id);
    c = main_.find(id);
    // Pasting replaces the whole text rather than inserting it. The text is cut to the limit at a
    // character boundary, and one command is sent for the whole paste.
    c->text = utf8_prefix(text, static_cast<std::size_t>(c->limit));
    c->caret = static_cast<int>(c->text.size());
    notify_main(id);
    return true;
}

bool HeadlessPlatform::click(int id)
{
    headless_control *c = main_.find(id);
    // Only buttons, check boxes and radio buttons can be clicked.
    if (!c || !c->is_button)
        return false;
    if (!c->enabled)
        return true;
    focus_to(id);
    notify_main(id);
    return true;
}

bool HeadlessPlatform::select(int id, int index)
{
    headless_control *c = main_.find(id);
    // The index must be in range even for a disabled combo.
    if (!c || !c->is_combo || index < 0 || index >= static_cast<int>(c->items.size()))
        return false;
    if (!c->enabled)
        return true;
    focus_to(id);
    // Going through main_iface_ draws the chosen item before the command is sent.
    main_iface_->combo_select(id, index);
    notify_main(id);
    return true;
}

// ---------------------------------------------------------------------------
// Observation

const headless_control *HeadlessPlatform::control(int id) const
{
    auto it = main_.ctls.find(id);
    return it == main_.ctls.end() ? nullptr : &it->second;
}

std::string HeadlessPlatform::text_of(int id) const
{
    const headless_control *c = control(id);
    if (!c)
        return "";
    if (c->is_combo)
        return c->sel >= 0 && c->sel < static_cast<int>(c->items.size()) ? c->items[c->sel] : "";
    return c->text;
}

color HeadlessPlatform::pixel(int x, int y) const
{
    // Outside the raster the answer is 0xFFFFFFFF. Inside, it reads the same row-major layout that
    // plot writes.
    if (x < 0 || y < 0 || x >= raster_.cx || y >= raster_.cy)
        return 0xFFFFFFFFu;
    return raster_.px[static_cast<std::size_t>(y) * raster_.cx + x];
}
