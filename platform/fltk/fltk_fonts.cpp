/*
 * Maps the face names of font descriptions to fontconfig families and produces two kinds of font:
 * cached Xft fonts for the canvas, and FLTK font numbers and sizes for widgets. Both search for
 * the size whose cell height comes nearest the requested pixel height, using 12 when the height is
 * not positive. Both keep their results in function-local static maps, so repeated requests reuse
 * the same font. Each entry point opens the X display first, because Xft and FLTK measurement need
 * it.
 */
#include "fltk_fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

namespace fltk_backend {

namespace {

struct face_map {
    const char *face;
    const char *family;
};
// "Helv" (and any face we do not know) becomes a sans-serif face with the
// narrow metrics of the Windows sans-serif faces; fontconfig falls back to
// its default sans-serif when Liberation Sans is missing.
const face_map kFaces[] = {
    {"Helv", "Liberation Sans"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

// A weight of 600 or more counts as bold, so 700 is bold and 400 is not.
bool is_bold(int weight) { return weight >= 600; }

// XftFontOpen returns null when no font matches; callers treat that as a cell of the requested
// height.
XftFont *open_xft(const char *family, bool bold, bool italic, double px)
{
    return XftFontOpen(fl_display, fl_screen, XFT_FAMILY, XftTypeString, family,
                       XFT_PIXEL_SIZE, XftTypeDouble, px, XFT_WEIGHT, XftTypeInteger,
                       bold ? XFT_WEIGHT_BOLD : XFT_WEIGHT_MEDIUM, XFT_SLANT, XftTypeInteger,
                       italic ? XFT_SLANT_ITALIC : XFT_SLANT_ROMAN, nullptr);
}

}  // namespace

// An exact byte comparison; any face not in the table gets the default family.
const char *family_for_face(const char *face)
{
    for (const face_map &m : kFaces)
        if (std::strcmp(face, m.face) == 0) return m.family;
    return "Liberation Sans";
}

const canvas_font &open_canvas_font(const font_desc &f)
{
    // References into this map stay valid because std::map never moves its elements; the fonts are
    // never closed.
    static std::map<std::tuple<std::string, bool, bool, int>, canvas_font> cache;
    fl_open_display();
    const char *family = family_for_face(f.face);
    const bool bold = is_bold(f.weight);
    const bool italic = f.italic != 0;
    const int want = f.height > 0 ? f.height : 12;
    auto key = std::make_tuple(std::string(family), bold, italic, want);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;

    // The cell grows with the pixel size: search the largest size whose
    // cell does not exceed the request.
    double lo = want * 0.4, hi = want * 1.2;
    for (int i = 0; i < 14; i++) {
        double mid = (lo + hi) / 2;
        XftFont *t = open_xft(family, bold, italic, mid);
        // A size that fails to open counts as fitting.
        int h = t ? t->ascent + t->descent : want;
        if (t) XftFontClose(fl_display, t);
        if (h <= want)
            lo = mid;
        else
            hi = mid;
    }
    canvas_font cf{};
    cf.font = open_xft(family, bold, italic, lo);
    cf.height = want;
    int cell = cf.font ? cf.font->ascent + cf.font->descent : want;
    // Centres the cell in the requested height. With want 14, a cell of 12 and ascent 10, the
    // baseline is 10 + 1 = 11; with want 13 the half pixel rounds down to 10.
    cf.baseline = (cf.font ? cf.font->ascent : want) + (want - cell) / 2;
    return cache.emplace(key, cf).first->second;
}

void widget_font(const font_desc &f, Fl_Font &face, Fl_Fontsize &size)
{
    // FLTK font numbers from FL_FREE_FONT on: one per (family, weight,
    // slant).
    static std::map<std::tuple<std::string, bool, bool>, Fl_Font> numbers;
    static std::map<std::tuple<Fl_Font, int>, Fl_Fontsize> sizes;
    static std::map<Fl_Font, std::string> names;  // FLTK keeps the pointer
    fl_open_display();
    const char *family = family_for_face(f.face);
    const bool bold = is_bold(f.weight);
    const bool italic = f.italic != 0;
    auto key = std::make_tuple(std::string(family), bold, italic);
    auto it = numbers.find(key);
    if (it == numbers.end()) {
        // Numbers are given out consecutively in the order of first request, so the third distinct
        // family and style gets FL_FREE_FONT + 2.
        Fl_Font n = static_cast<Fl_Font>(FL_FREE_FONT + numbers.size());
        // FLTK's prefix: ' ' plain, 'B' bold, 'I' italic, 'P' bold italic.
        names[n] = std::string(bold ? (italic ? "P" : "B") : (italic ? "I" : " ")) + family;
        // The name string is never changed afterwards, and map nodes do not move, so the pointer
        // FLTK keeps stays valid.
        Fl::set_font(n, names[n].c_str());
        it = numbers.emplace(key, n).first;
    }
    face = it->second;
    const int want = f.height > 0 ? f.height : 12;
    auto sk = std::make_tuple(face, want);
    auto st = sizes.find(sk);
    if (st == sizes.end()) {
        // fl_font is global drawing state, so the current font is saved and put back after the
        // search.
        Fl_Font old_face = fl_font();
        Fl_Fontsize old_size = fl_size();
        Fl_Fontsize best = want;
        int best_diff = 1 << 20;
        // Tries sizes from half the request (at least 1) to two above it, 6 to 15 for 13. The
        // strict comparison keeps the smallest of equally close sizes.
        for (Fl_Fontsize s = want / 2 > 1 ? want / 2 : 1; s <= want + 2; s++) {
            fl_font(face, s);
            int diff = fl_height() - want;
            if (diff < 0) diff = -diff;
            if (diff < best_diff) best = s, best_diff = diff;
        }
        // Restores only when a font had been set, that is, when the saved size is positive.
        if (old_size > 0) fl_font(old_face, old_size);
        st = sizes.emplace(sk, best).first;
    }
    size = st->second;
}

font_desc language_font(bool jpn, int height, int weight)
{
    font_desc f{};
    // snprintf truncates the face to the buffer and terminates it.
    std::snprintf(f.face, sizeof f.face, "%s", jpn ? "ＭＳ Ｐゴシック" : "Helv");
    f.height = height;
    f.weight = weight;
    f.charset = jpn ? CHARSET_SHIFTJIS : CHARSET_DEFAULT;
    return f;
}

}  // namespace fltk_backend
