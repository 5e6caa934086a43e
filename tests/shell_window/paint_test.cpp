// The painters: the "In Process" members, the glyphs' sizes and anchors,
// the text pieces, the label painter and the owner-drawn lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "format.h"
#include "headless.h"
#include "painters.h"
#include "shell_state.h"
#include "test_calc.h"
#include "window.h"
#include "window_fixture.h"

namespace {

// The background colour: ink() treats every pixel that differs from it as drawn, so a glyph
// painted in this exact white would leave no measurable ink.
const color kWhite = rgb(255, 255, 255);
// The "In Process" tests count only pixels of exactly this colour, so a box or Esc line in another
// shade of red would count as nothing.
const color kRed = rgb(255, 0, 0);

// A canvas on a white raster; the bounding box of what a glyph drew.
class Glyphs : public ::testing::Test {
protected:
    // Each test starts on a 200 x 200 white raster. Text is black on white, so the text pieces'
    // log entries below expect "#000000 on #ffffff".
    void SetUp() override
    {
        raster.reset(200, 200, kWhite);
        crText = rgb(0, 0, 0);
        crBack = kWhite;
    }
    // Returns the smallest half-open rectangle (right and bottom exclusive) holding every
    // non-white pixel. For example, a lone pixel at (5, 7) gives {5, 7, 6, 8}. When nothing is
    // drawn the start values come back unchanged, so the width and height are negative.
    area_rect ink() const
    {
        // The start corner lies outside any 200-pixel raster, so the first ink pixel found
        // replaces all four edges.
        area_rect r{1000, 1000, -1, -1};
        // Pixels are stored row by row: index y * cx + x. The size_t cast keeps the product out of
        // int.
        for (int y = 0; y < raster.cy; ++y)
            for (int x = 0; x < raster.cx; ++x)
                if (raster.px[static_cast<std::size_t>(y) * raster.cx + x] != kWhite) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
    // The canvas member below keeps pointers to these two. Members are built in declaration order,
    // so they must stay declared before it.
    headless_raster raster;
    // One string per text the canvas draws. Tests clear it and then read the entries a single
    // painter added.
    std::vector<std::string> log;
    HeadlessCanvas dc{&raster, &log};
};

// One glyph per row: the box its ink must fill when it is drawn with its anchor at (100, 100).
struct glyph_case {
    const char *name;
    void (*draw)(Canvas &, int, int);
    int left, top, width, height;  // of the ink, relative to the anchor
};

// The integral, for example, inks columns 97 to 104 (left -3, width 8) and rows 80 to 120 (top
// -20, height 41).
const glyph_case kGlyphs[] = {
    {"integral", do_draw_integral, -3, -20, 8, 41},
    {"infinity", do_draw_infinity, 0, -3, 11, 5},
    // Its dash from x and its 3 x 5 ellipses from x + 6 and x + 10 end at
    // x + 12: 13 pixels (the nominal 14 counts the ellipse box's edge).
    {"minus100", do_draw_minus100, 0, -2, 13, 6},
    {"pi", do_draw_pi, 0, 0, 10, 7},
    {"pi_small", do_draw_pi_small, 0, 0, 9, 6},
    {"sup2", do_draw_sup2, 2, -1, 5, 7},
    {"cap_gamma", do_draw_cap_gamma, -3, 0, 13, 11},
    {"cap_gamma_tall", do_draw_cap_gamma_tall, -3, 0, 13, 13},
    {"sigma", do_draw_sigma, 0, 0, 13, 16},
    {"degree", do_draw_degree, 0, -2, 4, 4},
};

// Glyphs built of single pixels keep every one of them: a line drawn to its
// own start point paints nothing, so those pixels need their own stroke.
TEST_F(Glyphs, SinglePixelStrokesAreDrawn)
{
    // Pixels, relative to the anchor, that must be non-white after the glyph is drawn.
    const struct {
        const char *name;
        void (*draw)(Canvas &, int, int);
        point px;  // relative to the anchor
    } cases[] = {
        {"sup2 diagonal", do_draw_sup2, {5, 2}},
        {"sup2 diagonal", do_draw_sup2, {4, 3}},
        {"sup2 diagonal", do_draw_sup2, {3, 4}},
    };
    // A fresh raster for each case, so ink left by an earlier draw cannot satisfy the check.
    for (const auto &c : cases) {
        raster.reset(200, 200, kWhite);
        c.draw(dc, 100, 100);
        // The anchor plus the offset, as a row-major index. For {5, 2} that is row 102, column
        // 105: 102 * 200 + 105 = 20505.
        std::size_t at = static_cast<std::size_t>(100 + c.px.y) * raster.cx + 100 + c.px.x;
        EXPECT_NE(raster.px[at], kWhite) << c.name << " (" << c.px.x << "," << c.px.y << ")";
    }
}

TEST_F(Glyphs, SizesAndAnchors)
{
    for (const glyph_case &g : kGlyphs) {
        raster.reset(200, 200, kWhite);
        // A distinctive 3-wide pen is set first. The glyph draws with its own pen and must hand
        // this one back, which the checks below confirm. `before` is the canvas's pen as it was
        // found.
        pen_desc before = dc.set_pen({3, rgb(1, 2, 3)});
        g.draw(dc, 100, 100);
        // The ink box is compared relative to the anchor, so one table row holds wherever the
        // glyph is drawn.
        area_rect r = ink();
        EXPECT_EQ(r.left - 100, g.left) << g.name;
        EXPECT_EQ(r.top - 100, g.top) << g.name;
        EXPECT_EQ(r.right - r.left, g.width) << g.name;
        EXPECT_EQ(r.bottom - r.top, g.height) << g.name;
        // Drawn in crText; the previous pen is put back.
        EXPECT_EQ(dc.pen().width, 3) << g.name;
        EXPECT_EQ(dc.pen().c, rgb(1, 2, 3)) << g.name;
        // Puts the canvas's original pen back before the next glyph sets its test pen again.
        dc.set_pen(before);
    }
}

TEST_F(Glyphs, RadicalGoesFromTheRightEndDownToTheLeft)
{
    // With the left end and y both at 100 and the right end at 150: the top is 100 - 11 = 89, the
    // right is 150 + 8 plus the 2-pixel pen = 160, and the left is the tick at 100 - 5 = 95. The
    // bottom is allowed 104 to 106 around y + 4.
    do_draw_radical(dc, 150, 100, 100, 15);
    area_rect r = ink();
    // Vinculum at y - 11 from the left end to the right end + 8 (2-pixel
    // pen), the stroke down to (left - 3, y + 4), the tick to left - 5.
    EXPECT_EQ(r.top, 89);
    EXPECT_EQ(r.right, 160);
    EXPECT_EQ(r.left, 95);
    EXPECT_GE(r.bottom, 104);
    EXPECT_LE(r.bottom, 106);
}

TEST_F(Glyphs, FractionBarHasTwoPixelPen)
{
    // A bar from (10, 50), 30 long. It must be exactly two rows tall. Its width is only bounded
    // below, since the pen may reach past the end.
    do_draw_fraction_bar(dc, 10, 50, 30);
    area_rect r = ink();
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.bottom - r.top, 2);
    EXPECT_GE(r.right - r.left, 30);
}

TEST_F(Glyphs, TextPiecesUseTheirFontsAndRestore)
{
    // Kept so the loop can check that each piece restores the font face it found.
    const font_desc original = dc.font();
    struct piece {
        const char *name;
        void (*draw)(Canvas &);
        const char *font;
    } pieces[] = {
        {"text piece", [](Canvas &c) { do_draw_text_piece(c, 10, 10, "abc"); }, "Helv 12/400/0"},
        {"small text", [](Canvas &c) { do_draw_small_text(c, 10, 10, "0"); }, "Helv 10/400/0"},
        {"n = 0", [](Canvas &c) { do_draw_n_eq_0(c, 10, 10); }, "Helv 10/400/0"},
        {"raised", [](Canvas &c) { do_draw_raised_text(c, 10, 10, "x"); }, "Helv 14/700/0"},
        {"spacer", [](Canvas &c) { do_draw_spacer(c, 10, 10); }, "Helv 14/700/0"},
    };
    // Each piece must add exactly one log entry. The entry names the font as face,
    // height/weight/charset, for example "Helv 12/400/0".
    for (const piece &p : pieces) {
        log.clear();
        // A text colour and a transparent mode unlike the pieces' own. The pieces must switch to
        // crText on crBack, opaque, for their text, and then leave these two as they were.
        dc.set_text_color(rgb(9, 9, 9));
        dc.set_back_mode(BK_TRANSPARENT);
        p.draw(dc);
        ASSERT_EQ(log.size(), 1u) << p.name;
        EXPECT_NE(log[0].find(p.font), std::string::npos) << p.name << ": " << log[0];
        EXPECT_NE(log[0].find("#000000 on #ffffff opaque"), std::string::npos) << log[0];
        // Only the face is compared: a piece that failed to restore would still leave its "Helv"
        // face in place only if the original face was also "Helv".
        EXPECT_STREQ(dc.font().face, original.face) << p.name;
        EXPECT_EQ(dc.text_color(), rgb(9, 9, 9)) << p.name;
        EXPECT_EQ(dc.back_mode(), BK_TRANSPARENT) << p.name;
    }
}

// The italic "Helv": character set 0, the slant as asked, and the paint log
// names it; an upright font's entry stays as it was.
TEST_F(Glyphs, ItalicHelvInThePaintLog)
{
    font_desc f;
    // A non-zero fill pattern, so each field the function fails to write would show up as a
    // mismatch below.
    std::memset(&f, 0x55, sizeof f);
    do_set_logfont_helv_italic(f, 20, 700, 1);
    EXPECT_STREQ(f.face, "Helv");
    EXPECT_EQ(f.height, 20);
    EXPECT_EQ(f.weight, 700);
    EXPECT_EQ(f.charset, 0);
    EXPECT_EQ(f.italic, 1);
    // The same struct again with italic 0: the flag must be cleared, not merely left at its
    // earlier value.
    do_set_logfont_helv_italic(f, 16, 400, 0);
    EXPECT_EQ(f.italic, 0);

    log.clear();
    // The italic and the upright font, same size and weight. Only the first log entry may carry
    // the word "italic".
    do_draw_text_font(dc, 10, 10, "p", do_font_helv_italic(20, 700), TEXT_VCENTER);
    do_draw_text_font(dc, 10, 40, "p", do_font_helv(20, 700), TEXT_VCENTER);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("\"p\" Helv 20/700/0 italic #000000"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("\"p\" Helv 20/700/0 #000000"), std::string::npos) << log[1];
}

TEST_F(Glyphs, RaisedTextSitsFourPixelsAboveItsAnchor)
{
    // Only the last log entry is this draw's. Its rectangle starts at y 50 - 4 = 46.
    do_draw_raised_text(dc, 10, 50, "x");
    // "Helv" 14: the extent 7 x 14 from (10, 46), bottom-aligned.
    EXPECT_NE(log.back().find("(10,46,17,60) left/bottom"), std::string::npos) << log.back();
}

TEST_F(Glyphs, SuperscriptsReturnTheXAfterBoth)
{
    // Widths come from the same measure the canvas uses, so the expected x holds whatever widths
    // that measure gives.
    font_desc f18 = do_font_helv(18, 700), f14 = do_font_helv(14, 700);
    int wb = HeadlessCanvas::measure(f18, "e").cx, ws = HeadlessCanvas::measure(f14, "-x").cx;
    // The returned x is the start plus the base and superscript widths. The superscript's
    // rectangle starts at 10 + wb, with its top at 44: 6 above the anchor.
    EXPECT_EQ(do_draw_text_sup(dc, 10, 50, "e", "-x"), 10 + wb + ws);
    EXPECT_NE(log.back().find("(" + std::to_string(10 + wb) + ",44,"), std::string::npos) << log.back();
    // The low variant returns the same x, but its superscript's top sits at 46, 4 above the
    // anchor.
    EXPECT_EQ(do_draw_text_sup_low(dc, 10, 50, "e", "-x"), 10 + wb + ws);
    EXPECT_NE(log.back().find("(" + std::to_string(10 + wb) + ",46,"), std::string::npos) << log.back();
}

TEST_F(Glyphs, TSquaredReturnsTheReferenceWidth)
{
    int wt = HeadlessCanvas::measure(do_font_helv(16, 700), "t").cx;
    int wr = HeadlessCanvas::measure(do_font_helv(10, 400), "ref").cx;
    // The base at 16/700 and the reference at 10/400; the result is the start plus both widths.
    EXPECT_EQ(do_draw_t_squared(dc, 10, 50, "t", "ref"), 10 + wt + wr);
}

TEST_F(Glyphs, BinomialCReturnsTheThreeWidths)
{
    // The three parts in three sizes: the left index at 14, the "C" at 18 and the right index at
    // 16.
    int wl = HeadlessCanvas::measure(do_font_helv(14, 700), "n").cx;
    int wc = HeadlessCanvas::measure(do_font_helv(18, 700), "C").cx;
    int wr = HeadlessCanvas::measure(do_font_helv(16, 700), "k").cx;
    // The "C" a pixel clear of the left index.
    EXPECT_EQ(do_draw_binomial_c(dc, 10, 50, "n", "k", 14, 2), 10 + wl + 1 + wc + wr);
}

// The "In Process" members on the running test program.
class InProcess : public ::testing::Test {
protected:
    // The headless platform is installed before the window is opened. bJpn, bBusy and bTabulating
    // are globals that survive between tests, so each test starts from zero. A failed open aborts
    // the test.
    void SetUp() override
    {
        set_platform(&hp);
        bJpn = 0;
        bBusy = 0;
        bTabulating = 0;
        ASSERT_TRUE(do_open_main_window(desc_TESTCALC));
    }
    // Tests point g_desc at modified static copies; this points it back and uninstalls the
    // platform.
    void TearDown() override
    {
        bTabulating = 0;
        g_desc = &desc_TESTCALC;
        set_platform(nullptr);
    }
    // Counts pixels of exactly kRed in the half-open rectangle r.
    int red(const area_rect &r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += hp.pixel(x, y) == kRed;
        return n;
    }
    // Each painter runs on a canvas taken from the window and released right after, so acquire and
    // release stay paired.
    void paint(void (*painter)(Canvas &))
    {
        Canvas &dc = hp.window_canvas();
        painter(dc);
        hp.release_window_canvas(dc);
    }
    bool logged(const std::string &part) const { return painted(hp, part); }
    HeadlessPlatform hp;
    // The "In Process" rectangle in window coordinates, as it appears in the paint log.
    const area_rect box{146, 94, 248, 116};
    // 22 characters at 7 pixels give 154, so the band runs from x 15 to 169, over rows 174 to 198.
    const area_rect esc_band{15, 174, 15 + 22 * 7, 198};
};

TEST_F(InProcess, BoxIsRedInsideItsRoundedClipOnly)
{
    paint(do_paint_in_process);
    EXPECT_GT(red(box), 0);
    // The corners stay in the background colour, and so does the border
    // row the clip leaves out.
    EXPECT_NE(hp.pixel(147, 95), kRed);
    EXPECT_NE(hp.pixel(246, 114), kRed);
    EXPECT_NE(hp.pixel(146, 100), kRed);
    EXPECT_EQ(hp.pixel(150, 100), kRed);
    // The clip is the box shrunk by one pixel on each side, with 10 x 10 rounded corners. "clip
    // none" afterwards shows the clip is removed again.
    EXPECT_TRUE(logged("clip (147,95,247,115) 10x10"));
    EXPECT_TRUE(logged("text \"In Process\" Helv 12/400/0 #ffffff on #ff0000 opaque (146,94,248,116) center/vcenter"));
    EXPECT_FALSE(logged("Press Esc key to STOP."));
    EXPECT_TRUE(logged("clip none"));
}

TEST_F(InProcess, EscLineOnlyWhileTabulating)
{
    bTabulating = 1;
    paint(do_paint_in_process);
    // "Helv" 14/700 measures 7 pixels a character: 22 characters.
    EXPECT_TRUE(logged("text \"Press Esc key to STOP.\" Helv 14/700/0 #ff0000 on #c0c0c0 opaque (15,174,169,198) left/vcenter"));
    EXPECT_GT(red(esc_band), 0);
    // Erasing must remove every red pixel of both the box and the Esc line.
    paint(do_erase_in_process);
    EXPECT_EQ(red(box), 0);
    EXPECT_EQ(red(esc_band), 0);
}

TEST_F(InProcess, JapaneseTexts)
{
    bJpn = 1;
    bTabulating = 1;
    paint(do_paint_in_process);
    EXPECT_TRUE(logged("text \"現在処理中\" ＭＳ Ｐゴシック 12/400/128"));
    EXPECT_TRUE(logged("text \"Esc キーで中止.\" ＭＳ Ｐゴシック 14/700/128"));
    // bJpn is reset here as well as in SetUp.
    bJpn = 0;
}

TEST_F(InProcess, EscLineHeightFromTheDescription)
{
    // Static, so it outlives the test body while g_desc points at it, until TearDown resets
    // g_desc. It is a copy, so desc_TESTCALC itself is never changed.
    static calculator_desc d = desc_TESTCALC;
    d.inProcess.nEscLineHeight = 22;
    g_desc = &d;
    bTabulating = 1;
    paint(do_paint_in_process);
    // With a line height of 22 the band ends at 174 + 22 = 196 instead of 198.
    EXPECT_TRUE(logged("(15,174,169,196) left/vcenter"));
}

// One row per member pair. `tabulating` and `approx` are written to bTabulating and bApprox before
// painting; `esc_line` says whether the English Esc line must be logged.
struct member_case {
    const char *name;
    void (*paint)(Canvas &);
    void (*erase)(Canvas &);
    int tabulating, approx;
    bool esc_line;
};

// The flag that pbApproxMode points at in the copies below; each test sets it before painting.
int bApprox;

TEST_F(InProcess, MembersDifferInTheirEscLine)
{
    // In these rows, standard paints the Esc line only while tabulating; exact paints it unless
    // the approximate flag is set; plain paints none; esc paints it with neither flag set.
    const member_case cases[] = {
        {"standard", do_paint_in_process, do_erase_in_process, 0, 0, false},
        {"standard tabulating", do_paint_in_process, do_erase_in_process, 1, 0, true},
        {"exact", do_paint_in_process_exact, do_erase_in_process_exact, 0, 0, true},
        {"exact approximate", do_paint_in_process_exact, do_erase_in_process_exact, 1, 1, false},
        {"plain", do_paint_in_process_plain, do_erase_in_process_plain, 1, 0, false},
        {"esc", do_paint_in_process_esc, do_erase_in_process_esc, 0, 0, true},
    };
    static calculator_desc d = desc_TESTCALC;
    d.inProcess.pbApproxMode = &bApprox;
    g_desc = &d;
    for (const member_case &c : cases) {
        hp.paint_log.clear();
        bTabulating = c.tabulating;
        bApprox = c.approx;
        c.paint(hp.window_canvas());
        EXPECT_EQ(logged("Press Esc key to STOP.\" Helv 14/700/0 #ff0000"), c.esc_line) << c.name;
        c.erase(hp.window_canvas());
        // After each member's erase, no red pixel may remain anywhere in the 365 x 210 client
        // area.
        EXPECT_EQ(red({0, 0, 365, 210}), 0) << c.name;
    }
}

TEST_F(InProcess, ExactEscLineIsBottomAlignedAsHighAsItsText)
{
    static calculator_desc d = desc_TESTCALC;
    d.inProcess.ptEscLine = {125, 42};
    bApprox = 0;
    d.inProcess.pbApproxMode = &bApprox;
    g_desc = &d;
    paint(do_paint_in_process_exact);
    // The line is 154 wide (22 x 7) and 14 high, the font's height: from (125, 42) to (279, 56),
    // bottom-aligned.
    EXPECT_TRUE(logged("(125,42,279,56) left/bottom"));
}

TEST_F(InProcess, ExactEscLineTakesTheDescriptionsHeight)
{
    static calculator_desc d = desc_TESTCALC;
    d.inProcess.ptEscLine = {15, 156};
    d.inProcess.nEscLineHeight = 22;
    bApprox = 0;
    d.inProcess.pbApproxMode = &bApprox;
    g_desc = &d;
    paint(do_paint_in_process_exact);
    // Given a height of 22, the line becomes (15, 156) to (169, 178) and is centred vertically.
    EXPECT_TRUE(logged("(15,156,169,178) left/vcenter"));
}

TEST_F(InProcess, LabelsInTheLanguageFontFormulaInHelv)
{
    bJpn = 1;
    hp.paint_log.clear();
    // A full repaint of the client area through the window's own paint handler.
    hp.invalidate(nullptr, true);
    hp.update_window();
    EXPECT_TRUE(logged("text \"x:\" ＭＳ Ｐゴシック 12/400/128 #000000 on #c0c0c0 opaque (15,53,55,73) left/bottom"));
    EXPECT_TRUE(logged("text \"パーセント点の計算\" ＭＳ Ｐゴシック 12/700/128"));
    EXPECT_TRUE(logged("text \"T(x) = x n\" Helv 16/700/0"));
    // The label's rectangle is filled in the background colour as well as written, so an old label
    // cannot show through.
    EXPECT_TRUE(logged("fill (15,53,55,73) #c0c0c0"));
    bJpn = 0;
}

TEST_F(InProcess, CheckBoxCaptionTwentyPixelsHigh)
{
    hp.paint_log.clear();
    hp.invalidate(nullptr, true);
    hp.update_window();
    // 28 characters of "Helv" 12: 168 pixels from (35, 147), 20 high.
    EXPECT_TRUE(logged("text \"Percentage point calculation\" Helv 12/700/0 #000000 on #c0c0c0 opaque (35,147,203,167) left/vcenter"));
}

TEST_F(InProcess, OwnerDrawnItemTwoPixelsIn)
{
    hp.paint_log.clear();
    // Selecting item 4 of list 112 makes the list ask for that item to be drawn. Its text starts 2
    // pixels in from the left.
    hp.select(112, 4);
    EXPECT_TRUE(logged("text \"5\" Helv 12/400/0"));
    EXPECT_TRUE(logged("(2,0,58,14) left/top"));
    // The item height the list asks for, matching the list's item_height of 14 seen at start-up.
    EXPECT_EQ(do_measure_item(112), 14);
}

TEST_F(InProcess, OwnerDrawnItemOfAnotherControlIsNotDrawn)
{
    hp.paint_log.clear();
    headless_raster r;
    r.reset(60, 14, kWhite);
    HeadlessCanvas dc(&r, &hp.paint_log);
    // A request for control 999 and a focus-only request for list 112: neither may draw anything.
    draw_item_request req{999, 0, ITEM_DRAW_ENTIRE, true, {0, 0, 60, 14}, &dc};
    do_draw_item(req);
    draw_item_request focus_only{112, 0, ITEM_FOCUS, true, {0, 0, 60, 14}, &dc};
    do_draw_item(focus_only);
    EXPECT_TRUE(hp.paint_log.empty());
}

}  // namespace
