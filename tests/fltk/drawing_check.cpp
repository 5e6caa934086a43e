// What every program paints, checked in the real fonts: each registered
// program runs on the headless backend (its controls, clicks and repaint
// requests), while every paint goes to an offscreen image through the
// real-window canvas, which notes who left the ink of each pixel. For both
// languages, every state of the mode controls reached by clicking them, the
// "In Process" box with its Esc line, and every dialog the program can show,
// a finding is printed when
//   - an item (text, line, glyph) reaches outside the client area;
//   - a text's ink is cut by the rectangle it is drawn in;
//   - an opaque text or a fill painted later changes ink an earlier item
//     left ("painted over");
//   - the ink of two items touches where one of them is a text (glyphs made
//     of lines may join; a text set against them must not);
//   - after a click on a mode control, ink of the state before stays where
//     the repaint did not reach (the window differs from a fresh paint);
//   - a dialog's static text, wrapped as the dialog wraps it, needs more
//     room than its control has, or a control reaches outside its dialog;
//   - a wrapped line of a dialog's static text leaves fewer than three
//     characters on its last line, breaks inside a bracketed formula, or
//     starts a line away from the left edge of the line before it (an
//     indent lost, a centred note's lines at different edges);
//   - a static's text comes within 5 pixels of the group frame around it;
//   - a note the template gives the height of one line (a text of one line
//     in a static less than two lines high) wraps.
//
// Usage: fltk_drawing_check KNOWN [SHOTS_DIR]. KNOWN lists findings still
// expected, one a line; the check fails on any other finding and on a
// listed one that no longer occurs. With SHOTS_DIR every state's window is
// written there as a PPM image.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialog_layout.h"
#include "dialogs.h"
#include "fltk_canvas.h"
#include "fltk_controls.h"
#include "fltk_fonts.h"
#include "headless.h"
#include "painters.h"
#include "program_table.h"
#include "shell_state.h"
#include "window.h"

using fltk_backend::FltkCanvas;

namespace {

std::set<std::string> g_findings;

// ---------------------------------------------------------------------------
// The offscreen client area and the owner of each pixel's ink.

int channel_diff(unsigned long a, unsigned long b)
{
    int d = 0;
    for (int s = 0; s < 24; s += 8) {
        int x = static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff);
        d = std::max(d, x < 0 ? -x : x);
    }
    return d;
}

unsigned long pixel_of(color c)
{
    return (static_cast<unsigned long>(c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
}

// Ink this much unlike its background counts (the faint edge of a smoothed
// glyph does not).
constexpr int STRONG = 96;
// Two items touch where strong ink of one lies next to ink of the other
// this unlike its ground.
constexpr int FAINT = 40;

enum item_kind { ITEM_TEXT, ITEM_LINES, ITEM_FILL };

struct item {
    item_kind kind;
    std::string name;
    area_rect box;  // lines: the pixels' bounds so far
    int pen = 0;    // lines: the width of the pen they began with
};

struct surface {
    int cx = 0, cy = 0;
    Fl_Offscreen off = 0;
    std::vector<int> owner;  // item index, -1: no ink
    std::vector<int> faint;  // the same for ink at least FAINT unlike its ground
    std::vector<item> items;
    std::string where;  // "NAME en state 01"
    int group = -1;     // the lines item consecutive line primitives join
    bool checking = true;
    std::vector<area_rect> clip;  // a repaint's areas; empty: all

    void make(int w, int h)
    {
        drop();
        cx = w, cy = h;
        off = fl_create_offscreen(cx, cy);
        owner.assign(static_cast<std::size_t>(cx) * cy, -1);
        faint.assign(static_cast<std::size_t>(cx) * cy, -1);
    }
    void drop()
    {
        if (off) fl_delete_offscreen(off);
        off = 0;
    }
    std::vector<unsigned long> grab(const area_rect &r) const
    {
        std::vector<unsigned long> px;
        const int w = r.right - r.left, h = r.bottom - r.top;
        if (w <= 0 || h <= 0) return px;
        XImage *img = XGetImage(fl_display, off, r.left, r.top, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                AllPlanes, ZPixmap);
        px.resize(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = XGetPixel(img, x, y) & 0xffffff;
        XDestroyImage(img);
        return px;
    }
    area_rect bounds(area_rect r) const
    {
        r.left = std::max(r.left, 0), r.top = std::max(r.top, 0);
        r.right = std::min(r.right, cx), r.bottom = std::min(r.bottom, cy);
        return r;
    }
};

surface g_surf;


// Drawing goes to the offscreen between these (the toolkit's own pair are
// macros that must sit in one block).
std::vector<Window> g_saved_windows;
void begin_surface()
{
    g_saved_windows.push_back(fl_window);
    fl_window = g_surf.off;
    fl_push_no_clip();
}
void end_surface()
{
    fl_pop_clip();
    fl_window = g_saved_windows.back();
    g_saved_windows.pop_back();
}

void finding(const std::string &what) { g_findings.insert(g_surf.where + ": " + what); }

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

std::string rect_name(const area_rect &r)
{
    char b[64];
    std::snprintf(b, sizeof b, "(%d,%d)-(%d,%d)", r.left, r.top, r.right, r.bottom);
    return b;
}

std::string item_name(int i)
{
    const item &it = g_surf.items[static_cast<std::size_t>(i)];
    if (it.kind == ITEM_LINES) return "lines " + rect_name(it.box);
    return it.name;
}

// Draws as the real canvas does, noting the ink of every call.
class InkCanvas : public FltkCanvas {
public:
    // A glyph selects its pens from the canvas's resting pen and puts that
    // back at its end: the lines between are one item, apart from the
    // glyphs before and after it.
    pen_desc set_pen(const pen_desc &pen) override
    {
        auto resting = [this](const pen_desc &p) { return p.width == rest_.width && p.c == rest_.c; };
        if (resting(pen_) || resting(pen)) g_surf.group = -1;
        return FltkCanvas::set_pen(pen);
    }
    void line_to(int x, int y) override
    {
        const point from = cur_;
        const int o = (pen_.width - 1) / 2, w = std::max(pen_.width, 1);
        area_rect b{std::min(from.x, x) - o, std::min(from.y, y) - o, std::max(from.x, x) - o + w,
                    std::max(from.y, y) - o + w};
        noted(b, ITEM_LINES, "", [&] { FltkCanvas::line_to(x, y); });
    }
    void arc(const area_rect &box, point start, point end) override
    {
        noted(grow(box), ITEM_LINES, "", [&] { FltkCanvas::arc(box, start, end); });
    }
    void ellipse(const area_rect &box) override
    {
        noted(grow(box), ITEM_LINES, "", [&] { FltkCanvas::ellipse(box); });
    }
    void rectangle(const area_rect &r) override
    {
        noted(r, brush_.solid ? ITEM_FILL : ITEM_LINES, "rectangle " + rect_name(r), [&] { FltkCanvas::rectangle(r); });
    }
    void fill_rect(const area_rect &r, color c) override
    {
        noted(r, ITEM_FILL, "fill " + rect_name(r), [&] { FltkCanvas::fill_rect(r, c); });
    }
    void set_pixel(int x, int y, color c) override
    {
        noted({x, y, x + 1, y + 1}, ITEM_LINES, "", [&] { FltkCanvas::set_pixel(x, y, c); });
    }
    void draw_text(const char *text, const area_rect &r, unsigned flags) override
    {
        if (!text) return;
        // The ink of the text where it is drawn, from the font's own glyph
        // extents: it must lie within r, which clips it.
        const fltk_backend::canvas_font &cf = fltk_backend::open_canvas_font(font_);
        const point at = text_origin(r, text_extent(text), flags);
        area_rect ink{at.x, at.y, at.x, at.y};
        if (cf.font && *text) {
            XGlyphInfo gi;
            XftTextExtentsUtf8(fl_display, cf.font, reinterpret_cast<const FcChar8 *>(text),
                               static_cast<int>(std::strlen(text)), &gi);
            ink = {at.x - gi.x, at.y + cf.baseline - gi.y, at.x - gi.x + gi.width, at.y + cf.baseline - gi.y + gi.height};
        }
        const std::string name = quoted(text);
        if (g_surf.checking && ink.right > ink.left) {
            if ((ink.left < r.left || ink.right > r.right || ink.top < r.top || ink.bottom > r.bottom) &&
                cut_ink(text, at, ink, r) > 0)
                finding("text cut by its rectangle " + rect_name(r) + ": " + name);
            const area_rect shown{std::max(ink.left, r.left), std::max(ink.top, r.top), std::min(ink.right, r.right),
                                  std::min(ink.bottom, r.bottom)};
            outside(shown, name);
        }
        area_rect b = r;
        if (mode_ != BK_OPAQUE) b = {std::max(ink.left, r.left), std::max(ink.top, r.top), std::min(ink.right, r.right),
                                     std::min(ink.bottom, r.bottom)};
        noted(b, ITEM_TEXT, name, [&] { FltkCanvas::draw_text(text, r, flags); });
    }

private:
    const pen_desc rest_ = pen_;
    // The strong ink pixels of text drawn at origin at that fall outside r:
    // the text drawn alone, unclipped, on a scratch image.
    int cut_ink(const char *text, point at, const area_rect &ink, const area_rect &r)
    {
        const int w = ink.right - ink.left + 2, h = ink.bottom - ink.top + 2;
        Fl_Offscreen scratch = fl_create_offscreen(w, h);
        g_saved_windows.push_back(fl_window);
        fl_window = scratch;
        fl_push_no_clip();
        const unsigned long ground = pixel_of(back_);
        {
            FltkCanvas dc;
            dc.fill_rect({0, 0, w, h}, back_);
            dc.set_font(font_);
            dc.set_text_color(text_);
            dc.set_back_mode(BK_TRANSPARENT);
            const int ox = at.x - ink.left + 1, oy = at.y - ink.top + 1;
            dc.draw_text(text, {ox, oy, ox + 4 * w + 1000, oy + 4 * h + 1000}, TEXT_LEFT | TEXT_TOP);
        }
        XImage *img = XGetImage(fl_display, scratch, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                AllPlanes, ZPixmap);
        int cut = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = x + ink.left - 1, sy = y + ink.top - 1;
                if (sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom) continue;
                if (channel_diff(XGetPixel(img, x, y) & 0xffffff, ground) >= STRONG) ++cut;
            }
        XDestroyImage(img);
        fl_pop_clip();
        fl_window = g_saved_windows.back();
        g_saved_windows.pop_back();
        fl_delete_offscreen(scratch);
        return cut;
    }
    area_rect grow(const area_rect &box) const
    {
        const int w = std::max(pen_.width, 1);
        return {box.left - w, box.top - w, box.right + w, box.bottom + w};
    }
    void outside(const area_rect &b, const std::string &name)
    {
        if (b.right <= b.left || b.bottom <= b.top) return;
        if (b.left < 0 || b.top < 0 || b.right > g_surf.cx || b.bottom > g_surf.cy)
            finding("outside the client area " + rect_name({0, 0, g_surf.cx, g_surf.cy}) + ": " + name + " at " +
                    rect_name(b));
    }

    template <class Draw>
    void noted(const area_rect &box, item_kind kind, const std::string &name, Draw draw)
    {
        surface &s = g_surf;
        const area_rect b = s.bounds(box);
        if (kind == ITEM_LINES && s.checking) lines_outside(box);
        if (b.right <= b.left || b.bottom <= b.top) {
            draw();
            if (kind != ITEM_LINES) s.group = -1;
            return;
        }
        const std::vector<unsigned long> before = s.grab(b);
        draw();
        const std::vector<unsigned long> after = s.grab(b);
        int id;
        if (kind == ITEM_LINES && s.group >= 0) {
            id = s.group;
        } else {
            id = static_cast<int>(s.items.size());
            s.items.push_back({kind, name, {b.right, b.bottom, b.left, b.top}, pen_.width});
        }
        s.group = kind == ITEM_LINES ? id : -1;
        const unsigned long back = pixel_of(back_);
        const bool covers = kind == ITEM_FILL || (kind == ITEM_TEXT && mode_ == BK_OPAQUE);
        const int w = b.right - b.left;
        std::set<int> over, touch;
        std::map<int, int> crossed;  // pixels of ink laid over another item's
        std::vector<std::pair<int, int>> inked, weak;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) {
                const std::size_t k = static_cast<std::size_t>(y - b.top) * w + (x - b.left);
                if (before[k] == after[k]) continue;
                int &own = s.owner[static_cast<std::size_t>(y) * s.cx + x];
                if (covers && own >= 0 && own != id) over.insert(own);
                const unsigned long ground = kind == ITEM_TEXT && mode_ == BK_OPAQUE ? back : before[k];
                const bool ink = kind != ITEM_FILL && channel_diff(after[k], ground) >= STRONG;
                own = ink ? id : -1;
                if (ink) inked.push_back({x, y});
                const bool seen = kind != ITEM_FILL && channel_diff(after[k], ground) >= FAINT;
                int &was = s.faint[static_cast<std::size_t>(y) * s.cx + x];
                // Ink laid over the ink of another item touches it too.
                if (seen && was >= 0 && was != id && !covers) {
                    touch.insert(was);
                    ++crossed[was];
                }
                was = seen ? id : -1;
                if (seen && !ink) weak.push_back({x, y});
            }
        if (!inked.empty()) {
            item &it = s.items[static_cast<std::size_t>(id)];
            for (auto [x, y] : inked) {
                it.box.left = std::min(it.box.left, x), it.box.top = std::min(it.box.top, y);
                it.box.right = std::max(it.box.right, x + 1), it.box.bottom = std::max(it.box.bottom, y + 1);
            }
        }
        if (!s.checking) return;
        auto near = [&](const std::vector<std::pair<int, int>> &pixels, const std::vector<int> &others) {
            for (auto [x, y] : pixels)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= s.cx || ny >= s.cy) continue;
                        const int o = others[static_cast<std::size_t>(ny) * s.cx + nx];
                        if (o < 0 || o == id) continue;
                        if (s.items[static_cast<std::size_t>(o)].kind != ITEM_FILL) touch.insert(o);
                    }
        };
        near(inked, s.faint);
        near(weak, s.owner);
        // A glyph of lines struck through a character of a text (the slash
        // that makes "=" an unequal sign) crosses it on purpose: it
        // covers several of its pixels, where a glyph that merely touches
        // meets it side by side.
        for (auto [o, n] : crossed)
            if (n >= 2 && (kind == ITEM_LINES) != (s.items[static_cast<std::size_t>(o)].kind == ITEM_LINES))
                touch.erase(o);
        pending_.push_back({id, over, touch});
    }
    // A glyph's lines whose bounds reach outside the client area. The
    // bounds are a pixel generous where a line leaves out its end pixel:
    // only a reach of more than that counts.
    void lines_outside(const area_rect &box)
    {
        if (box.left < -1 || box.top < -1 || box.right > g_surf.cx + 1 || box.bottom > g_surf.cy + 1)
            finding("outside the client area " + rect_name({0, 0, g_surf.cx, g_surf.cy}) + ": lines at " +
                    rect_name(box));
    }

public:
    struct pending {
        int id;
        std::set<int> over, touch;
    };
    std::vector<pending> pending_;
    // The findings of painted-over and touching ink, named once every item
    // of the paint has its full extent.
    void report()
    {
        auto lines = [](int i) { return g_surf.items[static_cast<std::size_t>(i)].kind == ITEM_LINES; };
        auto pen_of = [](int i) { return g_surf.items[static_cast<std::size_t>(i)].pen; };
        for (const pending &p : pending_) {
            for (int o : p.over)
                finding("painted over: " + item_name(o) + " by " + item_name(p.id));
            // Glyphs of lines of one pen may meet (a glyph drawn a segment
            // at a time is many items); a glyph of another pen (a thin
            // superscript against a radical's thick bar) or a text must not.
            for (int o : p.touch)
                if (!(lines(o) && lines(p.id)) || pen_of(o) != pen_of(p.id))
                    finding("ink touches: " + item_name(o) + " and " + item_name(p.id));
        }
        pending_.clear();
    }
};

// ---------------------------------------------------------------------------
// The headless backend with its paints on the offscreen.

class OffscreenPlatform : public HeadlessPlatform {
public:
    bool create_main_window(const char *class_name, const char *name, int x, int y, int cx, int cy,
                            window_proc_fn proc) override
    {
        open_surface(cx - 6, cy - caption_height() - 6);
        return HeadlessPlatform::create_main_window(class_name, name, x, y, cx, cy, proc);
    }
    void move_main_window(int x, int y, int cx, int cy) override
    {
        HeadlessPlatform::move_main_window(x, y, cx, cy);
        open_surface(cx - 6, cy - caption_height() - 6);
    }
    void invalidate(const area_rect *r, bool erase) override
    {
        areas_.push_back(r ? *r : area_rect{0, 0, g_surf.cx, g_surf.cy});
        erase_ = erase_ || erase;
    }
    void update_window() override
    {
        if (areas_.empty()) return;
        std::vector<area_rect> areas;
        areas.swap(areas_);
        const bool erase = erase_;
        erase_ = false;
        begin_surface();
        ensure_gc();
        Fl_Region rg = XCreateRegion();
        for (const area_rect &r : areas) {
            XRectangle xr{static_cast<short>(r.left), static_cast<short>(r.top), static_cast<unsigned short>(r.right - r.left),
                          static_cast<unsigned short>(r.bottom - r.top)};
            XUnionRectWithRegion(&xr, rg, rg);
        }
        fl_push_no_clip();
        fl_clip_region(rg);
        {
            InkCanvas dc;
            g_surf.group = -1;
            if (erase)
                for (const area_rect &r : areas) dc.fill_rect(r, sys_color_face());
            window_message m{WMSG_PAINT, 0, 0, &dc, nullptr, nullptr};
            main_window_proc(m);
            dc.clear_clip();
            dc.report();
        }
        fl_pop_clip();
        end_surface();
    }
    Canvas &window_canvas() override
    {
        begin_surface();
        ensure_gc();
        canvases_.push_back(std::make_unique<InkCanvas>());
        g_surf.group = -1;
        return *canvases_.back();
    }
    void release_window_canvas(Canvas &dc) override
    {
        for (auto it = canvases_.begin(); it != canvases_.end(); ++it)
            if (it->get() == &dc) {
                (*it)->clear_clip();
                (*it)->report();
                canvases_.erase(it);
                end_surface();
                return;
            }
    }
    // Everything painted again from an erased window.
    void repaint_all()
    {
        std::fill(g_surf.owner.begin(), g_surf.owner.end(), -1);
        std::fill(g_surf.faint.begin(), g_surf.faint.end(), -1);
        invalidate(nullptr, true);
        update_window();
    }

private:
    static void ensure_gc()
    {
        if (!fl_gc) fl_gc = XCreateGC(fl_display, g_surf.off, 0, nullptr);
    }
    void open_surface(int cx, int cy)
    {
        g_surf.make(cx, cy);
        begin_surface();
        ensure_gc();
        fl_color(FL_BLACK);
        fl_rectf(0, 0, cx, cy);
        end_surface();
    }
    std::vector<area_rect> areas_;
    bool erase_ = false;
    std::vector<std::unique_ptr<InkCanvas>> canvases_;
};

// ---------------------------------------------------------------------------
// The states of a program's mode controls.

std::string state_of(OffscreenPlatform &p, const calculator_desc &d)
{
    std::string s;
    for (const mode_desc &m : d.aMode) s += p.main_controls().get_check(m.idCtl) ? '1' : '0';
    return s.empty() ? "-" : s;
}

void write_pixels(const std::string &path, const std::vector<unsigned long> &px)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", g_surf.cx, g_surf.cy);
    for (unsigned long v : px) {
        unsigned char rgb3[3] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                                 static_cast<unsigned char>(v)};
        std::fwrite(rgb3, 1, 3, f);
    }
    std::fclose(f);
}

void write_ppm(const std::string &path) { write_pixels(path, g_surf.grab({0, 0, g_surf.cx, g_surf.cy})); }

// Each owner-drawn list's selected item drawn on the grey of a disabled
// field: the item must leave the field's colour around its digits.
void check_list_items(const calculator_desc &d, const std::string &where)
{
    for (const input_desc &in : d.aInput) {
        if (in.nCtlKind != CTL_INT_COMBO) continue;
        const int sel = platform().main_controls().combo_selection(in.idCtl);
        if (sel < 0) continue;
        constexpr int W = 80, H = 14;
        const color grey = rgb(192, 192, 192);
        Fl_Offscreen scratch = fl_create_offscreen(W, H);
        g_saved_windows.push_back(fl_window);
        fl_window = scratch;
        fl_push_no_clip();
        {
            FltkCanvas dc;
            dc.fill_rect({0, 0, W, H}, grey);
            draw_item_request req{in.idCtl, sel, ITEM_DRAW_ENTIRE, false, {0, 0, W, H}, &dc};
            do_draw_item(req);
        }
        XImage *img = XGetImage(fl_display, scratch, 0, 0, W, H, AllPlanes, ZPixmap);
        int white = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if ((XGetPixel(img, x, y) & 0xffffff) == 0xffffff) ++white;
        XDestroyImage(img);
        fl_pop_clip();
        fl_window = g_saved_windows.back();
        g_saved_windows.pop_back();
        fl_delete_offscreen(scratch);
        if (white > 0)
            g_findings.insert(where + ": list " + std::to_string(in.idCtl) +
                              " draws its item on a patch of another colour than its field");
    }
}

// Opens the program fresh in a language and clicks its mode controls in turn.
std::unique_ptr<OffscreenPlatform> open_program(const calculator_desc &d, int jpn, const std::vector<int> &clicks,
                                                const std::string &where)
{
    auto p = std::make_unique<OffscreenPlatform>();
    p->set_locale(jpn ? "ja_JP.UTF-8" : "en_US.UTF-8");
    set_platform(p.get());
    g_surf.where = where;
    g_surf.items.clear();
    g_surf.checking = false;
    do_open_main_window(d);
    p->pump();
    for (int id : clicks) {
        p->click(id);
        p->pump();
    }
    return p;
}

void close_program(std::unique_ptr<OffscreenPlatform> &p, const calculator_desc &d)
{
    p->destroy_main_window();
    set_platform(nullptr);
    p.reset();
    for (const mode_desc &m : d.aMode)
        if (m.pbFlag) *m.pbFlag = 0;
    bBusy = 0;
    bTabulating = 0;
    g_surf.drop();
}

void check_program(const program_entry &e, int jpn, const char *shots)
{
    const calculator_desc &d = *e.desc;
    const std::string base = std::string(e.name) + (jpn ? " ja" : " en");
    // Breadth first over the states the mode controls reach.
    std::map<std::string, std::vector<int>> paths;
    std::vector<std::string> queue;
    {
        auto p = open_program(d, jpn, {}, base);
        const std::string s0 = state_of(*p, d);
        close_program(p, d);
        paths[s0] = {};
        queue.push_back(s0);
    }
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::string state = queue[q];
        const std::vector<int> path = paths[state];
        // The state painted whole, then with the In Process box and its
        // Esc line.
        {
            auto p = open_program(d, jpn, path, base + " state " + state);
            g_surf.checking = true;
            g_surf.items.clear();
            p->repaint_all();
            if (shots) write_ppm(std::string(shots) + "/" + e.name + (jpn ? "_ja_" : "_en_") + state + ".ppm");
            
            bBusy = 1;
            bTabulating = 1;
            g_surf.items.clear();
            p->repaint_all();
            check_list_items(d, base + " state " + state);
            close_program(p, d);
        }
        for (const mode_desc &m : d.aMode) {
            auto p = open_program(d, jpn, path, base + " state " + state);
            if (!p->main_controls().is_enabled(m.idCtl)) {
                close_program(p, d);
                continue;
            }
            g_surf.checking = false;
            p->repaint_all();
            p->click(m.idCtl);
            p->pump();
            const std::string next = state_of(*p, d);
            if (next != state) {
                const std::vector<unsigned long> toggled = g_surf.grab({0, 0, g_surf.cx, g_surf.cy});
                const std::vector<int> owners = g_surf.owner;
                const std::vector<item> items = g_surf.items;
                p->repaint_all();
                const std::vector<unsigned long> fresh = g_surf.grab({0, 0, g_surf.cx, g_surf.cy});
                std::set<std::string> stale;
                int first = -1;
                for (std::size_t k = 0; k < fresh.size(); ++k)
                    if (fresh[k] != toggled[k]) {
                        const int o = owners[k];
                        if (o >= 0 && std::getenv("DRAWING_DEBUG"))
                            std::fprintf(stderr, "%s stale at (%d,%d)\n", base.c_str(), static_cast<int>(k % g_surf.cx),
                                         static_cast<int>(k / g_surf.cx));
                        if (o >= 0)
                            stale.insert(items[static_cast<std::size_t>(o)].kind == ITEM_LINES
                                             ? "lines"
                                             : items[static_cast<std::size_t>(o)].name);
                        else if (first < 0)
                            first = static_cast<int>(k);
                    }
                g_surf.where = base + " state " + state + " -> " + next;
                if (std::getenv("DRAWING_DEBUG") && shots && (!stale.empty() || first >= 0)) {
                    const std::string stem = std::string(shots) + "/" + e.name + (jpn ? "_ja_" : "_en_") + state + "_to_" + next;
                    write_pixels(stem + "_fresh.ppm", fresh);
                    write_pixels(stem + "_toggled.ppm", toggled);
                }
                for (const std::string &s : stale) finding("stays after the repaint: " + s);
                if (stale.empty() && first >= 0)
                    finding("the repaint differs from a fresh paint at (" + std::to_string(first % g_surf.cx) + "," +
                            std::to_string(first / g_surf.cx) + ")");
                if (!paths.count(next)) {
                    std::vector<int> np = path;
                    np.push_back(m.idCtl);
                    paths[next] = np;
                    queue.push_back(next);
                }
            }
            close_program(p, d);
        }
    }
}


// ---------------------------------------------------------------------------
// Dialogs: every template the program can show, in the real dialog font.

// The room a static's text keeps from the group frame around it, in pixels.
constexpr int FRAME_CLEARANCE = 5;

// Dialog units to pixels, as the real-window backend converts them.
int du_x(int v) { return (v * 6 + 2) / 4; }
int du_y(int v) { return (v * 13 + 4) / 8; }

bool is_label_text(const std::string &t)
{
    return (!t.empty() && t.back() == ':') || (t.size() >= 3 && t.compare(t.size() - 3, 3, "：") == 0);
}

// The text a dialog procedure writes into a control, where it writes one:
// the About dialog's notes, the pq dialog's labels (their longer variable).
const char *procedure_text(const calculator_desc &d, int jpn, int id, std::string &buf)
{
    for (const auto &st : d.about.aStatic)
        if (st.id && st.id == id && (st.lt.eng || st.lt.jpn)) return jpn ? st.lt.jpn : st.lt.eng;
    if (id == 119 || id == 120) {
        char b[80];
        std::snprintf(b, sizeof b,
                      id == 119 ? (jpn ? TAB_LABEL_MIN_JPN : TAB_LABEL_MIN_ENG) : (jpn ? TAB_LABEL_MAX_JPN : TAB_LABEL_MAX_ENG),
                      "q");
        buf = b;
        return buf.c_str();
    }
    return nullptr;
}


// The lines of a text as written, one per "\n".
std::vector<std::string> paragraphs_of(const std::string &text)
{
    std::vector<std::string> v;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        v.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return v;
}

// How a static's lines sit: a short last line, a formula broken, a line
// that does not start where the one before it starts.
void check_wrapped_lines(const dialog_control &c, const std::string &text, int w,
                         const std::function<int(const std::string &)> &px, const std::string &where)
{
    for (const std::string &para : paragraphs_of(text)) {
        const std::vector<std::string> lines = wrap_text(para, w, px);
        if (wrapped_last_line_short(lines))
            g_findings.insert(where + ": wrapped text leaves a short last line " + quoted(lines.back()) + ": " +
                              quoted(para));
        const std::size_t indent = std::min(para.find_first_not_of(' '), para.size());
        for (const std::string &l : lines)
            if (std::min(l.find_first_not_of(' '), l.size()) != indent)
                g_findings.insert(where + ": a line loses the indent of its text: " + quoted(para));
        if (lines.size() < 2) continue;
        for (const std::string &l : lines) {
            int depth = 0;
            for (char ch : l) depth += ch == '[' ? 1 : ch == ']' ? -1 : 0;
            if (depth != 0)
                g_findings.insert(where + ": a line breaks inside a bracketed formula: " + quoted(para));
        }
        if (c.style & (DSTYLE_CENTER | DSTYLE_RIGHT))
            g_findings.insert(where + ": a centred or right-aligned text wraps, its lines at different left edges: " +
                              quoted(para));
    }
}

// The template laid out as the real dialog lays it out, then each control
// in pixels: a static's lines (wrapped at its width in pixels, as it draws
// them) fit its rectangle, a marked caption fits beside its mark, and every
// control lies within the dialog.
void check_template(const dialog_template &tpl, const calculator_desc &d, const std::string &where)
{
    const int jpn = tpl.charset == CHARSET_SHIFTJIS;
    const font_desc font = dialog_font(tpl);
    Fl_Font face;
    Fl_Fontsize size;
    fltk_backend::widget_font(font, face, size);
    fl_font(face, size);
    std::map<int, std::string> written;
    for (int i = 0; i < tpl.nControls; ++i) {
        std::string buf;
        if (const char *t = tpl.controls[i].id != -1 ? procedure_text(d, jpn, tpl.controls[i].id, buf) : nullptr)
            written[tpl.controls[i].id] = t;
    }
    auto px = [](const std::string &t) { return static_cast<int>(fl_width(t.c_str())); };
    const laid_out_dialog laid = fltk_backend::lay_out_dialog_in_font(tpl, [&](int id) -> const char * {
        auto it = written.find(id);
        return it == written.end() ? nullptr : it->second.c_str();
    });
    const int W = du_x(laid.tpl.cx), H = du_y(laid.tpl.cy);
    for (std::size_t i = 0; i < laid.controls.size(); ++i) {
        const dialog_control &c = laid.controls[i];
        const int X = du_x(c.x), Y = du_y(c.y), w = du_x(c.cx), h = du_y(c.cy);
        auto it = written.find(c.id);
        const std::string text = c.id != -1 && it != written.end() ? it->second : c.text ? c.text : "";
        const int bottom = c.kind == DCTL_COMBO ? Y + du_y(12) : Y + h;
        if (X < 0 || Y < 0 || X + w > W || bottom > H)
            g_findings.insert(where + ": control " + std::to_string(c.id) + " " + quoted(text) +
                              " reaches outside the dialog");
        if (text.empty()) continue;
        if (c.kind == DCTL_STATIC) {
            const std::vector<std::string> lines = wrap_text(text, w, px);
            for (const std::string &l : lines)
                if (px(l) > w) g_findings.insert(where + ": static text wider than its control: " + quoted(l));
            const int need = static_cast<int>(lines.size()) * fl_height();
            if (need > h)
                g_findings.insert(where + ": static text needs " + std::to_string(lines.size()) +
                                  " lines, more than its control holds: " + quoted(text));
            if (is_label_text(text) && lines.size() > 1)
                g_findings.insert(where + ": label wraps: " + quoted(text));
            // A text the template gives the height of one line is drawn on
            // one line.
            if (!is_label_text(text) && text.find('\n') == std::string::npos &&
                du_y(tpl.controls[i].cy) < 2 * fl_height() && lines.size() > 1)
                g_findings.insert(where + ": a one-line note wraps into " + std::to_string(lines.size()) +
                                  " lines: " + quoted(text));
            check_wrapped_lines(c, text, w, px, where);
            // Clear of a group frame around it: the frame's lines are drawn
            // 2 pixels inside the group's right and bottom edges.
            int widest = 0;
            for (const std::string &l : lines) widest = std::max(widest, px(l));
            for (const dialog_control &g : laid.controls) {
                if (g.kind != DCTL_GROUP) continue;
                const int GX = du_x(g.x), GY = du_y(g.y), GR = GX + du_x(g.cx) - 2, GB = GY + du_y(g.cy) - 2;
                if (X < GX || Y < GY || X >= GR || Y >= GB) continue;
                if (X + widest > GR - FRAME_CLEARANCE || Y + need > GB - FRAME_CLEARANCE)
                    g_findings.insert(where + ": static text within " + std::to_string(FRAME_CLEARANCE) +
                                      " pixels of its group frame: " + quoted(text));
            }
        } else if (c.kind == DCTL_RADIO || c.kind == DCTL_CHECKBOX) {
            if (px(text) + fltk_backend::mark_button_room() > w)
                g_findings.insert(where + ": " + (c.kind == DCTL_RADIO ? "radio button" : "check box") +
                                  " caption does not fit beside its mark: " + quoted(text));
        } else if (c.kind == DCTL_BUTTON || c.kind == DCTL_GROUP) {
            if (px(text) + 4 > w) g_findings.insert(where + ": caption wider than its control: " + quoted(text));
        }
    }
}

// The columns a captionless check box or radio mark inks, drawn by the
// real-window backend with the dialog font of a language as a dialog sets
// it, or (no font) as the main window leaves it.
int mark_ink_width(bool radio, const font_desc *font)
{
    const int W = 40, H = 20;
    std::unique_ptr<Fl_Button> b(fltk_backend::make_mark_button(radio, 0, 0, W, H));
    if (font) {
        Fl_Font face;
        Fl_Fontsize size;
        fltk_backend::widget_font(*font, face, size);
        b->labelfont(face);
        b->labelsize(size);
    }
    Fl_Image_Surface surface(W, H);
    surface.set_current();
    fl_color(FL_BACKGROUND_COLOR);
    fl_rectf(0, 0, W, H);
    surface.draw(b.get());
    std::unique_ptr<Fl_RGB_Image> img(surface.image());
    Fl_Display_Device::display_device()->set_current();
    const unsigned char *px = reinterpret_cast<const unsigned char *>(img->data()[0]);
    const int depth = img->d();
    uchar r0, g0, b0;
    Fl::get_color(FL_BACKGROUND_COLOR, r0, g0, b0);
    int first = W, last = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const unsigned char *p = px + (y * W + x) * depth;
            if (p[0] != r0 || p[1] != g0 || p[2] != b0) first = std::min(first, x), last = std::max(last, x);
        }
    return last < first ? 0 : last - first + 1;
}

// A dialog's marks are as large as the main window's, whatever the
// dialog's font.
void check_marks(int jpn)
{
    dialog_template tpl{};
    tpl.font_face = jpn ? "ＭＳ Ｐゴシック" : "Helv";
    tpl.charset = jpn ? CHARSET_SHIFTJIS : CHARSET_DEFAULT;
    const font_desc font = dialog_font(tpl);
    for (bool radio : {false, true}) {
        const int main_width = mark_ink_width(radio, nullptr), dialog_width = mark_ink_width(radio, &font);
        if (dialog_width < main_width)
            g_findings.insert(std::string(jpn ? "ja" : "en") + " dialog " + (radio ? "radio" : "check") +
                              " mark " + std::to_string(dialog_width) + " pixels across, the main window's " +
                              std::to_string(main_width));
    }
}

void check_dialogs(const calculator_desc &d, const char *name, int jpn)
{
    g_desc = &d;
    bJpn = jpn;
    std::set<std::string> names{jpn ? "ABOUT_DLG_J" : "ABOUT_DLG"};
    if (d.tabInfo)
        for (int m = 0; m < MAX_MODES; ++m) names.insert(do_tab_template_name(m, jpn));
    if (d.pTemplates) {
        for (const dialog_template &t : d.pTemplates->aFull)
            if (t.name && (t.charset == CHARSET_SHIFTJIS) == (jpn != 0)) names.insert(t.name);
        for (const tab_template_texts &t : d.pTemplates->aTab)
            if (t.name && t.jpn == jpn) names.insert(t.name);
    }
    for (const std::string &n : names) {
        const dialog_template *tpl = do_find_template(n.c_str());
        if (!tpl) continue;
        check_template(*tpl, d, std::string(name) + (jpn ? " ja " : " en ") + "dialog " + n);
    }
    g_desc = nullptr;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s KNOWN [SHOTS_DIR]\n", argv[0]);
        return 2;
    }
    const char *shots = argc > 2 ? argv[2] : nullptr;
    if (shots) {
        std::error_code ec;
        std::filesystem::create_directories(shots, ec);
    }
    fl_open_display();
    for (int jpn : {0, 1}) check_marks(jpn);
    for (const program_entry *e = g_programs; e->name; ++e)
        for (int jpn : {0, 1}) {
            check_program(*e, jpn, shots);
            check_dialogs(*e->desc, e->name, jpn);
        }

    std::set<std::string> known;
    {
        std::ifstream in(argv[1]);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#') known.insert(line);
    }
    // One finding a line: a line break within a text written "\\n".
    std::set<std::string> lines;
    for (const std::string &f : g_findings) {
        std::string l;
        for (char ch : f) l += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        lines.insert(l);
    }
    g_findings.swap(lines);
    int status = 0;
    for (const std::string &f : g_findings) {
        if (known.count(f)) {
            std::printf("known: %s\n", f.c_str());
        } else {
            std::printf("FINDING: %s\n", f.c_str());
            status = 1;
        }
    }
    for (const std::string &k : known)
        if (!g_findings.count(k)) {
            std::printf("GONE (remove it from the known list): %s\n", k.c_str());
            status = 1;
        }
    std::printf("%zu findings, %zu of them known\n", g_findings.size(), known.size());
    return status;
}
