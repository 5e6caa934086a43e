// QUEVARLO's formula painter on a headless canvas, where every ASCII
// character is half the font's height wide: the places of its text pieces
// follow from the measured widths of the formula's beginnings, the range
// line's place is cleared first, and only the percentage-point mode draws
// the exponent -100 of its range line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless.h"
#include "shell_state.h"
#include "window_fixture.h"

extern const calculator_desc desc_QUEVARLO;

namespace {

std::vector<std::string> paint(int mode)
{
    headless_raster raster;
    raster.reset(400, 210, rgb(192, 192, 192));
    std::vector<std::string> log;
    HeadlessCanvas dc(&raster, &log);
    crText = rgb(0, 0, 0);
    crBack = rgb(192, 192, 192);
    *desc_QUEVARLO.aMode[0].pbFlag = mode;
    desc_QUEVARLO.window.pfnPaintFormula(dc);
    *desc_QUEVARLO.aMode[0].pbFlag = 0;
    return log;
}

// "Helv" 16/700: 8 pixels a character; 10/400: 5. The first piece is 23
// characters, the second 16; "Nq(x) = 2  " is 11 and half the height c is 8.
TEST(QuevarloFormula, PiecesAndRangeLine)
{
    struct {
        int mode;
        const char *piece;
    } cases[] = {
        {0, "text \"Nq(x) = 2    ( 1 /     \" Helv 16/700/0 #000000 on #c0c0c0 opaque (15,20,199,36)"},
        {0, "text \"      )  exp( - \" Helv 16/700/0 #000000 on #c0c0c0 opaque (199,20,327,36) left/bottom"},
        {0, "text \"t\" Helv 16/700/0 #000000 on #c0c0c0 opaque (327,20,335,36)"},
        // After "t" and the width of a "2" in "Helv" 10/400, plus 3.
        {0, "text \"/ 2 ) dt\" Helv 16/700/0 #000000 on #c0c0c0 opaque (343,20,407,36)"},
        // The lower limit at (88 + 18, 8 + 30).
        {0, "text \"x\" Helv 10/400/0 #000000 on #c0c0c0 opaque (106,38,111,48)"},
        {0, "text \"[ 0 <= x <= 100 ]\" Helv 16/700/0 #000000 on #c0c0c0 opaque (125,51,261,67)"},
        {1, "text \"[ 10    <= Nq(x) <= 1 ]\" Helv 16/700/0 #000000 on #c0c0c0 opaque (125,51,309,67)"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(painted(paint(c.mode), c.piece)) << c.piece;
    EXPECT_FALSE(painted(paint(0), "Nq(x) <= 1 ]"));
    EXPECT_FALSE(painted(paint(1), "[ 0 <= x <= 100 ]"));
}

TEST(QuevarloFormula, RangeLinePlaceClearedFirst)
{
    for (int mode : {0, 1}) {
        auto log = paint(mode);
        auto fill = std::find_if(log.begin(), log.end(),
                                 [](const std::string &l) { return l.rfind("fill ", 0) == 0; });
        auto text = std::find_if(log.begin(), log.end(),
                                 [](const std::string &l) { return l.rfind("text ", 0) == 0; });
        ASSERT_NE(fill, log.end());
        EXPECT_LT(fill - log.begin(), text - log.begin());
        EXPECT_EQ(*fill, "fill (124,48,270,72) #c0c0c0");
    }
}

TEST(QuevarloFormula, GlyphAnchors)
{
    struct {
        const char *what;
        const char *call;
        bool mode0, mode1;
    } cases[] = {
        // Infinity at (88 + 22, 8 + 3): its left ellipse from (x, y - 3).
        {"infinity", "arc (110,8,116,13) ", true, true},
        // The "2" of sqrt(2 pi): 6 right of the radical's start 20 * 8 + 15,
        // 9 above 8 + 23.
        {"sqrt 2 pi", "text \"2\" Helv 12/700/0 #000000 on #c0c0c0 opaque (181,22,187,34)", true, true},
        // The exponent -100 of "[ 10" at (4 * 8 + 125, 53): its zeros from
        // x + 6 and x + 10, from y - 2.
        {"-100, first zero", "arc (163,51,166,56) ", false, true},
        {"-100, second zero", "arc (167,51,170,56) ", false, true},
    };
    auto log0 = paint(0), log1 = paint(1);
    for (const auto &c : cases) {
        EXPECT_EQ(painted(log0, c.call), c.mode0) << c.what;
        EXPECT_EQ(painted(log1, c.call), c.mode1) << c.what;
    }
}

}  // namespace
