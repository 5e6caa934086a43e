// The summation signs of the discrete programs on a headless raster: the
// small sign before the result label pixel for pixel, and the check box
// caption's pieces inside the boxes their places give, with the summand
// beside them.
#include "sum_glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "painters.h"
#include "shell_state.h"
#include "window_fixture.h"

namespace {

const color kInk = rgb(0, 0, 0);
const color kPaper = rgb(192, 192, 192);

struct Painting {
    headless_raster raster;
    std::vector<std::string> log;
};

template <class F>
Painting paint(F f)
{
    Painting p;
    p.raster.reset(200, 200, kPaper);
    HeadlessCanvas dc(&p.raster, &p.log);
    crText = kInk;
    crBack = kPaper;
    f(dc);
    return p;
}

bool ink(const Painting &p, int x, int y) { return p.raster.px[y * p.raster.cx + x] == kInk; }

// The rows of a region as text, '#' for ink.
std::vector<std::string> picture(const Painting &p, int left, int top, int right, int bottom)
{
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; y++) {
        std::string row;
        for (int x = left; x <= right; x++)
            row += ink(p, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// The smallest box around the ink within a region.
Box ink_box(const Painting &p, int left, int top, int right, int bottom)
{
    Box b{right + 1, bottom + 1, left - 1, top - 1};
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++)
            if (ink(p, x, y)) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

std::ostream &operator<<(std::ostream &os, const Box &b)
{
    return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// Top bar (12, y) - (21, y) with a tick down at x 20 to y + 2, the
// diagonals (13, y) - (17, y + 4) - (12, y + 9), the bottom bar
// (12, y + 9) - (21, y + 9) with a tick up at x 20 from y + 8.
TEST(LabelSigma, PixelForPixelAtEachProgramsPlace)
{
    const std::vector<std::string> want = {
        "##########",  //
        "..#.....#.",  //
        "...#....#.",  //
        "....#.....",  //
        ".....#....",  //
        "....#.....",  //
        "...#......",  //
        "..#.......",  //
        ".#......#.",  //
        "##########",  //
    };
    for (int y : {99, 101, 114, 79}) {
        const Painting p = paint([y](Canvas &dc) { do_draw_label_sigma(dc, y); });
        EXPECT_EQ(picture(p, 12, y, 21, y + 9), want) << "y " << y;
        EXPECT_EQ(ink_box(p, 0, 0, 199, 199), (Box{12, y, 21, y + 9})) << "nothing else, y " << y;
    }
}

TEST(SumCaption, PiecesInTheirPlaces)
{
    const int a = 35, b = 146;
    struct Case {
        sum_upper_limit upper;
        sum_lower_limit lower;
        Box upper_box, lower_box;
    };
    const Case cases[] = {
        {SUM_UPPER_N, SUM_LOWER_I_K, {a + 5, b - 2, a + 8, b + 3}, {a + 1, b + 20, a + 13, b + 27}},
        {SUM_UPPER_S, SUM_LOWER_I_N, {a + 3, b - 2, a + 8, b + 3}, {a + 1, b + 20, a + 12, b + 27}},
        {SUM_UPPER_INFINITY, SUM_LOWER_I_N, {a + 3, b, a + 9, b + 3}, {a + 1, b + 20, a + 12, b + 27}},
    };
    for (const Case &c : cases) {
        const Painting p = paint([&c](Canvas &dc) {
            do_paint_sum_caption_at(dc, a, b, c.upper, c.lower, "B(n,i,p)");
        });
        EXPECT_EQ(ink_box(p, a, b - 4, a + 16, b + 4), c.upper_box) << c.upper;
        EXPECT_EQ(ink_box(p, a, b + 5, a + 16, b + 18), (Box{a + 2, b + 6, a + 11, b + 17}));
        EXPECT_EQ(ink_box(p, a, b + 19, a + 16, b + 30), c.lower_box) << c.lower;
        // Bars at the top and bottom of the sign.
        for (int x = a + 2; x <= a + 11; x++) {
            EXPECT_TRUE(ink(p, x, b + 6)) << x;
            EXPECT_TRUE(ink(p, x, b + 17)) << x;
        }
        // The summand from (a + 18, b + 2) to y b + 22, its own width
        // ("Helv" 16 on the headless canvas: 8 pixels a character).
        EXPECT_TRUE(painted(p.log, "text \"B(n,i,p)\" Helv 16/700/0 #000000 on #c0c0c0 opaque "
                                   "(53,148,117,168) left/vcenter"));
    }
}

TEST(SumCaption, WithoutSummandOnlyTheSign)
{
    const Painting p = paint([](Canvas &dc) {
        do_paint_sum_caption_at(dc, 35, 159, SUM_UPPER_INFINITY, SUM_LOWER_I_N, nullptr);
    });
    for (const std::string &line : p.log)
        EXPECT_EQ(line.rfind("text ", 0), std::string::npos) << line;
    EXPECT_EQ(ink_box(p, 0, 0, 199, 199), (Box{36, 159, 47, 186}));
}

}  // namespace
