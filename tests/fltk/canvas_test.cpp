// The canvas of the real-window backend, drawn into an offscreen image on a
// real X display (Xvfb in the tests) and read back pixel by pixel.
// GoogleTest before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstring>
#include <string>
#include <vector>

#include "fltk_canvas.h"
#include "fltk_fonts.h"

using fltk_backend::FltkCanvas;

namespace {

// The size of every rendered image; each test's coordinates stay inside 0..W-1 and 0..H-1.
constexpr int W = 64, H = 48;
const color kWhite = rgb(255, 255, 255);
const color kBlack = rgb(0, 0, 0);
const color kRed = rgb(255, 0, 0);

// Paints on a white W x H image and returns its pixels as '#' (black),
// 'r' (red), '.' (white) or '?' (anything else), one string per row.
template <class F>
std::vector<std::string> render(F paint)
{
    // The display must be open before an offscreen image can be created on it.
    fl_open_display();
    Fl_Offscreen off = fl_create_offscreen(W, H);
    std::vector<unsigned char> rgbbuf(W * H * 3);
    {
        fl_begin_offscreen(off);
        // Without a window drawn yet there may be no graphics context, so one is created on the
        // offscreen before drawing.
        if (!fl_gc) fl_gc = XCreateGC(fl_display, off, 0, nullptr);
        FltkCanvas dc;
        // A white background makes every pixel that paint leaves alone read as '.'.
        dc.fill_rect({0, 0, W, H}, kWhite);
        paint(dc);
        // Any clip that paint left set is removed before reading back.
        dc.clear_clip();
        fl_read_image(rgbbuf.data(), 0, 0, W, H);
        fl_end_offscreen();
    }
    fl_delete_offscreen(off);
    std::vector<std::string> rows(H, std::string(W, '?'));
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // Rows are stored top to bottom at 3 bytes per pixel: (x, y) = (3, 4) starts at (4 *
            // 64 + 3) * 3 = 777.
            const unsigned char *p = &rgbbuf[(y * W + x) * 3];
            char c = '?';
            // Only exact colour values are classified; anti-aliased or blended pixels read '?' and
            // count as ink in ink_box.
            if (p[0] == 0 && p[1] == 0 && p[2] == 0) c = '#';
            else if (p[0] == 255 && p[1] == 0 && p[2] == 0) c = 'r';
            else if (p[0] == 255 && p[1] == 255 && p[2] == 255) c = '.';
            rows[y][x] = c;
        }
    return rows;
}

int count(const std::vector<std::string> &img, char c)
{
    int n = 0;
    for (const std::string &r : img)
        for (char ch : r) n += ch == c;
    return n;
}

// Bounding box of the pixels that are not white: left, top, right, bottom
// (right and bottom included).
area_rect ink_box(const std::vector<std::string> &img)
{
    // Starts inverted, so an all-white image returns left W, top H, right -1 and bottom -1.
    area_rect b{W, H, -1, -1};
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            if (img[y][x] != '.') {
                if (x < b.left) b.left = x;
                if (y < b.top) b.top = y;
                if (x > b.right) b.right = x;
                if (y > b.bottom) b.bottom = y;
            }
    return b;
}

}  // namespace

// One straight line: the pixels it should draw and the two pixels on either side of its end.
struct line_case {
    point from, to;
    int pixels;         // drawn
    point last_drawn;   // the pixel before the end
    point end;          // never drawn
};

TEST(Canvas, LineLeavesOutItsEndPixel)
{
    // The pixel count is the length along the major axis: 12 - 2 = 10 for the horizontal line, 10
    // - 2 = 8 for the diagonal. A zero-length line draws nothing.
    const line_case cases[] = {
        {{2, 5}, {12, 5}, 10, {11, 5}, {12, 5}},   // horizontal
        {{3, 2}, {3, 20}, 18, {3, 19}, {3, 20}},   // vertical
        {{12, 5}, {2, 5}, 10, {3, 5}, {2, 5}},     // right to left
        {{2, 2}, {10, 10}, 8, {9, 9}, {10, 10}},   // diagonal
        {{5, 5}, {5, 5}, 0, {-1, -1}, {5, 5}},     // empty
    };
    for (const line_case &c : cases) {
        auto img = render([&](FltkCanvas &dc) {
            dc.move_to(c.from.x, c.from.y);
            dc.line_to(c.to.x, c.to.y);
        });
        SCOPED_TRACE(testing::Message() << "line to " << c.to.x << "," << c.to.y);
        EXPECT_EQ(count(img, '#'), c.pixels);
        // The end point itself must stay white in every case.
        EXPECT_EQ(img[c.end.y][c.end.x], '.');
        // The empty line has no pixel before its end, so its {-1, -1} is never read.
        if (c.pixels) {
            EXPECT_EQ(img[c.last_drawn.y][c.last_drawn.x], '#');
        }
    }
}

TEST(Canvas, TwoPixelPenDrawsAWideLine)
{
    auto img = render([](FltkCanvas &dc) {
        dc.set_pen({2, kBlack});
        dc.move_to(2, 5);
        dc.line_to(12, 5);
    });
    // A width-2 pen over 10 pixels covers two rows of 10, 20 pixels in all.
    EXPECT_EQ(count(img, '#'), 20);
}

struct box_case {
    area_rect box;
};

TEST(Canvas, EllipseAndRectangleLeaveOutRightAndBottomEdge)
{
    // Boxes are left, top, right, bottom. Ink must span left..right-1 and top..bottom-1: {2, 3, 8,
    // 8} inks x 2..7 and y 3..7.
    const box_case cases[] = {{{2, 3, 8, 8}}, {{10, 10, 40, 30}}, {{0, 0, 11, 5}}, {{5, 5, 9, 9}}};
    for (const box_case &c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box.left << "," << c.box.top << "," << c.box.right << ","
                                        << c.box.bottom);
        auto ell = render([&](FltkCanvas &dc) { dc.ellipse(c.box); });
        area_rect b = ink_box(ell);
        EXPECT_EQ(b.left, c.box.left);
        EXPECT_EQ(b.top, c.box.top);
        EXPECT_EQ(b.right, c.box.right - 1);
        EXPECT_EQ(b.bottom, c.box.bottom - 1);
        auto rect = render([&](FltkCanvas &dc) { dc.rectangle(c.box); });
        b = ink_box(rect);
        EXPECT_EQ(b.left, c.box.left);
        EXPECT_EQ(b.top, c.box.top);
        EXPECT_EQ(b.right, c.box.right - 1);
        EXPECT_EQ(b.bottom, c.box.bottom - 1);
    }
}

// With a red brush the interior is red and the outline keeps the black pen. Images are indexed
// [y][x]: (25, 20) is the centre of the box 10..40 x 10..30.
TEST(Canvas, EllipseOutlineInPenInsideInBrush)
{
    auto img = render([](FltkCanvas &dc) {
        dc.set_brush({1, kRed});
        dc.ellipse({10, 10, 40, 30});
    });
    EXPECT_EQ(img[20][25], 'r');   // centre: brush
    EXPECT_EQ(img[20][10], '#');   // left end: pen
    EXPECT_EQ(img[10][25], '#');   // top: pen
    // The box's corner lies outside the ellipse, so it stays white.
    EXPECT_EQ(img[10][10], '.');   // corner of the box: outside
}

TEST(Canvas, HollowShapesAreOnlyOutlined)
{
    auto img = render([](FltkCanvas &dc) {
        // A brush of style 0 fills nothing: no red pixel, only the outline.
        dc.set_brush({0, kRed});
        dc.rectangle({10, 10, 40, 30});
    });
    EXPECT_EQ(count(img, 'r'), 0);
    EXPECT_EQ(img[20][25], '.');
    EXPECT_EQ(img[20][10], '#');
}

TEST(Canvas, ArcRunsCounterClockwiseFromStartToEnd)
{
    // The upper half of a circle: from the ray to the right to the ray to
    // the left, counter-clockwise.
    auto img = render([](FltkCanvas &dc) { dc.arc({10, 10, 31, 31}, {40, 20}, {0, 20}); });
    // The box's centre is near (20, 20), with the start ray to the right and the end ray to the
    // left. Going counter-clockwise covers the upper half, so no ink lies below about row 21, and
    // the ink reaches both sides and the top.
    area_rect b = ink_box(img);
    EXPECT_EQ(b.top, 10);
    EXPECT_LE(b.bottom, 21);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.right, 30);
}

TEST(Canvas, RoundedClipKeepsTheFillOffTheCorners)
{
    // The "In Process" box: a red rectangle clipped to a rounded rectangle
    // one pixel inside it, corner ellipses 10 x 10.
    const area_rect box{10, 10, 112, 32};
    auto img = render([&](FltkCanvas &dc) {
        // The clip is the box inset by one pixel, {11, 11, 111, 31}, with 10 x 10 corners.
        dc.set_clip_round_rect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, 10, 10);
        dc.set_brush({1, kRed});
        dc.rectangle(box);
        dc.clear_clip();
    });
    EXPECT_EQ(img[11][11], '.');      // rounded-off corner
    EXPECT_EQ(img[11][20], 'r');      // top edge inside the region
    EXPECT_EQ(img[20][11], 'r');      // left edge inside the region
    // Row 10 is outside the clip, so the black outline never appears anywhere.
    EXPECT_EQ(img[10][20], '.');      // the pen's outline is outside the region
    EXPECT_EQ(img[30][20], 'r');      // last row inside
    // Row 31 is the clip's bottom edge and is excluded, like the right and bottom edges of the
    // shapes.
    EXPECT_EQ(img[31][20], '.');      // the region leaves out its bottom
    EXPECT_EQ(count(img, '#'), 0);
    // After clear_clip painting reaches everywhere again.
    auto after = render([&](FltkCanvas &dc) {
        dc.set_clip_round_rect({11, 11, 20, 20}, 10, 10);
        dc.clear_clip();
        dc.fill_rect({0, 0, 4, 4}, kRed);
    });
    EXPECT_EQ(after[0][0], 'r');
}

struct font_case {
    const char *face;
    int height;
    int weight;
};

TEST(Canvas, FontCellHeightIsTheRequestedHeight)
{
    // Both faces at several heights and weights.
    const font_case cases[] = {
        {"Helv", 10, 400}, {"Helv", 12, 400}, {"Helv", 14, 700}, {"Helv", 16, 700}, {"Helv", 18, 700},
        {"ＭＳ Ｐゴシック", 12, 400}, {"ＭＳ Ｐゴシック", 14, 700},
    };
    for (const font_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.face << " " << c.height << "/" << c.weight);
        font_desc f{};
        std::strcpy(f.face, c.face);
        f.height = c.height;
        f.weight = c.weight;
        const fltk_backend::canvas_font &cf = fltk_backend::open_canvas_font(f);
        ASSERT_NE(cf.font, nullptr);
        // The font's ascent plus descent may fall one pixel short of the request, but the text
        // extent must be exactly the request.
        EXPECT_LE(cf.font->ascent + cf.font->descent, c.height);
        EXPECT_GE(cf.font->ascent + cf.font->descent, c.height - 1);
        // The image is not checked; render only supplies a canvas for text_extent.
        render([&](FltkCanvas &dc) {
            dc.set_font(f);
            text_size s = dc.text_extent("In Process");
            EXPECT_EQ(s.cy, c.height);
            EXPECT_GT(s.cx, 0);
        });
    }
}

// "Helv" italic and bold italic are the sans face's slanted styles, of the
// requested cell; the letter leans: its ink differs from the upright one.
TEST(Canvas, HelvItalicIsTheSlantedSansFace)
{
    for (int weight : {400, 700}) {
        SCOPED_TRACE(weight);
        font_desc f{};
        std::strcpy(f.face, "Helv");
        f.height = 20;
        f.weight = weight;
        f.italic = 1;
        const fltk_backend::canvas_font &cf = fltk_backend::open_canvas_font(f);
        ASSERT_NE(cf.font, nullptr);
        int slant = -1;
        // slant stays -1 when the pattern lacks the property, so the check then fails.
        XftPatternGetInteger(cf.font->pattern, XFT_SLANT, 0, &slant);
        EXPECT_EQ(slant, XFT_SLANT_ITALIC);
        EXPECT_LE(cf.font->ascent + cf.font->descent, 20);
        EXPECT_GE(cf.font->ascent + cf.font->descent, 19);
        font_desc upright = f;
        upright.italic = 0;
        const fltk_backend::canvas_font &cu = fltk_backend::open_canvas_font(upright);
        // ASSERT_NE compares pointers: the italic and upright fonts must be distinct font objects.
        ASSERT_NE(cu.font, cf.font);
        auto draw = [](const font_desc &font) {
            return render([&](FltkCanvas &dc) {
                dc.set_font(font);
                dc.set_text_color(kBlack);
                dc.set_back_mode(BK_TRANSPARENT);
                dc.draw_text("l", {10, 5, 40, 35}, TEXT_LEFT | TEXT_TOP);
            });
        };
        // The two images are compared row string by row string; any pixel difference passes.
        EXPECT_NE(draw(f), draw(upright));
    }
}

TEST(Canvas, FacesMapToSansSerifAndIpaGothic)
{
    EXPECT_STREQ(fltk_backend::family_for_face("Helv"), "Liberation Sans");
    EXPECT_STREQ(fltk_backend::family_for_face("ＭＳ Ｐゴシック"), "IPAPGothic");
}

TEST(Canvas, OpaqueTextFillsItsExtentTransparentDoesNot)
{
    font_desc f = fltk_backend::language_font(false, 12, 400);
    const area_rect r{4, 4, 60, 40};
    auto opaque = render([&](FltkCanvas &dc) {
        dc.set_font(f);
        dc.set_back_color(kRed);
        dc.set_back_mode(BK_OPAQUE);
        dc.draw_text("In", r, TEXT_SINGLELINE | TEXT_LEFT | TEXT_TOP);
    });
    auto plain = render([&](FltkCanvas &dc) {
        dc.set_font(f);
        dc.set_back_color(kRed);
        dc.set_back_mode(BK_TRANSPARENT);
        dc.draw_text("In", r, TEXT_SINGLELINE | TEXT_LEFT | TEXT_TOP);
    });
    // The width is measured on its own canvas so the expected box can be computed.
    int cx = 0;
    render([&](FltkCanvas &dc) {
        dc.set_font(f);
        cx = dc.text_extent("In").cx;
    });
    // The background fills exactly the text's extent: cx x 12 at (4, 4).
    area_rect b = ink_box(opaque);
    EXPECT_EQ(b.left, 4);
    EXPECT_EQ(b.top, 4);
    EXPECT_EQ(b.right, 4 + cx - 1);
    // The background is 12 high, the font height requested above.
    EXPECT_EQ(b.bottom, 4 + 12 - 1);
    EXPECT_EQ(opaque[4][4], 'r');
    EXPECT_EQ(count(plain, 'r'), 0);
    // Transparent text leaves white everything but at most part of the text's cx x 12 cell.
    EXPECT_GT(count(plain, '.'), W * H - cx * 12);
}

TEST(Canvas, TextIsAlignedInItsRectangle)
{
    font_desc f = fltk_backend::language_font(false, 12, 400);
    int cx = 0;
    render([&](FltkCanvas &dc) {
        dc.set_font(f);
        cx = dc.text_extent("Ab").cx;
    });
    struct align_case {
        unsigned flags;
        int left, top;
    };
    const area_rect r{10, 10, 50, 40};
    // r is 40 wide and 30 high. Example: cx = 14 centres at left 10 + 13 = 23 and top 10 + 9 = 19.
    // Bottom alignment gives top 40 - 12 = 28 in both bottom cases.
    const align_case cases[] = {
        {TEXT_LEFT | TEXT_TOP, 10, 10},
        {TEXT_CENTER | TEXT_VCENTER, 10 + (40 - cx) / 2, 10 + (30 - 12) / 2},
        {TEXT_RIGHT | TEXT_BOTTOM, 50 - cx, 40 - 12},
        {TEXT_LEFT | TEXT_BOTTOM, 10, 28},
    };
    for (const align_case &c : cases) {
        auto img = render([&](FltkCanvas &dc) {
            dc.set_font(f);
            dc.set_back_color(kRed);
            dc.draw_text("Ab", r, TEXT_SINGLELINE | c.flags);
        });
        // The top of the ink is taken as the top of the text, so these expectations assume the ink
        // reaches the top of the cell.
        area_rect b = ink_box(img);
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.top, c.top);
    }
}

TEST(Canvas, TextStaysInsideItsRectangle)
{
    font_desc f = fltk_backend::language_font(false, 16, 700);
    auto img = render([&](FltkCanvas &dc) {
        dc.set_font(f);
        dc.set_back_color(kRed);
        // The text is far wider than the 20 x 10 rectangle; its ink must be clipped inside x 5..24
        // and y 5..14.
        dc.draw_text("Press Esc key to STOP.", {5, 5, 25, 15}, TEXT_SINGLELINE);
    });
    area_rect b = ink_box(img);
    EXPECT_GE(b.left, 5);
    EXPECT_GE(b.top, 5);
    EXPECT_LE(b.right, 24);
    EXPECT_LE(b.bottom, 14);
}

TEST(Canvas, PixelsAndFills)
{
    auto img = render([](FltkCanvas &dc) {
        dc.set_pixel(3, 4, kBlack);
        // The right and bottom edges are excluded, so {10, 10, 13, 12} fills 3 x 2 = 6 pixels.
        dc.fill_rect({10, 10, 13, 12}, kRed);
    });
    EXPECT_EQ(img[4][3], '#');
    EXPECT_EQ(count(img, '#'), 1);
    EXPECT_EQ(count(img, 'r'), 6);
}
