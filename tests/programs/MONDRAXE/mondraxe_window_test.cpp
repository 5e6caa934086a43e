// MONDRAXE's window on the headless backend: controls and their places, the
// formula with the large psi and the 35-pixel bar, and the result label with
// the small psi, in both languages. Text extents are the headless canvas's
// (an ASCII character half the font height wide, any other character the
// full height).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "window_fixture.h"

extern const calculator_desc desc_MONDRAXE;

namespace {

class MondraxeWindow : public HeadlessWindowTest {
protected:
    MondraxeWindow() : HeadlessWindowTest(desc_MONDRAXE) {}
};

TEST_F(MondraxeWindow, ControlsInTheirPlaces)
{
    ASSERT_TRUE(open());
    HeadlessPlatform &hp = *this->hp;
    EXPECT_EQ(hp.title(), "Polygamma Functions");
    EXPECT_EQ(hp.win_cx(), 349);
    EXPECT_EQ(hp.win_cy(), 19 + 177);
    ASSERT_NO_FATAL_FAILURE(expect_controls(hp, {
        {101, {30, 65, 85, 20}, "", 9},
        {102, {150, 65, 70, 200}, "", 0},
        {103, {15, 117, 105, 20}, "", 0},
        {104, {258, 65, 70, 20}, "About", 0},
        {105, {258, 91, 70, 20}, "Save", 0},
        {106, {258, 117, 70, 20}, "Exit", 0},
        {107, {139, 117, 100, 20}, "Calculation", 0},
        {109, {228, 143, 100, 20}, "Tabulation", 0},
    }));
    EXPECT_EQ(hp.control(108), nullptr);
    EXPECT_EQ(hp.control(102)->items, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(hp.focus(), 101);
}

// "(k;x) =   " in "Helv" 18/700 is 90 x 18: W = 90, c = 9.
TEST_F(MondraxeWindow, FormulaWithItsGlyphs)
{
    ASSERT_TRUE(open());
    const std::string helv18 = " Helv 18/700/0 #000000 on #c0c0c0 opaque ";
    expect_painted(*hp, {
        "text \"(k;x) =   \"" + helv18 + "(29,20,119,38) left/vcenter",
        // "ln[" from 28 + W + 36, "    (x) ]" right after it
        "text \"ln[\"" + helv18 + "(154,20,181,38) left/vcenter",
        "text \"    (x) ]\"" + helv18 + "(181,20,262,38) left/vcenter",
        // right-aligned to 328, centred on y 20 + c
        "text \"[ 0 < x <= 1000 ]\" Helv 14/700/0 #000000 on #c0c0c0 opaque (209,22,328,36)",
        // the large psi at (15, 20), 2-pixel pen
        "line (16,22)-(17,22) 2px #000000",
        "line (17,22)-(16,29) 2px #000000",
        "line (16,29)-(18,31) 2px #000000",
        "line (18,31)-(22,31) 2px #000000",
        "line (22,31)-(24,29) 2px #000000",
        "line (24,29)-(26,22) 2px #000000",
        "line (26,22)-(28,22) 2px #000000",
        "line (22,20)-(19,35) 2px #000000",
        // d^(k+1) and dx^(k+1) at 28 + W - 6
        "text \"d\"" + helv18 + "(112,10,121,28)",
        "text \"dx\"" + helv18 + "(112,34,130,52)",
        // the bar from (28 + W - 5, 20 + c), 35 long
        "line (113,29)-(148,29) 2px #000000",
    }, "formula");
}

struct label_case {
    const char *locale;
    const char *font;
};

// "(k;x):" bottom-aligned from (27, 94) to (27 + 36, 114); the small psi at
// (16, 114 - 12), 1-pixel pen.
TEST_F(MondraxeWindow, ResultLabelWithSmallPsi)
{
    const label_case cases[] = {
        {"C", "Helv 12/400/0"},
        {"ja_JP.UTF-8", "ＭＳ Ｐゴシック 12/400/128"},
    };
    for (const label_case &c : cases) {
        ASSERT_TRUE(open(c.locale));
        const std::string font = std::string(c.font) + " #000000 on #c0c0c0 opaque ";
        expect_painted(*hp, {
            "text \"x:\" " + font + "(10,65,25,85) right/vcenter",
            "text \"k:\" " + font + "(130,65,145,85) right/vcenter",
            "text \"(k;x):\" " + font + "(27,94,63,114) left/bottom",
            "line (17,104)-(18,104) 1px #000000",
            "line (18,104)-(17,107) 1px #000000",
            "line (17,107)-(19,109) 1px #000000",
            "line (19,109)-(21,109) 1px #000000",
            "line (21,109)-(22,107) 1px #000000",
            "line (22,107)-(24,104) 1px #000000",
            "line (24,104)-(26,104) 1px #000000",
            "line (21,102)-(19,112) 1px #000000",
        }, c.locale);
    }
}

}  // namespace
